#pragma once

// The program's main window: menu 103, toolbar 103, the four status panes
// and the area of the child windows. It owns one QAction per command id
// (object name "cmd<id>", the id as data) and routes each command along
// active view, its document, its child frame, this frame and the
// application; the first link that handles an id decides.

#include <QMainWindow>
#include <map>
#include <string>
#include <vector>

#include "appcore/command_target.h"
#include "desktop/shell/window_table.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace framework {
class CConfiguration;
}

namespace shell {

class CChildFrame;
class CDocument;

class CMainFrame : public QMainWindow, public appcore::CommandTarget {
    Q_OBJECT
public:
    // Builds menu, accelerators, toolbar (the buttons of the windows hidden
    // by the configuration's switches) and status bar, with the menus and
    // buttons of the windows of the table; titled with the program title.
    explicit CMainFrame(const framework::CConfiguration& configuration, const ProgramWindows& windows = {});
    ~CMainFrame() override;

    // The last link of the route (the application); not owned.
    void SetApplicationTarget(appcore::CommandTarget* application) { m_application = application; }

    // Adds a child window around the document and view and activates it.
    CChildFrame* AddChildFrame(std::unique_ptr<CDocument> document, QWidget* view);
    // Open child windows, in the order they were opened.
    const std::vector<CChildFrame*>& ChildFrames() const { return m_children; }
    CChildFrame* ActiveChildFrame() const;
    // Asks every window with unsaved changes, in the order they were opened
    // (CDocument::SaveModified); false at the first that must stay open.
    bool SaveAllModified();
    // Close All and the end of the program: SaveAllModified, then every
    // document closes by command (no close handlers). False, and nothing
    // closed, when a window had to stay open.
    bool CloseAllDocuments();

    // Names the last item of the Help menu "About " + title + "..." and
    // removes the entries of the windows the configuration switches off (a
    // menu of windows without entries left goes as a whole).
    void FinishMenu(const framework::CConfiguration& configuration);

    // The Window menu lists the open windows below its commands: "&1 " to
    // "&9 " and the title, in the order they were opened, the active one
    // checked, then "&More Windows..." when more are open. The list is
    // rebuilt each time the menu opens; choosing an entry activates its
    // window.
    QMenu* WindowMenu() const { return m_windowMenu; }
    void UpdateWindowList();
    // "More Windows...": every open window in the "Select Window" dialog;
    // OK activates the one chosen.
    void OnMoreWindows();

    QAction* Action(int id) const;
    QMdiArea* MdiArea() const { return m_mdiArea; }
    QToolBar* ToolBar() const { return m_toolBar; }
    int GetIconId() const { return m_iconId; }

    // Enables each command by its first handler; called on activation,
    // opening and closing and after every command.
    void RefreshCommands();
    // Runs the command through its first handler, when that enables it.
    // Every command but those that close windows (Close, Close All, Exit:
    // their question's Save judges, and No drops what was typed, as a
    // dialog's Cancel does) commits the number field with the focus first
    // (CommitActiveField) and does not run when that refuses its text.
    void Execute(int id);

    bool handles(int id) const override;
    bool isEnabled(int id) const override;
    void execute(int id) override;

    bool m_bOpen = true;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* MakeAction(int id, const QString& text);
    void AddMenu(const char* title, const std::vector<std::pair<int, QString>>& items);
    void BuildMenu();
    void BuildAccelerators();
    void BuildToolBar(const framework::CConfiguration& configuration);
    void BuildStatusBar();
    std::vector<appcore::CommandTarget*> Route() const;
    // The number field with the focus in the active window committed
    // (ui::CommitFocusedField); true without one.
    bool CommitActiveField();
    void ArrangeIcons();
    void UpdateTitle();
    void ChildClosed(CChildFrame* frame);

    ProgramWindows m_windows;
    std::vector<QAction*> m_windowMenus;  // the menus of windows, in the menu bar
    std::string m_programTitle;
    int m_iconId;
    QMdiArea* m_mdiArea;
    QToolBar* m_toolBar = nullptr;
    std::map<int, QAction*> m_actions;
    std::vector<CChildFrame*> m_children;
    appcore::CommandTarget* m_application = nullptr;
    QMenu* m_windowMenu = nullptr;
    std::vector<QAction*> m_windowList;  // the separator and the entries
};

}  // namespace shell
