#include "desktop/controls/up_down.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace controls {
namespace {

TEST(UpDownTest, TheUpArrowReportsMinusOneTheDownArrowPlusOne) {
    UpDown upDown;
    upDown.show();
    QSignalSpy spy(&upDown, &UpDown::deltaPos);
    QTest::mouseClick(upDown.upButton(), Qt::LeftButton);
    QTest::mouseClick(upDown.downButton(), Qt::LeftButton);
    QTest::mouseClick(upDown.upButton(), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toInt(), -1);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 1);
    EXPECT_EQ(spy.at(2).at(0).toInt(), -1);
    EXPECT_TRUE(upDown.upButton()->autoRepeat());
    EXPECT_TRUE(upDown.downButton()->autoRepeat());
}

}  // namespace
}  // namespace controls
