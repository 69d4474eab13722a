// A component dialog's save chooser ("Save Heat Exchanger", "Save Compressor",
// the plate dialog's own "Save Exchanger"): it starts in the folder of the
// last chosen file, whatever its kind, and offers the component's own name
// with its kind's extension (none for the plate dialog's chooser), never the
// last file; the file is written under the name taken.
#include "appcore/component_files.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appcore/document_files.h"
#include "appcore/last_file_folder.h"
#include "components/catalogue_save.h"
#include "components/catalogues_startup.h"
#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "framework/file_changes.h"
#include "framework/recording_presenter.h"
#include "platform/atomic_file.h"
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

// A component file or a catalogue that another program (another copy of
// this one) wrote after the program read or wrote it: the save asks, naming
// the file; No keeps the other's file byte for byte, Yes writes. A file
// unchanged since, or one the program never read, is written without this
// question (the save chooser asks before any file is replaced).
TEST(ComponentFileSaveTest, AFileChangedSinceTheProgramReadOrWroteItIsReplacedOnlyAfterAYes) {
    enum class Kind { Exchanger, Compressor, Catalogue };
    enum class Before { Read, Written, Neither };
    const struct {
        const char* name;
        Kind kind;
        Before before;
        bool replaced;  // by another program after the program read or wrote it
        int answer;
        bool asked;
    } rows[] = {
        {"exchanger read, replaced, No", Kind::Exchanger, Before::Read, true, framework::kIdNo, true},
        {"exchanger read, replaced, Yes", Kind::Exchanger, Before::Read, true, framework::kIdYes, true},
        {"exchanger written, replaced, No", Kind::Exchanger, Before::Written, true, framework::kIdNo, true},
        {"exchanger read, unchanged", Kind::Exchanger, Before::Read, false, framework::kIdNo, false},
        {"exchanger never read", Kind::Exchanger, Before::Neither, true, framework::kIdNo, false},
        {"compressor read, replaced, No", Kind::Compressor, Before::Read, true, framework::kIdNo, true},
        {"compressor written, replaced, Yes", Kind::Compressor, Before::Written, true, framework::kIdYes, true},
        {"catalogue read at start-up, replaced, No", Kind::Catalogue, Before::Read, true, framework::kIdNo, true},
        {"catalogue read at start-up, replaced, Yes", Kind::Catalogue, Before::Read, true, framework::kIdYes, true},
        {"catalogue written, replaced, No", Kind::Catalogue, Before::Written, true, framework::kIdNo, true},
        {"catalogue read at start-up, unchanged", Kind::Catalogue, Before::Read, false, framework::kIdNo, false},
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
        if (row.kind == Kind::Catalogue) {
            components::CMaterialList("Materials List").WriteToFile(file);
            components::LoadMaterialCatalogues(folder.path());
        } else {
            component.WriteToFile(file);
        }
        if (row.before == Before::Read && row.kind != Kind::Catalogue)
            ASSERT_TRUE(LoadComponentFile(component, file));
        if (row.before == Before::Written)
            save();
        ASSERT_TRUE(presenter.boxes.empty());

        const std::string others = "another program's work";
        if (row.replaced)
            platform::writeFileAtomically(file, others);
        presenter.answer = row.answer;
        save();
        if (row.asked) {
            ASSERT_EQ(presenter.boxes.size(), 1u);
            EXPECT_TRUE(presenter.boxes[0].question);
            EXPECT_TRUE(presenter.boxes[0].utf8);
            EXPECT_EQ(presenter.boxes[0].text,
                      file + " has changed since the program read or wrote it.\nDo you want to replace it?");
        } else {
            EXPECT_TRUE(presenter.boxes.empty());
        }
        const bool kept = row.asked && row.answer != framework::kIdYes;
        if (kept)
            EXPECT_EQ(*platform::readWholeFile(file), others) << "the other's file byte for byte";
        else
            EXPECT_NE(*platform::readWholeFile(file), others);
        if (!kept && row.replaced) {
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

}  // namespace
}  // namespace appcore
