/*
 * Drives the tab control and the colour frame as real widgets and checks what a user would see.
 * The tab tests fill page slots, let InitPages build the tabs, then change the tab by mouse,
 * keyboard or call and compare the pages' hidden flags, the indexes and the focus. Tests that look
 * at the focus activate the window first, since focusWidget reports nothing useful otherwise. The
 * frame tests compare rendered pixels with a marker colour and ask the window which child lies
 * under a point.
 */
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "desktop/controls/color_frame.h"
#include "desktop/controls/page_tab_ctrl.h"
#include "desktop/ui/testing/waits.h"

namespace controls {
namespace {

// A page as the result windows make them: a dialog with a few controls.
QDialog* makePage(const QString& name) {
    // The page has no parent, so it leaks unless it is put into a slot of the control. The edit is
    // created before the button and so comes first in tab order; its name, such as "page2_edit",
    // lets a test find it as the widget that should get the focus.
    auto* page = new QDialog;
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLineEdit(name, page);
    label->setObjectName(name + QStringLiteral("_edit"));
    layout->addWidget(label);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), page));
    return page;
}

// A window holding a tab control with one page per caption, set up as the
// owners do: allocate, fill the pages, InitPages.
struct TabWindow {
    explicit TabWindow(const std::vector<std::string>& captions) {
        window.resize(400, 300);
        tabs = new CPageTabCtrl(&window);
        tabs->setGeometry(10, 10, 380, 280);
        // The span looks straight into the control's slots, so the assignments below hand the
        // pages over without a further call. It is valid only until the next AllocatePages.
        const auto pages = tabs->AllocatePages(static_cast<int>(captions.size()));
        for (std::size_t i = 0; i < pages.size(); ++i)
            pages[i] = makePage(QStringLiteral("page%1").arg(i));
        tabs->InitPages(captions);
    }
    // A failed ASSERT leaves only this function; the calling test carries on.
    void showActive() { ASSERT_TRUE(ui::testing::ShowActive(window)); }
    // Reads the explicit hidden flag rather than isVisible, so it also works while the window
    // itself has never been shown. Every slot must hold a page, as none is checked for null.
    std::vector<bool> shown() const {
        std::vector<bool> result;
        for (int i = 0; i < tabs->GetPageCount(); ++i)
            result.push_back(!tabs->GetPage(i)->isHidden());
        return result;
    }
    void click(int tab) {
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, tabs->tabBar()->tabRect(tab).center());
    }

    // Held by value: its destruction deletes the tab control, its child, and with that the pages.
    QWidget window;
    CPageTabCtrl* tabs = nullptr;
};

TEST(PageTabCtrlTest, InitPagesShowsOnlyTheFirstPageBelowTheTabs) {
    for (const std::vector<std::string>& captions :
         {std::vector<std::string>{"One"}, {"Inputs", "Evaporator", "Condenser"}, {"a", "b", "c", "d", "e"}}) {
        SCOPED_TRACE(captions.size());
        TabWindow tw(captions);
        tw.showActive();
        ASSERT_EQ(tw.tabs->GetItemCount(), static_cast<int>(captions.size()));
        std::vector<bool> expected(captions.size(), false);
        expected[0] = true;
        EXPECT_EQ(tw.shown(), expected);
        EXPECT_EQ(tw.tabs->GetCurrentPage(), 0);
        EXPECT_EQ(tw.tabs->GetCurSel(), 0);
        for (int i = 0; i < tw.tabs->GetPageCount(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(tw.tabs->tabBar()->tabText(i).toStdString(), captions[static_cast<std::size_t>(i)]);
            QWidget* page = tw.tabs->GetPage(i);
            // A child window of the control now, not a dialog of its own.
            EXPECT_EQ(page->parentWidget(), tw.tabs);
            EXPECT_FALSE(page->isWindow());
            // Left of the first tab, one line below it, up to one pixel
            // from the right and two from the bottom of the control.
            const QRect tab = tw.tabs->tabBar()->geometry();
            // tabRect is relative to the tab bar, so it is moved into the control's coordinates.
            // With a first tab at left 2, top 0 and 25 high, the page must be at (2, 26), 377 wide
            // and 253 high.
            const QRect firstTab = tw.tabs->tabBar()->tabRect(0).translated(tab.topLeft());
            const int below = firstTab.top() + firstTab.height();
            EXPECT_EQ(page->geometry(),
                      QRect(firstTab.left(), below + 1, 380 - firstTab.left() - 1, 280 - below - 2));
        }
    }
}

TEST(PageTabCtrlTest, CaptionsAreCopiedAndReadAsWindows1252) {
    CPageTabCtrl tabs;
    const auto pages = tabs.AllocatePages(2);
    pages[0] = makePage(QStringLiteral("a"));
    pages[1] = makePage(QStringLiteral("b"));
    {
        // The literal is split because a hex escape takes every hex digit that follows, and "C" is
        // one. The inner scope destroys the captions before the tab texts are read, which shows
        // that the tabs keep their own copies.
        const std::vector<std::string> captions = {
            "T \xB0"
            "C",
            "Exchanger"};
        tabs.InitPages(captions);
    }
    EXPECT_EQ(tabs.tabBar()->tabText(0), QString::fromUtf8("T \u00B0C"));
    EXPECT_EQ(tabs.tabBar()->tabText(1), QStringLiteral("Exchanger"));
}

// The click first marks that the focus is wanted, then the tab change switches the page and uses
// up the mark.
TEST(PageTabCtrlTest, AClickShowsThePageOfTheTabWithTheFocusInIt) {
    TabWindow tw({"Inputs", "Evaporator", "Condenser"});
    tw.showActive();
    QSignalSpy changes(tw.tabs, &CPageTabCtrl::pageChanged);

    tw.click(2);
    EXPECT_EQ(tw.shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(tw.tabs->GetCurrentPage(), 2);
    EXPECT_EQ(QApplication::focusWidget(),
              tw.tabs->GetPage(2)->findChild<QLineEdit*>(QStringLiteral("page2_edit")));
    EXPECT_EQ(changes.count(), 1);

    // A second click on the tab shown changes nothing, the focus included.
    tw.tabs->tabBar()->setFocus();
    // The bar holds the focus beforehand, so a page that took it would be noticed. The control
    // sets its focus mark only for a tab other than the one shown; otherwise the mark would linger
    // here and the next keyboard change would pull the focus into a page.
    tw.click(2);
    EXPECT_EQ(tw.shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(QApplication::focusWidget(), tw.tabs->tabBar());
    EXPECT_EQ(changes.count(), 1);

    // A resize keeps the page shown.
    tw.tabs->resize(300, 200);
    EXPECT_EQ(tw.shown(), (std::vector<bool>{false, false, true}));
}

TEST(PageTabCtrlTest, KeyboardAndProgramChangesSwitchThePageToo) {
    TabWindow tw({"Inputs", "Evaporator", "Condenser"});
    tw.showActive();
    tw.tabs->tabBar()->setFocus();
    // An arrow key changes the tab without a click signal, so the page switches with no focus
    // request.
    QTest::keyClick(tw.tabs->tabBar(), Qt::Key_Right);
    EXPECT_EQ(tw.tabs->GetCurSel(), 1);
    EXPECT_EQ(tw.shown(), (std::vector<bool>{false, true, false}));
    // The keyboard stays on the tabs, so the next arrow still moves them.
    EXPECT_EQ(QApplication::focusWidget(), tw.tabs->tabBar());

    tw.tabs->SetCurSel(2);
    EXPECT_EQ(tw.tabs->GetCurrentPage(), 2);
    EXPECT_EQ(tw.shown(), (std::vector<bool>{false, false, true}));
}

TEST(PageTabCtrlTest, TheControlDeletesItsPagesAndSkipsNullSlots) {
    struct Row {
        const char* name;
        bool init;
    };
    // After InitPages the pages are children of the control; before it they have no parent, so
    // only the control's own clean-up can delete them. Slot 1 stays null in both rows.
    for (const Row row : {Row{"after InitPages", true}, Row{"never initialised", false}}) {
        SCOPED_TRACE(row.name);
        auto tabs = std::make_unique<CPageTabCtrl>();
        const auto pages = tabs->AllocatePages(3);
        pages[0] = makePage(QStringLiteral("first"));
        pages[2] = makePage(QStringLiteral("third"));
        // Taken before the reset, because the span points into the control and dies with it. A
        // QPointer turns null when its object is destroyed.
        const QPointer<QWidget> first = pages[0];
        const QPointer<QWidget> third = pages[2];
        if (row.init)
            tabs->InitPages({"a", "b", "c"});
        EXPECT_EQ(tabs->GetItemCount(), row.init ? 3 : 0);
        tabs.reset();
        EXPECT_TRUE(first.isNull());
        EXPECT_TRUE(third.isNull());
    }
}

TEST(PageTabCtrlTest, AllocatingAgainReplacesPagesAndTabs) {
    TabWindow tw({"Inputs", "Evaporator", "Condenser"});
    const QPointer<QWidget> old = tw.tabs->GetPage(1);
    // Deletes the old pages and tabs at once; the new tabs appear only with InitPages, hence the
    // count of 0 in between.
    const auto pages = tw.tabs->AllocatePages(2);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(tw.tabs->GetItemCount(), 0);
    pages[0] = makePage(QStringLiteral("a"));
    pages[1] = makePage(QStringLiteral("b"));
    tw.tabs->InitPages({"One", "Two"});
    EXPECT_EQ(tw.tabs->GetItemCount(), 2);
    EXPECT_EQ(tw.tabs->tabBar()->tabText(1), QStringLiteral("Two"));
    EXPECT_EQ(tw.shown(), (std::vector<bool>{true, false}));
}

TEST(PageTabCtrlTest, NoPagesMakeNoTabs) {
    CPageTabCtrl tabs;
    EXPECT_TRUE(tabs.AllocatePages(0).empty());
    tabs.InitPages({});
    EXPECT_EQ(tabs.GetItemCount(), 0);
    EXPECT_EQ(tabs.GetPage(0), nullptr);
    tabs.resize(200, 100);  // lays out nothing
}

// Renders the panel alone over a marker colour, without background: what
// it paints is all that differs from the marker.
QImage paintedAlone(CColorFrame& frame) {
    QImage image(frame.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    // DrawChildren alone leaves out the window background, which render's default flags include
    // and which could cover the marker.
    frame.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(ColorFrameTest, PaintsOnlyItsOutlineInTheShadowColourEnabledOrNot) {
    // The active group's shade is expected in both states, so a disabled frame drawn in a
    // differing disabled shade would fail.
    const QColor shadow = QApplication::palette().color(QPalette::Active, QPalette::Dark);
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        QWidget parent;
        CColorFrame frame(&parent);
        frame.resize(40, 30);
        frame.setEnabled(enabled);
        // One less in each direction, 39 by 29, because a one-pixel pen drawn along it reaches
        // column 39 and row 29.
        EXPECT_EQ(frame.frameRect(), QRect(0, 0, 40, 30).adjusted(0, 0, -1, -1));
        const QImage image = paintedAlone(frame);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool outline = x == 0 || y == 0 || x == 39 || y == 29;
                const QColor expected = outline ? shadow : QColor(Qt::magenta);
                // An ASSERT stops at the first wrong pixel instead of reporting up to 1200 of
                // them.
                ASSERT_EQ(image.pixelColor(x, y).rgb(), expected.rgb()) << x << "," << y;
            }
        }
    }
}

TEST(ColorFrameTest, ClicksReachTheControlsUnderThePanel) {
    QWidget window;
    window.resize(200, 100);
    auto* button = new QPushButton(QStringLiteral("Under"), &window);
    button->setGeometry(20, 20, 80, 30);
    auto* frame = new CColorFrame(&window);
    frame->setGeometry(10, 10, 150, 60);
    frame->raise();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The point lies inside both the button (20 to 99 across, 20 to 49 down) and the raised frame.
    // childAt passes over widgets that are transparent for mouse events, so it finds the button
    // only if the frame is one. It considers visible children only, which is why the window is
    // shown first.
    EXPECT_EQ(window.childAt(40, 35), button);
}

}  // namespace
}  // namespace controls
