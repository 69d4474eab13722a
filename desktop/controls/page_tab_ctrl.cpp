#include "desktop/controls/page_tab_ctrl.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "desktop/ui/qt_text.h"

namespace controls {

namespace {

// Windows places the first tab two pixels in from the control's edge; the
// pages then sit inside the frame drawn below the tabs.
constexpr int kTabsInset = 2;

// The widget a dialog gives the focus to when it gets it: its first control
// in tab order that takes the focus, else the page itself.
QWidget* focusTarget(QWidget* page) {
    for (QWidget* w = page->nextInFocusChain(); w != nullptr && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isVisibleTo(page) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            return w;
    }
    return page;
}

}  // namespace

CPageTabCtrl::CPageTabCtrl(QWidget* parent) : QWidget(parent), m_tabs(new QTabBar(this)) {
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->move(kTabsInset, 0);
    // A click asks for the focus in the new page; the change itself (click,
    // keyboard or program) arrives as currentChanged right after it.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int index) {
        if (!m_settingUp && index >= 0 && index != m_currentPage)
            m_focusOnSwitch = true;
    });
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        const bool focus = m_focusOnSwitch;
        m_focusOnSwitch = false;
        if (!m_settingUp)
            switchTo(index, focus);
    });
}

CPageTabCtrl::~CPageTabCtrl() { deletePages(); }

void CPageTabCtrl::deletePages() {
    for (QWidget*& page : m_pages) {
        delete page;
        page = nullptr;
    }
    m_pages.clear();
}

std::span<QWidget*> CPageTabCtrl::AllocatePages(int n) {
    deletePages();
    m_settingUp = true;
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    m_settingUp = false;
    m_pages.assign(static_cast<std::size_t>(std::max(n, 0)), nullptr);
    m_currentPage = 0;
    return m_pages;
}

void CPageTabCtrl::InitPages(const std::vector<std::string>& captions) {
    m_currentPage = 0;
    if (m_pages.empty())
        return;
    m_settingUp = true;
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (QWidget* page = m_pages[i]) {
            // A dialog becomes a child window instead of a window of its own.
            page->setParent(this, Qt::Widget);
            page->hide();
        }
        m_tabs->addTab(ui::toQString(i < captions.size() ? captions[i] : std::string()));
    }
    m_tabs->setCurrentIndex(0);
    m_settingUp = false;
    m_tabs->resize(std::max(0, width() - kTabsInset), m_tabs->sizeHint().height());
    LayoutPages();
}

QRect CPageTabCtrl::pageArea() const {
    // Left and bottom of the first tab, in the control's coordinates; the
    // bottom is the first line below the tab.
    const QRect tab = m_tabs->tabRect(0).translated(m_tabs->pos());
    const int left = tab.left();
    const int top = tab.top() + tab.height();
    return {left, top + 1, width() - left - 1, height() - top - 2};
}

void CPageTabCtrl::LayoutPages() {
    if (m_tabs->count() == 0)
        return;
    const QRect area = pageArea();
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (QWidget* page = m_pages[i]) {
            page->setGeometry(area);
            page->setVisible(static_cast<int>(i) == m_currentPage);
        }
    }
}

QWidget* CPageTabCtrl::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

int CPageTabCtrl::GetItemCount() const { return m_tabs->count(); }

int CPageTabCtrl::GetCurSel() const { return m_tabs->currentIndex(); }

void CPageTabCtrl::SetCurSel(int index) { m_tabs->setCurrentIndex(index); }

void CPageTabCtrl::switchTo(int index, bool focus) {
    if (index < 0 || index >= GetPageCount() || index == m_currentPage)
        return;
    if (QWidget* shown = GetPage(m_currentPage))
        shown->hide();
    m_currentPage = index;
    if (QWidget* page = GetPage(index)) {
        page->setGeometry(pageArea());
        page->show();
        if (focus)
            focusTarget(page)->setFocus(Qt::MouseFocusReason);
    }
    emit pageChanged(index);
}

void CPageTabCtrl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_tabs->resize(std::max(0, width() - kTabsInset), m_tabs->sizeHint().height());
    LayoutPages();
}

void CPageTabCtrl::paintEvent(QPaintEvent*) {
    // The frame of the page area, as the style draws it for its own tab
    // widgets.
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    const int top = m_tabs->count() > 0 ? m_tabs->geometry().bottom() + 1 : m_tabs->sizeHint().height();
    option.rect = QRect(0, top, width(), height() - top);
    option.tabBarSize = m_tabs->sizeHint();
    option.tabBarRect = m_tabs->geometry();
    option.shape = QTabBar::RoundedNorth;
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

}  // namespace controls
