// The gallery's entries of the compressor and accessory dialogs, each over a
// real component in the staged units (and refrigerants).

#include <memory>
#include <tuple>

#include "components/capillary_tube.h"
#include "components/catalogues_startup.h"
#include "components/compressor.h"
#include "components/material.h"
#include "components/short_tube.h"
#include "cycle/real_cycle.h"
#include "cycle/real_cycle_lists.h"
#include "desktop/gallery/gallery.h"
#include "dialogs/compressor/ui/accessories_dialog.h"
#include "dialogs/compressor/ui/capillary_dialog.h"
#include "dialogs/compressor/ui/comp_def_cons_eff_dlg.h"
#include "dialogs/compressor/ui/comp_def_def_effic_dlg.h"
#include "dialogs/compressor/ui/comp_def_sing_point_dlg.h"
#include "dialogs/compressor/ui/compressor_def_dlg.h"
#include "dialogs/compressor/ui/det_comp_eff_def_dlg.h"
#include "dialogs/compressor/ui/pipe_fittings_dialog.h"
#include "dialogs/compressor/ui/pipes_dialog.h"
#include "dialogs/compressor/ui/short_tube_dialog.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"

namespace compressor {
namespace {

using gallery::Shown;

// A new capillary tube of the roughness code and heat exchange.
Shown capillary(int roughnessCode, int type) {
    struct Held {
        components::CCapillaryTube tube{"Capillary Tube"};
        std::unique_ptr<CCapillaryDialog> dialog;
    };
    auto held = std::make_shared<Held>();
    held->tube.FindIntegerVariable("CapTubeRugosityDef")->value = roughnessCode;
    held->tube.FindIntegerVariable("Type")->value = type;
    held->dialog = std::make_unique<CCapillaryDialog>();
    held->dialog->Open(&held->tube, false);
    return {held, held->dialog.get()};
}

Shown shortTube() {
    struct Held {
        components::CShortTube tube{"Short Tube"};
        std::unique_ptr<CShortTubeDialog> dialog;
    };
    auto held = std::make_shared<Held>();
    held->dialog = std::make_unique<CShortTubeDialog>();
    held->dialog->Open(&held->tube, false);
    return {held, held->dialog.get()};
}

// The default catalogues made the program's while a picture is drawn, when
// the gallery has none.
struct Catalogues {
    Catalogues() {
        if (components::theMaterialList != nullptr)
            return;
        components::theMaterialList = std::make_unique<components::CMaterialList>("Materials List");
        components::AddDefaultMaterials(*components::theMaterialList);
        components::theInsulationList = std::make_unique<components::CInsulationList>("Insulations List");
        components::AddDefaultInsulations(*components::theInsulationList);
        made = true;
    }
    ~Catalogues() {
        if (made) {
            components::theMaterialList.reset();
            components::theInsulationList.reset();
        }
    }
    bool made = false;
};

// The fittings of a liquid line with a solenoid valve, two elbows and a
// sight glass.
Shown pipeFittings() {
    struct Held {
        cycle::CRealCycle cycle;
        std::unique_ptr<CAccesoriesPDDlg> dialog;
    };
    auto held = std::make_shared<Held>();
    components::CPipe& pipe = *held->cycle.GetLiquidPipe();
    for (const auto& [use, count, value] : {std::tuple{"UseGlove", "Glove", 1}, std::tuple{"UseShort", "Short", 2},
                                            std::tuple{"UseTeeLine", "TeeLine", 1}}) {
        pipe.FindIntegerVariable(use)->value = 1;
        pipe.FindIntegerVariable(count)->value = value;
    }
    held->dialog = std::make_unique<CAccesoriesPDDlg>();
    held->dialog->Open(&pipe);
    return {held, held->dialog.get()};
}

// The three lines of a cycle: an insulated suction line in
// forced convection, a discharge line of a size no list has, a liquid line
// of steel.
Shown pipes() {
    struct Held {
        Catalogues catalogues;
        cycle::CRealCycle cycle;
        std::unique_ptr<CPipesDlg> dialog;
    };
    auto held = std::make_shared<Held>();
    cycle::CRealCycle& cycle = held->cycle;
    cycle.GetSuctionPipe()->FindStringVariable("Insulation")->value = "Armaflex";
    cycle.GetSuctionPipe()->FindStringVariable("ExtHeatTransf")->value = "Forced convection";
    cycle.GetSuctionPipe()->FindRealVariable("ExtDiameter")->value = 0.0222;
    cycle.GetDischargePipe()->FindRealVariable("ExtDiameter")->value = 0.0135;
    cycle.GetLiquidPipe()->FindStringVariable("Material")->value = "Steel";
    cycle.GetLiquidPipe()->FindRealVariable("ExtDiameter")->value = 0.00952;
    held->dialog = std::make_unique<CPipesDlg>();
    held->dialog->Open(cycle.GetSuctionPipe(), cycle.GetDischargePipe(), cycle.GetLiquidPipe(), false,
                       &cycle.GetTubeSizes());
    return {held, held->dialog.get()};
}

// The accessories of a cycle with detailed pipes, the exchanger in detail
// under a standard condition and the valve simplified; `showRecuperator`
// 0 cuts the dialog down to its pipes section.
Shown accessories(int showRecuperator) {
    struct Held {
        explicit Held(int showRecuperator) : configuration(framework::CurrentConfiguration()) {
            configuration.SHOWPIPES = 1;
            configuration.SHOWRECUPERATOR = showRecuperator;
        }
        framework::CConfiguration configuration;
        framework::ScopedContext context{
            {.unitSystems = &framework::CurrentUnitSystems(), .configuration = &configuration}};
        cycle::CRealCycle cycle;
        std::unique_ptr<CAccesoriesDefDlg> dialog;
    };
    auto held = std::make_shared<Held>(showRecuperator);
    cycle::CRealCycle& cycle = held->cycle;
    cycle.FindIntegerVariable("AccUsePipes")->value = 1;
    cycle.FindIntegerVariable("AccUseLiquidSuct")->value = 1;
    cycle.FindIntegerVariable("AccUse4waysvale")->value = 1;
    cycle.GetLiquidSuction()->FindIntegerVariable("SelectedOption")->value = 2;
    cycle.GetLiquidSuction()->FindStringVariable("Condition")->value = "ARI MT";
    held->dialog = std::make_unique<CAccesoriesDefDlg>(nullptr, fluids::testing::StagedRefrigerants());
    held->dialog->Open(&cycle, 0);
    return {held, held->dialog.get()};
}

// A new compressor in the mode given by `CEConstantCompressor`; or in the
// catalogue mode for the refrigerant of the longest name.
Shown constantEfficiencies(int mode, bool longestName = false) {
    struct Held {
        components::CCompressor compressor{"Compressor"};
        std::unique_ptr<CCompDefConsEffDlg> dialog;
    };
    auto held = std::make_shared<Held>();
    held->compressor.FindIntegerVariable("CEConstantCompressor")->value = mode;
    if (longestName)
        held->compressor.FindStringVariable("CERefrigerant")->value = fluids::testing::kLongestRefrigerantName;
    held->dialog = std::make_unique<CCompDefConsEffDlg>(
        nullptr, longestName ? fluids::testing::LongestNamedRefrigerants() : fluids::testing::StagedRefrigerants());
    held->dialog->Open(&held->compressor, false);
    return {held, held->dialog.get()};
}

Shown defaultEfficiencies(const char* type) {
    struct Held {
        components::CCompressor compressor{"Compressor"};
        std::unique_ptr<CCompDefDefEffic> dialog;
    };
    auto held = std::make_shared<Held>();
    held->compressor.FindStringVariable("DEType")->value = type;
    held->dialog = std::make_unique<CCompDefDefEffic>();
    held->dialog->Open(&held->compressor);
    return {held, held->dialog.get()};
}

// A new compressor: the catalogue form with "ARI HT".
Shown singlePoint() {
    struct Held {
        components::CCompressor compressor{"Compressor"};
        std::unique_ptr<CCompDefSingPointDlg> dialog;
    };
    auto held = std::make_shared<Held>();
    held->dialog = std::make_unique<CCompDefSingPointDlg>(nullptr, fluids::testing::StagedRefrigerants());
    held->dialog->Open(&held->compressor, false);
    return {held, held->dialog.get()};
}

// A new compressor (add mode), or a copy of the list's "Scroll 7" with the
// default efficiencies (modify mode).
Shown compressorDefinition(int modify) {
    struct Held {
        cycle::CCompressorList list{"Compressors List"};
        components::CCompressor compressor{""};
        std::unique_ptr<CCompressorDefDlg> dialog;
    };
    auto held = std::make_shared<Held>();
    if (modify == 1) {
        components::CCompressor listed("Scroll 7");
        listed.FindIntegerVariable("CETipoCompresor")->value = 2;
        held->list.AddCopy(listed);
        held->compressor.CopyFrom(listed);
    }
    held->dialog = std::make_unique<CCompressorDefDlg>(nullptr, fluids::testing::StagedRefrigerants());
    held->dialog->Open(&held->compressor, &held->list, false, "R22", modify);
    return {held, held->dialog.get()};
}

// A detailed-efficiency page over a compressor with measured points, a
// polynomial and maps, in the representation and unit system given: the
// isentropic page by points or as the power map, the volumetric page by
// polynomial (the gallery draws each in both unit systems).
Shown detailedEfficiencies(bool volumetric, int representation, int pointsOrPolynomial) {
    struct Held {
        components::CCompressor compressor{"Scroll 7"};
        std::unique_ptr<CDetCompEffDefDlg1> isentropic;
        std::unique_ptr<CDetCompEffDefDlg2> volumetric;
    };
    auto held = std::make_shared<Held>();
    components::CCompressor& compressor = held->compressor;
    const char* page = volumetric ? "2" : "1";
    compressor.FindIntegerVariable(std::string("DECoeff") + page)->value = representation;
    compressor.FindIntegerVariable(std::string("DEPointsCorr") + page)->value = pointsOrPolynomial;
    compressor.FindIntegerVariable(std::string("DENumbPoint") + page)->value = 5;
    compressor.FindIntegerVariable(std::string("DEPolyDegree") + page)->value = 2;
    compressor.CompPressureRatio1->values = {1.5, 2.5, 3.5, 5, 7};
    compressor.CompPressureRatio2->values = {0.55, 0.64, 0.68, 0.66, 0.6};
    compressor.VolumetricPoly->values = {0.98, -0.045, 0.0012};
    // Power in W and mass flow in kg/s of a small scroll compressor, for
    // temperatures in kelvin.
    compressor.CompressorARI->values = {-2.93e4, 128.4, 143.6, -0.61, 0.84, -0.78, 1.1e-3, -1.9e-3, 1.5e-3, 7.4e-4};
    compressor.VolumetricARI->values = {-1.46, 1.28e-2, -1.1e-3, -1.9e-5, 3.1e-6, 1.2e-6, 0, 0, 0, 0};
    if (volumetric) {
        held->volumetric = std::make_unique<CDetCompEffDefDlg2>(nullptr, fluids::testing::StagedRefrigerants());
        held->volumetric->Open(&compressor, "R134a");
        return {held, held->volumetric.get()};
    }
    compressor.FindStringVariable("DERefrigerant1")->value = "R134a";
    held->isentropic = std::make_unique<CDetCompEffDefDlg1>(nullptr, fluids::testing::StagedRefrigerants());
    held->isentropic->Open(&compressor, 1e-4, 50, "R134a", 1);
    return {held, held->isentropic.get()};
}

const gallery::Registration kEntries({
    {"capillary_tube_copper", {393, 383}, [] { return capillary(1, 0); }},
    {"capillary_tube_diabatic_typed_roughness", {393, 383}, [] { return capillary(0, 1); }},
    {"short_tube", {348, 312}, [] { return shortTube(); }},
    {"compressor_constant_efficiencies", {588, 302}, [] { return constantEfficiencies(0); }},
    {"compressor_constant_efficiencies_catalogue", {588, 302}, [] { return constantEfficiencies(1); }},
    {"compressor_constant_efficiencies_longest_name", {588, 302}, [] { return constantEfficiencies(1, true); }},
    {"compressor_default_efficiencies_rotary", {402, 214}, [] { return defaultEfficiencies("Rotary"); }},
    {"compressor_default_efficiencies_semihermetic",
     {402, 214},
     [] { return defaultEfficiencies("RecipSemiHerm"); }},
    {"compressor_default_efficiencies_screw", {402, 214}, [] { return defaultEfficiencies("screw"); }},
    {"compressor_default_efficiencies_hermetic", {402, 214}, [] { return defaultEfficiencies("RecipHerm"); }},
    {"compressor_default_efficiencies_scroll", {402, 214}, [] { return defaultEfficiencies("ScrollHerm"); }},
    {"compressor_definition_add", {450, 354}, [] { return compressorDefinition(0); }},
    {"compressor_definition_modify", {450, 354}, [] { return compressorDefinition(1); }},
    {"compressor_detailed_isentropic_points", {660, 516}, [] { return detailedEfficiencies(false, 0, 0); }},
    {"compressor_detailed_isentropic_map", {660, 516}, [] { return detailedEfficiencies(false, 1, 0); }},
    {"compressor_detailed_volumetric_polynomial", {660, 516}, [] { return detailedEfficiencies(true, 0, 1); }},
    {"compressor_single_point_catalogue", {588, 373}, [] { return singlePoint(); }},
    {"pipe_fittings", {309, 243}, [] { return pipeFittings(); }},
    {"pipes", {756, 440}, [] { return pipes(); }},
    {"accessories", {636, 604}, [] { return accessories(1); }},
    {"accessories_pipes_only", {636, 221}, [] { return accessories(0); }},
});

}  // namespace
}  // namespace compressor
