// The gallery's entries of the compressor and accessory dialogs, each over a
// real component in the staged units (and refrigerants).

#include <memory>

#include "app/gallery/gallery.h"
#include "components/capillary_tube.h"
#include "components/compressor.h"
#include "components/short_tube.h"
#include "dialogs/compressor/ui/capillary_dialog.h"
#include "dialogs/compressor/ui/comp_def_cons_eff_dlg.h"
#include "dialogs/compressor/ui/comp_def_def_effic_dlg.h"
#include "dialogs/compressor/ui/comp_def_sing_point_dlg.h"
#include "dialogs/compressor/ui/short_tube_dialog.h"
#include "framework/named_variable.h"
#include "studies/staged_refrigerants_test_support.h"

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

// A new compressor in the mode given by `CEConstantCompressor`.
Shown constantEfficiencies(int mode) {
    struct Held {
        components::CCompressor compressor{"Compressor"};
        std::unique_ptr<CCompDefConsEffDlg> dialog;
    };
    auto held = std::make_shared<Held>();
    held->compressor.FindIntegerVariable("CEConstantCompressor")->value = mode;
    held->dialog = std::make_unique<CCompDefConsEffDlg>(nullptr, studies::testing::StagedRefrigerants());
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
    held->dialog = std::make_unique<CCompDefSingPointDlg>(nullptr, studies::testing::StagedRefrigerants());
    held->dialog->Open(&held->compressor, false);
    return {held, held->dialog.get()};
}

const gallery::Registration kEntries({
    {"capillary_tube_copper", {393, 383}, [] { return capillary(1, 0); }},
    {"capillary_tube_diabatic_typed_roughness", {393, 383}, [] { return capillary(0, 1); }},
    {"short_tube", {348, 312}, [] { return shortTube(); }},
    {"compressor_constant_efficiencies", {588, 302}, [] { return constantEfficiencies(0); }},
    {"compressor_constant_efficiencies_catalogue", {588, 302}, [] { return constantEfficiencies(1); }},
    {"compressor_default_efficiencies_rotary", {402, 214}, [] { return defaultEfficiencies("Rotary"); }},
    {"compressor_default_efficiencies_semihermetic", {402, 214}, [] { return defaultEfficiencies("RecipSemiHerm"); }},
    {"compressor_default_efficiencies_screw", {402, 214}, [] { return defaultEfficiencies("screw"); }},
    {"compressor_default_efficiencies_hermetic", {402, 214}, [] { return defaultEfficiencies("RecipHerm"); }},
    {"compressor_default_efficiencies_scroll", {402, 214}, [] { return defaultEfficiencies("ScrollHerm"); }},
    {"compressor_single_point_catalogue", {588, 373}, [] { return singlePoint(); }},
});

}  // namespace
}  // namespace compressor
