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
#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "framework/recording_presenter.h"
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

}  // namespace
}  // namespace appcore
