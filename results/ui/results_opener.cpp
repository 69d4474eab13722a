#include "results/ui/results_opener.h"

#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/document_opener.h"
#include "framework/result_table.h"
#include "framework/results_set.h"
#include "platform/cp1252.h"
#include "results/detailed_output.h"
#include "results/ui/results_doc.h"
#include "results/ui/results_view.h"

namespace results {

std::string ResultsOwner::ShownName() const { return path.empty() ? platform::cp1252ToUtf8(title) : path; }

ResultsOwner OwnerOf(const shell::CDocument& document) {
    return {document.GetTitle(), document.GetPathName(), document.Id()};
}

namespace {

// Each open detail window that follows the "Working Results" window whose
// document is `results` (an Id()).
template <typename Visit>
void ForEachDetailWindowOf(std::uint64_t results, Visit visit) {
    const shell::DocumentOpener* opener = shell::GetDocumentOpener();
    if (opener == nullptr || results == 0)
        return;
    for (shell::CChildFrame* frame : opener->OpenFrames()) {
        const auto* detail = dynamic_cast<const DetailNodeDocument*>(&frame->GetDocument());
        if (detail != nullptr && detail->resultsDocument == results)
            visit(*frame);
    }
}

// The results window's frame whose document is `results` (an Id()); null
// once it is closed.
shell::CChildFrame* ResultsWindowOf(std::uint64_t results) {
    const shell::DocumentOpener* opener = shell::GetDocumentOpener();
    if (opener == nullptr || results == 0)
        return nullptr;
    for (shell::CChildFrame* frame : opener->OpenFrames())
        if (dynamic_cast<CResultsDoc*>(&frame->GetDocument()) != nullptr && frame->GetDocument().Id() == results)
            return frame;
    return nullptr;
}

void TitleDetailWindow(shell::CChildFrame& detail, const shell::CDocument& results) {
    detail.SetDocumentTitle(DetailWindowTitle(results.GetTitle()), DetailWindowTitle(results.ShownTitle()));
}

void TitleAfterOwner(shell::CChildFrame& frame, const ResultsOwner& owner) {
    // After the name, where the printed subtitle shows it too and the name
    // a print to a file is offered (the text after the last '/', up to its
    // last '.') stays the study's.
    const std::string mark = owner.name.inputsChanged ? " (inputs changed since)" : "";
    frame.SetDocumentTitle("Results - " + owner.title + mark, "Results - " + owner.ShownName() + mark);
    const shell::CDocument& results = frame.GetDocument();
    ForEachDetailWindowOf(results.Id(), [&](shell::CChildFrame& detail) { TitleDetailWindow(detail, results); });
}

// Each open "Working Results" window of the document (an Id()), with its
// document.
template <typename Visit>
void ForEachResultsWindowOf(std::uint64_t document, Visit visit) {
    const shell::DocumentOpener* opener = shell::GetDocumentOpener();
    if (opener == nullptr)
        return;
    for (shell::CChildFrame* frame : opener->OpenFrames()) {
        auto* results = dynamic_cast<CResultsDoc*>(&frame->GetDocument());
        if (results != nullptr && results->m_owner.document == document)
            visit(*frame, *results);
    }
}

}  // namespace

void RetitleResultsWindowsOf(const ResultsOwner& owner) {
    if (owner.document == 0)
        return;
    ForEachResultsWindowOf(owner.document, [&](shell::CChildFrame& frame, CResultsDoc& results) {
        results.m_owner = owner;
        TitleAfterOwner(frame, owner);
    });
}

void ReleaseResultsWindowsOf(const shell::CDocument& document) {
    ForEachResultsWindowOf(document.Id(),
                           [](shell::CChildFrame&, CResultsDoc& results) { results.m_owner.document = 0; });
}

void ReviewResultsName(shell::CChildFrame& frame) {
    if (const auto* detail = dynamic_cast<const DetailNodeDocument*>(&frame.GetDocument())) {
        if (shell::CChildFrame* followed = ResultsWindowOf(detail->resultsDocument))
            ReviewResultsName(*followed);
        return;
    }
    auto* results = dynamic_cast<CResultsDoc*>(&frame.GetDocument());
    auto* view = dynamic_cast<CResultsRealCycleDlg*>(frame.GetView());
    if (results == nullptr || view == nullptr || view->ResultsSet() == nullptr)
        return;
    ResultsOwner& owner = results->m_owner;
    if (!ReviewResultsName(owner.name, owner.path, *view->ResultsSet()))
        return;
    TitleAfterOwner(frame, owner);
}

void ReviewResultsNames() {
    const shell::DocumentOpener* opener = shell::GetDocumentOpener();
    if (opener == nullptr)
        return;
    for (shell::CChildFrame* frame : opener->OpenFrames())
        if (dynamic_cast<CResultsDoc*>(&frame->GetDocument()) != nullptr)
            ReviewResultsName(*frame);
}

shell::CChildFrame* OpenResultsWindow(const std::function<void(framework::CResultsSet&)>& fill,
                                      const ResultsOwner& owner) {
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
    document->m_owner = owner;
    TitleAfterOwner(*frame, owner);
    ReviewResultsName(*frame);
    return frame;
}

shell::CChildFrame* OpenResultsWindow(const framework::CResultsSet& results, const ResultsOwner& owner) {
    return OpenResultsWindow([&](framework::CResultsSet& set) { set.Assign(results); }, owner);
}

shell::CChildFrame* OpenDetailWindow(const std::string& docName, std::unique_ptr<framework::CResultsNode> node,
                                     const std::string& title, const std::string& shownTitle) {
    shell::DocumentOpener* opener = shell::GetDocumentOpener();
    if (opener == nullptr)
        return nullptr;
    shell::CChildFrame* frame = opener->OpenDocument(docName);
    if (frame == nullptr)
        return nullptr;
    if (auto* document = dynamic_cast<DetailNodeDocument*>(&frame->GetDocument()))
        document->TakeResultNode(std::move(node), title);
    frame->SetDocumentTitle(title, shownTitle);
    shell::UpdateAllViews(*frame);
    return frame;
}

shell::CChildFrame* OpenDetailWindow(const std::string& docName, std::unique_ptr<framework::CResultsNode> node,
                                     const shell::CDocument& results) {
    shell::CChildFrame* frame = OpenDetailWindow(docName, std::move(node), DetailWindowTitle(results.GetTitle()),
                                                 DetailWindowTitle(results.ShownTitle()));
    if (frame != nullptr)
        if (auto* detail = dynamic_cast<DetailNodeDocument*>(&frame->GetDocument()))
            detail->resultsDocument = results.Id();
    return frame;
}

}  // namespace results
