// The total-area exchanger dialog's logic over the in-memory form, with a
// real exchanger in the International system of the staged unit systems
// (heat flux W/m² and U W/(m² K) with two decimals, mass flow kg/s with
// four) and the built spline library in the test's current folder: the
// stepping rules, the working mode, the control states, the text buffers
// and their carry-over, the checks in their order, what Ok stores, and the
// plot's data.
#include "dialogs/exchangers/tot_area_exchanger_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/tot_area_exchanger_form.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/list_variable.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/unit_systems.h"
#include "testing/temp_folder.h"

namespace exchangers {
namespace {

using namespace exchangers::tot_area_exchanger_form;

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;
using Box = framework::testing::RecordingPresenter::Box;

const std::string k5700 = "You have to set values for all polynomial coefficients.";
const std::string k5701 = "Two or more points have the same X. Check points, please.";
const std::string k5702 = "You have to set values for all points.";
const std::string k5703 = "Error with the option selected.";

// The staged unit systems with the system current (0 International, 1
// Imperial).
const framework::CUnitSystems& Units(int system) {
    static const framework::CUnitSystems imperial = [] {
        framework::CUnitSystems units = fluids::testing::StagedSiUnits();
        units.SetCurrentSystem(1);
        return units;
    }();
    return system == 1 ? imperial : fluids::testing::StagedSiUnits();
}

// A new exchanger "HE1" of the total-area type, the dialog's logic over the
// in-memory form, the built spline library in a fresh current folder.
struct TestDialog {
    explicit TestDialog(int system = 0)
        : context({.unitSystems = const_cast<framework::CUnitSystems*>(&Units(system)), .presenter = &presenter}) {
        fs::create_symlink(fs::path(CALYX_DATA_DIR) / "bin" / numcore::kSplineLibraryFile,
                           folder.path() / numcore::kSplineLibraryFile);
        folder.Enter();
        exchanger.FindStringVariable("ExchangerType")->value = "TotArea";
    }

    calyx::testing::TempFolder folder{"totarea"};
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context;
    forms::testing::MemoryFormWindow form{kTotAreaExchangerForm};
    components::CHeatExchanger exchanger{"HE1"};
    ExchangerTypeEntry entry;
    std::vector<charts::GraphPlot> plots;
    TotAreaExchangerLogic logic{form, entry, [this](const charts::GraphPlot& plot) { plots.push_back(plot); }};

    // The correlation stored before the dialog opens.
    void Store(const char* option, int correlation, int points = 3, int degree = 0) {
        exchanger.FindStringVariable("TAOptionCorrelation")->value = option;
        exchanger.FindIntegerVariable("TACorrelation")->value = correlation;
        exchanger.FindIntegerVariable("TANPoints")->value = points;
        exchanger.FindIntegerVariable("TANDegree")->value = degree;
    }
    // Three points and a polynomial of degree 1 for each of heat flux and
    // mass flow, all within their lists' limits.
    void StoreLists() {
        List("TAHeatFluxPoints").values = {1000, 2000, 3000};
        List("TUAHeatFluxPoints").values = {100, 200, 300};
        List("TAMassFlowPoints").values = {0.5, 1, 1.5};
        List("TUAMassFlowPoints").values = {100, 200, 300};
        List("TAHeatFluxDegree").values = {600, 0.1};
        List("TAMassFlowDegree").values = {600, 0.1};
    }
    framework::CRealArrayVariable& List(const char* key) {
        for (framework::CRealArrayVariable* list : exchanger.ListsInArchiveOrder())
            if (list->GetKey() == key)
                return *list;
        ADD_FAILURE() << key;
        return *exchanger.TAConstantDegree;
    }
    void Open(int hint = 2, std::string* evaporator = nullptr, std::string* condenser = nullptr,
              bool parametric = false) {
        entry.Enter(&exchanger, hint, evaporator, condenser, parametric);
        ASSERT_TRUE(logic.LoadLibrary());
        logic.OnInitDialog();
    }

    // What the user does, with the handler the widget would run.
    void Choose(const std::string& label) {
        const std::vector<std::string>& labels = form.Entries(kTotAreaOptionList);
        const auto at = std::find(labels.begin(), labels.end(), label);
        ASSERT_NE(at, labels.end()) << label;
        form.Choose({kTotAreaOptionList, static_cast<int>(at - labels.begin())});
    }
    void TypePoints(const std::string& text) {
        form.TypeForgettingShown(kTotAreaPointsEdit, text);
        logic.OnPointsChanged();
    }
    void TypeDegree(const std::string& text) {
        form.TypeForgettingShown(kTotAreaDegreeEdit, text);
        logic.OnDegreeChanged();
    }
    // Row `row` of the grid from column 1 on.
    void TypeRow(int grid, int row, const Texts& texts) {
        for (std::size_t k = 0; k < texts.size(); ++k)
            form.SetGridText(grid, row, static_cast<int>(k) + 1, texts[k]);
    }
    Texts Row(int grid, int row) const { return form.GridRowTexts(grid, row, 1); }
    int Columns(int grid) const { return form.GridShapeOf(grid).cols; }
    std::string Record() const {
        std::vector<double> all;
        for (framework::CRealArrayVariable* list : exchanger.ListsInArchiveOrder())
            all.insert(all.end(), list->values.begin(), list->values.end());
        std::string text;
        for (const double value : all)
            text += std::to_string(value) + ";";
        for (const char* key : {"Type", "TACorrelation", "TANPoints", "TANDegree"})
            text += std::to_string(exchanger.FindIntegerVariable(key)->value) + ";";
        for (const char* key : {"TAEnhancementFactor", "TAHeatTransferArea", "TAHeatFluxXmin", "TAHeatFluxXmax"})
            text += std::to_string(exchanger.FindRealVariable(key)->value) + ";";
        return text + exchanger.FindStringVariable("TAOptionCorrelation")->value;
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const Box& box : presenter.boxes)
            texts.push_back(box.text);
        return texts;
    }
};

// Imperial factors from the exact definitions 1 ft = 0.3048 m, 1 Btu =
// 1055.05585262 J, 1 °F = 1/1.8 K, 1 lb = 0.45359237 kg: U and heat flux
// share 3600 ft²/Btu, so U over heat flux is 1/1.8 exactly.
constexpr double kHeatFluxFactor = 3600 * 0.3048 * 0.3048 / 1055.05585262;  // W/m² to Btu/(h ft²)
constexpr double kUFactor = kHeatFluxFactor / 1.8;                          // W/(m² K) to Btu/(h ft² °F)
constexpr double kMassFlowFactor = 3600 / 0.45359237;                       // kg/s to lb/h

double Polynomial(const std::vector<double>& a, double x) {
    double y = 0.0;
    for (auto k = a.size(); k-- > 0;)
        y = y * x + a[k];
    return y;
}

TEST(TotAreaSteps, CountsStepWithinTheirLimits) {
    struct Row {
        int value, delta, expected;
    };
    // Limits 3 and 10, as the number of points has them.
    const Row rows[] = {{10, -1, 10}, {3, 1, 3}, {5, -1, 6}, {5, 1, 4}, {12, -1, 10},
                        {12, 1, 9},   {1, 1, 3}, {1, -1, 4}, {0, 0, 3}};
    for (const Row& row : rows)
        EXPECT_EQ(StepTotAreaCount(row.value, 3, 10, row.delta), row.expected) << row.value << " by " << row.delta;
}

TEST(TotAreaSteps, TheFactorStepsUpWithoutAClampAfterwards) {
    struct Row {
        double value;
        int delta;
        double expected;
    };
    // Limits 0.3 and 3, as the enhancement factor has them.
    const Row rows[] = {
        {2.995, -1, 3.005},  // below the maximum before the step: not clamped after it
        {3.0, -1, 3.0},     {5.0, -1, 3.0},  {1.0, -2, 1.02}, {0.1, -1, 0.31}, {1.0, 1, 0.99},
        {0.3, 1, 0.3},      {0.305, 1, 0.3}, {5.0, 1, 3.0},   {1.0, 3, 0.97},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(StepTotAreaFactor(row.value, 0.3, 3.0, row.delta), row.expected, 1e-12)
            << row.value << " by " << row.delta;
}

TEST(TotAreaLogicTest, TheHintChoosesTheWorkingMode) {
    struct Row {
        const char* name;
        int hint;
        int type;
        std::string condenserName;
        bool enabled, condenser, evaporator;
    };
    const Row rows[] = {
        {"condenser by hint", 0, 1, "", false, true, false},
        {"evaporator by hint", 1, 0, "", false, false, true},
        {"open, type 1", 2, 1, "C", true, false, true},
        {"open, the current condenser", 2, 0, "he1", false, true, false},
        {"another hint", 7, 0, "", true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog d;
        d.exchanger.FindIntegerVariable("Type")->value = row.type;
        std::string evaporator = "E", condenser = row.condenserName;
        d.Open(row.hint, &evaporator, &condenser);
        EXPECT_EQ(d.form.IsEnabled(kTotAreaCondenserOption), row.enabled);
        EXPECT_EQ(d.form.IsEnabled(kTotAreaEvaporatorOption), row.enabled);
        EXPECT_EQ(d.form.IsChecked(kTotAreaCondenserOption), row.condenser);
        EXPECT_EQ(d.form.IsChecked(kTotAreaEvaporatorOption), row.evaporator);
        if (row.condenser || row.evaporator) {
            EXPECT_EQ(d.form.IsShown(kTotAreaCondenserPicture), row.condenser);
            EXPECT_EQ(d.form.IsShown(kTotAreaEvaporatorPicture), row.evaporator);
        }
        // Ok writes the mode shown (the evaporator when none is).
        ASSERT_TRUE(d.logic.OnOk());
        EXPECT_EQ(d.exchanger.FindIntegerVariable("Type")->value, row.condenser ? 0 : 1);
    }
}

TEST(TotAreaLogicTest, ControlStatesFollowTheOptionAndTheMode) {
    const std::vector<int> ids = {kTotAreaByPointsOption, kTotAreaByPolynomialOption, kTotAreaPointsGrid,
                                  kTotAreaPointsEdit,     kTotAreaPointsArrows,       kTotAreaCoefficientGrid,
                                  kTotAreaDegreeEdit,     kTotAreaDegreeArrows,       kTotAreaXMinEdit,
                                  kTotAreaXMaxEdit};
    struct Row {
        const char* name;
        const char* option;
        int correlation;
        std::vector<int> enabled;
        bool byPoints, byPolynomial;
    };
    const Row rows[] = {
        {"constant", "Constant", 0, {kTotAreaCoefficientGrid}, false, true},
        {"heat flux by points",
         "UHeatFlux",
         0,
         {kTotAreaByPointsOption, kTotAreaByPolynomialOption, kTotAreaPointsGrid, kTotAreaPointsEdit,
          kTotAreaPointsArrows},
         true,
         false},
        {"mass flow by polynomial",
         "UMassFlow",
         1,
         {kTotAreaByPointsOption, kTotAreaByPolynomialOption, kTotAreaCoefficientGrid, kTotAreaDegreeEdit,
          kTotAreaDegreeArrows, kTotAreaXMinEdit, kTotAreaXMaxEdit},
         false,
         true},
        // A stored mode that is neither is by polynomial, as Ok stores it.
        {"heat flux, mode 5",
         "uheatflux",
         5,
         {kTotAreaByPointsOption, kTotAreaByPolynomialOption, kTotAreaCoefficientGrid, kTotAreaDegreeEdit,
          kTotAreaDegreeArrows, kTotAreaXMinEdit, kTotAreaXMaxEdit},
         false,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog d;
        d.Store(row.option, row.correlation);
        d.Open();
        EXPECT_EQ(d.form.EnabledOf(ids), row.enabled);
        EXPECT_EQ(d.form.IsChecked(kTotAreaByPointsOption), row.byPoints);
        EXPECT_EQ(d.form.IsChecked(kTotAreaByPolynomialOption), row.byPolynomial);
        EXPECT_TRUE(d.presenter.boxes.empty());
    }

    // "Constant" chosen over the heat flux by points is as "Constant" opened:
    // by its polynomial, the X range edits showing no range.
    TestDialog d;
    d.Store("UHeatFlux", 0);
    d.Open();
    d.Choose("Constant");
    EXPECT_EQ(d.form.EnabledOf(ids), rows[0].enabled);
    EXPECT_FALSE(d.form.IsChecked(kTotAreaByPointsOption));
    EXPECT_TRUE(d.form.IsChecked(kTotAreaByPolynomialOption));
    for (const int edit : {kTotAreaXMinEdit, kTotAreaXMaxEdit}) {
        EXPECT_EQ(d.form.BoundVariable(edit), nullptr) << edit;
        EXPECT_EQ(d.form.Text(edit), "") << edit;
    }
}

// The coefficients are typed in the units the window shows; the note under
// their grid names those of U and of x, in either unit system (unit names
// of the staged unit systems, Windows-1252).
TEST(TotAreaLogicTest, TheNoteUnderTheCoefficientsNamesTheirUnits) {
    struct Row {
        int system;
        const char* option;
        int correlation;
        std::string note;
    };
    const Row rows[] = {
        {0, "UHeatFlux", 1, "Units: U in W/(m\xB2 K), x (Heat Flux) in W/m\xB2"},
        {0, "UMassFlow", 1, "Units: U in W/(m\xB2 K), x (Mass Flow) in kg/s"},
        {0, "Constant", 0, "Units: U in W/(m\xB2 K)"},
        {0, "UHeatFlux", 0, ""},
        {1, "UHeatFlux", 1,
         "Units: U in Btu/(h ft\xB2 \xB0"
         "F), x (Heat Flux) in Btu/(h ft\xB2)"},
        {1, "UMassFlow", 1,
         "Units: U in Btu/(h ft\xB2 \xB0"
         "F), x (Mass Flow) in lb/h"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.option) + " " + std::to_string(row.correlation) + " in system " +
                     std::to_string(row.system));
        TestDialog d;
        framework::CUnitSystems units = fluids::testing::StagedSiUnits();
        units.SetCurrentSystem(row.system);
        const framework::ScopedContext system({.unitSystems = &units, .presenter = &d.presenter});
        d.Store(row.option, row.correlation);
        d.Open();
        EXPECT_EQ(d.form.Text(kTotAreaCoefficientNote), row.note);
    }

    // Leaving the points for the coefficients brings the note.
    TestDialog d;
    d.Store("UHeatFlux", 0);
    d.Open();
    d.form.Choose({kTotAreaByPolynomialOption});
    EXPECT_EQ(d.form.Text(kTotAreaCoefficientNote), rows[0].note);
}

TEST(TotAreaLogicTest, TheXRangeEditsFollowTheOption) {
    TestDialog d;
    d.exchanger.FindRealVariable("TAHeatFluxXmax")->value = 5000.0;
    d.exchanger.FindRealVariable("TAMassFlowXmax")->value = 2.5;
    d.Store("UHeatFlux", 1);
    d.Open();
    EXPECT_EQ(d.form.Text(kTotAreaXMaxEdit), "5000.00");
    EXPECT_EQ(d.form.Text(kTotAreaXMinCaption), "X min values:");
    d.Choose("U. vs. Sec. Fluid Mass Flow");
    EXPECT_EQ(d.form.Text(kTotAreaXMaxEdit), "2.5000");
    d.Choose("U. vs. Heat Flux");
    EXPECT_EQ(d.form.Text(kTotAreaXMaxEdit), "5000.00");
}

// An X range typed, then another option or mode chosen (and back, or Ok at
// once): the switches neither store nor judge it; Ok stores the range typed
// for its own option's variables, or refuses it with the variable's own
// message, its option shown by polynomial again with the focus on the edit,
// and nothing stored.
TEST(TotAreaLogicTest, AnXRangeTypedBeforeAnotherOptionIsItsOptionsAndJudgedByOk) {
    const std::string heatFlux = "U. vs. Heat Flux";
    const std::string massFlow = "U. vs. Sec. Fluid Mass Flow";
    struct Row {
        const char* name;
        const char* option;  // stored, and the one the range is typed under
        int edit;
        const char* typed;
        double value;                   // what it reads as, display units
        std::vector<std::string> then;  // options chosen; "points" and "polynomial" the modes
        const char* key;
        const char* refusal;
    };
    const Row rows[] = {
        {"heat flux max, option switched and back",
         "UHeatFlux",
         kTotAreaXMaxEdit,
         "7000",
         7000,
         {massFlow, heatFlux},
         "TAHeatFluxXmax",
         nullptr},
        {"heat flux min, option switched, Ok",
         "UHeatFlux",
         kTotAreaXMinEdit,
         "150",
         150,
         {massFlow},
         "TAHeatFluxXmin",
         nullptr},
        {"mass flow max, through Constant",
         "UMassFlow",
         kTotAreaXMaxEdit,
         "3.5",
         3.5,
         {"Constant", heatFlux, massFlow},
         "TAMassFlowXmax",
         nullptr},
        {"mass flow min, mode switched and back",
         "UMassFlow",
         kTotAreaXMinEdit,
         "0.25",
         0.25,
         {"points", "polynomial"},
         "TAMassFlowXmin",
         nullptr},
        {"mass flow max, by points, Ok",
         "UMassFlow",
         kTotAreaXMaxEdit,
         "4",
         4,
         {"points"},
         "TAMassFlowXmax",
         nullptr},
        {"heat flux max, no number",
         "UHeatFlux",
         kTotAreaXMaxEdit,
         "7e",
         0,
         {massFlow},
         "TAHeatFluxXmax",
         "\"7e\" is not a number this box takes."},
        {"heat flux max beyond its limit, by points",
         "UHeatFlux",
         kTotAreaXMaxEdit,
         "250000",
         0,
         {"points"},
         "TAHeatFluxXmax",
         "X max values must be lower than 100000.00 W/m\xB2."},
        {"heat flux max beyond its limit, Constant",
         "UHeatFlux",
         kTotAreaXMaxEdit,
         "250000",
         0,
         {"Constant"},
         "TAHeatFluxXmax",
         "X max values must be lower than 100000.00 W/m\xB2."},
        {"mass flow min beyond its limit, heat flux",
         "UMassFlow",
         kTotAreaXMinEdit,
         "-1",
         0,
         {heatFlux},
         "TAMassFlowXmin",
         "X min values must be greater than 0.0000 kg/s."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog d;
        d.Store(row.option, 1, 3, 1);
        d.StoreLists();
        framework::CRealVariable& variable = *d.exchanger.FindRealVariable(row.key);
        d.Open();
        const std::string shownOption = d.form.Text(kTotAreaOptionList);
        d.form.TypeKeepingShown(row.edit, row.typed);
        for (const std::string& choice : row.then) {
            if (choice == "points")
                d.form.Choose({kTotAreaByPointsOption});
            else if (choice == "polynomial")
                d.form.Choose({kTotAreaByPolynomialOption});
            else
                d.Choose(choice);
        }
        EXPECT_TRUE(d.presenter.boxes.empty()) << "a switch judged the range";
        if (row.refusal != nullptr) {
            const std::string before = d.Record();
            EXPECT_FALSE(d.logic.OnOk());
            EXPECT_EQ(d.BoxTexts(), Texts{row.refusal});
            EXPECT_EQ(d.form.Text(kTotAreaOptionList), shownOption);
            EXPECT_TRUE(d.form.IsChecked(kTotAreaByPolynomialOption));
            EXPECT_TRUE(d.form.IsEnabled(row.edit));
            EXPECT_EQ(d.form.Text(row.edit), row.typed);
            EXPECT_EQ(d.form.BoundVariable(row.edit), &variable);
            EXPECT_EQ(d.form.focused, row.edit);
            EXPECT_EQ(d.Record(), before);
            continue;
        }
        if (d.form.BoundVariable(row.edit) == &variable) {
            EXPECT_DOUBLE_EQ(d.form.ReadNumber(row.edit).Display().value_or(-1), row.value);
        }
        ASSERT_TRUE(d.logic.OnOk()) << ::testing::PrintToString(d.BoxTexts());
        EXPECT_DOUBLE_EQ(variable.value, framework::CurrentUnitSystems().FromDisplay(row.value, variable.unitKind));
    }
}

// A count committed lays the grid out again from what it showed: a point
// typed stays, the cells a smaller count hid come back, and a cell beyond
// the list is empty.
TEST(TotAreaLogicTest, TheNumberOfPointsLaysTheGridOutAgain) {
    TestDialog d;
    d.Store("UHeatFlux", 0, 5);
    d.List("TAHeatFluxPoints").values = {1000, 2000, 3000, 4000, 5000};
    d.List("TUAHeatFluxPoints").values = {100, 200, 300, 400, 500};
    d.Open();
    EXPECT_EQ(d.Row(kTotAreaPointsGrid, 0), (Texts{"1000.00", "2000.00", "3000.00", "4000.00", "5000.00"}));
    EXPECT_EQ(d.form.GridText(kTotAreaPointsGrid, 0, 0), "[Heat Flux]  W/m\xB2");
    EXPECT_EQ(d.form.GridText(kTotAreaPointsGrid, 1, 0), "[U]  W/(m\xB2 K)");

    d.TypeRow(kTotAreaPointsGrid, 0, {"1111"});
    d.TypePoints("3");
    EXPECT_EQ(d.Row(kTotAreaPointsGrid, 0), (Texts{"1111", "2000.00", "3000.00"}));
    EXPECT_EQ(d.exchanger.FindIntegerVariable("TANPoints")->value, 3);
    d.TypePoints("7");
    EXPECT_EQ(d.Row(kTotAreaPointsGrid, 0), (Texts{"1111", "2000.00", "3000.00", "4000.00", "5000.00", "", ""}));
    EXPECT_EQ(d.Row(kTotAreaPointsGrid, 1), (Texts{"100.00", "200.00", "300.00", "400.00", "500.00", "", ""}));
    // Outside the limits: no new layout, nothing stored.
    for (const char* text : {"2", "11", ""}) {
        d.TypePoints(text);
        EXPECT_EQ(d.Columns(kTotAreaPointsGrid), 8) << text;
        EXPECT_EQ(d.exchanger.FindIntegerVariable("TANPoints")->value, 7) << text;
    }
    // While the count is no number, another option lays out the count last
    // taken, never none.
    d.TypePoints("2.5");
    d.Choose("U. vs. Sec. Fluid Mass Flow");
    EXPECT_EQ(d.Columns(kTotAreaPointsGrid), 8);
}

// What is typed follows the option and the mode it was typed under, not the
// grid: each option shows its own points or coefficients (those typed
// before, else those stored), and Ok stores each into its own lists, those
// of the option in view and those typed under another, every cell left
// untouched keeping its value exactly and a typed coefficient converted per
// degree, in either unit system.
TEST(TotAreaLogicTest, TypedValuesFollowTheOptionNotTheGrid) {
    struct Row {
        const char* name;
        int system;
        int correlation;
        std::vector<const char*> lists;               // typed under heat flux, shown by the grid's rows in turn
        std::vector<std::vector<const char*>> typed;  // "": the cell left as shown
        std::vector<std::vector<double>> stored;      // SI
    };
    // Imperial: a coefficient typed of degree 1 stores as shown fq / fU,
    // exactly 1.8 times it (U over heat flux); U points by fU.
    const Row rows[] = {
        {"by polynomial", 0, 1, {"TAHeatFluxDegree"}, {{"2000", "0.01"}}, {{2000, 0.01}}},
        // 10, 50, 90 W/m² are no mass flows; 1000, 5000, 10000 W/m² no mass
        // flows the mass flow's limit of 100 kg/s refuses.
        {"by points",
         0,
         0,
         {"TAHeatFluxPoints", "TUAHeatFluxPoints"},
         {{"10", "50", "90"}, {"700", "800", "900"}},
         {{10, 50, 90}, {700, 800, 900}}},
        {"by points beyond the mass flow's limit",
         0,
         0,
         {"TAHeatFluxPoints", "TUAHeatFluxPoints"},
         {{"1000", "5000", "10000"}, {"700", "800", "900"}},
         {{1000, 5000, 10000}, {700, 800, 900}}},
        {"by polynomial in Imperial units, a1 typed",
         1,
         1,
         {"TAHeatFluxDegree"},
         {{"", "0.06"}},
         {{600.123456789, 0.06 * 1.8}}},
        {"by points in Imperial units, one U typed",
         1,
         0,
         {"TAHeatFluxPoints", "TUAHeatFluxPoints"},
         {{"", "", ""}, {"", "150", ""}},
         {{1000.123456, 2000.5, 3000.987654}, {100.0001, 150 / kUFactor, 300.77777}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog d(row.system);
        d.Store("UHeatFlux", row.correlation, 3, 1);
        d.List("TAHeatFluxPoints").values = {1000.123456, 2000.5, 3000.987654};
        d.List("TUAHeatFluxPoints").values = {100.0001, 200.33333, 300.77777};
        d.List("TAHeatFluxDegree").values = {600.123456789, 0.1};
        const std::vector<double> massFlowX = {0.5, 1.25, 2.0};
        const std::vector<double> massFlowU = {400.5, 500.25, 600.125};
        const std::vector<double> massFlowPolynomial = {1800.5, 2.5};
        d.List("TAMassFlowPoints").values = massFlowX;
        d.List("TUAMassFlowPoints").values = massFlowU;
        d.List("TAMassFlowDegree").values = massFlowPolynomial;
        d.Open();
        const int grid = row.correlation == 0 ? kTotAreaPointsGrid : kTotAreaCoefficientGrid;
        const int firstRow = row.correlation == 0 ? 0 : 1;
        std::vector<Texts> shown;
        for (std::size_t r = 0; r < row.typed.size(); ++r) {
            shown.push_back(d.Row(grid, firstRow + int(r)));
            for (std::size_t k = 0; k < row.typed[r].size(); ++k)
                if (*row.typed[r][k] != '\0')
                    shown[r][k] = row.typed[r][k];
            d.TypeRow(grid, firstRow + int(r), shown[r]);
        }
        const std::vector<Texts> typed = shown;

        d.Choose("U. vs. Sec. Fluid Mass Flow");
        EXPECT_EQ(
            d.form.GridText(grid, firstRow, 0),
            row.correlation == 0 ? (row.system == 0 ? "[Mass Flow]  kg/s" : "[Mass Flow]  lb/h") : "Coefficients");
        for (std::size_t r = 0; r < typed.size(); ++r)
            EXPECT_NE(d.Row(grid, firstRow + int(r)), typed[r]) << "the mass flow shows the heat flux's " << r;
        d.Choose("U. vs. Heat Flux");
        for (std::size_t r = 0; r < typed.size(); ++r)
            EXPECT_EQ(d.Row(grid, firstRow + int(r)), typed[r]) << r;
        d.Choose("U. vs. Sec. Fluid Mass Flow");

        ASSERT_TRUE(d.logic.OnOk()) << ::testing::PrintToString(d.BoxTexts());
        EXPECT_EQ(d.exchanger.FindStringVariable("TAOptionCorrelation")->value, "UMassFlow");
        for (std::size_t r = 0; r < row.lists.size(); ++r) {
            const std::vector<double>& stored = d.List(row.lists[r]).values;
            ASSERT_EQ(stored.size(), row.stored[r].size()) << row.lists[r];
            for (std::size_t k = 0; k < stored.size(); ++k) {
                if (*row.typed[r][k] == '\0')
                    EXPECT_EQ(stored[k], row.stored[r][k]) << row.lists[r] << k << " untouched";
                else
                    EXPECT_NEAR(stored[k], row.stored[r][k], 1e-12 * std::abs(row.stored[r][k]))
                        << row.lists[r] << k;
            }
        }
        EXPECT_EQ(d.List("TAMassFlowPoints").values, massFlowX);
        EXPECT_EQ(d.List("TUAMassFlowPoints").values, massFlowU);
        EXPECT_EQ(d.List("TAMassFlowDegree").values, massFlowPolynomial);
    }
}

// Rows typed under another option or mode are judged by Ok as they would be
// in view, by the count that lays them out now: a refused one shows its
// option and mode again, the box is its own, the focus is on its grid and
// nothing is stored.
TEST(TotAreaLogicTest, OkJudgesTheRowsTypedUnderAnotherOption) {
    struct Row {
        const char* name;
        int correlation;                           // the heat flux's mode, the rows typed under it
        std::vector<std::pair<int, Texts>> typed;  // grid rows from column 1
        const char* degree;                        // typed under the mass flow, or none
        std::string box;
    };
    const Row rows[] = {
        {"an emptied X", 0, {{0, {"1000", "", "3000"}}}, nullptr, k5702},
        {"an emptied U", 0, {{1, {"100", "200", ""}}}, nullptr, k5702},
        {"an X repeated", 0, {{0, {"1000", "2000", "1000"}}}, nullptr, k5701},
        {"a U below its limit",
         0,
         {{1, {"100", "0.5", "300"}}},
         nullptr,
         "U must be greater than 1.00 W/(m\xB2 K)."},
        {"an X beyond its limit",
         0,
         {{0, {"1000", "2000", "250000"}}},
         nullptr,
         "Heat Flux must be lower than 100000.00 W/m\xB2."},
        {"an emptied coefficient", 1, {{1, {"", "0.01"}}}, nullptr, k5700},
        // The degree raised under the mass flow lays out a2, which the heat
        // flux's row has not.
        {"a coefficient the degree raised", 1, {{1, {"2000", "0.01"}}}, "2", k5700},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog d;
        d.Store("UHeatFlux", row.correlation, 3, 1);
        d.StoreLists();
        d.List("TAMassFlowDegree").values = {600, 0.1, 0.01};
        d.Open();
        const int grid = row.correlation == 0 ? kTotAreaPointsGrid : kTotAreaCoefficientGrid;
        for (const auto& [gridRow, texts] : row.typed)
            d.TypeRow(grid, gridRow, texts);
        d.Choose("U. vs. Sec. Fluid Mass Flow");
        if (row.degree != nullptr)
            d.TypeDegree(row.degree);
        const std::string before = d.Record();
        EXPECT_FALSE(d.logic.OnOk());
        EXPECT_EQ(d.BoxTexts(), Texts{row.box});
        EXPECT_EQ(d.form.Text(kTotAreaOptionList), "U. vs. Heat Flux");
        EXPECT_EQ(d.form.IsChecked(kTotAreaByPointsOption), row.correlation == 0);
        EXPECT_EQ(d.form.focused, grid);
        for (const auto& [gridRow, texts] : row.typed) {
            Texts shown = d.Row(grid, gridRow);
            shown.resize(texts.size());
            EXPECT_EQ(shown, texts);
        }
        EXPECT_EQ(d.Record(), before);
    }
}

// Rows typed under another option and mode, judged there by Ok, leave the
// choices as the engineer made them: Ok stores the option and mode in view,
// and the rows typed elsewhere into their own lists.
TEST(TotAreaLogicTest, JudgingRowsOutOfViewLeavesTheChoicesAsTheEngineerMadeThem) {
    TestDialog d;
    d.Store("UHeatFlux", 0, 3, 1);
    d.StoreLists();
    d.Open();
    d.TypeRow(kTotAreaPointsGrid, 1, {"150", "250", "350"});
    d.Choose("U. vs. Sec. Fluid Mass Flow");
    d.form.Choose({kTotAreaByPolynomialOption});
    const std::vector<forms::ChoiceState> chosen = d.form.Choices();
    ASSERT_TRUE(d.logic.OnOk()) << ::testing::PrintToString(d.BoxTexts());
    EXPECT_EQ(d.form.Choices(), chosen) << "judging changed a choice";
    EXPECT_EQ(d.exchanger.FindStringVariable("TAOptionCorrelation")->value, "UMassFlow");
    EXPECT_EQ(d.exchanger.FindIntegerVariable("TACorrelation")->value, 1);
    EXPECT_EQ(d.List("TUAHeatFluxPoints").values, (std::vector<double>{150, 250, 350}));
    EXPECT_EQ(d.List("TAMassFlowDegree").values, (std::vector<double>{600, 0.1}));
}

// Points are shown with their unit kind's decimals; opened and accepted
// with nothing typed they keep every digit, in either unit system, and a
// point typed over stores what was typed.
TEST(TotAreaLogicTest, UntouchedPointsKeepTheirValuesInEitherUnitSystem) {
    const std::vector<double> flux = {1000.123456, 2000.5, 3000.987654};
    const std::vector<double> u = {100.0001, 200.33333, 300.77777};
    for (const int system : {0, 1}) {
        SCOPED_TRACE(system);
        TestDialog d(system);
        d.Store("UHeatFlux", 0, 3);
        d.List("TAHeatFluxPoints").values = flux;
        d.List("TUAHeatFluxPoints").values = u;
        d.Open();
        ASSERT_TRUE(d.logic.OnOk());
        EXPECT_EQ(d.List("TAHeatFluxPoints").values, flux);
        EXPECT_EQ(d.List("TUAHeatFluxPoints").values, u);

        TestDialog typed(system);
        typed.Store("UHeatFlux", 0, 3);
        typed.List("TAHeatFluxPoints").values = flux;
        typed.List("TUAHeatFluxPoints").values = u;
        typed.Open();
        typed.form.SetGridText(kTotAreaPointsGrid, 1, 2, "250,5");
        ASSERT_TRUE(typed.logic.OnOk());
        EXPECT_EQ(typed.List("TAHeatFluxPoints").values, flux);
        const std::vector<double> stored = typed.List("TUAHeatFluxPoints").values;
        ASSERT_EQ(stored.size(), 3u);
        EXPECT_EQ(stored[0], u[0]);
        EXPECT_DOUBLE_EQ(stored[1], Units(system).FromDisplay(250.5, typed.List("TUAHeatFluxPoints").unitKind));
        EXPECT_EQ(stored[2], u[2]);
    }
}

// Raising the degree without a capture: the typed coefficients stay and
// only empty cells take the buffer's, against heat flux and mass flow alike.
TEST(TotAreaLogicTest, RaisingTheDegreeKeepsTheTypedCoefficients) {
    struct Row {
        const char* option;
        std::vector<double> stored;
        Texts expected;
    };
    const Row rows[] = {
        {"UHeatFlux", {10, 20, 30, 40}, {"1", "2", "3", "40"}},
        {"UHeatFlux", {10, 20, 30}, {"1", "2", "3", ""}},
        {"UMassFlow", {10, 20, 30, 40}, {"1", "2", "3", "40"}},
        {"UMassFlow", {10, 20, 30}, {"1", "2", "3", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.option) + " with " + std::to_string(row.stored.size()));
        TestDialog d;
        d.Store(row.option, 1, 3, 2);
        d.List(row.option == std::string("UHeatFlux") ? "TAHeatFluxDegree" : "TAMassFlowDegree").values =
            row.stored;
        d.Open();
        EXPECT_EQ(d.form.GridText(kTotAreaCoefficientGrid, 0, 3), "a2");
        EXPECT_EQ(d.form.GridText(kTotAreaCoefficientGrid, 1, 0), "Coefficients");
        d.TypeRow(kTotAreaCoefficientGrid, 1, {"1", "2", "3"});
        d.TypeDegree("3");
        EXPECT_EQ(d.form.GridText(kTotAreaCoefficientGrid, 0, 4), "a3");
        EXPECT_EQ(d.Row(kTotAreaCoefficientGrid, 1), row.expected);
    }
}

// A smaller count hides cells without losing them: the stores of Save in
// between take the cells shown, and the count typed again shows every cell
// typed, which Ok stores. "Constant" shows its own a0 instead, and the
// heat flux's coefficients come back with their option.
TEST(TotAreaLogicTest, CellsHiddenByASmallerCountComeBackUntilTheDialogCloses) {
    struct Row {
        const char* name;
        int correlation;
        bool points;                     // the count is the number of points, else the degree
        const char* smaller;             // typed, or "Constant" chosen
        int shown;                       // cells shown then
        std::vector<Texts> typed;        // per grid row
        std::vector<const char*> lists;  // stored from those rows
    };
    const Row rows[] = {
        {"points",
         0,
         true,
         "3",
         3,
         {{"1", "2", "3", "4", "5"}, {"10", "20", "30", "40", "50"}},
         {"TAHeatFluxPoints", "TUAHeatFluxPoints"}},
        {"degree", 1, false, "1", 2, {{"1", "2", "3", "4"}}, {"TAHeatFluxDegree"}},
        {"Constant", 1, false, "Constant", 1, {{"1", "2", "3", "4"}}, {"TAHeatFluxDegree"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog d;
        d.Store("UHeatFlux", row.correlation, 5, 3);
        d.List("TAHeatFluxPoints").values = {1000, 2000, 3000, 4000, 5000};
        d.List("TUAHeatFluxPoints").values = {100, 200, 300, 400, 500};
        d.List("TAHeatFluxDegree").values = {9, 8, 7, 6};
        d.Open();
        const int grid = row.points ? kTotAreaPointsGrid : kTotAreaCoefficientGrid;
        const int firstRow = row.points ? 0 : 1;
        for (std::size_t r = 0; r < row.typed.size(); ++r)
            d.TypeRow(grid, firstRow + int(r), row.typed[r]);
        const auto typeCount = [&](const char* count) { row.points ? d.TypePoints(count) : d.TypeDegree(count); };

        if (row.smaller == std::string("Constant"))
            d.Choose("Constant");
        else
            typeCount(row.smaller);
        for (std::size_t r = 0; r < row.typed.size(); ++r)
            EXPECT_EQ(d.Row(grid, firstRow + int(r)),
                      row.smaller == std::string("Constant")
                          ? Texts{"1800"}
                          : Texts(row.typed[r].begin(), row.typed[r].begin() + row.shown));
        ASSERT_TRUE(d.logic.CheckAndStore());
        if (row.smaller != std::string("Constant")) {
            for (std::size_t r = 0; r < row.typed.size(); ++r)
                EXPECT_EQ(d.List(row.lists[r]).values.size(), std::size_t(row.shown));
        }

        if (row.smaller == std::string("Constant"))
            d.Choose("U. vs. Heat Flux");
        else
            typeCount(row.points ? "5" : "3");
        for (std::size_t r = 0; r < row.typed.size(); ++r)
            EXPECT_EQ(d.Row(grid, firstRow + int(r)), row.typed[r]);
        ASSERT_TRUE(d.logic.OnOk());
        for (std::size_t r = 0; r < row.typed.size(); ++r) {
            std::vector<double> expected;
            for (const std::string& text : row.typed[r])
                expected.push_back(std::stod(text));
            EXPECT_EQ(d.List(row.lists[r]).values, expected) << row.lists[r];
        }
    }
}

TEST(TotAreaLogicTest, ConstantShowsItsOneCoefficientAtFullPrecision) {
    TestDialog d;
    d.Store("Constant", 0, 3, 4);
    d.exchanger.TAConstantDegree->values = {1800.125};
    d.Open();
    EXPECT_EQ(d.Columns(kTotAreaCoefficientGrid), 2);
    EXPECT_EQ(d.Columns(kTotAreaPointsGrid), 1);
    EXPECT_EQ(d.form.GridText(kTotAreaCoefficientGrid, 0, 1), "a0");
    EXPECT_EQ(d.form.GridText(kTotAreaCoefficientGrid, 1, 1), "1800.125");
    EXPECT_EQ(d.form.GridColWidth(kTotAreaCoefficientGrid, 0), 1500);
    ASSERT_TRUE(d.logic.OnOk());
    EXPECT_EQ(d.exchanger.TAConstantDegree->values, std::vector<double>{1800.125});
    EXPECT_EQ(d.exchanger.FindIntegerVariable("TACorrelation")->value, 1);
}

// U = 600 + 0.1 q - 2.5e-6 q² (W/(m² K), q in W/m²) and U = 600 + 400 m -
// 20 m² (m in kg/s), typed in either system, describe the same curve once
// stored. The Imperial texts are a_k fU / fX^k in exact rationals, printed
// to 15 digits: 5e-16 relative per coefficient, terms below 1e4, so the
// curves agree to 1e-9.
TEST(TotAreaLogicTest, TypedPolynomialsDescribeTheSameCurveInEitherSystem) {
    struct Row {
        const char* option;
        int system;
        Texts typed;
        std::vector<double> si;
        std::vector<double> x;  // SI
    };
    const std::vector<double> byHeatFlux = {600, 0.1, -2.5e-6};
    const std::vector<double> byMassFlow = {600, 400, -20};
    const Row rows[] = {
        {"UHeatFlux", 0, {"600", "0.1", "-2.5e-6"}, byHeatFlux, {1000, 10000, 30000}},
        {"UHeatFlux",
         1,
         {"105.666110209384", "0.0555555555555556", "-4.38137603480979e-06"},
         byHeatFlux,
         {1000, 10000, 30000}},
        {"UMassFlow", 0, {"600", "400", "-20"}, byMassFlow, {0.5, 2, 10}},
        {"UMassFlow",
         1,
         {"105.666110209384", "0.00887580395528805", "-5.59166243296456e-08"},
         byMassFlow,
         {0.5, 2, 10}},
        {"Constant", 1, {"105.666110209384"}, {600}, {0.5, 2, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.option) + " in system " + std::to_string(row.system));
        TestDialog d(row.system);
        d.Store(row.option, 1, 3, static_cast<int>(row.typed.size()) - 1);
        d.Open();
        d.TypeRow(kTotAreaCoefficientGrid, 1, row.typed);
        ASSERT_TRUE(d.logic.OnOk());
        const char* list = row.option == std::string("UHeatFlux")   ? "TAHeatFluxDegree"
                           : row.option == std::string("UMassFlow") ? "TAMassFlowDegree"
                                                                    : "TAConstantDegree";
        const std::vector<double> stored = d.List(list).values;
        ASSERT_EQ(stored.size(), row.si.size());
        for (const double x : row.x)
            EXPECT_NEAR(Polynomial(stored, x), Polynomial(row.si, x), 1e-9) << "at " << x;
    }
}

// The SI curve opened in Imperial units: the coefficients a_k fU / fq^k at
// 12 digits; Plot Graph draws the same curve in Btu/(h ft² °F) against
// Btu/(h ft²).
TEST(TotAreaLogicTest, AStoredPolynomialShownInImperialUnitsIsTheSameCurve) {
    const std::vector<double> si = {600, 0.1, -2.5e-6};
    TestDialog d(1);
    d.Store("UHeatFlux", 1, 3, 2);
    d.List("TAHeatFluxDegree").values = si;
    d.Open();
    EXPECT_EQ(d.Row(kTotAreaCoefficientGrid, 1), (Texts{"105.666110209", "0.0555555555556", "-4.38137603481E-6"}));

    d.form.TypeForgettingShown(kTotAreaXMinEdit, "0");
    d.form.TypeForgettingShown(kTotAreaXMaxEdit, "10000");
    d.logic.OnPlotGraph();
    ASSERT_EQ(d.plots.size(), 1u);
    const charts::GraphPlot& plot = d.plots[0];
    ASSERT_EQ(plot.x.size(), 100u);
    for (const std::size_t i : {0u, 50u, 99u}) {
        const double expected = kUFactor * Polynomial(si, plot.x[i] / kHeatFluxFactor);
        EXPECT_NEAR(plot.y[0][i], expected, 1e-9 * expected) << "at " << plot.x[i];
    }
}

// Ok in Imperial units without an edit stores the very values, for
// coefficients whose conversion there and back in doubles is not exact
// (730.5 · fU / fU, 0.117 · (fU/fq) / (fU/fq), ...).
TEST(TotAreaLogicTest, OkWithoutAnEditKeepsThePolynomial) {
    struct Row {
        const char* option;
        const char* list;
        std::vector<double> si;
    };
    const Row rows[] = {
        {"UHeatFlux", "TAHeatFluxDegree", {730.5, 0.117, -2.7e-6}},
        {"UMassFlow", "TAMassFlowDegree", {730.5, 385, -22}},
        {"Constant", "TAConstantDegree", {730.5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.option);
        TestDialog d(1);
        d.Store(row.option, 1, 3, static_cast<int>(row.si.size()) - 1);
        d.List(row.list).values = row.si;
        d.Open();
        ASSERT_TRUE(d.logic.OnOk());
        EXPECT_EQ(d.List(row.list).values, row.si);
    }
}

// A count from a file beyond its limits keeps the header column, and the
// checks refuse it.
TEST(TotAreaLogicTest, ACountBeyondItsLimitsKeepsTheHeaderColumn) {
    for (const int points : {-4, 0, 2000000000}) {
        SCOPED_TRACE(points);
        TestDialog d;
        d.Store("UHeatFlux", 0, points);
        d.Open();
        EXPECT_GE(d.Columns(kTotAreaPointsGrid), 1);
        EXPECT_LE(d.Columns(kTotAreaPointsGrid), 11);
        EXPECT_EQ(d.form.GridText(kTotAreaPointsGrid, 0, 0), "[Heat Flux]  W/m\xB2");
        EXPECT_FALSE(d.logic.OnOk());
        EXPECT_EQ(d.presenter.boxes.size(), 1u);
        EXPECT_EQ(d.exchanger.FindIntegerVariable("TANPoints")->value, points);
    }
}

// A count typed beyond its limits and left behind by a change of mode,
// with no cell typed: Ok judges it in its own mode, which it brings back,
// with its limit's message and the focus on it; nothing is stored.
TEST(TotAreaLogicTest, OkRefusesACountTypedBeyondItsLimitsUnderTheOtherMode) {
    struct Row {
        const char* name;
        int correlation;  // the mode it is typed under, left for the other one
        int edit;
        const char* typed;
        const char* box;
    };
    // The number of points takes 3 to 10, the degree 0 to 9.
    const Row rows[] = {
        {"points", 0, kTotAreaPointsEdit, "12", "Number of points must be lower than 10."},
        {"degree", 1, kTotAreaDegreeEdit, "12", "Polynomial degree must be lower than 9."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog d;
        d.Store("UHeatFlux", row.correlation, 3, 1);
        d.StoreLists();
        d.Open();
        const std::string before = d.Record();
        d.form.TypeKeepingShown(row.edit, row.typed);
        row.edit == kTotAreaPointsEdit ? d.logic.OnPointsChanged() : d.logic.OnDegreeChanged();
        d.form.Choose({row.correlation == 0 ? kTotAreaByPolynomialOption : kTotAreaByPointsOption});
        EXPECT_FALSE(d.form.IsEnabled(row.edit));
        EXPECT_FALSE(d.logic.OnOk());
        EXPECT_EQ(d.BoxTexts(), Texts{row.box});
        EXPECT_EQ(d.form.IsChecked(kTotAreaByPointsOption), row.correlation == 0);
        EXPECT_EQ(d.form.focused, row.edit);
        EXPECT_EQ(d.form.Text(row.edit), row.typed);
        EXPECT_EQ(d.Record(), before);
    }
}

TEST(TotAreaLogicTest, ChecksStopAtTheFirstFault) {
    struct Row {
        const char* name;
        const char* option;
        int correlation;
        Texts x, u, coefficients;
        std::vector<std::pair<int, std::string>> typed;  // edits
        Texts boxes;
        int focused;
    };
    const Row rows[] = {
        {"empty X", "UHeatFlux", 0, {"1", "", "3"}, {"1", "2", "3"}, {}, {}, {k5702}, 0},
        {"repeated X", "UHeatFlux", 0, {"1", "2", "1"}, {"1", "", "3"}, {}, {}, {k5701}, 0},
        {"X repeated side by side", "UHeatFlux", 0, {"1", "1", "3"}, {"1", "2", "3"}, {}, {}, {k5701}, 0},
        {"X repeated in the last two columns",
         "UHeatFlux",
         0,
         {"1", "3", "3"},
         {"1", "2", "3"},
         {},
         {},
         {k5701},
         0},
        {"empty U", "UHeatFlux", 0, {"1", "2", "3"}, {"1", "", "3"}, {}, {}, {k5702}, 0},
        {"empty coefficient", "UMassFlow", 1, {}, {}, {"1", ""}, {{kTotAreaDegreeEdit, "1"}}, {k5700}, 0},
        {"the factor before the grid's values",
         "UHeatFlux",
         0,
         {"1", "2", "3"},
         {"0.5", "2", "3"},
         {},
         {{kTotAreaFactorEdit, "0.1"}},
         {"*"},
         kTotAreaFactorEdit},
        {"a U below its limit",
         "UHeatFlux",
         0,
         {"1", "2", "3"},
         {"0.5", "2", "3"},
         {},
         {},
         {"*"},
         kTotAreaPointsGrid},
        {"the degree in use",
         "UMassFlow",
         1,
         {},
         {},
         {"1"},
         {{kTotAreaDegreeEdit, "12"}},
         {"*"},
         kTotAreaDegreeEdit},
        {"the X range", "UMassFlow", 1, {}, {}, {"1"}, {{kTotAreaXMaxEdit, "101"}}, {"*"}, kTotAreaXMaxEdit},
        {"X texts 1 and 1.0 differ", "UHeatFlux", 0, {"1", "2", "1.0"}, {"1", "2", "3"}, {}, {}, {}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog d;
        d.Store(row.option, row.correlation, 3, 0);
        d.Open();
        for (const auto& [id, text] : row.typed)
            d.form.TypeForgettingShown(id, text);
        if (row.typed.size() == 1 && row.typed.front().first == kTotAreaDegreeEdit)
            d.logic.OnDegreeChanged();
        d.TypeRow(kTotAreaPointsGrid, 0, row.x);
        d.TypeRow(kTotAreaPointsGrid, 1, row.u);
        d.TypeRow(kTotAreaCoefficientGrid, 1, row.coefficients);
        const std::string before = d.Record();
        const bool passed = d.logic.OnOk();
        EXPECT_EQ(passed, row.boxes.empty());
        const Texts boxes = d.BoxTexts();
        ASSERT_EQ(boxes.size(), row.boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (row.boxes[i] != "*") {
                EXPECT_EQ(boxes[i], row.boxes[i]);
            }
        }
        if (!passed) {
            EXPECT_EQ(d.Record(), before);
            if (row.focused != 0) {
                EXPECT_EQ(d.form.focused, row.focused);
            }
        }
    }
}

TEST(TotAreaLogicTest, AUBelowItsLimitIsRefusedWithTheListsOwnMessage) {
    TestDialog d;
    d.Store("UHeatFlux", 0, 3);
    d.Open();
    d.TypeRow(kTotAreaPointsGrid, 0, {"1", "2", "3"});
    d.TypeRow(kTotAreaPointsGrid, 1, {"0.5", "2", "3"});
    d.logic.OnPlotGraph();
    ASSERT_EQ(d.presenter.boxes.size(), 1u);
    EXPECT_TRUE(d.presenter.boxes[0].plain);
    std::vector<int> codes;
    std::vector<std::string> messages;
    d.List("TUAHeatFluxPoints").CheckCaseValues({"0.5"}, fluids::testing::StagedSiUnits(), codes, messages);
    EXPECT_EQ(d.presenter.boxes[0].text, messages.at(0));
    EXPECT_EQ(d.form.focused, kTotAreaPointsGrid);
    EXPECT_TRUE(d.plots.empty());
}

// Ok writes only the lists of the option and mode in use.
TEST(TotAreaLogicTest, OkStoresTheListsOfTheOptionAndModeOnly) {
    struct Row {
        const char* option;
        int correlation;
        const char* changed;
    };
    const Row rows[] = {{"UHeatFlux", 1, "TAHeatFluxDegree"},
                        {"UMassFlow", 1, "TAMassFlowDegree"},
                        {"Constant", 1, "TAConstantDegree"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.option);
        TestDialog d;
        d.Store(row.option, row.correlation, 3, 0);
        for (framework::CRealArrayVariable* list : d.exchanger.ListsInArchiveOrder())
            list->values = {7};
        d.Open();
        d.TypeRow(kTotAreaCoefficientGrid, 1, {"1500.5"});
        ASSERT_TRUE(d.logic.OnOk());
        for (framework::CRealArrayVariable* list : d.exchanger.ListsInArchiveOrder())
            EXPECT_EQ(list->values, std::vector<double>{list->GetKey() == row.changed ? 1500.5 : 7.0})
                << list->GetKey();
    }
}

// The points' arrows step from the count typed and left, one beyond the
// limits too; a count emptied, which stays empty when left, or one the edit
// takes no sign or fraction of, is refused with one box, its text and the
// count stored as they were.
TEST(TotAreaLogicTest, TheCountArrowsRefuseAnEmptiedCountAndOneTheEditDoesNotTake) {
    struct Row {
        const char* typed;
        const char* shown;  // after the up arrow
        std::size_t boxes;
    };
    const Row rows[] = {{"5", "6", 0}, {"15", "10", 0}, {"", "", 1}, {"-2", "-2", 1}, {"4.5", "4.5", 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        TestDialog d;
        d.Store("UHeatFlux", 0, 5);
        d.Open();
        d.form.TypeKeepingShown(kTotAreaPointsEdit, row.typed);
        d.form.Leave(kTotAreaPointsEdit);
        d.logic.OnPointsStep(-1);
        EXPECT_EQ(d.form.Text(kTotAreaPointsEdit), row.shown);
        EXPECT_EQ(d.presenter.boxes.size(), row.boxes);
        EXPECT_EQ(d.exchanger.FindIntegerVariable("TANPoints")->value, 5);
    }
}

TEST(TotAreaLogicTest, LiveStoresAndTheirUndo) {
    TestDialog d;
    d.Store("UHeatFlux", 0, 3);
    const std::string before = d.Record();
    d.Open();
    auto factor = [&] { return d.exchanger.FindRealVariable("TAEnhancementFactor")->value; };
    d.form.TypeForgettingShown(kTotAreaFactorEdit, "2.5");
    d.logic.OnFactorChanged();
    EXPECT_DOUBLE_EQ(factor(), 2.5);
    d.form.TypeForgettingShown(kTotAreaFactorEdit, "0.1");
    d.logic.OnFactorChanged();
    EXPECT_DOUBLE_EQ(factor(), 2.5);
    // The arrows: 2.999 up is shown as 3.01 and stays unstored; 3.00 up is 3.00.
    d.form.TypeForgettingShown(kTotAreaFactorEdit, "2.999");
    d.logic.OnFactorStep(-1);
    EXPECT_EQ(d.form.Text(kTotAreaFactorEdit), "3.01");
    d.logic.OnFactorChanged();
    EXPECT_DOUBLE_EQ(factor(), 2.5);
    d.form.TypeForgettingShown(kTotAreaFactorEdit, "3.00");
    d.logic.OnFactorStep(-1);
    EXPECT_EQ(d.form.Text(kTotAreaFactorEdit), "3.00");
    d.logic.OnPointsStep(-1);
    EXPECT_EQ(d.form.Text(kTotAreaPointsEdit), "4");
    d.logic.OnPointsChanged();
    EXPECT_EQ(d.Columns(kTotAreaPointsGrid), 5);
    d.form.TypeForgettingShown(kTotAreaDegreeEdit, "9");
    d.logic.OnDegreeStep(-1);
    EXPECT_EQ(d.form.Text(kTotAreaDegreeEdit), "9");
    d.logic.OnDegreeChanged();
    // Save's stores reach the lists too; Cancel takes everything back.
    d.TypeRow(kTotAreaPointsGrid, 0, {"1", "2", "3", "4"});
    d.TypeRow(kTotAreaPointsGrid, 1, {"10", "20", "30", "40"});
    d.form.TypeForgettingShown(kTotAreaFactorEdit, "1.50");
    ASSERT_TRUE(d.logic.CheckAndStore());
    EXPECT_NE(d.Record(), before);
    d.logic.OnCancel();
    d.form.Cancel();
    EXPECT_EQ(d.Record(), before);
    EXPECT_FALSE(d.logic.IsLibraryLoaded());
}

TEST(TotAreaLogicTest, AStoredOptionThatIsNoneOfTheThreeSelectsNothing) {
    TestDialog d;
    d.Store("Nonsense", 0, 3);
    d.Open();
    EXPECT_EQ(d.form.ListIndex(kTotAreaOptionList), -1);
    EXPECT_EQ(d.form.ListEntries(kTotAreaOptionList),
              (Texts{"Constant", "U. vs. Heat Flux", "U. vs. Sec. Fluid Mass Flow"}));
    EXPECT_TRUE(d.presenter.boxes.empty());
    EXPECT_EQ(d.Columns(kTotAreaPointsGrid), 0);
    EXPECT_EQ(d.Columns(kTotAreaCoefficientGrid), 0);
    const std::string before = d.Record();
    d.logic.OnPlotGraph();
    EXPECT_FALSE(d.logic.OnOk());
    EXPECT_EQ(d.BoxTexts(), (Texts{k5703, k5703}));
    EXPECT_EQ(d.Record(), before);
    EXPECT_TRUE(d.plots.empty());
    // An option chosen shows its own values.
    d.Choose("Constant");
    EXPECT_EQ(d.Row(kTotAreaCoefficientGrid, 1), Texts{"1800"});
    d.TypeRow(kTotAreaCoefficientGrid, 1, {"1750"});
    EXPECT_TRUE(d.logic.OnOk());
    EXPECT_EQ(d.exchanger.TAConstantDegree->values, std::vector<double>{1750});
}

TEST(TotAreaLogicTest, PlotsAPolynomialOverItsRangeClamped) {
    struct Row {
        const char* name;
        const char* option;
        Texts coefficients;
        std::pair<const char*, const char*> range;  // X min, X max typed
        double first, last;                         // X
        double U0, U99;
        const char* xLabel;
    };
    const Row rows[] = {
        {"constant 1800", "Constant", {"1800"}, {"", ""}, 0, 100, 1800, 1800, "Mass Flow (kg/s)"},
        {"constant 30000", "Constant", {"30000"}, {"", ""}, 0, 100, 20000, 20000, "Mass Flow (kg/s)"},
        // X range read as reals; U = 100 + 1000 X.
        {"mass flow", "UMassFlow", {"100", "1000"}, {"0.5", "2.9"}, 0.5, 2.9, 600, 3000, "Mass Flow (kg/s)"},
        // U = 0.5 - 0.0001 X: below 1 everywhere.
        {"heat flux", "UHeatFlux", {"0.5", "-0.0001"}, {"0", "1000"}, 0, 1000, 1, 1, "Heat Flux (W/m\xB2)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog d;
        d.Store(row.option, 1, 3, static_cast<int>(row.coefficients.size()) - 1);
        d.Open();
        d.TypeRow(kTotAreaCoefficientGrid, 1, row.coefficients);
        if (*row.range.first != '\0') {
            d.form.TypeForgettingShown(kTotAreaXMinEdit, row.range.first);
            d.form.TypeForgettingShown(kTotAreaXMaxEdit, row.range.second);
        }
        d.logic.OnPlotGraph();
        EXPECT_TRUE(d.presenter.boxes.empty());
        ASSERT_EQ(d.plots.size(), 1u);
        const charts::GraphPlot& plot = d.plots[0];
        EXPECT_EQ(plot.title, "U.vs.Q");
        EXPECT_EQ(plot.xMode, 0);
        EXPECT_EQ(plot.xLabel, row.xLabel);
        EXPECT_EQ(plot.yLabel, "U (W/(m\xB2 K))");
        ASSERT_EQ(plot.x.size(), 100u);
        ASSERT_EQ(plot.y.size(), 1u);
        ASSERT_EQ(plot.y[0].size(), 100u);
        EXPECT_DOUBLE_EQ(plot.x.front(), row.first);
        EXPECT_DOUBLE_EQ(plot.x.back(), row.last);
        EXPECT_NEAR(plot.y[0].front(), row.U0, 1e-9);
        EXPECT_NEAR(plot.y[0].back(), row.U99, 1e-9);
    }
}

// Points of U = 1000 + 2 X at X 1000 to 4000 in column order 3000, 1000,
// 4000, 2000: the spline is that straight line (numcore.h: lines are
// reproduced exactly), over [1000, 4000].
TEST(TotAreaLogicTest, PlotsPointsThroughTheSpline) {
    TestDialog d;
    d.Store("UHeatFlux", 0, 4);
    d.Open();
    d.TypeRow(kTotAreaPointsGrid, 0, {"3000", "1000", "4000", "2000"});
    d.TypeRow(kTotAreaPointsGrid, 1, {"7000", "3000", "9000", "5000"});
    d.logic.OnPlotGraph();
    ASSERT_EQ(d.plots.size(), 1u);
    const charts::GraphPlot& plot = d.plots[0];
    ASSERT_EQ(plot.x.size(), 100u);
    EXPECT_DOUBLE_EQ(plot.x.front(), 1000.0);
    EXPECT_DOUBLE_EQ(plot.x.back(), 4000.0);
    for (std::size_t i = 0; i < plot.x.size(); ++i)
        EXPECT_NEAR(plot.y[0][i], 1000 + 2 * plot.x[i], 1e-8) << i;
    EXPECT_EQ(plot.xLabel, "Heat Flux (W/m\xB2)");
}

TEST(TotAreaLogicTest, PointsThatCannotBePlottedDrawNothing) {
    struct Row {
        const char* name;
        Texts x, u;
        Texts boxes;
    };
    const Row rows[] = {
        // "1" and "1.0" pass the text check and meet in the fit as one X.
        {"equal X",
         {"1", "2", "1.0"},
         {"10", "20", "30"},
         {"The points of the curve must have different X values."}},
        // The lists' limits are the plot's bounds: the list's check refuses
        // such a point first, with its own message.
        {"X beyond the range", {"1", "2", "100001"}, {"10", "20", "30"}, {"*"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestDialog d;
        d.Store("UHeatFlux", 0, 3);
        d.Open();
        d.TypeRow(kTotAreaPointsGrid, 0, row.x);
        d.TypeRow(kTotAreaPointsGrid, 1, row.u);
        d.logic.OnPlotGraph();
        EXPECT_TRUE(d.plots.empty());
        const Texts boxes = d.BoxTexts();
        ASSERT_EQ(boxes.size(), row.boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (row.boxes[i] != "*") {
                EXPECT_EQ(boxes[i], row.boxes[i]);
            }
        }
    }
}

TEST(TotAreaLogicTest, ParametricLocksDisableTheVariedEdits) {
    TestDialog d;
    d.exchanger.FindRealVariable("TAEnhancementFactor")->varied = true;
    d.exchanger.FindRealVariable("TAHeatTransferArea")->varied = true;
    d.Store("UHeatFlux", 0, 3);
    d.Open(2, nullptr, nullptr, true);
    EXPECT_EQ(
        d.form.EnabledOf({kTotAreaAreaEdit, kTotAreaPressureDropEdit, kTotAreaFactorEdit, kTotAreaFactorArrows}),
        (std::vector<int>{kTotAreaPressureDropEdit}));
}

}  // namespace
}  // namespace exchangers
