#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "appcore/command_ids.h"
#include "desktop/controls/flex_grid.h"
#include "desktop/controls/numeric_edit.h"
#include "desktop/controls/testing/recording_page_sink.h"
#include "desktop/controls/up_down.h"
#include "desktop/shell/child_frame.h"
#include "desktop/ui/shared_printer.h"
#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "framework/context.h"
#include "framework/settings_files.h"
#include "framework/unit_systems_fixture.h"
#include "results/testing/detail_nodes.h"
#include "results/ui/campana_dlg_fv.h"
#include "results/ui/detail_views.h"
#include "results/ui/exch_det_doc.h"
#include "results/ui/exch_det_out_dlg.h"
#include "results/ui/ph_sketch.h"
#include "results/ui/results_opener.h"
#include "results/ui/testing/fake_opener.h"

namespace results {
namespace {

using controls::CMsflexgrid1;
using controls::CNumericEdit;
using controls::testing::PageOp;
using controls::testing::RecordingPageSink;
using ui::testing::Child;

// The prints drop the words before the name, so this title appears on paper as "Working1".
const char* const kViewsTitle = "Detailed Output - Working1";
const std::string kViews5600 =
    "This case of the selected variable is already in the list. Please select another one";
const std::string kViews1107 = "The value for X Min Scale is not valid. Correct it, please.";

// Holds the surroundings the windows need: units, configuration, scripted dialogs and an opener
// that knows both window names. It is built anew for each test, so boxes and dialog answers do not
// carry over.
class DetailViewsTest : public ::testing::Test {
protected:
    DetailViewsTest() {
        m_configuration.PROGRAMTITLE = "Calyx";
        // The shared printer outlives a single test, so its copies and output file are put back
        // before each one.
        ui::sharedPrinter().setCopyCount(1);
        ui::sharedPrinter().setOutputFileName({});
        m_opener.Add("Detailed", MakeDetailDocument, MakeExchangerDetailView);
        m_opener.Add("Summary", MakeDetailDocument, MakeCycleSummaryView);
    }

    // Passes the node on to the window and shows its frame. The result is null when no frame was
    // opened or when its view is not a View, so callers assert on it first.
    template <typename View>
    View* open(const std::string& docName, std::unique_ptr<framework::CResultsNode> node) {
        shell::CChildFrame* frame = OpenDetailWindow(docName, std::move(node), kViewsTitle);
        if (frame == nullptr)
            return nullptr;
        frame->show();
        return dynamic_cast<View*>(frame->GetView());
    }

    // The print dialog's answer: accepted, one copy.
    void acceptPrint() {
        // One step answers one dialog, so this is called before each print.
        m_runner.steps.push_back([](QDialog&) { return int(QDialog::Accepted); });
    }
    // The two header lines of the first printed page.
    std::vector<QString> header(const RecordingPageSink& sink) const {
        // A page with fewer than two texts gives empty strings, so that a test fails on its
        // comparison and not on an index out of range.
        const std::vector<QString> texts = sink.texts(0);
        return {texts.size() > 0 ? texts[0] : QString(), texts.size() > 1 ? texts[1] : QString()};
    }

    // The texts of the message boxes shown so far, oldest first, so a test also notices a box it
    // did not expect.
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const auto& box : m_presenter.boxes)
            out.push_back(box.text);
        return out;
    }

    // The units and the configuration are declared before m_context, which points to them: they
    // are built before it and destroyed after it.
    framework::CUnitSystems m_units = framework::testing::MakeTestUnits(0);
    framework::CConfiguration m_configuration;
    framework::ScopedContext m_context{{.unitSystems = &m_units, .configuration = &m_configuration}};
    ui::testing::ScriptedPresenter m_presenter;
    ui::testing::ScriptedDialogRunner m_runner;
    testing::FakeOpener m_opener;
};

// The controls that depend on there being a curve: disabled while the list is empty and enabled
// once it holds one.
const int kScaleControls[] = {1600, 1601, 1604, 1754, 1602, 1603, 1898, 1605, 1, 1861, 1857};

// A new window has taken the node out of its document, shows the first table with Position chosen
// and has an empty curve list, so the scale controls are disabled.
TEST_F(DetailViewsTest, ADetailWindowTakesTheNodeAndStartsWithoutAGraph) {
    auto* view = open<CExchDetOutDlg>("Detailed", testing::MakeDetailedExchangerNode());
    ASSERT_NE(view, nullptr);
    auto& document = static_cast<CExchDetDoc&>(m_opener.frames.back()->GetDocument());
    EXPECT_EQ(document.ReleaseNode(), nullptr) << "the view owns the node";
    EXPECT_EQ(document.GetTitle(), kViewsTitle);

    EXPECT_TRUE(Child<QRadioButton>(*view, 1468)->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(*view, 1933)->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(*view, 1939)->isChecked());
    EXPECT_EQ(Child<QComboBox>(*view, 1596)->currentText(), "Position");
    EXPECT_EQ(Child<QComboBox>(*view, 1596)->count(), 5);
    auto* values = Child<CMsflexgrid1>(*view, 1599);
    EXPECT_EQ(values->GetTextMatrix(1, 0), "Case 1");
    auto* curves = Child<CMsflexgrid1>(*view, 1616);
    EXPECT_EQ(curves->GetRows(), 6);
    EXPECT_EQ(curves->GetCols(), 1);
    EXPECT_EQ(curves->GetFixedRows(), 0);
    EXPECT_NEAR(curves->GetColWidth(0), 3400, 15);  // whole pixels
    for (const int id : kScaleControls) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Child<QWidget>(*view, id)->isEnabled());
    }

    // The Wall radio alone stays set; its table has no Temperature label.
    Child<QComboBox>(*view, 1596)->setCurrentIndex(1);
    Child<QRadioButton>(*view, 1939)->click();
    EXPECT_FALSE(Child<QRadioButton>(*view, 1468)->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(*view, 1939)->isChecked());
    EXPECT_EQ(Child<QComboBox>(*view, 1596)->currentText(), "Position");

    // Save is claimed and disabled at the same time, so both answers are checked.
    EXPECT_TRUE(view->handles(appcore::cmd::kSave));
    EXPECT_FALSE(view->isEnabled(appcore::cmd::kSave));
    EXPECT_FALSE(view->isEnabled(appcore::cmd::kSaveAs));
    EXPECT_TRUE(view->isEnabled(appcore::cmd::kToolClose));
}

// Follows the curve list from empty to two curves and back, and checks after each step that the
// logic's curves, the rows of the list and the enabled controls agree.
TEST_F(DetailViewsTest, CurvesFillTheListInSeriesColoursAndEnableTheScales) {
    auto* view = open<CExchDetOutDlg>("Detailed", testing::MakeDetailedExchangerNode());
    ASSERT_NE(view, nullptr);
    Child<QComboBox>(*view, 1596)->setCurrentIndex(1);  // Temperature
    auto* values = Child<CMsflexgrid1>(*view, 1599);
    auto* add = Child<QPushButton>(*view, 1598);
    // The header row adds nothing.
    values->SetRow(0);
    add->click();
    EXPECT_EQ(view->Logic().Curves().size(), 0u);
    // Button 1598 adds the curve of the current row, so the row is set before each click.
    values->SetRow(1);
    add->click();
    values->SetRow(2);
    add->click();
    add->click();
    // Row 2 was added twice; the second click raises this one box and adds nothing, as the count
    // of two further down confirms.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kViews5600});

    auto* curves = Child<CMsflexgrid1>(*view, 1616);
    // The colours are written with blue in the high byte and red in the low one, so 0x0000FF is
    // red.
    const std::uint32_t red = 0x0000FF, green = 0x00FF00;
    const std::pair<std::string, std::uint32_t> expected[] = {{"Refrigerant Temperature Case 1", red},
                                                              {"Refrigerant Temperature Case 2", green}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(curves->GetTextMatrix(i, 0), expected[i].first);
        // GetCellFlag reads the current cell, so the row has to be chosen first.
        curves->SetRow(i);
        EXPECT_TRUE(curves->GetCellFlag());
        // The expected colour is taken apart byte by byte, red from the lowest: 0x00FF00 becomes
        // (0, 255, 0). The mask drops the alpha that rgb() puts in the top byte.
        EXPECT_EQ(
            curves->item(i, 0)->foreground().color().rgb() & 0xFFFFFF,
            QColor(expected[i].second & 0xFF, (expected[i].second >> 8) & 0xFF, expected[i].second >> 16).rgb() &
                0xFFFFFF);
    }
    for (const int id : kScaleControls) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Child<QWidget>(*view, id)->isEnabled());
    }
    EXPECT_EQ(Child<CNumericEdit>(*view, 1600)->text(), "1.0");
    EXPECT_EQ(Child<CNumericEdit>(*view, 1601)->text(), "5.0");

    // The empty sixth row removes nothing; the second row removes its curve.
    curves->SetRow(5);
    Child<QPushButton>(*view, 1532)->click();
    EXPECT_EQ(view->Logic().Curves().size(), 2u);
    curves->SetRow(1);
    Child<QPushButton>(*view, 1532)->click();
    // With row 1 removed, the first curve keeps its row and the second row is blank again.
    ASSERT_EQ(view->Logic().Curves().size(), 1u);
    EXPECT_EQ(curves->GetTextMatrix(0, 0), expected[0].first);
    EXPECT_EQ(curves->GetTextMatrix(1, 0), "");

    // This button empties the whole list, after which the scales must be disabled as they were at
    // the start.
    Child<QPushButton>(*view, 1844)->click();
    EXPECT_TRUE(view->Logic().Curves().empty());
    EXPECT_EQ(curves->GetTextMatrix(0, 0), "");
    for (const int id : kScaleControls) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Child<QWidget>(*view, id)->isEnabled());
    }
}

// Checks that a refused scale value is reported and gets the focus, and that the arrows move the
// values by a fixed step.
TEST_F(DetailViewsTest, ApplyFocusesTheRefusedEditAndSpinsShowTheStep) {
    auto* view = open<CExchDetOutDlg>("Detailed", testing::MakeDetailedExchangerNode());
    ASSERT_NE(view, nullptr);
    // A widget has the focus only in the active window, so the hasFocus check below depends on
    // this.
    QApplication::setActiveWindow(view->window());
    Child<QComboBox>(*view, 1596)->setCurrentIndex(1);
    Child<CMsflexgrid1>(*view, 1599)->SetRow(1);
    // The scale controls are disabled without a curve, so one is added before they are used.
    Child<QPushButton>(*view, 1598)->click();

    auto* xMin = Child<CNumericEdit>(*view, 1600);
    xMin->setText(QStringLiteral("4.5"));
    Child<QPushButton>(*view, 1)->click();
    // A single box, and the edit it speaks of has the focus, ready to be corrected.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kViews1107});
    EXPECT_TRUE(xMin->hasFocus());

    // Default Scales puts 1.0 back; the up arrow (negative delta) raises it.
    Child<QPushButton>(*view, 1861)->click();
    EXPECT_EQ(xMin->text(), "1.0");
    // The step is 0.5: one click up takes 1.0 to 1.5, and two clicks down take 5.0 to 4.0.
    Child<controls::UpDown>(*view, 1602)->upButton()->click();
    EXPECT_EQ(xMin->text(), "1.5");
    Child<controls::UpDown>(*view, 1603)->downButton()->click();
    Child<controls::UpDown>(*view, 1603)->downButton()->click();
    EXPECT_EQ(Child<CNumericEdit>(*view, 1601)->text(), "4.0");
}

// Prints the results by button and by menu command and then the graph, and compares the titles at
// the head of the page.
TEST_F(DetailViewsTest, PrintsCarryTheCutTitles) {
    auto* view = open<CExchDetOutDlg>("Detailed", testing::MakeDetailedExchangerNode());
    ASSERT_NE(view, nullptr);
    Child<QComboBox>(*view, 1596)->setCurrentIndex(1);
    Child<CMsflexgrid1>(*view, 1599)->SetRow(1);
    Child<QPushButton>(*view, 1598)->click();
    struct Row {
        const char* what;
        std::function<void()> print;
        QString title;
    };
    // The button and the menu command must print the same report under the same title. The graph's
    // title ends after the window's name, without the table and the variable.
    const Row rows[] = {
        {"results", [&] { Child<QPushButton>(*view, 1853)->click(); },
         QStringLiteral("Calyx: Detailed Output -  - Refrigerant: Temperature")},
        {"menu print", [&] { view->execute(appcore::cmd::kPrint); },
         QStringLiteral("Calyx: Detailed Output -  - Refrigerant: Temperature")},
        {"graph", [&] { Child<QPushButton>(*view, 1857)->click(); }, QStringLiteral("Calyx: Detailed Output - ")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The sink is not handed to the view, so it has to exist before the print starts. A new
        // one for each row keeps the pages apart.
        RecordingPageSink sink;
        acceptPrint();
        row.print();
        ASSERT_FALSE(sink.ops.empty());
        EXPECT_EQ(sink.ops.front().text, row.title);
        const auto lines = header(sink);
        EXPECT_EQ(lines[0], row.title);
        // Only the start is compared: what follows the name is not part of this test.
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Working1 - "))) << lines[1].toStdString();
    }
    // Each of the three prints asked exactly once.
    EXPECT_EQ(sizeof(rows) / sizeof(rows[0]), m_runner.ran.size());
}

// The detail windows of a study whose name the code page cannot hold print
// it as their windows show it, and the print dialog offers its name.
TEST_F(DetailViewsTest, PrintsNameTheStudysFileAsTheWindowShowsIt) {
    // The two names differ only in the letters lost from the first, so a print that used the wrong
    // one would be caught.
    const std::string title = "Detailed Output - /home/u/.tcf";
    const std::string shown = "Detailed Output - /home/u/Цикл.tcf";
    QString docName;
    const auto acceptNoting = [&] {
        // The document name is read while the dialog is open, as that is when the user would see
        // it. The cast relies on the print dialog being the only dialog that runs here.
        m_runner.steps.push_back([&](QDialog& dialog) {
            docName = static_cast<QPrintDialog&>(dialog).printer()->docName();
            return int(QDialog::Accepted);
        });
    };

    shell::CChildFrame* frame = OpenDetailWindow("Detailed", testing::MakeDetailedExchangerNode(), title, shown);
    ASSERT_NE(frame, nullptr);
    frame->show();
    auto* exchanger = dynamic_cast<CExchDetOutDlg*>(frame->GetView());
    Child<QComboBox>(*exchanger, 1596)->setCurrentIndex(1);
    Child<CMsflexgrid1>(*exchanger, 1599)->SetRow(1);
    Child<QPushButton>(*exchanger, 1598)->click();
    // The results and the graph are printed by different buttons, and both must use the shown
    // name.
    for (const int button : {1853, 1857}) {
        SCOPED_TRACE(button);
        RecordingPageSink sink;
        acceptNoting();
        Child<QPushButton>(*exchanger, button)->click();
        const auto lines = header(sink);
        EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8("/home/u/Цикл.tcf - "))) << lines[1].toStdString();
        // The page carries the whole path, the dialog only the file name at its end.
        EXPECT_EQ(docName, QString::fromUtf8("Цикл.tcf"));
    }

    // The same names are now given to the other kind of window, whose second header line starts
    // with a separator before the path.
    frame = OpenDetailWindow("Summary", testing::MakeStatePointsNode(), title, shown);
    ASSERT_NE(frame, nullptr);
    frame->show();
    RecordingPageSink sink;
    acceptNoting();
    Child<QPushButton>(*frame->GetView(), 1840)->click();
    const auto lines = header(sink);
    EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8(" - /home/u/Цикл.tcf - "))) << lines[1].toStdString();
    EXPECT_EQ(docName, QString::fromUtf8("Цикл.tcf"));
}

// Walks through one window in the order a user might: a point, another case, all points, another
// case, a single point again, then print and copy. Each step starts from the state the previous
// one left, so their order matters.
TEST_F(DetailViewsTest, ASummaryWindowFollowsItsRadiosCasesAndShowAll) {
    auto* view = open<CCampanaDlgFV>("Summary", testing::MakeStatePointsNode());
    ASSERT_NE(view, nullptr);
    auto* grid = Child<CMsflexgrid1>(*view, 1171);
    auto* cases = Child<QComboBox>(*view, 1593);
    // The indexes of the radios that are set: one entry for a single point, none after Show All.
    // Collecting them all also shows up two radios set at once.
    const auto checked = [&] {
        std::vector<int> out;
        for (std::size_t i = 0; i < kStatePointRadioIds.size(); ++i)
            if (Child<QRadioButton>(*view, kStatePointRadioIds[i])->isChecked())
                out.push_back(int(i));
        return out;
    };
    EXPECT_EQ(cases->count(), 3);
    EXPECT_EQ(cases->currentText(), "Case 1");
    EXPECT_EQ(checked(), std::vector<int>{0});
    // Two leading columns and one for the chosen point, whose values are thus in column 2.
    EXPECT_EQ(grid->GetCols(), 3);
    EXPECT_EQ(grid->GetTextMatrix(0, 2), "Point 1");

    Child<QRadioButton>(*view, 1467)->click();  // point 5
    // A change of case keeps the chosen point. The radio has index 5, and the grid counts from 1,
    // so its heading is "Point 6".
    cases->setCurrentIndex(1);
    EXPECT_EQ(checked(), std::vector<int>{5});
    EXPECT_EQ(grid->GetTextMatrix(0, 2), "Point 6");
    EXPECT_EQ(grid->GetTextMatrix(1, 2).substr(0, 3), "660");

    Child<QPushButton>(*view, 1607)->click();
    EXPECT_TRUE(checked().empty());
    // The two leading columns and all eleven points: 2 + 11 = 13.
    EXPECT_EQ(grid->GetCols(), 13);
    cases->setCurrentIndex(2);
    // A change of case keeps all points on show too; the last of them, index 10, is in column 2 +
    // 10 = 12.
    EXPECT_EQ(grid->GetCols(), 13);
    EXPECT_EQ(grid->GetTextMatrix(1, 12).substr(0, 4), "1320");

    Child<QRadioButton>(*view, 1502)->click();  // point 10
    EXPECT_EQ(checked(), std::vector<int>{10});
    // Choosing one point ends the display of all of them, so the grid goes back from 13 columns to
    // 3.
    EXPECT_EQ(grid->GetCols(), 3);

    RecordingPageSink sink;
    acceptPrint();
    Child<QPushButton>(*view, 1840)->click();
    const auto lines = header(sink);
    // The title names the case chosen last: index 2 of the list is Case 3.
    EXPECT_EQ(lines[0], QStringLiteral("Calyx: PH Diagram Case 3"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral(" - Working1 - "))) << lines[1].toStdString();

    // Copy takes the selected cell: point 10's pressure of case 3.
    grid->SetRow(1);
    grid->SetCol(2);
    // Emptied first, so that the comparison sees this copy alone.
    ui::testing::testClipboard().texts.clear();
    view->execute(appcore::cmd::kCopy);
    EXPECT_EQ(ui::testing::testClipboard().texts, std::vector<std::string>{"1320\n"});
    EXPECT_FALSE(view->isEnabled(appcore::cmd::kSave));
}

// Checks the drawn sketch in three ways: no number lies on a coloured line, under a radio button
// or over another number.
TEST_F(DetailViewsTest, TheSketchWritesEveryPointNumberClearOfLinesButtonsAndOtherNumbers) {
    auto* view = open<CCampanaDlgFV>("Summary", testing::MakeStatePointsNode());
    ASSERT_NE(view, nullptr);
    auto* sketch = view->findChild<PhSketch*>(QStringLiteral("c1633"));
    ASSERT_NE(sketch, nullptr);
    // Only the sketch is in this picture. The radios are its siblings, not its children, so they
    // are checked further down by their geometry.
    const QImage image = sketch->grab().toImage();
    const std::array<QRect, 11> labels = sketch->LabelRects();
    const QRect inside(QPoint(0, 0), image.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        const QRect label = labels[i];
        // Asserted because the pixels of the label are read from the image next.
        ASSERT_TRUE(inside.contains(label));
        // The dome and the cycle are the only coloured ink; numbers are black.
        int coloured = 0;
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts as coloured when its strongest and weakest channels differ by
                // more than 40. Black, white and the greys of smoothed text have nearly equal
                // channels and are not counted, while pure red differs by 255.
                coloured +=
                    std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40;
            }
        EXPECT_EQ(coloured, 0);
        // The radio buttons are drawn over the points.
        for (const QRadioButton* radio : view->findChildren<QRadioButton*>()) {
            QStyleOptionButton option;
            option.initFrom(radio);
            const QRect circle = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
            // The indicator's rectangle is relative to its radio, so it is moved by the radio's
            // corner, converted from the view's coordinates to the sketch's, where the labels are
            // measured.
            const QRectF button = QRectF(circle).translated(sketch->mapFrom(view, radio->geometry().topLeft()));
            const QRectF box(label);
            // Clamping the button's centre to the label gives the label's nearest point, and the
            // distance to it must exceed the button's radius. For a label from x 20 to 30 and a
            // centre at x 14 on the same height, dx is 6 and dy 0, so a button 10 wide, with
            // radius 5, stays clear.
            const double dx = std::clamp(button.center().x(), box.left(), box.right()) - button.center().x();
            const double dy = std::clamp(button.center().y(), box.top(), box.bottom()) - button.center().y();
            EXPECT_GT(std::hypot(dx, dy), button.width() / 2) << radio->objectName().toStdString();
        }
        // Compares with the earlier labels only, so each pair is tested once.
        for (std::size_t k = 0; k < i; ++k)
            EXPECT_FALSE(labels[k].intersects(label)) << k;
    }
}

// With a node of three points, the radios of indexes 0 to 2 can be chosen and the other eight are
// disabled.
TEST_F(DetailViewsTest, ASummaryOfFewerPointsDisablesTheOthers) {
    auto* view = open<CCampanaDlgFV>("Summary", testing::MakeStatePointsNode(3));
    ASSERT_NE(view, nullptr);
    for (std::size_t i = 0; i < kStatePointRadioIds.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Child<QRadioButton>(*view, kStatePointRadioIds[i])->isEnabled(), i < 3);
    }
    Child<QPushButton>(*view, 1607)->click();
    // Show All gives columns to the points that exist, not to all eleven: 2 + 3 = 5.
    EXPECT_EQ(Child<CMsflexgrid1>(*view, 1171)->GetCols(), 5);
}

}  // namespace
}  // namespace results
