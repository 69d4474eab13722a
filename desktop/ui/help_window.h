#pragma once

// The program's help window: one top-level window for the whole program that
// shows the pages of <data>/help/, follows their links and has Back, Forward,
// Contents and Print. It is not modal and stays open beside the other
// windows; every help request shows its page in the same window.

#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <string>

#include "framework/help_topic.h"

class QAction;
class QLabel;
class QTextBrowser;

namespace ui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the page (an existing file); `contents` is where Contents leads.
    void showPage(const std::filesystem::path& page, const std::filesystem::path& contents);
    // Shows the contents page with the one-line note that the window asked
    // for has no page; a missing contents page leaves only a note that says
    // the help pages are not installed.
    void showContentsInstead(const std::filesystem::path& contents);

    QTextBrowser* browser() const { return m_browser; }
    // The note above the page; hidden unless the last request had no page.
    QLabel* note() const { return m_note; }

private:
    void goToContents();
    void print();
    void updateTitle();

    QTextBrowser* m_browser;
    QLabel* m_note;
    QAction* m_back;
    QAction* m_forward;
    QAction* m_contentsAction;
    QAction* m_print;
    std::filesystem::path m_contents;
};

// The help viewer of the program: shows every page in one HelpWindow, made
// on first use and kept (hidden when closed) for the next request. A request
// made while a modal dialog runs ties the window to that dialog, so that the
// dialog does not block it.
class HelpWindowViewer : public framework::HelpViewer {
public:
    HelpWindowViewer() = default;
    ~HelpWindowViewer() override;
    HelpWindowViewer(const HelpWindowViewer&) = delete;
    HelpWindowViewer& operator=(const HelpWindowViewer&) = delete;

    void OpenPage(const std::filesystem::path& page) override;
    void OpenContentsInstead(const std::filesystem::path& contents, const std::string& topic) override;

    // The window, or null before the first request.
    HelpWindow* window() const { return m_window; }

private:
    HelpWindow& present();

    QPointer<HelpWindow> m_window;
};

}  // namespace ui
