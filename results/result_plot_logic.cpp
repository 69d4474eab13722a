/*
 * Turns two chosen tree items and two list positions into the points of one plot over the cases of
 * a result set. An item's text is resolved to a table, that table's plottable labels fill a list,
 * and a position in the list is later turned back into a column by counting the plottable columns
 * again. List and lookup must therefore filter and order the columns alike. Groups point into the
 * set without owning anything, so they hold only while its tables stay in place. A refusal is an
 * empty result or false, without a message.
 */
#include "results/result_plot_logic.h"

#include <algorithm>

#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"
#include "framework/unit_systems.h"

namespace results {

namespace {

// The (index + 1)-th plottable column of the table, or null.
const framework::ResultColumn* PlottableColumn(const framework::CResultTable& table, int index) {
    if (index < 0)
        return nullptr;
    for (const framework::ResultColumn& column : table.GetColumns()) {
        if (!column.variable->IsPlottable())
            continue;
        // The test comes before the decrement. With index 1 over a plottable, a non-plottable and
        // a plottable column, the first compares 1 and leaves 0, the second is skipped and the
        // third is returned.
        if (index-- == 0)
            return &column;
    }
    return nullptr;
}

// The first value of every case in display units; nothing for texts.
std::optional<std::vector<double>> ValuesOverCases(const framework::ResultColumn& column,
                                                   const framework::CUnitSystems& units) {
    std::vector<double> values;
    if (const auto* real = dynamic_cast<const framework::CRealResultVariable*>(column.variable.get())) {
        real->GetValueOverCases(0, values, units);
        return values;
    }
    if (const auto* whole = dynamic_cast<const framework::CIntegerResultVariable*>(column.variable.get())) {
        std::vector<int> ints;
        whole->GetValueOverCases(0, ints, units);
        values.assign(ints.begin(), ints.end());
        return values;
    }
    // No list at all differs from an empty list: texts refuse the plot, while a variable without
    // values still gives a plot, only without points.
    return std::nullopt;
}

}  // namespace

std::vector<PlotTreeItem> BuildPlotTree(const framework::CResultsSet& set) {
    std::vector<PlotTreeItem> items;
    for (const auto& node : set.GetNodes()) {
        PlotTreeItem item{node->GetCaption(), {}};
        // A single table is reached through the node's own item, so children appear from two
        // tables on. A node without tables is still listed, although FindPlotGroup finds no group
        // for it.
        if (node->GetTableCount() > 1)
            for (const auto& table : node->GetTables())
                item.children.push_back(table->GetTitle());
        items.push_back(std::move(item));
    }
    if (set.GetInputsTable() != nullptr)
        items.push_back({kParametricsGroup, {}});
    return items;
}

std::optional<PlotGroup> FindPlotGroup(const framework::CResultsSet& set, const std::string& itemText,
                                       const std::optional<std::string>& parentText) {
    const std::string& groupText = parentText ? *parentText : itemText;
    const auto& nodes = set.GetNodes();
    const auto node = std::find_if(nodes.begin(), nodes.end(),
                                   [&](const auto& candidate) { return candidate->GetCaption() == groupText; });
    // The nodes are searched first, so a node captioned "Parametrics" would hide the inputs table.
    if (node == nodes.end()) {
        if (groupText == kParametricsGroup && set.GetInputsTable() != nullptr)
            return PlotGroup{-1, -1, kParametricsGroup, set.GetInputsTable()};
        return std::nullopt;
    }
    const auto& tables = (*node)->GetTables();
    int tableIndex = -1;
    if (parentText) {
        const auto table = std::find_if(tables.begin(), tables.end(),
                                        [&](const auto& candidate) { return candidate->GetTitle() == itemText; });
        if (table != tables.end())
            tableIndex = static_cast<int>(table - tables.begin());
    } else if (!tables.empty()) {
        tableIndex = 0;
    }
    // Still -1 when a child's title matches no table of the node, or when a top-level node has no
    // tables.
    if (tableIndex < 0)
        return std::nullopt;
    return PlotGroup{static_cast<int>(node - nodes.begin()), tableIndex, (*node)->GetCaption(),
                     tables[static_cast<std::size_t>(tableIndex)].get()};
}

std::vector<std::string> PlottableLabels(const framework::CResultTable& table) {
    std::vector<std::string> labels;
    for (const framework::ResultColumn& column : table.GetColumns())
        if (column.variable->IsPlottable())
            labels.push_back(column.variable->GetLabel());
    return labels;
}

std::optional<PlotRequest> BuildResultPlot(const framework::CResultsSet& set, const PlotGroup& xGroup, int xIndex,
                                           const PlotGroup& yGroup, int yIndex,
                                           const framework::CUnitSystems& units) {
    if (xGroup.resultTable == nullptr || yGroup.resultTable == nullptr)
        return std::nullopt;
    const framework::ResultColumn* xColumn = PlottableColumn(*xGroup.resultTable, xIndex);
    const framework::ResultColumn* yColumn = PlottableColumn(*yGroup.resultTable, yIndex);
    if (xColumn == nullptr || yColumn == nullptr)
        return std::nullopt;
    std::optional<std::vector<double>> xs = ValuesOverCases(*xColumn, units);
    std::optional<std::vector<double>> ys = ValuesOverCases(*yColumn, units);
    if (!xs || !ys)
        return std::nullopt;

    // A negative case count is raised to 0 before the cast, which would otherwise make it a huge
    // size. With 3 cases and lists of 4 and 2 values, 2 indices are looked at.
    const std::size_t count =
        std::min({static_cast<std::size_t>(std::max(set.GetCaseCount(), 0)), xs->size(), ys->size()});
    PlotRequest request;
    // A failed case, and a case without a value on either side, has no point.
    for (std::size_t i = 0; i < count; ++i) {
        const int caseIndex = static_cast<int>(i);
        // Entry i of both lists belongs to case i. Skipping the case on both axes together keeps x
        // and y equally long and correctly paired.
        if (set.IsFailedCase(caseIndex) || xColumn->variable->GetValueCount(caseIndex) == 0 ||
            yColumn->variable->GetValueCount(caseIndex) == 0)
            continue;
        request.x.push_back((*xs)[i]);
        request.y.push_back((*ys)[i]);
    }
    request.xMode = 1;
    request.xLabel = xGroup.name + " -> " + xColumn->variable->GetLabel();
    request.yLabel = yGroup.name + " -> " + yColumn->variable->GetLabel();
    request.title = yGroup.name;
    return request;
}

bool ResultPlotLogic::SelectItem(Side& side, const std::string& itemText,
                                 const std::optional<std::string>& parentText) const {
    std::optional<PlotGroup> group = FindPlotGroup(m_set, itemText, parentText);
    if (!group)
        return false;
    // Both fields change only after the group is known, so the labels shown and the group used for
    // plotting stay in step.
    side.labels = PlottableLabels(*group->resultTable);
    side.group = std::move(group);
    return true;
}

std::optional<PlotRequest> ResultPlotLogic::Plot(const Side& xSide, int xIndex, const Side& ySide, int yIndex,
                                                 const framework::CUnitSystems& units) const {
    // The groups are dereferenced below, and a side has none until an item was selected
    // successfully.
    if (xIndex < 0 || yIndex < 0 || !xSide.group || !ySide.group)
        return std::nullopt;
    return BuildResultPlot(m_set, *xSide.group, xIndex, *ySide.group, yIndex, units);
}

}  // namespace results
