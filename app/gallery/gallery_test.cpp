// Renders each registered window (desktop/gallery/gallery.h) at its size to
// <build>/gallery/<name>.png, in the International system and again in the
// Imperial one (<name>_imperial.png), and checks that the picture was
// written, is not blank, and shows no caption cut off and no text on
// another control (layout_check.h). The main window comes first. And in
// every window each push button with the focus takes Enter itself.

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "app/gallery/layout_check.h"
#include "desktop/controls/numeric_edit.h"
#include "desktop/gallery/gallery.h"
#include "desktop/ui/testing/waits.h"
#include "framework/context.h"
#include "framework/unit_systems.h"

namespace {

// The share of pixels that differ from the top-left one.
double nonBackgroundShare(const QImage& image) {
    const QRgb background = image.pixel(0, 0);
    qint64 differing = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            differing += image.pixel(x, y) != background ? 1 : 0;
    return double(differing) / (double(image.width()) * image.height());
}

// The unit systems the entries are drawn in, and the suffix of their
// pictures' names.
struct SystemRun {
    int system;
    const char* suffix;
};
constexpr SystemRun kSystems[] = {{0, ""}, {1, "_imperial"}};

TEST(GalleryTest, EveryWindowIsDrawnToItsPicture) {
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(CALYX_GALLERY_DIR)));
    const std::vector<gallery::Entry> entries = gallery::Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().name, "main_window");
    std::set<std::string> names;
    for (const SystemRun& run : kSystems) {
        framework::CUnitSystems units;
        units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
        units.SetCurrentSystem(run.system);
        const framework::ScopedContext context({.unitSystems = &units});
        for (const gallery::Entry& entry : entries) {
            const std::string name = entry.name + run.suffix;
            SCOPED_TRACE(name);
            EXPECT_TRUE(names.insert(name).second) << "names must be unique";
            gallery::Shown shown = entry.make();
            ASSERT_NE(shown.widget, nullptr);
            shown.widget->showNormal();
            shown.widget->resize(entry.size);
            const QImage image = shown.widget->grab().toImage();
            const QString path = QStringLiteral(CALYX_GALLERY_DIR "/%1.png").arg(QString::fromStdString(name));
            QFile::remove(path);
            ASSERT_TRUE(image.save(path));
            const QImage written(path);
            ASSERT_FALSE(written.isNull());
            EXPECT_EQ(written.size(), entry.size);
            EXPECT_GT(nonBackgroundShare(written), 0.01) << "the picture is blank";
            std::string faults;
            for (const std::string& fault : gallery::LayoutFaults(*shown.widget))
                faults += "\n  " + fault;
            EXPECT_TRUE(faults.empty()) << "cut or overlapping texts:" << faults;
        }
    }
}

// Every push button of every window, with the keyboard focus, takes Return,
// the keypad's Enter and Space itself: its clicked() fires and no other
// button's does (so Enter on a focused Cancel is never Ok). The buttons' own
// handlers are cut first, so nothing runs behind them.
TEST(GalleryTest, EnterOnAFocusedButtonClicksThatButton) {
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                        {"Space", Qt::Key_Space, Qt::NoModifier}};
    framework::CUnitSystems units;
    units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    const framework::ScopedContext context({.unitSystems = &units});
    int pressed = 0;
    for (const gallery::Entry& entry : gallery::Entries()) {
        SCOPED_TRACE(entry.name);
        gallery::Shown shown = entry.make();
        ASSERT_NE(shown.widget, nullptr);
        shown.widget->show();
        std::vector<QPushButton*> buttons;
        for (QPushButton* button : shown.widget->findChildren<QPushButton*>())
            if (button->isVisibleTo(shown.widget) && button->isEnabled())
                buttons.push_back(button);
        std::vector<QPushButton*> clicked;
        for (QPushButton* button : buttons) {
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            QObject::connect(button, &QAbstractButton::clicked, [&clicked, button] { clicked.push_back(button); });
        }
        for (QPushButton* button : buttons) {
            for (const Key& key : keys) {
                SCOPED_TRACE(button->objectName().toStdString() + " \"" + button->text().toStdString() + "\" " +
                             key.name);
                clicked.clear();
                button->setFocus(Qt::TabFocusReason);
                QTest::keyClick(button, key.key, key.modifiers);
                EXPECT_EQ(clicked, std::vector<QPushButton*>{button});
                ++pressed;
            }
        }
    }
    EXPECT_GT(pressed, 0);
}

// A window may go by any path while one of its edits holds the focus (the
// program's own close moves the focus first, other paths do not): the
// edit's leave rules then run while the window is being destroyed, and
// must read nothing that went before it. The sanitizers of the test build
// see what they read.
TEST(GalleryTest, EveryWindowGoesWithTheFocusInAnEdit) {
    framework::CUnitSystems units;
    units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    const framework::ScopedContext context({.unitSystems = &units});
    int focused = 0;
    for (const gallery::Entry& entry : gallery::Entries()) {
        SCOPED_TRACE(entry.name);
        gallery::Shown shown = entry.make();
        ASSERT_NE(shown.widget, nullptr);
        QWidget& top = *shown.widget->window();
        if (!ui::testing::ShowActive(top))
            continue;
        for (controls::CNumericEdit* edit : shown.widget->findChildren<controls::CNumericEdit*>()) {
            if (!edit->isVisibleTo(&top) || !edit->isEnabled())
                continue;
            edit->setFocus();
            if (edit->hasFocus()) {
                ++focused;
                break;
            }
        }
        shown = {};
    }
    EXPECT_GT(focused, 10);
}

}  // namespace
