#include "desktop/ui/caption_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace ui {
namespace {

void growTo(QWidget* widget, int width, Qt::Alignment alignment) {
    const int extra = width - widget->width();
    if (extra <= 0)
        return;
    int left = widget->x();
    if (alignment & Qt::AlignRight)
        left -= extra;
    else if (alignment & Qt::AlignHCenter)
        left -= extra / 2;
    widget->setGeometry(left, widget->y(), width, widget->height());
}

}  // namespace

QString ShownCaption(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return shown;
}

int ListEntryRoom(const QComboBox& list) {
    // Measured from the list's own rectangle, so that it holds before the
    // list has been shown and laid out its field.
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    option.frame = list.hasFrame();
    const int field =
        list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width();
    // The margins the text is drawn within: an edit field's own, or a
    // pixel either side of the shown entry.
    return field - (list.isEditable() ? 4 : 2);
}

int WidestListEntry(const QComboBox& list) {
    const QFontMetrics metrics = list.fontMetrics();
    int widest = 0;
    for (int i = 0; i < list.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list.itemText(i)));
    return widest;
}

void FitToCaption(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull())
            return;
        growTo(label, label->sizeHint().width(), label->alignment());
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button == nullptr || button->text().isEmpty())
        return;
    // A caption given room for two lines wraps instead.
    if (button->height() >= 2 * button->fontMetrics().lineSpacing() && !qobject_cast<QPushButton*>(button))
        return;
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
        growTo(button, button->sizeHint().width(), Qt::AlignLeft);
        return;
    }
    // The style's own size asks a wide minimum of push buttons; only the
    // caption and its margins count here.
    const QStyle& style = *button->style();
    const int needed = button->fontMetrics().horizontalAdvance(ShownCaption(button->text())) +
                       style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                       2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    growTo(button, needed, Qt::AlignLeft);
}

}  // namespace ui
