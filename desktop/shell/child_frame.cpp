/*
 * Runs one document window from construction to its closed signal. The close box, the Close
 * command and the program's own closing all end in closeEvent, where the flags set by
 * CloseDocument and CloseDocumentAsked tell the paths apart. The title setters change the document
 * first and then copy its ShownTitle to the window, so the two agree.
 */
#include "desktop/shell/child_frame.h"

#include <QCloseEvent>
#include <QMdiArea>

#include "appcore/command_ids.h"
#include "desktop/shell/document.h"
#include "desktop/shell/shell_icons.h"

namespace shell {

CChildFrame::CChildFrame(std::unique_ptr<CDocument> document, QWidget* view, const std::string& programTitle)
    : m_document(std::move(document)), m_iconId(ProgramIconId(programTitle)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon(m_iconId));
    setWindowTitle(QString::fromUtf8(m_document->ShownTitle()));
    setWidget(view);
}

CChildFrame::~CChildFrame() {
    // The view refers to the document, which goes with the frame's members:
    // the view goes first.
    delete widget();
}

void CChildFrame::SetDocumentTitle(const std::string& title, const std::string& shownTitle) {
    m_document->SetTitle(title, shownTitle);
    setWindowTitle(QString::fromUtf8(m_document->ShownTitle()));
}

void CChildFrame::SetDocumentPath(const std::string& path) {
    m_document->SetPathName(path);
    setWindowTitle(QString::fromUtf8(m_document->ShownTitle()));
}

void CChildFrame::BringForward() {
    if (isMinimized())
        showNormal();
    if (QMdiArea* area = mdiArea())
        area->setActiveSubWindow(this);
}

void CChildFrame::CloseDocument() {
    // close() runs closeEvent before it returns, so the flag covers just this call and is cleared
    // even when the user refuses.
    m_closingDocument = true;
    close();
    m_closingDocument = false;
}

void CChildFrame::CloseDocumentAsked() {
    m_asked = true;
    CloseDocument();
    m_asked = false;
}

bool CChildFrame::handles(int id) const { return id == appcore::cmd::kClose; }

bool CChildFrame::isEnabled(int id) const { return id == appcore::cmd::kClose; }

void CChildFrame::execute(int id) {
    if (id == appcore::cmd::kClose)
        CloseDocument();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    if (!m_closed && !m_asked && !m_document->SaveModified()) {
        event->ignore();
        return;
    }
    // Sits below the refusal, so a window the user keeps still has m_bOpen at 1.
    if (!m_closingDocument)
        m_bOpen = 0;
    QMdiSubWindow::closeEvent(event);
    // Deletion is deferred, so a second close can still arrive; m_closed keeps it from asking or
    // signalling again.
    if (event->isAccepted() && !m_closed) {
        m_closed = true;
        emit closed(this);
    }
}

}  // namespace shell
