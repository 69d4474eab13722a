#pragma once

// The logic of the "Detailed" window of a heat exchanger: the zone shown
// (refrigerant, secondary fluid, wall: the node's tables 0, 1 and 2), the
// variable of that zone in the values grid, the curves chosen for the chart
// (at most four) and the chart's scales. The window mirrors this state in its
// controls; the texts of the four scale edits live here so that applying
// and stepping them is decided without a window.

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "charts/chart_windows.h"
#include "charts/graph.h"
#include "forms/kept_texts.h"

namespace framework {
class CResultsNode;
class CResultTable;
class CResultVariable;
class ResultGrid;
struct ResultColumn;
}  // namespace framework

namespace results {

inline constexpr int kRefrigerantZone = 0;
inline constexpr int kSecondaryFluidZone = 1;
inline constexpr int kWallZone = 2;
inline constexpr int kZoneCount = 3;
inline constexpr int kDetailCurveLimit = 4;
// Where the chart takes its place.
inline constexpr int kDetailChartId = 1148;

// One curve of the chart.
struct GraphEntry {
    const framework::ResultColumn* column = nullptr;
    const framework::CResultTable* table = nullptr;
    int caseNumber = 0;  // from 1
    std::string legend;
};

// The four scale edits, in the order of their texts.
enum class ScaleEdit { xMin, xMax, yMin, yMax };

// The legend of a curve: "<table title> <label> Case <n>" with "Secondary",
// "Coefficient" and "Relative" (either case of the first letter) shortened.
std::string DetailCurveLegend(const std::string& tableTitle, const std::string& label, int caseNumber);

class ExchangerDetailLogic {
public:
    using Bounds = std::pair<double, double>;
    static constexpr double kLowest = -std::numeric_limits<double>::max();
    static constexpr double kHighest = std::numeric_limits<double>::max();

    ExchangerDetailLogic();
    ~ExchangerDetailLogic();
    ExchangerDetailLogic(const ExchangerDetailLogic&) = delete;
    ExchangerDetailLogic& operator=(const ExchangerDetailLogic&) = delete;

    // The grid of values (may be null) and the placeholders whose control
    // kDetailChartId the chart takes (null: the chart is built unattached).
    void SetValuesGrid(framework::ResultGrid* grid) { m_valuesGrid = grid; }
    void SetChartPlaceholders(charts::Placeholders* placeholders) { m_chartPlaceholders = placeholders; }

    // A new node (not owned; null shows nothing): no curves, the refrigerant
    // zone, no graph.
    void LoadResults(const framework::CResultsNode* node, const std::string& title);

    // The zone's table (null when the node has no such table).
    const framework::CResultTable* ZoneTable(int zone) const;
    int Zone() const { return m_zone; }
    // Shows the zone: its plottable labels, the label shown before when the
    // zone has it (else the first), and that variable in the values grid.
    void ShowZone(int zone);
    // A label of the list chosen.
    void SelectVariable(int index);
    const std::vector<std::string>& Labels() const { return m_labels; }
    int SelectedLabel() const { return m_selected; }
    std::string SelectedLabelText() const;
    const framework::CResultVariable* CurrentVariable() const { return m_current; }

    // "Add Graphic" with row `selectedRow` of the values grid (row 1 is case
    // 1): true when a curve was added (and the graph rebuilt). Header and
    // empty rows add nothing; a fifth curve is refused with 5601, a listed
    // one with 5600.
    bool AddGraphic(int selectedRow);
    // Removes the first curve whose legend is `legend`; the graph is rebuilt
    // in any case.
    void DeleteGraphic(const std::string& legend);
    void DeleteAll();
    const std::vector<GraphEntry>& Curves() const { return m_curves; }

    // Rebuilds the graph from the curves. No graph without a curve, when a
    // curve has no position column (1113) or holds texts, or when fewer than
    // two distinct positions remain; the scale controls are then disabled.
    void BuildGraph();
    const charts::CGraph* Graph() const { return m_graph.get(); }
    charts::CGraph* Graph() { return m_graph.get(); }
    const std::vector<double>& XValues() const { return m_x; }
    const std::vector<std::vector<double>>& YValues() const { return m_y; }
    bool ScalesEnabled() const { return m_graph != nullptr; }

    // The texts of the scale edits.
    const std::string& ScaleText(ScaleEdit edit) const { return m_scaleTexts.Text(index(edit)); }
    void SetScaleText(ScaleEdit edit, const std::string& text) { m_scaleTexts.SetText(index(edit), text); }
    Bounds ScaleBounds(ScaleEdit edit) const { return m_bounds[index(edit)]; }
    int YDecimals() const { return m_yDecimals; }
    double ScaleFactor() const { return m_scaleFactor; }
    std::pair<double, double> AppliedXRange() const { return {m_appliedXMin, m_appliedXMax}; }

    // "Apply Scales": the edit that is refused (its message shown: first a
    // text that is no number, read whole, then the range), or none
    // when the chart took the range (or the default scales came back after
    // 1106). Nothing happens without a graph.
    std::optional<ScaleEdit> ApplyScales();
    // "Default Scales": the scales of the last build, applied.
    std::optional<ScaleEdit> DefaultScales();
    // One step of an up-down beside the edit; a negative delta raises the
    // value; a text that is no number stays as it is. The chart changes
    // only when the scales are applied.
    void ScaleSpin(ScaleEdit edit, int delta);

    // Print titles: the window title's first 18 characters with the zone
    // and the label, and the rest of the title below.
    std::string PrintResultsTitle() const;
    std::string PrintGraphTitle() const;
    std::string PrintSubtitle() const;
    // The same of a window title (the shown one, in UTF-8, after the same
    // fixed "Detailed Output - " head).
    static std::string PrintSubtitleOf(const std::string& title);

private:
    static std::size_t index(ScaleEdit edit) { return static_cast<std::size_t>(edit); }
    void showCurrentVariable();
    void clearGraph();
    void setYDecimals(double factor);
    std::string yText(double value) const;
    // The edit's text read whole; none when it is no number.
    std::optional<double> number(ScaleEdit edit) const;
    // Shows why the edit's text is no number; false when it is one.
    bool refuseText(ScaleEdit edit) const;
    std::optional<ScaleEdit> apply(bool afterDefaults);
    std::optional<ScaleEdit> defaults(bool afterDefaults);

    const framework::CResultsNode* m_node = nullptr;
    std::string m_title;
    framework::ResultGrid* m_valuesGrid = nullptr;
    charts::Placeholders* m_chartPlaceholders = nullptr;
    int m_zone = kRefrigerantZone;
    std::vector<std::string> m_labels;
    int m_selected = -1;
    const framework::CResultVariable* m_current = nullptr;
    std::vector<GraphEntry> m_curves;

    std::unique_ptr<charts::CGraph> m_graph;
    std::vector<double> m_x;
    std::vector<std::vector<double>> m_y;
    double m_defaultXMax = 0.0;
    double m_defaultXMin = 1.0;
    double m_dataYMax = 0.0;
    double m_dataYMin = 0.0;
    double m_scaleFactor = 1.0;
    int m_yDecimals = 0;
    double m_appliedXMin = 1.0;
    double m_appliedXMax = 0.0;
    std::array<Bounds, 4> m_bounds{};
    forms::KeptTexts m_scaleTexts{4};
};

}  // namespace results
