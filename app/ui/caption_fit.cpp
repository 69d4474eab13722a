#include "app/ui/caption_fit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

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
