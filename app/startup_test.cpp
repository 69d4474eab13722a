// The start-up without windows, over a temporary copy of the parts of the
// staged data folder it reads, with the real `limites` and property library.

#include "desktop/shell/startup.h"

#include <QSettings>
#include <QString>
#include <libintl.h>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <signal.h>
#include <sstream>
#include <system_error>

#include "components/material.h"
#include "desktop/shell/component_catalogues.h"
#include "fluids/ui/database_loader.h"
#include "framework/calyx_exception.h"
#include "framework/file_changes.h"
#include "framework/fluid_list_files.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"
#include "framework/testing/file_writes.h"
#include "platform/working_files_lock.h"
#include "testing/binding_permissions.h"
#include "testing/temp_folder.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// Runs the start-up sequence in prepared surroundings and checks which message it shows, how far
// it gets and where it leaves the program. A case that runs it builds a folder tree, changes into
// its start folder, hands CalyxStartup an environment, a shell, a fluid loader and catalogues,
// calls Run, and then reads the recorded boxes and steps. Environment and shell are fakes there,
// while the catalogues are real only where their content or errors matter. The current folder
// belongs to the whole process and Run moves it, so the cases put it back. One case leaves Run out
// and reads a setting back through the desktop environment.
const fs::path kStagedBin = CALYX_DATA_DIR "/bin";

// Answers the start-up's questions from plain fields, so a case sets only what it is about. As
// built, it names no data folder at all: both optionals are empty and the program folder does not
// exist.
class FakeEnvironment : public StartupEnvironment {
public:
    // A name other than CALYX_DATA_FOLDER reads as unset, and so does that one while dataFolder is
    // empty.
    std::optional<std::string> Variable(const std::string& name) const override {
        return name == "CALYX_DATA_FOLDER" ? dataFolder : std::nullopt;
    }
    // Gives the same answer whatever key is asked for, so a wrong key would not show in the
    // result; the question is kept in askedSetting for that reason. A later question replaces an
    // earlier one.
    std::optional<std::string> Setting(const std::string& organisation, const std::string& application,
                                       const std::string& key) const override {
        askedSetting = organisation + "/" + application + "/" + key;
        return setting;
    }
    fs::path ProgramFolder() const override { return programFolder; }
    // With writable false the answer is no without a look at the disk, so the case does not depend
    // on the permissions of the user running the tests. Otherwise the real check decides.
    bool IsWritableFolder(const fs::path& folder) const override {
        return writable && StartupEnvironment::IsWritableFolder(folder);
    }

    std::optional<std::string> dataFolder;
    std::optional<std::string> setting;
    fs::path programFolder = "/nonexistent/bin";
    bool writable = true;
    mutable std::string askedSetting;
};

// Writes down the window steps in the order they come. The texts carry their own separators: a
// start that fails before the window leaves "", one that fails after it leaves "frame ", and a
// complete one gives "frame shown", or "frame start-screen shown" with the start screen.
class RecordingShell : public StartupShell {
public:
    bool CreateMainFrame() override {
        steps += "frame ";
        return true;
    }
    void RunStartScreen() override { steps += "start-screen "; }
    void ShowMainFrame() override { steps += "shown"; }
    std::string steps;
};

// Loads nothing and notes one letter for each call, so "MC" proves that both loads came once,
// materials before correlations.
class FakeCatalogues : public CatalogueStartup {
public:
    void LoadMaterialCatalogues(const fs::path&) override { loads += "M"; }
    void LoadCorrelations(const fs::path&) override { loads += "C"; }
    void Release() override {}
    std::string loads;
};

// The stream is a temporary, so the file is flushed and closed when the statement ends and the
// start-up can read it at once. Zero bytes inside the string are written too, as the string
// carries its own length.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that is missing or may not be read gives an empty string, not an error, so a caller that
// needs the difference must check it another way.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// <root>/start (the folder the program starts in, with the configuration)
// and <root>/data/bin with the settings, two fluid files, `limites` and the
// libraries of the staged folder.
struct Folders {
    fs::path start;
    fs::path data;
    fs::path bin;
};

// Builds one complete tree that starts without a message; cases then break a single thing in it.
// The root must be new for each call, because copying onto a file that exists throws.
Folders makeFolders(const fs::path& root) {
    Folders f{root / "start", root / "data", root / "data" / "bin"};
    fs::create_directories(f.start);
    fs::create_directories(f.bin / "conf");
    fs::create_directories(f.bin / "Fluids_int");
    framework::CConfiguration configuration;
    configuration.ReadProtectedFileFrom((kStagedBin / "Configuration.bin").string());
    configuration.PROGRAMTITLE = "Frigus";  // the caption after the title takes over
    configuration.WriteProtectedFileTo((f.start / "Configuration.bin").string());
    // These are real copies, since cases damage, replace or resize them and the staged files must
    // not change with them.
    for (const char* file : {"conf/UnitSystem.bin", "conf/Preferences.bin", "Fluids_int/R22.idx",
                             "Fluids_int/R134A.idx", "correlations.cor"})
        fs::copy_file(kStagedBin / file, f.bin / file);
    // The program and the libraries are links. Removing one takes away the link alone, but opening
    // one for writing would go through it into the staged folder, so a case must remove the link
    // before it puts its own file there.
    for (const char* file : {"limites", "libthermolink.so", "libfluidcore.so"})
        fs::create_symlink(kStagedBin / file, f.bin / file);
    return f;
}

// TearDown also runs after a failed ASSERT has left a test early, so the current folder is
// restored in that case too.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { m_previous = fs::current_path(); }
    // The start changes the current folder; the next case starts where this one did.
    void TearDown() override { fs::current_path(m_previous); }
    // Must stay declared before m_root, which is initialised from its path; members are built in
    // the order of their declaration.
    calyx::testing::TempFolder m_temp{"startup"};
    const fs::path m_root = m_temp.path();
    fs::path m_previous;
};

// Goes through a table of broken starts, with one intact start at its end. Each row changes a
// fresh tree or the environment, and the loop below compares the result of Run, the steps of the
// shell and the one box shown with what the row expects.
TEST_F(StartupTest, EachFailureShowsItsTextAndEnds) {
    // none means that the start succeeds without a box; plain and error tell the two sorts of box
    // apart through the presenter's plain flag.
    enum class Box { none, plain, error };
    struct Row {
        const char* name;
        std::function<void(Folders&, FakeEnvironment&)> arrange;
        Box box;
        std::string caption;
        // A function rather than a string, because the paths in the text are known only once the
        // row's tree has been made in the loop.
        std::function<std::string(const Folders&)> text;
        std::string shellSteps;
        bool namesFolders = false;        // the text is UTF-8, the folders as the file system names them
        bool childSignalIgnored = false;  // as inherited from whatever started the program
        bool otherCopyStarting = false;   // holds the fluid list past the limit of the wait
    };
    // The inner lambda holds its own copy of the text, since the parameter is gone by the time the
    // loop asks for it.
    auto fixed = [](std::string text) { return [text](const Folders&) { return text; }; };
    // A `limites` that writes the first of the two fluids' lines and stops.
    const auto cutLimites = [](Folders& f, FakeEnvironment&) {
        // The link has to go first: writing through it would overwrite the staged program with
        // this script.
        fs::remove(f.bin / "limites");
        std::ofstream(f.bin / "limites")
            << "#!/bin/sh\n"
               "printf '      400.0000      200.0000     5000.0000       10.0000      360.0000      200.0000\\r\\n'"
               " > Limites.txt\n"
               "echo 'Limites.txt: writing: No space left on device' >&2\nexit 2\n";
        fs::permissions(f.bin / "limites", fs::perms::owner_all);
    };
    // A settings file that is there but cannot be read (a folder at its
    // name, which no one can read): its message, the file and the reason.
    using FileOf = fs::path (*)(const Folders&);
    const FileOf configuration = [](const Folders& f) { return f.start / "Configuration.bin"; };
    const FileOf unitSystems = [](const Folders& f) { return f.bin / "conf" / "UnitSystem.bin"; };
    const FileOf preferences = [](const Folders& f) { return f.bin / "conf" / "Preferences.bin"; };
    // The file is removed first because a folder cannot be made where a file stands. Linux lets a
    // folder be opened for reading and fails the read with EISDIR, whoever the user is, so this
    // works where permission bits would not stop the reader.
    const auto folderAt = [](FileOf file) {
        return [file](Folders& f, FakeEnvironment&) {
            fs::remove(file(f));
            fs::create_directory(file(f));
        };
    };
    // The reason is asked of the library instead of being spelled out, so the expected text
    // follows the wording and language of the system the test runs on.
    const auto namingFolderAt = [](std::string text, FileOf file) {
        return [text, file](const Folders& f) {
            return text + "\n" + file(f).string() + ": " + std::generic_category().message(EISDIR);
        };
    };
    const FileOf materials = [](const Folders& f) { return f.bin / "ListaMateriales.bin"; };
    const FileOf insulations = [](const Folders& f) { return f.bin / "ListaInsulations.bin"; };
    const auto namingFileFor = [](std::string text, FileOf file, std::string reason) {
        return [text, file, reason](const Folders& f) { return text + "\n" + file(f).string() + ": " + reason; };
    };
    const std::string cutCount =
        "unexpected end of archive reading a 32-bit integer at offset 0 (0x0): 4 bytes needed, 2 remain";
    // The trailing flags of a row are false where left out. The expected steps show the stage
    // reached: "" for an end before the main window exists, "frame " for one after it. The caption
    // changes along with that, from the program's fixed name to the title in the configuration.
    const Row rows[] = {
        {"no configuration", [](Folders& f, FakeEnvironment&) { fs::remove(f.start / "Configuration.bin"); },
         Box::plain, "Calyx", fixed("Cannot open Configuration File."), ""},
        {"no data folder named", [](Folders&, FakeEnvironment& e) { e.dataFolder.reset(); }, Box::plain, "Calyx",
         fixed("The data folder of Frigus was not found. No folder is named by CALYX_DATA_FOLDER or by the "
               "DataFolder setting.\nPoint CALYX_DATA_FOLDER or the DataFolder setting at a data folder."),
         "", true},
        {"data folder without bin/", [](Folders& f, FakeEnvironment&) { fs::rename(f.bin, f.data / "bin.old"); },
         Box::plain, "Calyx",
         [](const Folders& f) {
             // The data folder itself still stands here, only its bin has been renamed. It is
             // listed because it was looked at and passed over, unlike in the row above, where
             // there was no folder to list.
             return "The data folder of Frigus was not found. None of these folders holds a bin folder:\n" +
                    f.data.string() + "\nPoint CALYX_DATA_FOLDER or the DataFolder setting at a data folder.";
         },
         "", true},
        {"bin/ not writable", [](Folders&, FakeEnvironment& e) { e.writable = false; }, Box::plain, "Calyx",
         [](const Folders& f) {
             return "The data folder " + f.data.string() +
                    " is not writable: the program writes its working files into " + f.bin.string() +
                    ". Point CALYX_DATA_FOLDER or the DataFolder setting at a writable copy of the data folder.";
         },
         "", true},
        {"damaged unit systems",
         [](Folders& f, FakeEnvironment&) {
             std::ofstream(f.bin / "conf" / "UnitSystem.bin", std::ios::binary | std::ios::trunc) << "12 x";
         },
         Box::plain, "Calyx",
         namingFileFor("An error ocucurred while loading the Units System.", unitSystems,
                       "its content is not unit systems in their format"),
         "", true},
        {"unit systems that cannot be read (a folder at their name)", folderAt(unitSystems), Box::plain, "Calyx",
         namingFolderAt("An error ocucurred while loading the Units System.", unitSystems), "", true},
        {"no preferences", [](Folders& f, FakeEnvironment&) { fs::remove(f.bin / "conf" / "Preferences.bin"); },
         Box::plain, "Calyx", fixed("Cannot open Preferences File (Encrypted version)."), ""},
        {"a configuration that cannot be read (a folder at its name)", folderAt(configuration), Box::plain,
         "Calyx", namingFolderAt("Cannot open Configuration File.", configuration), "", true},
        {"preferences that cannot be read (a folder at their name)", folderAt(preferences), Box::plain, "Calyx",
         namingFolderAt("Cannot open Preferences File (Encrypted version).", preferences), "", true},
        {"preferences of 64 GiB (sparse)",
         [](Folders& f, FakeEnvironment&) {
             // 64 shifted left by 30 is 68,719,476,736 bytes, which needs the wide type, as the
             // shift would overflow a 32-bit int. The added length is a hole that takes hardly any
             // disk space. The size has to be refused with EFBIG.
             fs::resize_file(f.bin / "conf" / "Preferences.bin", std::uintmax_t{64} << 30);
         },
         Box::plain, "Calyx",
         namingFileFor("The configuration file is corrupted. The application can not be opened.", preferences,
                       std::generic_category().message(EFBIG)),
         "", true},
        {"limites missing", [](Folders& f, FakeEnvironment&) { fs::remove(f.bin / "limites"); }, Box::error,
         "Frigus",
         [](const Folders& f) {
             return "Failed to create Limites.exe process.\n" + (f.bin / "limites").string() + ": " +
                    std::generic_category().message(ENOENT);
         },
         "frame ", true},
        {"limites writing nothing after an earlier run",
         [](Folders& f, FakeEnvironment&) {
             fs::remove(f.bin / "limites");
             std::ofstream(f.bin / "limites") << "#!/bin/sh\nexit 0\n";
             fs::permissions(f.bin / "limites", fs::perms::owner_all);
             // Left as if by an earlier run, with two lines for the two fluids, so it would pass
             // for a good result. The expected ENOENT shows that it is gone by the time the limits
             // are opened, although this `limites` ends with status 0.
             std::ofstream(f.bin / "Limites.txt") << "1 2 3 4 5 6\n1 2 3 4 5 6\n";
         },
         Box::error, "Frigus",
         [](const Folders& f) {
             return "An error ocurred creating the limits file.\n" + (f.bin / "Limites.txt").string() + ": " +
                    std::generic_category().message(ENOENT);
         },
         "frame ", true},
        {"limites stopping after the first of two fluids (a full disk)", cutLimites, Box::error, "Frigus",
         fixed("An error ocurred creating the limits file.\nLimites.txt: writing: No space left on device"),
         "frame "},
        {"the same limites while SIGCHLD is ignored (its end cannot be learnt)", cutLimites, Box::error, "Frigus",
         fixed("An error ocurred creating the limits file.\nLimites.txt: writing: No space left on device"),
         "frame ", false, true},
        {"another copy starting on the data folder holds its fluid list", [](Folders&, FakeEnvironment&) {},
         Box::plain, "Frigus",
         [](const Folders& f) {
             // The 1 s in the text is the 1000 ms wait that the loop gives the fluid loader for
             // this row.
             return "Another copy of Frigus is starting in the data folder\n" + f.bin.string() +
                    "\nand has held its list of fluids for 1 s. Start again once it has started, or end it first.";
         },
         "frame ", true, false, true},
        {"property library missing", [](Folders& f, FakeEnvironment&) { fs::remove(f.bin / "libthermolink.so"); },
         Box::plain, "Frigus",
         [](const Folders& f) {
             // Puts together the text the dynamic loader gives: the path, the C library's own
             // phrase in the current language, and the system's reason. Plain English in place of
             // dgettext would fail under a translated locale.
             return "Can't find dynamic link library Thermolink.dll.\n" + (f.bin / "libthermolink.so").string() +
                    ": " + dgettext("libc", "cannot open shared object file") + ": " +
                    std::generic_category().message(ENOENT);
         },
         "frame ", true},
        // Its count takes 4 bytes; 2 are there.
        {"damaged materials catalogue",
         [](Folders& f, FakeEnvironment&) { writeBytes(f.bin / "ListaMateriales.bin", std::string("\x05\0", 2)); },
         Box::error, "Frigus", namingFileFor("Error opening materials file.", materials, cutCount), "frame ", true},
        {"damaged insulations catalogue",
         [](Folders& f, FakeEnvironment&) { writeBytes(f.bin / "ListaInsulations.bin", std::string("\x05\0", 2)); },
         Box::error, "Frigus", namingFileFor("Error opening insulations file.", insulations, cutCount), "frame ",
         true},
        {"a materials catalogue of 64 GiB (sparse)",
         [](Folders& f, FakeEnvironment&) {
             // The tree holds no materials catalogue of its own, and resize_file needs a file that
             // exists, so an empty one is made first.
             writeBytes(f.bin / "ListaMateriales.bin", "");
             fs::resize_file(f.bin / "ListaMateriales.bin", std::uintmax_t{64} << 30);
         },
         Box::error, "Frigus",
         namingFileFor("Error opening materials file.", materials, std::generic_category().message(EFBIG)),
         "frame ", true},
        {"no correlations catalogue", [](Folders& f, FakeEnvironment&) { fs::remove(f.bin / "correlations.cor"); },
         Box::plain, "Frigus",
         [](const Folders& f) {
             return "Correlations file not found.\n" + (f.bin / "correlations.cor").string() + ": " +
                    std::generic_category().message(ENOENT);
         },
         "frame ", true},
        {"everything in place", [](Folders&, FakeEnvironment&) {}, Box::none, "", fixed(""), "frame shown"},
    };
    // Numbers the trees, so that a row never meets files another row has damaged.
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Folders whose names the code page cannot all hold.
        Folders folders = makeFolders(m_root / ("K\u00E4lte \u041F " + std::to_string(index++)));
        FakeEnvironment environment;
        environment.dataFolder = folders.data.string();
        ComponentCatalogues catalogues;
        // Comes after the data folder is named, so that a row can take the name away again, and
        // before Run, so that the damage is in place when the files are read.
        row.arrange(folders, environment);
        fs::current_path(folders.start);

        // Declared outside the if so that the lock is held all through Run; it is let go at the
        // end of the row.
        std::unique_ptr<platform::WorkingFilesLock> otherCopy;
        if (row.otherCopyStarting)
            otherCopy = std::make_unique<platform::WorkingFilesLock>(folders.bin / platform::kFluidListLock, false);

        framework::testing::RecordingPresenter presenter;
        RecordingShell shell;
        // Only the row that must sit out the whole wait gets a short one. The others keep the
        // program's own limit, so a slow machine does not make them fail.
        fluids::DatabaseFluidLoader fluids(row.otherCopyStarting ? std::chrono::milliseconds(1000)
                                                                 : fluids::kFluidListWaitLimit);
        CalyxStartup startup(environment, shell, fluids, catalogues);
        struct sigaction ignore = {}, inherited = {};
        ignore.sa_handler = SIG_IGN;
        // While SIGCHLD is ignored the kernel throws away a child's exit status and waiting for it
        // fails with ECHILD. The row expects the same text as the one before it, so the failure
        // must be recognised without that status. The old handling is put back right after Run,
        // before any check can leave the test.
        if (row.childSignalIgnored) {
            ASSERT_EQ(sigaction(SIGCHLD, &ignore, &inherited), 0);
        }
        const bool started = startup.Run();
        if (row.childSignalIgnored)
            sigaction(SIGCHLD, &inherited, nullptr);
        // TearDown runs once for the whole test, not for each row, so the loop has to go back by
        // itself.
        fs::current_path(m_previous);

        EXPECT_EQ(started, row.box == Box::none);
        EXPECT_EQ(shell.steps, row.shellSteps);
        if (row.box == Box::none) {
            EXPECT_TRUE(presenter.boxes.empty());
            continue;
        }
        // An ASSERT because the lines below read the first box. If it fails, the rows that follow
        // are not run.
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].plain, row.box == Box::plain);
        EXPECT_FALSE(presenter.boxes[0].question);
        EXPECT_EQ(presenter.boxes[0].caption, row.caption);
        EXPECT_EQ(presenter.boxes[0].text, row.text(folders));
        EXPECT_EQ(presenter.boxes[0].utf8, row.namesFolders);
    }
}

// Follows a good start through to the files it leaves behind, with the real `limites` but with
// catalogues that only note their calls.
TEST_F(StartupTest, FluidListsAreWrittenAndTheLimitsProgramRuns) {
    Folders folders = makeFolders(m_root);
    // An earlier run's limits are not taken for this run's.
    std::ofstream(folders.bin / "Limites.txt") << "stale\n";
    FakeEnvironment environment;
    environment.dataFolder = folders.data.string();
    fs::current_path(folders.start);
    framework::testing::RecordingPresenter presenter;
    RecordingShell shell;
    fluids::DatabaseFluidLoader fluids;
    FakeCatalogues catalogues;
    CalyxStartup startup(environment, shell, fluids, catalogues);
    ASSERT_TRUE(startup.Run());
    // Run ends with the current folder in bin/, although it began in the start folder, where the
    // configuration lies.
    EXPECT_EQ(fs::current_path(), folders.bin);
    EXPECT_TRUE(startup.ReachedBinFolder());
    EXPECT_EQ(catalogues.loads, "MC");
    // The setting is asked for even though the variable already names a usable folder. The
    // organisation part is the title read from the configuration, so that file must have been read
    // before.
    EXPECT_EQ(environment.askedSetting, "Frigus/1.0 Demo/DataFolder");

    // Byte order of the file names, CR LF line ends.
    EXPECT_EQ(readFile(folders.bin / "Refrigerantes.txt"), "2\r\nR134A.idx\r\nR22.idx\r\n");
    const std::string limits = readFile(folders.bin / "Limites.txt");
    // One line for each of the two fluids in the tree.
    EXPECT_EQ(std::count(limits.begin(), limits.end(), '\n'), 2) << limits;
    EXPECT_EQ(limits.find("stale"), std::string::npos);

    // The exit removes both files from bin/ only.
    std::ofstream(folders.start / "Limites.txt") << "kept";
    framework::DeleteFluidListFiles(startup.BinFolder());
    EXPECT_FALSE(fs::exists(folders.bin / "Limites.txt"));
    EXPECT_FALSE(fs::exists(folders.bin / "Refrigerantes.txt"));
    EXPECT_TRUE(fs::exists(folders.start / "Limites.txt"));
}

// Each row leaves a different source as the one that names a usable folder, and gives another
// value for the start screen: of 0, 1 and 2, only 1 brings it up.
TEST_F(StartupTest, DataFolderLookUpOrderAndStartScreen) {
    struct Row {
        const char* name;
        int splash;
        std::function<void(const Folders&, FakeEnvironment&)> arrange;
        std::string shellSteps;
    };
    const Row rows[] = {
        {"the variable first", 1,
         [](const Folders& f, FakeEnvironment& e) {
             e.dataFolder = f.data.string();
             e.setting = "/nonexistent";
         },
         "frame start-screen shown"},
        {"a variable without bin/ gives way to the setting", 0,
         [](const Folders& f, FakeEnvironment& e) {
             // This folder exists but has no bin inside it, so existing is not enough to be
             // chosen.
             e.dataFolder = (f.data / "bin" / "conf").string();
             e.setting = f.data.string();
         },
         "frame shown"},
        {"the program's own data folder last", 2,
         [](const Folders& f, FakeEnvironment& e) { e.programFolder = f.bin; }, "frame shown"},
    };
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Folders whose names the code page cannot all hold.
        Folders folders = makeFolders(m_root / ("K\u00E4lte \u041F " + std::to_string(index++)));
        // Reads the tree's configuration back and changes one field, so that the title and the
        // rest stay as makeFolders wrote them.
        framework::CConfiguration configuration;
        configuration.ReadProtectedFileFrom((folders.start / "Configuration.bin").string());
        configuration.SPLASHWINDOW = row.splash;
        configuration.WriteProtectedFileTo((folders.start / "Configuration.bin").string());
        FakeEnvironment environment;
        row.arrange(folders, environment);
        fs::current_path(folders.start);
        framework::testing::RecordingPresenter presenter;
        RecordingShell shell;
        fluids::DatabaseFluidLoader fluids;
        FakeCatalogues catalogues;
        CalyxStartup startup(environment, shell, fluids, catalogues);
        EXPECT_TRUE(startup.Run());
        fs::current_path(m_previous);
        EXPECT_TRUE(presenter.boxes.empty());
        EXPECT_EQ(startup.DataFolder(), folders.data);
        EXPECT_EQ(shell.steps, row.shellSteps);
    }
}

// The DataFolder setting of a title in the code page ("Frigus Caf\xE9"),
// naming a folder the code page cannot all hold: read back as the file system
// names it.
TEST_F(StartupTest, TheDataFolderSettingReadsBackAsTheFolderItNames) {
    // Keeps the settings inside the temporary folder, away from those of the user running the
    // tests. The system scope is moved as well, because a user-scope object falls back to it for
    // keys it lacks. This must come before the first settings object, as existing ones keep their
    // paths.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString((m_root / "user").string()));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope,
                       QString::fromStdString((m_root / "system").string()));
    const std::string folder = "/home/engineer/K\u00E4lte Projekt/\u041F\u0440\u043E\u0435\u043A\u0442";
    {
        // The inner block destroys the object, which writes its pending change out before the
        // environment reads it.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Frigus Caf\u00E9"),
                           QStringLiteral("1.0 Demo"));
        settings.setValue(QStringLiteral("DataFolder"), QString::fromUtf8(folder));
    }
    DesktopStartupEnvironment environment;
    // The title goes in as the single byte E9, while the settings were stored under the character
    // U+00E9. They meet only if the title is converted from the code page. The folder comes back
    // as UTF-8, whose Cyrillic letters that code page could not carry.
    EXPECT_EQ(environment.Setting("Frigus Caf\xE9", "1.0 Demo", "DataFolder"), folder);
    // A key that is not there must read as no value, not as an empty string, or it would look like
    // a folder name.
    EXPECT_EQ(environment.Setting("Frigus Caf\xE9", "1.0 Demo", "Other"), std::nullopt);
}

// Uses the real catalogues: the file is saved first, the start-up loads it, and the global list is
// then asked for both the built-in names and the user's own.
TEST_F(StartupTest, BuiltInMaterialsOverrideTheFileWhateverTheCase) {
    Folders folders = makeFolders(m_root);
    {
        // The user's file holds "copper" with other values, and a material of
        // its own.
        components::CMaterialList list("Materials List");
        // Lower case on purpose: the built-in entry is "Copper", so the two meet only if names are
        // compared without regard to case. The values 1.0 and 0.5 are far from the built-in ones,
        // which makes it plain whose entry was kept.
        components::CMaterial copper("copper");
        copper.FindRealVariable("ThermalConductivity")->SetValue(1.0);
        copper.FindRealVariable("SupRugosity")->SetValue(0.5);
        list.Add(copper);
        components::CMaterial brass("Brass");
        brass.FindRealVariable("ThermalConductivity")->SetValue(109.0);
        list.Add(brass);
        ASSERT_EQ(framework::testing::SaveFileOf(list, (folders.bin / "ListaMateriales.bin").string()), 0);
    }
    FakeEnvironment environment;
    environment.dataFolder = folders.data.string();
    fs::current_path(folders.start);
    framework::testing::RecordingPresenter presenter;
    RecordingShell shell;
    fluids::DatabaseFluidLoader fluids;
    ComponentCatalogues catalogues;
    CalyxStartup startup(environment, shell, fluids, catalogues);
    ASSERT_TRUE(startup.Run());
    fs::current_path(m_previous);

    ASSERT_NE(components::theMaterialList, nullptr);
    // Values of the built-in materials table.
    const components::CMaterial* copper = components::theMaterialList->Find("Copper");
    ASSERT_NE(copper, nullptr);
    EXPECT_EQ(copper->FindRealVariable("ThermalConductivity")->value, 339.2);
    EXPECT_EQ(copper->FindRealVariable("SupRugosity")->value, 1.524e-6);
    // Only an entry of the same name gives way; the user's own material stays beside the built-in
    // ones.
    EXPECT_NE(components::theMaterialList->Find("Brass"), nullptr);
    EXPECT_NE(components::theMaterialList->Find("Stainless Steel"), nullptr);
    ASSERT_NE(components::theInsulationList, nullptr);
    EXPECT_NE(components::theInsulationList->Find("Armaflex"), nullptr);
    catalogues.Release();
    // The lists are reached through global pointers that outlive this test, so Release has to
    // leave them null.
    EXPECT_EQ(components::theMaterialList, nullptr);
}

// The engineer's materials catalogue is there but may not be read: the
// start-up says so, naming the file and the system's reason, and goes on
// with the built-in materials alone; the catalogue stays as it is.
TEST_F(StartupTest, AnUnreadableCatalogueIsSaidAndTheStartGoesOn) {
    const calyx::testing::BindingPermissions permissions;
    // For a user such as root, whom permission bits do not stop, the catalogue would be read after
    // all and the case would prove nothing.
    if (!permissions.binding())
        GTEST_SKIP() << "permissions do not bind here";
    Folders folders = makeFolders(m_root);
    const fs::path catalogue = folders.bin / "ListaMateriales.bin";
    {
        components::CMaterialList list("Materials List");
        components::CMaterial titanium("Titanium");
        titanium.FindRealVariable("ThermalConductivity")->SetValue(21.9);
        list.Add(titanium);
        ASSERT_EQ(framework::testing::SaveFileOf(list, catalogue.string()), 0);
    }
    // Taken before the permissions change, as the test itself could not read the file afterwards.
    const std::string engineers = readFile(catalogue);
    // Replaces the whole mode, leaving 0200: reading fails with EACCES but writing would still
    // succeed. A start-up that saved its own list over the catalogue would therefore be caught by
    // the comparison at the end.
    fs::permissions(catalogue, fs::perms::owner_write);
    FakeEnvironment environment;
    environment.dataFolder = folders.data.string();
    fs::current_path(folders.start);
    framework::testing::RecordingPresenter presenter;
    RecordingShell shell;
    fluids::DatabaseFluidLoader fluids;
    ComponentCatalogues catalogues;
    CalyxStartup startup(environment, shell, fluids, catalogues);
    // A catalogue that may not be read does not end the start, unlike the damaged ones in the
    // table above, for which Run returns false and the main window is never shown.
    ASSERT_TRUE(startup.Run());
    fs::current_path(m_previous);

    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_FALSE(presenter.boxes[0].question || presenter.boxes[0].plain);
    EXPECT_EQ(presenter.boxes[0].caption, "Frigus");
    EXPECT_EQ(presenter.boxes[0].text, "Error opening materials file.\n" + catalogue.string() + ": " +
                                           std::generic_category().message(EACCES));
    EXPECT_EQ(shell.steps, "frame shown");
    ASSERT_NE(components::theMaterialList, nullptr);
    EXPECT_EQ(components::theMaterialList->GetCount(), 4u) << "the built-in materials alone";
    EXPECT_EQ(components::theMaterialList->Find("Titanium"), nullptr);
    catalogues.Release();
    framework::ForgetProgramFiles();
    // Adds reading to the mode, 0200 becoming 0600. Without it readFile would return an empty
    // string and the comparison would fail even for an untouched file.
    fs::permissions(catalogue, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(readFile(catalogue), engineers);
}

}  // namespace
}  // namespace shell
