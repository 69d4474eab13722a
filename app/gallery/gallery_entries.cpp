// The gallery's entries of the desktop program's ground: the main window, the
// shell's small dialogs (the Window menu's "Select Window" among them), the
// shared controls, tab pages, printed pages and the solver animation.

#include "app/gallery/controls_sample.h"
#include "app/gallery/periphery_sample.h"
#include "app/gallery/printed_pages_sample.h"
#include "app/gallery/tab_pages_sample.h"
#include "app/program_windows.h"
#include "desktop/controls/animated_picture.h"
#include "desktop/gallery/gallery.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/select_window_dialog.h"
#include "desktop/shell/testing/shell_fixture.h"

namespace gallery {
namespace {

// Starts a whole program and opens one document per name, in list order; an empty list opens none,
// which is how the plain main_window entry uses it.
Shown mainWindow(const std::vector<const char*>& documents) {
    // The started app moves from its unique owner into a shared pointer, since Shown carries a
    // shared owner beside the raw widget pointer.
    auto started = std::shared_ptr<shell::testing::StartedApp>(shell::testing::StartApp(calyx::ProgramWindowTable()).release());
    for (const char* docName : documents)
        started->app->OpenDocument(docName);
    // The frame is a raw pointer obtained from the app, so the app must travel with it and live as
    // long as the caller holds the Shown.
    return {started, started->app->MainFrame()};
}

Shown periphery(const PeripherySample& sample) { return {sample.keepAlive, sample.widget}; }

// For a widget that is its own owner: one shared pointer supplies both the owner and the raw
// pointer.
template <typename Widget>
Shown sample(std::shared_ptr<Widget> widget) {
    return {widget, widget.get()};
}

// main_window must stay first, and names must be unique because they become picture file names;
// each also needs a row in the F1 table of help_keys_test.cpp. The tests call a maker repeatedly,
// so each call builds a new window.
const Registration kEntries({
    {"main_window", {1280, 800}, [] { return mainWindow({}); }},
    {"main_window_with_windows",
     {1280, 800},
     [] {
         return mainWindow({"Working", "Saturation"});
     }},
    {"start_screen", {450, 320}, [] { return periphery(MakeStartScreen()); }},
    {"about_calyx", {480, 420}, [] { return periphery(MakeAboutCalyx()); }},
    {"about_edition", {480, 420}, [] { return periphery(MakeAboutEdition()); }},
    {"licence_viewer", {600, 460}, [] { return periphery(MakeLicenceViewer()); }},
    {"preferences", {560, 230}, [] { return periphery(MakePreferences(true)); }},
    {"preferences_without_theoretical", {560, 200}, [] { return periphery(MakePreferences(false)); }},
    {"theoretical_results", {900, 300}, [] { return periphery(MakeTheoreticalResults()); }},
    {"select_window",
     {360, 240},
     [] {
         QStringList titles;
         for (int i = 1; i <= 12; ++i)
             titles << QStringLiteral("Theoretical%1").arg(i);
         // Index 3 is the fourth title, so this replaces "Theoretical4"; the dialog receives the
         // same index.
         titles[3] = QStringLiteral("Results - Theoretical2");
         return sample(std::make_shared<shell::CSelectWindowDlg>(titles, 3));
     }},
    {"solver_animation_first_frame",
     {48, 48},
     [] {
         auto picture = std::make_shared<controls::CAnimatedPicture>();
         picture->LoadFromResource(QStringLiteral("218"), QStringLiteral("GIF"));
         picture->Play();
         // Stopped before control returns to the event loop, so the grabbed picture does not
         // depend on elapsed time.
         picture->Stop();
         return sample(picture);
     }},
    {"controls_sample", {520, 600}, [] { return sample(MakeControlsSample()); }},
    {"tab_pages", {420, 240}, [] { return sample(MakeTabPagesSample()); }},
    {"printed_report_page", {500, 660}, [] { return sample(MakePrintedReportPage()); }},
    {"printed_window_page", {500, 660}, [] { return sample(MakePrintedWindowPage()); }},
    {"printed_long_name_page", {500, 660}, [] { return sample(MakePrintedLongNamePage()); }},
});

}  // namespace
}  // namespace gallery
