// Open in a study window of a study file of another kind, chosen through
// "All files" or typed: the file opens in a new window of its own kind,
// known by its content whatever its name, and the asking window keeps its
// study; where the program offers no window of that kind, a message says
// which kind of study the file holds.
#include <QLineEdit>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/testing/started_program.h"
#include "appcore/command_ids.h"
#include "appcore/command_target.h"
#include "cycle/real_cycle.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/main_frame.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/testing/file_writes.h"
#include "studies/stand_alone_corvex.h"
#include "studies/theoretical_cycle.h"
#include "studies/ui/stand_alone_corvex_fv.h"
#include "studies/ui/theoretical_cycle_dlg.h"
#include "studies/ui/working_cycle_dlg.h"
#include "testing/scoped_value.h"

namespace calyx {
namespace {

namespace fs = std::filesystem;
namespace cmd = appcore::cmd;

QString QtPath(const fs::path& path) { return QString::fromUtf8(path.string()); }

// One kind of study: its window's document name, its extension, a file of
// it, and whether a window is one of its kind.
struct StudyKind {
    const char* docName;
    const char* extension;
    std::function<int(const std::string&)> save;
    std::function<bool(QWidget*)> shows;
};

template <typename Study>
int SaveStudy(const std::string& path) {
    return framework::testing::SaveFileOf(Study(), path);
}

template <typename Window>
bool IsA(QWidget* view) {
    return dynamic_cast<Window*>(view) != nullptr;
}

const StudyKind kKinds[] = {
    {"Theoretical", ".tcf", SaveStudy<studies::CTheoreticalCycle>, IsA<studies::CTheoreticalCycleDlg>},
    {"Working", ".rcf", SaveStudy<cycle::CRealCycle>, IsA<studies::CWorkingCycleDlg>},
    {"MX\xB2 Component", ".shf", SaveStudy<studies::CStandAloneCorvex>, IsA<studies::CStandAloneCorvexFV>},
};

using StudyOfAnotherKindTest = testing::ProjectFolderTest;

// Every window asked to open every other kind's file, under its own
// extension and under the asking window's.
TEST_F(StudyOfAnotherKindTest, OpensInANewWindowOfItsOwnKind) {
    for (const StudyKind& asking : kKinds) {
        for (const StudyKind& held : kKinds) {
            if (&asking == &held)
                continue;
            for (const bool ownExtension : {true, false}) {
                SCOPED_TRACE(std::string(held.extension) + " opened in a window of " + asking.extension +
                             (ownExtension ? "" : ", named with the asking window's extension"));
                const fs::path file = m_projects / (std::string("study-") + (held.extension + 1) +
                                                    (ownExtension ? held.extension : asking.extension));
                ASSERT_EQ(held.save(file.string()), 0);
                shell::CChildFrame* frame = m_started->app->OpenDocument(asking.docName);
                ASSERT_NE(frame, nullptr);
                auto* window = dynamic_cast<appcore::CommandTarget*>(frame->GetView());
                ASSERT_NE(window, nullptr);
                m_chooser.answers = {QtPath(file)};
                window->execute(cmd::kOpen);
                EXPECT_TRUE(m_chooser.answers.empty());
                EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;

                EXPECT_EQ(m_started->app->OpenDocumentCount(), 2);
                shell::CChildFrame* opened = Frame().ActiveChildFrame();
                ASSERT_NE(opened, nullptr);
                ASSERT_NE(opened, frame);
                EXPECT_TRUE(held.shows(opened->GetView()));
                EXPECT_EQ(opened->GetDocument().GetPathName(), file.string());
                EXPECT_FALSE(opened->GetDocument().IsModified());
                EXPECT_TRUE(frame->GetDocument().GetPathName().empty()) << "the asking window keeps its study";
                EXPECT_FALSE(frame->GetDocument().IsModified());

                // The file has its window now: asked again, that window
                // comes forward.
                frame->BringForward();
                m_chooser.answers = {QtPath(file)};
                window->execute(cmd::kOpen);
                EXPECT_EQ(Frame().ActiveChildFrame(), opened);
                EXPECT_EQ(m_started->app->OpenDocumentCount(), 2);
                opened->close();
                frame->close();
                m_presenter.boxes.clear();
            }
        }
    }
}

// The configuration offers no theoretical-cycle window: a working-cycle
// window asked for a theoretical cycle says which kind of study the file
// holds, opens nothing and keeps its study.
TEST_F(StudyOfAnotherKindTest, AKindTheProgramDoesNotOfferIsNamed) {
    const testing::ScopedValue hidden(framework::theConfiguration.SHOWTHEOCYCLE, 0);
    const fs::path file = m_projects / "a.tcf";
    ASSERT_EQ(framework::testing::SaveFileOf(studies::CTheoreticalCycle(), file.string()), 0);
    shell::CChildFrame* frame = m_started->app->OpenDocument("Working");
    ASSERT_NE(frame, nullptr);
    auto* window = dynamic_cast<appcore::CommandTarget*>(frame->GetView());
    ASSERT_NE(window, nullptr);
    m_chooser.answers = {QtPath(file)};
    window->execute(cmd::kOpen);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Error Opening File.\n" + file.string() +
                                             ": it is a Theoretical Cycle study, which this window does not open");
    EXPECT_EQ(m_started->app->OpenDocumentCount(), 1);
    EXPECT_TRUE(frame->GetDocument().GetPathName().empty());
}

}  // namespace
}  // namespace calyx
