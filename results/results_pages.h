#pragma once

// What the "Working Results" window shows of a result set, without a window:
// one outer tab per result node (captioned with the node's caption), whose
// page is a single grid for a node of one table and an inner row of tabs,
// one per table, for a node of two or more; which table is in front for a
// pair of tab indexes; and the title the print of each tab carries.

#include <string>
#include <vector>

namespace framework {
class CResultsNode;
class CResultsSet;
class CResultTable;
}  // namespace framework

namespace results {

struct ResultsPage {
    std::string caption;
    const framework::CResultsNode* node = nullptr;
    // Two or more tables: an inner tab per table, captioned with its title.
    bool severalGrids = false;
    std::vector<std::string> innerCaptions;
};

// One page per node of the set, in the set's order.
std::vector<ResultsPage> BuildResultsPages(const framework::CResultsSet& set);

// The table of the grid in front: table `innerTab` of the outer tab's node on
// a several-grids page, else the node's first table. Null when the indexes
// name no node or table (a node without tables shows an empty grid).
const framework::CResultTable* TableInFront(const framework::CResultsSet& set, int outerTab, int innerTab);

// The title of the printed grid names what is printed: the outer tab's
// caption, and on a several-grids page " - " and the inner tab's caption;
// empty when the indexes name no tab. (The window's title goes below it.)
std::string PrintTitle(const framework::CResultsSet& set, int outerTab, int innerTab);

// The help topic of a results window by the set's name: "::/6.htm" for
// "RealCycle", "::/5.htm" for "StandAlone", empty for any other.
std::string ResultsHelpTopic(const std::string& setName);

}  // namespace results
