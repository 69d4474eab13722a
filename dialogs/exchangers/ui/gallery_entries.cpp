// The gallery's entries of the exchanger dialogs, each over a real exchanger
// in the staged units.

#include <QComboBox>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>

#include "components/catalogues_startup.h"
#include "components/correlations_database.h"
#include "components/heat_exchanger.h"
#include "components/material.h"
#include "components/secondary_fluid.h"
#include "cycle/real_cycle_lists.h"
#include "desktop/gallery/gallery.h"
#include "dialogs/common/catalogue_form.h"
#include "dialogs/exchangers/ui/coil_dialog.h"
#include "dialogs/exchangers/ui/coil_dravel_dlg.h"
#include "dialogs/exchangers/ui/coil_press_loss_dlg.h"
#include "dialogs/exchangers/ui/constant_temp_dlg.h"
#include "dialogs/exchangers/ui/correlations_dialog.h"
#include "dialogs/exchangers/ui/corvex_circuiting_dlg.h"
#include "dialogs/exchangers/ui/corvex_exchanger_dlg.h"
#include "dialogs/exchangers/ui/heat_exchanger_dlg.h"
#include "dialogs/exchangers/ui/picture_dialogs.h"
#include "dialogs/exchangers/ui/plate_press_loss_dlg.h"
#include "dialogs/exchangers/ui/plates_dialog.h"
#include "dialogs/exchangers/ui/secondary_fluid_dlg.h"
#include "dialogs/exchangers/ui/tot_area_exchanger_dlg.h"
#include "dialogs/exchangers/ui/view_modify_exch_dlg.h"
#include "dialogs/exchangers/view_modify_exch_form.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"

namespace exchangers {
using namespace dialogs::catalogue_form;

namespace {

using gallery::Shown;
namespace fs = std::filesystem;

// The constant-temperature dialog of a new exchanger opened with the hint
// and of the role.
Shown constantTemp(int hint, int type) {
    struct Held {
        components::CHeatExchanger exchanger{"Condenser 1"};
        std::unique_ptr<CConstantTempDlg> dialog;
    };
    gallery::StagePictures({"condensador.gif", "evaporador.gif"});
    auto held = std::make_shared<Held>();
    held->exchanger.FindIntegerVariable("Type")->value = type;
    held->dialog = std::make_unique<CConstantTempDlg>();
    held->dialog->Open(&held->exchanger, hint, nullptr, nullptr, false);
    return {held, held->dialog.get()};
}

// The pressure losses of an evaporating coil with a distributor.
Shown coilPressLoss() {
    struct Held {
        components::CHeatExchanger exchanger{"Evaporator 1"};
        std::unique_ptr<CCoilPressLossDlg> dialog;
    };
    auto held = std::make_shared<Held>();
    held->exchanger.ChangeExchangerType(1);
    held->exchanger.FindIntegerVariable("CoilCapTubeCheck")->value = 1;
    held->dialog = std::make_unique<CCoilPressLossDlg>();
    held->dialog->Open(&held->exchanger, 1, false);
    return {held, held->dialog.get()};
}

// The correlations of a coil condensing on air, with the staged catalogue as
// the program's while the picture is drawn.
Shown correlations() {
    struct Held {
        Held() {
            if (components::theCorrelationsDatabase == nullptr) {
                components::LoadCorrelationsCatalogue(fs::path(CALYX_DATA_DIR) / "bin");
                loaded = true;
            }
        }
        ~Held() {
            dialog.reset();
            if (loaded)
                components::ReleaseCorrelationsCatalogue();
        }
        bool loaded = false;
        components::CHeatExchanger exchanger{"Condenser 1"};
        std::unique_ptr<CCorrelationsDialog> dialog;
    };
    auto held = std::make_shared<Held>();
    held->exchanger.ChangeExchangerType(1);
    held->exchanger.FindIntegerVariable("Type")->value = 0;
    components::theCorrelationsDatabase->InitSelectionsIfUnset(held->exchanger);
    held->dialog = std::make_unique<CCorrelationsDialog>();
    held->dialog->Open(&held->exchanger);
    return {held, held->dialog.get()};
}

// The coil dialog of a coil with a distributor over the default materials,
// opened with the hint (and the role of `Type`), among four sizes.
Shown coil(int hint, int type) {
    struct Held {
        Held() {
            if (components::theMaterialList == nullptr) {
                components::theMaterialList = std::make_unique<components::CMaterialList>("Materials List");
                components::AddDefaultMaterials(*components::theMaterialList);
                made = true;
            }
        }
        ~Held() {
            dialog.reset();
            if (made)
                components::theMaterialList.reset();
        }
        bool made = false;
        std::vector<framework::DiameterEntry> sizes = {{"3/8\"", 0.009525, 0.00071},
                                                       {"1/2\"", 0.0127, 0.0008},
                                                       {"5/8\"", 0.015875, 0.0009},
                                                       {"3/4\"", 0.01905, 0.001}};
        components::CHeatExchanger exchanger{"Condenser 1"};
        std::unique_ptr<CCoilDialog> dialog;
    };
    gallery::StagePictures(
        {"condensador.gif", "evaporador.gif", "Cocurrent.gif", "Countercurrent.gif", "Coildimension.gif"});
    auto held = std::make_shared<Held>();
    held->exchanger.ChangeExchangerType(1);
    held->exchanger.FindIntegerVariable("Type")->value = type;
    held->exchanger.FindIntegerVariable("CoilCapTubeCheck")->value = 1;
    held->dialog = std::make_unique<CCoilDialog>();
    held->dialog->Open(&held->exchanger, hint, nullptr, nullptr, false, held->sizes);
    return {held, held->dialog.get()};
}

// The round-tube plate-fin coil dialog of a new coil of the type on the
// pattern, opened with the hint (and the role of `Type`).
Shown coilDravel(int hint, int type, const char* pattern) {
    struct Held {
        components::CHeatExchanger exchanger{"Condenser 1"};
        std::unique_ptr<CCoilDravelDlg> dialog;
    };
    gallery::StagePictures({"dravel.gif", "Coildimension.gif", "Cocurrent.gif", "Countercurrent.gif",
                            "condensador.gif", "evaporador.gif"});
    auto held = std::make_shared<Held>();
    held->exchanger.ChangeExchangerType(5);
    held->exchanger.FindIntegerVariable("Type")->value = type;
    held->exchanger.FindStringVariable("CoilDravelPatternSelected")->value = pattern;
    held->dialog = std::make_unique<CCoilDravelDlg>();
    held->dialog->Open(&held->exchanger, hint, nullptr, nullptr, false);
    return {held, held->dialog.get()};
}

// The definition dialog with every exchanger type offered: a new air coil
// (Define) with its flow given as a face velocity, or the cycle's current
// evaporator cooling a brine (Modify).
Shown definition(bool brine) {
    struct Held {
        static framework::CConfiguration EveryType() {
            framework::CConfiguration configuration = framework::CurrentConfiguration();
            configuration.SHOWCONSTANTTEMP = configuration.SHOWTOTALAREA = configuration.CORVEXDRAVEL = 1;
            configuration.COILNORMAL = configuration.COILDRAVEL = configuration.SHOWPLATES = 1;
            return configuration;
        }
        framework::CConfiguration configuration = EveryType();
        framework::ScopedContext context{
            {.unitSystems = &framework::CurrentUnitSystems(), .configuration = &configuration}};
        cycle::CExchangerList list{"Exchangers List"};
        components::CHeatExchanger exchanger{""};
        std::string evaporator = "Evaporator 1";
        std::string condenser = "Condenser 1";
        std::vector<framework::DiameterEntry> sizes;
        std::unique_ptr<CHeatExchangerDlg> dialog;
    };
    auto held = std::make_shared<Held>();
    components::CHeatExchanger& exchanger = held->exchanger;
    held->dialog = std::make_unique<CHeatExchangerDlg>();
    if (brine) {
        exchanger.SetName("Evaporator 1");
        exchanger.FindIntegerVariable("Type")->value = 1;
        exchanger.ChangeExchangerType(4);
        exchanger.FindStringVariable("SecondaryFluid")->value = "Propylen Glycol/Water";
        exchanger.FindRealVariable("SecFluidInletTemperature")->value = 285.15;
        exchanger.FindRealVariable("SecFluidOutletTemperature")->value = 280.15;
        exchanger.FindRealVariable("SecFluidPressure")->value = 200000;
        held->list.AddCopy(exchanger);
        held->dialog->OpenModify(&exchanger, held->list, &held->evaporator, &held->condenser, false, held->sizes);
    } else {
        exchanger.ChangeExchangerType(1);
        exchanger.FindIntegerVariable("OutletFlow")->value = 1;
        exchanger.FindStringVariable("SecFluidFlowInlet")->value = "InletVeloc";
        exchanger.FindRealVariable("SecFluidInletVelocity")->value = 2.5;
        held->dialog->OpenDefine(&exchanger, held->list, false, held->sizes);
    }
    return {held, held->dialog.get()};
}

// A picture dialog on its own.
template <typename Dialog>
Shown picture() {
    auto dialog = std::make_shared<Dialog>();
    return {dialog, dialog.get()};
}

// The capability chart of an owner whose flag is set.
Shown capabilityChart() {
    struct Held {
        int chartOpen = 1;
        CCapabilityChartDlg chart{nullptr, &chartOpen};
    };
    auto held = std::make_shared<Held>();
    return {held, &held->chart};
}

// A micro-channel exchanger of 30 tubes with a finned length of 0.6 m: a
// condenser in three passes (16 + 9 + 5), or an evaporator two rows deep in
// two passes (20 + 10).
Shown corvex(bool evaporator) {
    struct Held {
        components::CHeatExchanger exchanger{"Condenser 1"};
        std::unique_ptr<CCorvexExchangerDlg> dialog;
    };
    gallery::StagePictures({"condensador.gif", "evaporador.gif", "MX2logo.gif", "MicroChannel.gif"});
    auto held = std::make_shared<Held>();
    components::CHeatExchanger& exchanger = held->exchanger;
    exchanger.ChangeExchangerType(3);
    exchanger.FindIntegerVariable("OutletFlow")->value = 1;
    exchanger.FindIntegerVariable("Type")->value = evaporator ? 1 : 0;
    exchanger.FindIntegerVariable("CorvexNumberTubes")->value = 30;
    exchanger.FindRealVariable("CorvexFinnedLength")->value = 0.6;
    exchanger.FindIntegerVariable("CorvexRowsDeep")->value = evaporator ? 2 : 1;
    exchanger.FindIntegerVariable("CorvexNumberofPasses")->value = evaporator ? 2 : 3;
    exchanger.FindIntegerVariable("CorvexCircuitPass1")->value = evaporator ? 20 : 16;
    exchanger.FindIntegerVariable("CorvexCircuitPass2")->value = evaporator ? 10 : 9;
    exchanger.FindIntegerVariable("CorvexCircuitPass3")->value = evaporator ? 0 : 5;
    held->dialog = std::make_unique<CCorvexExchangerDlg>();
    held->dialog->Open(&exchanger, 2, nullptr, nullptr, false);
    return {held, held->dialog.get()};
}

// The first row of a two-row evaporator of 19 tubes, split 12 + 7 in two
// passes.
Shown corvexCircuiting() {
    struct Held {
        components::CHeatExchanger exchanger{"Evaporator 1"};
        std::unique_ptr<CCorvexCircuitingDlg> dialog;
    };
    gallery::StagePictures({"MicroChannel.gif"});
    auto held = std::make_shared<Held>();
    held->exchanger.ChangeExchangerType(3);
    held->exchanger.FindIntegerVariable("Type")->value = 1;
    held->exchanger.FindIntegerVariable("CorvexNumberofPassesRow1")->value = 2;
    held->exchanger.FindIntegerVariable("CorvexCircuitPass1Row1")->value = 12;
    held->exchanger.FindIntegerVariable("CorvexCircuitPass2Row1")->value = 7;
    held->exchanger.FindIntegerVariable("CorvexNumberofPasses")->value = 2;
    held->exchanger.FindIntegerVariable("CorvexCircuitPass1")->value = 13;
    held->exchanger.FindIntegerVariable("CorvexCircuitPass2")->value = 6;
    held->dialog = std::make_unique<CCorvexCircuitingDlg>();
    held->dialog->Open(&held->exchanger);
    return {held, held->dialog.get()};
}

// The total-area dialog of a condenser with its U correlation: "Constant",
// against heat flux by four points, or against the secondary fluid's mass
// flow by a polynomial of degree 2. The spline library is linked into the
// gallery's folder, as the program finds it beside itself.
Shown totArea(const char* option, int correlation) {
    struct Held {
        components::CHeatExchanger exchanger{"Condenser 1"};
        std::unique_ptr<CTotAreaExchangerDlg> dialog;
    };
    gallery::StagePictures({"condensador.gif", "evaporador.gif"});
    if (!fs::exists("libnumcore.so"))
        fs::create_symlink(fs::path(CALYX_DATA_DIR) / "bin" / "libnumcore.so", "libnumcore.so");
    auto held = std::make_shared<Held>();
    components::CHeatExchanger& exchanger = held->exchanger;
    exchanger.FindStringVariable("ExchangerType")->value = "TotArea";
    exchanger.FindRealVariable("TAHeatTransferArea")->value = 12.5;
    exchanger.FindRealVariable("TAPressureDrop")->value = 20.0;
    exchanger.FindStringVariable("TAOptionCorrelation")->value = option;
    exchanger.FindIntegerVariable("TACorrelation")->value = correlation;
    exchanger.FindIntegerVariable("TANPoints")->value = 4;
    exchanger.FindIntegerVariable("TANDegree")->value = 2;
    exchanger.TAHeatFluxPoints->values = {2000, 5000, 10000, 20000};
    exchanger.TUAHeatFluxPoints->values = {950, 1400, 1850, 2300};
    exchanger.TAMassFlowDegree->values = {850, 1200.5, -35.25};
    exchanger.FindRealVariable("TAMassFlowXmin")->value = 0.5;
    exchanger.FindRealVariable("TAMassFlowXmax")->value = 12.0;
    held->dialog = std::make_unique<CTotAreaExchangerDlg>();
    held->dialog->Open(&exchanger, 0, nullptr, nullptr, false);
    return {held, held->dialog.get()};
}

// The plate dialog of a new plate exchanger opened with the hint, the role
// of `Type` and a distributor orifice among its losses.
Shown plates(int hint, int type) {
    struct Held {
        components::CHeatExchanger exchanger{"Plates 1"};
        std::unique_ptr<CPlatesDialog> dialog;
    };
    gallery::StagePictures(
        {"condensador.gif", "evaporador.gif", "platescocutr.gif", "platescouncutr.gif", "Platestr.gif"});
    auto held = std::make_shared<Held>();
    held->exchanger.ChangeExchangerType(4);
    held->exchanger.FindIntegerVariable("Type")->value = type;
    held->exchanger.FindIntegerVariable("PlateRefDist")->value = 1;
    held->exchanger.FindIntegerVariable("PlateSecInPort")->value = 1;
    held->dialog = std::make_unique<CPlatesDialog>();
    held->dialog->Open(&held->exchanger, hint, nullptr, nullptr, false);
    return {held, held->dialog.get()};
}

// The pressure losses of an evaporating plate exchanger: its inlet
// distributor and both refrigerant ports.
Shown platePressLoss() {
    struct Held {
        components::CHeatExchanger exchanger{"Plates 1"};
        std::unique_ptr<CPlatePressLoss> dialog;
    };
    auto held = std::make_shared<Held>();
    held->exchanger.ChangeExchangerType(4);
    for (const char* flag : {"PlateRefInPort", "PlateRefDist", "PlateRefOutPort"})
        held->exchanger.FindIntegerVariable(flag)->value = 1;
    held->dialog = std::make_unique<CPlatePressLoss>();
    held->dialog->Open(&held->exchanger, 0, 1);
    return {held, held->dialog.get()};
}

// The brine "Ammonia/Water" opened for the first time: the middles of its
// ranges, the freezing temperature fixed.
Shown secondaryFluid() {
    struct Held {
        components::CHeatExchanger exchanger{"Evaporator 1"};
        double concentration = 0;
        double freezing = 0;
        int choice = -1;
        std::unique_ptr<CSecondaryFluidDlg> dialog;
    };
    auto held = std::make_shared<Held>();
    const framework::CComponent* brine = held->exchanger.secondaryFluids.front().get();
    for (const auto& fluid : held->exchanger.secondaryFluids)
        if (fluid->GetName() == "Ammonia/Water")
            brine = fluid.get();
    held->dialog = std::make_unique<CSecondaryFluidDlg>();
    held->dialog->Open(brine, &held->concentration, &held->freezing, &held->choice);
    return {held, held->dialog.get()};
}

// The working cycle's three exchangers offered, none chosen yet; or with a
// fourth of a 272-character name chosen (the name edits take any length).
Shown viewModifyExchanger(bool longestName = false) {
    struct Held {
        cycle::CExchangerList list{"Exchangers List"};
        std::unique_ptr<components::CHeatExchanger> copy;
        std::string chosen;
        std::string evaporator = "Evaporator 1";
        std::string condenser = "Condenser 1";
        std::vector<framework::DiameterEntry> sizes;
        std::unique_ptr<CViewModifyExchDlg> dialog;
    };
    auto held = std::make_shared<Held>();
    for (const char* name : {"Evaporator 1", "Condenser 1", "Plate condenser"})
        held->list.Add(components::CHeatExchanger(name));
    std::string longest = "Rooftop condenser";
    while (longest.size() < 272)
        longest += " - copper tubes, aluminium fins, 4 rows, 2 circuits";
    longest.resize(272);
    if (longestName)
        held->list.Add(components::CHeatExchanger(longest));
    held->dialog = std::make_unique<CViewModifyExchDlg>();
    held->dialog->Open(held->copy, &held->list, &held->chosen, false, &held->evaporator, &held->condenser,
                       &held->sizes);
    if (longestName)
        held->dialog->findChild<QComboBox*>(QStringLiteral("c%1").arg(view_modify_exch_form::kChooserExchangerList))
            ->setCurrentText(QString::fromStdString(longest));
    return {held, held->dialog.get()};
}

const gallery::Registration kEntries({
    {"heat_exchanger_new_air_coil", {450, 399}, [] { return definition(false); }},
    {"heat_exchanger_brine_evaporator", {450, 399}, [] { return definition(true); }},
    {"constant_temp_condenser", {364, 172}, [] { return constantTemp(0, 0); }},
    {"constant_temp_role_open", {364, 172}, [] { return constantTemp(2, 1); }},
    {"tot_area_constant", {495, 507}, [] { return totArea("Constant", 1); }},
    {"tot_area_heat_flux_points", {495, 507}, [] { return totArea("UHeatFlux", 0); }},
    {"tot_area_mass_flow_polynomial", {495, 507}, [] { return totArea("UMassFlow", 1); }},
    {"coil_press_loss_evaporator", {496, 175}, [] { return coilPressLoss(); }},
    {"correlations_air_coil", {789, 347}, [] { return correlations(); }},
    {"coil_condenser_distributor", {765, 549}, [] { return coil(0, 0); }},
    {"coil_role_open", {765, 549}, [] { return coil(2, 1); }},
    {"coil_dravel_condenser", {811, 591}, [] { return coilDravel(0, 0, "B"); }},
    {"coil_dravel_role_open", {811, 591}, [] { return coilDravel(2, 1, "F"); }},
    {"picture_19mm_tubes", {541, 492}, [] { return picture<C19mmTubesDialog>(); }},
    {"picture_27mm_tubes", {522, 204}, [] { return picture<C27mmTubesDialog>(); }},
    {"picture_core_diagram", {337, 430}, [] { return picture<CCoreDiagramDlg>(); }},
    {"picture_core_depth_diagram", {400, 576}, [] { return picture<CCoreDepthDiagramDlg>(); }},
    {"picture_design_recommendations", {334, 399}, [] { return picture<CDesignGuideDlg>(); }},
    {"capability_chart", {771, 520}, [] { return capabilityChart(); }},
    {"corvex_condenser", {759, 542}, [] { return corvex(false); }},
    {"corvex_evaporator_two_rows", {759, 542}, [] { return corvex(true); }},
    {"corvex_circuiting", {459, 416}, [] { return corvexCircuiting(); }},
    {"plates_condenser", {721, 399}, [] { return plates(0, 0); }},
    {"plates_evaporator_role_open", {721, 399}, [] { return plates(2, 1); }},
    {"plate_press_loss_evaporator", {414, 370}, [] { return platePressLoss(); }},
    {"secondary_fluid_brine", {225, 162}, [] { return secondaryFluid(); }},
    {"view_modify_exchanger", {279, 104}, [] { return viewModifyExchanger(); }},
    {"view_modify_exchanger_longest_name", {279, 104}, [] { return viewModifyExchanger(true); }},
});

}  // namespace
}  // namespace exchangers
