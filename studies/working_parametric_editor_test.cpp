// The working cycle's parametric dialog without its window: the record of
// the current components, the pipes and the cycle (CParametricStudy::
// SetWorkingCycle) in the dialog's rules, over a grid in memory, with real
// components and the staged refrigerant database.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "cycle/real_cycle.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/settings_files.h"
#include "studies/memory_grid_test_support.h"
#include "studies/parametric_study.h"
#include "studies/parametric_study_editor.h"
#include "testing/row_name.h"

namespace studies {
namespace {

using Cells = std::vector<std::string>;

// Serves both as the radio's index in editor.Radios() and as the index into record.groups, so it
// has to follow the order of the captions checked in the first test: Condenser is 0, Pipes 3,
// Operating Conditions 4.
constexpr int kPipesGroup = 3;
constexpr int kOperatingGroup = 4;

// The working cycle with its current components, and the dialog's logic
// opened on it.
struct Scene {
    // The hook runs when the members exist but before the record collects its variables. It can
    // therefore set up the cycle and the components (a varied variable, an exchanger type), while
    // the record's groups and the editor's lists are still to be filled.
    explicit Scene(bool showPipes = false, bool usePipes = false, const std::function<void(Scene&)>& before = {}) {
        framework::theConfiguration.SHOWPIPES = showPipes ? 1 : 0;
        cycle.FindIntegerVariable("AccUsePipes")->value = usePipes ? 1 : 0;
        if (before)
            before(*this);
        // The record comes first, since the editor's opening group, list and grid rows are taken
        // from it.
        record.SetWorkingCycle(&compressor, &condenser, &evaporator, cycle);
        editor.Initialise();
    }
    // The configuration is global and outlives the scene, so it is put back here; otherwise a
    // later test would start with the pipes shown.
    ~Scene() { framework::theConfiguration.SHOWPIPES = 0; }

    // The candidate of the group with that key, and its position.
    int Position(int group, const char* key) const {
        const auto& variables = record.groups[std::size_t(group)].variables;
        for (std::size_t i = 0; i < variables.size(); ++i)
            if (variables[i].variable->key == key)
                return int(i);
        // ADD_FAILURE marks the test as failed without leaving it, which a function returning a
        // value needs; the caller goes on with -1.
        ADD_FAILURE() << key;
        return -1;
    }
    // The texts of a row's cases only: column 0 holds the name and column 1 the units, so case n
    // stands in column n + 1.
    Cells Cases(int row) const {
        const Cells cells = grid.Row(row);
        return Cells(cells.begin() + 2, cells.end());
    }
    // The key must be one the cycle knows, as the result is dereferenced unchecked. The reference
    // is to the cycle's own variable, so it shows what Accept has written.
    framework::CRealVariable& Real(const char* key) { return *cycle.FindRealVariable(key); }
    // Chooses the candidate of the group with that key as a parameter.
    void Choose(int group, const char* key) {
        // The group goes first, because the position given to SetItemSelected counts within the
        // list of the group now open.
        editor.ChooseGroup(group);
        editor.SetItemSelected(Position(group, key), true);
    }
    // The first candidate of that kind that may be varied: its group and
    // position.
    std::pair<int, int> FirstOfKind(int kind) const {
        for (std::size_t g = 0; g < record.groups.size(); ++g) {
            // The flags may be fewer than the groups; a group without a flag counts as enabled.
            if (g < record.groupEnabled.size() && !record.groupEnabled[g])
                continue;
            const auto& variables = record.groups[g].variables;
            for (std::size_t i = 0; i < variables.size(); ++i)
                if (variables[i].kind == kind && variables[i].variable->parametric)
                    return {int(g), int(i)};
        }
        ADD_FAILURE() << "no candidate of kind " << kind;
        return {0, 0};
    }
    // A click, or a key move, onto the cell.
    void Click(int row, int col) {
        // GridClicked takes no cell, so the grid has to be moved to it before the editor is told.
        grid.Click(row, col);
        editor.GridClicked();
    }

    // Members are built in this order and destroyed in reverse. The presenter precedes the context
    // that points to it, the context is in force for the whole life of the cycle and components,
    // and the editor comes last because it is built on the record and the grid.
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    cycle::CRealCycle cycle;
    components::CCompressor compressor{"K1"};
    components::CHeatExchanger condenser{"C1"};
    components::CHeatExchanger evaporator{"E1"};
    CParametricStudy record;
    testing::MemoryGrid grid;
    // The refrigerant list: each opening with its texts; OK with the answer
    // when there is one.
    std::vector<Cells> chooserCalls;
    // Left empty, it stands for a list closed without a choice.
    std::optional<Cells> chooserAnswer;
    // The callback captures this, so a scene has to stay where it was built and not be copied or
    // moved.
    ParametricStudyEditor editor{record, grid, fluids::testing::StagedSiUnits(),
                                 fluids::testing::StagedRefrigerants(), [this](std::vector<std::string>& texts) {
                                     // Recorded before the answer replaces them, so chooserCalls
                                     // keeps the texts the list was opened with.
                                     chooserCalls.push_back(texts);
                                     if (!chooserAnswer)
                                         return false;
                                     texts = *chooserAnswer;
                                     return true;
                                 }};
};

TEST(WorkingParametricEditorTest, OpensOnTheCondenserWithoutVariedVariables) {
    struct Row {
        bool showPipes;
        bool usePipes;
        bool pipesEnabled;
    };
    // The pipes need both settings: either one alone leaves their radio disabled.
    for (const Row row : {Row{false, true, false}, Row{true, false, false}, Row{true, true, true}}) {
        Scene s(row.showPipes, row.usePipes);
        EXPECT_EQ(s.editor.CheckedRadio(), 0);
        EXPECT_EQ(s.grid.Row(0), (Cells{"", "Units", "Case 1"}));
        EXPECT_FALSE(s.editor.AutomaticFillEnabled());
        const char* const captions[] = {"Condenser", "Evaporator", "Compressor", "Pipes", "Operating Conditions"};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(s.editor.Radios()[std::size_t(i)].caption, captions[i]);
            EXPECT_FALSE(s.editor.Radios()[std::size_t(i)].hidden);
        }
        EXPECT_TRUE(s.editor.Radios()[5].hidden);
        EXPECT_EQ(!s.editor.Radios()[kPipesGroup].disabled, row.pipesEnabled);
        // Choosing a disabled group must not move the radio to it.
        s.editor.ChooseGroup(kPipesGroup);
        EXPECT_EQ(s.editor.CheckedRadio() == kPipesGroup, row.pipesEnabled);
    }
}

TEST(WorkingParametricEditorTest, RowsNameTheirComponent) {
    // Both settings are on, since the Pipes group could not be chosen otherwise.
    Scene s(true, true);
    // The list shows the prefix under "Pipes" only; the grid always.
    const std::string label = s.record.groups[0].variables[0].variable->GetLabel();
    EXPECT_EQ(s.editor.ListItems()[0], label);
    s.editor.SetItemSelected(0, true);
    EXPECT_EQ(s.grid.GetTextMatrix(1, 0), "Cond. " + label);
    s.editor.ChooseGroup(kPipesGroup);
    const std::vector<std::string>& pipes = s.editor.ListItems();
    ASSERT_FALSE(pipes.empty());
    // rfind with position 0 looks at the start of the text only, so a result of 0 means that it
    // begins with this prefix.
    EXPECT_EQ(pipes.front().rfind("Discharge Pipe ", 0), 0u);
    EXPECT_EQ(pipes.back().rfind("Cond. Out. Pipe ", 0), 0u);
    s.editor.SetItemSelected(int(pipes.size()) - 1, true);
    // Rows follow the order of choosing across groups: this is the second parameter, hence row 2.
    // Its list text already carries the prefix, so the grid shows it unchanged.
    EXPECT_EQ(s.grid.GetTextMatrix(2, 0), pipes.back());
    s.editor.ChooseGroup(kOperatingGroup);
    s.editor.SetItemSelected(s.Position(kOperatingGroup, "RealCycSubcooling"), true);
    EXPECT_EQ(s.grid.GetTextMatrix(3, 0), "Op. " + s.Real("RealCycSubcooling").GetLabel());
}

TEST(WorkingParametricEditorTest, AVariedVariableOpensItsGroupWithItsCases) {
    Scene s(false, false, [](Scene& scene) {
        framework::CRealVariable& subcooling = scene.Real("RealCycSubcooling");
        subcooling.varied = true;
        subcooling.caseValues = {2.0, 3.0, 4.0, 5.0};
    });
    // The varied variable decides which group opens, in place of the condenser at 0; its four
    // values give the grid its four case columns.
    EXPECT_EQ(s.editor.CheckedRadio(), kOperatingGroup);
    EXPECT_EQ(s.grid.Row(0), (Cells{"", "Units", "Case 1", "Case 2", "Case 3", "Case 4"}));
    EXPECT_EQ(s.Cases(1), (Cells{"2.00", "3.00", "4.00", "5.00"}));
    EXPECT_TRUE(s.editor.AutomaticFillEnabled());
}

TEST(WorkingParametricEditorTest, OkWritesTheRowsOrNothingAtAll) {
    // Two rows: subcooling over three cases, then superheat with a value
    // beyond its hard limit, which refuses OK and leaves the first row's
    // variable as it was.
    Scene s;
    s.editor.ChooseGroup(kOperatingGroup);
    s.editor.SetItemSelected(s.Position(kOperatingGroup, "RealCycSubcooling"), true);
    s.editor.SetItemSelected(s.Position(kOperatingGroup, "RealCycSuperheat"), true);
    // One case at the start and two added make three, in columns 2 to 4.
    s.editor.AddCase();
    s.editor.AddCase();
    // Written straight into the grid, as typing would be: row 1 gets 2, 3, 4 and row 2 gets 5,
    // -1000, 5, so only the second case of the second row is out of range.
    for (int col = 2; col < 5; ++col) {
        s.grid.SetTextMatrix(1, col, std::to_string(col));
        s.grid.SetTextMatrix(2, col, col == 3 ? "-1000" : "5");
    }
    const double subcooling = s.Real("RealCycSubcooling").value;
    EXPECT_FALSE(s.editor.Accept());
    EXPECT_FALSE(s.Real("RealCycSubcooling").varied);
    EXPECT_EQ(s.Real("RealCycSubcooling").value, subcooling);
    // The list of cases may have been given a size, but then each entry must still be the old
    // value and not one from the refused rows.
    EXPECT_TRUE(s.Real("RealCycSubcooling").caseValues.empty() ||
                s.Real("RealCycSubcooling").caseValues == std::vector<double>(s.Real("RealCycSubcooling").caseValues.size(), subcooling));
    ASSERT_EQ(s.presenter.boxes.size(), 1u);

    // The same editor goes on after the refusal: with the one cell corrected, the second Accept
    // writes both rows.
    s.grid.SetTextMatrix(2, 3, "6");
    ASSERT_TRUE(s.editor.Accept());
    EXPECT_TRUE(s.Real("RealCycSubcooling").varied);
    EXPECT_EQ(s.Real("RealCycSubcooling").caseValues, (std::vector<double>{2.0, 3.0, 4.0}));
    EXPECT_EQ(s.Real("RealCycSuperheat").caseValues, (std::vector<double>{5.0, 6.0, 5.0}));
    EXPECT_EQ(s.cycle.GetCaseCount(), 1) << "the cycle's box is stored by its window";

    // Without rows: nothing varied and every component without cases.
    Scene empty(false, false, [](Scene& scene) {
        framework::CRealVariable& subcooling = scene.Real("RealCycSubcooling");
        subcooling.varied = true;
        subcooling.caseValues = {2.0, 3.0};
    });
    // The variable was varied when the dialog opened, so Accept has to clear its flag and its
    // cases although no row names it any more.
    empty.editor.DeleteAllParameters();
    ASSERT_TRUE(empty.editor.Accept());
    EXPECT_FALSE(empty.Real("RealCycSubcooling").varied);
    EXPECT_TRUE(empty.Real("RealCycSubcooling").caseValues.empty());
}

// Where this dialog's rules differ from the other studies' dialog, each a
// scene of its own.
struct WorkingScene {
    // Used for the test's name and in failure messages, so it should state the rule being checked.
    const char* name;
    std::function<void()> run;
};
// GoogleTest finds this overload through the namespace of WorkingScene, so it has to stay in the
// same one.
void PrintTo(const WorkingScene& scene, std::ostream* out) { *out << scene.name; }

// The list is built on the first call and holds only functions; each Scene is made when its test
// runs, so no state passes from one to the next.
const std::vector<WorkingScene>& WorkingScenes() {
    static const std::vector<WorkingScene> scenes = {
        {"Apply cuts an integer row to integers: 1 to 2 over five cases gives 1, 1, 1, 1, 2",
         [] {
             // A plate condenser: its count of plates is an integer.
             Scene s(false, false, [](Scene& scene) {
                 // Set in the hook because the type must be in place when the record collects the
                 // condenser's variables.
                 scene.condenser.FindStringVariable("ExchangerType")->value = "Plates";
             });
             const auto [group, item] = s.FirstOfKind(framework::kIntegerKind);
             s.editor.ChooseGroup(group);
             s.editor.SetItemSelected(item, true);
             s.Choose(kOperatingGroup, "RealCycSubcooling");
             // Four more cases make five, so Apply divides the range into four steps.
             for (int i = 0; i < 4; ++i)
                 s.editor.AddCase();
             s.Click(1, 2);
             s.editor.SetInitialText("1");
             s.editor.SetFinalText("2");
             s.editor.Apply();
             // The step is (2 - 1) / 4 = 0.25, giving 1, 1.25, 1.5, 1.75, 2. Cutting leaves 1, 1,
             // 1, 1, 2, where rounding to nearest would already give 2 at 1.5.
             EXPECT_EQ(s.Cases(1), (Cells{"1", "1", "1", "1", "2"}));
             // A row of reals keeps its unit's decimals.
             s.Click(2, 2);
             s.editor.SetInitialText("10");
             s.editor.SetFinalText("20");
             s.editor.Apply();
             // The step is 2.5. The cases between show two decimals, while the first and last keep
             // the texts as typed, "10" and "20".
             EXPECT_EQ(s.Cases(2), (Cells{"10", "12.50", "15.00", "17.50", "20"}));
         }},
        {"Delete All Parameters leaves one empty case whatever the number before",
         [] {
             Scene s(false, false, [](Scene& scene) {
                 framework::CRealVariable& subcooling = scene.Real("RealCycSubcooling");
                 subcooling.varied = true;
                 subcooling.caseValues = {2.0, 3.0, 4.0, 5.0};
             });
             s.editor.DeleteAllParameters();
             EXPECT_EQ(s.editor.CaseCount(), 1);
             // Only the header row is left.
             EXPECT_EQ(s.grid.GetRows(), 1);
             EXPECT_EQ(s.grid.Row(0), (Cells{"", "Units", "Case 1"}));
             EXPECT_EQ(s.editor.ListSelection(), std::vector<bool>(s.editor.ListItems().size(), false));
             EXPECT_FALSE(s.editor.AutomaticFillEnabled());
             // A parameter chosen now has its one case filled: OK takes it.
             s.Choose(kOperatingGroup, "RealCycSuperheat");
             EXPECT_EQ(s.Cases(1), (Cells{"5.00"}));
             EXPECT_TRUE(s.editor.Accept());
             EXPECT_TRUE(s.presenter.boxes.empty());
             EXPECT_TRUE(s.Real("RealCycSuperheat").varied);
         }},
        {"Remove Case with one case empties it",
         [] {
             Scene s;
             s.Choose(kOperatingGroup, "RealCycSubcooling");
             s.Choose(kOperatingGroup, "RealCycSuperheat");
             s.Click(1, 2);
             // A case is a column through all rows, so the superheat's cell is emptied too, though
             // the click was on the subcooling row.
             s.editor.RemoveCase();
             EXPECT_EQ(s.editor.CaseCount(), 1);
             EXPECT_EQ(s.grid.Row(0), (Cells{"", "Units", "Case 1"}));
             EXPECT_EQ(s.Cases(1), (Cells{""}));
             EXPECT_EQ(s.Cases(2), (Cells{""}));
         }},
        {"the refrigerant as a parameter disables Automatic Fill in; a click on its case opens the list",
         [] {
             Scene s;
             s.Choose(kOperatingGroup, "RealCycleRefrigerant");
             EXPECT_FALSE(s.editor.AutomaticFillEnabled());
             // Set before the click, as the list is opened and answered within it.
             s.chooserAnswer = Cells{"R134a"};
             s.Click(1, 2);
             // The list opens with the refrigerant already in the cell.
             EXPECT_EQ(s.chooserCalls, (std::vector<Cells>{{"R22"}}));
             EXPECT_EQ(s.Cases(1), (Cells{"R134a"}));
             EXPECT_FALSE(s.editor.AutomaticFillEnabled());
             EXPECT_FALSE(s.editor.ApplyEnabled());
         }},
        {"a click or key move onto a row of numbers checks Automatic Fill in; onto a text row it has none",
         [] {
             Scene s;
             s.Choose(kOperatingGroup, "RealCycSubcooling");
             s.Choose(kOperatingGroup, "RealCycleRefrigerant");
             // The second case gives the grid a column 3 to click on.
             s.editor.AddCase();
             s.Click(1, 3);
             EXPECT_TRUE(s.editor.AutomaticFillEnabled());
             EXPECT_TRUE(s.editor.AutomaticFillChecked());
             EXPECT_TRUE(s.editor.ValueEditsEnabled());
             EXPECT_TRUE(s.editor.ApplyEnabled());
             EXPECT_EQ(s.editor.InitialText(), "5.00");
             EXPECT_EQ(s.editor.FinalText(), "5.00");
             s.Click(2, 2);
             // No answer is set, so the list opens once and is closed without a choice; the edits
             // are still emptied and disabled by the move to a text row.
             EXPECT_EQ(s.chooserCalls.size(), 1u);
             EXPECT_FALSE(s.editor.AutomaticFillEnabled());
             EXPECT_FALSE(s.editor.ValueEditsEnabled());
             EXPECT_FALSE(s.editor.ApplyEnabled());
             EXPECT_EQ(s.editor.InitialText(), "");
             EXPECT_EQ(s.editor.FinalText(), "");
             // Back on the numbers, then the box cleared: the edits empty.
             s.Click(1, 2);
             EXPECT_EQ(s.editor.InitialText(), "5.00");
             // The current row still holds numbers here, so it is the box alone that empties and
             // disables the edits.
             s.editor.SetAutomaticFill(false);
             EXPECT_FALSE(s.editor.ValueEditsEnabled());
             EXPECT_FALSE(s.editor.ApplyEnabled());
             EXPECT_EQ(s.editor.InitialText(), "");
             EXPECT_EQ(s.editor.FinalText(), "");
             EXPECT_TRUE(s.editor.KeysActAsClicks());
         }},
    };
    return scenes;
}

class WorkingDialogRules : public ::testing::TestWithParam<WorkingScene> {};

TEST_P(WorkingDialogRules, Scene) { GetParam().run(); }

// The scenes' names are sentences, while GoogleTest wants names of letters and digits, hence
// RowName. Test names must also be unique, so two scenes may not share a name.
INSTANTIATE_TEST_SUITE_P(WorkingParametricEditorTest, WorkingDialogRules, ::testing::ValuesIn(WorkingScenes()),
                         [](const auto& info) { return calyx::testing::RowName(info.param.name); });

}  // namespace
}  // namespace studies
