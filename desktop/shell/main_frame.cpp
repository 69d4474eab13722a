/*
 * Builds the program's main window around an MDI area and sends each command to the target that
 * answers it. Menus, keys and toolbar buttons meet in m_actions, one QAction per id; their
 * triggers run Execute, which has the focused field judged and then walks Route from the active
 * view out to the application. RefreshCommands walks the same route to enable the actions.
 * m_children lists the open windows in opening order: AddChildFrame adds, ChildClosed removes, and
 * the title, the Window menu and closing work from it. FinishMenu needs the menus that the
 * constructor builds.
 */
#include "desktop/shell/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "appcore/command_ids.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/document_opener.h"
#include "desktop/shell/select_window_dialog.h"
#include "desktop/shell/shell_icons.h"
#include "desktop/ui/qt_text.h"
#include "desktop/ui/typed_field.h"
#include "framework/messages.h"
#include "framework/settings_files.h"

namespace shell {
namespace {

// One entry of a menu: an id with its text (a tab separates the key shown on
// the right), or a separator (id 0).
struct MenuItem {
    int id;
    // Null for a separator; QString::fromUtf8 makes an empty string of it, and AddMenu does not
    // use the text of id 0.
    const char* text;
};

struct Menu {
    const char* title;
    std::vector<MenuItem> items;
};

// Menu 103, the menus of windows coming between these two parts. The About
// text is replaced at the end of the start-up.
const std::vector<Menu>& menusBeforeWindows() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Menu> menus = {
        {"&File",
         {{appcore::cmd::kOpen, "&Open...\tCtrl+O"},
          {appcore::cmd::kClose, "&Close\tEsc"},
          {appcore::cmd::kSave, "&Save\tCtrl+S"},
          {appcore::cmd::kSaveAs, "Save &as...\tCtrl+A"},
          {0, nullptr},
          {appcore::cmd::kPrint, "&Print...\tCtrl+P"},
          {appcore::cmd::kPrintSetup, "&Print setup"},
          {0, nullptr},
          {appcore::cmd::kExit, "&Exit\tAlt+F4"}}},
        {"&View", {{appcore::cmd::kToolBar, "&ToolBar"}, {appcore::cmd::kStatusBar, "&StatusBar"}}},
        {"&Configuration", {{appcore::cmd::kPreferences, "&Preferences..."}}},
    };
    return menus;
}

// After the menus of windows: the Tools menu, the windows' commands first,
// then these.
const std::vector<MenuItem>& ownTools() {
    static const std::vector<MenuItem> items = {{appcore::cmd::kCopy, "Cop&y to Clipboard\tCtrl+C"}};
    return items;
}

const std::vector<Menu>& menusAfterTools() {
    // FinishMenu rewrites the last entry of the last menu, so Help has to stay the last menu and
    // About its last entry.
    static const std::vector<Menu> menus = {
        {"&Window", {{appcore::cmd::kCascade, "&Cascade"}, {appcore::cmd::kArrangeIcons, "&Arrange Icons"}}},
        {"&Help",
         {{appcore::cmd::kHelp, "&Help\tF1"},
          {appcore::cmd::kUserLicense, "User License"},
          {appcore::cmd::kAbout, "&About..."}}},
    };
    return menus;
}

// Accelerator table 103, the keys of the windows' menu entries and of their
// Tools entries added.
struct Accelerator {
    int id;
    QList<QKeySequence> keys;
};

std::vector<Accelerator> acceleratorTable() {
    return {
        {appcore::cmd::kCopy, {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {appcore::cmd::kCut, {QKeySequence(Qt::SHIFT | Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_X)}},
        {appcore::cmd::kPaste, {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {appcore::cmd::kUndo, {QKeySequence(Qt::ALT | Qt::Key_Backspace), QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {appcore::cmd::kClose, {QKeySequence(Qt::Key_Escape)}},
        {appcore::cmd::kOpen, {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {appcore::cmd::kPrint, {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {appcore::cmd::kSave, {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {appcore::cmd::kSaveAs, {QKeySequence(Qt::CTRL | Qt::Key_A)}},
        {appcore::cmd::kHelp, {QKeySequence(Qt::Key_F1)}},
        {appcore::cmd::kNextPane, {QKeySequence(Qt::CTRL | Qt::Key_F6)}},
        {appcore::cmd::kPreviousPane, {QKeySequence(Qt::SHIFT | Qt::Key_F6)}},
    };
}

// Toolbar 103: ids in order with their tooltip and status prompt, the
// buttons of the windows coming after the first part, those of their Tools
// entries after the second. The ids without
// text carry no command: they stay disabled and part the groups.
struct ToolButton {
    int id;
    const char* text;
};

const std::vector<ToolButton>& buttonsBeforeWindows() {
    static const std::vector<ToolButton> buttons = {
        {appcore::cmd::kToolOpen, "Open"},
        {appcore::cmd::kToolSave, "Save"},
        {appcore::cmd::kToolPrint, "Print"},
        {32793, ""},
    };
    return buttons;
}

const std::vector<ToolButton>& buttonsAfterWindows() {
    static const std::vector<ToolButton> buttons = {
        {32800, ""},
        {appcore::cmd::kToolPreferences, "Preferences"},
        {32806, ""},
    };
    return buttons;
}

const std::vector<ToolButton>& buttonsAfterTools() {
    static const std::vector<ToolButton> buttons = {
        {32804, ""},
        {appcore::cmd::kToolHelp, ""},
        {32812, ""},
        {appcore::cmd::kToolClose, "Close"},
        {appcore::cmd::kToolCloseAll, "Close All"},
    };
    return buttons;
}

// An open list or menu takes Esc first, in every window: while one is open
// the accelerators leave Esc to it, and it closes alone. (Left to the
// shortcut, a list closes as the key is matched and Close Esc then closes
// the window as well.)
class PopupTakesEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Accepting a ShortcutOverride tells Qt to deliver the key as an ordinary key press
        // instead of matching shortcuts, which is how the popup gets it. The type is tested first
        // because the cast to QKeyEvent holds only for key events.
        if (event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget() != nullptr &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The commands that close windows: each window asks its own question, whose
// Save judges the field with the focus, and No drops what was typed.
bool ClosesWindows(int id) {
    // Execute lets these ids through without CommitActiveField, so a new command that closes
    // windows has to be listed here as well.
    return id == appcore::cmd::kClose || id == appcore::cmd::kToolClose || id == appcore::cmd::kToolCloseAll ||
           id == appcore::cmd::kExit;
}

QLabel* makeIndicator(const QString& text) {
    auto* label = new QLabel(text);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    // "DESP" is the longest of the three indicator texts; its width plus 12 pixels gives the panes
    // a common minimum.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("DESP")) + 12);
    return label;
}

}  // namespace

CMainFrame::CMainFrame(const framework::CConfiguration& configuration, const ProgramWindows& windows)
    : m_windows(windows),
      m_programTitle(configuration.PROGRAMTITLE),
      m_iconId(ProgramIconId(configuration.PROGRAMTITLE)),
      m_mdiArea(new QMdiArea(this)) {
    setObjectName(QStringLiteral("CMainFrame"));
    setCentralWidget(m_mdiArea);
    m_mdiArea->setBackground(QColor(171, 171, 171));
    // The menus come before the accelerators because MakeAction keeps the text of the first call
    // for an id. The other way round, Open would be created with the accelerators' empty text and
    // its menu entry would be blank.
    BuildMenu();
    BuildAccelerators();
    // Installed on the application, the filter sees the events of every window, dialogs included.
    // It is a child of this frame and goes with it.
    qApp->installEventFilter(new PopupTakesEscape(this));
    BuildToolBar(configuration);
    BuildStatusBar();
    setWindowIcon(ProgramIcon(m_iconId));
    UpdateTitle();
    // The signal also comes with null when no window is active any more. The cast then gives null,
    // and just the title and the commands are brought up to date.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        UpdateTitle();
        RefreshCommands();
        if (auto* frame = qobject_cast<CChildFrame*>(window))
            if (auto* view = dynamic_cast<ActivatableView*>(frame->GetView()))
                view->OnActivateView();
    });
    RefreshCommands();
}

CMainFrame::~CMainFrame() {
    // The child windows and the client area go with the QWidget base, after
    // this frame's own part: they must not call back into it.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    for (CChildFrame* frame : m_children)
        disconnect(frame, nullptr, this, nullptr);
    m_children.clear();
}

// Gives the one action of an id, created on the first call. Later calls return it as it is and
// ignore their text, so a menu entry, its key and a button with the same id share one enabled
// state.
QAction* CMainFrame::MakeAction(int id, const QString& text) {
    auto [it, inserted] = m_actions.try_emplace(id, nullptr);
    if (!inserted)
        return it->second;
    auto* action = new QAction(text, this);
    action->setObjectName(QStringLiteral("cmd%1").arg(id));
    action->setData(id);
    // The window's own keys; a focused edit keeps its standard edit keys.
    action->setShortcutContext(Qt::WindowShortcut);
    // The frame holds the action too, so a shortcut works even for an id that no menu or toolbar
    // shows.
    addAction(action);
    connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
    it->second = action;
    return action;
}

void CMainFrame::AddMenu(const char* title, const std::vector<std::pair<int, QString>>& items) {
    QMenu* qmenu = menuBar()->addMenu(QString::fromUtf8(title));
    for (const auto& [id, text] : items) {
        if (id == 0)
            qmenu->addSeparator();
        else
            qmenu->addAction(MakeAction(id, text));
    }
    connect(qmenu, &QMenu::aboutToShow, this, &CMainFrame::RefreshCommands);
    // The menu with Cascade in it is the one that lists the open windows. For the menus built
    // earlier Action still gives null, which no menu contains, so they do not match.
    if (qmenu->actions().contains(Action(appcore::cmd::kCascade))) {
        m_windowMenu = qmenu;
        connect(qmenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateWindowList);
    }
}

void CMainFrame::BuildMenu() {
    const auto addOwn = [this](const std::vector<Menu>& menus) {
        for (const Menu& menu : menus) {
            std::vector<std::pair<int, QString>> items;
            for (const MenuItem& item : menu.items)
                items.emplace_back(item.id, QString::fromUtf8(item.text));
            AddMenu(menu.title, items);
        }
    };
    addOwn(menusBeforeWindows());
    for (const MenuOfWindows& menu : m_windows.menus) {
        std::vector<std::pair<int, QString>> items;
        for (const WindowCommand& window : menu.windows)
            items.emplace_back(window.menuId, QString::fromStdString(window.menuText));
        AddMenu(menu.title.c_str(), items);
        // AddMenu has just put its menu at the end of the bar, so back() is that menu. One entry
        // is added per menu of windows: index m here and in m_windows.menus mean the same menu,
        // which FinishMenu relies on.
        m_windowMenus.push_back(menuBar()->actions().back());
    }
    std::vector<std::pair<int, QString>> tools;
    for (const ToolsEntry& entry : m_windows.tools)
        tools.emplace_back(entry.menuId, QString::fromStdString(entry.menuText));
    // The separator parts the windows' entries from the shell's own, so it is left out when there
    // are none.
    if (!tools.empty())
        tools.emplace_back(0, QString());
    for (const MenuItem& item : ownTools())
        tools.emplace_back(item.id, QString::fromUtf8(item.text));
    AddMenu("&Tools", tools);
    addOwn(menusAfterTools());
    Action(appcore::cmd::kToolBar)->setCheckable(true);
    Action(appcore::cmd::kStatusBar)->setCheckable(true);
}

void CMainFrame::BuildAccelerators() {
    // Most of these ids already have an action from the menus and just get their keys. Those
    // without an entry, such as Cut and Undo in the shell's own menus, may be created here, with
    // no text.
    for (const Accelerator& accelerator : acceleratorTable())
        MakeAction(accelerator.id, QString())->setShortcuts(accelerator.keys);
    // setShortcuts replaces the whole list, so a window's key given to an id of the table above
    // would take the place of the table's keys.
    for (const MenuOfWindows& menu : m_windows.menus)
        for (const WindowCommand& window : menu.windows)
            if (!window.key.isEmpty())
                MakeAction(window.menuId, QString())->setShortcuts({window.key});
    for (const ToolsEntry& entry : m_windows.tools)
        if (!entry.key.isEmpty())
            MakeAction(entry.menuId, QString())->setShortcuts({entry.key});
}

void CMainFrame::BuildToolBar(const framework::CConfiguration& configuration) {
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("toolBar103"));
    m_toolBar->setIconSize(QSize(19, 15));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    // The icon and both tips are set outright, since MakeAction ignores the text of an id that
    // already has an action.
    const auto addButton = [this](int id, const QString& text, const QIcon& icon) {
        QAction* action = MakeAction(id, text);
        action->setIcon(icon);
        action->setToolTip(text);
        action->setStatusTip(text);
        m_toolBar->addAction(action);
        return action;
    };
    for (const ToolButton& button : buttonsBeforeWindows())
        addButton(button.id, QString::fromUtf8(button.text), ToolbarIcon(button.id));
    // The buttons of the windows follow the configuration; a menu's spacer
    // goes when all of its buttons go.
    for (const MenuOfWindows& menu : m_windows.menus) {
        bool anyShown = false;
        for (const WindowCommand& window : menu.windows) {
            // A window the configuration leaves out still gets its button, hidden, so the action
            // exists for every toolId.
            const bool shown = IsShown(window, configuration);
            addButton(window.toolId, QString::fromStdString(window.toolText), PaintedToolbarIcon(window.drawTool))
                ->setVisible(shown);
            anyShown = anyShown || shown;
        }
        // Spacer id 0 means that the menu has no spacer. With two windows, the first hidden and
        // the second shown, anyShown ends true and the spacer stays.
        if (menu.toolSpacerId != 0)
            addButton(menu.toolSpacerId, QString(), ToolbarIcon(menu.toolSpacerId))->setVisible(anyShown);
    }
    for (const ToolButton& button : buttonsAfterWindows())
        addButton(button.id, QString::fromUtf8(button.text), ToolbarIcon(button.id));
    for (const ToolsButton& button : m_windows.toolButtons)
        addButton(button.toolId, QString::fromStdString(button.toolText), PaintedToolbarIcon(button.drawTool));
    for (const ToolButton& button : buttonsAfterTools())
        addButton(button.id, QString::fromUtf8(button.text), ToolbarIcon(button.id));
}

void CMainFrame::BuildStatusBar() {
    auto* message = new QLabel(QStringLiteral("Listo"));
    message->setObjectName(QStringLiteral("messagePane"));
    // A widget added this way is covered while a temporary message shows, such as a button's
    // status tip; the permanent indicators stay in view. The stretch of 1 gives the message the
    // spare width.
    statusBar()->addWidget(message, 1);
    statusBar()->addPermanentWidget(makeIndicator(QStringLiteral("MAY")));
    statusBar()->addPermanentWidget(makeIndicator(QStringLiteral("NUM")));
    statusBar()->addPermanentWidget(makeIndicator(QStringLiteral("DESP")));
}

// Fits the finished menus to the configuration: names the program in About and takes out the
// windows that are not shown. Removed entries stay in m_actions, because the frame owns the
// actions and removeAction does not delete them; Action(id) keeps working for them.
void CMainFrame::FinishMenu(const framework::CConfiguration& configuration) {
    const QList<QAction*> menus = menuBar()->actions();
    if (!menus.isEmpty() && menus.back()->menu() != nullptr && !menus.back()->menu()->actions().isEmpty())
        menus.back()->menu()->actions().back()->setText(
            QStringLiteral("About ") + ui::toQString(configuration.PROGRAMTITLE) + QStringLiteral("..."));

    for (std::size_t m = 0; m < m_windows.menus.size() && m < m_windowMenus.size(); ++m) {
        QMenu* menu = m_windowMenus[m]->menu();
        bool anyShown = false;
        for (const WindowCommand& window : m_windows.menus[m].windows) {
            if (IsShown(window, configuration))
                anyShown = true;
            else
                menu->removeAction(Action(window.menuId));
        }
        // A menu with no window left to offer goes from the bar as a whole.
        if (!anyShown)
            menuBar()->removeAction(m_windowMenus[m]);
    }
}

QAction* CMainFrame::Action(int id) const {
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

CChildFrame* CMainFrame::AddChildFrame(std::unique_ptr<CDocument> document, QWidget* view) {
    auto* frame = new CChildFrame(std::move(document), view, m_programTitle);
    // Connected before the window is shown, so no change of title and no close goes unnoticed.
    connect(frame, &CChildFrame::closed, this, &CMainFrame::ChildClosed);
    connect(frame, &QWidget::windowTitleChanged, this, &CMainFrame::UpdateTitle);
    m_mdiArea->addSubWindow(frame);
    // Listed before show(), which may activate the window at once: ActiveChildFrame accepts just
    // the frames in m_children, and the activation handler would otherwise find none.
    m_children.push_back(frame);
    frame->show();
    // The view decides the size; the border does not resize the window.
    frame->setFixedSize(frame->sizeHint());
    m_mdiArea->setActiveSubWindow(frame);
    UpdateTitle();
    RefreshCommands();
    return frame;
}

CChildFrame* CMainFrame::ActiveChildFrame() const {
    // currentSubWindow keeps naming the window while another application is in front, where
    // activeSubWindow may give null; title and commands do not drop out then.
    auto* frame = qobject_cast<CChildFrame*>(m_mdiArea->currentSubWindow());
    // A closed frame leaves m_children before it is deleted. This test keeps it from receiving
    // commands or lending its title in between.
    if (frame == nullptr || std::find(m_children.begin(), m_children.end(), frame) == m_children.end())
        return nullptr;
    return frame;
}

bool CMainFrame::SaveAllModified() {
    // The loop runs over a copy, so a change to m_children while a question is open does not upset
    // the iteration. The first refusal ends it; documents saved before that stay saved.
    const std::vector<CChildFrame*> children = m_children;
    for (CChildFrame* frame : children)
        if (!frame->GetDocument().SaveModified())
            return false;
    return true;
}

bool CMainFrame::CloseAllDocuments() {
    // All questions come before the first window closes. With three windows, Cancel on the third
    // leaves all three open.
    if (!SaveAllModified())
        return false;
    // The copy is needed: each close calls ChildClosed, which erases from m_children in the middle
    // of the loop.
    const std::vector<CChildFrame*> children = m_children;
    for (CChildFrame* frame : children)
        frame->CloseDocumentAsked();
    return true;
}

// Called from within the frame's closeEvent, while the object still exists. Just the list entry
// goes here; the frame deletes itself later.
void CMainFrame::ChildClosed(CChildFrame* frame) {
    m_children.erase(std::remove(m_children.begin(), m_children.end(), frame), m_children.end());
    UpdateTitle();
    RefreshCommands();
}

void CMainFrame::UpdateTitle() {
    QString title = ui::toQString(m_programTitle);
    // With program title "P" and a window titled "Theo1" this gives "P - Theo1"; with no active
    // window, "P" alone.
    if (const CChildFrame* active = ActiveChildFrame())
        title += QStringLiteral(" - ") + active->windowTitle();
    setWindowTitle(title);
}

// Lists who may answer a command, the most particular first: view, document, child frame, main
// frame, application. The first that handles an id decides it, so a view can take over a command
// that a later target also knows.
std::vector<appcore::CommandTarget*> CMainFrame::Route() const {
    std::vector<CommandTarget*> route;
    if (CChildFrame* active = ActiveChildFrame()) {
        if (auto* view = dynamic_cast<CommandTarget*>(active->GetView()))
            route.push_back(view);
        route.push_back(&active->GetDocument());
        route.push_back(active);
    }
    // The targets are held as non-const because Execute calls execute on them; this method itself
    // changes nothing.
    route.push_back(const_cast<CMainFrame*>(this));
    if (m_application != nullptr)
        route.push_back(m_application);
    return route;
}

void CMainFrame::RefreshCommands() {
    const std::vector<appcore::CommandTarget*> route = Route();
    for (const auto& [id, action] : m_actions) {
        bool enabled = false;
        for (CommandTarget* target : route) {
            // The search stops at the first target that handles the id, as in Execute, so an
            // action is enabled by the same target that would run it. An id that nobody handles
            // ends disabled.
            if (target->handles(id)) {
                enabled = target->isEnabled(id);
                break;
            }
        }
        action->setEnabled(enabled);
    }
    // The ticks are set from the bars themselves. A click flips a checkable action on its own, so
    // a command that Execute stopped would otherwise leave a tick that does not match the bar.
    Action(appcore::cmd::kToolBar)->setChecked(!m_toolBar->isHidden());
    Action(appcore::cmd::kStatusBar)->setChecked(!statusBar()->isHidden());
}

bool CMainFrame::CommitActiveField() {
    const CChildFrame* active = ActiveChildFrame();
    // No active window or no view counts as success, as there is nothing to judge. These tests
    // come first because the view is dereferenced last.
    return active == nullptr || active->GetView() == nullptr || ui::CommitFocusedField(*active->GetView());
}

void CMainFrame::Execute(int id) {
    // A key, a menu or a toolbar button leaves no edit, and a window it
    // opens would take the focus from a text never judged: a text that is
    // no number stops the command here, with the focus back in its field.
    if (!ClosesWindows(id) && !CommitActiveField()) {
        RefreshCommands();
        return;
    }
    for (appcore::CommandTarget* target : Route()) {
        if (target->handles(id)) {
            // The target that handles the id ends the search even when it is disabled, so the
            // command does not fall through to a later one. Nothing in the old route is touched
            // after execute, which may have closed a window.
            if (target->isEnabled(id))
                target->execute(id);
            break;
        }
    }
    RefreshCommands();
}

bool CMainFrame::handles(int id) const {
    switch (id) {
        case appcore::cmd::kToolBar:
        case appcore::cmd::kStatusBar:
        case appcore::cmd::kCascade:
        case appcore::cmd::kArrangeIcons:
        case appcore::cmd::kNextPane:
        case appcore::cmd::kExit:
            return true;
        default:
            return false;
    }
}

bool CMainFrame::isEnabled(int id) const {
    switch (id) {
        case appcore::cmd::kCascade:
        case appcore::cmd::kArrangeIcons:
        case appcore::cmd::kNextPane:
            // These act on child windows, so they need at least one open.
            return !m_children.empty();
        default:
            return handles(id);
    }
}

void CMainFrame::execute(int id) {
    switch (id) {
        case appcore::cmd::kToolBar:
            m_toolBar->setHidden(!m_toolBar->isHidden());
            break;
        case appcore::cmd::kStatusBar:
            statusBar()->setHidden(!statusBar()->isHidden());
            break;
        case appcore::cmd::kCascade:
            m_mdiArea->cascadeSubWindows();
            break;
        case appcore::cmd::kArrangeIcons:
            ArrangeIcons();
            break;
        case appcore::cmd::kNextPane:
            m_mdiArea->activateNextSubWindow();
            break;
        case appcore::cmd::kExit:
            // Exit goes through closeEvent and so asks the same questions as the window's close
            // box.
            close();
            break;
        default:
            break;
    }
}

void CMainFrame::UpdateWindowList() {
    // Rebuilt as the menu opens, never from one of its entries: the old
    // entries can go at once.
    for (QAction* action : m_windowList)
        delete action;
    // The list must be emptied before the return below, or the next opening would delete the same
    // actions again.
    m_windowList.clear();
    if (m_children.empty())
        return;
    constexpr std::size_t kListed = 9;
    // The separator is kept in the list too, so it goes with the entries at the next rebuild.
    m_windowList.push_back(m_windowMenu->addSeparator());
    const CChildFrame* active = ActiveChildFrame();
    for (std::size_t i = 0; i < m_children.size() && i < kListed; ++i) {
        CChildFrame* frame = m_children[i];
        QString title = frame->windowTitle();
        // A single "&" would mark a shortcut letter: "A&B" is written "A&&B" and shows as "A&B".
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Index 0 gives "&1 ...", index 8 "&9 ...", so each listed window has its own digit key.
        // The title is filled in last, so a "%1" inside it is not taken for a place to fill.
        QAction* entry = m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(title));
        entry->setObjectName(QStringLiteral("windowList%1").arg(i + 1));
        entry->setCheckable(true);
        entry->setChecked(frame == active);
        connect(entry, &QAction::triggered, this, [this, frame] {
            // The frame may have closed since the entry was made, so its pointer is merely
            // compared until it is found in the list. After that, a field that refuses its text
            // keeps the present window active.
            if (std::find(m_children.begin(), m_children.end(), frame) != m_children.end() && CommitActiveField())
                m_mdiArea->setActiveSubWindow(frame);
        });
        m_windowList.push_back(entry);
    }
    // Nine windows fit in the list; from the tenth on this entry leads to all of them.
    if (m_children.size() > kListed) {
        QAction* more = m_windowMenu->addAction(QStringLiteral("&More Windows..."));
        more->setObjectName(QStringLiteral("moreWindows"));
        connect(more, &QAction::triggered, this, &CMainFrame::OnMoreWindows);
        m_windowList.push_back(more);
    }
}

void CMainFrame::OnMoreWindows() {
    if (!CommitActiveField())
        return;
    QStringList titles;
    // Stays 0, the first title, when no window is active.
    int active = 0;
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        titles << m_children[i]->windowTitle();
        if (m_children[i] == ActiveChildFrame())
            active = static_cast<int>(i);
    }
    CSelectWindowDlg dialog(titles, active, this);
    if (dialog.runModal() != QDialog::Accepted)
        return;
    const int chosen = dialog.Selected();
    // The titles were gathered in the order of m_children, so the index chosen is the index of the
    // window. It is checked against the list as it stands after the dialog, which ran its own
    // event loop.
    if (chosen >= 0 && chosen < static_cast<int>(m_children.size()))
        m_mdiArea->setActiveSubWindow(m_children[static_cast<std::size_t>(chosen)]);
}

void CMainFrame::ArrangeIcons() {
    // Minimised windows in a row along the bottom of the client area, in the
    // order they were opened.
    int x = 0;
    const int bottom = m_mdiArea->viewport()->height();
    for (CChildFrame* frame : m_children) {
        if (!frame->isMinimized())
            continue;
        const QSize size = frame->size();
        // In a client area 600 high, two minimised windows of 160 by 30 go to (0, 570) and (160,
        // 570). Windows that are not minimised take no place in the row.
        frame->move(x, bottom - size.height());
        x += size.width();
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // m_bOpen is false while the questions and the closing run, and true again if the user
    // refuses.
    m_bOpen = false;
    // Message 5600 is asked just when windows are open, and No ends the matter before any document
    // is asked about. Otherwise CloseAllDocuments has to succeed; with no windows it does so at
    // once.
    if ((!m_children.empty() && framework::AskQuestion(5600) == framework::kIdNo) || !CloseAllDocuments()) {
        m_bOpen = true;
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace shell
