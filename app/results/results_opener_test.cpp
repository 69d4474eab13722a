#include "app/results/results_opener.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/results/testing/fake_opener.h"
#include "app/results/testing/synthetic_results.h"

namespace results {
namespace {

using namespace results::testing;

// The document of a detail window as the detail views keep it.
class NodeDocument : public shell::CCalyxDoc, public DetailNodeDocument {
public:
    void TakeResultNode(std::unique_ptr<framework::CResultsNode> received, const std::string& title) override {
        node = std::move(received);
        titleText = title;
    }
    std::unique_ptr<framework::CResultsNode> node;
    std::string titleText;
};

// A view that takes the document's set over on its update.
class SetTakingView : public QWidget, public shell::UpdatableView {
public:
    explicit SetTakingView(shell::CDocument& document) : m_document(static_cast<shell::CResultsDoc&>(document)) {}
    void OnUpdate() override {
        ++updates;
        set.reset(m_document.m_pResultsSet);
    }
    std::unique_ptr<framework::CResultsSet> set;
    int updates = 0;

private:
    shell::CResultsDoc& m_document;
};

TEST(ResultsOpenerTest, TheViewTakesAnExactCopyAndTheWindowIsTitled) {
    FakeOpener opener;
    opener.Add(
        "Working Results", [] { return std::make_unique<shell::CResultsDoc>(); },
        [](shell::CDocument& document) { return new SetTakingView(document); });
    const auto source = MakeCycleResults();

    shell::CChildFrame* frame = OpenResultsWindow(*source, "Working1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"Working Results"});
    EXPECT_EQ(frame->GetDocument().GetTitle(), "Results - Working1");
    EXPECT_EQ(frame->windowTitle(), "Results - Working1");
    auto* view = dynamic_cast<SetTakingView*>(frame->GetView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->updates, 1);
    ASSERT_NE(view->set, nullptr);
    EXPECT_NE(view->set.get(), source.get());
    EXPECT_EQ(static_cast<shell::CResultsDoc&>(frame->GetDocument()).m_pResultsSet, view->set.get());
    EXPECT_EQ(view->set->GetName(), "RealCycle");
    ASSERT_EQ(view->set->GetNodes().size(), 3u);
    // Its own inputs table, linked under its own tables.
    ASSERT_NE(view->set->GetInputsTable(), nullptr);
    EXPECT_NE(view->set->GetInputsTable(), source->GetInputsTable());
    EXPECT_EQ(view->set->GetNodes()[2]->GetTables()[3]->GetLinkedTable(), view->set->GetInputsTable());
}

TEST(ResultsOpenerTest, NothingOpensWhenTheFillFailsOrThereIsNoWindow) {
    FakeOpener opener;
    opener.Add("Working Results", [] { return std::make_unique<shell::CResultsDoc>(); });
    EXPECT_THROW(OpenResultsWindow([](framework::CResultsSet&) { throw std::runtime_error("damaged"); }, "W"),
                 std::runtime_error);
    EXPECT_TRUE(opener.opened.empty());

    // A view that does not take sets (a placeholder): the set is not left in
    // the document (the sanitizer would see it leak otherwise).
    shell::CChildFrame* frame = OpenResultsWindow(*MakeCycleResults(), "W");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(static_cast<shell::CResultsDoc&>(frame->GetDocument()).m_pResultsSet, nullptr);

    FakeOpener none;
    EXPECT_EQ(OpenResultsWindow(*MakeCycleResults(), "W"), nullptr);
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
