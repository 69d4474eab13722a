#include "desktop/ui/modal_activation.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace ui {

ModalActivation::ModalActivation() {
    QWidget* window = QApplication::activeWindow();
    if (window == nullptr)
        return;
    // The main window's own area, not one of a window inside it.
    auto* area = window->findChild<QMdiArea*>(QString(), Qt::FindDirectChildrenOnly);
    if (area == nullptr)
        area = window->findChild<QMdiArea*>();
    if (area == nullptr)
        return;
    m_opener = area->activeSubWindow();
    QWidget* focus = QApplication::focusWidget();
    if (m_opener != nullptr && focus != nullptr && m_opener->isAncestorOf(focus))
        m_focus = focus;
}

ModalActivation::~ModalActivation() {
    if (m_opener == nullptr)
        return;
    if (QMdiArea* area = m_opener->mdiArea(); area != nullptr && area->activeSubWindow() != m_opener)
        area->setActiveSubWindow(m_opener);
    if (m_opener == nullptr)
        return;
    // While the main window is inactive, this only names the widget that
    // takes the focus when it is activated again.
    QWidget* focus =
        m_focus != nullptr && m_opener->isAncestorOf(m_focus) ? m_focus.data() : m_opener->focusWidget();
    if (focus == nullptr || !m_opener->isAncestorOf(focus))
        focus = m_opener->widget() != nullptr ? m_opener->widget() : m_opener.data();
    focus->setFocus(Qt::OtherFocusReason);
}

}  // namespace ui
