// The main of the offscreen GUI tests: a QApplication on the offscreen
// platform, the failing fakes of every seam, and a fresh temporary current
// folder for each test.

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "desktop/ui/testing/gui_fakes.h"
#include "testing/environment_locale.h"
#include "testing/skipped_run.h"
#include "testing/temp_folder.h"

namespace {

class FreshFolderPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        ui::testing::installFailingSeams();
        ui::testing::testClipboard().texts.clear();
        m_folder = std::make_unique<calyx::testing::TempFolder>("gui");
        m_folder->Enter();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        // Windows a test left open go before the next test starts.
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->deleteLater();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_folder.reset();
    }

private:
    std::unique_ptr<calyx::testing::TempFolder> m_folder;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!calyx::testing::AdoptEnvironmentLocale())
        return 2;
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFolderPerTest);
    return calyx::testing::ExitCodeOfRun(RUN_ALL_TESTS());
}
