#include "desktop/controls/undo_redo_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace controls {

bool IsRedoKey(QKeyCombination key) {
    return key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

bool IsMenuEntry(const QAction& action, MenuEntry entry) {
    struct Names {
        const char* name;
        const char* text;
    };
    static constexpr Names kNames[] = {{"edit-undo", "&Undo"}, {"edit-redo", "&Redo"}, {"edit-paste", "&Paste"}};
    const Names& names = kNames[static_cast<int>(entry)];
    if (!action.objectName().isEmpty())
        return action.objectName() == QLatin1String(names.name);
    // The text is the entry's name, a tab and its keys.
    return action.text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr(names.text);
}

UndoRedoEdit::UndoRedoEdit(QWidget* parent) : QLineEdit(parent) {}

bool UndoRedoEdit::event(QEvent* event) {
    // A redo key is the edit's, before any shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride && IsRedoKey(static_cast<QKeyEvent*>(event)->keyCombination())) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void UndoRedoEdit::keyPressEvent(QKeyEvent* event) {
    if (IsRedoKey(event->keyCombination())) {
        if (!isReadOnly())
            restoreBy([this] { redo(); });
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        restoreBy([&] { QLineEdit::keyPressEvent(event); });
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void UndoRedoEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    adaptContextMenu(*menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void UndoRedoEdit::adaptContextMenu(QMenu& menu) {
    for (QAction* action : menu.actions()) {
        const bool undoes = IsMenuEntry(*action, MenuEntry::Undo);
        if (!undoes && !IsMenuEntry(*action, MenuEntry::Redo))
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        if (undoes)
            connect(action, &QAction::triggered, this, [this] { restoreBy([this] { undo(); }); });
        else
            connect(action, &QAction::triggered, this, [this] { restoreBy([this] { redo(); }); });
    }
}

void UndoRedoEdit::restoreBy(const std::function<void()>& restore) {
    m_restoring = true;
    restore();
    m_restoring = false;
    // Qt's redo can leave the caret where a later change left it, past the
    // end of the text it brings back; a key typed there would come with
    // blanks before it (and a number edit would judge it as a paste).
    if (const int end = int(text().size()); cursorPosition() > end || selectionEnd() > end)
        setCursorPosition(end);
}

}  // namespace controls
