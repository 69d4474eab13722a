/*
 * Shows help pages in a text browser under a toolbar, with one window serving the requests made
 * through a viewer. A request has present() make or raise the window, then hands it the page to
 * load and the contents path that the Contents button will use. Loading a page makes the browser
 * signal a source change, which hides the note and renews the title. A note therefore has to be
 * shown after the source is set.
 */
#include "desktop/ui/help_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <system_error>

#include "desktop/ui/qt_text.h"
#include "desktop/ui/seams.h"
#include "desktop/ui/shared_printer.h"
#include "desktop/ui/wait_cursor.h"
#include "framework/context.h"
#include "framework/settings_files.h"

namespace ui {
namespace {

QUrl urlOf(const std::filesystem::path& page) { return QUrl::fromLocalFile(pathToQString(page.string())); }

// The error_code overload answers false for a path that cannot be examined, where the other
// overload would throw.
bool isPage(const std::filesystem::path& page) {
    std::error_code error;
    return !page.empty() && std::filesystem::is_regular_file(page, error);
}

QAction* addButton(QToolBar& bar, const QString& text, const QString& objectName, QKeySequence::StandardKey key) {
    QAction* action = bar.addAction(text);
    action->setObjectName(objectName);
    action->setShortcut(key);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(text, action->shortcut().toString(QKeySequence::NativeText)));
    return action;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("helpWindow"));
    // The program ends with its main window, whatever help is still open.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("helpToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_back = addButton(*bar, QStringLiteral("Back"), QStringLiteral("helpBack"), QKeySequence::Back);
    m_forward = addButton(*bar, QStringLiteral("Forward"), QStringLiteral("helpForward"), QKeySequence::Forward);
    m_contentsAction =
        addButton(*bar, QStringLiteral("Contents"), QStringLiteral("helpContents"), QKeySequence::UnknownKey);
    // UnknownKey left this action with no shortcut and a tooltip ending in empty parentheses, so
    // both are set again, the shortcut first because the tooltip reads it back.
    m_contentsAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    m_contentsAction->setToolTip(
        QStringLiteral("Contents (%1)").arg(m_contentsAction->shortcut().toString(QKeySequence::NativeText)));
    bar->addSeparator();
    m_print = addButton(*bar, QStringLiteral("Print..."), QStringLiteral("helpPrint"), QKeySequence::Print);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("helpNote"));
    m_note->setWordWrap(true);
    m_note->setMargin(6);
    m_note->setStyleSheet(
        QStringLiteral("QLabel { background: #fff3c4; color: #3a3000; border-bottom: 1px solid #d8c680; }"));
    m_note->hide();

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(false);
    m_browser->setFrameShape(QFrame::NoFrame);
    // Text and tables wrap to the window's width (words break where they
    // must); a table that fills the width reads a pixel wider than it is.
    m_browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_note);
    layout->addWidget(m_browser, 1);

    // Nothing is loaded yet, and the browser reports a change of history only by signal, so the
    // starting state is set by hand.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    connect(m_back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QAction::setEnabled);
    connect(m_contentsAction, &QAction::triggered, this, &HelpWindow::goToContents);
    connect(m_print, &QAction::triggered, this, &HelpWindow::print);
    // The note is about the page it came with; moving on drops it.
    connect(m_browser, &QTextBrowser::sourceChanged, m_note, &QWidget::hide);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);

    resize(760, 820);
    updateTitle();
}

void HelpWindow::showPage(const std::filesystem::path& page, const std::filesystem::path& contents) {
    m_contents = contents;
    m_browser->setSource(urlOf(page));
    m_note->hide();
}

void HelpWindow::showContentsInstead(const std::filesystem::path& contents) {
    m_contents = contents;
    if (isPage(contents)) {
        m_browser->setSource(urlOf(contents));
        m_note->setText(QStringLiteral("This window has no help page of its own; here are the contents."));
    } else {
        m_browser->clear();
        m_note->setText(QStringLiteral("The help pages are not installed: %1 was not found.")
                            .arg(pathToQString(contents.string())));
    }
    // Shown last: setSource above emits sourceChanged, whose connection hides the note, so an
    // earlier show() would be undone.
    m_note->show();
}

// With no contents path yet, or its file gone, this does nothing and the current page stays.
void HelpWindow::goToContents() {
    if (isPage(m_contents))
        m_browser->setSource(urlOf(m_contents));
}

void HelpWindow::print() {
    // The dialog works on this printer through the pointer, so the choices accepted there are the
    // ones the browser prints with.
    QPrinter& printer = sharedPrinter();
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    // Made only once the dialog is accepted, and kept in scope until the print call returns.
    const WaitCursor waiting;
    m_browser->print(&printer);
}

// With the program title "Abc", a page titled "Cycles" gives "Abc Help - Cycles", and a page
// without a title gives "Abc Help".
void HelpWindow::updateTitle() {
    const QString help = toQString(framework::CurrentConfiguration().PROGRAMTITLE) + QStringLiteral(" Help");
    const QString page = m_browser->documentTitle();
    setWindowTitle(page.isEmpty() ? help : help + QStringLiteral(" - ") + page);
}

// The window has no parent to delete it, so the viewer does; before the first request the pointer
// is null and the delete does nothing.
HelpWindowViewer::~HelpWindowViewer() {
    // The program's own viewer outlives the application object; by then the
    // window system is gone and the window is left alone.
    if (QCoreApplication::instance() != nullptr)
        delete m_window;
}

void HelpWindowViewer::OpenPage(const std::filesystem::path& page) {
    present().showPage(page, framework::HelpPagePath(framework::kHelpContentsTopic));
}

void HelpWindowViewer::OpenContentsInstead(const std::filesystem::path& contents, const std::string&) {
    present().showContentsInstead(contents);
}

HelpWindow& HelpWindowViewer::present() {
    if (m_window == nullptr) {
        m_window = new HelpWindow;
        // First shown at the right of the screen, beside the windows it
        // explains rather than over them; afterwards where the user left it.
        QWidget* active = QApplication::activeWindow();
        if (QScreen* screen = active != nullptr ? active->screen() : QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // QRect::right() is the last column inside the area, hence the + 1 below. On an area
            // 1920 wide starting at 0, the width stays 760 and x is 1919 + 1 - 760 = 1160; on one
            // 1280 wide, the width is cut to 640 and x is 640.
            const QSize size(std::min(m_window->width(), area.width() / 2),
                             std::min(m_window->height(), area.height()));
            m_window->resize(size);
            m_window->move(area.right() + 1 - size.width(), area.top());
        }
    }
    // A modal dialog blocks every window but its own; help asked for from
    // the dialog must stay usable while the dialog runs.
    QWidget* modal = QApplication::activeModalWidget();
    // Asking for the id forces the native window into being; before a first show, windowHandle()
    // would otherwise be null and the tie below would be skipped.
    m_window->winId();
    // Set on each request, null included, so that a tie to an earlier dialog does not linger.
    if (QWindow* handle = m_window->windowHandle())
        handle->setTransientParent(modal != nullptr ? modal->window()->windowHandle() : nullptr);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    return *m_window;
}

}  // namespace ui
