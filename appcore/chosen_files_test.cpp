// What the choosers offer and what their answers name: the offered name of a
// document or component, the file an open answer takes (a bare name that
// exists, or the kind's extension added to a name that does not end in it)
// and the file a save answer writes, with the question before a file is
// replaced under a name the chooser never showed.
#include "appcore/chosen_files.h"

#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/messages.h"
#include "framework/recording_presenter.h"
#include "testing/temp_folder.h"

namespace appcore {
namespace {

TEST(ChosenFilesTest, TheOfferedNameIsTheOwnTitleWithItsKindsExtension) {
    const struct {
        const char* title;
        const char* extension;
        const char* offered;
    } rows[] = {
        {"Working1", ".rcf", "Working1.rcf"},
        // A title in the code page, a file name in UTF-8.
        {"MX\xB2 Component1", ".shf", "MX\xC2\xB2 Component1.shf"},
        {"MX\xB2", ".exc", "MX\xC2\xB2.exc"},
        {"\xC9vap 1", ".exc", "\xC3\x89vap 1.exc"},
        {"cycleA.rcf", ".rcf", "cycleA.rcf"},
        {"CYCLEA.RCF", ".rcf", "CYCLEA.RCF"},
        {"Cond v1.2", ".exc", "Cond v1.2.exc"},
        {"Plate A", "", "Plate A"},
        // A title typed as "Холод K\xE4lte" keeps only what the code page
        // holds; the space left at its start is no part of the offered name.
        {" K\xE4lte", ".cmp", "K\xC3\xA4lte.cmp"},
        {"K\xE4lte  ", ".cmp", "K\xC3\xA4lte.cmp"},
        {"O'Neill  plant", ".tcf", "O'Neill  plant.tcf"},
        // Nothing rather than another file's name or a name that is a path.
        {"", ".exc", ""},
        {"  ", ".exc", ""},
        {"/home/a/cycleA.rcf", ".rcf", ""},
        {"Cond 1/2", ".exc", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        EXPECT_EQ(OfferedFileName(row.title, row.extension), row.offered);
    }
}

TEST(ChosenFilesTest, AnOpenAnswerTakesAnExistingFileAsChosen) {
    calyx::testing::TempFolder folder("chosen-open");
    std::ofstream(folder.file("plateA")) << "bare";
    std::ofstream(folder.file("cond.exc")) << "extended";
    std::ofstream(folder.file("Verd.EXC")) << "saved as typed in capitals";
    std::ofstream(folder.file("both.Exc")) << "mixed";
    std::ofstream(folder.file("both.EXC")) << "capitals";
    std::ofstream(folder.file("exact.exc")) << "the kind's own case";
    std::ofstream(folder.file("exact.EXC")) << "capitals";
    const struct {
        const char* chosen;
        const char* opened;
    } rows[] = {
        {"plateA", "plateA"},  // listed under "All files" and chosen
        {"cond", "cond.exc"},  // typed without its extension
        {"missing", "missing.exc"},
        // A dot is no extension of the kind's.
        {"Cond 3.5 kW", "Cond 3.5 kW.exc"},
        {"old.tcf", "old.tcf.exc"},
        {"COND.EXC", "COND.EXC"},
        // The extension found without regard to case, the name as typed.
        {"Verd", "Verd.EXC"},
        {"Verd.exc", "Verd.EXC"},
        {"verd", "verd.exc"},
        {"both", "both.EXC"},
        {"exact", "exact.exc"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.chosen);
        EXPECT_EQ(FileToOpen(folder.file(row.chosen), ".exc"), folder.file(row.opened));
    }
}

// Names that differ only in the extension's letter case: the program opens
// none of them for the engineer and names them all.
TEST(ChosenFilesTest, AnOpenAnswerThatSeveralFilesMatchOpensNoneAndSaysSo) {
    calyx::testing::TempFolder folder("chosen-open-\xD0\x9F\xD1\x80\xD0\xBE");
    for (const char* name :
         {"both.Tcf", "both.tCF", "three.TCF", "three.tcF", "three.Tcf", "one.TCF", "exact.tcf", "exact.TCF"})
        std::ofstream(folder.file(name)) << name;
    const struct {
        const char* chosen;
        const char* opened;  // empty: none
        const char* said;    // the names said to match
    } rows[] = {
        {"both", "", "both.Tcf and both.tCF"},
        {"both.tcf", "", "both.Tcf and both.tCF"},
        {"three", "", "three.TCF, three.Tcf and three.tcF"},
        {"both.Tcf", "both.Tcf", ""},
        {"one", "one.TCF", ""},
        {"exact", "exact.tcf", ""},
        {"none", "none.tcf", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.chosen);
        framework::testing::RecordingPresenter presenter;
        const std::string opened = UniqueFileToOpen(folder.file(row.chosen), ".tcf");
        EXPECT_EQ(opened, *row.opened ? folder.file(row.opened) : std::string());
        if (*row.said == '\0') {
            EXPECT_TRUE(presenter.boxes.empty());
            continue;
        }
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, "Several files match \"" + folder.file(row.chosen) + "\": " + row.said +
                                               ".\nChoose one of them.");
        EXPECT_TRUE(presenter.boxes[0].utf8);
    }
}

TEST(ChosenFilesTest, ASaveAnswerAsksBeforeItsExtensionReplacesAFile) {
    // In a folder whose name the code page cannot hold: the question names
    // the file as the file system does.
    calyx::testing::TempFolder folder("chosen-save-\xD0\x9F\xD1\x80\xD0\xBE");
    std::ofstream(folder.file("plant.tcf")) << "kept";
    const struct {
        const char* chosen;
        const char* extension;
        int answer;
        bool asked;
        const char* saved;         // empty: nothing is saved
        const char* refused = "";  // the reason a save is refused
        const char* shown = "";    // the file another window shows
    } rows[] = {
        {"new", ".tcf", framework::kIdNo, false, "new.tcf"},
        {"plant", ".tcf", framework::kIdNo, true, ""},
        {"plant", ".tcf", framework::kIdYes, true, "plant.tcf"},
        // The chooser itself asked about the names it showed.
        {"plant.tcf", ".tcf", framework::kIdNo, false, "plant.tcf"},
        {"plant.v2", ".tcf", framework::kIdNo, false, "plant.v2.tcf"},
        {"Anlage R-410A 3.5 kW", ".tcf", framework::kIdNo, false, "Anlage R-410A 3.5 kW.tcf"},
        {"PLANT.TCF", ".tcf", framework::kIdNo, false, "PLANT.TCF"},
        {"plant", "", framework::kIdNo, false, "plant"},
        // Only the extension: a hidden file that no chooser lists.
        {".tcf", ".tcf", framework::kIdYes, false, "", "the name is only the extension"},
        {".TCF", ".tcf", framework::kIdYes, false, "", "the name is only the extension"},
        {".tcf", "", framework::kIdNo, false, ".tcf"},
        // A file another window shows: refused before any question.
        {"plant", ".tcf", framework::kIdYes, false, "", "it is open in another window", "plant.tcf"},
        {"plant.tcf", ".tcf", framework::kIdYes, false, "", "it is open in another window", "plant.tcf"},
        {"new", ".tcf", framework::kIdNo, false, "new.tcf", "", "plant.tcf"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.chosen) + " " + row.extension);
        framework::testing::RecordingPresenter presenter;
        presenter.answer = row.answer;
        const SaveRefusalAt refusal = [&](const std::string& path) -> std::optional<std::string> {
            if (*row.shown && path == folder.file(row.shown))
                return "it is open in another window";
            return std::nullopt;
        };
        const std::string saved = FileToSave(folder.file(row.chosen), row.extension, refusal);
        EXPECT_EQ(saved, *row.saved ? folder.file(row.saved) : std::string());
        ASSERT_EQ(presenter.boxes.size(), row.asked || *row.refused ? 1u : 0u);
        if (*row.refused) {
            EXPECT_FALSE(presenter.boxes[0].question);
            EXPECT_FALSE(presenter.boxes[0].plain);
            EXPECT_EQ(
                presenter.boxes[0].text,
                "Error Saving File.\n" + folder.file(*row.shown ? row.shown : row.chosen) + ": " + row.refused);
        }
        if (row.asked) {
            EXPECT_TRUE(presenter.boxes[0].utf8);
            EXPECT_EQ(presenter.boxes[0].text,
                      folder.file("plant.tcf") + " already exists.\nDo you want to replace it?");
        }
    }
}

}  // namespace
}  // namespace appcore
