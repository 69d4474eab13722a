/*
 * Drives the exchanger detail logic as a user would: load a node, pick a zone and a variable, add
 * curves by grid row, then edit, spin and apply the scales. The results are read back from the
 * grid, the curve list, the chart, the scale texts and the recorded message boxes. Scales can only
 * be applied once a chart exists, so the scale tests add a curve first. Several of them use one
 * case with positions 1 to 20 and values 11 to 30, which lets the limits be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/chart_series.h"
#include "framework/context.h"
#include "framework/recording_presenter.h"
#include "framework/results_test_support.h"
#include "framework/settings_files.h"
#include "framework/unit_systems_fixture.h"
#include "platform/c_numbers.h"
#include "results/exchanger_detail_logic.h"
#include "results/testing/detail_nodes.h"

namespace results {
namespace {

using testing::AddDetailInt;
using testing::AddDetailReal;
using testing::MakeZoneTable;

const char* const kTitle = "Detailed Output - Working1";

// Message texts of the program's table.
const std::string k5600 = "This case of the selected variable is already in the list. Please select another one";
const std::string k5601 = "You can only select 4 variables to plot.";
// 1106 goes with a range that holds no positions, where the defaults come back; 1107 to 1110 go
// with one edit each, and ApplyScales returns that edit.
const std::string k1106 = "The selected scale is not valid. Default Scale will be restored.";
const std::string k1107 = "The value for X Min Scale is not valid. Correct it, please.";
const std::string k1108 = "The value for X Max Scale is not valid. Correct it, please.";
const std::string k1109 = "The value for Y Min Scale is not valid. Correct it, please.";
const std::string k1110 = "The value for Y Max Scale is not valid. Correct it, please.";

class DetailLogicTest : public ::testing::Test {
protected:
    DetailLogicTest() { m_configuration.PROGRAMTITLE = "Calyx"; }

    // Keeps the order in which the boxes were recorded, so comparing the whole list also catches a
    // box too many or too few.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& box : m_presenter.boxes)
            out.push_back(box.text);
        return out;
    }
    std::vector<std::string> legends(const ExchangerDetailLogic& logic) const {
        std::vector<std::string> out;
        for (const GraphEntry& entry : logic.Curves())
            out.push_back(entry.legend);
        return out;
    }

    framework::CUnitSystems m_units = framework::testing::MakeTestUnits(0);
    framework::CConfiguration m_configuration;
    framework::ScopedContext m_context{{.unitSystems = &m_units, .configuration = &m_configuration}};
    framework::testing::RecordingPresenter m_presenter;
    framework::testing::RecordingGrid m_grid;
};

// One zone whose values of `label` lie at positions 1..n (value 10 + k at
// position k, kPa, no conversion).
std::unique_ptr<framework::CResultsNode> linearNode(int n) {
    auto node = std::make_unique<framework::CResultsNode>();
    node->SetKind(framework::kDetailedExchangerNode);
    auto table = MakeZoneTable("Refrigerant");
    // The outer vectors hold one entry per case, here just one; the inner ones hold that case's
    // values by position. linearNode(20) gives positions 1 to 20 with values 11 to 30.
    std::vector<std::vector<double>> positions(1), values(1);
    for (int k = 1; k <= n; ++k) {
        positions[0].push_back(k);
        values[0].push_back(10.0 + k);
    }
    AddDetailReal(*table, "Pos", "Along", "Position", positions);
    AddDetailReal(*table, "P", "Along", "Pressure", values);
    node->GetTables().push_back(std::move(table));
    return node;
}

TEST_F(DetailLogicTest, ANewDetailShowsTheRefrigerantsFirstVariableAndNoGraph) {
    const auto node = testing::MakeDetailedExchangerNode();
    ExchangerDetailLogic logic;
    logic.SetValuesGrid(&m_grid);
    logic.LoadResults(node.get(), kTitle);

    EXPECT_EQ(logic.Zone(), kRefrigerantZone);
    EXPECT_EQ(logic.Labels(), (std::vector<std::string>{"Position", "Temperature", "Quality",
                                                        "Heat transfer coefficient", "Regime"}));
    EXPECT_EQ(logic.SelectedLabelText(), "Position");
    ASSERT_NE(logic.CurrentVariable(), nullptr);
    // Zones share labels such as Position, so the name is what proves the zone: in these tests it
    // starts with R, S or W.
    EXPECT_EQ(logic.CurrentVariable()->GetName(), "RPos");
    // A header row and a row per case, a header column and a column per position.
    EXPECT_EQ(m_grid.GetRows(), 3);
    EXPECT_EQ(m_grid.GetCols(), 6);
    EXPECT_EQ(m_grid.GetTextMatrix(2, 0), "Case 2");
    EXPECT_EQ(m_grid.GetTextMatrix(0, 5), "5");
    EXPECT_TRUE(logic.Curves().empty());
    EXPECT_EQ(logic.Graph(), nullptr);
    EXPECT_FALSE(logic.ScalesEnabled());
    EXPECT_TRUE(m_presenter.boxes.empty());
}

TEST_F(DetailLogicTest, AZoneSwitchKeepsTheLabelWhenTheZoneHasIt) {
    const auto node = testing::MakeDetailedExchangerNode();
    struct Row {
        const char* label;
        int zone;
        const char* shown;
        const char* variable;
    };
    // The wall has neither Temperature nor Quality, so the selection falls back to Position, the
    // first label. A label the new zone does have must be matched by its text, as its index can
    // differ: Heat transfer coefficient is 3 for the refrigerant and 2 for the secondary fluid.
    const Row rows[] = {
        {"Temperature", kSecondaryFluidZone, "Temperature", "ST"},
        {"Heat transfer coefficient", kSecondaryFluidZone, "Heat transfer coefficient", "SH"},
        {"Temperature", kWallZone, "Position", "WPos"},
        {"Quality", kWallZone, "Position", "WPos"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.label) + " to zone " + std::to_string(row.zone));
        ExchangerDetailLogic logic;
        logic.SetValuesGrid(&m_grid);
        logic.LoadResults(node.get(), kTitle);
        const auto& labels = logic.Labels();
        logic.SelectVariable(int(std::find(labels.begin(), labels.end(), row.label) - labels.begin()));
        ASSERT_EQ(logic.SelectedLabelText(), row.label);
        logic.ShowZone(row.zone);
        EXPECT_EQ(logic.SelectedLabelText(), row.shown);
        ASSERT_NE(logic.CurrentVariable(), nullptr);
        EXPECT_EQ(logic.CurrentVariable()->GetName(), row.variable);
    }
}

TEST_F(DetailLogicTest, LegendsShortenTheLongWords) {
    struct Row {
        const char* title;
        const char* label;
        int caseNumber;
        const char* legend;
    };
    // The third row shows that upper and lower case are both matched, that repeated words are each
    // shortened and that title and label are treated alike. The replacement brings its own
    // capitals: coefficient becomes Coeff.
    const Row rows[] = {
        {"Secondary fluid", "Heat transfer coefficient", 2, "Sec. fluid Heat transfer Coeff. Case 2"},
        {"Refrigerant", "Relative humidity", 1, "Refrigerant Rel. humidity Case 1"},
        {"secondary Coefficient", "relative Relative", 12, "Sec. Coeff. Rel. Rel. Case 12"},
        {"Wall", "Temperature", 3, "Wall Temperature Case 3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.legend);
        EXPECT_EQ(DetailCurveLegend(row.title, row.label, row.caseNumber), row.legend);
    }
}

TEST_F(DetailLogicTest, CurvesAreRefusedTwiceAndPastFourAndOnlyFromCaseRows) {
    const auto node = testing::MakeDetailedExchangerNode();
    ExchangerDetailLogic logic;
    logic.SetValuesGrid(&m_grid);
    logic.LoadResults(node.get(), kTitle);
    logic.SelectVariable(1);  // Temperature
    ASSERT_TRUE(logic.AddGraphic(1));
    ASSERT_TRUE(logic.AddGraphic(2));
    // Kept to show below that the two curves of the other zone, which lie at the same positions,
    // add no X values.
    const std::vector<double> x = logic.XValues();

    // The header row and rows past the two cases name no case.
    for (const int row : {0, 3, -1}) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(logic.AddGraphic(row));
    }
    EXPECT_FALSE(logic.AddGraphic(1));
    EXPECT_EQ(texts(), (std::vector<std::string>{k5600}));

    logic.ShowZone(kSecondaryFluidZone);  // keeps Temperature
    ASSERT_TRUE(logic.AddGraphic(1));
    logic.SelectVariable(2);
    ASSERT_TRUE(logic.AddGraphic(2));
    const std::vector<std::string> four = {"Refrigerant Temperature Case 1", "Refrigerant Temperature Case 2",
                                           "Sec. fluid Temperature Case 1",
                                           "Sec. fluid Heat transfer Coeff. Case 2"};
    EXPECT_EQ(legends(logic), four);
    EXPECT_EQ(logic.Graph()->GetSeriesCount(), 4);
    // This curve is not listed yet, so it is the limit of four that refuses it and not the check
    // for repeats.
    EXPECT_FALSE(logic.AddGraphic(1));
    EXPECT_EQ(texts(), (std::vector<std::string>{k5600, k5601}));
    EXPECT_EQ(legends(logic), four);
    EXPECT_EQ(logic.Graph()->GetSeriesCount(), 4);
    EXPECT_EQ(logic.XValues(), x);

    // An empty row of the curves list names no legend: nothing goes.
    logic.DeleteGraphic("");
    EXPECT_EQ(legends(logic), four);
    // The legend is the key for removal; the curves that stay keep their order and the chart drops
    // to three series.
    logic.DeleteGraphic("Refrigerant Temperature Case 2");
    EXPECT_EQ(legends(logic), (std::vector<std::string>{four[0], four[2], four[3]}));
    EXPECT_EQ(logic.Graph()->GetSeriesCount(), 3);
    logic.DeleteAll();
    EXPECT_TRUE(logic.Curves().empty());
    EXPECT_EQ(logic.Graph(), nullptr);
}

// The X axis is the sorted union 1, 2, 3, 4 of both cases' positions. A case without a value at an
// X gets the gap value there: case 1 at 4, case 2 at 1 and 3. Temperatures lose 273.15 on the way
// to display units, so 280.15 becomes 7.
TEST_F(DetailLogicTest, XValuesAreTheUnionOfPositionsWithGapsInDisplayUnits) {
    // Positions in m shown in mm: case 1 at 1, 2, 3 mm, case 2 at 2 and 4 mm.
    auto node = std::make_unique<framework::CResultsNode>();
    auto table = MakeZoneTable("Refrigerant");
    AddDetailReal(*table, "Pos", "Along", "Position", {{0.001, 0.002, 0.003}, {0.002, 0.004}},
                  framework::testing::kLength);
    AddDetailReal(*table, "T", "Along", "Temperature", {{273.15, 274.15, 275.15}, {280.15, 281.15}},
                  framework::testing::kTemperature);
    node->GetTables().push_back(std::move(table));

    ExchangerDetailLogic logic;
    logic.LoadResults(node.get(), kTitle);
    logic.SelectVariable(1);
    ASSERT_TRUE(logic.AddGraphic(1));
    ASSERT_TRUE(logic.AddGraphic(2));
    const double gap = charts::kGapValue;
    const std::vector<double> x = {1.0, 2.0, 3.0, 4.0};
    const std::vector<std::vector<double>> y = {{0.0, 1.0, 2.0, gap}, {gap, 7.0, gap, 8.0}};
    ASSERT_EQ(logic.XValues().size(), x.size());
    ASSERT_EQ(logic.YValues().size(), y.size());
    for (std::size_t j = 0; j < x.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(logic.XValues()[j], x[j], 1e-9);
        // The tolerance grows with the expected value, so the same check serves small readings and
        // the gap value whatever its size.
        for (std::size_t c = 0; c < y.size(); ++c)
            EXPECT_NEAR(logic.YValues()[c][j], y[c][j], 1e-9 * (1 + std::abs(y[c][j])));
    }
    ASSERT_NE(logic.Graph(), nullptr);
    // Five positions were given, but 2 mm is shared and counts once.
    EXPECT_EQ(logic.Graph()->GetPointCount(), 4);
}

TEST_F(DetailLogicTest, BuildsThatCannotPlotLeaveNoGraphAndTheCurvesListed) {
    // A text variable of the group; then a node whose only case has one
    // position.
    const auto node = testing::MakeDetailedExchangerNode();
    ExchangerDetailLogic logic;
    logic.LoadResults(node.get(), kTitle);
    logic.SelectVariable(4);  // Regime
    // True means the curve was listed, not that it could be drawn: Regime holds text, so no chart
    // follows.
    ASSERT_TRUE(logic.AddGraphic(1));
    EXPECT_EQ(logic.Curves().size(), 1u);
    EXPECT_EQ(logic.Graph(), nullptr);
    EXPECT_FALSE(logic.ScalesEnabled());
    // An accepted Apply returns the same, so nullopt alone does not prove that scales were
    // applied.
    EXPECT_EQ(logic.ApplyScales(), std::nullopt);
    logic.ScaleSpin(ScaleEdit::xMin, -1);
    EXPECT_EQ(logic.DefaultScales(), std::nullopt);

    const auto single = linearNode(1);
    ExchangerDetailLogic one;
    one.LoadResults(single.get(), kTitle);
    one.SelectVariable(1);
    // A single position gives an X range from 1 to 1, without width: again the curve is listed but
    // no chart is made.
    ASSERT_TRUE(one.AddGraphic(1));
    EXPECT_EQ(one.Graph(), nullptr);
    EXPECT_FALSE(one.ScalesEnabled());
    EXPECT_TRUE(m_presenter.boxes.empty());
}

TEST_F(DetailLogicTest, ABuildSetsTheScaleEditsAndTheirBounds) {
    const auto node = linearNode(20);
    ExchangerDetailLogic logic;
    logic.LoadResults(node.get(), kTitle);
    logic.SelectVariable(1);
    ASSERT_TRUE(logic.AddGraphic(1));
    ASSERT_TRUE(logic.ScalesEnabled());
    EXPECT_EQ(logic.ScaleText(ScaleEdit::xMin), "1.0");
    EXPECT_EQ(logic.ScaleText(ScaleEdit::xMax), "20.0");
    // The X limits keep a distance of 1 from the opposite end of the data: 20 - 1 = 19 for the
    // minimum and 1 + 1 = 2 for the maximum.
    EXPECT_EQ(logic.ScaleBounds(ScaleEdit::xMin).second, 19.0);
    EXPECT_EQ(logic.ScaleBounds(ScaleEdit::xMax).first, 2.0);
    // Values 11 .. 30: factor 1, no decimals; the Y edits and bounds are the
    // chart's data range (snapped to its Y step, around the values).
    const charts::CGraph& graph = *logic.Graph();
    EXPECT_EQ(logic.YDecimals(), 0);
    EXPECT_LE(graph.GetDataMin(), 11.0);
    EXPECT_GE(graph.GetDataMax(), 30.0);
    EXPECT_EQ(logic.ScaleText(ScaleEdit::yMin), platform::formatFixed(graph.GetDataMin(), 0));
    EXPECT_EQ(logic.ScaleText(ScaleEdit::yMax), platform::formatFixed(graph.GetDataMax(), 0));
    // The data range limits the Y edits from inside: the minimum may go no higher and the maximum
    // no lower, so the values stay in view.
    EXPECT_EQ(logic.ScaleBounds(ScaleEdit::yMin).second, graph.GetDataMin());
    EXPECT_EQ(logic.ScaleBounds(ScaleEdit::yMax).first, graph.GetDataMax());
}

TEST_F(DetailLogicTest, ApplyRefusesScalesOutOfTheirBoundsAndNamesTheEdit) {
    const auto node = linearNode(20);
    // Y texts are offsets from the chart's data range (whole numbers here).
    struct Row {
        const char* xMin;
        const char* xMax;
        int yMinOffset;
        int yMaxOffset;
        // The edit that ApplyScales should return, or nullopt when the scales are accepted.
        std::optional<ScaleEdit> focus;
        std::string message;
    };
    // In the second row 15.4 - 0.5 = 14.9 is the highest X min allowed, so 15.0 is refused though
    // it lies below both 19 and X max. In the third, 1.0 is under 1.8 - 0.5 = 1.3 and passes,
    // which leaves X max to fail against its limit of 2.
    const Row rows[] = {
        {"19.5", "20.0", 0, 0, ScaleEdit::xMin, k1107},  // above last - 1
        {"15.0", "15.4", 0, 0, ScaleEdit::xMin, k1107},  // above X max - 0.5
        {"1.0", "1.8", 0, 0, ScaleEdit::xMax, k1108},    // below 2
        {"5.0", "5.4", 0, 0, ScaleEdit::xMin, k1107},
        {"1.0", "20.0", 1, 0, ScaleEdit::yMin, k1109},  // narrower than the data
        {"1.0", "20.0", 0, -1, ScaleEdit::yMax, k1110},
        {"1.0", "20.0", -5, 5, std::nullopt, ""},  // wider is fine
        {"3.0", "10.0", 0, 0, std::nullopt, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.xMin) + " " + row.xMax + " " + std::to_string(row.yMinOffset) + " " +
                     std::to_string(row.yMaxOffset));
        ExchangerDetailLogic logic;
        logic.LoadResults(node.get(), kTitle);
        logic.SelectVariable(1);
        ASSERT_TRUE(logic.AddGraphic(1));
        m_presenter.boxes.clear();
        logic.SetScaleText(ScaleEdit::xMin, row.xMin);
        logic.SetScaleText(ScaleEdit::xMax, row.xMax);
        logic.SetScaleText(ScaleEdit::yMin, platform::formatFixed(logic.Graph()->GetDataMin() + row.yMinOffset, 0));
        logic.SetScaleText(ScaleEdit::yMax, platform::formatFixed(logic.Graph()->GetDataMax() + row.yMaxOffset, 0));
        EXPECT_EQ(logic.ApplyScales(), row.focus);
        EXPECT_EQ(texts(),
                  row.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.message});
        if (!row.focus) {
            EXPECT_EQ(logic.AppliedXRange(), (std::pair<double, double>{std::stod(row.xMin), std::stod(row.xMax)}));
        }
    }
}

// A scale that is no number whole is refused quoting it, before the range
// checks and with the chart as it was; a spin leaves it for Apply to refuse.
TEST_F(DetailLogicTest, AScaleThatIsNoNumberIsRefusedAsItStands) {
    const auto node = linearNode(20);
    struct Row {
        ScaleEdit edit;
        const char* text;
    };
    // Reading only a leading number would take 1, 20 and 4 from three of these texts, so the whole
    // text has to be checked; the last one ends in the letter O, not a zero.
    for (const Row& row : {Row{ScaleEdit::xMin, "1-2"}, Row{ScaleEdit::xMax, "20x"}, Row{ScaleEdit::yMin, ""},
                           Row{ScaleEdit::yMax, "4O"}}) {
        SCOPED_TRACE(row.text);
        ExchangerDetailLogic logic;
        logic.LoadResults(node.get(), kTitle);
        logic.SelectVariable(1);
        ASSERT_TRUE(logic.AddGraphic(1));
        const auto applied = logic.AppliedXRange();
        m_presenter.boxes.clear();
        // A valid change of X min, so that scales applied in part would show up as a changed
        // range; the first row overwrites it with its own text.
        logic.SetScaleText(ScaleEdit::xMin, "3.0");
        logic.SetScaleText(row.edit, row.text);
        logic.ScaleSpin(row.edit, -1);
        EXPECT_EQ(logic.ScaleText(row.edit), row.text);
        EXPECT_EQ(logic.ApplyScales(), row.edit);
        EXPECT_EQ(texts(),
                  (std::vector<std::string>{"\"" + std::string(row.text) + "\" is not a number this box takes."}));
        EXPECT_EQ(logic.AppliedXRange(), applied);
    }
}

TEST_F(DetailLogicTest, ARangeWithoutPositionsBringsTheDefaultsBack) {
    // Positions 1, 2, 10: the range 3 .. 9 holds none of them.
    auto node = std::make_unique<framework::CResultsNode>();
    auto table = MakeZoneTable("Refrigerant");
    AddDetailReal(*table, "Pos", "Along", "Position", {{1, 2, 10}});
    AddDetailReal(*table, "P", "Along", "Pressure", {{11, 12, 20}});
    node->GetTables().push_back(std::move(table));
    ExchangerDetailLogic logic;
    logic.LoadResults(node.get(), kTitle);
    logic.SelectVariable(1);
    ASSERT_TRUE(logic.AddGraphic(1));
    logic.SetScaleText(ScaleEdit::xMin, "3.0");
    logic.SetScaleText(ScaleEdit::xMax, "9.0");
    logic.SetScaleText(ScaleEdit::yMin, "0");
    // The range passes the limits, as 3 is below both 10 - 1 = 9 and 9 - 0.5 = 8.5, and 9 is above
    // 2. It is refused only because no position falls inside it. No single edit is to blame, hence
    // nullopt together with a message.
    EXPECT_EQ(logic.ApplyScales(), std::nullopt);
    EXPECT_EQ(texts(), (std::vector<std::string>{k1106}));
    EXPECT_EQ(logic.ScaleText(ScaleEdit::xMin), "1.0");
    EXPECT_EQ(logic.ScaleText(ScaleEdit::xMax), "10.0");
    // The defaults changed the X range again: the Y range is the chart's own.
    EXPECT_EQ(logic.ScaleText(ScaleEdit::yMin), platform::formatFixed(logic.Graph()->GetYMin(), 0));
    EXPECT_EQ(logic.AppliedXRange(), (std::pair<double, double>{1.0, 10.0}));
    // One flag per position; the range 3 to 9 would have left the three positions out.
    EXPECT_EQ(logic.Graph()->InclusionFlags(), (std::vector<unsigned char>{1, 1, 1}));
}

TEST_F(DetailLogicTest, SpinsStepWithinTheEditsBounds) {
    const auto node = linearNode(20);
    // The rows test the limit on the inner side of each edit: 18.5 + 1.5 stops at 19.0 for X min
    // and 2.5 - 2.0 at 2.0 for X max. Outwards there is room beyond the data, so X min may reach
    // 0.0 and X max 21.0.
    struct Row {
        ScaleEdit edit;
        const char* start;
        int delta;
        const char* shown;
    };
    // X steps by 0.5 and Y by the factor 1; a negative delta raises.
    const Row rows[] = {
        {ScaleEdit::xMin, "1.0", -1, "1.5"},  {ScaleEdit::xMin, "18.5", -3, "19.0"},
        {ScaleEdit::xMin, "1.0", 2, "0.0"},   {ScaleEdit::xMax, "20.0", 1, "19.5"},
        {ScaleEdit::xMax, "2.5", 4, "2.0"},   {ScaleEdit::xMax, "20.0", -2, "21.0"},
        {ScaleEdit::yMin, "11", -1, "11"},    {ScaleEdit::yMin, "11", 3, "8"},
        {ScaleEdit::yMax, "40", 1, "39"},     {ScaleEdit::yMax, "40", -2, "42"},
        {ScaleEdit::xMin, "25.0", 1, "18.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(int(row.edit)) + " " + row.start + " " + std::to_string(row.delta));
        ExchangerDetailLogic logic;
        logic.LoadResults(node.get(), kTitle);
        logic.SelectVariable(1);
        ASSERT_TRUE(logic.AddGraphic(1));
        logic.SetScaleText(row.edit, row.start);
        // A start beyond the limit is pulled in before the step is taken: 25.0 becomes 19.0 and
        // then 18.5. Stepping first would give 24.5 and end at 19.0.
        logic.ScaleSpin(row.edit, row.delta);
        EXPECT_EQ(logic.ScaleText(row.edit), row.shown);
    }
}

// The fixed head "Detailed Output - " is 18 characters long. The graph title is that head, the
// subtitle is what follows it, and the results title is the head with " - ", the zone and the
// label added, which is where the double space comes from.
TEST_F(DetailLogicTest, PrintTitlesCutTheWindowTitle) {
    const auto node = testing::MakeDetailedExchangerNode();
    ExchangerDetailLogic logic;
    logic.LoadResults(node.get(), kTitle);
    logic.SelectVariable(1);
    EXPECT_EQ(logic.PrintResultsTitle(), "Detailed Output -  - Refrigerant: Temperature");
    logic.ShowZone(kWallZone);
    EXPECT_EQ(logic.PrintResultsTitle(), "Detailed Output -  - Wall: Position");
    // The zone switch keeps Position, the label shown for the wall; the Temperature chosen earlier
    // is not remembered.
    logic.ShowZone(kSecondaryFluidZone);
    EXPECT_EQ(logic.PrintResultsTitle(), "Detailed Output -  - Sec. Fluid: Position");
    EXPECT_EQ(logic.PrintGraphTitle(), "Detailed Output - ");
    EXPECT_EQ(logic.PrintSubtitle(), "Working1");
}

}  // namespace
}  // namespace results
