#pragma once

// What every study window is over Qt: the controls of its form table, the
// file chooser of its documents, and the command route to its logic. It
// implements StudyWindowHost (title, unsaved changes, closing) for every
// study's host, offers the dialogs and windows that several studies ask for,
// keeps the main frame's commands in step, and has the document save
// through the logic before the window closes. A study's window derives from
// CStudyWindowFor<its host>, builds its logic over Form(), Files() and
// itself, and calls Route.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "appcore/command_target.h"
#include "desktop/controls/qt_form_window.h"
#include "desktop/ui/chooser_document_files.h"
#include "results/ui/results_opener.h"
#include "studies/study_window_host.h"

namespace framework {
class CResultsSet;
}

namespace fluids {
class CRefrigerantDatabase;
}

namespace shell {
class CDocument;
}

namespace studies {

class CParametricStudy;

// The file choosers of a study window's documents, which also know the
// program's other windows: one file has one window.
class CStudyWindowFiles : public ui::ChooserDocumentFiles {
public:
    // The window's document, which must outlive the object.
    explicit CStudyWindowFiles(const shell::CDocument& document) : m_document(document) {}
    bool OtherWindowShows(const std::string& path) const override;
    bool BringOtherWindowForward(const std::string& path) override;
    // A new window of the program's, when the program offers one of that
    // name; a window that cannot read the file closes again.
    bool OpenInWindowOfKind(const std::string& docName, const std::string& path) override;
    // Every results window named after a file looks at it again.
    void StudyFileWritten() override;

private:
    const shell::CDocument& m_document;
};

class CStudyWindow : public QWidget, public appcore::CommandTarget {
    Q_OBJECT
public:
    forms::FormWindow& Form() { return m_form; }
    controls::QtFormWindow& Controls() { return m_form; }
    bool IsModified() const;
    // Opens the file at `path` (a study of this window's kind) without
    // asking for it, as Open does: the new window of a file that a window
    // of another kind was asked to open. True when the study was read.
    bool OpenStudyFile(const std::string& path);

    QSize sizeHint() const override;

    // The command route's, not QWidget::isEnabled().
    bool handles(int id) const override { return m_commands->handles(id); }
    bool isEnabled(int id) const override { return m_commands->isEnabled(id); }
    void execute(int id) override;

protected:
    // The document and the database must outlive the window.
    CStudyWindow(shell::CDocument& document, const fluids::CRefrigerantDatabase& database, const forms::Form& form,
                 const char* objectName, QWidget* parent);
    // The logic, which the derived window owns, has gone by now; the form
    // unbinds its edits before the controls go.
    ~CStudyWindow() override;

    // The commands go to `commands` (the logic) from now on, the document's
    // save before the window closes runs `save`, and OpenStudyFile runs
    // `open`.
    void Route(appcore::CommandTarget& commands, std::function<bool()> save,
               std::function<bool(const std::string&)> open);
    // The main frame's commands follow a change of the window's state.
    void RefreshCommands();

    appcore::DocumentFiles& Files() { return m_files; }
    const fluids::CRefrigerantDatabase& Database() const { return m_database; }

    std::string TitleOfDocument() const;
    // The file the document shows (the file system's name); empty for none.
    std::string PathOfDocument() const;
    // The document shows the file at `path` (the file system's name); the
    // study's results keep their name.
    void RetitleDocument(const std::string& path);
    // The results windows opened so far no longer follow the document.
    void ReleaseResultsWindowsOfDocument();
    // The study's results take the document's present name, which says
    // "inputs changed since" when `name.inputsChanged`: the results windows
    // that follow the document are retitled after it, and those opened
    // later show it.
    void NameResultsOfDocument(const results::ResultsName& name);
    // The document as it is now (its title, its file, itself).
    results::ResultsOwner ResultsOwnerOfDocument() const;
    // The name the study's results carry, with the document they follow:
    // the document's when they were calculated or read, or when the study
    // was last saved under a new name with the inputs they were calculated
    // from (NameResultsOfDocument); the document's present one before that.
    results::ResultsOwner ResultsOwnerOfStudy() const;
    void MarkModified(bool modified);
    // The document's question on unsaved changes: false when the study must
    // stay.
    bool SaveChangesFirst();
    void CloseFrame();
    // The number of documents open in the program.
    int CountOpenDocuments() const;
    // A results window over a copy of the study's results, titled after the
    // name they carry (ResultsOwnerOfStudy).
    void ShowResultsWindow(const framework::CResultsSet& results);
    void RunParametricStudiesDialog(CParametricStudy& record);
    void RunRefrigerantInfoDialog(const std::string& name);

private:
    shell::CDocument& m_document;
    const fluids::CRefrigerantDatabase& m_database;
    controls::QtFormWindow m_form;
    CStudyWindowFiles m_files;
    appcore::CommandTarget* m_commands = nullptr;
    std::function<bool(const std::string&)> m_open;
    // Set by NameResultsOfDocument.
    std::optional<results::ResultsOwner> m_resultsOwner;
};

// The study window that is the host of its logic: StudyWindowHost over the
// window's document and frame; Host's own members are the derived window's.
template <typename Host>
class CStudyWindowFor : public CStudyWindow, public Host {
    static_assert(std::is_base_of_v<StudyWindowHost, Host>);

public:
    std::string DocumentTitle() const override { return TitleOfDocument(); }
    void SetDocumentTitle(const std::string& path) override { RetitleDocument(path); }
    void ReleaseResultsWindows() override { ReleaseResultsWindowsOfDocument(); }
    void NameResultsAfterDocument(const results::ResultsName& name) override { NameResultsOfDocument(name); }
    void SetModified(bool modified) override { MarkModified(modified); }
    void CloseWindow() override { CloseFrame(); }
    bool SaveModified() override { return SaveChangesFirst(); }

protected:
    using CStudyWindow::CStudyWindow;
};

}  // namespace studies
