#pragma once

// Opening windows from inside the program: a study opens its results
// window, a results window its detail windows. The application installs
// itself as the opener while it exists; before that (and in tests without
// an application) there is none.

#include <string>
#include <vector>

namespace shell {

class CChildFrame;
class CDocument;

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // A new window of the first template with exactly this document name;
    // null when there is none.
    virtual CChildFrame* OpenDocument(const std::string& docName) = 0;
    virtual int OpenDocumentCount() const = 0;
    // Whether the program offers a new window of this document name now, as
    // its menu entry would open one: the configuration shows the entry and
    // fewer windows than the limit are open. An opener without a menu
    // offers every window it can open.
    virtual bool Offers(const std::string& docName) const {
        (void)docName;
        return true;
    }
    // The open windows, in the order they were opened; an opener that keeps
    // no windows has none.
    virtual std::vector<CChildFrame*> OpenFrames() const { return {}; }
};

// Installs the opener (not owned); null removes it.
void SetDocumentOpener(DocumentOpener* opener);
// The installed opener, or null.
DocumentOpener* GetDocumentOpener();

// A view that builds itself from its document when the document's views are
// updated (after the opener has put its data into the document).
class UpdatableView {
public:
    virtual ~UpdatableView() = default;
    virtual void OnUpdate() = 0;
};

// A view that acts when its window becomes the active one; the main frame
// calls it when it activates the window.
class ActivatableView {
public:
    virtual ~ActivatableView() = default;
    virtual void OnActivateView() = 0;
};

// Updates the view of the window when it is an updatable one.
void UpdateAllViews(CChildFrame& frame);

// The open window, other than that of `except`, whose document shows the
// file at `path`: the same file under any of its names (links, "..",
// another hard link). Null when there is none.
CChildFrame* FrameShowingFile(const std::string& path, const CDocument* except);

}  // namespace shell
