/*
 * Drives print jobs from the print dialog to the finished pages: a scripted runner answers the
 * dialog, a scripted presenter collects the error boxes, and a recording sink lists the drawing
 * operations. None of these is handed to the job, so a test builds its sink and queues its dialog
 * answer before it calls a print operation, then reads the records. The PDF test goes without the
 * recording sink and counts pages in a real file. The printer and the last chosen folder are
 * shared by the whole process, so what one test sets there can reach the next.
 */
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "appcore/last_file_folder.h"
#include "desktop/controls/flex_grid.h"
#include "desktop/controls/print_job.h"
#include "desktop/controls/print_pages.h"
#include "desktop/controls/testing/recording_page_sink.h"
#include "desktop/ui/shared_printer.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "framework/context.h"
#include "framework/settings_files.h"

namespace controls {
namespace {

using testing::PageOp;
using testing::RecordingPageSink;
using OpKind = PageOp::Kind;

// 3 February 2007, 09:05 local time.
std::tm february3rd2007() {
    // tm_year counts from 1900 and tm_mon from 0, so 107 and 1 give 2007 and February. Fields not
    // set here stay zero; the date text uses none of them.
    std::tm t{};
    t.tm_year = 107;
    t.tm_mon = 1;
    t.tm_mday = 3;
    t.tm_hour = 9;
    t.tm_min = 5;
    return t;
}

class PrintJobTest : public ::testing::Test {
protected:
    PrintJobTest() {
        m_configuration.PROGRAMTITLE = "Calyx";
        // The shared printer lives as long as the test program: start every
        // test from one copy, printing to no file.
        ui::sharedPrinter().setCopyCount(1);
        ui::sharedPrinter().setOutputFileName({});
    }

    // The print dialog's answer: `copies` copies, accepted.
    void acceptWith(int copies, const QString& pdf = {}) {
        // The step runs later, inside the print call, so both values are captured by copy;
        // references would dangle once this function has returned.
        m_runner.steps.push_back([copies, pdf](QDialog& dialog) {
            QPrinter* printer = static_cast<QPrintDialog&>(dialog).printer();
            printer->setCopyCount(copies);
            if (!pdf.isEmpty())
                printer->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        });
    }

    // The fixed clock makes the date text "- 03/02/07 09:05 -" on whichever day the tests run.
    std::unique_ptr<CPrintJob> job(const std::string& title = "Graphics", const std::string& subtitle = "R22") {
        return std::make_unique<CPrintJob>(title, subtitle, february3rd2007);
    }

    // Must stay above the context, which takes its address: members are built in this order and
    // destroyed in reverse.
    framework::CConfiguration m_configuration;
    framework::ScopedContext m_context{{.configuration = &m_configuration}};
    ui::testing::ScriptedDialogRunner m_runner;
    ui::testing::ScriptedPresenter m_presenter;
};

// A grid of `dataRows` rows under one header row, with `cols` columns: the
// labels in column 0, values elsewhere.
std::unique_ptr<CMsflexgrid1> reportGrid(int dataRows, int cols) {
    // A value is its row times ten plus its column, so the text tells the place: 61 is row 6,
    // column 1. The texts also fix the column widths, through the longest entry: 8 characters for
    // "Variable", 6 for "Case 1".
    auto grid = std::make_unique<CMsflexgrid1>();
    grid->SetRows(dataRows + 1);
    grid->SetCols(cols);
    grid->SetTextMatrix(0, 0, "Variable");
    for (int c = 1; c < cols; ++c)
        grid->SetTextMatrix(0, c, "Case " + std::to_string(c));
    for (int r = 1; r <= dataRows; ++r) {
        grid->SetTextMatrix(r, 0, "Row " + std::to_string(r));
        for (int c = 1; c < cols; ++c)
            grid->SetTextMatrix(r, c, std::to_string(r * 10 + c));
    }
    return grid;
}

// Day, month, hour and minute are all below ten, which shows that each is padded to two digits.
TEST_F(PrintJobTest, TitleLineAndDateTextAreFixedWhenTheJobIsMade) {
    const auto made = job("PH Diagram Case 1", "Subtitle");
    EXPECT_EQ(made->GetDateText(), "- 03/02/07 09:05 -");
    EXPECT_EQ(made->GetTitleLine(), "Calyx: PH Diagram Case 1");
    EXPECT_EQ(made->GetSubtitleLine(), "Subtitle - 03/02/07 09:05 -");
}

TEST_F(PrintJobTest, AWindowPageHasTheHeaderAndThePictureScaledToTheParent) {
    QWidget parent;
    parent.resize(800, 600);
    auto* chart = new QLabel(QStringLiteral("chart"), &parent);
    chart->setGeometry(100, 50, 600, 400);
    parent.show();

    RecordingPageSink sink(4800, 6600, 600);
    acceptWith(1);
    EXPECT_EQ(job()->PrintWindow(chart), 1);
    ASSERT_EQ(m_runner.ran.size(), 1u);
    EXPECT_EQ(m_runner.ran[0], QStringLiteral("printDialog"));
    EXPECT_TRUE(m_presenter.boxes.empty());

    ASSERT_EQ(sink.ops.front().kind, OpKind::beginDocument);
    EXPECT_EQ(sink.ops.front().text, QStringLiteral("Calyx: Graphics"));
    EXPECT_EQ(sink.ops.back().kind, OpKind::endDocument);
    const auto pages = sink.pages();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 3u);
    // W + H = 11400: title 118, subtitle 102; top margin 6600 / 13 = 507.
    const PageOp& title = pages[0][0];
    EXPECT_EQ(title.text, QStringLiteral("Calyx: Graphics"));
    EXPECT_EQ(title.rect.top(), 507);
    EXPECT_EQ(title.font, (PageFont{118, false}));
    const PageOp& subtitle = pages[0][1];
    EXPECT_EQ(subtitle.text, QStringLiteral("R22 - 03/02/07 09:05 -"));
    EXPECT_EQ(subtitle.rect.top(), 507 + 118);
    EXPECT_EQ(subtitle.font, (PageFont{102, false}));
    for (const PageOp& line : {title, subtitle}) {
        EXPECT_EQ(line.alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(line.rect.left(), 0);
        EXPECT_EQ(line.rect.width(), 4800);
    }
    // Scale min(4800 / 800, 5400 / 600) = 6 from the parent, the chart's
    // own size scaled and centred two inches down.
    const PageOp& picture = pages[0][2];
    EXPECT_EQ(picture.kind, OpKind::image);
    EXPECT_EQ(picture.imageSize, QSize(600, 400));
    // The chart's place in its parent, (100, 50), plays no part: the left edge is (4800 - 3600) /
    // 2 = 600 and the top is 2 x 600 = 1200.
    EXPECT_EQ(picture.rect, QRect(600, 1200, 3600, 2400));
}

TEST_F(PrintJobTest, TheLegendGoesBelowTheChartOnEveryCopy) {
    QWidget parent;
    parent.resize(800, 600);
    auto* chart = new QLabel(QStringLiteral("chart"), &parent);
    // The height of 411 makes the legend's top fall between two pixels, so the test also pins that
    // the fraction is cut off.
    chart->setGeometry(0, 0, 800, 411);
    auto* legend = new QLabel(QStringLiteral("legend"), &parent);
    legend->setGeometry(50, 420, 700, 100);
    parent.show();

    RecordingPageSink sink(4800, 6600, 600);
    acceptWith(2);
    EXPECT_EQ(job()->PrintWindowWithLegend(chart, legend), 1);
    const auto pages = sink.pages();
    ASSERT_EQ(pages.size(), 2u);
    // Copies are drawn as further pages with the same content, so both must match in full. Scale 6
    // makes the legend 4200 by 600, and (4800 - 4200) / 2 puts its left edge at 300.
    for (const auto& page : pages) {
        ASSERT_EQ(page.size(), 4u);
        EXPECT_EQ(page[2].imageSize, QSize(800, 411));
        EXPECT_EQ(page[2].rect, QRect(0, 1200, 4800, 2466));
        // 1.05 x (1200 + 2466) = 3849.3
        EXPECT_EQ(page[3].imageSize, QSize(700, 100));
        EXPECT_EQ(page[3].rect, QRect(300, 3849, 4200, 600));
    }
    // The printer's copy count is the user's again for the next dialog.
    EXPECT_EQ(ui::sharedPrinter().copyCount(), 2);
}

TEST_F(PrintJobTest, TwoCopiesOfAThreePageReportNumberTheirPagesAlike) {
    // H = 1850: 6 rows per page, 5 data rows under the header row.
    RecordingPageSink sink(2000, 1850, 600);
    // (1850 - 1250) / 100 gives the 6 rows; 12 data rows at 5 a page fill two pages and leave 2
    // rows for the third.
    const auto grid = reportGrid(12, 3);
    acceptWith(2);
    EXPECT_EQ(job()->PrintGridReport(*grid, 1, 1), 1);
    const auto pages = sink.pages();
    ASSERT_EQ(pages.size(), 6u);
    std::vector<QString> footers;
    for (std::size_t i = 0; i < pages.size(); ++i)
        footers.push_back(sink.texts(i).back());
    const QString p1 = QStringLiteral("Page 1 of 3"), p2 = QStringLiteral("Page 2 of 3"),
                  p3 = QStringLiteral("Page 3 of 3");
    EXPECT_EQ(footers, (std::vector<QString>{p1, p2, p3, p1, p2, p3}));
    EXPECT_EQ(sink.count(OpKind::beginDocument), 1);
    EXPECT_EQ(sink.count(OpKind::endDocument), 1);

    // Page 2: the header row, then data rows 6 to 10, each row with the
    // repeated column first; then the footer 250 above the bottom.
    // Columns of 45 per character: "Variable" 360, "Case 1" 270; both value
    // columns fit beside the repeated one (2000 - 600 - 360 = 1040).
    const auto& page = pages[1];
    struct Cell {
        QRect frame;
        QColor color;
        QString text;
        int alignment;
        bool bold;
    };
    std::vector<Cell> cells;
    // A cell is recorded as a frame and then its text, so the two are read as a pair; header lines
    // and footer have no frame and are passed over. Stopping one short of the end keeps i + 1
    // within the page.
    for (std::size_t i = 0; i + 1 < page.size(); ++i) {
        if (page[i].kind != OpKind::frame)
            continue;
        ASSERT_EQ(page[i + 1].kind, OpKind::text);
        EXPECT_EQ(page[i + 1].rect, page[i].rect.adjusted(10, 10, -10, -10));
        EXPECT_EQ(page[i + 1].font.height, (2000 + 1850) / 150);
        cells.push_back({page[i].rect, page[i].color, page[i + 1].text,
                         page[i + 1].alignment & Qt::AlignHorizontal_Mask, page[i + 1].font.bold});
    }
    ASSERT_EQ(cells.size(), 18u);
    const QColor black(Qt::black), grey(128, 128, 128);
    const auto row = [&](int index) { return 1000 + 100 * index; };
    // Only the first two rows are listed; the last cell is checked further down. On data rows the
    // repeated column keeps the header's black and bold but is aligned left, while values are grey
    // and plain.
    const std::vector<Cell> expected = {
        {{400, row(0), 360, 100}, black, QStringLiteral("Variable"), Qt::AlignHCenter, true},
        {{760, row(0), 270, 100}, black, QStringLiteral("Case 1"), Qt::AlignHCenter, true},
        {{1030, row(0), 270, 100}, black, QStringLiteral("Case 2"), Qt::AlignHCenter, true},
        {{400, row(1), 360, 100}, black, QStringLiteral("Row 6"), Qt::AlignLeft, true},
        {{760, row(1), 270, 100}, grey, QStringLiteral("61"), Qt::AlignHCenter, false},
        {{1030, row(1), 270, 100}, grey, QStringLiteral("62"), Qt::AlignHCenter, false},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i].frame, expected[i].frame);
        EXPECT_EQ(cells[i].color, expected[i].color);
        EXPECT_EQ(cells[i].text, expected[i].text);
        EXPECT_EQ(cells[i].alignment, expected[i].alignment);
        EXPECT_EQ(cells[i].bold, expected[i].bold);
    }
    // Data row 10, column 2: 10 x 10 + 2. Its frame ends at 1500 + 100 = 1600, exactly where the
    // footer starts, so a seventh row would run into the footer.
    EXPECT_EQ(cells.back().text, QStringLiteral("102"));
    EXPECT_EQ(cells.back().frame.top(), row(5));
    const PageOp& footer = page.back();
    EXPECT_EQ(footer.rect.top(), 1850 - 250);
    EXPECT_EQ(footer.font, (PageFont{100, false}));
    EXPECT_EQ(footer.alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

// All four failures return -1; what tells them apart is the error box and the document operations
// left on the sink.
TEST_F(PrintJobTest, FailuresPrintNothingOrStopTheDocument) {
    // failingPageEnd counts pages from 0, and -1 lets them all end. A null message means that no
    // box may appear.
    struct Row {
        const char* name;
        bool accept;
        bool refuseDocument;
        int failingPageEnd;
        int headerRows;
        const char* message;
        std::vector<OpKind> document;
    };
    // A failed endPage is still recorded; the document is then aborted instead of ended, and the
    // third page never begins. Six header rows take all 6 rows of the page, so that table is
    // refused after the dialog but before beginDocument.
    const Row rows[] = {
        {"cancel in the print dialog", false, false, -1, 1, nullptr, {}},
        {"the printer refuses the document", true, true, -1, 1, kCouldNotStartPrintText, {OpKind::beginDocument}},
        {"the second page cannot be ended",
         true,
         false,
         1,
         1,
         nullptr,
         {OpKind::beginDocument, OpKind::beginPage, OpKind::endPage, OpKind::beginPage, OpKind::endPage,
          OpKind::abortDocument}},
        {"header rows leave no room", true, false, -1, 6, kTableDoesNotFitText, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingPageSink sink(2000, 1850, 600);
        sink.refuseDocument = row.refuseDocument;
        sink.failingPageEnd = row.failingPageEnd;
        m_presenter.boxes.clear();
        if (row.accept)
            acceptWith(1);
        else
            m_runner.steps.push_back([](QDialog&) { return int(QDialog::Rejected); });
        const auto grid = reportGrid(12, 3);
        EXPECT_EQ(job()->PrintGridReport(*grid, row.headerRows, 1), -1);
        std::vector<OpKind> document;
        // Text and frames are left out, so the comparison sees only how the document and its pages
        // open and close.
        for (const PageOp& op : sink.ops)
            if (op.kind != OpKind::text && op.kind != OpKind::frame)
                document.push_back(op.kind);
        EXPECT_EQ(document, row.document);
        if (row.message == nullptr) {
            EXPECT_TRUE(m_presenter.boxes.empty());
        } else {
            ASSERT_EQ(m_presenter.boxes.size(), 1u);
            EXPECT_EQ(m_presenter.boxes[0].kind, ui::testing::ScriptedPresenter::Kind::error);
            EXPECT_EQ(m_presenter.boxes[0].caption, "Calyx");
            EXPECT_EQ(m_presenter.boxes[0].text, row.message);
        }
    }
}

TEST_F(PrintJobTest, TheDialogOffersAllPagesAndPrintingToAFileOnTheSharedPrinter) {
    RecordingPageSink sink;
    // The checks sit in the step because the dialog is handed to it and to nothing else here. The
    // rejection then ends the command before anything reaches the sink.
    m_runner.steps.push_back([](QDialog& dialog) {
        auto& print = static_cast<QPrintDialog&>(dialog);
        EXPECT_EQ(print.printer(), &ui::sharedPrinter());
        EXPECT_TRUE(print.testOption(QAbstractPrintDialog::PrintToFile));
        EXPECT_FALSE(print.testOption(QAbstractPrintDialog::PrintSelection));
        EXPECT_FALSE(print.testOption(QAbstractPrintDialog::PrintPageRange));
        EXPECT_FALSE(print.testOption(QAbstractPrintDialog::PrintCurrentPage));
        EXPECT_EQ(print.printRange(), QAbstractPrintDialog::AllPages);
        return int(QDialog::Rejected);
    });
    QLabel window(QStringLiteral("chart"));
    window.resize(200, 100);
    EXPECT_EQ(job()->PrintWindow(&window), -1);
    EXPECT_TRUE(sink.ops.empty());
}

// A subtitle too wide for the page is cut in the middle of its folder
// first, then in the middle of the file's name; the date stays. Widths
// here count characters.
TEST(FitSubtitleLineTest, CutsTheFolderFirstThenTheNameAndKeepsTheDate) {
    const QString date = QStringLiteral("- 03/02/07 09:05 -");
    const QString study = QStringLiteral("Results - /home/u/Projekte/K\u00e4lteanlage Halle 3.tcf");  // 50
    struct Row {
        QString subtitle;
        int room;
        QString line;
    };
    // The study's 50 characters, a blank and the date's 18 make exactly 69, which still fits. At
    // 68 the folder loses two characters and gains the ellipsis. At 50 the subtitle gets 50 - 19 =
    // 31: the folder shrinks to the ellipsis alone, and only then is the name cut. At 20 a single
    // character would remain, so the date stands alone, without the blank. In the last row,
    // keeping three units in front and two behind would also fit, but would split the pair after
    // "ab".
    const Row rows[] = {
        {study, 69, study + QStringLiteral(" - 03/02/07 09:05 -")},
        {study, 68,
         QStringLiteral("Results - /home/u/\u2026ojekte/K\u00e4lteanlage Halle 3.tcf - 03/02/07 09:05 -")},
        {study, 60, QStringLiteral("Results - /hom\u2026te/K\u00e4lteanlage Halle 3.tcf - 03/02/07 09:05 -")},
        {study, 50, QStringLiteral("Results - /\u2026/K\u00e4lteanla\u2026le 3.tcf - 03/02/07 09:05 -")},
        {study, 20, date},
        {QStringLiteral("Results - Theoretical1"), 30, QStringLiteral("Resul\u2026ical1 - 03/02/07 09:05 -")},
        {QStringLiteral("/K\u00e4lteanlage Halle 3.tcf"), 35,
         QStringLiteral("/K\u00e4ltean\u2026e 3.tcf - 03/02/07 09:05 -")},
        // A character of two UTF-16 units is kept or cut whole.
        {QStringLiteral("ab\U0001F9CAcde"), 25, QStringLiteral("ab\u2026cde - 03/02/07 09:05 -")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.subtitle.toStdString() + " in " + std::to_string(row.room));
        const QString line =
            FitSubtitleLine(row.subtitle, date, row.room, [](const QString& text) { return int(text.size()); });
        EXPECT_EQ(line.toStdString(), row.line.toStdString());
    }
}

// A study with a name of 200 characters: its printed subtitle stays on the
// page with the start and the end of the name and the date.
TEST_F(PrintJobTest, ALongStudyNameIsCutToThePageKeepingTheNamesEndsAndTheDate) {
    // The loop overshoots 196 and the name is then cut to it, so the extension brings it to
    // exactly 200. The running number makes its start differ from its end.
    QString name;
    for (int i = 0; name.size() < 196; ++i)
        name += QStringLiteral("Verdampfer %1 ").arg(i);
    name = name.left(196) + QStringLiteral(".tcf");
    ASSERT_EQ(name.size(), 200);
    const auto made = job("Cycle Report");
    made->NameStudy(("Results - /home/u/Projekte/Kunden/" + name).toStdString());
    RecordingPageSink sink(4800, 6600, 600);
    acceptWith(1);
    const auto grid = reportGrid(2, 3);
    EXPECT_EQ(made->PrintGridReport(*grid, 1, 1), 1);
    const auto pages = sink.pages();
    ASSERT_EQ(pages.size(), 1u);
    const PageOp& subtitle = pages[0][1];
    EXPECT_LE(sink.textWidth(subtitle.text, subtitle.font), 4800) << subtitle.text.toStdString();
    // The folder is down to the ellipsis between its slashes before the name loses anything from
    // its middle.
    EXPECT_TRUE(subtitle.text.startsWith(QStringLiteral("Results - /\u2026/") + name.left(20)))
        << subtitle.text.toStdString();
    EXPECT_TRUE(subtitle.text.endsWith(name.right(20) + QStringLiteral(" - 03/02/07 09:05 -")))
        << subtitle.text.toStdString();
}

// The first print to a file is offered in the study's folder (else in the
// folder of the file last chosen, else at home), never in the working
// folder, which is the program's own; after a print to a file, in that
// file's folder.
TEST_F(PrintJobTest, AFirstPrintToAFileIsOfferedInTheStudysFolder) {
    const QString home = QDir::homePath();
    // lastChosen and previousFile are put into the process-wide state before the print; an empty
    // text means none.
    struct Row {
        const char* name;
        const char* study;  // none: the job names no study
        const char* lastChosen;
        const char* previousFile;
        QString offered;
    };
    // The folder is the first one known of these: the previous print file's, the study's, the last
    // chosen file's, home. The name is settled separately: the last row offers the study's a.pdf
    // in /tmp/out. A study without a slash has no folder, and its whole text becomes the name.
    // Without a study the dialog's own name, print.pdf, stays.
    const Row rows[] = {
        {"a saved study", "Results - /home/u/\u041f\u0440\u043e\u0435\u043a\u0442/\u0426\u0438\u043a\u043b.tcf",
         "/data/x.rcf", "",
         QStringLiteral("/home/u/\u041f\u0440\u043e\u0435\u043a\u0442/\u0426\u0438\u043a\u043b.pdf")},
        {"a study in the root folder", "Results - /a.tcf", "", "", QStringLiteral("/a.pdf")},
        {"a study never saved", "Results - Theo1", "/data/studies/x.rcf", "",
         QStringLiteral("/data/studies/Results - Theo1.pdf")},
        {"nothing chosen yet", "Results - Theo1", "", "", home + QStringLiteral("/Results - Theo1.pdf")},
        {"no study", nullptr, "", "", home + QStringLiteral("/print.pdf")},
        {"after a print to a file", "Results - /home/u/a.tcf", "", "/tmp/out/print.pdf",
         QStringLiteral("/tmp/out/a.pdf")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row sets both anew, even to empty; otherwise the row before it could decide the
        // folder.
        appcore::LastFileFolder() = row.lastChosen;
        ui::sharedPrinter().setOutputFileName(QString::fromUtf8(row.previousFile));
        QString offered;
        // Capturing by reference holds because the step runs within PrintWindow below, in the same
        // pass of the loop.
        m_runner.steps.push_back([&](QDialog& dialog) {
            // The field is found by the object name it has inside Qt's dialog. If it is not there,
            // the marker text fails the comparison instead of a null pointer being read.
            const auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
            offered = field == nullptr ? QStringLiteral("<no field>") : field->text();
            return int(QDialog::Rejected);
        });
        const auto made = job();
        if (row.study != nullptr)
            made->NameStudy(row.study);
        QLabel window(QStringLiteral("chart"));
        window.resize(200, 100);
        EXPECT_EQ(made->PrintWindow(&window), -1);
        EXPECT_EQ(offered.toStdString(), row.offered.toStdString());
    }
    // The folder outlives the test, and the fixture's constructor does not reset it.
    appcore::LastFileFolder().clear();
}

// Counts the page objects in the file's bytes, or gives -1 when the file cannot be opened.
int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    // The word boundary keeps /Type /Pages, a node of the page tree, out of the count. Latin-1
    // maps each byte to one character, so binary data converts without loss.
    return static_cast<int>(
        QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

TEST_F(PrintJobTest, ReportsPrintToPdfOnThePrinterItself) {
    // A page of 8 x 3.5 inches without margins at 600 dpi: W = 4800,
    // H = 2100, 8 rows per page, 7 data rows under the header row; 15 data
    // rows make 3 pages.
    QPrinter& printer = ui::sharedPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Needed before the report is laid out: with margins taken off, the printer's height would be
    // smaller and fewer rows would fit.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QSizeF(8, 3.5), QPageSize::Inch));
    const auto grid = reportGrid(15, 3);
    struct Row {
        const char* name;
        QString path;
        int result;
        int pages;
        const char* message;
    };
    // 15 data rows at 7 a page make pages of 7, 7 and 1, and two copies make 6. In the second row
    // the file cannot be created, so the document never starts and the page count finds nothing to
    // open.
    const Row rows[] = {
        {"two copies", QDir::current().filePath(QStringLiteral("report.pdf")), 1, 6, nullptr},
        {"a folder that does not exist", QDir::current().filePath(QStringLiteral("missing/report.pdf")), -1, -1,
         kCouldNotStartPrintText},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_presenter.boxes.clear();
        acceptWith(2, row.path);
        EXPECT_EQ(job()->PrintGridReport(*grid, 1, 1), row.result);
        EXPECT_EQ(pdfPageCount(row.path), row.pages);
        if (row.message != nullptr) {
            ASSERT_EQ(m_presenter.boxes.size(), 1u);
            EXPECT_EQ(m_presenter.boxes[0].text, row.message);
        } else {
            EXPECT_TRUE(m_presenter.boxes.empty());
        }
    }
    // The page counts above rest on this size: (2100 - 1250) / 100 gives the 8 rows per page.
    EXPECT_EQ(printer.width(), 4800);
    EXPECT_EQ(printer.height(), 2100);
}

}  // namespace
}  // namespace controls
