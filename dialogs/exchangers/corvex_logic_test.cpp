// The micro-channel exchanger dialog's logic over the in-memory form with a
// real "Corvex" exchanger in the International system of the staged unit
// systems (lengths in mm with two decimals): the opening, the working-mode,
// core-depth, rows-deep and pass rules, the checks of Ok and its stores,
// Cancel, and the dialogs it opens. Expected counts come from the pass
// shares (19 tubes: 13 + 6, 11 + 5 + 3; 40 tubes: 27 + 13) and the core
// width 10 (n - 1) + 18.5 mm.

#include "dialogs/exchangers/corvex_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/corvex_form.h"
#include "dialogs/exchangers/heat_exchanger_test_support.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/unit_systems.h"

namespace exchangers {
namespace {

using namespace exchangers::corvex_form;

const std::string k5203 = "The number of tubes selected in Circuiting, does not match the total number of tubes.";
const std::string kCorvex5201 =
    "Rectangular Tube Port Design is not available witn 30mm Core Depth. Do you want to select Triangular Tube Port "
    "Design?";

struct RecordingDialogs : CorvexDialogs {
    void FirstRowCircuiting(components::CHeatExchanger& exchanger) override {
        circuiting.push_back(exchanger.FindIntegerVariable("CorvexCircuitPass1")->value);
    }
    void ShowPicture(int button) override { pictures.push_back(button); }
    std::vector<int> circuiting;  // pass 1 as stored when the dialog opened
    std::vector<int> pictures;
};

// A micro-channel exchanger of 19 tubes "Condenser 1" and the dialog's
// logic; set the exchanger up, then Open.
struct TestDialog {
    TestDialog() {
        exchanger.ChangeExchangerType(3);
        Integer("OutletFlow") = 1;
    }
    int& Integer(const char* key) { return exchanger.FindIntegerVariable(key)->value; }
    double& Real(const char* key) { return exchanger.FindRealVariable(key)->value; }
    void Passes(std::vector<int> tubes) {
        Integer("CorvexNumberofPasses") = int(tubes.size());
        for (std::size_t k = 0; k < tubes.size(); ++k)
            Integer(("CorvexCircuitPass" + std::to_string(k + 1)).c_str()) = tubes[k];
    }
    void Open(int hint = 2, bool parametric = false) {
        entry.Enter(&exchanger, hint, &evaporatorName, &condenserName, parametric);
        logic.OnInitDialog();
    }
    std::vector<std::string> Shown(std::initializer_list<int> ids) const {
        std::vector<std::string> texts;
        for (const int id : ids)
            texts.push_back(form.IsShown(id) ? form.Text(id) : "hidden " + form.Text(id));
        return texts;
    }
    std::vector<std::string> PassTexts() const {
        return Shown({kPassEdits[0], kPassEdits[1], kPassEdits[2], kPassEdits[3], kPassEdits[4]});
    }
    // Types into an edit as the user would and leaves it, with the handlers
    // the widget runs: the change, then the tube count's commit.
    void Type(int edit, const std::string& text) {
        form.TypeForgettingShown(edit, text);
        if (edit == kTubesEdit) {
            logic.OnTubesChanged();
            logic.OnTubesCommitted();
        }
        if (edit == kCorvexFinnedLengthEdit)
            logic.OnFinnedLengthChanged();
    }
    // A tube count typed as the user would (what the program showed
    // known), and taken as given.
    void TypeTubes(const std::string& text, CorvexLogic::Taken taken) {
        form.TypeKeepingShown(kTubesEdit, text);
        logic.OnTubesChanged();
        logic.OnTubesCommitted(taken);
    }
    std::vector<int> StoredPasses() {
        std::vector<int> passes;
        for (int k = 1; k <= 5; ++k)
            passes.push_back(Integer(("CorvexCircuitPass" + std::to_string(k)).c_str()));
        return passes;
    }
    void ChooseRows(int index) {
        form.Choose({kRowsDeepList, index});
    }

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    forms::testing::MemoryFormWindow form{kCorvexForm};
    components::CHeatExchanger exchanger{"Condenser 1"};
    std::string evaporatorName = "Evaporator 1";
    std::string condenserName = "Condenser 2";
    ExchangerTypeEntry entry;
    RecordingDialogs dialogs;
    CorvexLogic logic{form, entry, dialogs};
};

// The stored split is shown at opening wherever the dialog is opened from,
// and Ok with nothing typed stores it again: 12 + 7 for 19 tubes is no
// proposal (13 + 6), nor 10 + 5 + 4 (11 + 5 + 3); a condenser, one row
// deep, keeps its five passes.
TEST(CorvexLogic, OpeningShowsTheStoredSplitAndOkStoresItAgain) {
    struct Row {
        std::vector<int> split;
        std::vector<std::string> passes;
    };
    const Row rows[] = {
        {{12, 7}, {"12", "7", "hidden 0", "hidden 0", "hidden 0"}},
        {{10, 5, 4}, {"10", "5", "4", "hidden 0", "hidden 0"}},
        {{5, 4, 4, 1, 5}, {"5", "4", "4", "1", "5"}},
    };
    for (const testing::CorvexOpening& opening : testing::kCorvexOpenings) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(opening.name) + ", " + std::to_string(row.split.size()) + " passes");
            TestDialog dialog;
            dialog.Integer("Type") = opening.type;
            dialog.Passes(row.split);
            dialog.Open(opening.hint);
            EXPECT_EQ(dialog.PassTexts(), row.passes);
            const int passes = int(row.split.size());
            EXPECT_EQ(dialog.logic.PassCount(), passes);
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(dialog.form.IsChecked(kPassOptions[k]), k == passes - 1) << k;
            ASSERT_TRUE(dialog.logic.OnOk());
            EXPECT_TRUE(dialog.presenter.boxes.empty()) << dialog.presenter.boxes[0].text;
            EXPECT_EQ(dialog.Integer("CorvexNumberofPasses"), passes);
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(dialog.Integer(("CorvexCircuitPass" + std::to_string(k + 1)).c_str()),
                          k < passes ? row.split[k] : 0)
                    << k;
        }
    }
}

TEST(CorvexLogic, OpeningShowsTheWorkingModeWithItsPicturesAndLabels) {
    for (const int type : {0, 1}) {
        SCOPED_TRACE(type);
        TestDialog dialog;
        dialog.Integer("Type") = type;
        dialog.Open();
        EXPECT_EQ(dialog.form.IsChecked(kCorvexCondenserOption), type == 0);
        EXPECT_EQ(dialog.form.IsShown(kCorvexCondenserPicture), type == 0);
        EXPECT_EQ(dialog.form.IsShown(kCorvexEvaporatorPicture), type != 0);
        EXPECT_EQ(dialog.form.Text(kConnectionLabel),
                  type == 0 ? "Inlet Connection Diameter:" : "Outlet Connection Diameter:");
        EXPECT_EQ(dialog.form.Text(kConnectionsCountLabel),
                  type == 0 ? "# of Inlet Connections:" : "# of Outlet Connections:");
        EXPECT_EQ(dialog.form.IsEnabled(kRowsDeepList), type != 0);
    }
}

// An evaporator's first pass stored as 0 shows the tube count instead.
TEST(CorvexLogic, OpeningFillsAnEmptyFirstPassWithTheTubeCount) {
    TestDialog dialog;
    dialog.Integer("Type") = 1;
    dialog.Passes({0});
    dialog.Open();
    EXPECT_EQ(dialog.PassTexts(), (std::vector<std::string>{"19", "hidden 0", "hidden 0", "hidden 0", "hidden 0"}));
}

TEST(CorvexLogic, OpeningShowsTheListsTheEditsAndTheCoreGeometry) {
    TestDialog dialog;
    dialog.exchanger.FindStringVariable("CorvexInletConnDiamID")->value = "3/4";
    dialog.Integer("CorvexInOutConnections") = 2;
    dialog.Integer("CorvexCoreDepth") = 1;
    dialog.Integer("CorvexFinSurface") = 1;
    dialog.Integer("CorvexHeaderOrientation") = 2;
    dialog.Integer("CorvexFinSpacing") = 14;
    dialog.Real("CorvexHeatTransferAir") = 1.25;
    dialog.Real("CorvexFinnedLength") = 0.5;
    dialog.Open();

    EXPECT_EQ(dialog.form.Text(kConnectionList), "3/4 *30mm Core");
    EXPECT_EQ(dialog.form.Entries(kConnectionsCountList), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(dialog.form.Text(kConnectionsCountList), "2");
    EXPECT_EQ(dialog.form.Entries(kRowsDeepList), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(dialog.form.IsChecked(kCore30Option));
    EXPECT_FALSE(dialog.form.IsChecked(kCore22Option));
    EXPECT_FALSE(dialog.form.IsShown(kRectangularOption));
    EXPECT_TRUE(dialog.form.IsChecked(kFlatOption));
    EXPECT_TRUE(dialog.form.IsChecked(kHeaderVerticalOption));
    EXPECT_FALSE(dialog.form.IsChecked(kHeaderTopInletOption));
    EXPECT_EQ(dialog.form.Text(kTubesEdit), "19");
    EXPECT_EQ(dialog.form.Text(kCorvexFinSpacingEdit), "14");
    EXPECT_EQ(dialog.form.Text(kAirHeatEdit), "1.250");
    EXPECT_EQ(
        dialog.Shown({kCoreWidthEdit, kCoreLengthEdit, kCorvexCoreDepthEdit, kFinDepthEdit, kHeaderODEdit,
                      kHeaderIDEdit, kTubeMajorEdit, kTubePartEdit}),
        (std::vector<std::string>{"198.50", "568.00", "30.00", "29.50", "31.00", "27.50", "27.00", "MC3001"}));
    for (const int label : {kCorvexFinnedLengthUnit, 1538, 1544})
        EXPECT_EQ(dialog.form.Text(label), "mm") << label;
    for (const int edit : kCoreInformationEdits)
        EXPECT_FALSE(dialog.form.IsEnabled(edit)) << edit;
    // The opening wrote the 30 mm core's sizes at once.
    EXPECT_DOUBLE_EQ(dialog.Real("CorvexHeaderOD"), 0.031);
}

// Lengths follow the unit system; the fin spacing counts fins per inch and
// the connection sizes are inch sizes in both.
TEST(CorvexLogic, TheUnitLabelsSayWhatTheValuesAreInEitherSystem) {
    struct Row {
        int system;
        const char* length;
    };
    for (const Row& row : {Row{0, "mm"}, Row{1, "in"}}) {
        SCOPED_TRACE(row.system);
        TestDialog dialog;
        framework::CUnitSystems units = fluids::testing::StagedSiUnits();
        units.SetCurrentSystem(row.system);
        const framework::ScopedContext system({.unitSystems = &units, .presenter = &dialog.presenter});
        dialog.Open();
        for (const int label : {kCorvexFinnedLengthUnit, 1538, 1544})
            EXPECT_EQ(dialog.form.Text(label), row.length) << label;
        EXPECT_EQ(dialog.form.Text(kCorvexFinSpacingUnit), "fins/in");
        EXPECT_EQ(dialog.form.Text(kConnectionUnit), "in");
    }
}

TEST(CorvexLogic, TheWorkingModeOptionsFollowTheHintTheFlowAndTheNames) {
    struct Row {
        const char* name;
        int hint;
        int outletFlow;
        bool enabled;
    };
    const Row rows[] = {
        {"Condenser 1", 2, 1, true},  {"Condenser 2", 2, 1, false}, {"Evaporator 1", 0, 1, false},
        {"condenser 2", 2, 1, true},  {"Condenser 1", 2, 0, false}, {"Condenser 1", 4, 1, false},
        {"Condenser 1", 5, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " hint " + std::to_string(row.hint));
        TestDialog dialog;
        dialog.exchanger.SetName(row.name);
        dialog.Integer("OutletFlow") = row.outletFlow;
        dialog.Open(row.hint);
        EXPECT_EQ(dialog.form.IsEnabled(kCorvexCondenserOption), row.enabled);
        EXPECT_EQ(dialog.form.IsEnabled(kCorvexEvaporatorOption), row.enabled);
    }
}

TEST(CorvexLogic, ParametricLocksOnlyWhereTheStudyVariesTheValue) {
    struct Row {
        const char* name;
        int hint;
        bool locked;
    };
    const Row rows[] = {
        {"Condenser 1", 4, true}, {"Condenser 1", 5, true}, {"Condenser 2", 2, true}, {"Condenser 1", 2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " hint " + std::to_string(row.hint));
        TestDialog dialog;
        dialog.exchanger.SetName(row.name);
        for (const char* key : {"CorvexFinnedLength", "CorvexPressureDropAir"})
            dialog.exchanger.FindRealVariable(key)->varied = true;
        dialog.exchanger.FindIntegerVariable("CorvexFinSpacing")->varied = true;
        dialog.Open(row.hint, true);
        for (const int id :
             {kCorvexFinnedLengthEdit, kCorvexFinSpacingEdit, kFinSpacingArrows, kAirDropEdit, kAirDropArrows})
            EXPECT_EQ(dialog.form.IsEnabled(id), !row.locked) << id;
        for (const int id : {kTubesEdit, kRefrigerantHeatEdit, kRefrigerantHeatArrows, kAirHeatEdit})
            EXPECT_TRUE(dialog.form.IsEnabled(id)) << id;
    }
}

TEST(CorvexLogic, TwoRowsDeepHidePassesFourAndFiveAndShowTheFirstRowButton) {
    TestDialog dialog;
    dialog.Integer("Type") = 1;
    dialog.Passes({5, 4, 4, 1, 5});
    dialog.Open();
    ASSERT_EQ(dialog.logic.PassCount(), 5);
    EXPECT_FALSE(dialog.form.IsShown(kFirstRowButton));

    dialog.ChooseRows(1);
    EXPECT_EQ(dialog.logic.PassCount(), 3);
    EXPECT_EQ(dialog.PassTexts(), (std::vector<std::string>{"11", "5", "3", "hidden 0", "hidden 0"}));
    for (const int id : {kPassOptions[3], kPassOptions[4], kPass4TubesText, kPass5TubesText})
        EXPECT_FALSE(dialog.form.IsShown(id)) << id;
    EXPECT_TRUE(dialog.form.IsShown(kFirstRowButton));
    EXPECT_TRUE(dialog.form.IsChecked(kPassOptions[2]));

    // A condenser is one row deep.
    dialog.form.Choose({kCorvexCondenserOption});
    EXPECT_EQ(dialog.form.ListIndex(kRowsDeepList), 0);
    EXPECT_FALSE(dialog.form.IsEnabled(kRowsDeepList));
    EXPECT_FALSE(dialog.form.IsShown(kFirstRowButton));
    EXPECT_TRUE(dialog.form.IsShown(kPassOptions[3]) && dialog.form.IsShown(kPassOptions[4]));
    EXPECT_TRUE(dialog.form.IsChecked(kCorvexCondenserOption));
    EXPECT_EQ(dialog.form.Text(kConnectionLabel), "Inlet Connection Diameter:");

    dialog.form.Choose({kCorvexEvaporatorOption});
    EXPECT_TRUE(dialog.form.IsEnabled(kRowsDeepList));
    EXPECT_EQ(dialog.form.Text(kConnectionsCountLabel), "# of Outlet Connections:");
}

TEST(CorvexLogic, ThirtyMillimetresWithRectangularPortsAsksFirst) {
    struct Row {
        int answer;
        bool core30;
        bool rectangular;
    };
    for (const Row& row : {Row{framework::kIdNo, false, true}, Row{framework::kIdYes, true, false}}) {
        SCOPED_TRACE(row.answer);
        TestDialog dialog;
        dialog.Real("CorvexFinnedLength") = 0.5;
        dialog.Open();
        dialog.form.Choose({kRectangularOption});
        dialog.presenter.answer = row.answer;
        dialog.form.Choose({kCore30Option});
        ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
        EXPECT_EQ(dialog.presenter.boxes[0].text, kCorvex5201);
        EXPECT_TRUE(dialog.presenter.boxes[0].question);
        EXPECT_EQ(dialog.form.IsChecked(kCore30Option), row.core30);
        EXPECT_EQ(dialog.form.IsChecked(kCore22Option), !row.core30);
        EXPECT_EQ(dialog.form.IsChecked(kRectangularOption), row.rectangular);
        EXPECT_EQ(dialog.form.IsChecked(kTriangularOption), !row.rectangular);
        EXPECT_EQ(dialog.form.IsShown(kRectangularOption), row.rectangular);
        EXPECT_EQ(dialog.form.Text(kHeaderODEdit), row.core30 ? "31.00" : "23.00");
        EXPECT_EQ(dialog.form.Text(kCoreLengthEdit), row.core30 ? "568.00" : "552.00");
        EXPECT_EQ(dialog.form.Text(kTubePartEdit), row.core30 ? "MC3001" : "MC2202");
    }
    // Triangular ports: no question.
    TestDialog dialog;
    dialog.Open();
    dialog.form.Choose({kCore30Option});
    EXPECT_TRUE(dialog.presenter.boxes.empty());
    EXPECT_TRUE(dialog.form.IsChecked(kCore30Option));
    EXPECT_FALSE(dialog.form.IsShown(kRectangularOption));
    dialog.form.Choose({kCore22Option});
    EXPECT_TRUE(dialog.form.IsShown(kRectangularOption));
    EXPECT_EQ(dialog.form.Text(kCorvexCoreDepthEdit), "22.00");
}

TEST(CorvexLogic, ATypedTubeCountRefreshesPassesAndWidthAndCancelUndoesTheWidth) {
    TestDialog dialog;
    dialog.Integer("Type") = 1;
    dialog.Passes({13, 6});
    dialog.Open();
    const double widthBefore = dialog.Real("CorvexCoreWidth");
    dialog.Type(kTubesEdit, "40");
    EXPECT_EQ(dialog.PassTexts(), (std::vector<std::string>{"27", "13", "hidden 0", "hidden 0", "hidden 0"}));
    EXPECT_EQ(dialog.form.Text(kCoreWidthEdit), "408.50");
    EXPECT_DOUBLE_EQ(dialog.Real("CorvexCoreWidth"), 0.4085);

    dialog.form.Cancel();
    EXPECT_DOUBLE_EQ(dialog.Real("CorvexCoreWidth"), widthBefore);
}

// The count the store takes is the count the passes, the core width and the
// check work with: "3E1" is 30 tubes everywhere, a fraction no count at all:
// the width worked out from it shows nothing meanwhile, and the passes keep
// their split (the commit refuses such a text).
TEST(CorvexLogic, ATubeCountWithAnExponentIsOneCountForPassesWidthCheckAndStore) {
    struct Row {
        const char* typed;
        std::vector<std::string> passes;
        const char* width;  // mm; empty: cleared
        const char* refusal;
        int tubes;  // stored
        int pass1;
        int pass2;
        double coreWidth;  // m, stored
    };
    const Row rows[] = {
        {"3E1", {"20", "10"}, "308.50", "", 30, 20, 10, 0.3085},
        {"2.5E1", {"17", "8"}, "258.50", "", 25, 17, 8, 0.2585},
        {"2.5", {"13", "6"}, "", "\"2.5\" is not a number this box takes.", 19, 13, 6, 0.1985},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        TestDialog dialog;
        dialog.Integer("Type") = 1;
        dialog.Passes({13, 6});
        dialog.Open();
        dialog.Type(kTubesEdit, row.typed);
        EXPECT_EQ(dialog.Shown({kPassEdits[0], kPassEdits[1]}), row.passes);
        EXPECT_EQ(dialog.form.Text(kCoreWidthEdit), row.width);
        const bool refused = std::string(row.refusal).size() > 0;
        EXPECT_EQ(dialog.logic.OnOk(), !refused);
        if (refused) {
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_EQ(dialog.presenter.boxes[0].text, row.refusal);
            EXPECT_EQ(dialog.form.focused, kTubesEdit);
        } else {
            EXPECT_TRUE(dialog.presenter.boxes.empty());
        }
        EXPECT_EQ(dialog.Integer("CorvexNumberTubes"), row.tubes);
        EXPECT_EQ(dialog.Integer("CorvexCircuitPass1"), row.pass1);
        EXPECT_EQ(dialog.Integer("CorvexCircuitPass2"), row.pass2);
        EXPECT_DOUBLE_EQ(dialog.Real("CorvexCoreWidth"), row.coreWidth);
    }
}

// A split is made for the count it adds up to, typed or stored: a tube
// count taken is proposed for only when the passes shown do not add up to
// it, for a condenser as for an evaporator, wherever the dialog is opened
// from (stored 19 tubes, 13 + 6). A split typed for 19 stays through 19
// typed again, in whatever form, and through a text that is no count; one
// typed for 20 before the count stays when 20 is typed; one that fits no
// count taken gives way to its proposal (40: 27 + 13; 21: 14 + 7), and back
// at 19 the passes are the proposal for 19 (13 + 6). Ok stores what the
// passes show.
TEST(CorvexLogic, ATypedSplitStaysWhileItFitsTheTubeCount) {
    struct Row {
        const char* name;
        std::vector<const char*> split;  // typed into passes 1 and 2 first
        std::vector<const char*> tubes;  // then typed in turn, each left
        std::vector<std::string> passes;
        bool ok;
    };
    const Row rows[] = {
        {"the same count again", {"12", "7"}, {"19"}, {"12", "7"}, true},
        {"the same count written otherwise", {"12", "7"}, {"1.9E1", "019"}, {"12", "7"}, true},
        {"a text that is no count", {"12", "7"}, {"2.5"}, {"12", "7"}, false},
        {"emptied", {"12", "7"}, {""}, {"12", "7"}, false},
        {"emptied, then the same count", {"12", "7"}, {"", "19"}, {"12", "7"}, true},
        {"typed for the new count", {"14", "6"}, {"20"}, {"14", "6"}, true},
        {"typed for the new count, refused and typed again", {"14", "6"}, {"2.5", "20"}, {"14", "6"}, true},
        {"typed for another count", {"14", "6"}, {"21"}, {"14", "7"}, true},
        {"another count", {"12", "7"}, {"40"}, {"27", "13"}, true},
        {"another count, then the first again", {"12", "7"}, {"40", "19"}, {"13", "6"}, true},
    };
    for (const testing::CorvexOpening& opening : testing::kCorvexOpenings) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(opening.name) + ", " + row.name);
            TestDialog dialog;
            dialog.Integer("Type") = opening.type;
            dialog.Passes({13, 6});
            dialog.Open(opening.hint);
            dialog.Type(kPassEdits[0], row.split[0]);
            dialog.Type(kPassEdits[1], row.split[1]);
            for (const char* tubes : row.tubes)
                dialog.Type(kTubesEdit, tubes);
            EXPECT_EQ(dialog.Shown({kPassEdits[0], kPassEdits[1]}), row.passes);
            EXPECT_EQ(dialog.logic.OnOk(), row.ok);
            if (row.ok) {
                EXPECT_TRUE(dialog.presenter.boxes.empty()) << dialog.presenter.boxes[0].text;
                EXPECT_EQ(std::to_string(dialog.Integer("CorvexCircuitPass1")), row.passes[0]);
                EXPECT_EQ(std::to_string(dialog.Integer("CorvexCircuitPass2")), row.passes[1]);
            } else {
                EXPECT_EQ(dialog.Integer("CorvexCircuitPass1"), 13);
            }
        }
    }
}

// The pass option in use clicked again changes nothing, for a split stored
// or typed (even one that misses the count, which Ok then refuses); another
// option proposes its split (19 tubes, 3 passes: 11 + 5 + 3).
TEST(CorvexLogic, ThePassOptionInUseClickedAgainKeepsTheSplit) {
    struct Row {
        const char* name;
        std::vector<int> stored;
        std::vector<const char*> typed;  // into the first passes
        int clicked;
        std::vector<std::string> passes;
    };
    const Row rows[] = {
        {"two stored", {12, 7}, {}, 2, {"12", "7", "hidden 0", "hidden 0", "hidden 0"}},
        {"three stored", {10, 5, 4}, {}, 3, {"10", "5", "4", "hidden 0", "hidden 0"}},
        {"five stored", {5, 4, 4, 1, 5}, {}, 5, {"5", "4", "4", "1", "5"}},
        {"two typed", {12, 7}, {"15", "4"}, 2, {"15", "4", "hidden 0", "hidden 0", "hidden 0"}},
        {"two typed short", {12, 7}, {"15", "3"}, 2, {"15", "3", "hidden 0", "hidden 0", "hidden 0"}},
        {"another option", {12, 7}, {}, 3, {"11", "5", "3", "hidden 0", "hidden 0"}},
    };
    for (const testing::CorvexOpening& opening : testing::kCorvexOpenings) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(opening.name) + ", " + row.name);
            TestDialog dialog;
            dialog.Integer("Type") = opening.type;
            dialog.Passes(row.stored);
            dialog.Open(opening.hint);
            for (std::size_t k = 0; k < row.typed.size(); ++k)
                dialog.Type(kPassEdits[k], row.typed[k]);
            dialog.form.Choose({kPassOptions[row.clicked - 1]});
            EXPECT_EQ(dialog.PassTexts(), row.passes);
            EXPECT_EQ(dialog.logic.PassCount(), row.clicked);
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(dialog.form.IsChecked(kPassOptions[k]), k == row.clicked - 1) << k;
            int sum = 0;
            for (const std::string& text : row.passes)
                sum += std::stoi(text.substr(text.rfind(' ') + 1));
            ASSERT_EQ(dialog.logic.OnOk(), sum == 19);
            if (sum != 19)
                continue;
            EXPECT_EQ(dialog.Integer("CorvexNumberofPasses"), row.clicked);
            for (int k = 0; k < row.clicked; ++k)
                EXPECT_EQ(std::to_string(dialog.Integer(("CorvexCircuitPass" + std::to_string(k + 1)).c_str())),
                          row.passes[k])
                    << k;
        }
    }
}

TEST(CorvexLogic, OkRefusesPassesThatMissTheTubeCount) {
    TestDialog dialog;
    dialog.Integer("Type") = 1;
    dialog.Passes({13, 6});
    dialog.Open();
    dialog.Type(kPassEdits[0], "14");
    EXPECT_FALSE(dialog.logic.OnOk());
    ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
    EXPECT_EQ(dialog.presenter.boxes[0].text, k5203);
    EXPECT_EQ(dialog.form.focused, kPassEdits[0]);
    EXPECT_EQ(dialog.Integer("CorvexCircuitPass1"), 13);
}

// A split the dialog proposes is never stored unseen (stored 23 tubes,
// 17 + 6): a tube count taken by the command that stores brings its
// proposal (24: 16 + 8; 25: 17 + 8) and stops that command, nothing stored,
// the focus on the first pass with its text selected; the next one stores
// the split shown. A count taken by leaving its edit, or one the passes
// shown add up to, lets the command go on at once. Ok, and the first-row
// button (two rows deep: evaporators), wherever the dialog is opened from.
TEST(CorvexLogic, ASplitProposedAsACommandTakesTheCountStopsThatCommand) {
    using Taken = CorvexLogic::Taken;
    enum Command { kOk, kFirstRow };
    struct Row {
        const char* name;
        std::vector<const char*> split;  // typed into passes 1 and 2 first
        const char* tubes;
        Taken taken;
        Command command;
        std::vector<std::string> passes;
        bool stops;
    };
    const Row rows[] = {
        {"24 by Ok", {}, "24", Taken::ByCommand, kOk, {"16", "8"}, true},
        {"25 by Ok", {}, "25", Taken::ByCommand, kOk, {"17", "8"}, true},
        {"24 left, then Ok", {}, "24", Taken::Left, kOk, {"16", "8"}, false},
        {"24 by Ok, the split typed for it", {"18", "6"}, "24", Taken::ByCommand, kOk, {"18", "6"}, false},
        {"23 again by Ok", {}, "23", Taken::ByCommand, kOk, {"17", "6"}, false},
        {"24 by the first-row button", {}, "24", Taken::ByCommand, kFirstRow, {"16", "8"}, true},
        {"24 left, then the first-row button", {}, "24", Taken::Left, kFirstRow, {"16", "8"}, false},
    };
    for (const testing::CorvexOpening& opening : testing::kCorvexOpenings) {
        for (const Row& row : rows) {
            if (row.command == kFirstRow && opening.type == 0)
                continue;  // a condenser is one row deep
            SCOPED_TRACE(std::string(opening.name) + ", " + row.name);
            TestDialog dialog;
            dialog.Integer("Type") = opening.type;
            dialog.Integer("CorvexNumberTubes") = 23;
            dialog.Integer("CorvexRowsDeep") = row.command == kFirstRow ? 2 : 1;
            dialog.Passes({17, 6});
            dialog.Open(opening.hint);
            for (std::size_t k = 0; k < row.split.size(); ++k)
                dialog.Type(kPassEdits[k], row.split[k]);
            dialog.TypeTubes(row.tubes, row.taken);
            const auto act = [&] {
                if (row.command == kOk)
                    return dialog.logic.OnOk();
                const std::size_t opened = dialog.dialogs.circuiting.size();
                dialog.logic.OnFirstRowCircuiting();
                return dialog.dialogs.circuiting.size() > opened;
            };
            if (row.stops) {
                dialog.form.Focus(kTubesEdit);
                EXPECT_FALSE(act());
                EXPECT_TRUE(dialog.presenter.boxes.empty()) << dialog.presenter.boxes[0].text;
                EXPECT_EQ(dialog.form.focused, kPassEdits[0]);
                EXPECT_TRUE(dialog.form.focusSelectedText);
                EXPECT_EQ(dialog.Shown({kPassEdits[0], kPassEdits[1]}), row.passes);
                EXPECT_EQ(dialog.Integer("CorvexNumberTubes"), 23);
                EXPECT_EQ(dialog.StoredPasses(), (std::vector<int>{17, 6, 0, 0, 0}));
            }
            ASSERT_TRUE(act());
            EXPECT_TRUE(dialog.presenter.boxes.empty()) << dialog.presenter.boxes[0].text;
            EXPECT_EQ(std::to_string(dialog.Integer("CorvexNumberTubes")), row.tubes);
            EXPECT_EQ(std::to_string(dialog.Integer("CorvexCircuitPass1")), row.passes[0]);
            EXPECT_EQ(std::to_string(dialog.Integer("CorvexCircuitPass2")), row.passes[1]);
        }
    }
}

// A tube count Ok refuses proposes nothing, however it is taken: beyond its
// limits (19 to 86) or no count at all, the passes stay as typed (14 + 6
// for 20 tubes; stored 19, 13 + 6); Ok refuses the count with its own
// message and the focus on it, nothing stored. Another pass count chosen
// meanwhile has no split to show, and the typed one shows again when 2 is
// chosen back. The count typed again, Ok stores the split as typed.
TEST(CorvexLogic, ATubeCountOkRefusesProposesNothing) {
    struct Row {
        const char* tubes;
        const char* refusal;
    };
    const Row rows[] = {
        {"200", "Number of Tubes must be lower than 86."},  {"87", "Number of Tubes must be lower than 86."},
        {"18", "Number of Tubes must be greater than 19."}, {"", "\"\" is not a number this box takes."},
        {"2.5", "\"2.5\" is not a number this box takes."},
    };
    for (const CorvexLogic::Taken taken : {CorvexLogic::Taken::Left, CorvexLogic::Taken::ByCommand}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.tubes) + (taken == CorvexLogic::Taken::Left ? ", left" : ", by Ok"));
            TestDialog dialog;
            dialog.Integer("Type") = 1;
            dialog.Passes({13, 6});
            dialog.Open();
            dialog.form.TypeKeepingShown(kPassEdits[0], "14");
            dialog.TypeTubes("20", CorvexLogic::Taken::Left);
            dialog.TypeTubes(row.tubes, taken);
            EXPECT_EQ(dialog.PassTexts(),
                      (std::vector<std::string>{"14", "6", "hidden 0", "hidden 0", "hidden 0"}));
            EXPECT_FALSE(dialog.logic.OnOk());
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_EQ(dialog.presenter.boxes[0].text, row.refusal);
            EXPECT_EQ(dialog.form.focused, kTubesEdit);
            EXPECT_EQ(dialog.Integer("CorvexNumberTubes"), 19);
            EXPECT_EQ(dialog.StoredPasses(), (std::vector<int>{13, 6, 0, 0, 0}));

            dialog.form.Choose({kPassOptions[2]});
            EXPECT_EQ(dialog.PassTexts(), (std::vector<std::string>{"", "", "", "hidden 0", "hidden 0"}));
            dialog.form.Choose({kPassOptions[1]});
            EXPECT_EQ(dialog.PassTexts(),
                      (std::vector<std::string>{"14", "6", "hidden 0", "hidden 0", "hidden 0"}));
            dialog.TypeTubes("20", CorvexLogic::Taken::ByCommand);
            ASSERT_TRUE(dialog.logic.OnOk()) << dialog.presenter.boxes.back().text;
            EXPECT_EQ(dialog.Integer("CorvexNumberTubes"), 20);
            EXPECT_EQ(dialog.StoredPasses(), (std::vector<int>{14, 6, 0, 0, 0}));
        }
    }
}

// A pass in use holds a tube at least: a pass of none is refused at Ok with
// the limit message of its variable and the focus on it, before the sum is
// judged, nothing stored; the first-row button likewise. The pass variables
// have no limits of their own (a pass not in use holds none), so a file
// that holds such a split opens showing it. 20 tubes.
TEST(CorvexLogic, OkRefusesAPassOfNoTubes) {
    struct Row {
        const char* name;
        std::vector<int> stored;
        std::vector<const char*> typed;  // into the first passes
        std::vector<std::string> shown;  // the passes in use, at opening
        int pass;                        // refused, from 1
    };
    const Row rows[] = {
        {"20 / 0 typed", {14, 6}, {"20", "0"}, {"14", "6"}, 2},
        {"0 / 20 typed", {14, 6}, {"0", "20"}, {"14", "6"}, 1},
        {"a pass of none that misses the count too", {14, 6}, {"14", "0"}, {"14", "6"}, 2},
        {"20 / 0 stored", {20, 0}, {}, {"20", "0"}, 2},
        {"five passes, the last of none", {8, 6, 4, 2, 0}, {}, {"8", "6", "4", "2", "0"}, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool firstRow : {false, true}) {
            if (firstRow && row.stored.size() > 3)
                continue;  // two rows deep have three passes at most
            TestDialog dialog;
            dialog.Integer("Type") = 1;
            dialog.Integer("CorvexNumberTubes") = 20;
            dialog.Integer("CorvexRowsDeep") = firstRow ? 2 : 1;
            dialog.Passes(row.stored);
            dialog.Open();
            for (std::size_t k = 0; k < row.shown.size(); ++k)
                EXPECT_EQ(dialog.form.Text(kPassEdits[k]), row.shown[k]) << k;
            for (std::size_t k = 0; k < row.typed.size(); ++k)
                dialog.Type(kPassEdits[k], row.typed[k]);
            if (firstRow) {
                dialog.logic.OnFirstRowCircuiting();
                EXPECT_TRUE(dialog.dialogs.circuiting.empty());
            } else {
                EXPECT_FALSE(dialog.logic.OnOk());
            }
            ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
            EXPECT_EQ(dialog.presenter.boxes[0].text,
                      "Pass Per Circuit " + std::to_string(row.pass) + " must be greater than 0.");
            EXPECT_EQ(dialog.form.focused, kPassEdits[row.pass - 1]);
            EXPECT_TRUE(dialog.form.focusSelectedText);
            std::vector<int> stored = row.stored;
            stored.resize(5);
            EXPECT_EQ(dialog.StoredPasses(), stored);
        }
    }
}

// The pass count is an option whose splits share the pass edits: each count
// shows the split typed under it again, through any switch, over its
// proposal (20 tubes: 2 passes 13 + 7; 3 passes 11 + 6 + 3; 5 passes
// 6 + 5 + 3 + 1 + 5), the cut to three passes of two rows deep included.
// Ok stores and judges the split of the count chosen alone: a pass of none
// typed under another count is that count's.
TEST(CorvexLogic, EachPassCountShowsTheSplitTypedUnderIt) {
    // An evaporator of 20 tubes, 14 + 6.
    const auto open = [](TestDialog& dialog) {
        dialog.Integer("Type") = 1;
        dialog.Integer("CorvexNumberTubes") = 20;
        dialog.Passes({14, 6});
        dialog.Open();
    };
    TestDialog dialog;
    open(dialog);
    dialog.form.Choose({kPassOptions[2]});
    EXPECT_EQ(dialog.PassTexts(), (std::vector<std::string>{"11", "6", "3", "hidden 0", "hidden 0"}));
    for (const auto& [pass, text] : {std::pair{0, "10"}, std::pair{2, "4"}})
        dialog.form.TypeKeepingShown(kPassEdits[pass], text);
    dialog.form.Choose({kPassOptions[1]});
    EXPECT_EQ(dialog.PassTexts(), (std::vector<std::string>{"13", "7", "hidden 0", "hidden 0", "hidden 0"}));
    dialog.form.TypeKeepingShown(kPassEdits[0], "15");
    dialog.form.TypeKeepingShown(kPassEdits[1], "5");
    dialog.form.Choose({kPassOptions[2]});
    EXPECT_EQ(dialog.PassTexts(), (std::vector<std::string>{"10", "6", "4", "hidden 0", "hidden 0"}));
    dialog.form.Choose({kPassOptions[4]});
    EXPECT_EQ(dialog.PassTexts(), (std::vector<std::string>{"6", "5", "3", "1", "5"}));
    for (const int pass : {0, 1, 2, 3, 4})
        dialog.form.TypeKeepingShown(kPassEdits[pass], "4");
    // Two rows deep cut five passes to three, as the radio switches; one
    // row deep again, 5 chosen shows the split typed for five.
    dialog.ChooseRows(1);
    EXPECT_EQ(dialog.PassTexts(), (std::vector<std::string>{"10", "6", "4", "hidden 0", "hidden 0"}));
    dialog.ChooseRows(0);
    dialog.form.Choose({kPassOptions[4]});
    EXPECT_EQ(dialog.PassTexts(), (std::vector<std::string>{"4", "4", "4", "4", "4"}));
    dialog.form.Choose({kPassOptions[1]});
    EXPECT_EQ(dialog.PassTexts(), (std::vector<std::string>{"15", "5", "hidden 0", "hidden 0", "hidden 0"}));
    EXPECT_EQ(dialog.StoredPasses(), (std::vector<int>{14, 6, 0, 0, 0})) << "a switch stored";
    ASSERT_TRUE(dialog.logic.OnOk()) << dialog.presenter.boxes[0].text;
    EXPECT_EQ(dialog.Integer("CorvexNumberofPasses"), 2);
    EXPECT_EQ(dialog.StoredPasses(), (std::vector<int>{15, 5, 0, 0, 0}));

    // A pass of none typed under 3 passes, 2 chosen: Ok stores the 2 passes.
    TestDialog other;
    open(other);
    other.form.Choose({kPassOptions[2]});
    other.form.TypeKeepingShown(kPassEdits[0], "14");
    other.form.TypeKeepingShown(kPassEdits[2], "0");
    other.form.Choose({kPassOptions[1]});
    ASSERT_TRUE(other.logic.OnOk()) << other.presenter.boxes[0].text;
    EXPECT_EQ(other.StoredPasses(), (std::vector<int>{13, 7, 0, 0, 0}));
}

// The hard limits in the order tubes, finned length, fin spacing, factors;
// the first failure names its variable and takes the focus.
TEST(CorvexLogic, OkRefusesValuesBeyondTheirHardLimits) {
    struct Row {
        int edit;
        const char* text;
        const char* label;
    };
    const Row rows[] = {
        {kCorvexFinnedLengthEdit, "-5", "Finned Length"},
        {kCorvexFinSpacingEdit, "23", "Fin Spacing"},
        {kCorvexFinSpacingEdit, "7", "Fin Spacing"},
        {kRefrigerantHeatEdit, "3.5", "Refrigerant HTC EnhF"},
        {kAirDropEdit, "0.2", "Air PD EnhF"},
        {kTubesEdit, "87", "Number of Tubes"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        TestDialog dialog;
        dialog.Integer("Type") = 1;
        dialog.Open();
        dialog.Type(row.edit, row.text);
        if (row.edit == kTubesEdit)
            dialog.Type(kPassEdits[0], row.text);
        EXPECT_FALSE(dialog.logic.OnOk());
        ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
        EXPECT_EQ(dialog.presenter.boxes[0].text.rfind(row.label, 0), 0u) << dialog.presenter.boxes[0].text;
        EXPECT_EQ(dialog.form.focused, row.edit);
        EXPECT_EQ(dialog.Integer("CorvexFinSpacing"), 8);
    }
    // Finned length before fin spacing.
    TestDialog dialog;
    dialog.Open();
    dialog.Type(kCorvexFinSpacingEdit, "30");
    dialog.Type(kCorvexFinnedLengthEdit, "-1");
    EXPECT_FALSE(dialog.logic.OnOk());
    EXPECT_EQ(dialog.form.focused, kCorvexFinnedLengthEdit);
}

TEST(CorvexLogic, OkStoresEveryChoiceWithTheConnectionLabelsAndTheCoreInformation) {
    TestDialog dialog;
    dialog.Integer("Type") = 1;
    dialog.Passes({13, 6});
    dialog.Open();
    dialog.form.Choose({kCore30Option});
    dialog.form.Choose({kFlatOption});
    dialog.form.Choose({kHeaderBottomInletOption});
    dialog.form.Select(kConnectionList, 2);
    dialog.form.Select(kConnectionsCountList, 3);
    dialog.Type(kCorvexFinnedLengthEdit, "600");
    dialog.Type(kCorvexFinSpacingEdit, "12");
    dialog.Type(kRefrigerantDropEdit, "1.5");
    ASSERT_TRUE(dialog.logic.OnOk());

    EXPECT_EQ(dialog.Integer("Type"), 1);
    EXPECT_EQ(dialog.Integer("CorvexCoreDepth"), 1);
    EXPECT_EQ(dialog.Integer("CorvexTubePortDesign"), 0);
    EXPECT_EQ(dialog.Integer("CorvexFinSurface"), 1);
    EXPECT_EQ(dialog.Integer("CorvexHeaderOrientation"), 1);
    EXPECT_EQ(dialog.Integer("CorvexInOutConnections"), 4);
    EXPECT_EQ(dialog.exchanger.FindStringVariable("CorvexInletConnDiamID")->value, "1/2");
    EXPECT_EQ(dialog.exchanger.FindStringVariable("CorvexInletConnDiamID")->GetLabel(),
              "Outlet Connection Diameter:");
    EXPECT_EQ(dialog.exchanger.FindIntegerVariable("CorvexInOutConnections")->GetLabel(),
              "# of Outlet Connections:");
    EXPECT_DOUBLE_EQ(dialog.Real("CorvexFinnedLength"), 0.6);
    EXPECT_EQ(dialog.Integer("CorvexFinSpacing"), 12);
    EXPECT_DOUBLE_EQ(dialog.Real("CorvexPressureDropRef"), 1.5);
    // 600 + 2 x 31 + 6 mm, as shown.
    EXPECT_DOUBLE_EQ(dialog.Real("CorvexCoreLength"), 0.668);
    EXPECT_EQ(dialog.exchanger.FindStringVariable("CorvexTubePart")->value, "MC3001");
    EXPECT_EQ(dialog.Integer("CorvexNumberofPasses"), 2);
    EXPECT_EQ(dialog.Integer("CorvexCircuitPass1"), 13);
    EXPECT_EQ(dialog.Integer("CorvexCircuitPass3"), 0);
    EXPECT_EQ(dialog.Integer("CorvexRowsDeep"), 1);
    EXPECT_TRUE(dialog.presenter.boxes.empty());
}

TEST(CorvexLogic, OkGivesASingleFirstRowPassEveryTubeOfTheRow) {
    struct Row {
        int rowsDeep;
        int firstRowPasses;
        int expected;
    };
    for (const Row& row : {Row{2, 1, 24}, Row{1, 1, 7}, Row{1, 2, 7}}) {
        SCOPED_TRACE(std::to_string(row.rowsDeep) + " rows, " + std::to_string(row.firstRowPasses));
        TestDialog dialog;
        dialog.Integer("Type") = 1;
        dialog.Integer("CorvexRowsDeep") = row.rowsDeep;
        dialog.Integer("CorvexNumberofPassesRow1") = row.firstRowPasses;
        dialog.Integer("CorvexCircuitPass1Row1") = 7;
        dialog.Open();
        dialog.Type(kTubesEdit, "24");
        ASSERT_TRUE(dialog.logic.OnOk());
        EXPECT_EQ(dialog.Integer("CorvexCircuitPass1Row1"), row.expected);
    }
}

// Two rows deep, a stored first-row split of more than one pass that does
// not add up to the tube count Ok would store is never stored unseen: Ok
// refuses it with 5900, which names the first row, the focus on the button
// that shows it, nothing stored; one that adds up is stored with the count.
// An evaporator stored with 19 tubes, 12 + 7, first row 11 + 8.
TEST(CorvexLogic, OkRefusesAFirstRowSplitThatMissesTheTubeCount) {
    const std::string k5900 = "The number of tubes selected in 1st Row, does not match the total number of tubes.";
    struct Row {
        const char* name;
        std::vector<int> firstRow;
        int firstRowPasses;
        const char* tubes;  // typed, then left; empty: none typed
        int rows;           // chosen in the dialog
        bool ok;
    };
    const Row rows[] = {
        {"the count kept", {11, 8, 0}, 2, "", 2, true},
        {"the count typed again", {11, 8, 0}, 2, "19", 2, true},
        {"one tube more", {11, 8, 0}, 2, "20", 2, false},
        {"twice the tubes", {11, 8, 0}, 2, "38", 2, false},
        {"a first row made for the new count", {11, 9, 0}, 2, "20", 2, true},
        {"three passes made for the new count", {10, 6, 4}, 3, "20", 2, true},
        {"tubes beyond the first row's count", {11, 8, 1}, 2, "20", 2, false},
        {"one row deep chosen", {11, 8, 0}, 2, "20", 1, true},
    };
    for (const testing::CorvexOpening& opening : testing::kCorvexOpenings) {
        if (opening.type == 0)
            continue;  // a condenser is one row deep
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(opening.name) + ", " + row.name);
            TestDialog dialog;
            dialog.Integer("Type") = 1;
            dialog.Integer("CorvexRowsDeep") = 2;
            dialog.Passes({12, 7});
            dialog.Integer("CorvexNumberofPassesRow1") = row.firstRowPasses;
            const char* const keys[] = {"CorvexCircuitPass1Row1", "CorvexCircuitPass2Row1",
                                        "CorvexCircuitPass3Row1"};
            for (int k = 0; k < 3; ++k)
                dialog.Integer(keys[k]) = row.firstRow[k];
            dialog.Open(opening.hint);
            if (std::string(row.tubes).size() > 0)
                dialog.Type(kTubesEdit, row.tubes);
            dialog.ChooseRows(row.rows - 1);
            EXPECT_EQ(dialog.logic.OnOk(), row.ok);
            if (row.ok) {
                EXPECT_TRUE(dialog.presenter.boxes.empty()) << dialog.presenter.boxes[0].text;
                EXPECT_EQ(dialog.Integer("CorvexRowsDeep"), row.rows);
            } else {
                ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
                EXPECT_EQ(dialog.presenter.boxes[0].text, k5900);
                EXPECT_EQ(dialog.form.focused, kFirstRowButton);
                EXPECT_TRUE(dialog.form.IsShown(kFirstRowButton));
                EXPECT_EQ(dialog.Integer("CorvexNumberTubes"), 19);
                EXPECT_EQ(dialog.Integer("CorvexCircuitPass1"), 12);
            }
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(dialog.Integer(keys[k]), row.firstRow[k]) << k;
        }
    }
}

TEST(CorvexLogic, TheFirstRowButtonStoresTheRowThenOpensTheCircuiting) {
    TestDialog dialog;
    dialog.Integer("Type") = 1;
    dialog.Integer("CorvexRowsDeep") = 2;
    dialog.Passes({19});
    dialog.Open();
    dialog.form.Choose({kPassOptions[1]});
    dialog.Type(kTubesEdit, "30");
    dialog.form.Choose({kCorvexCondenserOption});  // enabled: chosen, one row deep again
    dialog.form.Choose({kCorvexEvaporatorOption});
    dialog.ChooseRows(1);
    dialog.logic.OnFirstRowCircuiting();
    EXPECT_EQ(dialog.dialogs.circuiting, std::vector<int>{20});
    EXPECT_EQ(dialog.Integer("CorvexNumberTubes"), 30);
    EXPECT_EQ(dialog.Integer("CorvexCircuitPass2"), 10);
    EXPECT_EQ(dialog.Integer("Type"), 1);

    // A split that misses the count opens nothing.
    dialog.Type(kPassEdits[1], "9");
    dialog.logic.OnFirstRowCircuiting();
    EXPECT_EQ(dialog.dialogs.circuiting.size(), 1u);
    ASSERT_EQ(dialog.presenter.boxes.size(), 1u);
    EXPECT_EQ(dialog.presenter.boxes[0].text, k5203);
}

TEST(CorvexLogic, ArrowsStepTheEditsWithinTheVariablesLimits) {
    TestDialog dialog;
    dialog.Open();
    dialog.form.TypeForgettingShown(kCorvexFinSpacingEdit, "22");
    dialog.logic.OnStep(kFinSpacingArrows, -1);
    EXPECT_EQ(dialog.form.Text(kCorvexFinSpacingEdit), "22");
    dialog.logic.OnStep(kFinSpacingArrows, 5);
    EXPECT_EQ(dialog.form.Text(kCorvexFinSpacingEdit), "21");
    dialog.form.TypeForgettingShown(kAirHeatEdit, "5");
    dialog.logic.OnStep(kAirHeatArrows, 1);
    EXPECT_EQ(dialog.form.Text(kAirHeatEdit), "2.99");
    dialog.form.TypeForgettingShown(kRefrigerantDropEdit, "0.30");
    dialog.logic.OnStep(kRefrigerantDropArrows, 1);
    EXPECT_EQ(dialog.form.Text(kRefrigerantDropEdit), "0.31");
    // Written into the edits only.
    EXPECT_DOUBLE_EQ(dialog.Real("CorvexHeatTransferAir"), 1.0);
}

TEST(CorvexLogic, PictureButtonsOpenTheirDialogs) {
    TestDialog dialog;
    dialog.Open();
    for (const int button : {kDesignRecommendationsButton, kCoreDiagramButton, kView27mmTubesButton})
        dialog.logic.OnPictureButton(button);
    EXPECT_EQ(dialog.dialogs.pictures,
              (std::vector<int>{kDesignRecommendationsButton, kCoreDiagramButton, kView27mmTubesButton}));
}

}  // namespace
}  // namespace exchangers
