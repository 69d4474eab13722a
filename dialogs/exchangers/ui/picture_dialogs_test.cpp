// The picture dialogs offscreen: each drawing laid onto its placeholder, and
// the capability chart's life beside its owner.

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "dialogs/common/ui/dialog_test_support.h"
#include "dialogs/exchangers/picture_dialogs_form.h"
#include "dialogs/exchangers/ui/picture_dialogs.h"
#include "forms/dialog_results.h"

namespace exchangers {
namespace {

using namespace exchangers::picture_dialogs_form;

using dialogs::testing::Child;

struct PictureCase {
    const char* caption;
    int button;
    int bitmapWidth;
    int bitmapHeight;
    bool realSize;
    std::function<std::unique_ptr<QDialog>()> make;
};

template <typename Dialog>
std::function<std::unique_ptr<QDialog>()> Maker() {
    return [] { return std::make_unique<Dialog>(); };
}

// Captions, buttons and bitmap sizes as the dialogs are specified.
const PictureCase kPictureCases[] = {
    {"19mm Tubes", forms::kIdCancel, 520, 435, true, Maker<C19mmTubesDialog>()},
    {"27mm Tubes", forms::kIdCancel, 501, 148, false, Maker<C27mmTubesDialog>()},
    {"Core Diagram", forms::kIdCancel, 316, 373, false, Maker<CCoreDiagramDlg>()},
    {"Core Depth Diagram", forms::kIdCancel, 380, 520, false, Maker<CCoreDepthDiagramDlg>()},
    {"Design Recommendations", forms::kIdCancel, 314, 343, false, Maker<CDesignGuideDlg>()},
    {"Fin Die Capability Chart", forms::kIdOk, 750, 463, true,
     [] {
         static int flag = 1;
         return std::make_unique<CCapabilityChartDlg>(nullptr, &flag);
     }},
};

TEST(PictureDialogs, EachDrawingLiesOnItsPlaceholderAndTheOkButtonEndsTheDialog) {
    for (const PictureCase& row : kPictureCases) {
        SCOPED_TRACE(row.caption);
        std::unique_ptr<QDialog> dialog = row.make();
        dialog->show();
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(row.caption));

        auto* picture = Child<QLabel>(*dialog, kPictureControl);
        auto* placeholder = Child<QWidget>(*dialog, kPicturePlaceholder);
        ASSERT_TRUE(picture && placeholder);
        EXPECT_TRUE(placeholder->isHidden());
        EXPECT_FALSE(picture->isHidden());
        EXPECT_EQ(picture->geometry(), placeholder->geometry());
        EXPECT_TRUE(dialog->rect().contains(picture->geometry()));

        // A real-size bitmap keeps its own pixels; the others fill the place.
        const QPixmap shown = picture->pixmap();
        ASSERT_FALSE(shown.isNull());
        const QSize expected = row.realSize ? QSize(row.bitmapWidth, row.bitmapHeight) : placeholder->size();
        EXPECT_EQ(shown.size(), expected);
        EXPECT_EQ(picture->hasScaledContents(), !row.realSize);
        if (row.realSize) {
            EXPECT_LE(std::abs(placeholder->width() - row.bitmapWidth), 2);
            EXPECT_LE(std::abs(placeholder->height() - row.bitmapHeight), 2);
        }

        auto* ok = Child<QPushButton>(*dialog, row.button);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("Ok"));
        EXPECT_EQ(ok->isDefault(), row.button == forms::kIdOk);
        if (row.button == forms::kIdCancel) {
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_EQ(dialog->result(), forms::kIdCancel);
            EXPECT_TRUE(dialog->isHidden());
        }
    }
}

// The owner's side of the chart: its flag and its guarded pointer.
struct Owner {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    int chartOpen = 0;
    QPointer<CCapabilityChartDlg> chart;

    void Request() { OpenCapabilityChart(chart, chartOpen, window.get()); }
    ~Owner() { CloseCapabilityChart(chart, chartOpen); }
};

int ChartsAlive() {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        count += qobject_cast<CCapabilityChartDlg*>(widget) != nullptr ? 1 : 0;
    return count;
}

TEST(CapabilityChart, IsAModelessWindowOfItsOwnWithAMinimiseBox) {
    Owner owner;
    owner.window->show();
    owner.Request();
    ASSERT_NE(owner.chart, nullptr);
    EXPECT_EQ(owner.chartOpen, 1);
    EXPECT_FALSE(owner.chart->isHidden());
    EXPECT_FALSE(owner.chart->isModal());
    EXPECT_TRUE(owner.chart->isWindow());
    EXPECT_TRUE(owner.chart->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(owner.chart->windowTitle(), QStringLiteral("Fin Die Capability Chart"));
}

// The owner is a modal dialog while the chart is open beside it: a click
// that reaches the chart through the window system is not refused.
TEST(CapabilityChart, StaysUsableWhileItsOwnerIsModal) {
    Owner owner;
    owner.window = std::make_unique<QDialog>();
    owner.window->setWindowModality(Qt::ApplicationModal);
    owner.window->show();
    owner.Request();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.chart));
    QPushButton* ok = Child<QPushButton>(*owner.chart, forms::kIdOk);
    QTest::mouseClick(owner.chart->windowHandle(), Qt::LeftButton, {},
                      ok->mapTo(owner.chart.data(), ok->rect().center()));
    EXPECT_EQ(owner.chartOpen, 0);
}

TEST(CapabilityChart, ARequestWhileOpenRestoresTheSameWindow) {
    Owner owner;
    owner.Request();
    const CCapabilityChartDlg* first = owner.chart;
    owner.chart->showMinimized();
    owner.Request();
    EXPECT_EQ(owner.chart, first);
    EXPECT_FALSE(owner.chart->isMinimized());
    EXPECT_FALSE(owner.chart->isHidden());
    EXPECT_EQ(ChartsAlive(), 1);
}

TEST(CapabilityChart, TheCloseBoxAndEscapeOnlyHideIt) {
    const std::function<void(QDialog&)> ways[] = {
        [](QDialog& chart) { chart.close(); },
        [](QDialog& chart) { QTest::keyClick(&chart, Qt::Key_Escape); },
    };
    for (const auto& way : ways) {
        Owner owner;
        owner.Request();
        const CCapabilityChartDlg* first = owner.chart;
        way(*owner.chart);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(owner.chart, nullptr);
        EXPECT_TRUE(owner.chart->isHidden());
        EXPECT_EQ(owner.chartOpen, 1);

        owner.Request();
        EXPECT_EQ(owner.chart, first);
        EXPECT_FALSE(owner.chart->isHidden());
    }
}

TEST(CapabilityChart, OkClearsTheFlagAndDeletesItAndTheNextRequestMakesANewOne) {
    Owner owner;
    owner.Request();
    QTest::mouseClick(Child<QPushButton>(*owner.chart, forms::kIdOk), Qt::LeftButton);
    EXPECT_EQ(owner.chartOpen, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(owner.chart, nullptr);
    EXPECT_EQ(ChartsAlive(), 0);

    owner.Request();
    ASSERT_NE(owner.chart, nullptr);
    EXPECT_EQ(owner.chartOpen, 1);
    EXPECT_FALSE(owner.chart->isHidden());
    EXPECT_EQ(ChartsAlive(), 1);
}

TEST(CapabilityChart, GoesWithItsOwner) {
    {
        Owner owner;
        owner.Request();
        owner.chart->close();  // hidden, still the owner's
        EXPECT_EQ(ChartsAlive(), 1);
    }
    EXPECT_EQ(ChartsAlive(), 0);
}

}  // namespace
}  // namespace exchangers
