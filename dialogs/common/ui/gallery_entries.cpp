// The gallery's entries of the catalogue dialogs.

#include <memory>
#include <type_traits>

#include "components/catalogues_startup.h"
#include "components/material.h"
#include "desktop/gallery/gallery.h"
#include "dialogs/common/ui/catalogue_dlg.h"
#include "framework/named_variable.h"

namespace dialogs {
using namespace dialogs::catalogue_form;

namespace {

using gallery::Shown;

// The catalogue dialogs over the default catalogues with a user's entry,
// made the program's while the picture is drawn: adding, and modifying with
// the user's entry chosen.
template <typename Dialog>
Shown catalogue(int mode) {
    struct Held {
        Held() {
            if (components::theMaterialList == nullptr) {
                components::theMaterialList = std::make_unique<components::CMaterialList>("Materials List");
                components::AddDefaultMaterials(*components::theMaterialList);
                components::CMaterial brass("Brass");
                brass.FindRealVariable("ThermalConductivity")->value = 110;
                brass.FindStringVariable("MaterialName")->value = "Brass";
                components::theMaterialList->Add(brass);
                components::theInsulationList = std::make_unique<components::CInsulationList>("Insulations List");
                components::AddDefaultInsulations(*components::theInsulationList);
                made = true;
            }
        }
        ~Held() {
            dialog.reset();
            if (made) {
                components::theMaterialList.reset();
                components::theInsulationList.reset();
            }
        }
        bool made = false;
        std::unique_ptr<Dialog> dialog;
    };
    auto held = std::make_shared<Held>();
    held->dialog = std::make_unique<Dialog>();
    if constexpr (std::is_same_v<Dialog, CMaterialDlg>)
        held->dialog->Open(mode, mode == kModifyEntry ? "Brass" : "", nullptr);
    else
        held->dialog->Open(mode, nullptr);
    return {held, held->dialog.get()};
}

const gallery::Registration kCatalogueEntries({
    {"materials_add", {333, 235}, [] { return catalogue<CMaterialDlg>(kAddEntry); }},
    {"materials_modify", {333, 235}, [] { return catalogue<CMaterialDlg>(kModifyEntry); }},
    {"insulations_add", {352, 193}, [] { return catalogue<CInsulationDlg>(kAddEntry); }},
    {"insulations_modify", {352, 193}, [] { return catalogue<CInsulationDlg>(kModifyEntry); }},
});

}  // namespace
}  // namespace dialogs
