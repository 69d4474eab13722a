// A component dialog's save chooser ("Save Heat Exchanger", "Save Compressor",
// the plate dialog's own "Save Exchanger"): it starts in the folder of the
// last chosen file, whatever its kind, and offers the component's own name
// with its kind's extension (none for the plate dialog's chooser), never the
// last file; the file is written under the name taken.
#include "appcore/component_files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "appcore/document_files.h"
#include "appcore/last_file_folder.h"
#include "components/catalogue_save.h"
#include "components/catalogues_startup.h"
#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "framework/file_changes.h"
#include "framework/recording_presenter.h"
#include "framework/testing/file_writes.h"
#include "platform/atomic_file.h"
#include "platform/testing/file_bytes.h"
#include "platform/testing/unreadable_file.h"
#include "testing/binding_permissions.h"
#include "testing/temp_folder.h"

namespace appcore {
namespace {

namespace fs = std::filesystem;

// Takes the offered name in the folder it was given.
struct TakeOffered : DocumentFiles {
    std::string ChooseFileToOpen(const std::string&, const std::string&, const std::string&) override {
        ADD_FAILURE() << "no file is opened here";
        return {};
    }
    std::string ChooseFileToSave(const std::string&, const std::string& folder, const std::string& name,
                                 const std::string& filter) override {
        folders.push_back(folder);
        names.push_back(name);
        filters.push_back(filter);
        return folder + "/" + name;
    }
    void BeginWait() override {}
    void EndWait() override {}
    std::vector<std::string> folders, names, filters;
};

TEST(ComponentFileSaveTest, StartsInTheLastFilesFolderOfferingTheComponentsName) {
    calyx::testing::TempFolder folder("component-save");
    fs::create_directories(folder.path() / "studies");
    framework::testing::RecordingPresenter presenter;
    components::CHeatExchanger exchanger("Cond 1");
    components::CCompressor compressor("Scroll");
    components::CHeatExchanger plate("Plate A");
    const struct {
        framework::CComponent& component;
        ComponentFileType type;
        const char* offered;
    } rows[] = {
        {exchanger, ExchangerFileType(), "Cond 1.exc"},
        {compressor, CompressorFileType(), "Scroll.cmp"},
        {plate, {}, "Plate A"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.offered);
        // A study document was chosen last, in another folder.
        LastFileFolder() = folder.file("studies/cycleA.rcf");
        TakeOffered files;
        SaveComponentFile(
            row.component, [] { return true; }, files, row.type);
        EXPECT_EQ(files.folders, std::vector<std::string>{folder.file("studies")});
        EXPECT_EQ(files.names, std::vector<std::string>{row.offered});
        EXPECT_EQ(files.filters, std::vector<std::string>{row.type.filter});
        EXPECT_EQ(LastFileFolder(), folder.file("studies/") + row.offered);
        EXPECT_TRUE(fs::exists(LastFileFolder()));
    }
    EXPECT_TRUE(presenter.boxes.empty()) << "no failed write, no question";
    LastFileFolder().clear();
}

constexpr std::uintmax_t k64GiB = std::uintmax_t{64} << 30;

// A file of 64 GiB that takes no room on the disk, as `truncate -s 64G`
// makes it.
void MakeSparse(const fs::path& file) {
    { std::ofstream create(file); }
    fs::resize_file(file, k64GiB);
}

// The bytes of a file, or its size when it is too large to read here.
std::string Content(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (!error && size > (std::uintmax_t{1} << 20))
        return "<" + std::to_string(size) + " bytes>";
    return platform::testing::fileBytes(file).value_or("<none>");
}

// A component file or a catalogue that another program (another copy of
// this one) wrote after the program read or wrote it, replaced by a link to
// another file, or grew to a size that no loader reads: the save asks,
// naming the file, with No the default; No keeps the other's file as it is,
// Yes writes. A file unchanged since, one read through a link that still
// leads to the same bytes, or one the program never read, is written
// without this question (the save chooser asks before any file is
// replaced).
TEST(ComponentFileSaveTest, AFileChangedSinceTheProgramReadOrWroteItIsReplacedOnlyAfterAYes) {
    enum class Kind { Exchanger, Compressor, Catalogue };
    enum class Before { Read, ReadThroughALink, Written, Neither };
    enum class Meanwhile { Nothing, Replaced, ReplacedByALink, GrownTo64GiB };
    const struct {
        const char* name;
        Kind kind;
        Before before;
        Meanwhile meanwhile;  // what another program did after the program read or wrote it
        int answer;
        bool asked;
    } rows[] = {
        {"exchanger read, replaced, No", Kind::Exchanger, Before::Read, Meanwhile::Replaced, framework::kIdNo,
         true},
        {"exchanger read, replaced, Yes", Kind::Exchanger, Before::Read, Meanwhile::Replaced, framework::kIdYes,
         true},
        {"exchanger written, replaced, No", Kind::Exchanger, Before::Written, Meanwhile::Replaced, framework::kIdNo,
         true},
        {"exchanger read, unchanged", Kind::Exchanger, Before::Read, Meanwhile::Nothing, framework::kIdNo, false},
        {"exchanger never read", Kind::Exchanger, Before::Neither, Meanwhile::Replaced, framework::kIdNo, false},
        {"exchanger read, replaced by a link, No", Kind::Exchanger, Before::Read, Meanwhile::ReplacedByALink,
         framework::kIdNo, true},
        {"exchanger read through a link, unchanged", Kind::Exchanger, Before::ReadThroughALink, Meanwhile::Nothing,
         framework::kIdNo, false},
        {"exchanger read through a link, now led elsewhere, No", Kind::Exchanger, Before::ReadThroughALink,
         Meanwhile::ReplacedByALink, framework::kIdNo, true},
        {"exchanger written, grown to 64 GiB, Yes", Kind::Exchanger, Before::Written, Meanwhile::GrownTo64GiB,
         framework::kIdYes, true},
        {"compressor read, replaced, No", Kind::Compressor, Before::Read, Meanwhile::Replaced, framework::kIdNo,
         true},
        {"compressor written, replaced, Yes", Kind::Compressor, Before::Written, Meanwhile::Replaced,
         framework::kIdYes, true},
        {"compressor read, grown to 64 GiB, No", Kind::Compressor, Before::Read, Meanwhile::GrownTo64GiB,
         framework::kIdNo, true},
        {"catalogue read at start-up, replaced, No", Kind::Catalogue, Before::Read, Meanwhile::Replaced,
         framework::kIdNo, true},
        {"catalogue read at start-up, replaced, Yes", Kind::Catalogue, Before::Read, Meanwhile::Replaced,
         framework::kIdYes, true},
        {"catalogue written, replaced, No", Kind::Catalogue, Before::Written, Meanwhile::Replaced, framework::kIdNo,
         true},
        {"catalogue read at start-up, unchanged", Kind::Catalogue, Before::Read, Meanwhile::Nothing,
         framework::kIdNo, false},
        {"catalogue read at start-up, replaced by a link, No", Kind::Catalogue, Before::Read,
         Meanwhile::ReplacedByALink, framework::kIdNo, true},
        {"catalogue written, replaced by a link, Yes", Kind::Catalogue, Before::Written, Meanwhile::ReplacedByALink,
         framework::kIdYes, true},
        {"catalogue read through a link at start-up, unchanged", Kind::Catalogue, Before::ReadThroughALink,
         Meanwhile::Nothing, framework::kIdNo, false},
        {"catalogue read at start-up, grown to 64 GiB, No", Kind::Catalogue, Before::Read, Meanwhile::GrownTo64GiB,
         framework::kIdNo, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("component-changed");
        folder.Enter();
        framework::ForgetProgramFiles();
        LastFileFolder().clear();
        components::CHeatExchanger exchanger("Cond 1");
        components::CCompressor compressor("Scroll");
        const ComponentFileType type = row.kind == Kind::Exchanger ? ExchangerFileType() : CompressorFileType();
        framework::CComponent& component =
            row.kind == Kind::Exchanger ? static_cast<framework::CComponent&>(exchanger) : compressor;
        const std::string file = row.kind == Kind::Catalogue
                                     ? folder.file(components::kMaterialsFileName)
                                     : folder.file(row.kind == Kind::Exchanger ? "Cond 1.exc" : "Scroll.cmp");
        // Saves as the program does: a component under its offered name, a
        // catalogue into the current folder.
        const auto save = [&] {
            if (row.kind == Kind::Catalogue) {
                components::SaveCatalogue(*components::theMaterialList, components::kMaterialsFileName);
                return;
            }
            TakeOffered files;
            SaveComponentFile(
                component, [] { return true; }, files, type);
        };

        framework::testing::RecordingPresenter presenter;
        // Where the program's file is: at the path itself, or behind a link
        // the engineer made there.
        const std::string stored = row.before == Before::ReadThroughALink ? folder.file("shared.bin") : file;
        if (row.before == Before::ReadThroughALink)
            fs::create_symlink("shared.bin", file);
        if (row.kind == Kind::Catalogue) {
            framework::testing::WriteFileOf(components::CMaterialList("Materials List"), stored);
            components::LoadMaterialCatalogues(folder.path());
        } else {
            framework::testing::WriteFileOf(component, stored);
        }
        if ((row.before == Before::Read || row.before == Before::ReadThroughALink) && row.kind != Kind::Catalogue) {
            ASSERT_TRUE(LoadComponentFile(component, file));
        }
        if (row.before == Before::Written)
            save();
        ASSERT_TRUE(presenter.boxes.empty());

        const std::string others = "another program's work";
        switch (row.meanwhile) {
            case Meanwhile::Nothing:
                break;
            case Meanwhile::Replaced:
                platform::writeFileAtomically(file, others);
                break;
            case Meanwhile::ReplacedByALink:
                platform::writeFileAtomically(folder.file("other.bin"), others);
                fs::remove(file);
                fs::create_symlink("other.bin", file);
                break;
            case Meanwhile::GrownTo64GiB:
                fs::resize_file(file, k64GiB);
                break;
        }
        const std::string before = Content(file);
        presenter.answer = row.answer;
        save();
        if (row.asked) {
            ASSERT_EQ(presenter.boxes.size(), 1u);
            EXPECT_TRUE(presenter.boxes[0].question);
            EXPECT_TRUE(presenter.boxes[0].utf8);
            EXPECT_TRUE(presenter.boxes[0].defaultNo) << "Return keeps the other's file";
            // The question names the file a Yes replaces: behind the
            // engineer's own link, the file it leads to.
            const std::string replaced = row.meanwhile == Meanwhile::ReplacedByALink
                                             ? file + " (a link to " + folder.file("other.bin") + ")"
                                             : file;
            EXPECT_EQ(presenter.boxes[0].text,
                      replaced + " has changed since the program read or wrote it.\nDo you want to replace it?");
        } else {
            EXPECT_TRUE(presenter.boxes.empty());
        }
        const bool kept = row.asked && row.answer != framework::kIdYes;
        const std::string mine =
            row.kind == Kind::Catalogue ? components::theMaterialList->FileBytes() : component.FileBytes();
        EXPECT_EQ(Content(file), kept ? before : mine) << (kept ? "the other's file as it was" : "written");
        EXPECT_EQ(fs::is_symlink(file),
                  row.before == Before::ReadThroughALink || row.meanwhile == Meanwhile::ReplacedByALink)
            << "a link stays, the file behind it is written";
        if (!kept && row.meanwhile != Meanwhile::Nothing) {
            // Written now: a second save asks nothing.
            presenter.boxes.clear();
            save();
            EXPECT_TRUE(presenter.boxes.empty());
        }
        components::ReleaseCatalogues();
        LastFileFolder().clear();
    }
    framework::ForgetProgramFiles();
}

// A component file or a catalogue of any size or kind ends in the load's
// message, never in the end of the program; a larger file than any loader
// takes is not read.
TEST(ComponentFileSaveTest, ALoadOfAFileOfAnySizeOrKindEndsInItsMessage) {
    calyx::testing::TempFolder folder("component-load");
    const fs::path dir = folder.path();
    MakeSparse(dir / "big.exc");
    fs::create_directory(dir / "folder.exc");
    ASSERT_EQ(::mkfifo((dir / "pipe.exc").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.exc");
    const auto reason = [](int error) { return std::generic_category().message(error); };
    const struct {
        const char* name;
        std::string reason;
    } rows[] = {
        {"big.exc", reason(EFBIG)},  {"folder.exc", reason(EISDIR)}, {"pipe.exc", "Is a named pipe"},
        {"zero.exc", "Is a device"}, {"absent.exc", reason(ENOENT)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        framework::testing::RecordingPresenter presenter;
        components::CHeatExchanger exchanger("Cond 1");
        EXPECT_FALSE(LoadComponentFile(exchanger, (dir / row.name).string()));
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_TRUE(presenter.boxes[0].utf8);
        EXPECT_EQ(presenter.boxes[0].text, "Error Loading File.\n" + (dir / row.name).string() + ": " + row.reason);
    }
    // A damaged file: where its content went wrong.
    platform::writeFileAtomically(dir / "cut.exc", components::CHeatExchanger("Cond 1").FileBytes().substr(0, 9));
    framework::testing::RecordingPresenter presenter;
    components::CHeatExchanger exchanger("Cond 1");
    EXPECT_FALSE(LoadComponentFile(exchanger, (dir / "cut.exc").string()));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_TRUE(presenter.boxes[0].text.starts_with("Error Loading File.\n" + (dir / "cut.exc").string() +
                                                    ": unexpected end of archive reading "))
        << presenter.boxes[0].text;

    MakeSparse(dir / components::kMaterialsFileName);
    try {
        components::LoadMaterialCatalogues(dir);
        ADD_FAILURE() << "loaded";
    } catch (const components::CatalogueLoadError& error) {
        EXPECT_EQ(error.GetMessageCode(), components::kMaterialsFileMessage);
    }
    components::ReleaseCatalogues();
    framework::ForgetProgramFiles();
}

// A component file the engineer chose that is there but cannot be read
// (mode 0200, a folder, a pipe another program holds): its load says so
// with the file and the system's reason and takes nothing, and a save of a
// component to that file asks before it replaces what nobody here has read;
// No keeps it.
TEST(ComponentFileSaveTest, AFileThatCannotBeReadIsSaidAndASaveOverItAsks) {
    const calyx::testing::BindingPermissions permissions;
    if (!permissions.binding())
        GTEST_SKIP() << "permissions do not bind here";
    struct Row {
        std::string name;
        bool exchanger;
        platform::testing::Unreadable obstacle;
        std::string reason;
    };
    std::vector<Row> rows;
    for (const bool exchanger : {true, false}) {
        for (const platform::testing::UnreadableRow& kind : platform::testing::UnreadableRows())
            rows.push_back({std::string(exchanger ? "exchanger, " : "compressor, ") + kind.name, exchanger,
                            kind.kind, kind.reason});
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("component-unreadable");
        folder.Enter();
        framework::ForgetProgramFiles();
        LastFileFolder().clear();
        components::CHeatExchanger exchanger("Cond 1");
        components::CCompressor compressor("Scroll");
        framework::CComponent& component =
            row.exchanger ? static_cast<framework::CComponent&>(exchanger) : compressor;
        const ComponentFileType type = row.exchanger ? ExchangerFileType() : CompressorFileType();
        const fs::path file = folder.path() / (row.exchanger ? "Cond 1.exc" : "Scroll.cmp");
        const std::string engineers = "the engineer's component";
        platform::testing::UnreadableFile obstacle(file, row.obstacle, engineers);
        framework::testing::RecordingPresenter presenter;
        presenter.answer = framework::kIdNo;
        EXPECT_FALSE(LoadComponentFile(component, file.string()));
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_FALSE(presenter.boxes[0].question || presenter.boxes[0].plain);
        EXPECT_EQ(presenter.boxes[0].text, "Error Loading File.\n" + file.string() + ": " + row.reason);

        TakeOffered files;
        SaveComponentFile(
            component, [] { return true; }, files, type);
        ASSERT_EQ(files.names.size(), 1u);
        ASSERT_EQ(presenter.boxes.size(), 2u);
        EXPECT_TRUE(presenter.boxes[1].question);
        EXPECT_TRUE(presenter.boxes[1].defaultNo) << "Return keeps the engineer's file";
        EXPECT_EQ(presenter.boxes[1].text,
                  file.string() + " could not be read: what it holds is unknown.\nDo you want to replace it?");
        EXPECT_TRUE(obstacle.Kept()) << "the engineer's file as it was";
    }
    framework::ForgetProgramFiles();
    LastFileFolder().clear();
}

// A component file that could not be read, and is read later under any of
// its names, is known: a save over it asks nothing.
TEST(ComponentFileSaveTest, AFileReadAfterItCouldNotBeIsKnown) {
    calyx::testing::TempFolder folder("component-unreadable");
    folder.Enter();
    framework::ForgetProgramFiles();
    LastFileFolder().clear();
    const fs::path file = folder.path() / "Cond 1.exc";
    fs::create_directory(file);
    components::CHeatExchanger exchanger("Cond 1");
    framework::testing::RecordingPresenter presenter;
    presenter.answer = framework::kIdNo;
    EXPECT_FALSE(LoadComponentFile(exchanger, file.string()));
    fs::remove(file);
    framework::testing::WriteFileOf(components::CHeatExchanger("Cond 1"), file.string());
    fs::create_symlink("Cond 1.exc", folder.path() / "link.exc");
    EXPECT_TRUE(LoadComponentFile(exchanger, folder.file("link.exc")));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    TakeOffered files;
    SaveComponentFile(
        exchanger, [] { return true; }, files, ExchangerFileType());
    EXPECT_EQ(presenter.boxes.size(), 1u) << "no question";
    EXPECT_EQ(Content(file), exchanger.FileBytes());
    framework::ForgetProgramFiles();
    LastFileFolder().clear();
}

}  // namespace
}  // namespace appcore
