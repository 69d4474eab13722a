#pragma once

// The document of the "Detailed" and "Summary" windows: a private copy of
// one result node and the window's title, put there by the opener. The view
// takes the node over when it is updated and deletes it with itself; a node
// no view took goes with the document.

#include <memory>
#include <string>

#include "desktop/shell/document.h"
#include "framework/result_table.h"
#include "results/ui/results_opener.h"

namespace results {

class CExchDetDoc : public shell::CDocument, public DetailNodeDocument {
public:
    void TakeResultNode(std::unique_ptr<framework::CResultsNode> node, const std::string& title) override {
        m_node = std::move(node);
        m_title = title;
        SetTitle(title);
    }
    // The node for the view to own (null when there is none or it was taken).
    std::unique_ptr<framework::CResultsNode> ReleaseNode() { return std::move(m_node); }
    const std::string& GetWindowTitle() const { return m_title; }

private:
    std::unique_ptr<framework::CResultsNode> m_node;
    std::string m_title;
};

}  // namespace results
