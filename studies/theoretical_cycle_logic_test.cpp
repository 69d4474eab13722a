// The theoretical-cycle logic over the in-memory form, in the International
// system with the staged refrigerant database: the option rules, and the
// enabled controls for a study's options and varied inputs. The rules are
// those of the window's form; the window itself is tested in studies/ui.
#include "studies/theoretical_cycle_logic.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "appcore/command_ids.h"
#include "appcore/document_files.h"
#include "appcore/last_file_folder.h"
#include "auxiliary/kestrel/testing/applied_inputs.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/results_set.h"
#include "framework/testing/file_writes.h"
#include "results/results_name.h"
#include "studies/parametric_study.h"
#include "studies/theoretical_cycle.h"
#include "studies/testing/theoretical_window.h"
#include "studies/theoretical_cycle_form.h"
#include "testing/temp_folder.h"

namespace studies {
namespace {

using namespace studies::theoretical_cycle_form;

namespace cmd = appcore::cmd;

// Nothing of the program around the form is used here.
class UnusedHost : public TheoreticalCycleHost, public appcore::DocumentFiles {
public:
    // The title of a window without a file; the tests below expect results to be named after it
    // until a file is opened or saved.
    std::string DocumentTitle() const override { return "Theo1"; }
    void SetDocumentTitle(const std::string&) override { ADD_FAILURE(); }
    void ReleaseResultsWindows() override { ADD_FAILURE(); }
    void NameResultsAfterDocument(const results::ResultsName&) override { ADD_FAILURE(); }
    void EditParametricStudy(CParametricStudy&) override { ADD_FAILURE(); }
    void ShowRefrigerantInfo(const std::string&) override { ADD_FAILURE(); }
    void CloseWindow() override { ADD_FAILURE(); }
    bool SaveModified() override { return true; }
    // Records each call in order, so a test can check that nothing was reported as well as what
    // was reported last.
    void SetModified(bool modified) override { documentModified.push_back(modified); }
    std::vector<bool> documentModified;
    std::unique_ptr<appcore::CommandTarget> Calculation(CTheoreticalCycle&, TheoreticalCalculationSteps) override {
        ADD_FAILURE();
        // ADD_FAILURE marks the test as failed but lets it run on, so the method still has to
        // return something.
        return nullptr;
    }
    std::string ChooseFileToOpen(const std::string&, const std::string&, const std::string&) override {
        ADD_FAILURE();
        return {};
    }
    std::string ChooseFileToSave(const std::string&, const std::string&, const std::string&,
                                 const std::string&) override {
        ADD_FAILURE();
        return {};
    }
    void BeginWait() override {}
    void EndWait() override {}
};

// A new window's logic over the in-memory form, in the staged units.
struct Window {
    // Declared first so that the staged units are current while the form and the logic are built,
    // and stay so until both are destroyed. The cast is needed because the context takes a pointer
    // to non-const units and the staged ones are const.
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
    forms::testing::MemoryFormWindow form{kTheoreticalCycleForm};
    UnusedHost host;
    // The one host stands in for two parameters, the window host and the document files.
    TheoreticalCycleLogic logic{form, host, host, fluids::testing::StagedRefrigerants()};
};

// Each button is chosen in a window whose controls were first put in the opposite state, so a
// control that its rule fails to touch shows up as a failure instead of passing by its initial
// state.
TEST(TheoreticalCycleLogicTest, EachOptionButtonFollowsItsRule) {
    // The nine controls that only button 1888 can enable. The other three buttons of its group
    // disable all nine; 1888 enables five and leaves the four rating edits 1896, 1746, 1335 and
    // 1769 disabled here.
    const std::vector<int> catalogue = {1023, 2091, 1316, 1896, 1746, 1335, 1769, 1336, 1757};
    // Takes the first list by value, so the shared catalogue list is not altered: {2085, 2086}
    // joined with it gives eleven ids.
    auto with = [](std::vector<int> ids, const std::vector<int>& more) {
        ids.insert(ids.end(), more.begin(), more.end());
        return ids;
    };
    // The group holds all radios that exclude each other, the button under test among them;
    // enables and disables are the controls its rule has to switch.
    struct Row {
        int button;
        std::vector<int> group;
        std::vector<int> enables;
        std::vector<int> disables;
    };
    // With "ARI HT" selected the rating edits stay disabled under catalogue
    // data.
    const Row rows[] = {
        {1020, {1020, 1041}, {1069}, {1047}},
        {1041, {1020, 1041}, {1047}, {1069}},
        {1161, {1161, 1162}, {1829}, {1160}},
        {1162, {1161, 1162}, {1160}, {1829}},
        {1046, {1046, 1824}, {1077}, {1834}},
        {1824, {1046, 1824}, {1834}, {1077}},
        {2082, {2082, 2083, 1470, 1888}, {2084, 1297, 1884}, with({2085, 2086}, catalogue)},
        {2083, {2082, 2083, 1470, 1888}, {2085, 1297, 1884}, with({2084, 2086}, catalogue)},
        {1470, {2082, 2083, 1470, 1888}, {2086, 1297, 1884}, with({2084, 2085}, catalogue)},
        {1888,
         {2082, 2083, 1470, 1888},
         {1023, 1316, 1336, 1757, 2091},
         {2084, 2085, 2086, 1297, 1884, 1896, 1746, 1335, 1769}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        // A fresh window for each row, so the state forced on one button's controls cannot reach
        // the next.
        Window window;
        forms::testing::MemoryFormWindow& form = window.form;
        // Opens the option rows over the study; Choose applies their rules only from then on.
        window.logic.OnInitialUpdate();
        // Every button of the group checked, every control the other way.
        for (int id : row.group)
            form.SetChecked(id, true);
        // Together with the next loop this inverts the expected result before the button is
        // chosen.
        for (int id : row.enables)
            form.SetEnabled(id, false);
        for (int id : row.disables)
            form.SetEnabled(id, true);
        form.Choose({row.button});
        // The whole group was checked above, so this also proves that choosing one radio clears
        // the others.
        for (int id : row.group)
            EXPECT_EQ(form.IsChecked(id), id == row.button) << id;
        for (int id : row.enables)
            EXPECT_TRUE(form.IsEnabled(id)) << id;
        for (int id : row.disables)
            EXPECT_FALSE(form.IsEnabled(id)) << id;
    }
}

// The button each stored option shows, and what checking the buttons stores
// back: a value no button has shows the compressor inlet's second button and
// the compressor definition's first.
TEST(TheoreticalCycleLogicTest, StoredOptionsChooseTheirButtons) {
    // The first two fields are the numbers put into the study, the last two the radios that have
    // to show them.
    struct Row {
        int inlet;
        int definition;
        int inletButton;
        int definitionButton;
    };
    // The first four rows use values that have a button. The last two do not: an inlet of 7 or -1
    // shows 1041, and a definition of 4 or -1 shows 2082.
    const Row rows[] = {
        {0, 0, 1020, 2082}, {1, 1, 1041, 2083}, {0, 2, 1020, 1470},
        {1, 3, 1041, 1888}, {7, 4, 1041, 2082}, {-1, -1, 1041, 2082},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.inlet) + " " + std::to_string(row.definition));
        Window window;
        CTheoreticalCycle& study = window.logic.Study();
        // The values are written straight into the study, past the form, as if they had been read
        // from a file; ShowCycle then has to bring them to the radios.
        study.FindIntegerVariable("TheoCycCompInlet")->value = row.inlet;
        study.FindIntegerVariable("TheoCycCompDeff")->value = row.definition;
        window.logic.ShowCycle();
        EXPECT_EQ(window.form.IsChecked(row.inletButton), true);
        // The expression picks the other radio of the inlet pair, which has to be clear.
        EXPECT_EQ(window.form.IsChecked(row.inletButton == 1020 ? 1041 : 1020), false);
        for (int button : {2082, 2083, 1470, 1888})
            EXPECT_EQ(window.form.IsChecked(button), button == row.definitionButton) << button;
        window.logic.StoreOptionsInCycle();
        // What is stored is the value of the button shown, not the number that was there. The row
        // {7, 4} shows 1041 and 2082 and so stores 1 for the inlet and 0 for the definition.
        EXPECT_EQ(study.FindIntegerVariable("TheoCycCompInlet")->value, row.inletButton == 1020 ? 0 : 1);
        // The order is that of the stored values, so the position of a button is the number it
        // stores: 2083 stands at index 1 and stores 1.
        const std::vector<int> buttons = {2082, 2083, 1470, 1888};
        const int definition = study.FindIntegerVariable("TheoCycCompDeff")->value;
        // Fatal on purpose, because the next line uses the number as an index.
        ASSERT_TRUE(definition >= 0 && definition < 4) << definition;
        EXPECT_EQ(buttons[std::size_t(definition)], row.definitionButton);
    }
}

// The controls that options and locks rule: the value edits, the lists and
// the option buttons.
const std::set<int> kRuled = {1165, 1035, 1846, 1028, 1850, 1020, 1041, 1161, 1162, 1046, 1824, 2082,
                              2083, 1470, 1888, 1069, 1047, 1829, 1160, 1077, 1834, 2084, 2085, 2086,
                              2091, 1023, 1316, 1896, 1746, 1335, 1769, 1336, 1757, 1884, 1297, 1902};

// An id that kRuled does not hold is passed over by erase without notice, so a new control has to
// be added to kRuled before a row can expect it disabled.
std::set<int> AllBut(std::initializer_list<int> off) {
    std::set<int> on = kRuled;
    for (int id : off)
        on.erase(id);
    return on;
}

// A study put on the form (as Open does): its options, its varied input and
// its parametric switch; the rating condition "ARI HT" or "User Defined".
TEST(TheoreticalCycleLogicTest, EnabledControlsFollowOptionsAndLocks) {
    // A new study: additional superheat, fixed superheat, subcooling, cooling
    // capacity; the catalogue controls are disabled.
    const std::set<int> fresh =
        AllBut({1069, 1829, 1077, 2085, 2086, 2091, 1023, 1316, 1896, 1746, 1335, 1769, 1336, 1757});
    // The expected set lists what stays enabled out of kRuled; controls outside kRuled are not
    // looked at.
    struct Row {
        const char* what;
        int definition;
        int inlet;
        const char* varied;  // nullptr: none
        // Becomes "TheoCycParametrics": a varied input is locked only when this is set.
        bool box;
        bool userDefined;
        std::set<int> expected;
    };
    // An expected set joins what the options disable with what the locks add. For the varied fixed
    // inlet, inlet 0 chooses 1020, whose rule disables 1047 and enables 1069; the lock then takes
    // 1069 and both radios 1020 and 1041, so those four are missing along with the controls
    // disabled by the other options. For the varied refrigerant, definition 2 leaves 2086 enabled
    // instead of 2084, and the lock adds only the list 1165.
    const Row rows[] = {
        {"new window", 0, 1, nullptr, false, false, fresh},
        {"catalogue data with a rating condition", 3, 1, nullptr, false, false,
         AllBut({1069, 1829, 1077, 2084, 2085, 2086, 1297, 1884, 1896, 1746, 1335, 1769})},
        {"catalogue data, user defined", 3, 1, nullptr, false, true,
         AllBut({1069, 1829, 1077, 2084, 2085, 2086, 1297, 1884})},
        {"varied condensation, box checked", 0, 1, "TheoCycCondTemp", true, false,
         AllBut({1035, 1069, 1829, 1077, 2085, 2086, 2091, 1023, 1316, 1896, 1746, 1335, 1769, 1336, 1757})},
        {"varied condensation, box unchecked", 0, 1, "TheoCycCondTemp", false, false, fresh},
        {"varied fixed inlet locks its options", 0, 0, "TheoCycCompInletFixTemp", true, false,
         AllBut({1069, 1020, 1041, 1047, 1829, 1077, 2085, 2086, 2091, 1023, 1316, 1896, 1746, 1335, 1769, 1336,
                 1757})},
        {"varied capacity locks the definition", 0, 1, "TheoCoolingCapacity", true, false,
         AllBut({2084, 2082, 2083, 1470, 1888, 1069, 1829, 1077, 2085, 2086, 2091, 1023, 1316, 1896, 1746, 1335,
                 1769, 1336, 1757})},
        {"varied refrigerant", 2, 1, "TheoCycRef", true, false,
         AllBut({1165, 1069, 1829, 1077, 2084, 2085, 2091, 1023, 1316, 1896, 1746, 1335, 1769, 1336, 1757})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Window window;
        // The window stands open with a new study before ShowCycle runs, as it does when a file is
        // opened into it.
        window.logic.OnInitialUpdate();
        CTheoreticalCycle& study = window.logic.Study();
        study.FindIntegerVariable("TheoCycCompDeff")->value = row.definition;
        study.FindIntegerVariable("TheoCycCompInlet")->value = row.inlet;
        study.FindIntegerVariable("TheoCycParametrics")->value = row.box ? 1 : 0;
        study.FindStringVariable("TheoCycCompCond")->value = row.userDefined ? "User Defined" : "ARI HT";
        // Sets the flag of all three variables, to false where the row does not name them, so at
        // most one of them is varied. The null test comes first because a std::string cannot be
        // made from a null pointer.
        for (const char* key : {"TheoCycCondTemp", "TheoCycCompInletFixTemp", "TheoCoolingCapacity"})
            study.FindRealVariable(key)->varied = row.varied != nullptr && std::string(row.varied) == key;
        // The refrigerant is a string variable and is found by another call, so it cannot join the
        // loop above.
        study.FindStringVariable("TheoCycRef")->varied =
            row.varied != nullptr && std::string(row.varied) == "TheoCycRef";
        window.logic.ShowCycle();
        // Compared as sets, so the order in which the form reports the controls does not matter.
        const std::vector<int> enabled = window.form.EnabledOf({kRuled.begin(), kRuled.end()});
        EXPECT_EQ(std::set<int>(enabled.begin(), enabled.end()), row.expected);
    }
}

// Parametric Studies opens on what the window shows: the refrigerant chosen
// and a temperature typed reach the study before the dialog.
TEST(TheoreticalCycleLogicTest, ParametricStudiesStartFromTheWindowsValues) {
    // Stands in for the dialog: it copies two values at the moment the dialog would open, which
    // shows whether the form was stored before the call or only after it.
    class RecordingHost : public UnusedHost {
    public:
        void EditParametricStudy(CParametricStudy& record) override {
            // The record's owner is the study the dialog works on, so these are the study's values
            // and not the texts on the form.
            refrigerant = record.owner->FindStringVariable("TheoCycRef")->value;
            evaporation = record.owner->FindRealVariable("TheoCycEvapTemp")->value;
        }
        std::string refrigerant;
        double evaporation = 0.0;
    };
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
    forms::testing::MemoryFormWindow form{kTheoreticalCycleForm};
    RecordingHost host;
    TheoreticalCycleLogic logic{form, host, host, fluids::testing::StagedRefrigerants()};
    logic.OnInitialUpdate();
    form.Select(kRefrigerantList, 2);
    // Guards the index used above: if the order of the staged refrigerants changes, the test stops
    // here and not at a misleading comparison further down.
    ASSERT_EQ(form.Text(kRefrigerantList), "R410A");
    form.TypeForgettingShown(kEvaporationTemperatureEdit, "-5");
    // The command is enabled only while the box is checked, so the click is played first: the box
    // changes, then the logic is told.
    form.SetChecked(kParametricBox, true);
    logic.OnEnableParametrics();
    logic.execute(appcore::cmd::kParametricStudies);
    EXPECT_EQ(host.refrigerant, "R410A");
    // The study keeps kelvin while the form shows Celsius: 273.15 - 5 = 268.15.
    EXPECT_NEAR(host.evaporation, 268.15, 1e-9);  // -5 °C
}

// Results that record the study's present inputs as a run of the solver
// stores them with its results, every calculated value zero.
std::unique_ptr<framework::CResultsSet> ResultsRecordingInputsOf(const CTheoreticalCycle& study) {
    auto results = std::make_unique<framework::CResultsSet>();
    // The study's input is built at the moment of the call, so an input changed afterwards differs
    // from what these results record.
    results->ReadTemporaryData(
        auxiliary::ApplyInputCases(CTheoreticalCycle::kInputFileName, study.BuildKestrelInput(), 1).tree);
    return results;
}

// A host for the document commands: files from `answers` (an empty text:
// cancelled), and a Calculate that either gives the study new results
// (which record their inputs when `recordsInputs`) or leaves them as they
// were.
class DocumentHost : public UnusedHost {
public:
    class FakeCalculation : public appcore::CommandTarget {
    public:
        // The steps are kept by value, because the calculation outlives the call that made it.
        FakeCalculation(CTheoreticalCycle& study, TheoreticalCalculationSteps steps, bool newResults,
                        bool recordsInputs)
            : m_study(study), m_steps(std::move(steps)), m_newResults(newResults), m_recordsInputs(recordsInputs) {}
        bool handles(int) const override { return true; }
        bool isEnabled(int) const override { return true; }
        // New results as the solver's run gives them: from the stored form.
        void execute(int) override {
            // Leaves before the controls are stored, so the study keeps both its inputs and its
            // results and the logic sees no new ones.
            if (!m_newResults)
                return;
            // Comes before the results are made, so that an input typed but not yet stored is
            // among those they record.
            m_steps.storeControls();
            // A new set at another address is what RunCalculation recognises as new results, and
            // so as a change to save.
            m_study.SetResults(m_recordsInputs ? ResultsRecordingInputsOf(m_study)
                                               : std::make_unique<framework::CResultsSet>());
            // Called once the study holds the new results. It makes the logic release the former
            // windows and then name the new results, which appears in the host's log as "released"
            // followed by "named".
            m_steps.newResults();
        }

    private:
        CTheoreticalCycle& m_study;
        TheoreticalCalculationSteps m_steps;
        bool m_newResults;
        bool m_recordsInputs;
    };

    void EditParametricStudy(CParametricStudy&) override {}
    std::unique_ptr<appcore::CommandTarget> Calculation(CTheoreticalCycle& study,
                                                        TheoreticalCalculationSteps steps) override {
        // A new object is made for each call and takes the switches as they are then, so a test
        // has to set them before it runs the command.
        return std::make_unique<FakeCalculation>(study, std::move(steps), newResults, recordsInputs);
    }
    std::string ChooseFileToOpen(const std::string&, const std::string&, const std::string&) override {
        return next();
    }
    std::string ChooseFileToSave(const std::string&, const std::string&, const std::string&,
                                 const std::string&) override {
        return next();
    }
    // The title becomes the full path, which is why the expected names below are paths once a file
    // has been opened or saved.
    void SetDocumentTitle(const std::string& path) override { title = path; }
    void ReleaseResultsWindows() override { results.push_back("released"); }
    void NameResultsAfterDocument(const results::ResultsName& name) override {
        // The entry is made from the title of that moment, so it also shows that the title was
        // changed before the results were named.
        results.push_back("named " + title + (name.inputsChanged ? ", inputs changed since" : ""));
    }

    std::vector<std::string> answers;
    // False makes Calculate end without results, as if nothing had been calculated.
    bool newResults = true;
    // Decides whether new results carry the inputs they came from; without them the set is empty.
    bool recordsInputs = false;
    std::string title = "Theo1";
    // What the results windows were told, in order.
    std::vector<std::string> results;

private:
    // Each question takes one answer from the front. An empty answer means that the user
    // cancelled, while an empty queue means a question nobody expected, which fails the test.
    std::string next() {
        if (answers.empty()) {
            ADD_FAILURE() << "no file answer";
            return {};
        }
        std::string answer = answers.front();
        // Used answers are removed, so a test can check at the end that each file it supplied was
        // asked for.
        answers.erase(answers.begin());
        return answer;
    }
};

// Unsaved changes: what makes them and what takes them away, each row from
// a new window (with changes made by typing first where it says so). The
// window's document hears each change of the state.
TEST(TheoreticalCycleLogicTest, UnsavedChangesFollowInputsResultsAndFiles) {
    // The process id keeps test runs at the same time out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("calyx_theoretical_modified_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string saved = (folder / "saved.tcf").string();
    {
        // A default study saved without going through a window; the "Open" row reads it back.
        CTheoreticalCycle study;
        ASSERT_EQ(framework::testing::SaveFileOf(study, saved), 0);
    }
    // A row plays the typing, if any, then the command, and states whether changes are left to
    // save.
    struct Row {
        const char* name;
        bool typedFirst;
        int command;  // 0: the user types
        std::vector<std::string> files;
        int answer;  // to a question
        bool newResults;
        bool modified;
    };
    // The rows that save or open type something first, so a modified state of false proves that
    // the command cleared it, and true after a cancel or a failed write proves that it was kept.
    // "Save that cannot write" names a folder that was not created, so the file cannot be opened
    // for writing. In the default-values rows it is the answer alone that decides.
    const Row rows[] = {
        {"typing", false, 0, {}, 0, false, true},
        {"Calculate with new results", false, appcore::cmd::kCalculate, {}, 0, true, true},
        {"Calculate without new results", false, appcore::cmd::kToolCalculate, {}, 0, false, false},
        {"Last Results", false, appcore::cmd::kLastResults, {}, 0, false, false},
        {"the parametric box, then Parametric Studies",
         false,
         appcore::cmd::kParametricStudies,
         {},
         0,
         false,
         true},
        {"Default Values, Yes", false, appcore::cmd::kDefaultValues, {}, framework::kIdYes, false, true},
        {"Default Values, No", false, appcore::cmd::kDefaultValues, {}, framework::kIdNo, false, false},
        {"Save without a file: Save As",
         true,
         appcore::cmd::kSave,
         {(folder / "new.tcf").string()},
         0,
         false,
         false},
        {"Save As", true, appcore::cmd::kSaveAs, {(folder / "as.tcf").string()}, 0, false, false},
        {"Save As cancelled", true, appcore::cmd::kSaveAs, {""}, 0, false, true},
        {"Save that cannot write",
         true,
         appcore::cmd::kSave,
         {(folder / "missing" / "x.tcf").string()},
         0,
         false,
         true},
        {"Open", true, appcore::cmd::kOpen, {saved}, 0, false, false},
        {"Open cancelled", true, appcore::cmd::kToolOpen, {""}, 0, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        framework::testing::RecordingPresenter presenter;
        // Only the default-values rows need a real answer; the others leave it at 0.
        presenter.answer = row.answer;
        framework::ScopedContext context{
            {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
        forms::testing::MemoryFormWindow form{kTheoreticalCycleForm};
        DocumentHost host;
        host.answers = row.files;
        host.newResults = row.newResults;
        TheoreticalCycleLogic logic{form, host, host, fluids::testing::StagedRefrigerants()};
        logic.OnInitialUpdate();
        // Filling the form is not a change: a new window has to start unmodified and must not have
        // reported anything to its document.
        EXPECT_FALSE(logic.IsModified());
        EXPECT_TRUE(host.documentModified.empty());
        if (row.typedFirst || row.command == 0) {
            form.TypeForgettingShown(kEvaporationTemperatureEdit, "5");
            // The in-memory form is driven by the test, which therefore reports the typing to the
            // logic as the window would.
            logic.OnEdited();
            ASSERT_TRUE(logic.IsModified());
        }
        // Parametric Studies is enabled only while the box is checked. The click also accounts for
        // the modified state this row expects, because the dialog of this host changes nothing.
        if (row.command == appcore::cmd::kParametricStudies) {
            form.SetChecked(kParametricBox, true);
            logic.OnEnableParametrics();
        }
        if (row.command != 0)
            logic.execute(row.command);
        EXPECT_EQ(logic.IsModified(), row.modified);
        // Some rows, such as Calculate without new results, report nothing at all, so there may be
        // no last entry to compare.
        if (!host.documentModified.empty()) {
            EXPECT_EQ(host.documentModified.back(), row.modified);
        }
        // An answer left over means that the command never asked for its file.
        EXPECT_TRUE(host.answers.empty());
    }
    std::filesystem::remove_all(folder);
    // The last folder is state shared beyond this test, so it is cleared for the tests that
    // follow.
    appcore::LastFileFolder().clear();
}

// Save As gives the study's results the new name only while the study holds
// the inputs they were calculated or read from (an input typed and typed
// back counts as none); new results leave the windows of the former ones
// with the name they had.
TEST(TheoreticalCycleLogicTest, SaveAsNamesTheResultsOnlyWhileTheirInputsStay) {
    const calyx::testing::TempFolder folder("theoretical-results-name");
    const std::string withResults = folder.file("with-results.tcf");
    {
        // The results set is empty and records no inputs, so whether it still belongs to the study
        // can only be judged by changes made after the file is opened.
        CTheoreticalCycle study;
        study.SetResults(std::make_unique<framework::CResultsSet>());
        ASSERT_EQ(framework::testing::SaveFileOf(study, withResults), 0);
    }
    const std::string x = folder.file("x.tcf");
    const std::string y = folder.file("y.tcf");
    enum Step { kCalculate, kOpen, kType45, kTypeBack, kSaveAsX, kSaveAsY };
    // Each row lists the steps and the full log expected from the host. In the second row the
    // typed 45 parts the inputs from the results, so saving as x adds no "named" entry; in the
    // fourth the first save adds none either, but with the input typed back the save as y does.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> results;
    } rows[] = {
        {"calculated, saved as", {kCalculate, kSaveAsX}, {"released", "named Theo1", "named " + x}},
        {"calculated, an input typed, saved as", {kCalculate, kType45, kSaveAsX}, {"released", "named Theo1"}},
        {"calculated, an input typed and typed back, saved as",
         {kCalculate, kType45, kTypeBack, kSaveAsX},
         {"released", "named Theo1", "named " + x}},
        {"saved as after a change, then again with the input back",
         {kCalculate, kType45, kSaveAsX, kTypeBack, kSaveAsY},
         {"released", "named Theo1", "named " + y}},
        {"calculated again after the change",
         {kCalculate, kType45, kCalculate, kSaveAsX},
         {"released", "named Theo1", "released", "named Theo1", "named " + x}},
        {"opened with results, saved as", {kOpen, kSaveAsX}, {"released", "named " + withResults, "named " + x}},
        {"opened with results, an input typed, saved as",
         {kOpen, kType45, kSaveAsX},
         {"released", "named " + withResults}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        framework::testing::RecordingPresenter presenter;
        framework::ScopedContext context{
            {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
        forms::testing::MemoryFormWindow form{kTheoreticalCycleForm};
        DocumentHost host;
        TheoreticalCycleLogic logic{form, host, host, fluids::testing::StagedRefrigerants()};
        logic.OnInitialUpdate();
        // Read before any step runs, so that typing it back restores the default input exactly as
        // it was displayed.
        const std::string shown = form.Text(kCondensationTemperatureEdit);
        for (const Step step : row.steps) {
            switch (step) {
                case kCalculate:
                    logic.execute(cmd::kCalculate);
                    break;
                case kOpen:
                    // The answer is set just before the command, so a step that asks for no file
                    // leaves it behind and fails the check after the switch.
                    host.answers = {withResults};
                    logic.execute(cmd::kOpen);
                    break;
                case kType45:
                case kTypeBack:
                    // The two steps differ only in the text; both count as an edit, even when the
                    // text is the one shown at first.
                    form.TypeKeepingShown(kCondensationTemperatureEdit, step == kType45 ? "45" : shown);
                    logic.OnEdited();
                    break;
                case kSaveAsX:
                case kSaveAsY:
                    host.answers = {step == kSaveAsX ? x : y};
                    logic.execute(cmd::kSaveAs);
                    break;
            }
            EXPECT_TRUE(host.answers.empty());
        }
        // The whole log is compared, so a missing, extra or misplaced entry fails as well as a
        // wrong name.
        EXPECT_EQ(host.results, row.results);
        EXPECT_TRUE(presenter.boxes.empty());
    }
    appcore::LastFileFolder().clear();
}

// Results that record their inputs say "inputs changed since" where the
// file they are named after holds other inputs: read so (a file saved after
// a change), or saved so since, over that file by Save or Save As; saved
// again with those inputs, or saved under a new name unchanged, they keep
// what they said; the inputs they came from typed back and saved, they no
// longer say it. Results that record no inputs are taken as those of the
// file they came with, until an input is typed and saved there.
TEST(TheoreticalCycleLogicTest, ResultsSayInputsChangedSinceWhereTheirFileHoldsOtherInputs) {
    const calyx::testing::TempFolder folder("theoretical-results-inputs");
    // Calculated at the default 50 C; one file saved so, one after 45 C was
    // typed.
    const std::string own = folder.file("own.tcf");
    const std::string other = folder.file("other.tcf");
    const std::string unrecorded = folder.file("unrecorded.tcf");
    // One study is changed step by step and saved three times. The first file holds 50 C and
    // results of 50 C. For the second the input becomes 318.15 K, which is 45 C, while the results
    // still record 50 C. The third keeps 45 C but takes results that record nothing.
    const auto writeFiles = [&] {
        CTheoreticalCycle study;
        study.SetResults(ResultsRecordingInputsOf(study));
        ASSERT_EQ(framework::testing::SaveFileOf(study, own), 0);
        study.FindRealVariable("TheoCycCondTemp")->value = 318.15;
        ASSERT_EQ(framework::testing::SaveFileOf(study, other), 0);
        study.SetResults(std::make_unique<framework::CResultsSet>());
        ASSERT_EQ(framework::testing::SaveFileOf(study, unrecorded), 0);
    };
    const std::string x = folder.file("x.tcf");
    const std::string y = folder.file("y.tcf");
    // kTypeBack types the text of the new window, 50 C, whatever file is open. After kOpenOther it
    // restores the inputs of the results; after kOpenUnrecorded, whose file holds 45 C, it is a
    // real change.
    enum Step { kCalculate, kOpenOwn, kOpenOther, kOpenUnrecorded, kType45, kTypeBack, kSave, kSaveAsX, kSaveAsY };
    // Has to match the ending that DocumentHost::NameResultsAfterDocument adds to its entry.
    const std::string changed = ", inputs changed since";
    // What counts is the input held by the named file against the input the results record, not
    // what the form shows. In the row "calculated from unsaved inputs, then saved", x holds 50 C
    // when 45 C is calculated, so the name says that the inputs changed; saving puts 45 C into x
    // and the name loses the ending. A study never saved has no file to compare with, so the last
    // row is named plainly.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> results;
    } rows[] = {
        {"a file read with the results of its inputs", {kOpenOwn}, {"released", "named " + own}},
        {"a file read with the results of other inputs", {kOpenOther}, {"released", "named " + other + changed}},
        {"a file read with results that record no inputs", {kOpenUnrecorded}, {"released", "named " + unrecorded}},
        {"read with results that record no inputs, an input typed and saved",
         {kOpenUnrecorded, kTypeBack, kSave},
         {"released", "named " + unrecorded, "named " + unrecorded + changed}},
        {"read with other inputs, saved as unchanged",
         {kOpenOther, kSaveAsX},
         {"released", "named " + other + changed, "named " + x + changed}},
        {"read with other inputs, saved unchanged",
         {kOpenOther, kSave},
         {"released", "named " + other + changed, "named " + other + changed}},
        {"read with other inputs, those of the results typed back and saved",
         {kOpenOther, kTypeBack, kSave},
         {"released", "named " + other + changed, "named " + other}},
        {"read with other inputs, those of the results typed back and saved as",
         {kOpenOther, kTypeBack, kSaveAsX},
         {"released", "named " + other + changed}},
        {"calculated, an input typed, saved over their file",
         {kSaveAsX, kCalculate, kType45, kSave},
         {"named " + x, "released", "named " + x, "named " + x + changed}},
        {"then the input typed back and saved again",
         {kSaveAsX, kCalculate, kType45, kSave, kTypeBack, kSave},
         {"named " + x, "released", "named " + x, "named " + x + changed, "named " + x}},
        {"calculated, an input typed, saved as another file, then as theirs",
         {kSaveAsX, kCalculate, kType45, kSaveAsY, kSaveAsX},
         {"named " + x, "released", "named " + x, "named " + x + changed}},
        {"calculated, an input typed, saved as another file, then saved there",
         {kSaveAsX, kCalculate, kType45, kSaveAsY, kSave},
         {"named " + x, "released", "named " + x}},
        {"calculated from a file read",
         {kOpenOwn, kCalculate},
         {"released", "named " + own, "released", "named " + own}},
        {"calculated from the inputs just saved", {kSaveAsX, kCalculate}, {"named " + x, "released", "named " + x}},
        {"calculated from unsaved inputs",
         {kSaveAsX, kType45, kCalculate},
         {"named " + x, "released", "named " + x + changed}},
        {"calculated from unsaved inputs, then saved",
         {kSaveAsX, kType45, kCalculate, kSave},
         {"named " + x, "released", "named " + x + changed, "named " + x}},
        {"calculated from unsaved inputs, then saved as another file",
         {kSaveAsX, kType45, kCalculate, kSaveAsY},
         {"named " + x, "released", "named " + x + changed, "named " + y}},
        {"calculated from unsaved inputs of a file read",
         {kOpenOwn, kType45, kCalculate},
         {"released", "named " + own, "released", "named " + own + changed}},
        {"an input typed and typed back, calculated",
         {kSaveAsX, kType45, kTypeBack, kCalculate},
         {"named " + x, "released", "named " + x}},
        {"calculated from unsaved inputs of a study never saved",
         {kType45, kCalculate},
         {"released", "named Theo1"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row's window finds the files as they were made, and none it
        // saves.
        writeFiles();
        // A file that does not exist is no error for remove, so the first row passes here as well.
        std::filesystem::remove(x);
        std::filesystem::remove(y);
        framework::testing::RecordingPresenter presenter;
        framework::ScopedContext context{
            {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
        forms::testing::MemoryFormWindow form{kTheoreticalCycleForm};
        DocumentHost host;
        // The results have to carry their inputs here, since the endings of the expected names
        // depend on them.
        host.recordsInputs = true;
        TheoreticalCycleLogic logic{form, host, host, fluids::testing::StagedRefrigerants()};
        logic.OnInitialUpdate();
        // Taken from the new window, before a file is opened, so it is the default 50 C and not
        // the value of the file.
        const std::string shown = form.Text(kCondensationTemperatureEdit);
        for (const Step step : row.steps) {
            switch (step) {
                case kCalculate:
                    logic.execute(cmd::kCalculate);
                    break;
                case kOpenOwn:
                case kOpenOther:
                case kOpenUnrecorded:
                    host.answers = {step == kOpenOwn ? own : step == kOpenOther ? other : unrecorded};
                    logic.execute(cmd::kOpen);
                    break;
                case kType45:
                case kTypeBack:
                    form.TypeKeepingShown(kCondensationTemperatureEdit, step == kType45 ? "45" : shown);
                    logic.OnEdited();
                    break;
                case kSave:
                    // No answer is set, because each row that saves has opened or saved a file
                    // before; a question for a file would fail in the host.
                    logic.execute(cmd::kSave);
                    break;
                case kSaveAsX:
                case kSaveAsY:
                    host.answers = {step == kSaveAsX ? x : y};
                    logic.execute(cmd::kSaveAs);
                    break;
            }
            EXPECT_TRUE(host.answers.empty());
        }
        EXPECT_EQ(host.results, row.results);
        // The text of the first box is read only when the check fails, so an empty list is not
        // accessed.
        EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes.front().text;
    }
    appcore::LastFileFolder().clear();
}

// A rating condition chosen: Calculate stores its values (ARI MT: 266.4833 K,
// 322.03889 K, 0 K, 11.11111 K), not what was typed under "User Defined";
// "User Defined" chosen again shows what was typed under it, which
// Calculate then stores.
TEST(TheoreticalCycleLogicTest, ARatingConditionStoresItsOwnValues) {
    testing::TheoreticalWindow w;
    CTheoreticalCycle& study = w.logic.Study();
    // Chooses the option whose rule puts the rating data in use; under another definition the
    // rating edits are disabled.
    w.form.Choose({kCatalogueDataOption});
    // Index 0 is "User Defined", the entry under which the rating edits can be typed into.
    w.form.Choose({kConditionsList, 0});
    w.form.TypeKeepingShown(kRatingEvaporationTemperatureEdit, "-5");
    w.form.Choose({kConditionsList, 0, "ARI MT"});
    ASSERT_TRUE(w.Calculate()) << w.presenter.boxes.front().text;
    // This is the value of the condition. Had the typed -5 been stored, it would be 268.15.
    EXPECT_NEAR(study.FindRealVariable("TheoCycCompEvapTemp")->value, 266.4833, 1e-9);
    EXPECT_NEAR(study.FindRealVariable("TheoCycCompCondTemp")->value, 322.03889, 1e-9);
    EXPECT_NEAR(study.FindRealVariable("TheoCycCompSC")->value, 0.0, 1e-9);
    EXPECT_NEAR(study.FindRealVariable("TheoCycCompSH")->value, 11.11111, 1e-9);
    EXPECT_EQ(study.FindStringVariable("TheoCycCompCond")->value, "ARI MT");
    w.form.Choose({kConditionsList, 0});
    // The condition's number was shown in this edit in between, so this proves that the typed text
    // was kept and not overwritten.
    EXPECT_EQ(w.form.Text(kRatingEvaporationTemperatureEdit), "-5");
    ASSERT_TRUE(w.Calculate());
    // 273.15 - 5 = 268.15: with "User Defined" chosen no condition overrides the edits, so the
    // typed value is stored.
    EXPECT_NEAR(study.FindRealVariable("TheoCycCompEvapTemp")->value, 268.15, 1e-9);
}

// Calculate checks the numbers the store keeps: a compressor efficiency of
// 1.0000004 (its limit is 1) shown "100.0" and left alone is refused, not
// passed as its rounded text; "9.95E1" typed is 99.5 % for the check and
// the store alike.
TEST(TheoreticalCycleLogicTest, CalculateChecksTheNumbersTheStoreKeeps) {
    // Keeps the steps the logic hands over, so the test can run the check and the storing one at a
    // time; the fake calculation itself does not call validate.
    struct StepsHost : DocumentHost {
        std::unique_ptr<appcore::CommandTarget> Calculation(CTheoreticalCycle& study,
                                                            TheoreticalCalculationSteps given) override {
            // Copied before the call is passed on, so the host still has the steps after the
            // command has ended.
            steps = given;
            return DocumentHost::Calculation(study, given);
        }
        TheoreticalCalculationSteps steps;
    };
    framework::testing::RecordingPresenter presenter;
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
    forms::testing::MemoryFormWindow form{kTheoreticalCycleForm};
    StepsHost host;
    TheoreticalCycleLogic logic{form, host, host, fluids::testing::StagedRefrigerants()};
    // Set before the form is filled, so that the edit is bound to this number and not to the
    // default.
    logic.Study().FindRealVariable("TheoCycCompEff")->value = 1.0000004;
    logic.OnInitialUpdate();
    // As a percentage the number is 100.00004, which one decimal shows as 100.0. The text alone
    // would therefore be at the limit, while the number behind it is above.
    ASSERT_EQ(form.Text(kCompressorEfficiencyEdit), "100.0");
    // An edit disabled by its option would not be judged as part of the form in view, so the test
    // makes sure of it here.
    ASSERT_TRUE(form.IsEnabled(kCompressorEfficiencyEdit));
    // Run only to have the steps handed to the host.
    logic.execute(cmd::kCalculate);
    ASSERT_TRUE(host.steps.validate);
    EXPECT_FALSE(host.steps.validate());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    // The message names the value as the user sees it on the form.
    EXPECT_NE(presenter.boxes[0].text.find("100.0"), std::string::npos) << presenter.boxes[0].text;
    EXPECT_EQ(form.focused, kCompressorEfficiencyEdit);

    // 9.95E1 is 99.5 in the percentage shown, and 99.5 / 100 = 0.995 is what the study has to hold
    // below.
    form.TypeForgettingShown(kCompressorEfficiencyEdit, "9.95E1");
    EXPECT_TRUE(host.steps.validate());
    host.steps.storeControls();
    EXPECT_DOUBLE_EQ(logic.Study().FindRealVariable("TheoCycCompEff")->value, 0.995);
}

// The close question comes exactly when the box or Parametric Studies left
// the stored study different, whatever the answer. Each row opens a study
// of two cases saved with `prepare`, then acts on the saved window.
TEST(TheoreticalCycleLogicTest, MarkedExactlyWhenTheStoredStudyChanged) {
    // Counts the runs of the dialog and lets a row change the study while it is open; without a
    // function the dialog is closed with nothing changed.
    class ParametricHost : public DocumentHost {
    public:
        void EditParametricStudy(CParametricStudy& record) override {
            ++runs;
            if (editParametric)
                editParametric(*record.owner);
        }
        std::function<void(framework::CComponent&)> editParametric;
        int runs = 0;
    };
    struct Window {
        framework::testing::RecordingPresenter presenter;
        framework::ScopedContext context{
            {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits())}};
        forms::testing::MemoryFormWindow form{kTheoreticalCycleForm};
        ParametricHost host;
        TheoreticalCycleLogic logic{form, host, host, fluids::testing::StagedRefrigerants()};
        void RunParametricStudies() {
            logic.execute(appcore::cmd::kParametricStudies);
            // Without this check, a command that did not run at all would look like a dialog
            // closed without a change.
            EXPECT_EQ(host.runs, 1);
        }
        // Plays a click in the order of the window: the box has its new state before the logic is
        // told.
        void ClickBox() {
            form.SetChecked(kParametricBox, !form.IsChecked(kParametricBox));
            logic.OnEnableParametrics();
        }
    };
    // Varied with two cases: the condensing temperature (an input of every
    // study), the heating capacity (not one of a study by cooling capacity).
    const auto vary = [](CTheoreticalCycle& study, const char* key) {
        // Gives one value for each of the two cases set with SetCaseCount below. The default
        // condensing temperature of 323.15 K becomes 323.15 and 328.15.
        framework::CRealVariable* variable = study.FindRealVariable(key);
        variable->varied = true;
        variable->caseValues = {variable->value, variable->value + 5.0};
    };
    const auto parametric = [vary](CTheoreticalCycle& study) {
        study.FindIntegerVariable("TheoCycParametrics")->value = 1;
        vary(study, "TheoCycCondTemp");
    };
    // The box stays off in the file and the varied input is one the study does not use, so
    // checking the box is what raises the question.
    const auto inactiveVaried = [vary](CTheoreticalCycle& study) { vary(study, "TheoHeatingCapacity"); };
    // Returns the action of a row: the answer is set before the click, exactly one message has to
    // appear, and the box has to end checked only after Yes.
    const auto dropQuestion = [](int answer) {
        return [answer](Window& w) {
            w.presenter.answer = answer;
            w.ClickBox();
            ASSERT_EQ(w.presenter.boxes.size(), 1u) << "the drop question";
            EXPECT_EQ(w.form.IsChecked(kParametricBox), answer == framework::kIdYes);
        };
    };
    struct Row {
        const char* name;
        std::function<void(CTheoreticalCycle&)> prepare;
        std::function<void(Window&)> act;
        bool marked;
    };
    // The mark depends on the study before and after, not on the clicks. After No the box is clear
    // again and stored as 0, as it was in the file, so nothing is left to save; after Yes the
    // stored box changes from 0 to 1.
    const Row rows[] = {
        {"the box checked", {}, [](Window& w) { w.ClickBox(); }, true},
        {"the box cleared", parametric,
         [](Window& w) {
             ASSERT_TRUE(w.form.IsChecked(kParametricBox));
             w.ClickBox();
         },
         true},
        {"No to the drop question", inactiveVaried, dropQuestion(framework::kIdNo), false},
        {"Yes to the drop question", inactiveVaried, dropQuestion(framework::kIdYes), true},
        {"Parametric Studies closed without a change", parametric, [](Window& w) { w.RunParametricStudies(); },
         false},
        {"Parametric Studies varying the evaporating temperature", parametric,
         [](Window& w) {
             // Stands for a user who varies a second input in the dialog, over -10 and -5 C, one
             // value for each case.
             w.host.editParametric = [](framework::CComponent& study) {
                 framework::CRealVariable* variable = study.FindRealVariable("TheoCycEvapTemp");
                 variable->varied = true;
                 variable->caseValues = {263.15, 268.15};
             };
             w.RunParametricStudies();
         },
         true},
    };
    // One file serves all rows; each row writes it anew before opening it.
    const std::filesystem::path file = std::filesystem::current_path() / "marked.tcf";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            CTheoreticalCycle stored;
            // Set before prepare runs, so that the two values given to a varied input find two
            // cases.
            stored.SetCaseCount(2);
            if (row.prepare)
                row.prepare(stored);
            ASSERT_EQ(framework::testing::SaveFileOf(stored, file.string()), 0);
        }
        Window window;
        // The study is opened through the command, as a user would, so that the window starts from
        // the stored state with nothing to save and any mark found below comes from the action.
        window.logic.OnInitialUpdate();
        window.host.answers = {file.string()};
        window.logic.execute(appcore::cmd::kOpen);
        ASSERT_FALSE(window.logic.IsModified());
        row.act(window);
        EXPECT_EQ(window.logic.IsModified(), row.marked);
    }
    appcore::LastFileFolder().clear();
}

}  // namespace
}  // namespace studies
