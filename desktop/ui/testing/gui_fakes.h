#pragma once

// Fakes of the seams for the offscreen tests. The test main installs the
// failing ones for every test: a box, modal run, chooser or help page that a
// test did not script fails that test and returns at once (No, Rejected, no
// file). A test scripts answers by creating a scripted fake, which replaces
// the installed one for its lifetime and puts the previous one back.

#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "desktop/ui/seams.h"
#include "framework/clipboard.h"
#include "framework/help_topic.h"
#include "framework/messages.h"

namespace ui::testing {

class FailingPresenter : public framework::MessagePresenter {
public:
    void ShowError(const std::string& caption, const std::string& text) override;
    void ShowPlain(const std::string& caption, const std::string& text) override;
    int AskYesNo(const std::string& caption, const std::string& text) override;
    int AskYesNoCancel(const std::string& caption, const std::string& text) override;
};

class FailingDialogRunner : public DialogRunner {
public:
    int run(QDialog& dialog) override;
};

class FailingFileChooser : public FileChooser {
public:
    QString openFile(QWidget*, const QString& title, const QString&, const QString&) override;
    QString saveFile(QWidget*, const QString& title, const QString&, const QString&, const QString&,
                     const SaveVeto&) override;
    QString chooseFolder(QWidget*, const QString& title, const QString&) override;
};

class FailingHelpViewer : public framework::HelpViewer {
public:
    void OpenPage(const std::filesystem::path& page) override;
    void OpenContentsInstead(const std::filesystem::path& contents, const std::string& topic) override;
};

// Records what would go to the system clipboard (the default in tests).
class RecordingClipboard : public framework::ClipboardSink {
public:
    void SetText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// Installs the failing fakes and a recording clipboard (the test main does).
void installFailingSeams();
RecordingClipboard& testClipboard();

// Records every box; questions take their answers from `answers` in order
// (Yes when it runs out, with a test failure).
class ScriptedPresenter : public framework::MessagePresenter {
public:
    // question: Yes/No without icon; questionWithIcon: Yes/No with the
    // question icon; questionWithCancel: Yes/No/Cancel.
    enum class Kind { error, plain, question, questionWithIcon, questionWithCancel };
    struct Box {
        Kind kind;
        std::string caption;
        std::string text;
        bool utf8 = false;       // the text is in UTF-8 (it names a file)
        bool defaultNo = false;  // a question whose default button is No
    };

    ScriptedPresenter();
    ~ScriptedPresenter() override;
    ScriptedPresenter(const ScriptedPresenter&) = delete;
    ScriptedPresenter& operator=(const ScriptedPresenter&) = delete;

    void ShowError(const std::string& caption, const std::string& text) override;
    void ShowPlain(const std::string& caption, const std::string& text) override;
    int AskYesNo(const std::string& caption, const std::string& text) override;
    int AskYesNoQuestion(const std::string& caption, const std::string& text) override;
    // Takes its answer (kIdCancel among them) from `answers` too.
    int AskYesNoCancel(const std::string& caption, const std::string& text) override;
    // Record the UTF-8 text as it is.
    void ShowPlainUtf8(const std::string& caption, const std::string& text) override;
    void ShowErrorUtf8(const std::string& caption, const std::string& text) override;
    int AskYesNoUtf8(const std::string& caption, const std::string& text) override;
    int AskYesNoCancelUtf8(const std::string& caption, const std::string& text) override;
    int AskYesNoDefaultNoUtf8(const std::string& caption, const std::string& text) override;

    std::vector<Box> boxes;
    std::deque<int> answers;
    // Each box takes the focus as the program's does: a window of its own
    // is the active one while it is up (the focused field loses the focus
    // with Qt::ActiveWindowFocusReason), then the window before is active
    // again and its field gets the focus back.
    bool takesFocus = false;

private:
    void record(Box box);

    framework::MessagePresenter* m_previous;
};

// Each modal run takes the next step: a function that may drive the dialog's
// controls and returns its result. Records the object name of every dialog
// run. A run without a step fails the test and returns Rejected.
class ScriptedDialogRunner : public DialogRunner {
public:
    using Step = std::function<int(QDialog&)>;

    ScriptedDialogRunner();
    ~ScriptedDialogRunner() override;
    ScriptedDialogRunner(const ScriptedDialogRunner&) = delete;
    ScriptedDialogRunner& operator=(const ScriptedDialogRunner&) = delete;

    int run(QDialog& dialog) override;

    std::deque<Step> steps;
    std::vector<QString> ran;  // object names, in order

private:
    DialogRunner* m_previous;
};

// Answers file and folder questions from `answers` in order; records titles,
// filters, starting folders and offered names, one entry per question.
class ScriptedFileChooser : public FileChooser {
public:
    ScriptedFileChooser();
    ~ScriptedFileChooser() override;
    ScriptedFileChooser(const ScriptedFileChooser&) = delete;
    ScriptedFileChooser& operator=(const ScriptedFileChooser&) = delete;

    QString openFile(QWidget*, const QString& title, const QString& folder, const QString& filter) override;
    // An answer that `refuses` refuses is none: as the program's chooser
    // stays open, the next answer is taken (none left: cancelled).
    QString saveFile(QWidget*, const QString& title, const QString& folder, const QString& name,
                     const QString& filter, const SaveVeto& refuses) override;
    QString chooseFolder(QWidget*, const QString& title, const QString& folder) override;

    std::deque<QString> answers;
    std::vector<QString> titles;
    std::vector<QString> folders;  // the folder each question started in
    std::vector<QString> names;    // the name offered (empty: none, and for every open or folder question)
    std::vector<QString> filters;

private:
    QString next(const QString& title, const QString& filter);
    FileChooser* m_previous;
};

// Installs a real chooser (the program's own file dialogs, which a test then
// drives) for its lifetime and puts the previous one back.
class ScopedFileChooser {
public:
    explicit ScopedFileChooser(FileChooser& chooser);
    ~ScopedFileChooser();
    ScopedFileChooser(const ScopedFileChooser&) = delete;
    ScopedFileChooser& operator=(const ScopedFileChooser&) = delete;

private:
    FileChooser* m_previous;
};

// Records the pages that would open; a topic without a page records the
// contents page in `pages` and the topic in `missingTopics`.
class RecordingHelpViewer : public framework::HelpViewer {
public:
    RecordingHelpViewer();
    ~RecordingHelpViewer() override;
    RecordingHelpViewer(const RecordingHelpViewer&) = delete;
    RecordingHelpViewer& operator=(const RecordingHelpViewer&) = delete;

    void OpenPage(const std::filesystem::path& page) override { pages.push_back(page); }
    void OpenContentsInstead(const std::filesystem::path& contents, const std::string& topic) override {
        pages.push_back(contents);
        missingTopics.push_back(topic);
    }
    std::vector<std::filesystem::path> pages;
    std::vector<std::string> missingTopics;

private:
    framework::HelpViewer* m_previous;
};

// Installs a real help viewer (the help window's) for its lifetime and puts
// the previous one back.
class ScopedHelpViewer {
public:
    explicit ScopedHelpViewer(framework::HelpViewer& viewer);
    ~ScopedHelpViewer();
    ScopedHelpViewer(const ScopedHelpViewer&) = delete;
    ScopedHelpViewer& operator=(const ScopedHelpViewer&) = delete;

private:
    framework::HelpViewer* m_previous;
};

}  // namespace ui::testing
