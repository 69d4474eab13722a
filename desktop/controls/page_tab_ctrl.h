#pragma once

// A tab control that owns one page per tab and shows the page of the chosen
// tab. The pages are the caller's widgets (usually dialogs): the caller
// allocates the slots, puts a new page into each, then lets InitPages make
// them child windows of the control and add the tabs. Pages sit in the area
// below the tabs, one shown at a time.
//
// The page follows the tab whatever changed it: a click, the keyboard or
// SetCurSel, so the tab shown and the page shown always agree.

#include <QWidget>
#include <span>
#include <string>
#include <vector>

class QTabBar;

namespace controls {

class CPageTabCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CPageTabCtrl(QWidget* parent = nullptr);
    // Deletes every page that is not null.
    ~CPageTabCtrl() override;
    CPageTabCtrl(const CPageTabCtrl&) = delete;
    CPageTabCtrl& operator=(const CPageTabCtrl&) = delete;

    // Replaces the page slots by n null slots (pages and tabs already there
    // are deleted). The caller puts one new page into each slot; the control owns
    // them from then on.
    std::span<QWidget*> AllocatePages(int n);
    // Makes every page a hidden child window of the control, adds one tab
    // per page with the caption (Windows-1252; copied), then shows page 0 and
    // lays the pages out. Null slots get a tab but no page. With no slots
    // nothing happens. Captions beyond the slots are ignored; missing ones
    // are empty.
    void InitPages(const std::vector<std::string>& captions);
    // Places every page in the area below the tabs and shows only the
    // current one.
    void LayoutPages();

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    QWidget* GetPage(int index) const;
    // Index of the page shown (0 after InitPages).
    int GetCurrentPage() const { return m_currentPage; }
    int GetItemCount() const;
    int GetCurSel() const;
    // Selects a tab; its page is shown as with a click, without taking the
    // keyboard focus.
    void SetCurSel(int index);
    QTabBar* tabBar() const { return m_tabs; }

signals:
    // The page shown changed (after the switch).
    void pageChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Hides the current page, shows page `index` and, when asked, puts the
    // keyboard focus into it. Nothing happens when it is already shown.
    void switchTo(int index, bool focus);
    QRect pageArea() const;
    void deletePages();

    QTabBar* m_tabs;
    std::vector<QWidget*> m_pages;
    int m_currentPage = 0;
    bool m_settingUp = false;
    bool m_focusOnSwitch = false;
};

}  // namespace controls
