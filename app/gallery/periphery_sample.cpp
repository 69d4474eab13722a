/*
 * Each Make function constructs a dialog or view, calls its OnInitDialog or OnInitialUpdate
 * directly, and returns a raw widget pointer beside a shared owner. The owner is type-erased, so a
 * caller must hold keepAlive for as long as it uses widget. The start screen and the two about
 * boxes read values written beforehand into framework::theConfiguration, which stay set
 * afterwards. Where a widget refers to other objects, a local Held struct owns them together with
 * it.
 */
#include "app/gallery/periphery_sample.h"

#include <fstream>

#include "desktop/gallery/gallery.h"
#include "desktop/shell/about_dialogs.h"
#include "desktop/shell/document.h"
#include "desktop/shell/licence_dialog.h"
#include "desktop/shell/preferences_dialog.h"
#include "framework/context.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "results/ui/theoretical_results_view.h"

namespace gallery {

namespace {

// The pictures are staged before the dialog is constructed, so they are in place for its
// constructor as well as for OnInitDialog. The shared_ptr<Dialog> converts to shared_ptr<void>
// without losing the deleter for the real type.
template <typename Dialog>
PeripherySample initialised() {
    StagePictures({"logo_blancc.gif", "vortem.gif", "splash.gif"});
    auto dialog = std::make_shared<Dialog>();
    dialog->OnInitDialog();
    return {dialog, dialog.get()};
}

std::shared_ptr<framework::CUnitSystems> stagedUnits(int system) {
    auto units = std::make_shared<framework::CUnitSystems>();
    units->Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    units->SetCurrentSystem(system);
    return units;
}

}  // namespace

PeripherySample MakeStartScreen() {
    framework::theConfiguration.SPLASHPATH = ".\\res\\splash.gif";
    return initialised<shell::CFlashScreenDlg>();
}

PeripherySample MakeAboutCalyx() {
    framework::theConfiguration.PROGRAMTITLE = "Calyx";
    framework::theConfiguration.PROGRAMVERSION = "1.0";
    return initialised<shell::CAboutCalyxDlg>();
}

PeripherySample MakeAboutEdition() {
    framework::theConfiguration.EMAIL = framework::CConfiguration::kDefaultEmail;
    return initialised<shell::CAboutDravelDlg>();
}

PeripherySample MakeLicenceViewer() {
    auto dialog = std::make_shared<shell::CEulaDlg>();
    dialog->OnInitDialog(std::string(CALYX_DATA_DIR) + "/license.txt");
    return {dialog, dialog.get()};
}

PeripherySample MakePreferences(bool showTheoretical) {
    // Members are destroyed in reverse order, so the dialog, declared last, goes before the
    // preferences, units and configuration it was constructed with. Keep it last.
    struct Held {
        framework::CPreferences preferences;
        std::shared_ptr<framework::CUnitSystems> units = stagedUnits(0);
        framework::CConfiguration configuration;
        std::unique_ptr<shell::CPreferencesDlg> dialog;
    };
    // Held lives on the heap, so the objects passed to the dialog keep their addresses after this
    // function returns.
    auto held = std::make_shared<Held>();
    held->preferences.THEODEFAULTPATH = "/home/engineer/calyx/theoretical";
    held->preferences.REALDEFAULTPATH = "/home/engineer/calyx/working";
    held->configuration.SHOWTHEOCYCLE = showTheoretical ? 1 : 0;
    held->dialog = std::make_unique<shell::CPreferencesDlg>(held->preferences, *held->units, held->configuration);
    held->dialog->OnInitDialog();
    return {held, held->dialog.get()};
}

PeripherySample MakeTheoreticalResults() {
    // Five cases of an R134a cycle with the evaporating temperature varied.
    std::ofstream file("theores.txt", std::ios::binary);
    // Both counts must match the table below: five blocks, and five comma-separated values at the
    // end of each block.
    file << "'Number of variables'\n5\n'Number of cases'\n5\n";
    const char* const blocks[][5] = {
        {"Evaporating temperature", "1", "0", ".true.", "253.15,258.15,263.15,268.15,273.15"},
        {"Cooling capacity", "13", "0", ".true.", "3512.4,4290.8,5172.9,6167.0,7281.6"},
        {"COP", "36", "0", ".true.", "2.41,2.83,3.33,3.93,4.67"},
        {"Iterations", "0", "1", ".false.", "14,12,11,11,10"},
        {"Refrigerant", "0", "2", ".false.", "R134a,R134a,R134a,R134a,R134a"},
    };
    for (const auto& block : blocks)
        file << "'Name'\n"
             << block[0] << "\n'Units'\n"
             << block[1] << "\n'Type'\n"
             << block[2] << "\n'Plot'\n"
             << block[3] << "\n'Values'\n"
             << block[4] << "\n";
    // Closing flushes the buffered text, so anything that opens theores.txt from here on finds it
    // complete.
    file.close();
    struct Held {
        std::shared_ptr<framework::CUnitSystems> units = stagedUnits(0);
        shell::CCalyxDoc document;
        std::unique_ptr<results::CTheoreticalResultsDlg> view;
    };
    auto held = std::make_shared<Held>();
    held->view = std::make_unique<results::CTheoreticalResultsDlg>(held->document);
    // The context lasts until this function returns, so it covers OnInitialUpdate but no later
    // call on the view. The units themselves live on in held.
    framework::ScopedContext context({.unitSystems = held->units.get()});
    held->view->OnInitialUpdate();
    return {held, held->view.get()};
}

}  // namespace gallery
