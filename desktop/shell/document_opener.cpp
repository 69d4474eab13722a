/*
 * Holds the one installed opener and answers questions about open windows through it. Without an
 * opener the file search finds nothing.
 */
#include "desktop/shell/document_opener.h"

#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "platform/file_stamp.h"

namespace shell {

namespace {
// Kept as a plain pointer, so it must be set back to null before the opener is destroyed.
DocumentOpener* g_opener = nullptr;
}

void SetDocumentOpener(DocumentOpener* opener) { g_opener = opener; }

DocumentOpener* GetDocumentOpener() { return g_opener; }

void UpdateAllViews(CChildFrame& frame) {
    if (auto* view = dynamic_cast<UpdatableView*>(frame.GetView()))
        view->OnUpdate();
}

CChildFrame* FrameShowingFile(const std::string& path, const CDocument* except) {
    if (g_opener == nullptr || path.empty())
        return nullptr;
    for (CChildFrame* frame : g_opener->OpenFrames()) {
        const CDocument& document = frame->GetDocument();
        // Documents without a file are passed over before any paths are compared.
        if (&document != except && !document.GetPathName().empty() &&
            platform::sameFile(document.GetPathName(), path))
            return frame;
    }
    return nullptr;
}

}  // namespace shell
