/*
 * Chooses the node for a detail window from the front table and derives the command's enabling and
 * the window title, all in free functions that keep no state. The enabling runs the same lookup
 * that picks the node, so both answer to the same table and settings.
 */
#include "results/detailed_output.h"

#include "framework/result_table.h"
#include "framework/settings_files.h"

namespace results {

DetailTarget FindDetailTarget(const framework::CResultTable* table,
                              const framework::CConfiguration& configuration) {
    const auto* detailed = dynamic_cast<const framework::CDetailedResultTable*>(table);
    if (detailed == nullptr || detailed->GetChildNodeCount() < 1)
        return {};
    // Taking the front is valid because the count above is at least one; further children are not
    // looked at.
    const framework::CResultsNode* child = detailed->GetChildNodes().front().get();
    if (child == nullptr)
        return {};
    switch (child->GetKind()) {
        case framework::kCycleSummaryNode:
            if (configuration.SHOWDETAILSUMMARY == 1)
                return {child, "Summary"};
            return {};
        case framework::kDetailedExchangerNode:
            if (configuration.SHOWDETAILEXCHANGER == 1)
                return {child, "Detailed"};
            return {};
        default:
            return {};
    }
}

bool IsDetailedOutputEnabled(const framework::CResultTable* table, const framework::CConfiguration& configuration,
                             int openDocuments, int documentLimit) {
    return FindDetailTarget(table, configuration).node != nullptr && openDocuments < documentLimit;
}

std::string DetailWindowTitle(const std::string& resultsTitle) {
    constexpr std::size_t kCut = 7;
    // The size test comes first because substr throws when its start lies past the end; a shorter
    // title gives just "Detailed Output".
    return "Detailed Output" + (resultsTitle.size() > kCut ? resultsTitle.substr(kCut) : std::string());
}

std::unique_ptr<framework::CResultsNode> CopyDetailNode(const framework::CResultsNode& node) {
    auto copy = std::make_unique<framework::CResultsNode>();
    copy->CopyFrom(node);
    // The copy outlives the results window whose inputs table the source
    // links to.
    copy->SetLinkedTable(nullptr);
    return copy;
}

}  // namespace results
