#include "app/results/results_pages.h"

#include <array>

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

std::string PrintTitle(int outerTab, int innerTab) {
    static const std::array<const char*, 4> exchangerParts = {" Global Results", " Refrigerant Results",
                                                              " Sec. Fluid Results", " Geometry"};
    static const std::array<const char*, 3> pipes = {"Discharge Pipe Results", "Liquid Pipe Results",
                                                     "Suction Pipe Results"};
    switch (outerTab) {
        case 0:
            return "Summary Results";
        case 1:
            return "Compressor Results";
        case 2:
        case 3: {
            std::string title = outerTab == 2 ? "Condenser" : "Evaporator";
            if (innerTab >= 0 && innerTab < static_cast<int>(exchangerParts.size()))
                title += exchangerParts[static_cast<std::size_t>(innerTab)];
            return title;
        }
        case 4:
            if (innerTab >= 0 && innerTab < static_cast<int>(pipes.size()))
                return pipes[static_cast<std::size_t>(innerTab)];
            return {};
        case 5:
            return "Refrigerant Results";
        default:
            return {};
    }
}

std::string ResultsHelpTopic(const std::string& setName) {
    if (setName == "RealCycle")
        return "::/6.htm";
    if (setName == "StandAlone")
        return "::/5.htm";
    return {};
}

}  // namespace results
