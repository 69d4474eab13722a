#pragma once

// Typing over an edit's text as an engineer does: key by key, then leaving
// the edit with Tab; emptying it, then leaving it.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace ui::testing {

// Each of `texts` in turn typed over the edit's whole text, a key at a time,
// then Tab away and back: `check` runs after every key and after every
// leaving, told which ("after the key 3 of 35", "after leaving 35"). The
// edit's window must be active, so that Tab leaves the edit.
inline void TypeOverKeyByKey(QLineEdit& edit, std::initializer_list<const char*> texts,
                             const std::function<void(const std::string& when)>& check) {
    edit.setFocus();
    for (const char* typed : texts) {
        edit.selectAll();
        for (const char key : std::string(typed)) {
            QTest::keyClicks(&edit, QString(QChar(key)));
            check(std::string("after the key ") + key + " of " + typed);
        }
        QTest::keyClick(&edit, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), &edit);
        check(std::string("after leaving ") + typed);
        edit.setFocus();
    }
}

// What empties an edit in the engineer's hands: its text rubbed out from
// the end by Backspace, or typed over with a key the edit drops (an
// Arabic-Indic digit, sent by its text as a keyboard layout sends it).
enum class Emptying { backspaces, droppedKey };

// The edit emptied so; the focus stays in it.
inline void Empty(QLineEdit& edit, Emptying way) {
    edit.setFocus();
    if (way == Emptying::backspaces) {
        QTest::keyClick(&edit, Qt::Key_End);
        for (qsizetype left = edit.text().size(); left > 0; --left)
            QTest::keyClick(&edit, Qt::Key_Backspace);
    } else {
        edit.selectAll();
        const QString arabicSeven(QChar(0x0667));
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, arabicSeven);
        QApplication::sendEvent(&edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, arabicSeven);
        QApplication::sendEvent(&edit, &release);
    }
    EXPECT_TRUE(edit.text().isEmpty()) << edit.text().toStdString();
}

// The edit emptied so, then left with Tab (its window active).
inline void EmptyAndLeave(QLineEdit& edit, Emptying way) {
    Empty(edit, way);
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), &edit);
}

// `text` typed over the edit's whole text, then left with Tab (its window
// active).
inline void TypeOverAndLeave(QLineEdit& edit, const char* text) {
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, QString::fromUtf8(text));
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), &edit);
}

}  // namespace ui::testing
