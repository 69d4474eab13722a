#include "results/ui/results_opener.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "desktop/controls/page_tab_ctrl.h"
#include "results/testing/synthetic_results.h"
#include "results/ui/results_doc.h"
#include "results/ui/results_view.h"
#include "results/ui/testing/fake_opener.h"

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
        {{"/p/a45.tcf", "/p/a45.tcf", 0, true},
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
