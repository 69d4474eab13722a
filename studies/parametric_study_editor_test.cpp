// The parametric-studies dialog's rules without its window: a theoretical
// study and a two-group stand-in for the stand-alone study, over a grid in
// memory, with the real refrigerant database of a few staged fluids.
#include "studies/parametric_study_editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/unit_systems.h"
#include "studies/memory_grid_test_support.h"
#include "studies/parametric_study.h"
#include "studies/stand_alone_corvex.h"
#include "studies/theoretical_cycle.h"
#include "studies/two_group_study_test_support.h"
#include "testing/row_name.h"

namespace studies {
namespace {

using Cells = std::vector<std::string>;
using testing::MemoryGrid;
using testing::TwoGroupStudy;

// Candidates of the theoretical group, in label order.
constexpr int kCompressorEfficiency = 0;
constexpr int kCondensationPressureDrop = 2;
constexpr int kCondensationTemperature = 3;
constexpr int kEvaporationTemperature = 6;
constexpr int kHeatLosses = 9;
constexpr int kRefrigerant = 10;

const std::string kDegreesCelsius =
    "\xB0"
    "C";

const fluids::CRefrigerantDatabase& Refrigerants() {
    const fluids::CRefrigerantDatabase& database = fluids::testing::StagedRefrigerants();
    EXPECT_EQ(database.GetRefrigerants().size(), 3u) << "the staged fluids did not load";
    return database;
}

const framework::CUnitSystems& SiUnits() { return fluids::testing::StagedSiUnits(); }

// Records every box; questions take their answers in order (Yes when none
// is left).
class QueuePresenter : public framework::MessagePresenter {
public:
    struct Box {
        char kind;  // 'e' error, 'p' plain, 'q' question
        std::string text;
        bool operator==(const Box&) const = default;
        friend void PrintTo(const Box& box, std::ostream* out) { *out << box.kind << " \"" << box.text << "\""; }
    };
    void ShowError(const std::string&, const std::string& text) override { boxes.push_back({'e', text}); }
    void ShowPlain(const std::string&, const std::string& text) override { boxes.push_back({'p', text}); }
    int AskYesNo(const std::string&, const std::string& text) override {
        boxes.push_back({'q', text});
        if (answers.empty())
            return framework::kIdYes;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<Box> boxes;
    std::deque<int> answers;
};

// A theoretical study of the given case count; more than one case turns its
// parametric studies on.
std::shared_ptr<CTheoreticalCycle> Theoretical(int cases) {
    auto study = std::make_shared<CTheoreticalCycle>();
    if (cases > 1) {
        study->FindIntegerVariable("TheoCycParametrics")->value = 1;
        study->SetCaseCount(cases);
    }
    return study;
}

// One dialog's logic over its study, opened.
struct ParametricScene {
    ParametricScene(std::shared_ptr<framework::CComponent> owned,
                    const std::function<void(CParametricStudy&)>& fill)
        : study(std::move(owned)),
          context({.unitSystems = const_cast<framework::CUnitSystems*>(&SiUnits()), .presenter = &presenter}),
          editor(record, grid, SiUnits(), Refrigerants(), [this](std::vector<std::string>& texts) {
              chooserCalls.push_back(texts);
              if (!chooserAnswer)
                  return false;
              texts = *chooserAnswer;
              return true;
          }) {
        fill(record);
        editor.Initialise();
    }
    explicit ParametricScene(const std::shared_ptr<CTheoreticalCycle>& theoretical)
        : ParametricScene(theoretical, [&](CParametricStudy& r) { r.SetTheoreticalCycle(*theoretical); }) {}
    explicit ParametricScene(const std::shared_ptr<TwoGroupStudy>& twoGroups)
        : ParametricScene(twoGroups, [&](CParametricStudy& r) { r.SetStandAloneCorvex(*twoGroups); }) {}

    framework::CVariable* Candidate(int group, int item) const {
        return record.groups[std::size_t(group)].variables[std::size_t(item)].variable;
    }
    std::vector<std::string> Headers() const { return grid.Row(0); }
    // The case cells of a grid row.
    Cells Cases(int row) const {
        const Cells cells = grid.Row(row);
        return cells.size() > 2 ? Cells(cells.begin() + 2, cells.end()) : Cells{};
    }
    void SetCases(int row, const Cells& texts) {
        for (std::size_t k = 0; k < texts.size(); ++k)
            grid.SetTextMatrix(row, 2 + int(k), texts[k]);
    }
    void Select(std::initializer_list<int> items) {
        for (int item : items)
            editor.SetItemSelected(item, true);
    }

    std::shared_ptr<framework::CComponent> study;
    QueuePresenter presenter;
    framework::ScopedContext context;
    CParametricStudy record;
    MemoryGrid grid;
    std::vector<std::vector<std::string>> chooserCalls;
    std::optional<std::vector<std::string>> chooserAnswer;
    ParametricStudyEditor editor;
};

const QueuePresenter::Box kEmptyCaseBox{'e', "You have to introduce values for all cases of selected variables."};

// The dialog's edge cases, each a scene of its own that runs as a test of its
// own.
struct EditorScene {
    const char* name;
    std::function<void()> run;
};
void PrintTo(const EditorScene& scene, std::ostream* out) { *out << scene.name; }

const std::vector<EditorScene>& EditorScenes() {
    static const std::vector<EditorScene> scenes = {
        {"a single-case theoretical study opens with Case 1, no row and its radio without the frame",
         [] {
             ParametricScene s(Theoretical(1));
             EXPECT_EQ(s.editor.CaseCount(), 1);
             EXPECT_EQ(s.grid.GetRows(), 1);
             EXPECT_EQ(s.Headers(), (Cells{"", "Units", "Case 1"}));
             EXPECT_EQ(s.grid.fixedRows, 1);
             EXPECT_EQ(s.grid.fixedCols, 2);
             EXPECT_EQ(s.grid.colWidths.at(0), 3500);
             EXPECT_EQ(s.grid.GetColSel(), 2);
             EXPECT_EQ(s.grid.GetRowSel(), 0);
             EXPECT_TRUE(s.editor.FrameHidden());
             EXPECT_FALSE(s.editor.Radios()[0].hidden);
             EXPECT_EQ(s.editor.Radios()[0].caption, "Theoretical Cycle");
             for (int i = 1; i < 7; ++i)
                 EXPECT_TRUE(s.editor.Radios()[std::size_t(i)].hidden) << i;
             EXPECT_EQ(s.editor.CheckedRadio(), 0);
             EXPECT_EQ(s.editor.ListItems().size(), 12u);
             EXPECT_EQ(s.editor.ListItems()[kRefrigerant], "Refrigerant");
             EXPECT_EQ(s.editor.ListSelection(), std::vector<bool>(12, false));
             EXPECT_FALSE(s.editor.AutomaticFillEnabled());
             EXPECT_FALSE(s.editor.ApplyEnabled());
             EXPECT_TRUE(s.grid.bindings.empty());
         }},
        {"a varied study shows its rows with their case values and its radios in their frame",
         [] {
             auto study = std::make_shared<TwoGroupStudy>(true, 3);
             auto* inlet = study->FindRealVariable("InletTemp");
             inlet->varied = true;
             inlet->caseValues = {283.15, 293.15};  // fewer values than cases
             ParametricScene s(study);
             EXPECT_FALSE(s.editor.FrameHidden());
             EXPECT_EQ(s.editor.Radios()[0].caption, "Heat Exchanger");
             EXPECT_EQ(s.editor.Radios()[1].caption, "Internal Fluid");
             EXPECT_FALSE(s.editor.Radios()[1].hidden);
             EXPECT_TRUE(s.editor.Radios()[2].hidden);
             EXPECT_EQ(s.editor.ListItems(), (Cells{"Rows", "Tube Length"}));
             EXPECT_EQ(s.editor.ListSelection(), (std::vector<bool>{false, false}));
             EXPECT_EQ(s.Headers(), (Cells{"", "Units", "Case 1", "Case 2", "Case 3"}));
             EXPECT_EQ(s.grid.Row(1), (Cells{"Inlet Temperature", kDegreesCelsius, "10.00", "20.00", ""}));
             s.editor.ChooseGroup(1);
             EXPECT_EQ(s.editor.ListItems(), (Cells{"Inlet Temperature"}));
             EXPECT_EQ(s.editor.ListSelection(), (std::vector<bool>{true}));
             ASSERT_EQ(s.grid.bindings.size(), 1u);
             EXPECT_EQ(s.grid.bindings[0].variable, inlet);
         }},
        {"a chosen parameter fills case 1 only, and OK refuses the others with 5300",
         [] {
             auto study = Theoretical(3);
             ParametricScene s(study);
             s.Select({kEvaporationTemperature});
             EXPECT_EQ(s.grid.Row(1), (Cells{"Evaporation Temperature", kDegreesCelsius, "0.00", "", ""}));
             EXPECT_EQ(s.grid.GetRowSel(), 1);
             EXPECT_EQ(s.editor.ListSelection()[kEvaporationTemperature], true);
             EXPECT_FALSE(s.editor.Accept());
             EXPECT_EQ(s.presenter.boxes, std::vector{kEmptyCaseBox});
             EXPECT_EQ(s.grid.GetRow(), 1);
             EXPECT_EQ(s.grid.GetCol(), 3);
             EXPECT_EQ(s.grid.GetColSel(), 3);
             EXPECT_FALSE(study->FindRealVariable("TheoCycEvapTemp")->varied) << "nothing written";
         }},
        {"removing the second of three parameters moves the third up",
         [] {
             ParametricScene s(Theoretical(2));
             s.Select({kCondensationTemperature, kEvaporationTemperature, kHeatLosses});
             s.SetCases(1, {"50.00", "45"});
             s.SetCases(2, {"0.00", "5"});
             s.SetCases(3, {"5.0", "7"});
             s.editor.SetItemSelected(kEvaporationTemperature, false);
             EXPECT_EQ(s.grid.GetRows(), 3);
             EXPECT_EQ(s.grid.Row(1), (Cells{"Condensation Temperature", kDegreesCelsius, "50.00", "45"}));
             EXPECT_EQ(s.grid.Row(2), (Cells{"Heat losses", "%", "5.0", "7"}));
             EXPECT_EQ(s.grid.GetRowSel(), 2);
             const std::vector<framework::VariableEntry> expected{{s.Candidate(0, kCondensationTemperature), 0},
                                                                  {s.Candidate(0, kHeatLosses), 0}};
             EXPECT_EQ(s.editor.RowBindings(), expected);
             EXPECT_EQ(s.grid.bindings, expected);
             EXPECT_EQ(s.editor.VariedList(), (std::vector<ParametricStudyEditor::Parameter>{
                                                  {0, kCondensationTemperature}, {0, kHeatLosses}}));
             EXPECT_FALSE(s.editor.ListSelection()[kEvaporationTemperature]);
         }},
        {"Add Case with case 1 of three selected inserts an empty case 2",
         [] {
             ParametricScene s(Theoretical(3));
             s.Select({kCondensationTemperature, kEvaporationTemperature});
             s.SetCases(1, {"1", "2", "3"});
             s.SetCases(2, {"4", "5", "6"});
             s.grid.Click(1, 2);
             s.editor.GridClicked();
             s.editor.AddCase();
             EXPECT_EQ(s.editor.CaseCount(), 4);
             EXPECT_EQ(s.Headers(), (Cells{"", "Units", "Case 1", "Case 2", "Case 3", "Case 4"}));
             EXPECT_EQ(s.Cases(1), (Cells{"1", "", "2", "3"}));
             EXPECT_EQ(s.Cases(2), (Cells{"4", "", "5", "6"}));
             EXPECT_EQ(s.grid.GetColSel(), 5);
             s.editor.AddCase();  // the selection is on the last case now: appended
             EXPECT_EQ(s.Cases(1), (Cells{"1", "", "2", "3", ""}));
         }},
        {"Remove Case drops the selected case; a click on the label column keeps the case selected",
         [] {
             ParametricScene s(Theoretical(3));
             s.Select({kEvaporationTemperature});
             s.SetCases(1, {"1", "2", "3"});
             s.grid.Click(1, 3);
             s.editor.GridClicked();
             s.grid.Click(1, 0);
             s.editor.GridClicked();
             EXPECT_EQ(s.grid.GetColSel(), 3);
             EXPECT_EQ(s.grid.GetCol(), 3);
             s.editor.RemoveCase();
             EXPECT_EQ(s.editor.CaseCount(), 2);
             EXPECT_EQ(s.grid.Row(1), (Cells{"Evaporation Temperature", kDegreesCelsius, "1", "3"}));
             EXPECT_EQ(s.Headers(), (Cells{"", "Units", "Case 1", "Case 2"}));
             s.grid.Click(1, 1);  // the unit column
             s.editor.GridClicked();
             s.editor.RemoveCase();
             EXPECT_EQ(s.Cases(1), (Cells{"1"}));
             s.editor.RemoveCase();  // never below one case
             EXPECT_EQ(s.editor.CaseCount(), 1);
             EXPECT_EQ(s.grid.GetCols(), 3);
             EXPECT_EQ(s.Cases(1), (Cells{"1"})) << "the last case keeps its value";
         }},
        {"Apply 10 to 20 over five cases: the ends as typed, the steps with the unit's decimals",
         [] {
             ParametricScene s(Theoretical(5));
             s.Select({kEvaporationTemperature});
             s.grid.Click(1, 2);
             s.editor.GridClicked();
             EXPECT_TRUE(s.editor.AutomaticFillEnabled());
             EXPECT_FALSE(s.editor.ValueEditsEnabled());
             s.editor.SetAutomaticFill(true);
             EXPECT_TRUE(s.editor.ValueEditsEnabled());
             EXPECT_EQ(s.editor.InitialText(), "0.00");
             EXPECT_EQ(s.editor.FinalText(), "0.00");
             EXPECT_TRUE(s.editor.ApplyEnabled());
             s.editor.SetInitialText("10");
             s.editor.SetFinalText("");
             EXPECT_FALSE(s.editor.ApplyEnabled());
             s.editor.SetFinalText("20");
             EXPECT_TRUE(s.editor.ApplyEnabled());
             s.editor.Apply();
             EXPECT_EQ(s.Cases(1), (Cells{"10", "12.50", "15.00", "17.50", "20"}));
             EXPECT_EQ(s.grid.GetColSel(), 6);
         }},
        {"Apply on an integer row writes the steps with its unit's decimals: 1 to 2 gives 1, 1, 2, 2, 2",
         [] {
             ParametricScene s(std::make_shared<TwoGroupStudy>(true, 5));
             s.Select({0});
             ASSERT_EQ(s.grid.GetTextMatrix(1, 0), "Rows");
             s.grid.Click(1, 2);
             s.editor.GridClicked();
             s.editor.SetAutomaticFill(true);
             s.editor.SetInitialText("1");
             s.editor.SetFinalText("2");
             s.editor.Apply();
             EXPECT_EQ(s.Cases(1), (Cells{"1", "1", "2", "2", "2"}));
         }},
        {"Apply reads both ends whole: one that is no number is refused quoting it and nothing changes",
         [] {
             for (const int cases : {1, 4}) {
                 for (const auto& [initial, final] : {std::pair{"1-2", "20"}, std::pair{"10", "2O"}}) {
                     SCOPED_TRACE(::testing::Message() << cases << ": " << initial << " to " << final);
                     ParametricScene s(Theoretical(cases));
                     s.Select({kEvaporationTemperature});
                     s.grid.Click(1, 2);
                     s.editor.GridClicked();
                     s.editor.SetAutomaticFill(true);
                     const Cells before = s.Cases(1);
                     s.editor.SetInitialText(initial);
                     s.editor.SetFinalText(final);
                     s.editor.Apply();
                     EXPECT_EQ(s.editor.CaseCount(), cases);
                     EXPECT_EQ(s.Cases(1), before);
                     const std::string refused = std::string(initial) == "10" ? final : initial;
                     ASSERT_EQ(s.presenter.boxes.size(), 1u);
                     EXPECT_EQ(s.presenter.boxes[0].text, "\"" + refused + "\" is not a number this box takes.");
                 }
             }
             // "1,5" reads as 1.5, "3E1" as 30.
             ParametricScene s(Theoretical(3));
             s.Select({kEvaporationTemperature});
             s.grid.Click(1, 2);
             s.editor.GridClicked();
             s.editor.SetAutomaticFill(true);
             s.editor.SetInitialText("1,5");
             s.editor.SetFinalText("3E1");
             s.editor.Apply();
             EXPECT_EQ(s.Cases(1), (Cells{"1,5", "15.75", "3E1"}));
         }},
        {"Apply over one case adds a second case for the final value",
         [] {
             ParametricScene s(Theoretical(1));
             s.Select({kCompressorEfficiency});
             s.grid.Click(1, 2);
             s.editor.SetAutomaticFill(true);
             s.editor.SetInitialText("0.6");
             s.editor.SetFinalText("0.8");
             s.editor.Apply();
             EXPECT_EQ(s.editor.CaseCount(), 2);
             EXPECT_EQ(s.Cases(1), (Cells{"0.6", "0.8"}));
         }},
        {"no Apply without a parameter row current, and none on the refrigerant row",
         [] {
             ParametricScene s(Theoretical(3));
             s.editor.SetAutomaticFill(true);
             s.editor.SetInitialText("1");
             s.editor.SetFinalText("2");
             EXPECT_FALSE(s.editor.AutomaticFillEnabled());
             EXPECT_FALSE(s.editor.ApplyEnabled()) << "no parameter row";
             s.editor.Apply();
             EXPECT_EQ(s.Headers(), (Cells{"", "Units", "Case 1", "Case 2", "Case 3"}));
             s.Select({kRefrigerant});
             s.grid.Click(1, 2);
             s.editor.GridClicked();
             EXPECT_FALSE(s.editor.ApplyEnabled());
             s.editor.Apply();
             EXPECT_EQ(s.Cases(1), (Cells{"R22", "", ""}));
         }},
        {"Delete All Parameters keeps the cases; a new parameter is bound to row 1",
         [] {
             ParametricScene s(Theoretical(3));
             s.Select({kCondensationTemperature, kEvaporationTemperature});
             s.editor.DeleteAllParameters();
             EXPECT_EQ(s.grid.GetRows(), 1);
             EXPECT_EQ(s.editor.CaseCount(), 3);
             EXPECT_EQ(s.Headers(), (Cells{"", "Units", "Case 1", "Case 2", "Case 3"}));
             EXPECT_EQ(s.editor.ListSelection(), std::vector<bool>(12, false));
             EXPECT_TRUE(s.grid.bindings.empty());
             EXPECT_FALSE(s.editor.AutomaticFillEnabled());
             s.Select({kHeatLosses});
             ASSERT_EQ(s.grid.bindings.size(), 1u);
             EXPECT_EQ(s.grid.bindings[0].variable, s.Candidate(0, kHeatLosses));
             EXPECT_EQ(s.grid.Row(1), (Cells{"Heat losses", "%", "5.0", "", ""}));
         }},
        {"soft limits below and above ask the same question; Yes to both writes the cases",
         [] {
             auto study = std::make_shared<TwoGroupStudy>(true, 3);
             ParametricScene s(study);
             s.editor.ChooseGroup(1);
             s.Select({0});
             EXPECT_EQ(s.grid.Row(1), (Cells{"Inlet Temperature", kDegreesCelsius, "26.85", "", ""}));
             s.SetCases(1, {"26.85", "-10", "100"});
             EXPECT_TRUE(s.editor.Accept());
             const std::vector<QueuePresenter::Box> questions{
                 {'q', "Inlet Temperature should be greater than -3.15 " + kDegreesCelsius +
                           ". Do you want to continue anyway?"},
                 {'q', "Inlet Temperature should be lower than 76.85 " + kDegreesCelsius +
                           ". Do you want to continue anyway?"}};
             EXPECT_EQ(s.presenter.boxes, questions);
             const auto* inlet = study->FindRealVariable("InletTemp");
             EXPECT_TRUE(inlet->varied);
             ASSERT_EQ(inlet->caseValues.size(), 3u);
             EXPECT_NEAR(inlet->caseValues[1], 263.15, 1e-9);
             EXPECT_NEAR(inlet->caseValues[2], 373.15, 1e-9);
             const auto* length = study->Exchanger().FindRealVariable("Length");
             EXPECT_FALSE(length->varied);
             EXPECT_EQ(length->caseValues, (std::vector<double>{1.0, 1.0, 1.0}));
         }},
        {"No to a soft-limit question shows its group and opens the cell's edit",
         [] {
             auto study = std::make_shared<TwoGroupStudy>(true, 3);
             ParametricScene s(study);
             s.editor.ChooseGroup(1);
             s.Select({0});
             s.SetCases(1, {"26.85", "-10", "100"});
             s.editor.ChooseGroup(0);
             s.presenter.answers = {framework::kIdYes, framework::kIdNo};
             EXPECT_FALSE(s.editor.Accept());
             EXPECT_EQ(s.presenter.boxes.size(), 2u);
             EXPECT_EQ(s.editor.CheckedRadio(), 1);
             EXPECT_EQ(s.editor.ListSelection(), (std::vector<bool>{true}));
             EXPECT_EQ(s.grid.GetRow(), 1);
             EXPECT_EQ(s.grid.GetCol(), 4);
             EXPECT_EQ(s.grid.openedEdits, (std::vector<MemoryGrid::Cell>{{1, 4}}));
             EXPECT_FALSE(study->FindRealVariable("InletTemp")->varied) << "nothing written";
         }},
        {"a hard limit is shown in an OK box before any soft-limit question",
         [] {
             ParametricScene s(std::make_shared<TwoGroupStudy>(true, 3));
             s.editor.ChooseGroup(1);
             s.Select({0});
             s.SetCases(1, {"-10", "-30", "500"});
             EXPECT_FALSE(s.editor.Accept());
             EXPECT_EQ(s.presenter.boxes,
                       (std::vector<QueuePresenter::Box>{
                           {'p', "Inlet Temperature must be greater than -23.15 " + kDegreesCelsius + "."}}));
             EXPECT_EQ(s.grid.GetCol(), 3);
         }},
        {"a refrigerant the database does not hold, exactly, is refused with 5301",
         [] {
             ParametricScene s(Theoretical(3));
             s.Select({kRefrigerant});
             s.SetCases(1, {"R22", "R134a", "r22"});
             EXPECT_FALSE(s.editor.Accept());
             EXPECT_EQ(s.presenter.boxes,
                       (std::vector<QueuePresenter::Box>{
                           {'e', "Selected Refrigerant is not available. Select another one, please."}}));
             EXPECT_EQ(s.grid.GetCol(), 4);
             s.SetCases(1, {"R22", "R134a", "R410A"});
             EXPECT_TRUE(s.editor.Accept());
         }},
        {"a click on the refrigerant row opens the list on its cases and writes the names from case 1",
         [] {
             ParametricScene s(Theoretical(3));
             s.Select({kRefrigerant});
             s.SetCases(1, {"R22", "", "R410A"});
             s.grid.Click(1, 3);
             s.editor.GridClicked();  // cancelled: nothing changes
             s.chooserAnswer = Cells{"R134a", "R134a"};
             s.grid.Click(1, 0);
             s.editor.GridClicked();
             EXPECT_EQ(s.chooserCalls, (std::vector<Cells>{{"R22", "", "R410A"}, {"R22", "", "R410A"}}));
             EXPECT_EQ(s.Cases(1), (Cells{"R134a", "R134a", ""}));
             s.Select({kEvaporationTemperature});
             s.grid.Click(2, 2);
             s.editor.GridClicked();
             EXPECT_EQ(s.chooserCalls.size(), 2u) << "only the refrigerant row opens the list";
         }},
        {"OK without a parameter row clears every varied flag and gives the study no case",
         [] {
             auto study = Theoretical(3);
             auto* evaporation = study->FindRealVariable("TheoCycEvapTemp");
             evaporation->varied = true;
             evaporation->caseValues = {283.15, 293.15, 303.15};
             ParametricScene s(study);
             EXPECT_EQ(s.grid.Row(1),
                       (Cells{"Evaporation Temperature", kDegreesCelsius, "10.00", "20.00", "30.00"}));
             s.editor.SetItemSelected(kEvaporationTemperature, false);
             EXPECT_TRUE(s.editor.Accept());
             EXPECT_TRUE(s.presenter.boxes.empty());
             for (const framework::VariableEntry& entry : s.record.groups[0].variables) {
                 SCOPED_TRACE(entry.variable->label);
                 EXPECT_FALSE(entry.variable->varied);
                 EXPECT_EQ(framework::CaseValueCount(entry), 0);
             }
         }},
        {"a seventh parameter is refused with 5200 and deselected",
         [] {
             ParametricScene s(Theoretical(1));
             s.Select({0, 1, 2, 3, 4, 5});
             EXPECT_TRUE(s.presenter.boxes.empty());
             s.Select({6});
             EXPECT_EQ(
                 s.presenter.boxes,
                 (std::vector<QueuePresenter::Box>{{'e', "The number of parameters can't be greater than 6."}}));
             EXPECT_EQ(s.grid.GetRows(), 7);
             EXPECT_FALSE(s.editor.ListSelection()[6]);
             EXPECT_EQ(s.editor.ParameterCount(), 6);
         }},
        {"a twenty-first case is refused with 5210",
         [] {
             ParametricScene s(Theoretical(19));
             s.editor.AddCase();
             EXPECT_EQ(s.grid.GetCols(), 22);
             EXPECT_TRUE(s.presenter.boxes.empty());
             s.editor.AddCase();
             EXPECT_EQ(s.presenter.boxes,
                       (std::vector<QueuePresenter::Box>{{'e', "The number of cases must be less than 20."}}));
             EXPECT_EQ(s.grid.GetCols(), 22);
             EXPECT_EQ(s.editor.CaseCount(), 20);
         }},
    };
    return scenes;
}

class EdgeCasesOfTheDialog : public ::testing::TestWithParam<EditorScene> {};

TEST_P(EdgeCasesOfTheDialog, ParametricScene) { GetParam().run(); }

INSTANTIATE_TEST_SUITE_P(ParametricStudyEditorTest, EdgeCasesOfTheDialog, ::testing::ValuesIn(EditorScenes()),
                         [](const auto& info) { return calyx::testing::RowName(info.param.name); });

// The write-back reaches the solver's input: both parameters flagged with
// their three values in SI, the other inputs with one value.
TEST(ParametricStudyEditorTest, AcceptedParametersReachTheSolverInput) {
    auto study = Theoretical(3);
    ParametricScene s(study);
    s.Select({kCondensationTemperature, kEvaporationTemperature});
    s.SetCases(1, {"40", "45", "50"});
    s.SetCases(2, {"-10", "-5", "0"});
    ASSERT_TRUE(s.editor.Accept());
    const std::string input = study->BuildKestrelInput();
    EXPECT_NE(input.find("estudios'\r\n3\r\n'Numero de parametros'\r\n2\r\n"), std::string::npos) << input;
    EXPECT_NE(input.find("'Condensation Temperature'\r\n1\r\n3.131500E+002,3.181500E+002,3.231500E+002\r\n"),
              std::string::npos)
        << input;
    EXPECT_NE(input.find("'Evaporation Temperature'\r\n1\r\n2.631500E+002,2.681500E+002,2.731500E+002\r\n"),
              std::string::npos)
        << input;
    EXPECT_NE(input.find("'Refrigerant'\r\n0\r\n'R22'\r\n"), std::string::npos) << input;
}

// Opened and accepted with nothing typed, a case keeps the exact value it
// was shown from (0.12345 °C shows as "0.12", 32.22 °F), in
// either unit system; a typed case stores what was typed, and the values
// move along with the cases inserted and removed.
TEST(ParametricStudyEditorTest, UntouchedCasesKeepTheValuesTheyWereShownFrom) {
    struct Row {
        const char* name;
        int system;
        std::function<void(ParametricStudyEditor&, MemoryGrid&)> edit;
        std::vector<double> stored;  // SI; NaN: the value typed
    };
    const double c0 = 273.15 + 0.12345, c1 = 323.15 + 1e-9, c2 = 330.123456;
    const double typed = std::nan("");
    const Row rows[] = {
        {"SI, nothing typed", 0, {}, {c0, c1, c2}},
        {"Imperial, nothing typed", 1, {}, {c0, c1, c2}},
        {"SI, the second case typed",
         0,
         [](ParametricStudyEditor&, MemoryGrid& grid) { grid.SetTextMatrix(1, 3, "60,5"); },
         {c0, typed, c2}},
        {"Imperial, a case inserted after the first and typed",
         1,
         [](ParametricStudyEditor& editor, MemoryGrid& grid) {
             grid.SetColSel(2);
             editor.AddCase();
             grid.SetTextMatrix(1, 3, "60,5");
         },
         {c0, typed, c1, c2}},
        {"SI, the first case removed",
         0,
         [](ParametricStudyEditor& editor, MemoryGrid& grid) {
             grid.SetColSel(2);
             editor.RemoveCase();
         },
         {c1, c2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        framework::CUnitSystems units = SiUnits();
        units.SetCurrentSystem(row.system);
        QueuePresenter presenter;
        const framework::ScopedContext context({.unitSystems = &units, .presenter = &presenter});
        auto study = Theoretical(3);
        CParametricStudy record;
        record.SetTheoreticalCycle(*study);
        auto* condensation = dynamic_cast<framework::CRealVariable*>(
            record.groups[0].variables[std::size_t(kCondensationTemperature)].variable);
        ASSERT_NE(condensation, nullptr);
        condensation->varied = true;
        condensation->caseValues = {c0, c1, c2};
        MemoryGrid grid;
        ParametricStudyEditor editor(record, grid, units, Refrigerants(), {});
        editor.Initialise();
        ASSERT_EQ(grid.GetTextMatrix(1, 2), row.system == 0 ? "0.12" : "32.22");
        if (row.edit)
            row.edit(editor, grid);
        ASSERT_TRUE(editor.Accept());
        EXPECT_TRUE(presenter.boxes.empty());
        ASSERT_EQ(condensation->caseValues.size(), row.stored.size());
        for (std::size_t k = 0; k < row.stored.size(); ++k) {
            SCOPED_TRACE(k);
            const double expected =
                std::isnan(row.stored[k]) ? units.FromDisplay(60.5, condensation->unitKind) : row.stored[k];
            EXPECT_EQ(condensation->caseValues[k], expected);
        }
    }
}

// The MX² study's dialog: opened and accepted as it stands, a case of
// 0.12345 °C (shown "0.12") stays 0.12345 °C, in either unit system.
TEST(ParametricStudyEditorTest, TheStandAloneStudysUntouchedCasesKeepTheirValues) {
    for (const int system : {0, 1}) {
        SCOPED_TRACE(system);
        framework::CUnitSystems units = SiUnits();
        units.SetCurrentSystem(system);
        QueuePresenter presenter;
        const framework::ScopedContext context({.unitSystems = &units, .presenter = &presenter});
        CStandAloneCorvex study;
        study.FindIntegerVariable("Parametrics")->value = 1;
        study.SetCaseCount(2);
        auto* outlet = study.FindRealVariable("CondInletTemp");
        ASSERT_NE(outlet, nullptr);
        outlet->varied = true;
        const std::vector<double> cases = {273.15 + 0.12345, 278.15 + 1e-7};
        outlet->caseValues = cases;
        CParametricStudy record;
        record.SetStandAloneCorvex(study);
        record.caseCount = 2;
        MemoryGrid grid;
        ParametricStudyEditor editor(record, grid, units, Refrigerants(), {});
        editor.Initialise();
        ASSERT_EQ(editor.CaseCount(), 2);
        ASSERT_EQ(editor.ParameterCount(), 1);
        ASSERT_EQ(grid.GetTextMatrix(1, 2), system == 0 ? "0.12" : "32.22");
        ASSERT_TRUE(editor.Accept());
        EXPECT_TRUE(presenter.boxes.empty());
        EXPECT_EQ(outlet->caseValues, cases);
    }
}

}  // namespace
}  // namespace studies
