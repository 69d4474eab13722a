/*
 * Stands in for the user in GUI tests. The failing fakes report a test failure and give the
 * declining answer; the scripted ones record what was asked and take prepared answers from the
 * front of a queue. Each scripted or scoped object installs itself or its argument on
 * construction, remembers what was there and puts it back on destruction. Their lifetimes must
 * therefore nest: ended out of order, one would put back a pointer to an object already gone.
 */
#include "desktop/ui/testing/gui_fakes.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace ui::testing {
namespace {

FailingPresenter g_failingPresenter;
FailingDialogRunner g_failingRunner;
FailingFileChooser g_failingChooser;
FailingHelpViewer g_failingHelp;
RecordingClipboard g_clipboard;

// The seams keep no getter for "what is installed"; the fakes remember it.
DialogRunner* g_runner = &g_failingRunner;
// These start at the failing fakes although the runner and chooser seams themselves are null until
// installed. A scripted fake made before installFailingSeams() would put the failing one back when
// it ends.
FileChooser* g_chooser = &g_failingChooser;
framework::HelpViewer* g_help = &g_failingHelp;

}  // namespace

void FailingPresenter::ShowError(const std::string& caption, const std::string& text) {
    ADD_FAILURE() << "unscripted error box \"" << caption << "\": " << text;
}

void FailingPresenter::ShowPlain(const std::string& caption, const std::string& text) {
    ADD_FAILURE() << "unscripted message box \"" << caption << "\": " << text;
}

int FailingPresenter::AskYesNo(const std::string& caption, const std::string& text) {
    ADD_FAILURE() << "unscripted question \"" << caption << "\": " << text;
    return framework::kIdNo;
}

int FailingPresenter::AskYesNoCancel(const std::string& caption, const std::string& text) {
    ADD_FAILURE() << "unscripted question \"" << caption << "\": " << text;
    return framework::kIdCancel;
}

// The dialog is never shown; its object name and title tell which run lacked a script.
int FailingDialogRunner::run(QDialog& dialog) {
    ADD_FAILURE() << "unscripted modal run of \"" << dialog.objectName().toStdString() << "\" ("
                  << dialog.windowTitle().toStdString() << ")";
    return QDialog::Rejected;
}

QString FailingFileChooser::openFile(QWidget*, const QString& title, const QString&, const QString&) {
    ADD_FAILURE() << "unscripted open-file chooser: " << title.toStdString();
    return {};
}

QString FailingFileChooser::saveFile(QWidget*, const QString& title, const QString&, const QString&, const QString&,
                                     const SaveVeto&) {
    ADD_FAILURE() << "unscripted save-file chooser: " << title.toStdString();
    return {};
}

QString FailingFileChooser::chooseFolder(QWidget*, const QString& title, const QString&) {
    ADD_FAILURE() << "unscripted folder chooser: " << title.toStdString();
    return {};
}

void FailingHelpViewer::OpenPage(const std::filesystem::path& page) {
    ADD_FAILURE() << "unscripted help page: " << page.string();
}

void FailingHelpViewer::OpenContentsInstead(const std::filesystem::path&, const std::string& topic) {
    ADD_FAILURE() << "unscripted help topic without page: " << topic;
}

// Drops whatever a seam held before. The recorded clipboard texts stay, so the test main clears
// them itself.
void installFailingSeams() {
    framework::SetMessagePresenter(&g_failingPresenter);
    // Sets the remembered pointer and the seam in one expression, as every install here does. If
    // they differed, the next scripted fake would put back the wrong runner.
    setDialogRunner(g_runner = &g_failingRunner);
    setFileChooser(g_chooser = &g_failingChooser);
    framework::SetHelpViewer(g_help = &g_failingHelp);
    framework::SetClipboardSink(&g_clipboard);
}

RecordingClipboard& testClipboard() { return g_clipboard; }

// The framework can be asked for its presenter, so this fake needs no remembered global as the
// other seams do.
ScriptedPresenter::ScriptedPresenter() : m_previous(&framework::GetMessagePresenter()) {
    framework::SetMessagePresenter(this);
}

ScriptedPresenter::~ScriptedPresenter() { framework::SetMessagePresenter(m_previous); }

// The box is stored before any focus change, so code that reacts to the lost focus already finds
// it in `boxes`.
void ScriptedPresenter::record(Box box) {
    boxes.push_back(std::move(box));
    if (!takesFocus)
        return;
    // May be null when no window is active; then none is active afterwards either.
    QWidget* before = QApplication::activeWindow();
    {
        // The inner block destroys this window before the activation goes back.
        QWidget shown;
        shown.setWindowTitle(QString::fromStdString(boxes.back().caption));
        shown.show();
        QApplication::setActiveWindow(&shown);
        // Delivers the pending window events while the box is still up, so that the field losing
        // focus handles it now.
        QCoreApplication::processEvents();
    }
    // The platform's own word on the windows comes after the box has gone.
    QApplication::setActiveWindow(before);
    QCoreApplication::processEvents();
    // The events just delivered can move the activation again, so it is set a second time.
    QApplication::setActiveWindow(before);
}

void ScriptedPresenter::ShowError(const std::string& caption, const std::string& text) {
    record({Kind::error, caption, text});
}

void ScriptedPresenter::ShowPlain(const std::string& caption, const std::string& text) {
    record({Kind::plain, caption, text});
}

int ScriptedPresenter::AskYesNo(const std::string& caption, const std::string& text) {
    // Recorded before the answer is looked up, so a question without an answer appears in `boxes`
    // too.
    record({Kind::question, caption, text});
    if (answers.empty()) {
        ADD_FAILURE() << "no scripted answer for the question: " << text;
        return framework::kIdYes;
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

int ScriptedPresenter::AskYesNoQuestion(const std::string& caption, const std::string& text) {
    const int answer = AskYesNo(caption, text);
    // AskYesNo stored the box as a plain question; the last entry is relabelled here. The variants
    // below build on one another in the same way.
    boxes.back().kind = Kind::questionWithIcon;
    return answer;
}

int ScriptedPresenter::AskYesNoCancel(const std::string& caption, const std::string& text) {
    const int answer = AskYesNo(caption, text);
    boxes.back().kind = Kind::questionWithCancel;
    return answer;
}

void ScriptedPresenter::ShowPlainUtf8(const std::string& caption, const std::string& text) {
    record({Kind::plain, caption, text, true});
}

void ScriptedPresenter::ShowErrorUtf8(const std::string& caption, const std::string& text) {
    record({Kind::error, caption, text, true});
}

int ScriptedPresenter::AskYesNoUtf8(const std::string& caption, const std::string& text) {
    const int answer = AskYesNo(caption, text);
    boxes.back().utf8 = true;
    return answer;
}

int ScriptedPresenter::AskYesNoCancelUtf8(const std::string& caption, const std::string& text) {
    // Keeps the kind questionWithCancel that AskYesNoCancel sets, and adds only the encoding.
    const int answer = AskYesNoCancel(caption, text);
    boxes.back().utf8 = true;
    return answer;
}

int ScriptedPresenter::AskYesNoDefaultNoUtf8(const std::string& caption, const std::string& text) {
    // Passes through AskYesNoUtf8 and AskYesNo, so the box ends as a question with both `utf8` and
    // `defaultNo` set. The default button does not affect the answer: with none left it is still
    // Yes.
    const int answer = AskYesNoUtf8(caption, text);
    boxes.back().defaultNo = true;
    return answer;
}

// The old runner is saved in the initializer, before the body overwrites g_runner.
ScriptedDialogRunner::ScriptedDialogRunner() : m_previous(g_runner) { setDialogRunner(g_runner = this); }

ScriptedDialogRunner::~ScriptedDialogRunner() { setDialogRunner(g_runner = m_previous); }

int ScriptedDialogRunner::run(QDialog& dialog) {
    ran.push_back(dialog.objectName());
    if (steps.empty()) {
        ADD_FAILURE() << "no scripted step for the modal run of \"" << dialog.objectName().toStdString() << "\"";
        return QDialog::Rejected;
    }
    // Taken out of the queue before it runs, because a step may itself open a dialog. With steps
    // {a, b}, if a opens a second dialog, that run takes b, and `ran` lists the outer dialog
    // first.
    Step step = std::move(steps.front());
    steps.pop_front();
    return step(dialog);
}

ScriptedFileChooser::ScriptedFileChooser() : m_previous(g_chooser) { setFileChooser(g_chooser = this); }

ScriptedFileChooser::~ScriptedFileChooser() { setFileChooser(g_chooser = m_previous); }

// Adds one title and one filter per question, even when no answer is left.
QString ScriptedFileChooser::next(const QString& title, const QString& filter) {
    titles.push_back(title);
    filters.push_back(filter);
    if (answers.empty()) {
        ADD_FAILURE() << "no scripted answer for the chooser: " << title.toStdString();
        return {};
    }
    QString answer = answers.front();
    answers.pop_front();
    return answer;
}

QString ScriptedFileChooser::openFile(QWidget*, const QString& title, const QString& folder,
                                      const QString& filter) {
    folders.push_back(folder);
    // An empty entry keeps `names` in step with `titles`, so one index describes one question in
    // all the lists.
    names.emplace_back();
    return next(title, filter);
}

QString ScriptedFileChooser::saveFile(QWidget*, const QString& title, const QString& folder, const QString& name,
                                      const QString& filter, const SaveVeto& refuses) {
    folders.push_back(folder);
    names.push_back(name);
    QString answer = next(title, filter);
    // Retries take answers directly, not through next(), so one save stays one entry in the lists.
    // With answers {"a.exc", "b.exc"} and a veto on the first, "b.exc" is returned and `titles`
    // grows by one. An empty answer means cancelled and is never passed to `refuses`.
    while (refuses && !answer.isEmpty() && refuses(answer)) {
        // Running out after a refusal counts as the user cancelling and, unlike a missing first
        // answer, does not fail the test.
        if (answers.empty())
            return {};
        answer = answers.front();
        answers.pop_front();
    }
    return answer;
}

// The chooser is not owned and must outlive this object.
ScopedFileChooser::ScopedFileChooser(FileChooser& chooser) : m_previous(g_chooser) {
    setFileChooser(g_chooser = &chooser);
}

ScopedFileChooser::~ScopedFileChooser() { setFileChooser(g_chooser = m_previous); }

QString ScriptedFileChooser::chooseFolder(QWidget*, const QString& title, const QString& folder) {
    folders.push_back(folder);
    names.emplace_back();
    // A folder question has no filter; the empty one keeps `filters` the same length as the other
    // lists.
    return next(title, QString());
}

RecordingHelpViewer::RecordingHelpViewer() : m_previous(g_help) { framework::SetHelpViewer(g_help = this); }

RecordingHelpViewer::~RecordingHelpViewer() { framework::SetHelpViewer(g_help = m_previous); }

// Goes through g_help, so a recording viewer and a scoped one can be nested in either order.
ScopedHelpViewer::ScopedHelpViewer(framework::HelpViewer& viewer) : m_previous(g_help) {
    framework::SetHelpViewer(g_help = &viewer);
}

ScopedHelpViewer::~ScopedHelpViewer() { framework::SetHelpViewer(g_help = m_previous); }

}  // namespace ui::testing
