#pragma once

// A control of a real window found as a user's click finds it: by the
// object name "c<id>" that every control of a form table carries.

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace ui::testing {

// The child "c<id>" of the window as T; a test failure naming the id, and
// nullptr, when it has none of that type.
template <typename T>
T* Child(const QWidget& parent, int id) {
    T* widget = parent.findChild<T*>(QStringLiteral("c%1").arg(id));
    EXPECT_NE(widget, nullptr) << "no control c" << id;
    return widget;
}

}  // namespace ui::testing
