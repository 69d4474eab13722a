#pragma once

// Typing over an edit's text as an engineer does: key by key, then leaving
// the edit with Tab.

#include <QApplication>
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

}  // namespace ui::testing
