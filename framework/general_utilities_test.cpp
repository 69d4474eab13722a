
/*
 * Checks small helpers by what they return or leave behind: old refrigerant names, help topics,
 * deletion of the fluid-list files, the clipboard copy and straight-line extrapolation. The names,
 * the help viewer and the clipboard sink are passed to setters as pointers, so those tests hand in
 * local fakes, call the helper and look at the result or at what the fake recorded. The setter
 * then gets null before another test can run, because the fakes die with their test. The help and
 * file tests work on real files in a temporary data folder.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "framework/clipboard.h"
#include "framework/fluid_list_files.h"
#include "framework/help_topic.h"
#include "framework/linear_extrapolate.h"
#include "framework/refrigerant_names.h"
#include "framework/results_test_support.h"
#include "framework/settings_files.h"
#include "platform/working_files_lock.h"
#include "testing/scoped_value.h"
#include "testing/temp_folder.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

class FakeNames : public RefrigerantNames {
public:
    explicit FakeNames(std::set<std::string> names) : m_names(std::move(names)) {}
    // The match is exact, case included, so a set with "propane" does not hold "Propane".
    bool Contains(const std::string& name) const override { return m_names.count(name) != 0; }

private:
    std::set<std::string> m_names;
};

TEST(GeneralUtilities, ConvertOldRefrigerantName) {
    // Holds both "propane" and "R290(propane)", so the table can show that a stored name found in
    // the set is kept, while "PROPANE" turns into the longer one.
    const FakeNames installed(
        {"R290(propane)", "R600(butane)", "R744(CO2)", "R600a(isobutane)", "R717(ammonia)", "propane", "R134a"});
    const FakeNames few({"R22", "R134a"});
    struct Row {
        const RefrigerantNames* names;
        const char* stored;
        const char* converted;
    };
    // A former upper-case name converts only when its successor is in the set: "PROPANE" gives
    // R290(propane) with the first set and R22 with the second. A name found neither way ends as
    // R22, and with no set installed even "R134a" does.
    const Row rows[] = {
        {&installed, "PROPANE", "R290(propane)"},
        {&installed, "BUTANE", "R600(butane)"},
        {&installed, "CO2", "R744(CO2)"},
        {&installed, "ISOBUTAN", "R600a(isobutane)"},
        {&installed, "AMMONIA", "R717(ammonia)"},
        {&installed, "propane", "propane"},
        {&installed, "R134a", "R134a"},
        {&installed, "Propane", "R22"},
        {&installed, "r134a", "R22"},
        {&few, "PROPANE", "R22"},
        {&few, "propane", "R22"},
        {&few, "R134a", "R134a"},
        {nullptr, "R134a", "R22"},
        {nullptr, "PROPANE", "R22"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        SetRefrigerantNames(row.names);
        EXPECT_EQ(ConvertOldRefrigerantName(row.stored), row.converted);
    }
    SetRefrigerantNames(nullptr);
}

// Both calls add to pages, so its size counts whatever was shown; an entry in missingTopics tells
// the contents from a topic's own page.
class RecordingViewer : public HelpViewer {
public:
    void OpenPage(const fs::path& page) override { pages.push_back(page); }
    void OpenContentsInstead(const fs::path& contents, const std::string& topic) override {
        pages.push_back(contents);
        missingTopics.push_back(topic);
    }
    std::vector<fs::path> pages;
    std::vector<std::string> missingTopics;
};

// A data folder with bin/ as the current folder and help/5.htm.
class InDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_data / "bin");
        fs::create_directories(m_data / "help");
        fs::create_directories(m_data / "elsewhere");
        std::ofstream(m_data / "help" / "5.htm") << "<html></html>";
        // A real file beside help/, so a topic that climbed out of the folder would find something
        // to open.
        std::ofstream(m_data / "secret.htm") << "outside the help folder";
        // Topics resolve against the current folder as ../help, so it has to be bin/ before one is
        // shown.
        m_temp.Enter("bin");
    }
    // Runs even when an ASSERT leaves the test body early, by which time the viewer, a local of
    // that body, is gone.
    void TearDown() override { SetHelpViewer(nullptr); }

    // Must stay ahead of m_data, which is initialised from it: members are built in declaration
    // order.
    calyx::testing::TempFolder m_temp{"utilities"};
    const fs::path m_data = m_temp.path();
    const calyx::testing::ScopedValue<std::string> m_title{theConfiguration.PROGRAMTITLE};
};

TEST_F(InDataFolder, HelpOpensTheTopicsPageOrTheContentsOnlyUnderTheTitle) {
    RecordingViewer viewer;
    SetHelpViewer(&viewer);
    enum class Shows { nothing, page, contents };
    struct Row {
        const char* title;
        const char* topic;
        Shows shows;
    };
    // A topic that names no page of the help folder (a missing page, no
    // prefix, a way out of the folder) shows the contents instead.
    const Row rows[] = {
        {"Calyx", "::/5.htm", Shows::page},          {"Other", "::/5.htm", Shows::nothing},
        {"calyx", "::/5.htm", Shows::nothing},       {"Other", "::/6.htm", Shows::nothing},
        {"Calyx", "::/6.htm", Shows::contents},      {"Calyx", "5.htm", Shows::contents},
        {"Calyx", "::/../secret.htm", Shows::contents}, {"Calyx", "::/", Shows::contents},
        {"Calyx", "::/..", Shows::contents},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.title) + " " + row.topic);
        // One viewer serves all rows, so the last row's records must go before pages can be
        // counted.
        viewer.pages.clear();
        viewer.missingTopics.clear();
        theConfiguration.PROGRAMTITLE = row.title;
        ShowHelpTopic(row.topic);
        if (row.shows == Shows::nothing) {
            EXPECT_TRUE(viewer.pages.empty());
            continue;
        }
        // Has to be fatal, since the lines below read pages[0].
        ASSERT_EQ(viewer.pages.size(), 1u);
        EXPECT_TRUE(viewer.pages[0].is_absolute());
        const bool contents = row.shows == Shows::contents;
        // The contents page 4.htm is never written here; weakly_canonical accepts a path whose
        // last part does not exist.
        EXPECT_EQ(fs::weakly_canonical(viewer.pages[0]),
                  fs::weakly_canonical(m_data / "help" / (contents ? "4.htm" : "5.htm")));
        EXPECT_EQ(viewer.missingTopics, contents ? std::vector<std::string>{row.topic} : std::vector<std::string>{});
    }
}

TEST_F(InDataFolder, FluidListFilesGoFromBinOnly) {
    for (const char* folder : {"bin", "elsewhere"}) {
        for (const char* name : {"Limites.txt", "Refrigerantes.txt", "Other.txt"})
            std::ofstream(m_data / folder / name) << "x";
    }
    // Called from another current folder: the bin folder's files go, the
    // same-named files of the current folder stay.
    fs::current_path(m_data / "elsewhere");
    // Another copy of the program starting on the folder is building them.
    {
        const platform::WorkingFilesLock other(m_data / "bin" / platform::kFluidListLock, false);
        DeleteFluidListFiles(m_data / "bin");
        EXPECT_TRUE(fs::exists(m_data / "bin" / "Limites.txt"));
        EXPECT_TRUE(fs::exists(m_data / "bin" / "Refrigerantes.txt"));
    }
    // A lock that cannot be held guards nothing: another copy may be
    // building the files unseen.
    fs::remove(m_data / "bin" / platform::kFluidListLock);
    fs::create_directory(m_data / "bin" / platform::kFluidListLock);
    DeleteFluidListFiles(m_data / "bin");
    EXPECT_TRUE(fs::exists(m_data / "bin" / "Limites.txt"));
    EXPECT_TRUE(fs::exists(m_data / "bin" / "Refrigerantes.txt"));
    fs::remove(m_data / "bin" / platform::kFluidListLock);
    DeleteFluidListFiles(m_data / "bin");
    EXPECT_FALSE(fs::exists(m_data / "bin" / "Limites.txt"));
    EXPECT_FALSE(fs::exists(m_data / "bin" / "Refrigerantes.txt"));
    EXPECT_TRUE(fs::exists(m_data / "bin" / "Other.txt"));
    EXPECT_TRUE(fs::exists(m_data / "elsewhere" / "Limites.txt"));
    EXPECT_TRUE(fs::exists(m_data / "elsewhere" / "Refrigerantes.txt"));

    DeleteFluidListFiles(m_data / "bin");  // already gone: no error
    DeleteFluidListFiles("");              // the start-up never got to bin/
    // The current folder is elsewhere/, so a relative path that was followed would delete the
    // files there.
    DeleteFluidListFiles(".");
    EXPECT_TRUE(fs::exists(m_data / "elsewhere" / "Limites.txt"));
}

class RecordingSink : public ClipboardSink {
public:
    void SetText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

class SelectionGrid : public testing::RecordingGrid {
public:
    std::string GetClip() const override { return clip; }
    std::string clip;
};

TEST(GeneralUtilities, ClipboardGetsTheGridSelection) {
    SelectionGrid grid;
    grid.clip = "T [K]\tp [kPa]\r\n273.15\t101.325\r\n";
    CopyGridSelectionToClipboard(grid);  // no sink: nothing happens
    RecordingSink sink;
    SetClipboardSink(&sink);
    CopyGridSelectionToClipboard(grid);
    SetClipboardSink(nullptr);
    // Spreadsheets on the desktop take rows that end with a line feed.
    EXPECT_EQ(sink.texts, (std::vector<std::string>{"T [K]\tp [kPa]\n273.15\t101.325\n"}));
}

TEST(GeneralUtilities, LinearExtrapolate) {
    struct Row {
        double x0, y0, slope, x, y;
    };
    // By hand: 2 + (3 - 1) * 0.5 = 3, and 2 + (-1 - 1) * 0.5 = 1 on the other side of the point; a
    // zero slope stays at -4, and x equal to x0 gives y0. These values are exact in binary, so
    // plain equality holds.
    const Row rows[] = {{1, 2, 0.5, 3, 3}, {1, 2, 0.5, -1, 1}, {0, -4, 0, 100, -4}, {2, 1, -2, 2, 1}};
    for (const Row& r : rows)
        EXPECT_EQ(LinearExtrapolate(r.x0, r.y0, r.slope, r.x), r.y);
}

}  // namespace
}  // namespace framework
