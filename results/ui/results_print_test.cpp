#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <gtest/gtest.h>

#include "appcore/command_ids.h"
#include "desktop/controls/page_tab_ctrl.h"
#include "desktop/controls/testing/recording_page_sink.h"
#include "desktop/ui/shared_printer.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "results/testing/synthetic_results.h"
#include "results/ui/results_grid_pages.h"
#include "results/ui/results_view.h"
#include "results/ui/testing/results_view_fixture.h"

namespace results {
namespace {

using namespace results::testing;
using controls::testing::PageOp;
using controls::testing::RecordingPageSink;

TEST(ResultsPrintTest, TheGridInFrontGoesToTheReportTitledWithItsTabAndTheWindow) {
    ResultsContext context;
    OpenedView opened(MakeCycleResults());
    CResultsRealCycleDlg& view = *opened.view;
    struct Row {
        int outer;
        int inner;
        QString titleLine;
        QString firstLabel;
    };
    const Row rows[] = {
        {0, 0, "Calyx: Summary", "Cooling Capacity"},
        {1, 0, "Calyx: Compressor", "Power Input"},
        {2, 1, "Calyx: Condenser - Refrigerant Results", "Refrigerant Results Capacity"},
        {2, 3, "Calyx: Condenser - Geometry", "Geometry Capacity"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.titleLine.toStdString());
        view.Tabs()->SetCurSel(row.outer);
        if (auto* several = qobject_cast<CResultsSomeGridDlg*>(view.Tabs()->GetPage(row.outer)))
            several->Tabs()->SetCurSel(row.inner);
        ui::testing::ScriptedDialogRunner runner;
        runner.steps.push_back([](QDialog&) { return int(QDialog::Accepted); });
        RecordingPageSink sink;
        view.execute(appcore::cmd::kToolPrint);
        const auto pages = sink.pages();
        ASSERT_EQ(pages.size(), 1u);
        const std::vector<QString> texts = sink.texts(0);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0], row.titleLine);
        EXPECT_TRUE(texts[1].startsWith("Results - Working1 - "))
            << "the window's title, then the date: " << texts[1].toStdString();

        // One header row and two repeated columns (labels and units) in bold;
        // the values of the cases in normal weight.
        auto boldOf = [&](const QString& text) {
            for (const PageOp& op : pages[0])
                if (op.kind == PageOp::Kind::text && op.text == text)
                    return op.font.bold ? 1 : 0;
            return -1;
        };
        EXPECT_EQ(boldOf("Case 1"), 1);
        EXPECT_EQ(boldOf(row.firstLabel), 1);
        EXPECT_EQ(boldOf("x1.8"), 1);
        EXPECT_EQ(boldOf("Evaporation Temperature"), 1);
        EXPECT_EQ(boldOf("-10.00"), 0);
    }
}

// A study's printed pages name it as its window does, by its file's own
// name (letters the code page lacks kept), and the print dialog offers that
// name for printing to a file: Qt's dialog makes "<name>.pdf" from the
// document name; after a job printed to a file, the file's folder is kept
// with the new name.
TEST(ResultsPrintTest, PagesAndThePrintDialogNameTheStudysFile) {
    ResultsContext context;
    struct Row {
        const char* title;  // the code page's text of the window's title
        const char* shown;  // the window's own, UTF-8
        const char* previousFile;
        const char* docName;
        const char* offeredFile;
    };
    const Row rows[] = {
        {"Results - /home/u/.tcf", "Results - /home/u/Цикл.tcf", "", "Цикл.tcf", ""},
        {"Results - /home/u/.tcf", "Results - /home/u/Схема.tcf", "/tmp/out/print.pdf", "Схема.tcf",
         "/tmp/out/Схема.pdf"},
        {"Results - Theo1", "Results - Theo1", "/tmp/out/Цикл.pdf", "Results - Theo1",
         "/tmp/out/Results - Theo1.pdf"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        OpenedView opened(MakeCycleResults());
        opened.document.SetTitle(row.title, row.shown);
        ui::sharedPrinter().setOutputFileName(QString::fromUtf8(row.previousFile));
        ui::testing::ScriptedDialogRunner runner;
        QString docName, offered;
        runner.steps.push_back([&](QDialog& dialog) {
            docName = static_cast<QPrintDialog&>(dialog).printer()->docName();
            offered = static_cast<QPrintDialog&>(dialog).printer()->outputFileName();
            return int(QDialog::Accepted);
        });
        RecordingPageSink sink;
        EXPECT_EQ(opened.view->OnPrint(), 1);
        const std::vector<QString> texts = sink.texts(0);
        ASSERT_GT(texts.size(), 1u);
        EXPECT_TRUE(texts[1].startsWith(QString::fromUtf8(row.shown) + QStringLiteral(" - ")))
            << texts[1].toStdString();
        EXPECT_EQ(docName, QString::fromUtf8(row.docName));
        EXPECT_EQ(offered, QString::fromUtf8(row.offeredFile));
    }
    ui::sharedPrinter().setOutputFileName({});
}

TEST(ResultsPrintTest, CancelledPrintPrintsNothing) {
    ResultsContext context;
    OpenedView opened(MakeCycleResults());
    ui::testing::ScriptedDialogRunner runner;
    runner.steps.push_back([](QDialog&) { return int(QDialog::Rejected); });
    RecordingPageSink sink;
    EXPECT_EQ(opened.view->OnPrint(), -1);
    EXPECT_TRUE(sink.pages().empty());
}

}  // namespace
}  // namespace results
