// The gallery's entries of the exchanger dialogs, each over a real exchanger
// in the staged units.

#include <filesystem>
#include <memory>

#include "app/gallery/gallery.h"
#include "components/correlations_database.h"
#include "components/heat_exchanger.h"
#include "dialogs/exchangers/ui/coil_press_loss_dlg.h"
#include "framework/named_variable.h"
#include "dialogs/exchangers/ui/constant_temp_dlg.h"
#include "dialogs/exchangers/ui/correlations_dialog.h"

namespace exchangers {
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

const gallery::Registration kEntries({
    {"constant_temp_condenser", {364, 172}, [] { return constantTemp(0, 0); }},
    {"constant_temp_role_open", {364, 172}, [] { return constantTemp(2, 1); }},
    {"coil_press_loss_evaporator", {496, 175}, [] { return coilPressLoss(); }},
    {"correlations_air_coil", {714, 347}, [] { return correlations(); }},
});

}  // namespace
}  // namespace exchangers
