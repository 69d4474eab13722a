/*
 * Recognises an unmodified F1 in key events and accepts its shortcut offer; the event type is
 * tested before the cast, since only key events may be cast to QKeyEvent.
 */
#include "results/ui/help_key.h"

#include <QKeyEvent>

namespace results {

bool IsHelpKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier;
}

bool ClaimHelpKey(QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !IsHelpKey(event))
        return false;
    event->accept();
    return true;
}

}  // namespace results
