/*
 * Climbs from a view to the child frame around it and sends close, title and path requests there.
 * Title and path fall back to the document itself when the climb finds no frame; a close request
 * then does nothing.
 */
#include "desktop/shell/view_frame.h"

#include <QWidget>

#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"

namespace shell {

CChildFrame* FrameOfView(QWidget* view) {
    // Starts at the view itself, so a frame passed in is its own answer, and null gives null.
    for (QWidget* widget = view; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* frame = qobject_cast<CChildFrame*>(widget)) return frame;
    }
    return nullptr;
}

void CloseViewFrame(QWidget* view) {
    if (CChildFrame* frame = FrameOfView(view))
        frame->close();
}

void SetViewDocumentTitle(QWidget* view, CDocument& document, const std::string& title) {
    if (CChildFrame* frame = FrameOfView(view)) {
        frame->SetDocumentTitle(title);
        return;
    }
    document.SetTitle(title);
}

void SetViewDocumentPath(QWidget* view, CDocument& document, const std::string& path) {
    if (CChildFrame* frame = FrameOfView(view)) {
        frame->SetDocumentPath(path);
        return;
    }
    document.SetPathName(path);
}

}  // namespace shell
