#include "desktop/shell/view_frame.h"

#include <QWidget>

#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"

namespace shell {

void CloseViewFrame(QWidget* view) {
    for (QWidget* widget = view; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* frame = qobject_cast<CChildFrame*>(widget)) {
            frame->close();
            return;
        }
    }
}

void SetViewDocumentTitle(QWidget* view, CDocument& document, const std::string& title) {
    for (QWidget* widget = view; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* frame = qobject_cast<CChildFrame*>(widget)) {
            frame->SetDocumentTitle(title);
            return;
        }
    }
    document.SetTitle(title);
}

void SetViewDocumentPath(QWidget* view, CDocument& document, const std::string& path) {
    for (QWidget* widget = view; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* frame = qobject_cast<CChildFrame*>(widget)) {
            frame->SetDocumentPath(path);
            return;
        }
    }
    document.SetPathName(path);
}

}  // namespace shell
