#pragma once

// The logic of the "Plot Variables" dialog: one result variable against
// another over the cases of a result set. Each side (X and Y) has a tree of
// groups (a node, or a table of a node with several tables, or
// "Parametrics" for the inputs table of a parametric run) and a list of the
// chosen group's plottable variables.

#include <optional>
#include <string>
#include <vector>

#include "results/plot_request.h"

namespace framework {
class CResultsSet;
class CResultTable;
class CUnitSystems;
}  // namespace framework

namespace results {

inline constexpr const char* kParametricsGroup = "Parametrics";

// A top-level item of the trees and its children (the node's table titles
// when it has more than one table).
struct PlotTreeItem {
    std::string text;
    std::vector<std::string> children;
};

// The items of both trees: one per node of the set, then "Parametrics" when
// the set has an inputs table.
std::vector<PlotTreeItem> BuildPlotTree(const framework::CResultsSet& set);

// A chosen group: a table of a node, or the inputs table (node and table -1).
struct PlotGroup {
    int node = -1;
    int table = -1;
    std::string name;  // the node's caption, or "Parametrics"
    const framework::CResultTable* resultTable = nullptr;
};

// The group of a selected tree item: its parent's text for a child item
// (parent given), else its own text names the group. The first node with
// that caption is taken; for a child item its first table of that title,
// for a top-level item its first table. No group when nothing matches or
// the table does not exist.
std::optional<PlotGroup> FindPlotGroup(const framework::CResultsSet& set, const std::string& itemText,
                                       const std::optional<std::string>& parentText);

// The labels of the table's plottable variables, in column order.
std::vector<std::string> PlottableLabels(const framework::CResultTable& table);

// The plot of the (xIndex + 1)-th plottable variable of the X group against
// the (yIndex + 1)-th of the Y group: the first value of every case in
// display units, titled "group -> label". The points are as many as the
// set's cases and both value lists have, whichever is fewest, less the
// failed cases of the set and the cases either side has no value in. No plot when
// an index names no plottable variable or a variable holds texts.
std::optional<PlotRequest> BuildResultPlot(const framework::CResultsSet& set, const PlotGroup& xGroup, int xIndex,
                                           const PlotGroup& yGroup, int yIndex,
                                           const framework::CUnitSystems& units);

// The state of the dialog over one set: each side's group and list.
class ResultPlotLogic {
public:
    struct Side {
        std::optional<PlotGroup> group;
        std::vector<std::string> labels;
    };

    explicit ResultPlotLogic(const framework::CResultsSet& set) : m_set(set) {}

    const framework::CResultsSet& Set() const { return m_set; }
    std::vector<PlotTreeItem> TreeItems() const { return BuildPlotTree(m_set); }

    // A tree's selection changed: the side takes the item's group and lists
    // its plottable variables; nothing changes when the item names no group.
    // Returns whether the side changed.
    bool SelectItem(Side& side, const std::string& itemText, const std::optional<std::string>& parentText) const;

    // "Plot" with the two lists' selections (-1: none): no plot without both.
    std::optional<PlotRequest> Plot(const Side& x, int xIndex, const Side& y, int yIndex,
                                    const framework::CUnitSystems& units) const;

    Side x;
    Side y;

private:
    const framework::CResultsSet& m_set;
};

}  // namespace results
