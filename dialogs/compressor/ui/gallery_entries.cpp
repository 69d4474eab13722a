// The gallery's entries of the compressor and accessory dialogs, each over a
// real component in the staged units.

#include <memory>

#include "app/gallery/gallery.h"
#include "components/capillary_tube.h"
#include "components/short_tube.h"
#include "dialogs/compressor/ui/capillary_dialog.h"
#include "dialogs/compressor/ui/short_tube_dialog.h"
#include "framework/named_variable.h"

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

const gallery::Registration kEntries({
    {"capillary_tube_copper", {393, 383}, [] { return capillary(1, 0); }},
    {"capillary_tube_diabatic_typed_roughness", {393, 383}, [] { return capillary(0, 1); }},
    {"short_tube", {348, 312}, [] { return shortTube(); }},
});

}  // namespace
}  // namespace compressor
