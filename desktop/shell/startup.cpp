/*
 * Takes the program from launch to a shown main frame and supplies the machine's answers that this
 * needs. The order in Run matters: the configuration gives the title and version under which the
 * data folder is looked up, and that folder's bin must be current before the later loads. A step
 * fails either by returning false, where Run adds no message, or by throwing, where Run shows the
 * text. Both ways Run returns false.
 */
#include "desktop/shell/startup.h"

#include <QCoreApplication>
#include <QSettings>
#include <cstdlib>
#include <unistd.h>

#include "desktop/ui/qt_text.h"
#include "framework/calyx_exception.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "platform/cp1252.h"

namespace shell {

namespace fs = std::filesystem;

bool StartupEnvironment::IsWritableFolder(const fs::path& folder) const {
    // Creating or replacing a file in a folder needs the right to write to it and to search it.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::optional<std::string> DesktopStartupEnvironment::Variable(const std::string& name) const {
    // A variable that is set but empty comes back as an empty string, not as nullopt;
    // FindDataFolder skips it.
    const char* value = std::getenv(name.c_str());
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

std::optional<std::string> DesktopStartupEnvironment::Setting(const std::string& organisation,
                                                              const std::string& application,
                                                              const std::string& key) const {
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        // Title and version are texts of the code page; QSettings makes the
        // file's path from them.
        QSettings settings(QSettings::IniFormat, scope, ui::toQString(organisation), ui::toQString(application));
        // With fallbacks on, the user scope would also answer from the organisation's and the
        // system's files, and the order of this loop would mean nothing.
        settings.setFallbacksEnabled(false);
        const QVariant value = settings.value(QString::fromStdString(key));
        // A key that is present ends the search even when its text is empty, so the system's value
        // is then not reached.
        if (value.isValid())
            return ui::pathFromQString(value.toString());
    }
    return std::nullopt;
}

fs::path DesktopStartupEnvironment::ProgramFolder() const {
    std::error_code error;
    // The link names the running program's file whatever the current folder is. Qt's path serves
    // where the link cannot be read.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        return program.parent_path();
    return fs::path(ui::pathFromQString(QCoreApplication::applicationDirPath()));
}

CalyxStartup::CalyxStartup(StartupEnvironment& environment, StartupShell& shell, FluidDatabaseLoader& fluids,
                           CatalogueStartup& catalogues)
    : m_environment(environment), m_shell(shell), m_fluids(fluids), m_catalogues(catalogues) {}

void CalyxStartup::ShowText(const std::string& text) const {
    framework::GetMessagePresenter().ShowPlain(m_caption, text);
}

void CalyxStartup::ShowTextNamingFolders(const std::string& text) const {
    framework::GetMessagePresenter().ShowPlainUtf8(m_caption, text);
}

bool CalyxStartup::FindDataFolder() {
    using framework::theConfiguration;
    // Candidates are kept in order of precedence: the variable, the setting, the program's own
    // place. A wrong entry does not end the search; the next one is tried.
    std::vector<fs::path> candidates;
    if (const auto folder = m_environment.Variable("CALYX_DATA_FOLDER"); folder && !folder->empty())
        candidates.emplace_back(*folder);
    if (const auto folder = m_environment.Setting(theConfiguration.PROGRAMTITLE,
                                                  theConfiguration.PROGRAMVERSION + " Demo", "DataFolder");
        folder && !folder->empty())
        candidates.emplace_back(*folder);
    // A program started from a data folder's bin/ finds its own data folder.
    const fs::path own = m_environment.ProgramFolder().parent_path();
    std::error_code error;
    // This asks for more than a bin folder because any program in /usr/bin would otherwise offer
    // /usr as its data folder. A program in /data/bin checks /data/bin/conf/UnitSystem.bin.
    if (fs::is_regular_file(own / "bin" / "conf" / "UnitSystem.bin", error))
        candidates.push_back(own);

    for (const fs::path& candidate : candidates) {
        // A candidate that cannot be examined counts as having no bin folder; with the error code
        // nothing is thrown.
        if (fs::is_directory(candidate / "bin", error)) {
            m_dataFolder = candidate;
            m_binFolder = candidate / "bin";
            return true;
        }
    }
    // The folders as the file system names them: the text is UTF-8.
    std::string text =
        "The data folder of " + platform::cp1252ToUtf8(theConfiguration.PROGRAMTITLE) + " was not found.";
    if (candidates.empty()) {
        text += " No folder is named by CALYX_DATA_FOLDER or by the DataFolder setting.";
    } else {
        text += " None of these folders holds a bin folder:";
        for (const fs::path& candidate : candidates)
            text += "\n" + candidate.string();
    }
    text += "\nPoint CALYX_DATA_FOLDER or the DataFolder setting at a data folder.";
    ShowTextNamingFolders(text);
    return false;
}

bool CalyxStartup::EnterBinFolder() {
    std::error_code error;
    fs::current_path(m_binFolder, error);
    if (error) {
        ShowTextNamingFolders("The folder " + m_binFolder.string() +
                              " cannot be made the current folder: " + error.message() + ".");
        return false;
    }
    // Reads back the full path. A relative candidate "data" gave "data/bin", which no longer names
    // the folder once it is the current one.
    m_binFolder = fs::current_path(error);
    m_dataFolder = m_binFolder.parent_path();
    // Set before the test for writing, so it stays true even when that test ends the start-up.
    m_reachedBin = true;
    if (!m_environment.IsWritableFolder(m_binFolder)) {
        ShowTextNamingFolders("The data folder " + m_dataFolder.string() +
                              " is not writable: the program writes its working files into " +
                              m_binFolder.string() +
                              ". Point CALYX_DATA_FOLDER or the DataFolder setting at a writable copy of the data "
                              "folder.");
        return false;
    }
    return true;
}

bool CalyxStartup::Run() {
    using framework::CCalyxException;
    using framework::theConfiguration;
    using framework::thePreferences;
    using framework::theUnitSystems;
    // The handlers go from the special exceptions to CCalyxException and then std::exception; a
    // general one placed earlier would take the texts that need another kind of box.
    try {
        // The configuration has its own handlers, which show any CCalyxException other than the
        // UTF-8 one as plain text, while the outer ones also know the error boxes.
        try {
            theConfiguration.Load();
        } catch (const framework::CCalyxUtf8Exception& exception) {
            ShowTextNamingFolders(exception.GetMessage());
            return false;
        } catch (const CCalyxException& exception) {
            ShowText(exception.GetMessage());
            return false;
        }
        // EnterBinFolder uses the folder FindDataFolder has set, so it runs only after a success.
        // Each has already shown its own message.
        if (!FindDataFolder() || !EnterBinFolder())
            return false;
        try {
            theUnitSystems.Load();
            thePreferences.Load();
        } catch (const framework::CCalyxUtf8Exception& exception) {
            ShowTextNamingFolders(exception.GetMessage());
            return false;
        } catch (const CCalyxException& exception) {
            ShowText(exception.GetMessage());
            return false;
        }
        // Boxes shown before this point carry the built-in caption, later ones the configured
        // title.
        m_caption = theConfiguration.PROGRAMTITLE;
        // Makes the stored choice current before the main frame is created.
        theUnitSystems.SetCurrentSystem(thePreferences.UNITSYSTEM);

        if (!m_shell.CreateMainFrame())
            return false;
        if (theConfiguration.SPLASHWINDOW == 1)
            m_shell.RunStartScreen();

        // The result is not looked at: -1, for no fluid file, does not stop the start-up. Real
        // failures arrive as exceptions.
        m_fluids.LoadFluids(m_binFolder);
        m_catalogues.LoadMaterialCatalogues(m_binFolder);
        m_catalogues.LoadCorrelations(m_binFolder);

        // The frame has existed since CreateMainFrame but is shown only now, when the fluids and
        // catalogues are loaded.
        m_shell.ShowMainFrame();
        return true;
    } catch (const CatalogueFileError& error) {
        // This error carries no finished text, only a message code, the file and the reason.
        framework::ShowInvalidContentMessage(error.messageCode, error.file, error.reason);
    } catch (const framework::CCalyxUtf8Exception& exception) {
        ShowTextNamingFolders(exception.GetMessage());
    } catch (const framework::CCalyxUtf8ErrorException& exception) {
        framework::GetMessagePresenter().ShowErrorUtf8(m_caption, exception.GetMessage());
    } catch (const framework::CCalyxErrorException& exception) {
        framework::GetMessagePresenter().ShowError(m_caption, exception.GetMessage());
    } catch (const CCalyxException& exception) {
        ShowText(exception.GetMessage());
    } catch (const std::exception& exception) {
        // Not expected from the services; still a message and an orderly end
        // rather than a crash.
        ShowText(exception.what());
    }
    // Reached from each of the outer handlers once its message has been shown.
    return false;
}

}  // namespace shell
