#include "results/ui/results_opener.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/controls/page_tab_ctrl.h"
#include "desktop/controls/testing/recording_page_sink.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "platform/file_steps.h"
#include "platform/testing/step_observer.h"
#include "platform/user_file.h"
#include "results/testing/synthetic_results.h"
#include "results/ui/results_doc.h"
#include "results/ui/results_view.h"
#include "results/ui/testing/fake_opener.h"
#include "results/ui/testing/results_view_fixture.h"
#include "testing/temp_folder.h"

namespace results {
namespace {

using namespace results::testing;

TEST(ResultsOpenerTest, TheViewTakesAnExactCopyAndTheWindowIsTitled) {
    FakeOpener opener;
    opener.Add(
        "Working Results", [] { return std::make_unique<results::CResultsDoc>(); },
        [](shell::CDocument& document) {
            return new CResultsRealCycleDlg(static_cast<results::CResultsDoc&>(document));
        });
    const auto source = MakeCycleResults();

    shell::CChildFrame* frame = OpenResultsWindow(*source, {"Working1", ""});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"Working Results"});
    EXPECT_EQ(frame->GetDocument().GetTitle(), "Results - Working1");
    EXPECT_EQ(frame->windowTitle(), "Results - Working1");
    auto* view = dynamic_cast<CResultsRealCycleDlg*>(frame->GetView());
    ASSERT_NE(view, nullptr);
    const framework::CResultsSet* set = view->ResultsSet();
    ASSERT_NE(set, nullptr);
    EXPECT_NE(set, source.get());
    EXPECT_EQ(static_cast<results::CResultsDoc&>(frame->GetDocument()).m_pResultsSet, set);
    EXPECT_EQ(set->GetName(), "RealCycle");
    ASSERT_EQ(set->GetNodes().size(), 3u);
    EXPECT_EQ(view->Tabs()->GetItemCount(), 3);
    // Its own inputs table, linked under its own tables.
    ASSERT_NE(set->GetInputsTable(), nullptr);
    EXPECT_NE(set->GetInputsTable(), source->GetInputsTable());
    EXPECT_EQ(set->GetNodes()[2]->GetTables()[3]->GetLinkedTable(), set->GetInputsTable());
}

// The window shows the study as the study's window does: its file's own
// name when it shows one, its title otherwise, and after it whether the
// file holds other inputs than the results were calculated from; the
// document's title keeps the code page's text.
TEST(ResultsOpenerTest, TheWindowNamesTheStudyAsItsWindowDoes) {
    FakeOpener opener;
    opener.Add("Working Results", [] { return std::make_unique<results::CResultsDoc>(); });
    struct Row {
        ResultsOwner owner;
        std::string title;
        std::string shown;
    };
    const Row rows[] = {
        {{"Working1", ""}, "Results - Working1", "Results - Working1"},
        {{"MX\xB2 Component1", ""}, "Results - MX\xB2 Component1", "Results - MX² Component1"},
        {{"/p/.tcf", "/p/Цикл.tcf"}, "Results - /p/.tcf", "Results - /p/Цикл.tcf"},
        {{"/p/a45.tcf", "/p/a45.tcf", 0, {.inputsChanged = true}},
         "Results - /p/a45.tcf (inputs changed since)",
         "Results - /p/a45.tcf (inputs changed since)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        shell::CChildFrame* frame = OpenResultsWindow(*MakeCycleResults(), row.owner);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetDocument().GetTitle(), row.title);
        EXPECT_EQ(frame->windowTitle().toStdString(), row.shown);
    }
}

// Results named after a file look at it again when their window is opened,
// activated or printed: a file changed since they took its name is asked
// whether it holds their inputs, and the title says "(inputs changed since)"
// where it does not, or where it is gone; a file written again with the same
// bytes is asked nothing. The file is stamped as a read well after its last
// write stamps it, with times that vouch for its bytes.
TEST(ResultsOpenerTest, ResultsNamedAfterAFileLookAtItAgainWhenShownOrPrinted) {
    ResultsContext context;
    FakeOpener opener;
    opener.Add(
        "Working Results", [] { return std::make_unique<results::CResultsDoc>(); },
        [](shell::CDocument& document) {
            return new CResultsRealCycleDlg(static_cast<results::CResultsDoc&>(document));
        });
    const calyx::testing::TempFolder folder("results-name");
    const std::filesystem::path file = folder.path() / "r30.tcf";
    const auto write = [&](std::string_view bytes) { std::ofstream(file, std::ios::trunc) << bytes; };
    const std::string named = "Results - " + file.string();
    const std::string marked = named + " (inputs changed since)";
    using Change = std::function<void()>;
    const struct {
        const char* name;
        Change change;
        int asked;
        bool inputsChanged;
    } rows[] = {
        {"unchanged", {}, 0, false},
        {"written again with the same bytes", [&] { write("inputs at 30 C"); }, 0, false},
        {"written in place with other inputs", [&] { write("inputs at 35 C"); }, 1, true},
        {"written with other bytes and the same inputs", [&] { write("inputs at 30 C, other results"); }, 1, false},
        {"replaced by another file of other inputs",
         [&] {
             std::ofstream(folder.path() / "new.tcf") << "inputs at 45 C";
             std::filesystem::rename(folder.path() / "new.tcf", file);
         },
         1, true},
        {"removed", [&] { std::filesystem::remove(file); }, 0, true},
        {"a folder in its place",
         [&] {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         },
         0, true},
    };
    int asked = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(file);
        write("inputs at 30 C");
        // Written a day ago, as far as its time goes: a write within the
        // clock's step shows all the same.
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::hours(24));
        ResultsOwner owner{file.string(), file.string()};
        owner.name.stamp = platform::readUserFile(file, platform::kLargestUserDataFile).stamp;
        owner.name.stamp->timesVouch = true;
        asked = 0;
        owner.name.otherInputsIn = [&](std::string_view bytes, const std::string& path,
                                       const framework::CResultsSet&) {
            ++asked;
            EXPECT_EQ(path, file.string());
            return bytes.find("30 C") == std::string_view::npos;
        };
        shell::CChildFrame* frame = OpenResultsWindow(*MakeCycleResults(), owner);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->windowTitle().toStdString(), named);
        auto* view = dynamic_cast<CResultsRealCycleDlg*>(frame->GetView());
        ASSERT_NE(view, nullptr);

        // While the file is the one named, each look is one status and no read.
        int statuses = 0;
        int pieces = 0;
        {
            const platform::testing::ScopedStepObserver observer(
                [&](platform::FileStep step, const std::filesystem::path&) {
                    statuses += step == platform::FileStep::statusTaken;
                    pieces += step == platform::FileStep::pieceRead;
                });
            view->OnActivateView();
            EXPECT_EQ(statuses, 1);
            ui::testing::ScriptedDialogRunner runner;
            runner.steps.push_back([](QDialog&) { return int(QDialog::Accepted); });
            controls::testing::RecordingPageSink sink;
            EXPECT_EQ(view->OnPrint(), 1);
            EXPECT_EQ(statuses, 2);
            EXPECT_EQ(pieces, 0);
        }

        if (row.change)
            row.change();
        view->OnActivateView();
        EXPECT_EQ(asked, row.asked);
        EXPECT_EQ(frame->windowTitle().toStdString(), row.inputsChanged ? marked : named);
        // Asked once for each change: the window keeps what it found.
        view->OnActivateView();
        EXPECT_EQ(asked, row.asked);
    }
    // Marked, then the file holds the results' inputs again.
    std::filesystem::remove_all(file);
    write("inputs at 30 C");
    shell::CChildFrame* last = opener.frames.back().get();
    dynamic_cast<CResultsRealCycleDlg*>(last->GetView())->OnActivateView();
    EXPECT_EQ(last->windowTitle().toStdString(), named);
}

// A detail window carries the name and the mark of the results window it
// was opened from, always: opened marked or not, it follows each change of
// the mark both ways, whichever of the two windows looks at the file again
// (activated or printed), and the new name a Save As gives the results.
TEST(ResultsOpenerTest, DetailWindowsFollowTheirResultsWindowsNameAndMark) {
    ResultsContext context;
    FakeOpener opener;
    opener.Add(
        "Working Results", [] { return std::make_unique<results::CResultsDoc>(); },
        [](shell::CDocument& document) {
            return new CResultsRealCycleDlg(static_cast<results::CResultsDoc&>(document));
        });
    opener.Add("Detailed", [] { return std::make_unique<NodeDocument>(); });
    const calyx::testing::TempFolder folder("detail-name");
    const std::filesystem::path file = folder.path() / "r30.tcf";
    const auto write = [&](std::string_view bytes) { std::ofstream(file, std::ios::trunc) << bytes; };
    const std::string mark = " (inputs changed since)";
    const struct {
        const char* name;
        bool openedMarked;
        const char* written;
        bool lookFromDetail;
        bool marked;
    } rows[] = {
        {"unmarked, other inputs written, looked at from the detail window", false, "inputs at 45 C", true, true},
        {"unmarked, other inputs written, looked at from the results window", false, "inputs at 45 C", false, true},
        {"marked, their inputs written, looked at from the detail window", true, "inputs at 30 C", true, false},
        {"marked, their inputs written, looked at from the results window", true, "inputs at 30 C", false, false},
        {"marked, other inputs written again", true, "inputs at 50 C", true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        write(row.openedMarked ? "inputs at 45 C" : "inputs at 30 C");
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::hours(24));
        ResultsOwner owner{file.string(), file.string()};
        owner.name.inputsChanged = row.openedMarked;
        owner.name.stamp = platform::readUserFile(file, platform::kLargestUserDataFile).stamp;
        owner.name.stamp->timesVouch = true;
        owner.name.otherInputsIn = [](std::string_view bytes, const std::string&, const framework::CResultsSet&) {
            return bytes.find("30 C") == std::string_view::npos;
        };
        shell::CChildFrame* results = OpenResultsWindow(*MakeCycleResults(), owner);
        ASSERT_NE(results, nullptr);
        shell::CChildFrame* detail = OpenDetailWindow("Detailed", MakeExchangerNode(), results->GetDocument());
        ASSERT_NE(detail, nullptr);
        const std::string opened = file.string() + (row.openedMarked ? mark : "");
        EXPECT_EQ(results->windowTitle().toStdString(), "Results - " + opened);
        EXPECT_EQ(detail->windowTitle().toStdString(), "Detailed Output - " + opened);

        write(row.written);
        ReviewResultsName(row.lookFromDetail ? *detail : *results);
        const std::string named = file.string() + (row.marked ? mark : "");
        EXPECT_EQ(results->windowTitle().toStdString(), "Results - " + named);
        EXPECT_EQ(detail->windowTitle().toStdString(), "Detailed Output - " + named);
        EXPECT_EQ(detail->GetDocument().GetTitle(), "Detailed Output - " + named);
    }

    // The study saved under a new name with the results' inputs.
    ResultsOwner study{"Theo1", "", 7};
    shell::CChildFrame* results = OpenResultsWindow(*MakeCycleResults(), study);
    ASSERT_NE(results, nullptr);
    shell::CChildFrame* detail = OpenDetailWindow("Detailed", MakeExchangerNode(), results->GetDocument());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->windowTitle().toStdString(), "Detailed Output - Theo1");
    const std::string saved = (folder.path() / "Цикл.tcf").string();
    RetitleResultsWindowsOf({"/saved.tcf", saved, 7});
    EXPECT_EQ(detail->windowTitle().toStdString(), "Detailed Output - " + saved);
    EXPECT_EQ(detail->GetDocument().GetTitle(), "Detailed Output - /saved.tcf");
}

TEST(ResultsOpenerTest, NothingOpensWhenTheFillFailsOrThereIsNoWindow) {
    FakeOpener opener;
    opener.Add("Working Results", [] { return std::make_unique<results::CResultsDoc>(); });
    EXPECT_THROW(OpenResultsWindow([](framework::CResultsSet&) { throw std::runtime_error("damaged"); }, {"W", ""}),
                 std::runtime_error);
    EXPECT_TRUE(opener.opened.empty());

    // A view that does not take sets (a placeholder): the set is not left in
    // the document (the sanitizer would see it leak otherwise).
    shell::CChildFrame* frame = OpenResultsWindow(*MakeCycleResults(), {"W", ""});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(static_cast<results::CResultsDoc&>(frame->GetDocument()).m_pResultsSet, nullptr);

    FakeOpener none;
    EXPECT_EQ(OpenResultsWindow(*MakeCycleResults(), {"W", ""}), nullptr);
}

TEST(ResultsOpenerTest, DetailWindowsTakeTheNodeAndTitle) {
    FakeOpener opener;
    opener.Add("Detailed", [] { return std::make_unique<NodeDocument>(); });
    opener.Add("Summary", [] { return std::make_unique<shell::CCalyxDoc>(); });

    shell::CChildFrame* frame = OpenDetailWindow("Detailed", MakeExchangerNode(), "Detailed Output - W");
    ASSERT_NE(frame, nullptr);
    auto& document = static_cast<NodeDocument&>(frame->GetDocument());
    ASSERT_NE(document.node, nullptr);
    EXPECT_EQ(document.node->GetKind(), framework::kDetailedExchangerNode);
    EXPECT_EQ(document.titleText, "Detailed Output - W");
    EXPECT_EQ(document.GetTitle(), "Detailed Output - W");

    // A placeholder window takes no node; it is dropped with the call.
    frame = OpenDetailWindow("Summary", MakeCycleSummaryNode(), "Detailed Output");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetDocument().GetTitle(), "Detailed Output");
    EXPECT_EQ(OpenDetailWindow("Nothing", MakeCycleSummaryNode(), "x"), nullptr);
}

}  // namespace
}  // namespace results
