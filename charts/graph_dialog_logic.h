#pragma once

// What the graph dialog does, without its widgets: checks and sorts the graph
// data, builds the graph, keeps the default scales and the limits, step and
// decimals of each scale edit, steps the edits for their spin buttons and
// checks and applies edited scales. Messages go through the message
// presenter; the dialog shows the values and moves the focus.

#include <memory>
#include <string>

#include "charts/chart_windows.h"
#include "charts/graph.h"

namespace charts {

// Control ids of the graph dialog.
inline constexpr int kGraphChartId = 1146;
inline constexpr int kGraphChartPrintId = 1228;
inline constexpr int kGraphLegendId = 1924;
inline constexpr int kGraphLegendPrintId = 1916;

enum class ScaleEdit { xMin, xMax, yMin, yMax };

// The limits a scale edit accepts, the amount one spin step moves it and the
// decimals it is shown with.
struct ScaleRecord {
    double upper = 0.0;
    double lower = 0.0;
    double step = 1.0;
    int decimals = 0;
};

// Spin step and decimals of real X values by the width d of their range, and
// decimals of Y values by the chart's scale factor.
double SpinStepForRange(double d);
int DecimalsForRange(double d);
int DecimalsForScaleFactor(double factor);

class CDialogGraphLogic {
public:
    CDialogGraphLogic();
    ~CDialogGraphLogic();
    CDialogGraphLogic(const CDialogGraphLogic&) = delete;
    CDialogGraphLogic& operator=(const CDialogGraphLogic&) = delete;

    // Checks the graph data (too many points or series, 1102, 1103, 1104),
    // sorts the points by X, creates the graph on the parent's chart control
    // (and its legend with two or more series) and works out the defaults
    // and records. False when a check failed: its message was shown and
    // nothing is built. Without placeholders the graph is built without
    // windows.
    bool Open(Placeholders* placeholders);

    // Null until Open succeeded.
    CGraph* graph() const { return m_graph.get(); }
    bool wholeNumberX() const { return m_wholeNumberX; }
    const ScaleRecord& record(ScaleEdit edit) const;
    double defaultValue(ScaleEdit edit) const;
    // Number mode of the edit: 3 (unsigned whole number) for the X edits of
    // whole-number X, else 0.
    int editMode(ScaleEdit edit) const;
    // The value written with the edit's decimals.
    std::string text(ScaleEdit edit, double value) const;
    // The refusal of a value outside the edit's record, with the values the
    // edit takes: "The value for X Min Scale is not valid: it must lie
    // between 1 and 19. Correct it, please."
    std::string OutsideText(ScaleEdit edit) const;
    double lastXMin() const { return m_lastXMin; }
    double lastXMax() const { return m_lastXMax; }

    // The value of an edit after a spin change delta (the up arrow gives a
    // negative delta), given its value and the value of the other edit of its
    // pair (the minimum stays one step below the maximum).
    double Spin(ScaleEdit edit, double value, double otherValue, int delta) const;

    enum class ApplyStatus {
        applied,         // replotted with the edited scales
        invalid,         // a message was shown; `edit` is the edit to correct
        restoreDefaults  // no point in the X range: message 1106 shown
    };
    struct ApplyResult {
        ApplyStatus status = ApplyStatus::applied;
        ScaleEdit edit = ScaleEdit::xMin;
        // After a replot over a new X range, the Y edits show the chart's Y
        // range again.
        bool rewriteY = false;
    };
    // Checks the four values against their records and replots with them.
    // A value outside its record is refused with OutsideText.
    ApplyResult Apply(double xMin, double xMax, double yMin, double yMax);

    // Whether a print covers the legend too.
    bool PrintsLegend() const { return m_graph != nullptr && m_graph->HasLegend(); }

private:
    std::unique_ptr<CGraph> m_graph;
    bool m_wholeNumberX = false;
    ScaleRecord m_records[4];
    double m_defaults[4] = {};
    double m_lastXMin = 0.0;
    double m_lastXMax = 0.0;
};

}  // namespace charts
