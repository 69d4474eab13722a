#include "desktop/shell/document_opener.h"

#include "desktop/shell/child_frame.h"

namespace shell {

namespace {
DocumentOpener* g_opener = nullptr;
}

void SetDocumentOpener(DocumentOpener* opener) { g_opener = opener; }

DocumentOpener* GetDocumentOpener() { return g_opener; }

void UpdateAllViews(CChildFrame& frame) {
    if (auto* view = dynamic_cast<UpdatableView*>(frame.GetView()))
        view->OnUpdate();
}

}  // namespace shell
