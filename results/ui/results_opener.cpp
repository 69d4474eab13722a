#include "results/ui/results_opener.h"

#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/document_opener.h"
#include "framework/result_table.h"
#include "framework/results_set.h"
#include "results/ui/results_doc.h"

namespace results {

shell::CChildFrame* OpenResultsWindow(const std::function<void(framework::CResultsSet&)>& fill,
                                      const std::string& openerTitle) {
    auto set = std::make_unique<framework::CResultsSet>();
    fill(*set);
    shell::DocumentOpener* opener = shell::GetDocumentOpener();
    if (opener == nullptr)
        return nullptr;
    shell::CChildFrame* frame = opener->OpenDocument("Working Results");
    if (frame == nullptr)
        return nullptr;
    auto* document = dynamic_cast<results::CResultsDoc*>(&frame->GetDocument());
    if (document == nullptr)
        return frame;
    document->m_pResultsSet = set.get();
    shell::UpdateAllViews(*frame);
    // An updatable view of a "Working Results" window (the results view)
    // has taken the set over; any other view (a placeholder) leaves it to us.
    if (dynamic_cast<shell::UpdatableView*>(frame->GetView()) != nullptr)
        set.release();
    else
        document->m_pResultsSet = nullptr;
    frame->SetDocumentTitle("Results - " + openerTitle);
    return frame;
}

shell::CChildFrame* OpenResultsWindow(const framework::CResultsSet& results, const std::string& openerTitle) {
    return OpenResultsWindow([&](framework::CResultsSet& set) { set.Assign(results); }, openerTitle);
}

shell::CChildFrame* OpenDetailWindow(const std::string& docName, std::unique_ptr<framework::CResultsNode> node,
                                     const std::string& title) {
    shell::DocumentOpener* opener = shell::GetDocumentOpener();
    if (opener == nullptr)
        return nullptr;
    shell::CChildFrame* frame = opener->OpenDocument(docName);
    if (frame == nullptr)
        return nullptr;
    if (auto* document = dynamic_cast<DetailNodeDocument*>(&frame->GetDocument()))
        document->TakeResultNode(std::move(node), title);
    frame->SetDocumentTitle(title);
    shell::UpdateAllViews(*frame);
    return frame;
}

}  // namespace results
