/*
 * Carries a study window's commands to its logic and gives that logic the document, dialogs,
 * results windows and frames of the running program. A derived window calls Route once its logic
 * exists; from then on execute hands commands over and refreshes the main frame unless the window
 * is closing, and the document's close question saves through the same logic. File requests look
 * for a window already showing the path, or open a window by document name and have it read the
 * file. Results windows are titled after the owner kept in m_resultsOwner, which may differ from
 * the document's present title.
 */
#include "studies/ui/study_window.h"

#include "appcore/command_ids.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/document_opener.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/view_frame.h"
#include "desktop/ui/typed_field.h"
#include "fluids/ui/refrigerant_info_dlg.h"
#include "framework/context.h"
#include "results/ui/results_opener.h"
#include "studies/ui/generic_parametrics_dialog.h"

namespace studies {

bool CStudyWindowFiles::OtherWindowShows(const std::string& path) const {
    return shell::FrameShowingFile(path, &m_document) != nullptr;
}

bool CStudyWindowFiles::BringOtherWindowForward(const std::string& path) {
    shell::CChildFrame* frame = shell::FrameShowingFile(path, &m_document);
    if (frame == nullptr)
        return false;
    frame->BringForward();
    return true;
}

// False means that no study window could be had, and the caller may still act on the file. True
// means the request was dealt with, even when the file could not be read and the new window was
// closed again.
bool CStudyWindowFiles::OpenInWindowOfKind(const std::string& docName, const std::string& path) {
    shell::DocumentOpener* opener = shell::GetDocumentOpener();
    if (opener == nullptr || !opener->Offers(docName))
        return false;
    shell::CChildFrame* frame = opener->OpenDocument(docName);
    if (frame == nullptr)
        return false;
    auto* window = dynamic_cast<CStudyWindow*>(frame->GetView());
    // The frame is already open here, so a view that is no study window is closed rather than left
    // behind empty.
    if (window == nullptr) {
        shell::CloseViewFrame(frame->GetView());
        return false;
    }
    // The new window said why it could not read the file; an empty window
    // would only stand in the way.
    if (!window->OpenStudyFile(path))
        shell::CloseViewFrame(window);
    return true;
}

void CStudyWindowFiles::StudyFileWritten() { results::ReviewResultsNames(); }

CStudyWindow::CStudyWindow(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                           const forms::Form& form, const char* objectName, QWidget* parent)
    : QWidget(parent), m_document(document), m_database(database), m_form(*this, form), m_files(document) {
    setObjectName(QString::fromLatin1(objectName));
    setMinimumSize(m_form.Size());
    resize(m_form.Size());
}

// The handler set by Route captures this window, and the document outlives it; left in place, a
// later save question would call into a destroyed object.
CStudyWindow::~CStudyWindow() { m_document.SetSaveHandler({}); }

// Must run before any command arrives, as m_commands is null until then. In the save handler, a
// focused field that cannot be committed stops the save, and the document gets false.
void CStudyWindow::Route(appcore::CommandTarget& commands, std::function<bool()> save,
                         std::function<bool(const std::string&)> open) {
    m_commands = &commands;
    m_open = std::move(open);
    // The close question's Save reads the window as Ctrl+S does.
    m_document.SetSaveHandler([this, save = std::move(save)] { return ui::CommitFocusedField(*this) && save(); });
}

QSize CStudyWindow::sizeHint() const { return m_form.Size(); }

void CStudyWindow::execute(int id) {
    m_commands->execute(id);
    // Close deletes the window later; the rest may change what is enabled.
    if (id != appcore::cmd::kToolClose)
        RefreshCommands();
}

void CStudyWindow::RefreshCommands() {
    // Does nothing when the top-level window is not a main frame, as when a view is shown on its
    // own.
    if (auto* frame = qobject_cast<shell::CMainFrame*>(window()))
        frame->RefreshCommands();
}

bool CStudyWindow::IsModified() const { return m_document.IsModified(); }

bool CStudyWindow::OpenStudyFile(const std::string& path) {
    // False also when Route has not set an opener. The commands are refreshed after a failure too.
    const bool opened = m_open && m_open(path);
    RefreshCommands();
    return opened;
}

bool CStudyWindow::SaveChangesFirst() { return m_document.SaveModified(); }

std::string CStudyWindow::TitleOfDocument() const { return m_document.GetTitle(); }

std::string CStudyWindow::PathOfDocument() const { return m_document.GetPathName(); }

void CStudyWindow::RetitleDocument(const std::string& path) { shell::SetViewDocumentPath(this, m_document, path); }

void CStudyWindow::ReleaseResultsWindowsOfDocument() { results::ReleaseResultsWindowsOf(m_document); }

void CStudyWindow::NameResultsOfDocument(const results::ResultsName& name) {
    // The owner is stored before the open windows are retitled, so that windows opened later
    // through ResultsOwnerOfStudy get the same name.
    m_resultsOwner = results::OwnerOf(m_document);
    m_resultsOwner->name = name;
    results::RetitleResultsWindowsOf(*m_resultsOwner);
}

results::ResultsOwner CStudyWindow::ResultsOwnerOfDocument() const { return results::OwnerOf(m_document); }

results::ResultsOwner CStudyWindow::ResultsOwnerOfStudy() const {
    return m_resultsOwner.value_or(results::OwnerOf(m_document));
}

void CStudyWindow::MarkModified(bool modified) { m_document.SetModifiedFlag(modified); }

void CStudyWindow::CloseFrame() { shell::CloseViewFrame(this); }

int CStudyWindow::CountOpenDocuments() const {
    const shell::DocumentOpener* opener = shell::GetDocumentOpener();
    return opener == nullptr ? 0 : opener->OpenDocumentCount();
}

void CStudyWindow::ShowResultsWindow(const framework::CResultsSet& results) {
    results::OpenResultsWindow(results, ResultsOwnerOfStudy());
}

void CStudyWindow::RunParametricStudiesDialog(CParametricStudy& record) {
    CGenericParametricsDlg dialog(m_database, framework::CurrentUnitSystems(), this);
    dialog.EditStudy(record);
}

void CStudyWindow::RunRefrigerantInfoDialog(const std::string& name) {
    fluids::CRefrigerantInfoDlg dialog(m_database, framework::CurrentUnitSystems(), this);
    dialog.ShowRefrigerant(name);
}

}  // namespace studies
