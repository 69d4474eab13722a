/*
 * Lays out a data folder under the working folder and runs a CCalyxApp on it. StartApp writes the
 * files, points the environment at them and calls Start, which registers the templates, covers
 * their views with placeholders and runs InitInstance. StartProgram then lets the caller replace
 * views, and RestartApp repeats Start alone, on the files already there.
 */
#include "desktop/shell/testing/shell_fixture.h"

#include <gtest/gtest.h>

#include "desktop/shell/document.h"
#include "desktop/shell/testing/placeholder_view.h"

namespace shell::testing {

namespace fs = std::filesystem;

std::optional<std::string> TestEnvironment::Variable(const std::string& name) const {
    if (name == "CALYX_DATA_FOLDER")
        return dataFolder;
    return std::nullopt;
}

fs::path MakeDataFolder(const std::function<void(framework::CConfiguration&)>& configure) {
    const fs::path staged = CALYX_DATA_DIR "/bin";
    // Relative to the working folder, so a test must have entered a folder of its own before the
    // call.
    const fs::path data = fs::absolute("data");
    fs::create_directories(data / "bin" / "conf");
    fs::create_directories(data / "help");
    // Without an overwrite option copy_file throws when the target exists: one working folder
    // takes one call.
    fs::copy_file(staged / "conf" / "UnitSystem.bin", data / "bin" / "conf" / "UnitSystem.bin");
    fs::copy_file(staged / "conf" / "Preferences.bin", data / "bin" / "conf" / "Preferences.bin");
    framework::CConfiguration configuration;
    configuration.ReadProtectedFileFrom((staged / "Configuration.bin").string());
    // An empty std::function throws when called, hence the test.
    if (configure)
        configure(configuration);
    // Goes beside the data folder, not into it; RestartApp relies on this when it enters the
    // parent of dataFolder.
    configuration.WriteProtectedFileTo(fs::absolute("Configuration.bin").string());
    return data;
}

namespace {

void Start(StartedApp& started) {
    started.app =
        std::make_unique<CCalyxApp>(started.windows, started.environment, started.fluids, started.catalogues);
    // The order matters: placeholders reach just the templates already registered, and
    // InitInstance must find both steps done.
    RegisterDocTemplates(started.app->Templates(), started.windows);
    UsePlaceholderViews(started.app->Templates());
    // EXPECT records a failure and goes on, so the caller gets its StartedApp even when the
    // start-up failed.
    EXPECT_TRUE(started.app->InitInstance());
}

}  // namespace

std::unique_ptr<StartedApp> StartApp(const ProgramWindows& windows,
                                     const std::function<void(framework::CConfiguration&)>& configure) {
    auto started = std::make_unique<StartedApp>();
    started->windows = windows;
    started->environment.dataFolder = MakeDataFolder(configure).string();
    Start(*started);
    return started;
}

std::unique_ptr<StartedApp> StartApp(const std::function<void(framework::CConfiguration&)>& configure) {
    return StartApp(ProgramWindows{}, configure);
}

std::unique_ptr<StartedApp> StartProgram(const ProgramWindows& windows,
                                         const std::function<void(TemplateRegistry&)>& registerViews,
                                         const std::function<void(framework::CConfiguration&)>& configure) {
    auto started = StartApp(windows, configure);
    // Runs after InitInstance, which has therefore seen the placeholder views.
    registerViews(started->app->Templates());
    return started;
}

CDocTemplate& AddTemplate(TemplateRegistry& registry, int resourceId, const std::string& docName,
                          const std::string& typeName, CDocTemplate::DocumentFactory makeDocument) {
    if (!makeDocument)
        makeDocument = [] { return std::make_unique<CCalyxDoc>(); };
    return registry.Add(CDocTemplate(resourceId, docName, typeName, std::move(makeDocument),
                                     [](CDocument& document) { return new PlaceholderView(document); }));
}

void RestartApp(StartedApp& started) {
    // Assigning the new application directly would build it while the old one still lived; the
    // reset ends the first before the second reads the folder.
    started.app.reset();
    // The configuration is found in the folder the program starts in, the
    // one that holds the data folder.
    fs::current_path(fs::path(*started.environment.dataFolder).parent_path());
    Start(started);
}

}  // namespace shell::testing
