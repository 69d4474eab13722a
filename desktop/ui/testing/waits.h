#pragma once

// Waits of the offscreen tests that say what they waited for. Only the time
// the event loop runs counts against a wait's limit: a test process that the
// machine stops for a while (a loaded machine, a debugger) waits on instead
// of taking a wait that ran out for a verdict. Header only: Qt Test defines
// its folders per target (cmake/CalyxTargets.cmake), so the tests' main
// does not link it.

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace ui::testing {

// Runs the event loop until `done` holds; a failure "waited <limit> ms for
// <what>" when it still does not once the loop has run that long. A pass
// sleeps 10 ms; what one takes beyond a quarter of a second the process
// spent stopped, and does not count.
inline ::testing::AssertionResult WaitUntil(const std::function<bool()>& done, const std::string& what,
                                            std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    using std::chrono::milliseconds;
    constexpr milliseconds kLongestPass{250};
    milliseconds waited{0};
    auto last = std::chrono::steady_clock::now();
    // A condition that already holds is not spun for: the events a pass
    // delivers could undo it.
    while (!done()) {
        if (waited >= limit)
            return ::testing::AssertionFailure() << "waited " << limit.count() << " ms for " << what;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done())
            break;
        std::this_thread::sleep_for(milliseconds(10));
        const auto now = std::chrono::steady_clock::now();
        waited += std::min(std::chrono::duration_cast<milliseconds>(now - last), kLongestPass);
        last = now;
    }
    return ::testing::AssertionSuccess();
}

namespace detail {

// A window as a wait names it: its class and title.
inline std::string WindowName(const QWidget& window) {
    return std::string(window.metaObject()->className()) + " \"" + window.windowTitle().toStdString() + "\"";
}

}  // namespace detail

// Until `widget`'s window is the active window, the platform's word on it
// delivered.
inline ::testing::AssertionResult WaitUntilActive(const QWidget& widget) {
    const QWidget* window = widget.window();
    return WaitUntil(
        [window] {
            const QWindow* handle = window->windowHandle();
            return handle != nullptr && handle->isActive();
        },
        detail::WindowName(*window) + " to be the active window");
}

// Shows `widget` and makes its window the active window, for the platform
// (WaitUntilActive) and for the application (QApplication::activeWindow),
// whose word the keys and the focus a test gives then follow: the
// platform's alone can leave them with the window active before. What a
// test does before it types or presses keys there; a window already shown
// is only made active.
inline ::testing::AssertionResult ShowActive(QWidget& widget) {
    QWidget* window = widget.window();
    widget.show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    if (::testing::AssertionResult active = WaitUntilActive(*window); !active)
        return active;
    return WaitUntil([window] { return QApplication::activeWindow() == window; },
                     detail::WindowName(*window) + " to be the application's active window");
}

// A button's Alt-letter typed on `on` (the focused widget when none): the
// button shows down and is pressed a moment later. Returns once no button
// of `window` is down, the press made.
inline ::testing::AssertionResult PressAltLetter(QWidget& window, Qt::Key letter, QWidget* on = nullptr) {
    if (on == nullptr)
        on = QApplication::focusWidget();
    QTest::keyClick(on != nullptr ? on : &window, letter, Qt::AltModifier);
    return WaitUntil(
        [&window] {
            const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
            return std::none_of(buttons.begin(), buttons.end(),
                                [](const QAbstractButton* b) { return b->isDown(); });
        },
        "the button of Alt+" + QKeySequence(letter).toString().toStdString() + " to be pressed");
}

}  // namespace ui::testing
