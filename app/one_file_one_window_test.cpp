// One study file, one window, and no save over another's work: a file open
// in one window opened again (under any of its names) brings that window
// forward; a save over a file that another program wrote since the window
// read it asks first, and No keeps the other's file byte for byte; Save As
// never makes a second window of a file; results windows follow their
// study's new name while the study holds the inputs they were calculated
// from, and keep their name when another study takes their study's window.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/testing/started_program.h"
#include "appcore/command_ids.h"
#include "appcore/last_file_folder.h"
#include "cycle/real_cycle.h"
#include "desktop/controls/testing/recording_page_sink.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/document.h"
#include "desktop/shell/main_frame.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/desktop_seams.h"
#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/type_into_file_dialog.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/results_set.h"
#include "framework/settings_files.h"
#include "framework/testing/file_writes.h"
#include "platform/atomic_file.h"
#include "platform/file_steps.h"
#include "platform/testing/file_bytes.h"
#include "platform/testing/step_observer.h"
#include "results/ui/results_opener.h"
#include "results/ui/results_view.h"
#include "studies/stand_alone_corvex.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/theoretical_cycle.h"
#include "studies/theoretical_cycle_form.h"
#include "studies/ui/execution_dlg.h"
#include "studies/ui/execution_runner.h"
#include "studies/ui/stand_alone_corvex_fv.h"
#include "studies/ui/theoretical_cycle_dlg.h"
#include "studies/ui/working_cycle_dlg.h"
#include "studies/working_cycle_form.h"
#include "testing/binding_permissions.h"

namespace calyx {
namespace {

namespace fs = std::filesystem;
namespace cmd = appcore::cmd;
using Kind = ui::testing::ScriptedPresenter::Kind;

QString QtPath(const fs::path& path) { return QString::fromUtf8(path.string()); }

std::string Bytes(const fs::path& file) { return platform::testing::fileBytes(file).value_or("<none>"); }

constexpr std::uintmax_t k64GiB = std::uintmax_t{64} << 30;

// A file of 64 GiB that takes no room on the disk, as `truncate -s 64G`
// makes it.
void MakeSparse(const fs::path& file) {
    { std::ofstream create(file); }
    fs::resize_file(file, k64GiB);
}

// A theoretical cycle at the given condensing temperature, as bytes of its
// file.
std::string StudyBytes(const fs::path& scratch, double condensation) {
    studies::CTheoreticalCycle study;
    study.FindRealVariable("TheoCycCondTemp")->SetValue(condensation);
    EXPECT_EQ(framework::testing::SaveFileOf(study, scratch.string()), 0);
    std::string bytes = Bytes(scratch);
    fs::remove(scratch);
    return bytes;
}

class OneFileOneWindowTest : public testing::ProjectFolderTest {
protected:
    // A new window of the document, which opens `file` when one is given;
    // its frame in `frame`.
    template <typename View>
    View* OpenIn(const std::string& docName, const fs::path& file, shell::CChildFrame** frame = nullptr) {
        auto* view = shell::testing::OpenView<View>(*m_started, docName, frame);
        if (view != nullptr && !file.empty()) {
            m_chooser.answers = {QtPath(file)};
            view->execute(cmd::kOpen);
        }
        return view;
    }

    // The staged solver and its fluids in the program's bin/.
    void LinkStagedSolver() {
        const fs::path bin = m_started->app->Startup().BinFolder();
        const fs::path staged = fs::path(CALYX_DATA_DIR) / "bin";
        for (const char* name : {"kestrel", "libfluidcore.so"})
            fs::create_symlink(staged / name, bin / name);
        fs::create_directory_symlink(staged / "Fluids_int", bin / "Fluids_int");
    }

    // The next execution dialog waits for the end of the run and presses
    // View.
    void ViewNextRun() {
        m_runner.steps.push_back([](QDialog& shown) {
            auto& dialog = static_cast<studies::CExecutionDlg&>(shown);
            dialog.Runner().SetPollPeriod(20);
            EXPECT_TRUE(QTest::qWaitFor(
                [&] {
                    return dialog.Runner().State() != studies::ExecutionState::Running &&
                           !dialog.Runner().ProcessRunning();
                },
                30000));
            QTest::qWait(1);
            shown.findChild<QPushButton*>(QStringLiteral("c1"))->click();
            return dialog.result();
        });
    }

    // The text of the Window menu's entry `number`.
    std::string WindowEntry(int number) {
        QMenu* windows = Frame().WindowMenu();
        emit windows->aboutToShow();
        const auto* entry = windows->findChild<QAction*>(QStringLiteral("windowList%1").arg(number));
        return entry == nullptr ? std::string("<none>") : entry->text().toStdString();
    }

    // The results window is titled `expected` on screen, in the Window menu
    // and on paper.
    void ExpectTitledEverywhere(shell::CChildFrame& results, const std::string& expected) {
        EXPECT_EQ(results.windowTitle().toStdString(), expected);
        bool listed = false;
        for (int number = 1; number <= 9; ++number)
            listed = listed || WindowEntry(number) == "&" + std::to_string(number) + " " + expected;
        EXPECT_TRUE(listed) << "Window menu";
        const std::string printed = PrintedSubtitle(results);
        EXPECT_TRUE(printed.starts_with(expected + " - ")) << printed;
    }

    // The title line a results window prints under its table's title.
    std::string PrintedSubtitle(shell::CChildFrame& results) {
        controls::testing::RecordingPageSink sink;
        m_runner.steps.push_back([](QDialog&) { return int(QDialog::Accepted); });
        auto* view = dynamic_cast<results::CResultsRealCycleDlg*>(results.GetView());
        if (view == nullptr || view->OnPrint() != 1)
            return "<not printed>";
        const std::vector<QString> texts = sink.texts(0);
        return texts.size() > 1 ? texts[1].toStdString() : "<none>";
    }
};

// F6, Open a.tcf; F6, Open a.tcf again, under each of its names: the first
// window, with its unsaved changes, comes forward, the second loads nothing,
// and no file is written.
TEST_F(OneFileOneWindowTest, AFileOpenInOneWindowOpenedAgainBringsThatWindowForward) {
    const fs::path file = m_projects / "a.tcf";
    ASSERT_EQ(framework::testing::SaveFileOf(studies::CTheoreticalCycle(), file.string()), 0);
    fs::create_directories(m_projects / "sub");
    fs::create_symlink(file, m_projects / "link.tcf");
    fs::create_hard_link(file, m_projects / "hard.tcf");
    const std::string saved = Bytes(file);

    shell::CChildFrame* first = nullptr;
    auto* study = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", file, &first);
    ASSERT_NE(study, nullptr);
    ASSERT_EQ(first->GetDocument().GetPathName(), file.string());
    study->Study().FindRealVariable("TheoCycCondTemp")->SetValue(42.5);
    first->GetDocument().SetModifiedFlag();

    const struct {
        const char* name;
        fs::path chosen;
        const char* docName;
    } rows[] = {
        {"the same path", file, "Theoretical"},
        {"typed without its extension", m_projects / "a", "Theoretical"},
        {"through a folder and ..", m_projects / "sub" / ".." / "a.tcf", "Theoretical"},
        {"through a link", m_projects / "link.tcf", "Theoretical"},
        {"another hard link", m_projects / "hard.tcf", "Theoretical"},
        {"from a window of another kind", file, "Working"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        shell::CChildFrame* second = nullptr;
        QWidget* view =
            row.docName == std::string("Working")
                ? static_cast<QWidget*>(OpenIn<studies::CWorkingCycleDlg>(row.docName, row.chosen, &second))
                : OpenIn<studies::CTheoreticalCycleDlg>(row.docName, row.chosen, &second);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(m_chooser.answers.empty());
        EXPECT_EQ(Frame().ActiveChildFrame(), first) << "the window of the file comes forward";
        EXPECT_TRUE(second->GetDocument().GetPathName().empty()) << "the new window loaded nothing";
        EXPECT_EQ(study->Study().FindRealVariable("TheoCycCondTemp")->value, 42.5);
        EXPECT_TRUE(first->GetDocument().IsModified());
        EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
        second->close();
    }
    EXPECT_EQ(m_started->app->OpenDocumentCount(), 1);
    EXPECT_EQ(Bytes(file), saved);

    // A minimised window is restored as it comes forward.
    first->showMinimized();
    OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", file);
    EXPECT_FALSE(first->isMinimized());
    EXPECT_EQ(Frame().ActiveChildFrame(), first);

    // The window that shows the file opens it again: it reads it anew.
    study->Study().FindRealVariable("TheoCycCondTemp")->SetValue(30.0);
    first->GetDocument().SetModifiedFlag(false);
    m_chooser.answers = {QtPath(file)};
    study->execute(cmd::kOpen);
    EXPECT_NE(study->Study().FindRealVariable("TheoCycCondTemp")->value, 30.0);
    EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
}

// Another program writes the study's file after the window opened (or
// saved) it; Ctrl+S asks, naming the file. No keeps the other's file byte for
// byte and the window's changes unsaved; Yes writes them, and the next save
// asks nothing.
TEST_F(OneFileOneWindowTest, ASaveOverAFileChangedSinceTheWindowReadItAsksFirst) {
    const fs::path file = m_projects / "Цикл.tcf";
    const std::string others = StudyBytes(m_projects / "scratch.tcf", 50.0);
    const struct {
        const char* name;
        bool savedFirst;  // the window saved the file before the other program wrote it
        std::function<void()> meanwhile;
        bool asked;
    } rows[] = {
        {"replaced by a rename", false, [&] { platform::writeFileAtomically(file, others); }, true},
        {"replaced after the window's own save", true, [&] { platform::writeFileAtomically(file, others); }, true},
        {"written in place", false, [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << others; },
         true},
        {"replaced by a link to another file", false,
         [&] {
             platform::writeFileAtomically(m_projects / "other.tcf", others);
             fs::remove(file);
             fs::create_symlink("other.tcf", file);
         },
         true},
        {"touched only", false,
         [&] {
             const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
             ::utimensat(AT_FDCWD, file.c_str(), times, 0);
         },
         false},
        {"left alone", false, [] {}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(file);
        ASSERT_EQ(framework::testing::SaveFileOf(studies::CTheoreticalCycle(), file.string()), 0);
        shell::CChildFrame* frame = nullptr;
        auto* study = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", file, &frame);
        ASSERT_NE(study, nullptr);
        if (row.savedFirst)
            study->execute(cmd::kSave);
        ASSERT_TRUE(m_presenter.boxes.empty());
        auto* evaporation = study->findChild<QLineEdit*>(QStringLiteral("c1028"));
        ASSERT_NE(evaporation, nullptr);
        evaporation->setText(QStringLiteral("-5"));
        frame->GetDocument().SetModifiedFlag();
        row.meanwhile();
        const std::string before = Bytes(file);

        m_presenter.answers = {framework::kIdNo};
        study->execute(cmd::kSave);
        if (!row.asked) {
            EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
            EXPECT_NE(Bytes(file), before) << "saved";
            m_presenter.answers.clear();
        } else {
            ASSERT_EQ(m_presenter.boxes.size(), 1u);
            EXPECT_EQ(m_presenter.boxes[0].kind, Kind::question);
            EXPECT_TRUE(m_presenter.boxes[0].utf8);
            EXPECT_TRUE(m_presenter.boxes[0].defaultNo) << "Return keeps the other's file";
            // Named as the file a Yes replaces: behind a link, the file it
            // leads to.
            const std::string replaced =
                fs::is_symlink(file) ? file.string() + " (a link to " + (m_projects / "other.tcf").string() + ")"
                                     : file.string();
            EXPECT_EQ(m_presenter.boxes[0].text,
                      replaced + " has changed since this window opened or saved it.\nDo you want to replace it?");
            EXPECT_EQ(Bytes(file), before) << "No writes nothing";
            EXPECT_TRUE(frame->GetDocument().IsModified());
            EXPECT_EQ(evaporation->text(), QStringLiteral("-5"));

            m_presenter.boxes.clear();
            m_presenter.answers = {framework::kIdYes};
            study->execute(cmd::kSave);
            EXPECT_EQ(m_presenter.boxes.size(), 1u);
            EXPECT_NE(Bytes(file), before) << "Yes writes";
            EXPECT_FALSE(frame->GetDocument().IsModified());
        }
        studies::CTheoreticalCycle reread;
        ASSERT_EQ(reread.LoadFromFile(file.string()), 0);
        const double stored = study->Study().FindRealVariable("TheoCycEvapTemp")->value;
        EXPECT_EQ(reread.FindRealVariable("TheoCycEvapTemp")->value, stored);
        EXPECT_NE(studies::CTheoreticalCycle().FindRealVariable("TheoCycEvapTemp")->value, stored);

        m_presenter.boxes.clear();
        study->execute(cmd::kSave);
        EXPECT_TRUE(m_presenter.boxes.empty()) << "the window's own file: no question";
        frame->close();
    }
}

// Another program writes the study's file while Ctrl+S saves it: before
// the rename, the save asks and No leaves the other's file; just after the
// rename, the save is done and the next one asks.
TEST_F(OneFileOneWindowTest, AChangeDuringOrJustAfterASaveAsks) {
    const fs::path file = m_projects / "a.tcf";
    const std::string others = StudyBytes(m_projects / "scratch.tcf", 50.0);
    const struct {
        platform::FileStep step;
        std::string question;  // of this save, else of the next one
        bool now;
    } rows[] = {
        {platform::FileStep::temporaryFlushed, " has changed since the save began.", true},
        {platform::FileStep::renamed, " has changed since this window opened or saved it.", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.question);
        ASSERT_EQ(framework::testing::SaveFileOf(studies::CTheoreticalCycle(), file.string()), 0);
        shell::CChildFrame* frame = nullptr;
        auto* study = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", file, &frame);
        ASSERT_NE(study, nullptr);
        study->findChild<QLineEdit*>(QStringLiteral("c1028"))->setText(QStringLiteral("-5"));
        bool written = false;
        m_presenter.answers = {framework::kIdNo};
        {
            const platform::testing::ScopedStepObserver observer([&](platform::FileStep step, const fs::path&) {
                if (step == row.step && !written) {
                    written = true;
                    std::ofstream(file, std::ios::binary | std::ios::trunc) << others;
                }
            });
            study->execute(cmd::kSave);
        }
        ASSERT_TRUE(written);
        if (!row.now) {
            EXPECT_TRUE(m_presenter.boxes.empty());
            study->execute(cmd::kSave);
        }
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].text, file.string() + row.question + "\nDo you want to replace it?");
        EXPECT_TRUE(m_presenter.boxes[0].defaultNo);
        EXPECT_EQ(Bytes(file), others) << "No keeps the other's file";
        m_presenter.boxes.clear();
        frame->close();
    }
}

// Open of a file of any size or kind ends in a message naming the file and
// the system's reason (what was wrong, for content that is no study); the
// window keeps its study and what was typed, a file larger than any study
// is not read, and a pipe or a device is not even opened.
TEST_F(OneFileOneWindowTest, OpenOfAFileOfAnySizeOrKindEndsInAMessage) {
    MakeSparse(m_projects / "big.tcf");
    fs::create_directory(m_projects / "folder.tcf");
    ASSERT_EQ(::mkfifo((m_projects / "pipe.tcf").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", m_projects / "zero.tcf");
    ASSERT_EQ(
        framework::testing::SaveFileOf(studies::CTheoreticalCycle(), (m_projects / "unreadable.tcf").string()), 0);
    fs::permissions(m_projects / "unreadable.tcf", fs::perms::none);
    const auto reason = [](int error) { return std::generic_category().message(error); };
    const struct {
        const char* name;
        std::string message;  // ends with ": " when what was wrong with the content follows
    } rows[] = {
        {"big.tcf", "Error Opening File.\n" + (m_projects / "big.tcf").string() + ": " + reason(EFBIG)},
        {"folder.tcf", "Error Opening File.\n" + (m_projects / "folder.tcf").string() + ": " + reason(EISDIR)},
        {"zero.tcf", "Error Opening File.\n" + (m_projects / "zero.tcf").string() + ": Is a device"},
        {"pipe.tcf", "Error Opening File.\n" + (m_projects / "pipe.tcf").string() + ": Is a named pipe"},
        {"unreadable.tcf",
         "Error Opening File.\n" + (m_projects / "unreadable.tcf").string() + ": " + reason(EACCES)},
    };
    shell::CChildFrame* frame = nullptr;
    auto* study = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", {}, &frame);
    ASSERT_NE(study, nullptr);
    auto* condensation = study->findChild<QLineEdit*>(QStringLiteral("c1035"));
    ASSERT_NE(condensation, nullptr);
    condensation->setText(QStringLiteral("48"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const calyx::testing::BindingPermissions permissions;
        if (row.name == std::string("unreadable.tcf") && !permissions.binding())
            continue;
        m_presenter.boxes.clear();
        m_chooser.answers = {QtPath(m_projects / row.name)};
        study->execute(cmd::kOpen);
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].kind, Kind::error);
        if (row.message.ends_with(": ")) {
            EXPECT_TRUE(m_presenter.boxes[0].text.starts_with(row.message)) << m_presenter.boxes[0].text;
            EXPECT_GT(m_presenter.boxes[0].text.size(), row.message.size());
        } else {
            EXPECT_EQ(m_presenter.boxes[0].text, row.message);
        }
        EXPECT_EQ(condensation->text(), QStringLiteral("48"));
        EXPECT_TRUE(frame->GetDocument().GetPathName().empty());
    }
    EXPECT_EQ(fs::file_size(m_projects / "big.tcf"), k64GiB);
}

// Another program grows the study's file to 64 GiB after the window saved
// it: Ctrl+S asks before it replaces that file, No keeps it and what was
// typed, and Save As writes the study elsewhere.
TEST_F(OneFileOneWindowTest, ASaveOverAFileGrownBeyondAnyStudyAsksAndKeepsWhatWasTyped) {
    const fs::path file = m_projects / "h.tcf";
    const fs::path elsewhere = m_projects / "h2.tcf";
    shell::CChildFrame* frame = nullptr;
    auto* study = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", {}, &frame);
    ASSERT_NE(study, nullptr);
    m_chooser.answers = {QtPath(file)};
    study->execute(cmd::kSaveAs);
    ASSERT_EQ(frame->GetDocument().GetPathName(), file.string());
    auto* condensation = study->findChild<QLineEdit*>(QStringLiteral("c1035"));
    ASSERT_NE(condensation, nullptr);
    condensation->setText(QStringLiteral("48"));
    frame->GetDocument().SetModifiedFlag();
    fs::resize_file(file, k64GiB);

    m_presenter.answers = {framework::kIdNo};
    study->execute(cmd::kSave);
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text,
              file.string() + " has changed since this window opened or saved it.\nDo you want to replace it?");
    EXPECT_TRUE(m_presenter.boxes[0].defaultNo);
    EXPECT_EQ(fs::file_size(file), k64GiB);
    EXPECT_EQ(condensation->text(), QStringLiteral("48"));
    EXPECT_TRUE(frame->GetDocument().IsModified());

    m_chooser.answers = {QtPath(elsewhere)};
    study->execute(cmd::kSaveAs);
    EXPECT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(frame->GetDocument().GetPathName(), elsewhere.string());
    studies::CTheoreticalCycle reread;
    ASSERT_EQ(reread.LoadFromFile(elsewhere.string()), 0);
    EXPECT_NEAR(reread.FindRealVariable("TheoCycCondTemp")->value, 273.15 + 48, 1e-9) << "48 °C";
}

// Nor can two windows come to show one file by a save: Save As onto a file
// another window shows, and Save of a file that another program replaced by
// a link to such a file, are refused with the reason before any question,
// and nothing is written.
TEST_F(OneFileOneWindowTest, ASaveRefusesAFileThatAnotherWindowShows) {
    const struct {
        const char* name;
        bool saveAs;
        bool typedWithoutExtension = false;
    } rows[] = {{"Save As onto it", true},
                {"Save As onto it, its name typed without the extension", true, true},
                {"Save through a link put in place of the window's file", false}};
    int rowNumber = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string stem = (row.saveAs ? "as" : "link") + std::to_string(++rowNumber);
        const fs::path file = m_projects / (stem + "-a.tcf");
        ASSERT_EQ(framework::testing::SaveFileOf(studies::CTheoreticalCycle(), file.string()), 0);
        const std::string saved = Bytes(file);
        ASSERT_NE(OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", file), nullptr);
        const fs::path own = m_projects / (stem + "-b.tcf");
        shell::CChildFrame* frame = nullptr;
        studies::CTheoreticalCycleDlg* other = nullptr;
        if (row.saveAs) {
            other = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", {}, &frame);
        } else {
            ASSERT_EQ(framework::testing::SaveFileOf(studies::CTheoreticalCycle(), own.string()), 0);
            other = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", own, &frame);
            fs::remove(own);
            fs::create_symlink(file.filename(), own);
        }
        ASSERT_NE(other, nullptr);
        m_presenter.boxes.clear();
        if (row.saveAs) {
            m_chooser.answers = {QtPath(row.typedWithoutExtension ? m_projects / (stem + "-a") : file)};
            other->execute(cmd::kSaveAs);
        } else {
            other->execute(cmd::kSave);
        }
        const fs::path named = row.saveAs ? file : own;
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].kind, Kind::error);
        EXPECT_EQ(m_presenter.boxes[0].text,
                  "Error Saving File.\n" + named.string() + ": it is open in another window");
        EXPECT_EQ(Bytes(file), saved);
        EXPECT_EQ(frame->GetDocument().GetPathName(), row.saveAs ? std::string() : own.string());
    }
}

// Answers as scripted, and runs `change` while the first question whose
// text holds `during` is up.
class ChangingWhileAsked : public ui::testing::ScriptedPresenter {
public:
    std::string during;
    std::function<void()> change;
    int AskYesNoDefaultNoUtf8(const std::string& caption, const std::string& text) override {
        if (change && text.find(during) != std::string::npos)
            std::exchange(change, {})();
        return ScriptedPresenter::AskYesNoDefaultNoUtf8(caption, text);
    }
};

// Another program puts a link to the file that window A shows in place of
// window B's file while B's save asks (either question), and may take it
// away again before the rename: Yes never writes A's file. The save is
// refused with its reason, and the other program's files stay as it left
// them.
TEST_F(OneFileOneWindowTest, ALinkPutInPlaceWhileASaveAsksNeverWritesAnotherWindowsFile) {
    const std::string others = StudyBytes(m_projects / "scratch.tcf", 50.0);
    const std::string firstQuestion = " has changed since this window opened or saved it.";
    const std::string lastQuestion = " has changed since the save began.";
    const struct {
        const char* name;
        bool changedBefore;      // another program writes B's file before the save: the first question
        bool changedDuringSave;  // ... once the temporary file is closed: the last check's question
        std::string during;      // the question up while the link is put in place
        bool takenAway;          // the link taken away and B's file put back before the rename
        std::string reason;
    } rows[] = {
        {"while the first question is up", true, false, firstQuestion, false, "it is open in another window"},
        {"while the last check's question is up", false, true, lastQuestion, false, "it is open in another window"},
        {"while the first question is up, taken away before the rename", true, false, firstQuestion, true,
         std::generic_category().message(EAGAIN)},
    };
    int rowNumber = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path folder = m_projects / ("row" + std::to_string(++rowNumber));
        fs::create_directory(folder);
        const fs::path a = folder / "a.tcf";
        const fs::path b = folder / "b.tcf";
        const fs::path aside = folder / "b-aside.tcf";
        ASSERT_EQ(framework::testing::SaveFileOf(studies::CTheoreticalCycle(), a.string()), 0);
        ASSERT_EQ(framework::testing::SaveFileOf(studies::CTheoreticalCycle(), b.string()), 0);
        const std::string savedA = Bytes(a);
        shell::CChildFrame* frameA = nullptr;
        shell::CChildFrame* frameB = nullptr;
        ASSERT_NE(OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", a, &frameA), nullptr);
        auto* studyB = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", b, &frameB);
        ASSERT_NE(studyB, nullptr);
        if (row.changedBefore)
            platform::writeFileAtomically(b, others);

        ChangingWhileAsked asking;
        asking.answers = {framework::kIdYes};
        asking.during = row.during;
        asking.change = [&] {
            fs::rename(b, aside);
            fs::create_symlink(a.filename(), b);
        };
        bool changed = false;
        bool putBack = false;
        {
            const platform::testing::ScopedStepObserver observer([&](platform::FileStep step, const fs::path&) {
                if (step == platform::FileStep::temporaryClosed && row.changedDuringSave && !changed) {
                    changed = true;
                    platform::writeFileAtomically(b, others);
                }
                if (step == platform::FileStep::temporaryWritten && row.takenAway && !putBack) {
                    putBack = true;
                    fs::remove(b);
                    fs::rename(aside, b);
                }
            });
            studyB->execute(cmd::kSave);
        }

        EXPECT_EQ(Bytes(a), savedA) << "window A's file";
        ASSERT_EQ(asking.boxes.size(), 2u);
        EXPECT_EQ(asking.boxes[0].kind, Kind::question);
        EXPECT_EQ(asking.boxes[0].text, b.string() + row.during + "\nDo you want to replace it?");
        EXPECT_EQ(asking.boxes[1].kind, Kind::error);
        EXPECT_EQ(asking.boxes[1].text, "Error Saving File.\n" + b.string() + ": " + row.reason);
        EXPECT_EQ(fs::is_symlink(b), !row.takenAway);
        EXPECT_EQ(Bytes(row.takenAway ? b : aside), others) << "the other program's study";
        std::set<std::string> entries;
        for (const auto& entry : fs::directory_iterator(folder))
            entries.insert(entry.path().filename().string());
        const std::set<std::string> expected = row.takenAway
                                                   ? std::set<std::string>{"a.tcf", "b.tcf"}
                                                   : std::set<std::string>{"a.tcf", "b.tcf", "b-aside.tcf"};
        EXPECT_EQ(entries, expected) << "no temporary file";
        EXPECT_EQ(frameB->GetDocument().GetPathName(), b.string());
        frameA->close();
        frameB->close();
    }
}

TEST_F(OneFileOneWindowTest, AResultsWindowFollowsItsStudyToANewNameButNotToAnotherFile) {
    LinkStagedSolver();
    const fs::path first = m_projects / "Цикл.tcf";
    const fs::path renamed = m_projects / "Схема.tcf";
    ASSERT_EQ(framework::testing::SaveFileOf(studies::CTheoreticalCycle(), first.string()), 0);
    shell::CChildFrame* studyFrame = nullptr;
    auto* study = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", first, &studyFrame);
    ASSERT_NE(study, nullptr);
    ViewNextRun();
    study->execute(cmd::kCalculate);
    ASSERT_TRUE(m_runner.steps.empty());
    shell::CChildFrame* results = Frame().ActiveChildFrame();
    ASSERT_NE(results, nullptr);
    ASSERT_EQ(results->windowTitle().toStdString(), "Results - " + first.string());
    m_chooser.answers = {QtPath(renamed)};
    study->execute(cmd::kSaveAs);
    const std::string title = "Results - " + renamed.string();
    EXPECT_EQ(results->windowTitle().toStdString(), title);
    QMenu* windows = Frame().WindowMenu();
    const auto windowEntry = [&] {
        emit windows->aboutToShow();
        const auto* entry = windows->findChild<QAction*>(QStringLiteral("windowList2"));
        return entry == nullptr ? std::string("<none>") : entry->text().toStdString();
    };
    EXPECT_EQ(windowEntry(), "&2 " + title);

    const fs::path other = m_projects / "a.tcf";
    ASSERT_EQ(framework::testing::SaveFileOf(studies::CTheoreticalCycle(), other.string()), 0);
    for (const auto& [step, file] : {std::pair{cmd::kOpen, other}, std::pair{cmd::kSaveAs, m_projects / "b.tcf"}}) {
        SCOPED_TRACE(step == cmd::kOpen ? "another file opened" : "the other study saved under a new name");
        m_chooser.answers = {QtPath(file)};
        study->execute(step);
        ASSERT_EQ(studyFrame->GetDocument().GetPathName(), file.string());
        EXPECT_EQ(results->windowTitle().toStdString(), title);
        EXPECT_EQ(windowEntry(), "&2 " + title);
        controls::testing::RecordingPageSink sink;
        m_runner.steps.push_back([](QDialog&) { return int(QDialog::Accepted); });
        auto* view = dynamic_cast<results::CResultsRealCycleDlg*>(results->GetView());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->OnPrint(), 1);
        const std::vector<QString> texts = sink.texts(0);
        ASSERT_GT(texts.size(), 1u);
        EXPECT_TRUE(texts[1].startsWith(QString::fromStdString(title + " - "))) << texts[1].toStdString();
    }
    EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
}

// In every study window: results follow a Save As, and stay with their
// study when another takes the window's place (Open of another file,
// Default Values), through every later Save As.
TEST_F(OneFileOneWindowTest, ResultsWindowsStayWithTheStudyTheyWereMadeFor) {
    const struct {
        const char* docName;
        const char* extension;
    } rows[] = {{"Theoretical", ".tcf"}, {"Working", ".rcf"}, {"MX\xB2 Component", ".shf"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.docName);
        const auto file = [&](const char* stem) { return m_projects / (std::string(stem) + row.extension); };
        shell::CChildFrame* frame = m_started->app->OpenDocument(row.docName);
        ASSERT_NE(frame, nullptr);
        auto* study = dynamic_cast<appcore::CommandTarget*>(frame->GetView());
        ASSERT_NE(study, nullptr);
        const auto run = [&](int id, const fs::path& chosen = {}) {
            if (!chosen.empty())
                m_chooser.answers = {QtPath(chosen)};
            study->execute(id);
            EXPECT_TRUE(m_chooser.answers.empty());
        };
        const auto openResults = [&] {
            shell::CChildFrame* results =
                results::OpenResultsWindow(framework::CResultsSet(), results::OwnerOf(frame->GetDocument()));
            EXPECT_NE(results, nullptr);
            return results;
        };
        const auto titleOf = [](const shell::CChildFrame* results) {
            return results == nullptr ? std::string() : results->windowTitle().toStdString();
        };

        run(cmd::kSaveAs, file("a"));
        shell::CChildFrame* first = openResults();
        run(cmd::kSaveAs, file("b"));
        EXPECT_EQ(titleOf(first), "Results - " + file("b").string()) << "Save As: they follow";
        run(cmd::kOpen, file("a"));
        ASSERT_EQ(frame->GetDocument().GetPathName(), file("a").string());
        run(cmd::kSaveAs, file("c"));
        EXPECT_EQ(titleOf(first), "Results - " + file("b").string()) << "after Open";

        shell::CChildFrame* second = openResults();
        m_presenter.answers = {framework::kIdYes};
        run(cmd::kDefaultValues);
        m_presenter.answers.clear();
        run(cmd::kSaveAs, file("d"));
        ASSERT_EQ(frame->GetDocument().GetPathName(), file("d").string());
        EXPECT_EQ(titleOf(second), "Results - " + file("c").string()) << "after Default Values";
        EXPECT_EQ(titleOf(first), "Results - " + file("b").string());
        for (shell::CChildFrame* closing : {first, second, frame})
            if (closing != nullptr)
                closing->close();
    }
}

// F6, Condensation 30, Save As r30.tcf, Calculate, View; 45 typed without
// Calculate, Save As a45.tcf: the results keep "r30.tcf" on screen, in the
// Window menu and on paper, Last Results opens them under it too, and
// a45.tcf holds 45 °C. With 30 typed back and saved as b30.tcf the study
// holds the inputs they were calculated from again: they take that name,
// until new results take their place.
TEST_F(OneFileOneWindowTest, ResultsKeepTheNameTheyWereCalculatedUnderAfterAChangedStudyIsSavedAs) {
    LinkStagedSolver();
    shell::CChildFrame* studyFrame = nullptr;
    auto* study = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", {}, &studyFrame);
    ASSERT_NE(study, nullptr);
    auto* condensation =
        ui::testing::Child<QLineEdit>(*study, studies::theoretical_cycle_form::kCondensationTemperatureEdit);
    ASSERT_NE(condensation, nullptr);
    const auto type = [&](const char* text) {
        condensation->clear();
        QTest::keyClicks(condensation, QString::fromLatin1(text));
    };
    const auto saveAs = [&](const fs::path& file) {
        m_chooser.answers = {QtPath(file)};
        study->execute(cmd::kSaveAs);
        EXPECT_EQ(studyFrame->GetDocument().GetPathName(), file.string());
    };
    const auto titleOf = [](const shell::CChildFrame* frame) { return frame->windowTitle().toStdString(); };

    type("30");
    saveAs(m_projects / "r30.tcf");
    ViewNextRun();
    study->execute(cmd::kCalculate);
    ASSERT_TRUE(m_runner.steps.empty());
    shell::CChildFrame* results = Frame().ActiveChildFrame();
    ASSERT_NE(results, studyFrame);
    const std::string calculated = "Results - " + (m_projects / "r30.tcf").string();
    ASSERT_EQ(titleOf(results), calculated);

    type("45");
    saveAs(m_projects / "a45.tcf");
    EXPECT_EQ(titleOf(results), calculated);
    EXPECT_EQ(WindowEntry(2), "&2 " + calculated);
    const std::string printed = PrintedSubtitle(*results);
    EXPECT_TRUE(printed.starts_with(calculated + " - ")) << printed;
    studies::CTheoreticalCycle saved;
    ASSERT_EQ(saved.LoadFromFile((m_projects / "a45.tcf").string()), 0);
    EXPECT_NEAR(saved.FindRealVariable("TheoCycCondTemp")->value, 273.15 + 45, 1e-9);
    study->execute(cmd::kLastResults);
    shell::CChildFrame* last = Frame().ActiveChildFrame();
    ASSERT_NE(last, results);
    ASSERT_NE(last, studyFrame);
    EXPECT_EQ(titleOf(last), calculated) << "Last Results";

    type("30");
    saveAs(m_projects / "b30.tcf");
    const std::string again = "Results - " + (m_projects / "b30.tcf").string();
    EXPECT_EQ(titleOf(results), again);
    EXPECT_EQ(titleOf(last), again);
    EXPECT_EQ(WindowEntry(3), "&3 " + again);

    // Calculated again at 45: the new results follow the next Save As, the
    // former ones keep their name.
    type("45");
    ViewNextRun();
    study->execute(cmd::kCalculate);
    ASSERT_TRUE(m_runner.steps.empty());
    shell::CChildFrame* recalculated = Frame().ActiveChildFrame();
    ASSERT_NE(recalculated, last);
    saveAs(m_projects / "c45.tcf");
    EXPECT_EQ(titleOf(recalculated), "Results - " + (m_projects / "c45.tcf").string());
    EXPECT_EQ(titleOf(results), again);
    EXPECT_EQ(titleOf(last), again);
    EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
}

// F6, Condensation 30, Save As r30.tcf; 45 typed and not saved, Calculate,
// View: the results say "(inputs changed since)" after r30.tcf from the
// start, on screen, in the Window menu and on paper, and still after the
// study is closed without saving. Ctrl+S in place of the close writes their
// inputs to r30.tcf and the mark goes. Calculated after a save, they are
// unmarked.
TEST_F(OneFileOneWindowTest, ResultsOfUnsavedInputsAreMarkedUntilASaveWritesThem) {
    LinkStagedSolver();
    const fs::path r30 = m_projects / "r30.tcf";
    const std::string named = "Results - " + r30.string();
    const std::string marked = named + " (inputs changed since)";
    enum Then { kNothing, kSave, kCloseWithoutSaving };
    const struct {
        const char* name;
        const char* typedAfterSave;  // nothing typed when null
        Then then;
        std::string before;
        std::string after;
    } rows[] = {
        {"calculated from the inputs saved", nullptr, kNothing, named, named},
        {"45 typed, calculated, saved", "45", kSave, marked, named},
        {"45 typed, calculated, the study closed without saving", "45", kCloseWithoutSaving, marked, marked},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(r30);
        shell::CChildFrame* studyFrame = nullptr;
        auto* study = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", {}, &studyFrame);
        ASSERT_NE(study, nullptr);
        auto* condensation =
            ui::testing::Child<QLineEdit>(*study, studies::theoretical_cycle_form::kCondensationTemperatureEdit);
        ASSERT_NE(condensation, nullptr);
        const auto type = [&](const char* text) {
            condensation->clear();
            QTest::keyClicks(condensation, QString::fromLatin1(text));
        };
        type("30");
        m_chooser.answers = {QtPath(r30)};
        study->execute(cmd::kSaveAs);
        ASSERT_EQ(studyFrame->GetDocument().GetPathName(), r30.string());
        if (row.typedAfterSave != nullptr)
            type(row.typedAfterSave);
        ViewNextRun();
        study->execute(cmd::kCalculate);
        ASSERT_TRUE(m_runner.steps.empty());
        shell::CChildFrame* results = Frame().ActiveChildFrame();
        ASSERT_NE(results, studyFrame);
        ExpectTitledEverywhere(*results, row.before);

        if (row.then == kSave) {
            studyFrame->BringForward();
            study->execute(cmd::kSave);
        } else if (row.then == kCloseWithoutSaving) {
            m_presenter.answers = {framework::kIdNo};
            studyFrame->close();
            ASSERT_EQ(m_presenter.boxes.size(), 1u);
            m_presenter.boxes.clear();
        }
        results->BringForward();
        ExpectTitledEverywhere(*results, row.after);
        EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
        for (shell::CChildFrame* closing : {results, row.then == kCloseWithoutSaving ? nullptr : studyFrame})
            if (closing != nullptr) {
                m_presenter.answers = {framework::kIdNo};
                closing->close();
            }
        m_presenter.answers.clear();
        m_presenter.boxes.clear();
    }
}

// F6 (condensing at 30 C, saved as r30.tcf) or a parametric study of three
// cases opened, Calculate; then an input typed or not, Save As; the window
// closed and the saved file opened in a new one: Last Results names the
// results after the file, and where the file holds other inputs than they
// were calculated from, says so after the name, on screen, in the Window
// menu and on paper. The results window of the calculation keeps the name
// it was calculated under, or follows the Save As that kept its inputs.
TEST_F(OneFileOneWindowTest, ResultsOpenedWithTheirFileSayWhetherTheyCameFromItsInputs) {
    LinkStagedSolver();
    const fs::path parametric = m_projects / "three cases.tcf";
    {
        studies::CTheoreticalCycle study;
        study.FindIntegerVariable("TheoCycParametrics")->value = 1;
        study.SetCaseCount(3);
        auto* condensing = study.FindRealVariable("TheoCycCondTemp");
        condensing->varied = true;
        condensing->caseValues = {273.15 + 30, 273.15 + 35, 273.15 + 40};
        ASSERT_EQ(framework::testing::SaveFileOf(study, parametric.string()), 0);
    }
    const struct {
        const char* name;
        bool parametric;
        int edit;
        const char* typed;  // nothing typed when null
        const char* saved;
    } rows[] = {
        {"condensing at 45 typed, saved as", false, studies::theoretical_cycle_form::kCondensationTemperatureEdit,
         "45", "a45.tcf"},
        {"saved as calculated", false, 0, nullptr, "b30.tcf"},
        {"three cases, evaporating at -5 typed, saved as", true,
         studies::theoretical_cycle_form::kEvaporationTemperatureEdit, "-5", "p-5.tcf"},
        {"three cases, saved as calculated", true, 0, nullptr, "p.tcf"},
    };
    const auto titleOf = [](const shell::CChildFrame* frame) { return frame->windowTitle().toStdString(); };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        shell::CChildFrame* studyFrame = nullptr;
        auto* study = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", row.parametric ? parametric : fs::path(),
                                                            &studyFrame);
        ASSERT_NE(study, nullptr);
        const auto type = [&](int id, const char* text) {
            auto* edit = ui::testing::Child<QLineEdit>(*study, id);
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(edit->isEnabled());
            edit->clear();
            QTest::keyClicks(edit, QString::fromLatin1(text));
        };
        const auto saveAs = [&](const fs::path& file) {
            m_chooser.answers = {QtPath(file)};
            study->execute(cmd::kSaveAs);
            EXPECT_EQ(studyFrame->GetDocument().GetPathName(), file.string());
        };
        fs::path calculatedUnder = parametric;
        if (!row.parametric) {
            type(studies::theoretical_cycle_form::kCondensationTemperatureEdit, "30");
            calculatedUnder = m_projects / "r30.tcf";
            saveAs(calculatedUnder);
        }
        ViewNextRun();
        study->execute(cmd::kCalculate);
        ASSERT_TRUE(m_runner.steps.empty());
        shell::CChildFrame* calculated = Frame().ActiveChildFrame();
        ASSERT_NE(calculated, studyFrame);
        ASSERT_EQ(titleOf(calculated), "Results - " + calculatedUnder.string());
        if (row.typed != nullptr)
            type(row.edit, row.typed);
        const fs::path saved = m_projects / row.saved;
        saveAs(saved);
        studyFrame->close();

        shell::CChildFrame* openedFrame = nullptr;
        auto* opened = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", saved, &openedFrame);
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(openedFrame->GetDocument().GetPathName(), saved.string());
        opened->execute(cmd::kLastResults);
        shell::CChildFrame* last = Frame().ActiveChildFrame();
        ASSERT_NE(last, openedFrame);
        ASSERT_NE(last, calculated);
        const std::string expected =
            "Results - " + saved.string() + (row.typed != nullptr ? " (inputs changed since)" : "");
        ExpectTitledEverywhere(*last, expected);
        EXPECT_EQ(titleOf(calculated), "Results - " + (row.typed != nullptr ? calculatedUnder : saved).string());
        EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
        for (shell::CChildFrame* closing : {last, openedFrame, calculated})
            closing->close();
    }
}

// A study with its results, as its file holds them.
template <typename Study>
int SaveWithResults(const std::string& path) {
    Study study;
    study.SetResults(std::make_unique<framework::CResultsSet>());
    return framework::testing::SaveFileOf(study, path);
}

// In every study window: results read with the study's file take a new name
// from Save As while the study is as it was read, and keep the file's name
// (Last Results too) once an input was typed.
TEST_F(OneFileOneWindowTest, ResultsReadWithTheStudyFollowSaveAsOnlyWhileItsInputsStay) {
    const struct {
        const char* docName;
        const char* extension;
        std::function<int(const std::string&)> save;
        int edit;
        const char* typed;
    } rows[] = {
        {"Theoretical", ".tcf", SaveWithResults<studies::CTheoreticalCycle>,
         studies::theoretical_cycle_form::kCondensationTemperatureEdit, "45"},
        {"Working", ".rcf", SaveWithResults<cycle::CRealCycle>, studies::working_cycle_form::kSuperheatEdit, "7"},
        {"MX\xB2 Component", ".shf", SaveWithResults<studies::CStandAloneCorvex>,
         studies::stand_alone_corvex_form::kAirInletTemperatureEdit, "31"},
    };
    for (const auto& row : rows) {
        for (const bool changed : {false, true}) {
            SCOPED_TRACE(std::string(row.docName) + (changed ? ", an input typed" : ", as it was read"));
            const auto file = [&](const char* stem) {
                return m_projects / (std::string(stem) + (changed ? "-changed" : "") + row.extension);
            };
            ASSERT_EQ(row.save(file("read").string()), 0);
            shell::CChildFrame* frame = m_started->app->OpenDocument(row.docName);
            ASSERT_NE(frame, nullptr);
            auto* study = dynamic_cast<appcore::CommandTarget*>(frame->GetView());
            ASSERT_NE(study, nullptr);
            m_chooser.answers = {QtPath(file("read"))};
            study->execute(cmd::kOpen);
            ASSERT_EQ(frame->GetDocument().GetPathName(), file("read").string());
            study->execute(cmd::kLastResults);
            shell::CChildFrame* results = Frame().ActiveChildFrame();
            ASSERT_NE(results, frame);
            const std::string read = "Results - " + file("read").string();
            EXPECT_EQ(results->windowTitle().toStdString(), read);
            if (changed) {
                auto* edit = ui::testing::Child<QLineEdit>(*frame->GetView(), row.edit);
                ASSERT_NE(edit, nullptr);
                ASSERT_TRUE(edit->isEnabled());
                edit->clear();
                QTest::keyClicks(edit, QString::fromLatin1(row.typed));
            }
            m_chooser.answers = {QtPath(file("saved"))};
            study->execute(cmd::kSaveAs);
            ASSERT_EQ(frame->GetDocument().GetPathName(), file("saved").string());
            const std::string named = changed ? read : "Results - " + file("saved").string();
            EXPECT_EQ(results->windowTitle().toStdString(), named);
            study->execute(cmd::kLastResults);
            shell::CChildFrame* last = Frame().ActiveChildFrame();
            ASSERT_NE(last, results);
            EXPECT_EQ(last->windowTitle().toStdString(), named) << "Last Results";
            EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
            for (shell::CChildFrame* closing : {last, results, frame})
                closing->close();
            m_presenter.boxes.clear();
        }
    }
}

// Window A: condensing at 30, Save As r30.tcf, Calculate, View; 45 typed,
// Save As a45.tcf (the results keep "r30.tcf"). Then r30.tcf is written
// again: by window B, a new study at 35 (or 30) saved over it, or by another
// program with a study at 40 (or 30). A's results say "(inputs changed
// since)" where r30.tcf holds other inputs than they were calculated from,
// at once where the program wrote it and when their window is next
// activated where another program did, on screen, in the Window menu and on
// paper, as do the results Last Results opens from A; r30.tcf written with
// their inputs leaves their name as it was.
TEST_F(OneFileOneWindowTest, ResultsSayWhetherTheFileTheyAreNamedAfterStillHoldsTheirInputs) {
    LinkStagedSolver();
    const fs::path r30 = m_projects / "r30.tcf";
    const fs::path a45 = m_projects / "a45.tcf";
    const struct {
        const char* name;
        bool byWindow;
        const char* condensation;
        bool inputsChanged;
    } rows[] = {
        {"window B saves a study at 35 over it", true, "35", true},
        {"window B saves a study at 30 over it", true, "30", false},
        {"another program writes a study at 40 there", false, "40", true},
        {"another program writes a study at 30 there", false, "30", false},
    };
    const auto titleOf = [](const shell::CChildFrame* frame) { return frame->windowTitle().toStdString(); };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove(r30);
        fs::remove(a45);
        const auto typeIn = [&](studies::CTheoreticalCycleDlg& study, const char* text) {
            auto* edit =
                ui::testing::Child<QLineEdit>(study, studies::theoretical_cycle_form::kCondensationTemperatureEdit);
            ASSERT_NE(edit, nullptr);
            edit->clear();
            QTest::keyClicks(edit, QString::fromLatin1(text));
        };
        const auto saveAs = [&](studies::CTheoreticalCycleDlg& study, const fs::path& file) {
            m_chooser.answers = {QtPath(file)};
            study.execute(cmd::kSaveAs);
            EXPECT_TRUE(m_chooser.answers.empty());
        };
        shell::CChildFrame* frameA = nullptr;
        auto* studyA = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", {}, &frameA);
        ASSERT_NE(studyA, nullptr);
        typeIn(*studyA, "30");
        saveAs(*studyA, r30);
        ViewNextRun();
        studyA->execute(cmd::kCalculate);
        ASSERT_TRUE(m_runner.steps.empty());
        shell::CChildFrame* results = Frame().ActiveChildFrame();
        ASSERT_NE(results, frameA);
        const std::string calculated = "Results - " + r30.string();
        ASSERT_EQ(titleOf(results), calculated);
        typeIn(*studyA, "45");
        saveAs(*studyA, a45);
        ASSERT_EQ(titleOf(results), calculated);

        shell::CChildFrame* frameB = nullptr;
        if (row.byWindow) {
            auto* studyB = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", {}, &frameB);
            ASSERT_NE(studyB, nullptr);
            typeIn(*studyB, row.condensation);
            saveAs(*studyB, r30);
            ASSERT_EQ(frameB->GetDocument().GetPathName(), r30.string());
        } else {
            std::ofstream(r30, std::ios::binary | std::ios::trunc)
                << StudyBytes(m_projects / "scratch.tcf", 273.15 + std::stod(row.condensation));
            frameA->BringForward();
            results->BringForward();
            ASSERT_EQ(Frame().ActiveChildFrame(), results);
        }
        const std::string expected = calculated + (row.inputsChanged ? " (inputs changed since)" : "");
        ExpectTitledEverywhere(*results, expected);
        frameA->BringForward();
        studyA->execute(cmd::kLastResults);
        shell::CChildFrame* last = Frame().ActiveChildFrame();
        ASSERT_NE(last, results);
        ASSERT_NE(last, frameA);
        EXPECT_EQ(titleOf(last), expected) << "Last Results";
        EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
        for (shell::CChildFrame* closing : {last, results, frameB, frameA})
            if (closing != nullptr)
                closing->close();
    }
}

// In every study window: results read with their file, shown by Last
// Results, say "(inputs changed since)" once another program has written
// other inputs into that file, when their window is next activated; the
// same inputs written there without the results leave their name as it was.
TEST_F(OneFileOneWindowTest, ResultsReadWithTheirFileSayWhenAnotherProgramWritesOtherInputsThere) {
    const auto otherInputs = [](auto study) {
        (*study.realVariables.begin())->value += 1.0;
        return study.FileBytes();
    };
    const struct {
        const char* docName;
        const char* extension;
        std::function<int(const std::string&)> save;
        std::string otherInputs;
        std::string sameInputs;
    } kinds[] = {
        {"Theoretical", ".tcf", SaveWithResults<studies::CTheoreticalCycle>,
         otherInputs(studies::CTheoreticalCycle()), studies::CTheoreticalCycle().FileBytes()},
        {"Working", ".rcf", SaveWithResults<cycle::CRealCycle>, otherInputs(cycle::CRealCycle()),
         cycle::CRealCycle().FileBytes()},
        {"MX\xB2 Component", ".shf", SaveWithResults<studies::CStandAloneCorvex>,
         otherInputs(studies::CStandAloneCorvex()), studies::CStandAloneCorvex().FileBytes()},
    };
    for (const auto& kind : kinds) {
        for (const bool changed : {true, false}) {
            SCOPED_TRACE(std::string(kind.docName) + (changed ? ", other inputs" : ", the same inputs"));
            const fs::path file = m_projects / (std::string(changed ? "other" : "same") + kind.extension);
            ASSERT_EQ(kind.save(file.string()), 0);
            shell::CChildFrame* frame = m_started->app->OpenDocument(kind.docName);
            ASSERT_NE(frame, nullptr);
            auto* study = dynamic_cast<appcore::CommandTarget*>(frame->GetView());
            ASSERT_NE(study, nullptr);
            m_chooser.answers = {QtPath(file)};
            study->execute(cmd::kOpen);
            ASSERT_EQ(frame->GetDocument().GetPathName(), file.string());
            study->execute(cmd::kLastResults);
            shell::CChildFrame* results = Frame().ActiveChildFrame();
            ASSERT_NE(results, frame);
            const std::string named = "Results - " + file.string();
            ASSERT_EQ(results->windowTitle().toStdString(), named);

            std::ofstream(file, std::ios::binary | std::ios::trunc)
                << (changed ? kind.otherInputs : kind.sameInputs);
            frame->BringForward();
            results->BringForward();
            EXPECT_EQ(results->windowTitle().toStdString(), named + (changed ? " (inputs changed since)" : ""));
            EXPECT_TRUE(m_presenter.boxes.empty()) << m_presenter.boxes.front().text;
            for (shell::CChildFrame* closing : {results, frame})
                closing->close();
        }
    }
}

// Two files whose names differ only in the extension's letter case: "both"
// typed in the program's own open dialog opens neither and says that both
// match; the dialog stays for the engineer to choose one.
TEST_F(OneFileOneWindowTest, TypingANameThatTwoFilesMatchOpensNeitherAndSaysSo) {
    for (const char* name : {"both.Tcf", "both.tCF"})
        ASSERT_EQ(framework::testing::SaveFileOf(studies::CTheoreticalCycle(), (m_projects / name).string()), 0);
    ui::DesktopFileChooser desktop;
    const ui::testing::ScopedFileChooser installed(desktop);
    framework::thePreferences.THEODEFAULTPATH = m_projects.string();
    shell::CChildFrame* frame = nullptr;
    auto* study = OpenIn<studies::CTheoreticalCycleDlg>("Theoretical", {}, &frame);
    ASSERT_NE(study, nullptr);
    {
        const ui::testing::TypeIntoNextFileDialog typing(QStringLiteral("both"));
        study->execute(cmd::kOpen);
    }
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Several files match \"" + (m_projects / "both").string() +
                                             "\": both.Tcf and both.tCF.\nChoose one of them.");
    EXPECT_TRUE(frame->GetDocument().GetPathName().empty()) << "neither is opened";
    {
        const ui::testing::TypeIntoNextFileDialog typing(QStringLiteral("both.tCF"));
        study->execute(cmd::kOpen);
    }
    EXPECT_EQ(frame->GetDocument().GetPathName(), (m_projects / "both.tCF").string());
    EXPECT_EQ(m_presenter.boxes.size(), 1u);
}

}  // namespace
}  // namespace calyx
