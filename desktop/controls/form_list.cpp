#include "desktop/controls/form_list.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>
#include <QStylePainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "desktop/ui/caption_fit.h"

namespace controls {

FormList::FormList(QWidget* parent) : QComboBox(parent) {
    // Qt's lists take the focus by the wheel: leaving the field for it would
    // judge that field, and its refusal would not stop the wheel.
    setFocusPolicy(Qt::StrongFocus);
}

bool FormList::ElidesCurrentEntry() const {
    return !isEditable() && fontMetrics().horizontalAdvance(currentText()) > ui::ListEntryRoom(*this);
}

void FormList::FitPopupToEntries() {
    // A closed list's entries drop down as menu items, an edit list's as
    // the items of a list view.
    QStyleOptionMenuItem item;
    item.initFrom(this);
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.checkType = QStyleOptionMenuItem::NonExclusive;
    const QSize text(ui::WidestListEntry(*this), fontMetrics().height());
    const int entry = std::max(style()->sizeFromContents(QStyle::CT_MenuItem, &item, text, this).width(),
                               view()->sizeHintForColumn(0));
    view()->setMinimumWidth(entry + view()->verticalScrollBar()->sizeHint().width() + 2 * view()->frameWidth());
}

void FormList::paintEvent(QPaintEvent* event) {
    if (isEditable()) {
        QComboBox::paintEvent(event);
        return;
    }
    // As the combo box draws itself, with the entry cut to the room it has.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, ui::ListEntryRoom(*this));
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void FormList::showPopup() {
    m_indexBeforeUserAction = currentIndex();
    QComboBox::showPopup();
}

bool FormList::event(QEvent* event) {
    // Every choice the user makes starts with one of these or a drop-down.
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::MouseButtonPress:
            m_indexBeforeUserAction = currentIndex();
            break;
        default:
            break;
    }
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        if (ElidesCurrentEntry())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), currentText(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QComboBox::event(event);
}

void FormList::wheelEvent(QWheelEvent* event) {
    // The list's own field is replaced by the entry chosen, as from the
    // drop-down; any other field must be taken first.
    const QWidget* focused = window()->focusWidget();
    const bool ownFocus = focused == this || isAncestorOf(focused);
    if (!ownFocus && !ui::CommitFocusedField(*window())) {
        event->accept();
        return;
    }
    QComboBox::wheelEvent(event);
}

bool FormList::CommitTyped() {
    if (!m_refusal || !isEnabled())
        return true;
    const std::string refusal = m_refusal();
    if (refusal.empty())
        return true;
    ui::RefuseTyped(*this, refusal);
    return false;
}

void FormList::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // The list dropping down, a box or another window taking the focus, the
    // window going and Cancel are no leaving.
    const Qt::FocusReason reason = event->reason();
    if (!m_refusal || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason || !isVisible() ||
        ui::FocusGoesToCancel())
        return;
    if (const std::string refusal = m_refusal(); !refusal.empty())
        ui::RefuseTyped(*this, refusal);
}

}  // namespace controls
