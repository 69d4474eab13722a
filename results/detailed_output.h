#pragma once

// "Detailed Output" of the results window: a cycle summary or an exchanger
// along its length, opened on a copy of the first child node of the table in
// front. Whether the command is offered, which window it opens and the
// window's title are decided here, without a window.

#include <memory>
#include <string>

namespace framework {
class CConfiguration;
class CResultsNode;
class CResultTable;
}  // namespace framework

namespace results {

// The node a detail window shows and the document name of its window
// ("Summary" for a cycle summary, "Detailed" for an exchanger).
struct DetailTarget {
    const framework::CResultsNode* node = nullptr;
    std::string docName;
};

// The first child node of the table when it is a detailed table holding one,
// that node's kind is 1 with SHOWDETAILSUMMARY exactly 1, or 2 with
// SHOWDETAILEXCHANGER exactly 1; no target otherwise (a null table included).
DetailTarget FindDetailTarget(const framework::CResultTable* table, const framework::CConfiguration& configuration);

// The command's enabling: a target exists and fewer than `documentLimit`
// documents are open.
bool IsDetailedOutputEnabled(const framework::CResultTable* table, const framework::CConfiguration& configuration,
                             int openDocuments, int documentLimit);

// "Detailed Output" followed by the results window's title without its
// first seven characters ("Results - Working1" gives
// "Detailed Output - Working1"). Only the start is cut: a name that itself
// holds those seven characters stays whole.
std::string DetailWindowTitle(const std::string& resultsTitle);

// A copy of the node, without link, for the detail window to own.
std::unique_ptr<framework::CResultsNode> CopyDetailNode(const framework::CResultsNode& node);

}  // namespace results
