#pragma once

// A single-line edit whose undo and redo are the same in every field of the
// kit (number edits, grid cell editors, edit lists' fields): Ctrl+Y redoes
// as Ctrl+Shift+Z does, whatever the desktop's own keys, and ahead of any
// shortcut of the window; after an undo or a redo the caret stands within
// the text brought back.

#include <QKeyCombination>
#include <QLineEdit>
#include <functional>

class QAction;
class QMenu;

namespace controls {

// Entries of a line edit's standard context menu that the kit's fields take
// over.
enum class MenuEntry { Undo, Redo, Paste };
// Whether `action` is that entry of a menu QLineEdit made: Qt names its
// entries ("edit-undo", ...) only from 6.5 on; before, their text (Qt's own
// translation of "&Undo", ...) tells them apart.
bool IsMenuEntry(const QAction& action, MenuEntry entry);

// The keys that redo in a field: Ctrl+Y and Ctrl+Shift+Z, as on every
// desktop, whether or not the platform's own redo keys have them (on X11
// they are Ctrl+Shift+Z alone).
bool IsRedoKey(QKeyCombination key);

class UndoRedoEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit UndoRedoEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    // The redo keys, and the desktop's undo and redo keys, through restoreBy.
    // A read-only edit restores nothing.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Readies the context menu before it shows: its Undo and Redo
    // (IsMenuEntry) restore as the keys do. An edit that takes
    // over more of the menu's entries adds them after these.
    virtual void adaptContextMenu(QMenu& menu);

    // Runs `restore` (an undo or a redo), then brings the caret back within
    // the text when it stands beyond it.
    void restoreBy(const std::function<void()>& restore);
    // Whether an undo or a redo is under way (its textEdited included).
    bool restoring() const { return m_restoring; }

private:
    bool m_restoring = false;
};

}  // namespace controls
