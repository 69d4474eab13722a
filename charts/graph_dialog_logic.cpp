/*
 * Turns the shared graph data into a chart and checks the scales a user enters for it. Open has to
 * succeed first: it checks and sorts the data, builds and fills a CGraph, and derives the limits,
 * step, decimals and default of the scale edits from what the chart reports. Spin only computes a
 * value from those records, while Apply changes the chart through Replot. Applying a new X range
 * also moves the Y limits, so what Apply accepts depends on the ranges applied before it.
 */
#include "charts/graph_dialog_logic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "charts/graph_data.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "platform/c_numbers.h"

namespace charts {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

std::size_t EditIndex(ScaleEdit edit) { return std::size_t(edit); }

// The point count and series count are checked first, so that nothing is
// read beyond the arrays; then the program's own checks in their order.
bool CheckGraphData() {
    if (charts::GraphPointCount > charts::kGraphMaxPoints) {
        framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE,
                                                charts::kTooManyPointsText);
        return false;
    }
    if (charts::GraphSeriesCount > charts::kGraphMaxSeries) {
        framework::ShowErrorMessage(1101);
        return false;
    }
    if (charts::GraphPointCount < 2) {
        framework::ShowErrorMessage(1102);
        return false;
    }
    // A missing series is only noted here, so the search for equal X values still runs and can
    // show its own message in the same call.
    bool ok = true;
    if (charts::GraphSeriesCount < 1) {
        framework::ShowErrorMessage(1103);
        ok = false;
    }
    // Compares every pair, because the points are not sorted yet and equal values need not be
    // neighbours. The first match ends the search, so 1104 appears once however many duplicates
    // there are.
    for (int i = 1; i < charts::GraphPointCount; ++i) {
        for (int j = 0; j < i; ++j) {
            if (charts::GraphX[i] == charts::GraphX[j]) {
                framework::ShowErrorMessage(1104);
                return false;
            }
        }
    }
    return ok;
}

// Sorts the points by X; each point keeps its Y value in every series.
void SortGraphData() {
    const int n = charts::GraphPointCount;
    // Sorts positions instead of values, so that one order serves X and every Y row: X values 5,
    // 2, 9 give the order 1, 0, 2.
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // A value that is not a number goes last: the order stays strict, which
    // the sort needs not to run off the array.
    std::sort(order.begin(), order.end(), [](int a, int b) {
        return std::isnan(charts::GraphX[b]) ? !std::isnan(charts::GraphX[a])
                                             : charts::GraphX[a] < charts::GraphX[b];
    });
    // The reordered points are collected here first; writing straight into the shared arrays would
    // overwrite values still to be read.
    double x[charts::kGraphMaxPoints];
    double y[charts::kGraphMaxSeries][charts::kGraphMaxPoints];
    for (int k = 0; k < n; ++k) {
        x[k] = charts::GraphX[order[std::size_t(k)]];
        for (int s = 0; s < charts::kGraphMaxSeries; ++s)
            y[s][k] = charts::GraphY[s][order[std::size_t(k)]];
    }
    std::copy(x, x + n, charts::GraphX);
    for (int s = 0; s < charts::kGraphMaxSeries; ++s)
        std::copy(y[s], y[s] + n, charts::GraphY[s]);
}

}  // namespace

// Each bound belongs to the next wider class: a width of 0.5 steps by 0.01, a width of exactly 1
// by 0.1.
double SpinStepForRange(double d) {
    if (d < 0.01)
        return 0.0001;
    if (d < 0.1)
        return 0.001;
    if (d < 1)
        return 0.01;
    if (d < 100)
        return 0.1;
    return 1.0;
}

// Below a width of 100 this gives at least one digit more than the spin step needs: width 10 steps
// by 0.1 and shows two decimals. From 100 on, the step is 1 and no decimals are shown.
int DecimalsForRange(double d) {
    if (d < 0.001)
        return 6;
    if (d < 0.01)
        return 5;
    if (d < 0.1)
        return 4;
    if (d < 1)
        return 3;
    if (d < 100)
        return 2;
    return 0;
}

// The comparison is exact, so only a factor equal to one of these very doubles gets decimals; any
// other, such as 1 or 10, gets none.
int DecimalsForScaleFactor(double factor) {
    if (factor == 0.1)
        return 1;
    if (factor == 0.01)
        return 2;
    if (factor == 0.001)
        return 3;
    return 0;
}

CDialogGraphLogic::CDialogGraphLogic() = default;
CDialogGraphLogic::~CDialogGraphLogic() = default;

bool CDialogGraphLogic::Open(Placeholders* placeholders) {
    if (!CheckGraphData())
        return false;
    // Must come before the graph is built, since CGraph takes its first and last X values as the
    // range.
    SortGraphData();

    const int n = charts::GraphPointCount;
    m_wholeNumberX = charts::GraphXMode == charts::kGraphWholeNumberX;
    m_graph = std::make_unique<CGraph>(std::span<const double>(charts::GraphX, std::size_t(n)), charts::GraphXLabel,
                                       charts::GraphYLabel, !m_wholeNumberX);
    for (int s = 0; s < charts::GraphSeriesCount; ++s)
        m_graph->AddSeries(std::span<const double>(charts::GraphY[s], std::size_t(n)));
    m_graph->Create(kGraphChartId, placeholders, n == charts::kGraphMaxPoints ? kGraphNoMarkers : kGraphTriangles);

    // Read back from the labels Create has just written, so the limits and defaults below start
    // from the numbers the user sees, not from the unrounded data.
    const double first = m_graph->GetFirstX();
    const double last = m_graph->GetLastX();
    m_graph->SetXMax(last);
    m_graph->SetXMin(first);
    ScaleRecord& xMin = m_records[EditIndex(ScaleEdit::xMin)];
    ScaleRecord& xMax = m_records[EditIndex(ScaleEdit::xMax)];
    if (m_wholeNumberX) {
        // The fields are upper, lower, step, decimals. With a last case of 10, X Max takes 2 to 28
        // and X Min 1 to 9. The default minimum is 1 even if the first case number is higher.
        xMax = {std::trunc(3 * last - 2), 2, 1, 0};
        xMin = {last - 1, 1, 1, 0};
        m_defaults[EditIndex(ScaleEdit::xMin)] = 1;
    } else {
        const double d = last - first;
        const double s = SpinStepForRange(d);
        const int decimals = DecimalsForRange(d);
        // For X from 0 to 10, d is 10 and s is 0.1: X Max takes 0.1 to 30 and X Min -20 to 9.9,
        // both with two decimals.
        xMax = {last + 2 * d, first + s, s, decimals};
        xMin = {last - s, first - 2 * d, s, decimals};
        m_defaults[EditIndex(ScaleEdit::xMin)] = first;
    }
    m_defaults[EditIndex(ScaleEdit::xMax)] = last;
    m_lastXMin = m_defaults[EditIndex(ScaleEdit::xMin)];
    m_lastXMax = m_defaults[EditIndex(ScaleEdit::xMax)];

    m_defaults[EditIndex(ScaleEdit::yMax)] = m_graph->GetYMax();
    m_defaults[EditIndex(ScaleEdit::yMin)] = m_graph->GetYMin();
    const double f = m_graph->GetScaleFactor();
    const int yDecimals = DecimalsForScaleFactor(f);
    // Y Max may not go below the largest plotted value, nor Y Min above the smallest, so a manual
    // scale cannot cut points off. The other side is open, which OutsideText recognises by
    // kLargest.
    m_records[EditIndex(ScaleEdit::yMax)] = {kLargest, m_graph->GetDataMax(), f, yDecimals};
    m_records[EditIndex(ScaleEdit::yMin)] = {m_graph->GetDataMin(), -kLargest, f, yDecimals};

    if (charts::GraphSeriesCount >= 2) {
        m_graph->SubclassLegend(kGraphLegendId, placeholders);
        for (int s = 0; s < charts::GraphSeriesCount; ++s) {
            const std::size_t k = std::size_t(s);
            m_graph->AddLegend(k < charts::GraphLegends.size() ? charts::GraphLegends[k] : std::string());
        }
    }
    return true;
}

const ScaleRecord& CDialogGraphLogic::record(ScaleEdit edit) const { return m_records[EditIndex(edit)]; }

double CDialogGraphLogic::defaultValue(ScaleEdit edit) const { return m_defaults[EditIndex(edit)]; }

int CDialogGraphLogic::editMode(ScaleEdit edit) const {
    const bool xEdit = edit == ScaleEdit::xMin || edit == ScaleEdit::xMax;
    return xEdit && m_wholeNumberX ? 3 : 0;
}

std::string CDialogGraphLogic::text(ScaleEdit edit, double value) const {
    return platform::formatShownFixed(value, record(edit).decimals);
}

std::string CDialogGraphLogic::OutsideText(ScaleEdit edit) const {
    static constexpr const char* kNames[] = {"X Min", "X Max", "Y Min", "Y Max"};
    const ScaleRecord& limits = record(edit);
    // Each limit in the edit's decimals, rounded inwards: every value the
    // text names is taken.
    const double scale = std::pow(10.0, limits.decimals);
    const auto shown = [&](double value, bool up) {
        // A limit on a step but for the binary fraction is on it.
        double steps = value * scale;
        // For example, 0.29 * 100 comes out just under 29, and rounding down would name 0.28 as
        // the limit although 0.29 is accepted.
        if (std::abs(steps - std::round(steps)) < 1e-6)
            steps = std::round(steps);
        return platform::formatShownFixed((up ? std::ceil(steps) : std::floor(steps)) / scale, limits.decimals);
    };
    const bool lower = limits.lower > -kLargest;
    const bool upper = limits.upper < kLargest;
    std::string rule;
    if (lower && upper)
        rule = "it must lie between " + shown(limits.lower, true) + " and " + shown(limits.upper, false);
    else if (upper)
        rule = "it must not be greater than " + shown(limits.upper, false);
    else
        rule = "it must not be less than " + shown(limits.lower, true);
    return std::string("The value for ") + kNames[EditIndex(edit)] + " Scale is not valid: " + rule +
           ". Correct it, please.";
}

double CDialogGraphLogic::Spin(ScaleEdit edit, double value, double otherValue, int delta) const {
    const ScaleRecord& own = record(edit);
    const double move = std::abs(double(delta)) * own.step;
    const bool isMinimum = edit == ScaleEdit::xMin || edit == ScaleEdit::yMin;
    if (isMinimum) {
        const ScaleEdit other = edit == ScaleEdit::xMin ? ScaleEdit::xMax : ScaleEdit::yMax;
        // The partner's current value can tighten the fixed limit: with X Min limited to 1 to 9, X
        // Max at 6 and step 1, the upper bound is 5. A value of 8 is first pulled to 5 and then
        // moved, so one step down gives 4, while a step up from 5 stays at 5.
        const double upper = std::min(own.upper, otherValue - record(other).step);
        if (delta > 0)
            return std::max(own.lower, std::min(upper, value) - move);
        if (delta < 0)
            return std::min(upper, std::max(own.lower, value) + move);
        return value;
    }
    const ScaleEdit other = edit == ScaleEdit::xMax ? ScaleEdit::xMin : ScaleEdit::yMin;
    // The mirror case: with X Min at 4 and step 1, X Max cannot go below 5. A delta of zero
    // returns the value as it is, even outside the limits.
    const double lower = std::max(own.lower, otherValue + record(other).step);
    if (delta > 0)
        return std::max(lower, std::min(own.upper, value) - move);
    if (delta < 0)
        return std::min(own.upper, std::max(lower, value) + move);
    return value;
}

CDialogGraphLogic::ApplyResult CDialogGraphLogic::Apply(double xMin, double xMax, double yMin, double yMax) {
    auto outside = [this](ScaleEdit edit, double value) {
        const ScaleRecord& r = record(edit);
        // Written as a negated test so that a value that is not a number, for which both
        // comparisons are false, counts as outside.
        return !(value >= r.lower && value <= r.upper);
    };
    auto invalid = [](int code, ScaleEdit edit) {
        framework::ShowErrorMessage(code);
        return ApplyResult{ApplyStatus::invalid, edit, false};
    };
    // The value the edit refused, and why.
    auto refused = [this](ScaleEdit edit) {
        framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, OutsideText(edit));
        return ApplyResult{ApplyStatus::invalid, edit, false};
    };
    if (m_graph == nullptr)
        return {ApplyStatus::invalid, ScaleEdit::xMin, false};
    if (outside(ScaleEdit::xMin, xMin))
        return refused(ScaleEdit::xMin);
    if (outside(ScaleEdit::xMax, xMax))
        return refused(ScaleEdit::xMax);
    // Needed besides the single limits: with a last case of 10, X Min 8 and X Max 5 each pass
    // their own record but form no range.
    if (!(xMin < xMax))
        return invalid(1111, ScaleEdit::xMin);
    if (outside(ScaleEdit::yMin, yMin))
        return refused(ScaleEdit::yMin);
    if (outside(ScaleEdit::yMax, yMax))
        return refused(ScaleEdit::yMax);
    if (!(yMin < yMax))
        return invalid(1112, ScaleEdit::yMin);

    // Set before Replot, which is called without automatic Y scaling and redraws with whatever Y
    // range the chart holds; factor stays unused.
    m_graph->SetYMax(yMax);
    m_graph->SetYMin(yMin);
    double factor = 0.0;
    const int plotted = m_graph->Replot(xMin, xMax, false, factor);
    ApplyResult result;
    // The new range is remembered even when no point lies in it, so a following Apply with the
    // earlier range counts as a change and refreshes the Y limits. The limits themselves move only
    // when points were plotted, as they come from the data now in the chart.
    if (xMin != m_lastXMin || xMax != m_lastXMax) {
        m_lastXMin = xMin;
        m_lastXMax = xMax;
        if (plotted > 0) {
            m_records[EditIndex(ScaleEdit::yMax)].lower = m_graph->GetDataMax();
            m_records[EditIndex(ScaleEdit::yMin)].upper = m_graph->GetDataMin();
            result.rewriteY = true;
        }
    }
    // Valid scales can still miss every point, as 3 to 5 does for X values 1 and 10. Replot has
    // already removed the series, so the chart stays empty until a later Apply finds points.
    if (plotted == 0) {
        framework::ShowErrorMessage(1106);
        result.status = ApplyStatus::restoreDefaults;
    }
    return result;
}

}  // namespace charts
