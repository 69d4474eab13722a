#pragma once

// A started application for offscreen tests: a small data folder in the
// test's temporary folder (the staged settings and unit files, a
// configuration the test may change), the stand-in catalogues, no fluid
// scan, and CCalyxApp::InitInstance run over it; the windows it opens.

#include <QWidget>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "framework/settings_files.h"

namespace shell::testing {

class TestEnvironment : public StartupEnvironment {
public:
    std::optional<std::string> Variable(const std::string& name) const override;
    std::optional<std::string> Setting(const std::string&, const std::string&, const std::string&) const override {
        return setting;
    }
    std::filesystem::path ProgramFolder() const override { return programFolder; }
    bool IsWritableFolder(const std::filesystem::path& folder) const override {
        return writable && StartupEnvironment::IsWritableFolder(folder);
    }

    std::optional<std::string> dataFolder;  // CALYX_DATA_FOLDER
    std::optional<std::string> setting;     // DataFolder
    std::filesystem::path programFolder = "/nonexistent/bin";
    bool writable = true;
};

class NoFluids : public FluidDatabaseLoader {
public:
    int LoadFluids(const std::filesystem::path&) override { return -1; }
};

class RecordingCatalogues : public CatalogueStartup {
public:
    void LoadMaterialCatalogues(const std::filesystem::path&) override { loads += "M"; }
    void LoadCorrelations(const std::filesystem::path&) override { loads += "C"; }
    void Release() override { ++releases; }
    std::string loads;
    int releases = 0;
};

// Writes "<cwd>/data/bin" with the staged conf/ files and "<cwd>/
// Configuration.bin" from the staged one as `configure` changes it; returns
// the data folder (absolute).
std::filesystem::path MakeDataFolder(const std::function<void(framework::CConfiguration&)>& configure = {});

struct StartedApp {
    ProgramWindows windows;
    TestEnvironment environment;
    NoFluids fluids;
    RecordingCatalogues catalogues;
    std::unique_ptr<CCalyxApp> app;
};

// Makes the data folder and starts the application on it with the windows
// of the table, each with a placeholder view; the start-up must succeed.
std::unique_ptr<StartedApp> StartApp(const ProgramWindows& windows,
                                     const std::function<void(framework::CConfiguration&)>& configure = {});
// The same without windows: the test adds the templates it opens
// (AddTemplate).
std::unique_ptr<StartedApp> StartApp(const std::function<void(framework::CConfiguration&)>& configure = {});

// The started program for tests of its real windows: StartApp with the
// views that `registerViews` puts over the templates (the program's own
// registration, or a test's templates and views).
std::unique_ptr<StartedApp> StartProgram(const ProgramWindows& windows,
                                         const std::function<void(TemplateRegistry&)>& registerViews,
                                         const std::function<void(framework::CConfiguration&)>& configure = {});

// A new window of the document and its view as View: nullptr when its
// view is another, and with a test failure naming the document when no
// window opens. Its frame goes to `frame` when asked for.
template <typename View = QWidget>
View* OpenView(StartedApp& started, const std::string& docName, CChildFrame** frame = nullptr) {
    CChildFrame* opened = started.app->OpenDocument(docName);
    EXPECT_NE(opened, nullptr) << "no window of " << docName;
    if (frame != nullptr)
        *frame = opened;
    return opened == nullptr ? nullptr : dynamic_cast<View*>(opened->GetView());
}

// Adds a template of this document name (a plain CCalyxDoc unless a
// factory is given) with a placeholder view.
CDocTemplate& AddTemplate(TemplateRegistry& registry, int resourceId, const std::string& docName,
                          const std::string& typeName, CDocTemplate::DocumentFactory makeDocument = {});

// Ends the application and starts a new one on the same data folder, with
// what the first wrote there (its preferences); the start-up must succeed.
void RestartApp(StartedApp& started);

}  // namespace shell::testing
