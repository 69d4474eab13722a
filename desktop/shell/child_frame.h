#pragma once

// The window around one view: a fixed-size MDI child without maximise box
// that owns its document. m_bOpen is 1 until the window receives its close
// request (close box, a view's Close command); closing the document by
// command (Esc, Close All, the end of the program) bypasses that handler.
// Every path asks the document first (CDocument::SaveModified): a window
// with unsaved changes closes only when the user lets it.

#include <QMdiSubWindow>
#include <memory>

#include "appcore/command_target.h"

namespace shell {

class CDocument;

class CChildFrame : public QMdiSubWindow, public appcore::CommandTarget {
    Q_OBJECT
public:
    // Takes the document and the view (its widget); the icon follows the
    // program title.
    CChildFrame(std::unique_ptr<CDocument> document, QWidget* view, const std::string& programTitle);
    ~CChildFrame() override;

    CDocument& GetDocument() const { return *m_document; }
    QWidget* GetView() const { return widget(); }
    int GetIconId() const { return m_iconId; }
    // Retitles the document and its window ("Results - Working1"); the main
    // frame's title follows. A non-empty `shownTitle` (UTF-8) is what the
    // window shows (CDocument::SetTitle).
    void SetDocumentTitle(const std::string& title, const std::string& shownTitle = {});
    // The document shows its file from now on (the file system's name): the
    // window's title is the file's own name, whatever the code page holds.
    void SetDocumentPath(const std::string& path);

    // Makes the window the active one, restored first when minimised.
    void BringForward();

    // The framework's close of the document: the window goes without its
    // close handler, once the document lets it.
    void CloseDocument();
    // Closes the document without asking: the caller has had its
    // SaveModified answered already (Close All, Exit).
    void CloseDocumentAsked();

    bool handles(int id) const override;
    bool isEnabled(int id) const override;
    void execute(int id) override;

    int m_bOpen = 1;

signals:
    // The window has accepted its close; it is deleted later.
    void closed(shell::CChildFrame* frame);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<CDocument> m_document;
    int m_iconId;
    bool m_closingDocument = false;
    bool m_asked = false;
    bool m_closed = false;
};

}  // namespace shell
