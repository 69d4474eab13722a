#pragma once

// Every form of the program, with the component its dialog or window binds
// (a row's part of it where a form spreads over several components): the
// census of the tests that go over every form (form_bindings_test.cpp,
// option_switches_test.cpp). Every <x>_form.h of the source tree is here;
// form_bindings_test.cpp fails when one is not.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "components/capillary_tube.h"
#include "components/compressor.h"
#include "components/four_way_valve.h"
#include "components/heat_exchanger.h"
#include "components/liquid_suction_exchanger.h"
#include "components/material.h"
#include "components/pipe.h"
#include "components/secondary_fluid.h"
#include "components/short_tube.h"
#include "cycle/real_cycle.h"
#include "dialogs/common/catalogue_form.h"
#include "dialogs/compressor/accessories_form.h"
#include "dialogs/compressor/capillary_form.h"
#include "dialogs/compressor/comp_def_cons_eff_form.h"
#include "dialogs/compressor/comp_def_def_effic_form.h"
#include "dialogs/compressor/comp_def_sing_point_form.h"
#include "dialogs/compressor/compressor_def_form.h"
#include "dialogs/compressor/detailed_efficiency_form.h"
#include "dialogs/compressor/pipe_fittings_form.h"
#include "dialogs/compressor/pipes_form.h"
#include "dialogs/compressor/short_tube_form.h"
#include "dialogs/exchangers/coil_dravel_form.h"
#include "dialogs/exchangers/coil_form.h"
#include "dialogs/exchangers/coil_press_loss_form.h"
#include "dialogs/exchangers/constant_temp_form.h"
#include "dialogs/exchangers/correlations_form.h"
#include "dialogs/exchangers/corvex_circuiting_form.h"
#include "dialogs/exchangers/corvex_form.h"
#include "dialogs/exchangers/heat_exchanger_form.h"
#include "dialogs/exchangers/picture_dialogs_form.h"
#include "dialogs/exchangers/plate_press_loss_form.h"
#include "dialogs/exchangers/plates_form.h"
#include "dialogs/exchangers/secondary_fluid_form.h"
#include "dialogs/exchangers/tot_area_exchanger_form.h"
#include "dialogs/exchangers/view_modify_exch_form.h"
#include "fluids/refrigerant.h"
#include "fluids/refrigerant_info_form.h"
#include "forms/form.h"
#include "framework/component.h"
#include "studies/stand_alone_corvex.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/theoretical_cycle.h"
#include "studies/theoretical_cycle_form.h"
#include "studies/working_cycle_form.h"

namespace calyx::testing {

using framework::CComponent;

// The component a row binds: the form's whole component unless the form
// spreads over its parts.
using Part = std::function<const CComponent&(const CComponent& whole, const forms::FormControl& row)>;

inline const CComponent& Whole(const CComponent& whole, const forms::FormControl&) { return whole; }

struct BoundForm {
    const char* header;  // from the source root
    const char* name;
    const forms::Form* form;
    // The component as its dialog or window gets it; null for a form that
    // binds none.
    std::function<std::unique_ptr<CComponent>()> make;
    Part part = Whole;
    // Rows that the form's logic binds itself, to a variable of another
    // type than the kit's for their kind.
    std::map<int, forms::Binding> ownTypes = {};
};

// Whether the row lies within the frame of the caption.
inline bool Inside(const forms::Form& form, const char* frameCaption, const forms::FormControl& row) {
    for (const forms::FormControl& frame : form.controls) {
        if (frame.kind != forms::Kind::Frame || std::string_view(frame.caption) != frameCaption)
            continue;
        const forms::Place& outer = frame.place;
        return row.place.x >= outer.x && row.place.y >= outer.y &&
               row.place.x + row.place.width <= outer.x + outer.width &&
               row.place.y + row.place.height <= outer.y + outer.height;
    }
    ADD_FAILURE() << "no frame \"" << frameCaption << "\"";
    return false;
}

template <typename Component>
inline std::function<std::unique_ptr<CComponent>()> Make(const char* name) {
    return [name] { return std::make_unique<Component>(name); };
}

template <typename Component>
inline std::function<std::unique_ptr<CComponent>()> MakeStudy() {
    return [] { return std::make_unique<Component>(); };
}

// The accessories dialog's sections by their ids: c25xx the cycle's own
// pipes section, c26xx the liquid-to-suction exchanger, c27xx the valve;
// the check box on each section's frame puts it in the cycle.
inline const CComponent& AccessoriesPart(const CComponent& whole, const forms::FormControl& row) {
    using namespace compressor::accessories_form;
    const auto& cycle = static_cast<const cycle::CRealCycle&>(whole);
    if (row.id == kLiquidSuctionCheck || row.id == kValveCheck)
        return cycle;
    if (row.id / 100 == 26)
        return *cycle.GetLiquidSuction();
    if (row.id / 100 == 27)
        return *cycle.GetFourWayValve();
    return cycle;
}

// A stand-alone study's window: the internal fluid's block and the
// parametric box are the study's, the working mode and the air side its
// exchanger's.
inline const CComponent& StandAlonePart(const CComponent& whole, const forms::FormControl& row) {
    using namespace studies::stand_alone_corvex_form;
    const auto& study = static_cast<const studies::CStandAloneCorvex&>(whole);
    if (row.id == kStandAloneParametricBox || Inside(kStandAloneCorvexForm, "Internal Fluid", row))
        return study;
    return *study.GetExchanger();
}

inline std::unique_ptr<CComponent> SomeRefrigerant() {
    return std::make_unique<fluids::CRefrigerant>("R407C", fluids::RefrigerantData{}, "R32/125/134a (23/25/52)");
}

inline const std::vector<BoundForm>& ProgramForms() {
    using namespace studies;
    using namespace components;
    static const std::vector<BoundForm> forms = {
        {"studies/theoretical_cycle_form.h", "theoretical cycle", &theoretical_cycle_form::kTheoreticalCycleForm,
         MakeStudy<CTheoreticalCycle>()},
        {"studies/working_cycle_form.h", "working cycle", &working_cycle_form::kWorkingCycleForm,
         MakeStudy<cycle::CRealCycle>()},
        {"studies/stand_alone_corvex_form.h",
         "stand-alone exchanger",
         &stand_alone_corvex_form::kStandAloneCorvexForm,
         MakeStudy<CStandAloneCorvex>(),
         StandAlonePart,
         // The air flow's options store "FlowRate" or "InletVeloc".
         {{stand_alone_corvex_form::kFlowRateOption, forms::Binding::Text},
          {stand_alone_corvex_form::kFaceVelocityOption, forms::Binding::Text}}},
        {"dialogs/compressor/accessories_form.h",
         "accessories",
         &compressor::accessories_form::kAccessoriesForm,
         MakeStudy<cycle::CRealCycle>(),
         AccessoriesPart,
         // The valve's suction diameter is typed or chosen as a length.
         {{compressor::accessories_form::kSuctionInletDiameterList, forms::Binding::Real}}},
        {"dialogs/compressor/capillary_form.h", "capillary tube", &compressor::capillary_form::kCapillaryForm,
         Make<CCapillaryTube>("Capillary")},
        {"dialogs/compressor/short_tube_form.h", "short tube", &compressor::short_tube_form::kShortTubeForm,
         Make<CShortTube>("Short tube")},
        {"dialogs/compressor/compressor_def_form.h", "compressor",
         &compressor::compressor_def_form::kCompressorDefForm, Make<CCompressor>("Compressor")},
        {"dialogs/compressor/comp_def_cons_eff_form.h", "constant efficiencies",
         &compressor::comp_def_cons_eff_form::kConsEffForm, Make<CCompressor>("Compressor")},
        {"dialogs/compressor/comp_def_def_effic_form.h", "default efficiencies",
         &compressor::comp_def_def_effic_form::kDefEfficForm, Make<CCompressor>("Compressor")},
        {"dialogs/compressor/comp_def_sing_point_form.h", "single point",
         &compressor::comp_def_sing_point_form::kSingPointForm, Make<CCompressor>("Compressor")},
        {"dialogs/compressor/detailed_efficiency_form.h", "isentropic page",
         &compressor::detailed_efficiency_form::kIsentropicPageForm, Make<CCompressor>("Compressor")},
        {"dialogs/compressor/detailed_efficiency_form.h", "volumetric page",
         &compressor::detailed_efficiency_form::kVolumetricPageForm, Make<CCompressor>("Compressor")},
        {"dialogs/compressor/pipes_form.h", "pipes", &compressor::pipes_form::kPipesForm, Make<CPipe>("Suction")},
        {"dialogs/compressor/pipe_fittings_form.h", "pipe fittings",
         &compressor::pipe_fittings_form::kPipeFittingsForm, Make<CPipe>("Suction")},
        {"dialogs/common/catalogue_form.h", "materials", &dialogs::catalogue_form::kMaterialForm,
         Make<CMaterial>("Copper")},
        {"dialogs/common/catalogue_form.h", "insulations", &dialogs::catalogue_form::kInsulationForm,
         Make<CInsulation>("Foam")},
        {"dialogs/exchangers/heat_exchanger_form.h", "exchanger definition",
         &exchangers::heat_exchanger_form::kHeatExchangerForm, Make<CHeatExchanger>("Exchanger")},
        {"dialogs/exchangers/constant_temp_form.h", "constant temperature",
         &exchangers::constant_temp_form::kConstantTempForm, Make<CHeatExchanger>("Exchanger")},
        {"dialogs/exchangers/tot_area_exchanger_form.h", "total area",
         &exchangers::tot_area_exchanger_form::kTotAreaExchangerForm, Make<CHeatExchanger>("Exchanger")},
        {"dialogs/exchangers/coil_form.h", "coil", &exchangers::coil_form::kCoilForm,
         Make<CHeatExchanger>("Exchanger")},
        {"dialogs/exchangers/coil_press_loss_form.h", "coil pressure losses",
         &exchangers::coil_press_loss_form::kCoilPressLossForm, Make<CHeatExchanger>("Exchanger")},
        {"dialogs/exchangers/coil_dravel_form.h", "round-tube plate-fin coil",
         &exchangers::coil_dravel_form::kCoilDravelForm, Make<CHeatExchanger>("Exchanger")},
        {"dialogs/exchangers/corvex_form.h", "micro-channel", &exchangers::corvex_form::kCorvexForm,
         Make<CHeatExchanger>("Exchanger")},
        {"dialogs/exchangers/corvex_circuiting_form.h", "first-row circuiting",
         &exchangers::corvex_circuiting_form::kCircuitingForm, Make<CHeatExchanger>("Exchanger")},
        {"dialogs/exchangers/plates_form.h", "plates", &exchangers::plates_form::kPlatesForm,
         Make<CHeatExchanger>("Exchanger")},
        {"dialogs/exchangers/plate_press_loss_form.h", "plate pressure losses",
         &exchangers::plate_press_loss_form::kPlatePressLossForm, Make<CHeatExchanger>("Exchanger")},
        {"dialogs/exchangers/correlations_form.h", "correlations",
         &exchangers::correlations_form::kCorrelationsForm, Make<CHeatExchanger>("Exchanger")},
        {"dialogs/exchangers/secondary_fluid_form.h", "secondary fluid",
         &exchangers::secondary_fluid_form::kSecondaryFluidForm, Make<CSecondaryFluid>("Ethylene Glycol")},
        {"dialogs/exchangers/view_modify_exch_form.h", "exchanger chooser",
         &exchangers::view_modify_exch_form::kViewModifyExchForm, nullptr},
        {"dialogs/exchangers/picture_dialogs_form.h", "19mm tubes", &exchangers::picture_dialogs_form::kTubes19Form,
         nullptr},
        {"dialogs/exchangers/picture_dialogs_form.h", "27mm tubes", &exchangers::picture_dialogs_form::kTubes27Form,
         nullptr},
        {"dialogs/exchangers/picture_dialogs_form.h", "core diagram",
         &exchangers::picture_dialogs_form::kCoreDiagramForm, nullptr},
        {"dialogs/exchangers/picture_dialogs_form.h", "core depth",
         &exchangers::picture_dialogs_form::kCoreDepthForm, nullptr},
        {"dialogs/exchangers/picture_dialogs_form.h", "design guide",
         &exchangers::picture_dialogs_form::kDesignGuideForm, nullptr},
        {"dialogs/exchangers/picture_dialogs_form.h", "capability chart",
         &exchangers::picture_dialogs_form::kCapabilityChartForm, nullptr},
        {"fluids/refrigerant_info_form.h", "refrigerant information",
         &fluids::refrigerant_info_form::kRefrigerantInfoForm, SomeRefrigerant},
    };
    return forms;
}


}  // namespace calyx::testing
