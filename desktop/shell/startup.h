#pragma once

// The start-up of the desktop program as a sequence over injected services,
// so that it runs headless in tests and benchmarks: configuration, data
// folder, the change into its bin/, unit systems, preferences, program
// title, main frame, start screen, refrigerant database, catalogues, the
// shown and pruned main frame. Every failure shows its text and ends the
// start-up (Run returns false); the caller then ends the program with a
// non-zero status.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace shell {

// What the start-up reads from the machine. The program passes
// DesktopStartupEnvironment; tests pass their own.
class StartupEnvironment {
public:
    virtual ~StartupEnvironment() = default;
    // An environment variable, when set.
    virtual std::optional<std::string> Variable(const std::string& name) const = 0;
    // The settings value organisation / application / key, first in the
    // user's scope, then in the system's; nullopt when neither holds it.
    virtual std::optional<std::string> Setting(const std::string& organisation, const std::string& application,
                                               const std::string& key) const = 0;
    // The folder that holds the running program.
    virtual std::filesystem::path ProgramFolder() const = 0;
    // Whether the program may create and replace files in the folder.
    virtual bool IsWritableFolder(const std::filesystem::path& folder) const;
};

// Environment variables, QSettings (INI files, user then system scope) and
// the program's own path.
class DesktopStartupEnvironment : public StartupEnvironment {
public:
    std::optional<std::string> Variable(const std::string& name) const override;
    std::optional<std::string> Setting(const std::string& organisation, const std::string& application,
                                       const std::string& key) const override;
    std::filesystem::path ProgramFolder() const override;
};

// The windows of the start-up; CCalyxApp builds the real ones.
class StartupShell {
public:
    virtual ~StartupShell() = default;
    // Creates the main frame, titled with the program title; false ends the
    // start-up without a message.
    virtual bool CreateMainFrame() = 0;
    virtual void RunStartScreen() = 0;
    // Shows the main frame maximised, names the About item after the program
    // title and removes the menu items of the modules switched off.
    virtual void ShowMainFrame() = 0;
};

// The refrigerant database's load (in the data folder's bin/, the current
// folder): 0, or -1 when there is no fluid file; failures throw
// framework::CCalyxException with their text (CCalyxUtf8Exception for a text
// that names folders, CCalyxErrorException for one shown as an error).
class FluidDatabaseLoader {
public:
    virtual ~FluidDatabaseLoader() = default;
    virtual int LoadFluids(const std::filesystem::path& binFolder) = 0;
};

// A catalogue file that is damaged: the start-up shows the error message of
// the code (1013 materials, 1014 insulations), then the file and why, and
// ends.
struct CatalogueFileError {
    int messageCode;
    std::string file;
    std::string reason;
};

// The three catalogues of the components, created and loaded from the data
// folder's bin/. LoadMaterialCatalogues makes the materials list, then the
// insulations list, each with its built-in entries, and throws
// CatalogueFileError for a damaged file (one that is there but cannot be
// read is said in its own box, and the start-up goes on); LoadCorrelations
// throws framework::CCalyxException when the correlations catalogue fails.
// Release deletes them unsaved.
class CatalogueStartup {
public:
    virtual ~CatalogueStartup() = default;
    virtual void LoadMaterialCatalogues(const std::filesystem::path& binFolder) = 0;
    virtual void LoadCorrelations(const std::filesystem::path& binFolder) = 0;
    virtual void Release() = 0;
};

class CalyxStartup {
public:
    CalyxStartup(StartupEnvironment& environment, StartupShell& shell, FluidDatabaseLoader& fluids,
                 CatalogueStartup& catalogues);

    // The whole start-up; true when the program may enter its event loop.
    bool Run();

    // The data folder chosen and its bin/ (empty until found).
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }
    const std::filesystem::path& BinFolder() const { return m_binFolder; }
    // Whether the start-up got into the data folder's bin/: only then does
    // the exit clean up the fluid-list files there.
    bool ReachedBinFolder() const { return m_reachedBin; }

    // The caption of the start-up's boxes: "Calyx" until the configured
    // title takes over.
    const std::string& Caption() const { return m_caption; }

private:
    bool FindDataFolder();
    bool EnterBinFolder();
    void ShowText(const std::string& text) const;
    // A text in UTF-8 that names folders as the file system does.
    void ShowTextNamingFolders(const std::string& text) const;

    StartupEnvironment& m_environment;
    StartupShell& m_shell;
    FluidDatabaseLoader& m_fluids;
    CatalogueStartup& m_catalogues;
    std::filesystem::path m_dataFolder;
    std::filesystem::path m_binFolder;
    bool m_reachedBin = false;
    std::string m_caption = "Calyx";
};

}  // namespace shell
