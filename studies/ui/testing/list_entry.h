#pragma once

// A list's entry chosen as the engineer chooses it: from its drop-down with
// the keyboard, so that the list reports the choice (the form's option rows
// take it) as it does in the program.

#include <QAbstractItemView>
#include <QComboBox>
#include <QString>
#include <QTest>

namespace studies::testing {

inline void ChooseDropped(QComboBox& list, const char* entry) {
    list.showPopup();
    list.view()->setCurrentIndex(list.model()->index(list.findText(QString::fromLatin1(entry)), 0));
    QTest::keyClick(list.view(), Qt::Key_Return);
}

}  // namespace studies::testing
