/*
 * Drives the saturation and superheated windows through their real controls: the tests type, click
 * and turn the wheel, then read back the edits, the message boxes and the results windows. Most of
 * them set up a ViewGround before the view, since the edits bind to the unit systems that are
 * current at that moment. Results windows go to a recording opener, boxes to a scripted presenter
 * and dialogs to a scripted runner, so what would be shown to a user can be checked and answered
 * in code. Controls are found by their numbers, written out or taken from the logic's constants.
 */
#include "fluids/ui/property_study_dlg.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "appcore/command_ids.h"
#include "desktop/controls/flex_grid.h"
#include "desktop/controls/variable_edit.h"
#include "desktop/shell/calyx_app.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/doc_template.h"
#include "desktop/shell/document.h"
#include "desktop/shell/document_opener.h"
#include "desktop/shell/testing/shell_fixture.h"
#include "desktop/ui/qt_text.h"
#include "desktop/ui/testing/child_by_id.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "desktop/ui/testing/wheel_step.h"
#include "fluids/testing/property_study.h"
#include "results/ui/results_doc.h"
#include "results/ui/results_view.h"
#include "results/ui/testing/fake_opener.h"

namespace fluids {
namespace {

using namespace fluids::testing;
using results::testing::SetTakingView;

// For texts read from Qt controls. Box and grid texts are Windows-1252, so there the sign is
// converted or written as a byte.
const QString kCelsius = QStringLiteral("\u00B0C");

// The unit systems of the study windows for one test, with results windows
// that open through a recording opener.
struct ViewGround {
    ViewGround() : scope({.unitSystems = &TestUnits()}) {
        // The unit systems are shared between tests, so the first system is chosen anew each time;
        // the expected texts in °C and kPa rest on it.
        TestUnits().SetCurrentSystem(0);
        // The study asks for its results window by this name. The view made here keeps the set it
        // is given, so that a test can read the numbers without a grid.
        opener.Add(
            "Working Results", [] { return std::make_unique<results::CResultsDoc>(); },
            [](shell::CDocument& d) { return new SetTakingView(d); });
        document.SetTitle("Saturation1");
    }
    // The cast holds because the constructor registers no other kind of view. The set stays with
    // its view, and an index beyond the windows opened throws.
    const framework::CResultsSet* OpenedSet(std::size_t i) const {
        return static_cast<SetTakingView*>(opener.frames.at(i)->GetView())->set.get();
    }

    // Declared first and so destroyed last: the unit systems stay current while the opened windows
    // and the document go.
    framework::ScopedContext scope;
    results::testing::FakeOpener opener;
    shell::CCalyxDoc document;
};

using ui::testing::Child;

// Labels and edits share one range of ids, so a single call can read a caption, a value or a unit.
// An id without a label is taken to be an edit.
QString Text(QWidget& view, int id) {
    if (auto* label = view.findChild<QLabel*>(QStringLiteral("c%1").arg(id)))
        return label->text();
    return Child<QLineEdit>(view, id)->text();
}

// Sends real key presses, so the edit's own key handling takes part, which setText would pass by.
void Type(QWidget& view, int id, const QString& text) {
    QLineEdit* edit = Child<QLineEdit>(view, id);
    edit->clear();
    QTest::keyClicks(edit, text);
}

QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Follows one window through several switches, each step building on the texts left by the one
// before.
TEST(SaturationViewTest, OpensOnR22AndTheRadiosRebindTheEdits) {
    StudyBin bin;
    ViewGround ground;
    CSaturationFV view(ground.document, TestDatabase());

    QComboBox* list = Child<QComboBox>(view, 1023);
    // The database's order, in which capitals come before small letters and "R113" before "R14".
    // The superheated window lists the same five names differently.
    EXPECT_EQ(Items(list), (QStringList{"R113", "R134a", "R14", "R22", "b"}));
    EXPECT_EQ(list->currentText().toStdString(), "R22");
    EXPECT_EQ(Child<QPushButton>(view, 1263)->text(), "&Info");
    QRadioButton* byTemperature = Child<QRadioButton>(view, 1110);
    QRadioButton* byPressure = Child<QRadioButton>(view, 1116);
    EXPECT_EQ(byTemperature->text(), "Saturation Properties vs Temperature");
    EXPECT_EQ(byPressure->text(), "Saturation Properties vs Pressure");
    EXPECT_TRUE(byTemperature->isChecked());
    EXPECT_FALSE(byPressure->isChecked());
    // Reads the form row by row as caption, edit and unit; 1010, 1003 and 1012 make up the first
    // row.
    const auto expectForm = [&](const QStringList& texts) {
        const int ids[] = {1010, 1003, 1012, 1015, 1005, 1017, 1019, 1007, 1021};
        QStringList shown;
        for (int id : ids)
            shown << Text(view, id);
        EXPECT_EQ(shown, texts);
    };
    // The step is a difference of temperatures, hence K beside the limits in °C.
    expectForm({"Initial Temperature", "0.00", kCelsius, "Final Temperature", "0.00", kCelsius,
                "Step size:", "1.00", "K"});

    QTest::mouseClick(byPressure, Qt::LeftButton);
    EXPECT_TRUE(byPressure->isChecked());
    EXPECT_FALSE(byTemperature->isChecked());
    expectForm(
        {"Initial Pressure", "100.00", "kPa", "Final Pressure", "100.00", "kPa", "Step size:", "100.00", "kPa"});

    // A value typed for one series stays with it, as typed, across a switch
    // and back.
    Type(view, 1003, "20");
    QTest::mouseClick(byTemperature, Qt::LeftButton);
    expectForm({"Initial Temperature", "0.00", kCelsius, "Final Temperature", "0.00", kCelsius,
                "Step size:", "1.00", "K"});
    // The value returns as "20", not as "20.00": it is kept as typed and not formatted again.
    QTest::mouseClick(byPressure, Qt::LeftButton);
    expectForm({"Initial Pressure", "20", "kPa", "Final Pressure", "100.00", "kPa", "Step size:", "100.00", "kPa"});

    // A switch judges nothing: a text that is no number goes with its series
    // without a box. Calculate over the other series refuses it, its series
    // shown again with the text.
    {
        // Lives in a block of its own, so that the presenter made further down starts without
        // boxes.
        ui::testing::ScriptedPresenter presenter;
        // Each key can belong to a number, so all of them are taken; only the whole text is none.
        Type(view, 1005, "4.5.1");
        QTest::mouseClick(byTemperature, Qt::LeftButton);
        EXPECT_TRUE(presenter.boxes.empty());
        EXPECT_TRUE(byTemperature->isChecked());
        expectForm({"Initial Temperature", "0.00", kCelsius, "Final Temperature", "0.00", kCelsius,
                    "Step size:", "1.00", "K"});
        // The temperature series is in front and in order. The refusal comes from the pressure
        // series behind it, which is brought forward so that the user sees the text meant.
        view.execute(appcore::cmd::kCalculate);
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, "\"4.5.1\" is not a number this box takes.");
        EXPECT_TRUE(byPressure->isChecked());
        EXPECT_FALSE(byTemperature->isChecked());
        expectForm(
            {"Initial Pressure", "20", "kPa", "Final Pressure", "4.5.1", "kPa", "Step size:", "100.00", "kPa"});
        EXPECT_TRUE(ground.opener.opened.empty());
    }
    // Puts a valid number back, so that the steps below start from a form without a refused text.
    Type(view, 1005, "100");
    QTest::mouseClick(byTemperature, Qt::LeftButton);
    expectForm({"Initial Temperature", "0.00", kCelsius, "Final Temperature", "0.00", kCelsius,
                "Step size:", "1.00", "K"});

    // A key that can belong to a number is kept as typed, without a box,
    // in every edit: the pressure's step, which takes no sign, shows the
    // "-" for Calculate to refuse rather than splicing "5".
    Type(view, 1003, "-5");
    EXPECT_EQ(Text(view, 1003), "-5");
    // Edit 1007 is the step of whichever series is in front, so the pressure series has to be
    // shown before its step can be tried.
    QTest::mouseClick(byPressure, Qt::LeftButton);
    ui::testing::ScriptedPresenter presenter;
    Type(view, 1007, "-5");
    EXPECT_EQ(Text(view, 1007), "-5");
    EXPECT_TRUE(presenter.boxes.empty());
}

// The wheel over the refrigerant list takes the edit being typed in first:
// a text that is no number keeps the refrigerant, said once.
TEST(SaturationViewTest, TheWheelOverTheRefrigerantListJudgesTheEditFirst) {
    StudyBin bin;
    ViewGround ground;
    CSaturationFV view(ground.document, TestDatabase());
    // The edit is judged as the one being typed in, which takes a window that is active and can
    // hold the focus.
    ASSERT_TRUE(ui::testing::ShowActive(view));
    QLineEdit* edit = Child<QLineEdit>(view, 1003);
    edit->setFocus();
    // The start of a number such as 1E5: every key is acceptable, but the text is not yet a
    // number.
    Type(view, 1003, "1E");
    QComboBox* list = Child<QComboBox>(view, 1023);
    ui::testing::ScriptedPresenter presenter;
    ui::testing::WheelStepOver(*list);
    // Exactly one box: the wheel and the edit's own leave rules must not both report the same
    // text.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "\"1E\" is not a number this box takes.");
    EXPECT_EQ(list->currentText().toStdString(), "R22");
    EXPECT_EQ(edit->text(), "1E");
    // The focus stays in the edit, so the text can be corrected at once.
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

// From -23.15 °C to 26.85 °C is 250 K to 300 K; in steps of 1 K, with both ends counted, that
// makes 51 points.
TEST(SaturationViewTest, CalculateOpensTheLibrarysTableInAResultsWindow) {
    StudyBin bin;
    ViewGround ground;
    CSaturationFV view(ground.document, TestDatabase());
    Type(view, 1003, "-23.15");
    Type(view, 1005, "26.85");
    Type(view, 1007, "1");
    ASSERT_TRUE(view.handles(appcore::cmd::kCalculate));
    ASSERT_TRUE(view.isEnabled(appcore::cmd::kToolCalculate));
    view.execute(appcore::cmd::kCalculate);

    ASSERT_EQ(ground.opener.opened, std::vector<std::string>{"Working Results"});
    // The document's title carries over into that of the results window.
    EXPECT_EQ(ground.opener.frames[0]->GetDocument().GetTitle(), "Results - Saturation1");
    const framework::CResultsSet* set = ground.OpenedSet(0);
    ASSERT_NE(set, nullptr);
    const std::vector<double> temperatures = ColumnValues(*set, "Temperature");
    ASSERT_EQ(temperatures.size(), 51u);
    // The set holds kelvin although the inputs were typed in °C. The small tolerance allows for
    // rounding in the conversion.
    EXPECT_NEAR(temperatures.front(), 250.0, 1e-9);
    EXPECT_NEAR(temperatures.back(), 300.0, 1e-9);
    EXPECT_EQ(ColumnValues(*set, "Bubble Pressure").size(), 51u);
}

// Builds its ground by hand, because here the opener must make the real results view with its
// grid, where ViewGround registers one that only keeps the set.
TEST(SaturationViewTest, TheResultsWindowShowsEveryPointOfTheTable) {
    StudyBin bin;
    framework::ScopedContext scope({.unitSystems = &TestUnits()});
    TestUnits().SetCurrentSystem(0);
    results::testing::FakeOpener opener;
    opener.Add(
        "Working Results", [] { return std::make_unique<results::CResultsDoc>(); },
        [](shell::CDocument& d) {
            return new results::CResultsRealCycleDlg(static_cast<results::CResultsDoc&>(d));
        });
    shell::CCalyxDoc document;
    document.SetTitle("Saturation1");
    CSaturationFV view(document, TestDatabase());
    Type(view, 1003, "-23.15");
    Type(view, 1005, "26.85");
    Type(view, 1007, "1");
    view.execute(appcore::cmd::kCalculate);

    ASSERT_EQ(opener.frames.size(), 1u);
    auto* results = dynamic_cast<results::CResultsRealCycleDlg*>(opener.frames[0]->GetView());
    ASSERT_NE(results, nullptr);
    controls::CMsflexgrid1* grid = results->GridInFront();
    ASSERT_NE(grid, nullptr);
    // One column per point after the label and unit columns, the series
    // from its first to its last temperature in the current unit.
    ASSERT_EQ(grid->GetCols(), 2 + 51);
    EXPECT_EQ(grid->GetTextMatrix(0, 2), "Case 1");
    EXPECT_EQ(grid->GetTextMatrix(0, 52), "Case 51");
    // The row is found by its label, so the test does not depend on the order of the properties.
    // Row 0 holds the case headings, and -1 remains if no row matches, which the assertion below
    // catches.
    int temperatureRow = -1;
    for (int r = 1; r < grid->GetRows() && temperatureRow < 0; ++r)
        if (grid->GetTextMatrix(r, 0) == "Temperature")
            temperatureRow = r;
    ASSERT_GE(temperatureRow, 1);
    // The literal is split because a hex escape takes in every hex digit that follows: in one
    // piece, the C would become part of the escape.
    EXPECT_EQ(grid->GetTextMatrix(temperatureRow, 1),
              "\xB0"
              "C");  // grid texts are Windows-1252
    // The grid shows the unit of the form again, so the 250 K of the set reads -23.15.
    EXPECT_EQ(grid->GetTextMatrix(temperatureRow, 2), "-23.15");
    EXPECT_EQ(grid->GetTextMatrix(temperatureRow, 52), "26.85");
}

TEST(SaturationViewTest, ALibraryErrorShowsItsTextAndOpensNothing) {
    StudyBin bin;
    ViewGround ground;
    ui::testing::ScriptedPresenter presenter;
    CSaturationFV view(ground.document, TestDatabase());
    // R14 then R113: R14's lower limit stays (see the logic's tests), so the
    // library judges the temperature.
    Child<QComboBox>(view, 1023)->setCurrentText("R14");
    // Selecting by code counts as a change like one by the user, so the study goes through both
    // refrigerants in turn.
    Child<QComboBox>(view, 1023)->setCurrentText("R113");
    Type(view, 1003, "-50");
    Type(view, 1005, "-40");
    // The toolbar's id this time; it takes the same path as the menu's Calculate.
    view.execute(appcore::cmd::kToolCalculate);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    // A plain box, where a value refused by the form itself gets an error box.
    EXPECT_EQ(presenter.boxes[0].kind, ui::testing::ScriptedPresenter::Kind::plain);
    EXPECT_EQ(presenter.boxes[0].text,
              "The saturation temperature is lower than of the minimum temperature allowed.");
    EXPECT_TRUE(ground.opener.opened.empty());
}

TEST(SuperheatViewTest, ListsNamesAlphabeticallyAndShowsInfoForTheSelection) {
    StudyBin bin;
    ViewGround ground;
    CSuperheatFV view(ground.document, TestDatabase());
    QComboBox* list = Child<QComboBox>(view, 1170);
    // With case ignored, "b" sorts before every name in R; in the saturation window it comes last.
    EXPECT_EQ(Items(list), (QStringList{"b", "R113", "R134a", "R14", "R22"}));
    EXPECT_EQ(list->currentText().toStdString(), "R22");
    QStringList shown;
    // Four pairs of edit and unit. The captions of this window have no id and cannot be read this
    // way.
    for (int id : {1123, 1814, 1126, 1050, 1128, 1053, 1120, 1056})
        shown << Text(view, id);
    EXPECT_EQ(shown, (QStringList{"100.00", "kPa", "0.00", kCelsius, "0.00", kCelsius, "1.00", "K"}));

    ui::testing::ScriptedDialogRunner runner;
    QString shownName;
    // Runs in place of the user while the dialog is open. The name is copied out because the
    // dialog is gone once the click returns; the 0 is the dialog's result.
    runner.steps.push_back([&](QDialog& dialog) {
        shownName = dialog.findChild<QLabel*>(QStringLiteral("c1838"))->text();
        return 0;
    });
    // Changed after the window opened on R22, to show that the button goes by the present
    // selection.
    list->setCurrentText("R134a");
    QTest::mouseClick(Child<QPushButton>(view, 1263), Qt::LeftButton);
    EXPECT_EQ(runner.ran, std::vector<QString>{"CRefrigerantInfoDlg"});
    EXPECT_EQ(shownName, "R134a");
}

TEST(SuperheatViewTest, AFinalTemperatureAboveTheSuperheatedRangeIsRefusedOnItsEdit) {
    StudyBin bin;
    ViewGround ground;
    ui::testing::ScriptedPresenter presenter;
    CSuperheatFV view(ground.document, TestDatabase());
    view.show();
    // The initial temperature keeps its 0.00, so only the final one is out of range: 550 K less
    // 273.15 is 276.85 °C, and 300 is above it.
    Type(view, 1128, "300");
    Type(view, 1120, "10");
    view.execute(appcore::cmd::kCalculate);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              "Final Temperature must be lower than 276.85 " + ui::toCp1252(kCelsius) + ".");  // R22: 550 K
    // As every form refuses a value: an error box, and the edit's text
    // selected for a new one.
    EXPECT_EQ(presenter.boxes[0].kind, ui::testing::ScriptedPresenter::Kind::error);
    QLineEdit* final = Child<QLineEdit>(view, 1128);
    // Asks which child holds the focus within this window, so the window does not have to be the
    // active one.
    EXPECT_EQ(view.focusWidget(), final);
    EXPECT_EQ(final->selectedText(), QStringLiteral("300"));
    EXPECT_TRUE(ground.opener.opened.empty());

    // Now within range: 0 to 50 °C in steps of 10 gives 0, 10, 20, 30, 40 and 50, six points.
    Type(view, 1128, "50");
    view.execute(appcore::cmd::kCalculate);
    ASSERT_EQ(ground.opener.opened.size(), 1u);
    EXPECT_EQ(ColumnValues(*ground.OpenedSet(0), "Temperature").size(), 6u);
}

TEST(PropertyViewTest, CloseClosesTheWindowWithoutAQuestion) {
    StudyBin bin;
    ViewGround ground;
    auto document = std::make_unique<shell::CCalyxDoc>();
    // The reference stays good after the move below: the frame takes over the pointer, while the
    // document itself stays where it is.
    shell::CDocument& held = *document;
    auto* view = new CSuperheatFV(held, TestDatabase());
    shell::CChildFrame frame(std::move(document), view, "Calyx");
    // The frame is a local variable, so Qt must not delete it on closing; the checks after the
    // close need it too.
    frame.setAttribute(Qt::WA_DeleteOnClose, false);
    frame.show();
    ASSERT_TRUE(view->handles(appcore::cmd::kToolClose));
    view->execute(appcore::cmd::kToolClose);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(frame.m_bOpen, 0);
}

// A window holding a typed input asks before it closes, by Esc's way (the
// document closed by command) and the close box alike: No keeps it open
// with what was typed, Yes closes it. Untouched, it closes without asking.
TEST(PropertyViewTest, ClosingAWindowWithTypedInputsAsksFirst) {
    // The two ways out that the rows try: closing the document by command, and closing the frame
    // as its close box does.
    enum class Path { command, closeBox };
    const struct {
        const char* name;
        Path path;
        bool typed;
        int answer;
        bool closes;
    } rows[] = {{"Esc, untouched", Path::command, false, 0, true},
                {"Esc, typed, No", Path::command, true, framework::kIdNo, false},
                {"Esc, typed, Yes", Path::command, true, framework::kIdYes, true},
                {"close box, typed, No", Path::closeBox, true, framework::kIdNo, false},
                {"close box, typed, Yes", Path::closeBox, true, framework::kIdYes, true}};
    // Each row gets a new window, so no typed value or answer carries over to the next.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StudyBin bin;
        ViewGround ground;
        auto document = std::make_unique<shell::CCalyxDoc>();
        document->SetTitle("Superheated1");
        auto* view = new CSuperheatFV(*document, TestDatabase());
        shell::CChildFrame frame(std::move(document), view, "Calyx");
        frame.setAttribute(Qt::WA_DeleteOnClose, false);
        frame.show();
        ui::testing::ScriptedPresenter presenter;
        if (row.typed) {
            Type(*view, SuperheatLogic::kFinalEdit, QStringLiteral("45"));
            // An answer is queued only where a question is expected; an untouched window must
            // close without one.
            presenter.answers.push_back(row.answer);
        }
        if (row.path == Path::command)
            frame.CloseDocument();
        else
            frame.close();
        EXPECT_EQ(!frame.isVisible(), row.closes);
        if (!row.typed) {
            EXPECT_TRUE(presenter.boxes.empty());
            continue;
        }
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].kind, ui::testing::ScriptedPresenter::Kind::question);
        // No is the preset button, so a hasty Enter does not lose the inputs.
        EXPECT_TRUE(presenter.boxes[0].defaultNo);
        EXPECT_EQ(presenter.boxes[0].text, "Close Superheated1 and lose the inputs typed in it?");
        // The text is read only where the window stayed open.
        if (!row.closes) {
            EXPECT_EQ(Text(*view, SuperheatLogic::kFinalEdit), QStringLiteral("45"));
        }
    }
}

// A value typed for one series and kept by a click on the other is asked
// about before the window closes; No keeps it for its series.
TEST(SaturationViewTest, ClosingAsksForAValueTheOtherSeriesKeeps) {
    StudyBin bin;
    ViewGround ground;
    auto document = std::make_unique<shell::CCalyxDoc>();
    document->SetTitle("Saturation1");
    auto* view = new CSaturationFV(*document, TestDatabase());
    shell::CChildFrame frame(std::move(document), view, "Calyx");
    frame.setAttribute(Qt::WA_DeleteOnClose, false);
    frame.show();
    Type(*view, SaturationLogic::kFinalEdit, QStringLiteral("45"));
    QTest::mouseClick(Child<QRadioButton>(*view, SaturationLogic::kPressureRadio), Qt::LeftButton);
    // Makes sure the typed 45 is out of sight: the edit now shows the pressure's default, so the
    // question below can only come from the value kept for the temperature series.
    ASSERT_EQ(Text(*view, SaturationLogic::kFinalEdit), QStringLiteral("100.00"));
    ui::testing::ScriptedPresenter presenter;
    presenter.answers.push_back(framework::kIdNo);
    frame.close();
    EXPECT_TRUE(frame.isVisible());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Close Saturation1 and lose the inputs typed in it?");
    // Going back shows that No left the kept value with its series, not just the window on the
    // screen.
    QTest::mouseClick(Child<QRadioButton>(*view, SaturationLogic::kTemperatureRadio), Qt::LeftButton);
    EXPECT_EQ(Text(*view, SaturationLogic::kFinalEdit), QStringLiteral("45"));
}

// A window may go by any path while an edit holds the focus: the edit's
// leave rules then run while the window is being destroyed, after the
// study that owns the edit's variable.
TEST(PropertyViewTest, AWindowGoesWithTheFocusInAnEdit) {
    StudyBin bin;
    ViewGround ground;
    // Both windows are tried, since each constructor makes and hands over its own study.
    const std::function<QWidget*()> makers[] = {
        [&] { return new CSaturationFV(ground.document, TestDatabase()); },
        [&] { return new CSuperheatFV(ground.document, TestDatabase()); },
    };
    for (const auto& make : makers) {
        QWidget* view = make();
        // Only possible once the window exists, as its object name tells the two cases apart in a
        // failure.
        SCOPED_TRACE(view->objectName().toStdString());
        // Without an active window the edit would not get the focus, and its leave rules would not
        // run on destruction.
        ASSERT_TRUE(ui::testing::ShowActive(*view));
        auto* edit = view->findChild<controls::CVariableEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        ASSERT_TRUE(edit->hasFocus());
        // Leaves an empty text in the edit, so there is something to judge at the moment the focus
        // goes.
        edit->clear();
        // The check is that this returns at all: an edit that still read its variable here would
        // touch memory already freed.
        delete view;
    }
}

TEST(PropertyViewTest, TheTemplatesMakeTheseViewsInPlaceOfTheirPlaceholders) {
    // The views bind their edits to the current unit systems as they are built, so the ground is
    // needed although nothing below names it.
    ViewGround ground;
    shell::TemplateRegistry registry;
    for (const char* docName : {"Saturation", "Superheated", "Working"})
        shell::testing::AddTemplate(registry, 0, docName, docName);
    // Comes after the templates are added, because a missing one throws. "Working" is there to
    // show that other templates are left alone.
    RegisterPropertyViews(registry, TestDatabase());
    for (const char* docName : {"Saturation", "Superheated"}) {
        SCOPED_TRACE(docName);
        shell::CDocTemplate* docTemplate = registry.Find(docName);
        ASSERT_NE(docTemplate, nullptr);
        std::unique_ptr<shell::CDocument> document = docTemplate->CreateDocument();
        // Declared after the document and so destroyed before it, as the view's destructor still
        // calls the document.
        std::unique_ptr<QWidget> view(docTemplate->CreateView(*document));
        EXPECT_NE(dynamic_cast<CPropertyStudyDlg*>(view.get()), nullptr);
        // The std::string makes this a comparison of the texts; two plain literals would be
        // compared by address.
        EXPECT_EQ(view->objectName(), docName == std::string("Saturation") ? "CSaturationFV" : "CSuperheatFV");
    }
    std::unique_ptr<shell::CDocument> document = registry.Find("Working")->CreateDocument();
    std::unique_ptr<QWidget> other(registry.Find("Working")->CreateView(*document));
    // The template that was not named keeps its own view.
    EXPECT_EQ(dynamic_cast<CPropertyStudyDlg*>(other.get()), nullptr);
}

}  // namespace
}  // namespace fluids
