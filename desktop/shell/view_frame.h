#pragma once

// What a study or result view asks of the child window around it.

#include <string>

class QWidget;

namespace shell {

class CChildFrame;
class CDocument;

// The child window around the view, or null while it has none.
CChildFrame* FrameOfView(QWidget* view);
// The close handler the study and result views share: closes the child
// window around the view through its close request.
void CloseViewFrame(QWidget* view);
// Retitles the view's document through the child window around it (whose
// title follows), or the document alone while the view has no window.
void SetViewDocumentTitle(QWidget* view, CDocument& document, const std::string& title);
// The same for a document that shows its file from now on (the path as the
// file system names it).
void SetViewDocumentPath(QWidget* view, CDocument& document, const std::string& path);

}  // namespace shell
