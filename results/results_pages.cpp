#include "results/results_pages.h"

#include "framework/result_table.h"
#include "framework/results_set.h"

namespace results {

std::vector<ResultsPage> BuildResultsPages(const framework::CResultsSet& set) {
    std::vector<ResultsPage> pages;
    pages.reserve(set.GetNodes().size());
    for (const auto& node : set.GetNodes()) {
        ResultsPage page;
        page.caption = node->GetCaption();
        page.node = node.get();
        page.severalGrids = node->GetTableCount() >= 2;
        if (page.severalGrids)
            for (const auto& table : node->GetTables())
                page.innerCaptions.push_back(table->GetTitle());
        pages.push_back(std::move(page));
    }
    return pages;
}

const framework::CResultTable* TableInFront(const framework::CResultsSet& set, int outerTab, int innerTab) {
    const auto& nodes = set.GetNodes();
    if (outerTab < 0 || outerTab >= static_cast<int>(nodes.size()))
        return nullptr;
    const auto& tables = nodes[static_cast<std::size_t>(outerTab)]->GetTables();
    const int index = tables.size() >= 2 ? innerTab : 0;
    if (index < 0 || index >= static_cast<int>(tables.size()))
        return nullptr;
    return tables[static_cast<std::size_t>(index)].get();
}

std::string PrintTitle(const framework::CResultsSet& set, int outerTab, int innerTab) {
    const auto& nodes = set.GetNodes();
    if (outerTab < 0 || outerTab >= static_cast<int>(nodes.size()))
        return {};
    const framework::CResultsNode& node = *nodes[static_cast<std::size_t>(outerTab)];
    std::string title = node.GetCaption();
    const auto& tables = node.GetTables();
    if (tables.size() >= 2 && innerTab >= 0 && innerTab < static_cast<int>(tables.size()))
        title += " - " + tables[static_cast<std::size_t>(innerTab)]->GetTitle();
    return title;
}

std::string ResultsHelpTopic(const std::string& setName) {
    if (setName == "RealCycle")
        return "::/6.htm";
    if (setName == "StandAlone")
        return "::/5.htm";
    return {};
}

}  // namespace results
