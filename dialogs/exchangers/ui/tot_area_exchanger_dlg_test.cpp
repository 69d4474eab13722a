// The total-area exchanger dialog driven through its controls, offscreen,
// over a real exchanger in both systems of the staged unit systems: Define
// and its results (0 without a complete spline library), the hint table,
// live stores and their undo, the checks' messages, "Plot Graph" through the
// graph dialog, "Save Exchanger", counts typed over others and the
// program's factory.
#include "dialogs/exchangers/ui/tot_area_exchanger_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "appcore/last_file_folder.h"
#include "charts/graph_data.h"
#include "components/heat_exchanger.h"
#include "desktop/controls/up_down.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/type_over.h"
#include "desktop/ui/testing/waits.h"
#include "dialogs/common/ui/dialog_test_support.h"
#include "dialogs/exchangers/heat_exchanger_test_support.h"
#include "dialogs/exchangers/tot_area_exchanger_form.h"
#include "dialogs/exchangers/ui/exchanger_dialog_factory.h"
#include "framework/named_variable.h"

namespace exchangers {
namespace {

using namespace exchangers::tot_area_exchanger_form;

namespace fs = std::filesystem;
using dialogs::testing::Child;
using dialogs::testing::Record;
using ui::testing::ScriptedDialogRunner;
using ui::testing::ScriptedFileChooser;
using ui::testing::ScriptedPresenter;

// StageLibrary links to this file unless a test names another one.
const fs::path kStagedLibrary = fs::path(CALYX_DATA_DIR) / "bin" / "libnumcore.so";

// 1 W/(m² K) in Btu/(h ft² °F) and 1 kg/s in lb/h, from the unit table's
// exact definitions.
constexpr double kUInImperial = 3600 * 0.3048 * 0.3048 / 1055.05585262 / 1.8;
// About 7936.64, so 100 kg/s reads about 793664 lb/h.
constexpr double kMassFlowInImperial = 3600 / 0.45359237;

// What the emptied-count tests set up: by points (5 points) or by
// polynomial (degree 3) over U by heat flux, the grid's rows typed in full.
struct CountGrid {
    const char* name;
    int correlation;  // 0 by points, 1 by polynomial
    // Control ids of the count's edit, of its arrows and of the grid the count lays out.
    int edit, arrows, grid;
    // Each pair is a grid row and its texts from column 1 on, since column 0 holds the captions.
    // The points grid is typed in rows 0 and 1, the coefficient grid in row 1 alone.
    std::vector<std::pair<int, std::vector<std::string>>> cells;
};
// The texts must match the counts StoreCountGrid stores: 5 points take five columns, and degree 3
// takes four coefficients, a0 to a3. The emptied-count test picks the entries by index, so their
// order matters as well.
const CountGrid kCountGrids[] = {
    {"points",
     0,
     kTotAreaPointsEdit,
     kTotAreaPointsArrows,
     kTotAreaPointsGrid,
     {{0, {"1000", "2000", "3000", "4000", "5000"}}, {1, {"100", "200", "300", "400", "500"}}}},
    {"degree", 1, kTotAreaDegreeEdit, kTotAreaDegreeArrows, kTotAreaCoefficientGrid, {{1, {"1", "2", "3", "4"}}}},
};

class TotAreaExchangerDlgTest : public ::testing::Test {
protected:
    // The last file folder outlives a single test, so it is cleared here and in the destructor: a
    // folder remembered by one test's "Save Exchanger" must not reach the next test.
    TotAreaExchangerDlgTest() {
        appcore::LastFileFolder().clear();
        m_exchanger.FindStringVariable("ExchangerType")->value = "TotArea";
    }
    ~TotAreaExchangerDlgTest() override { appcore::LastFileFolder().clear(); }

    // The current folder (each test has its own) holds the built library.
    static void StageLibrary(const fs::path& from = kStagedLibrary) {
        // create_symlink throws when the link already exists, so a test stages once, or removes
        // the old link first as the missing-library test does.
        fs::create_symlink(from, fs::current_path() / "libnumcore.so");
    }
    // Define over the exchanger; the step drives the open dialog and returns
    // the run's result.
    int Define(int hint, const std::function<int(CTotAreaExchangerDlg&)>& step, std::string* evaporator = nullptr,
               std::string* condenser = nullptr) {
        // Each call builds a new dialog, so nothing carries over between runs except what the
        // exchanger itself holds.
        CTotAreaExchangerDlg dialog;
        // Put at the front, so this step comes before any already queued. It holds references to
        // this call's dialog and step, so it has to run before Define returns.
        m_runner.steps.push_front([&](QDialog&) {
            dialog.show();
            return step(dialog);
        });
        return dialog.Define(&m_exchanger, hint, evaporator, condenser, false);
    }
    static void Click(QWidget& dialog, int id) {
        QTest::mouseClick(Child<QPushButton>(dialog, id), Qt::LeftButton);
    }
    // Replaces the whole text in one change, with no key events and no move of the focus. Tests
    // about half-typed counts need real keys and use the TypeOver and Empty helpers instead.
    static void Type(QWidget& dialog, int id, const char* text) {
        Child<QLineEdit>(dialog, id)->setText(QString::fromLatin1(text));
    }
    // The exchanger by points (5 points) or by polynomial (degree 3), U by
    // heat flux, each list with other values than the cells will hold.
    void StoreCountGrid(const CountGrid& counted) {
        m_exchanger.FindStringVariable("TAOptionCorrelation")->value = "UHeatFlux";
        m_exchanger.FindIntegerVariable("TACorrelation")->value = counted.correlation;
        m_exchanger.FindIntegerVariable("TANPoints")->value = 5;
        // Both counts and all three lists are set whichever correlation is chosen, so a row of the
        // table never sees what an earlier row's Ok left. Degree 3 goes with four coefficients.
        m_exchanger.FindIntegerVariable("TANDegree")->value = 3;
        for (framework::CRealArrayVariable* list : m_exchanger.ListsInArchiveOrder()) {
            if (list->GetKey() == "TAHeatFluxPoints")
                list->values = {1100, 1200, 1300, 1400, 1500};
            if (list->GetKey() == "TUAHeatFluxPoints")
                list->values = {11, 12, 13, 14, 15};
            if (list->GetKey() == "TAHeatFluxDegree")
                list->values = {10, 20, 30, 40};
        }
    }
    // texts[0] goes to column 1, past the caption column.
    static void TypeCells(controls::QtFormWindow& form, const CountGrid& counted) {
        for (const auto& [gridRow, texts] : counted.cells)
            for (std::size_t k = 0; k < texts.size(); ++k)
                form.SetGridText(counted.grid, gridRow, int(k) + 1, texts[k]);
    }

    // The order of these members matters: the context takes the address of m_units, and the
    // exchanger is built while that context is in force. They are destroyed in reverse, so the
    // exchanger goes first and the unit systems last.
    framework::CUnitSystems m_units = testing::StagedUnitSystem(0);
    framework::ScopedContext m_context{{.unitSystems = &m_units}};
    components::CHeatExchanger m_exchanger{"HE1"};
    // One runner serves the whole test, so its list of dialogs run grows over every Define the
    // test makes.
    ScriptedDialogRunner m_runner;
};

TEST_F(TotAreaExchangerDlgTest, WithoutACompleteLibraryDefineEndsWithZeroUnshown) {
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "a library without csplder" : "no library");
        // Removing a link that is not there is no error, so this also holds on the first pass; on
        // the second it clears the way for StageLibrary.
        fs::remove(fs::current_path() / "libnumcore.so");
        if (present)
            StageLibrary(CALYX_TEST_LIBRARY_WITHOUT_DERIVATIVE);
        ScriptedPresenter presenter;
        const std::string before = Record(m_exchanger);
        CTotAreaExchangerDlg dialog;
        // Called on the dialog directly, without the fixture's Define: no step may be queued,
        // because none is expected to run.
        EXPECT_EQ(dialog.Define(&m_exchanger, 2, nullptr, nullptr, false), 0);
        EXPECT_FALSE(dialog.isVisible());
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].kind, ScriptedPresenter::Kind::error);
        EXPECT_EQ(presenter.boxes[0].text, "Error Opening DLL.");
        EXPECT_EQ(Record(m_exchanger), before);
        // Nothing was ever handed to the runner, so the failure comes before the modal run and not
        // from a dialog opened and closed again.
        EXPECT_TRUE(m_runner.ran.empty());
    }
}

// The working mode by hint, and the captions and units of the system.
TEST_F(TotAreaExchangerDlgTest, TheHintTableInBothSystems) {
    StageLibrary();
    struct Row {
        int hint;
        std::string condenserName;
        // Whether both options can be changed, then which of them is checked.
        bool enabled, condenser, evaporator;
    };
    // Hint 0 fixes the condenser and 1 the evaporator. Hint 2 starts on the condenser and leaves
    // the choice open, unless the condenser's name is this exchanger's own: "he1" against "HE1"
    // locks it, so the case of the letters does not count. Hint 3 leaves the choice open with
    // neither option checked.
    const Row rows[] = {
        {0, "", false, true, false},    {1, "", false, false, true}, {2, "C", true, true, false},
        {2, "he1", false, true, false}, {3, "", true, false, false},
    };
    // 0xB2 is the superscript two in Latin-1, which is why these texts are read with fromLatin1;
    // as UTF-8 the lone byte would be invalid.
    const char* areaUnits[] = {"m\xB2", "ft\xB2"};
    for (const int system : {0, 1}) {
        // Switched before the dialog is built, so its captions and units are laid out in this
        // system.
        m_units.SetCurrentSystem(system);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::to_string(system) + ", hint " + std::to_string(row.hint) + " " + row.condenserName);
            // Define takes pointers to both names, so they are locals that outlive the call, made
            // anew for each row.
            std::string evaporator = "E", condenser = row.condenserName;
            Define(
                row.hint,
                [&](CTotAreaExchangerDlg& dialog) {
                    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Total Area HE"));
                    EXPECT_EQ(dialog.objectName(), QStringLiteral("CTotAreaExchangerDlg"));
                    auto* condenserOption = Child<QRadioButton>(dialog, kTotAreaCondenserOption);
                    auto* evaporatorOption = Child<QRadioButton>(dialog, kTotAreaEvaporatorOption);
                    EXPECT_EQ(condenserOption->isEnabled(), row.enabled);
                    EXPECT_EQ(evaporatorOption->isEnabled(), row.enabled);
                    EXPECT_EQ(condenserOption->isChecked(), row.condenser);
                    EXPECT_EQ(evaporatorOption->isChecked(), row.evaporator);
                    EXPECT_EQ(Child<QLabel>(dialog, kTotAreaAreaCaption)->text(),
                              QStringLiteral("Heat Transfer Area:"));
                    EXPECT_EQ(Child<QLabel>(dialog, kTotAreaAreaUnit)->text(),
                              QString::fromLatin1(areaUnits[system]));
                    EXPECT_EQ(Child<QComboBox>(dialog, kTotAreaOptionList)->currentText(),
                              QStringLiteral("Constant"));
                    return forms::kIdCancel;
                },
                &evaporator, &condenser);
        }
    }
}

TEST_F(TotAreaExchangerDlgTest, OkStoresAndCancelEscapeAndTheCloseBoxUndoTheLiveStores) {
    StageLibrary();
    const std::string before = Record(m_exchanger);
    const std::pair<const char*, std::function<void(CTotAreaExchangerDlg&)>> ways[] = {
        {"Cancel", [](CTotAreaExchangerDlg& d) { Click(d, forms::kIdCancel); }},
        {"Escape", [](CTotAreaExchangerDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close box", [](CTotAreaExchangerDlg& d) { d.close(); }},
    };
    // All three ways run over the same exchanger, so a store that one of them failed to undo would
    // also show up in the next pass.
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        // The way's name doubles as the file name, so each pass saves to a file of its own in the
        // test's folder.
        const int result = Define(2, [&run = way, file = std::string(name), this](CTotAreaExchangerDlg& dialog) {
            Type(dialog, kTotAreaFactorEdit, "2.5");
            // The edit writes to the exchanger while the dialog is open, before any button. That
            // is what makes an undo on Cancel necessary.
            EXPECT_DOUBLE_EQ(m_exchanger.FindRealVariable("TAEnhancementFactor")->value, 2.5) << "stored at once";
            QTest::mouseClick(Child<QRadioButton>(dialog, kTotAreaEvaporatorOption), Qt::LeftButton);
            // Save stores the whole correlation; Cancel takes it back too.
            ScriptedFileChooser chooser;
            chooser.answers = {QString::fromStdString((fs::current_path() / file).string())};
            Click(dialog, kTotAreaSaveButton);
            EXPECT_EQ(m_exchanger.FindIntegerVariable("Type")->value, 1) << "stored as Ok stores";
            // The result comes from the dialog and not from a constant, so it proves that the way
            // really ended the dialog with forms::kIdCancel. A result left at QDialog::Rejected,
            // which is 0, would fail below.
            run(dialog);
            return dialog.result();
        });
        EXPECT_EQ(result, forms::kIdCancel);
        EXPECT_EQ(Record(m_exchanger), before);
    }
    // Starts from the exchanger the last undo restored. The units are those of system 0, so the
    // 12.5 typed is also the 12.5 stored, and the evaporator option is stored as Type 1.
    const int result = Define(2, [](CTotAreaExchangerDlg& dialog) {
        Type(dialog, kTotAreaAreaEdit, "12.5");
        QTest::mouseClick(Child<QRadioButton>(dialog, kTotAreaEvaporatorOption), Qt::LeftButton);
        Click(dialog, forms::kIdOk);
        return dialog.result();
    });
    EXPECT_EQ(result, forms::kIdOk);
    EXPECT_DOUBLE_EQ(m_exchanger.FindRealVariable("TAHeatTransferArea")->value, 12.5);
    EXPECT_EQ(m_exchanger.FindIntegerVariable("Type")->value, 1);
}

// Checks in order: an empty point first, then a factor beyond its hard
// limit; the dialog stays open after each.
TEST_F(TotAreaExchangerDlgTest, ChecksShowTheirMessagesAndKeepTheDialogOpen) {
    StageLibrary();
    // By points with no point values stored, so the first Ok meets empty cells.
    m_exchanger.FindStringVariable("TAOptionCorrelation")->value = "UHeatFlux";
    m_exchanger.FindIntegerVariable("TACorrelation")->value = 0;
    ScriptedPresenter presenter;
    Define(2, [](CTotAreaExchangerDlg& dialog) {
        Click(dialog, forms::kIdOk);
        EXPECT_TRUE(dialog.isVisible());
        controls::QtFormWindow& form = dialog.Form();
        // Fills all three columns with 1000, 2000, 3000 over 100, 200, 300. The check for empty
        // points comes first, so it has to pass before the factor's limit is reached.
        for (int col = 1; col <= 3; ++col) {
            form.SetGridText(kTotAreaPointsGrid, 0, col, std::to_string(col * 1000));
            form.SetGridText(kTotAreaPointsGrid, 1, col, std::to_string(col * 100));
        }
        Type(dialog, kTotAreaFactorEdit, "3.5");
        // The second refusal is provoked through "Plot Graph" and not Ok, which shows that
        // plotting goes through the checks too.
        Click(dialog, kTotAreaPlotButton);
        EXPECT_TRUE(dialog.isVisible());
        return forms::kIdCancel;
    });
    // ASSERT rather than EXPECT, since the lines below index both boxes.
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].text, "You have to set values for all points.");
    EXPECT_EQ(presenter.boxes[1].kind, ScriptedPresenter::Kind::error);
    // Only the field's name is looked for, so the rest of the message can change without breaking
    // this test.
    EXPECT_NE(presenter.boxes[1].text.find("Enhancement Factor"), std::string::npos) << presenter.boxes[1].text;
}

// "Constant" with a0 = 1800 W/(m² K): U over the mass flow's hard limits
// (0 and 100 kg/s), both in display units.
TEST_F(TotAreaExchangerDlgTest, PlotGraphHandsTheCurveToTheGraphDialog) {
    StageLibrary();
    struct Row {
        int system;
        // The curve's last x and its constant U, as displayed in the row's system.
        double xMax, u;
        const char* xLabel;
        const char* yLabel;
    };
    // In imperial units the axis ends at about 793664 lb/h and U is about 317.0. The last label is
    // split after \xB0 because a hex escape takes every hex digit that follows: joined, the F of
    // °F would be read as part of the escape.
    const Row rows[] = {
        {0, 100, 1800, "Mass Flow (kg/s)", "U (W/(m\xB2 K))"},
        {1, 100 * kMassFlowInImperial, 1800 * kUInImperial, "Mass Flow (lb/h)",
         "U (Btu/(h ft\xB2 \xB0"
         "F))"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.system);
        m_units.SetCurrentSystem(row.system);
        Define(2, [&](CTotAreaExchangerDlg& dialog) {
            // Queued from inside the running step and before the click, because the graph dialog
            // runs while the click is still being handled. The outer step was put at the front, so
            // this one is left for the nested dialog.
            m_runner.steps.push_back([&](QDialog& graph) {
                EXPECT_EQ(graph.objectName(), QStringLiteral("CDialogGraph"));
                EXPECT_EQ(charts::GraphPointCount, 100);
                EXPECT_EQ(charts::GraphSeriesCount, 1);
                EXPECT_EQ(charts::GraphTitle, "U.vs.Q");
                EXPECT_EQ(charts::GraphXLabel, row.xLabel);
                EXPECT_EQ(charts::GraphYLabel, row.yLabel);
                EXPECT_DOUBLE_EQ(charts::GraphX[0], 0.0);
                // The tolerance is relative, since the two ends differ by a factor of almost 8000:
                // 1e-7 at 100 kg/s and about 8e-4 at 793664 lb/h.
                EXPECT_NEAR(charts::GraphX[99], row.xMax, 1e-9 * row.xMax);
                EXPECT_NEAR(charts::GraphY[0][0], row.u, 1e-6);
                // Index 99 is the last of the 100 points. With a0 alone, U is the same at both
                // ends of the range.
                EXPECT_NEAR(charts::GraphY[0][99], row.u, 1e-6);
                return forms::kIdOk;
            });
            Click(dialog, kTotAreaPlotButton);
            return forms::kIdCancel;
        });
    }
    // Two systems with two dialogs each, and the exchanger dialog ahead of the graph it opens.
    EXPECT_EQ(m_runner.ran,
              (std::vector<QString>{QStringLiteral("CTotAreaExchangerDlg"), QStringLiteral("CDialogGraph"),
                                    QStringLiteral("CTotAreaExchangerDlg"), QStringLiteral("CDialogGraph")}));
}

TEST_F(TotAreaExchangerDlgTest, SaveExchangerReportsAnUnwritableTarget) {
    StageLibrary();
    ScriptedPresenter presenter;
    ScriptedFileChooser chooser;
    // The folder does not exist, so opening the target fails with ENOENT.
    chooser.answers = {QStringLiteral("/no such folder/he.exc")};
    Define(0, [this](CTotAreaExchangerDlg& dialog) {
        Type(dialog, kTotAreaAreaEdit, "7");
        Click(dialog, kTotAreaSaveButton);
        EXPECT_TRUE(dialog.isVisible());
        // The stores come before the file is written, so they stand even though the save fails.
        EXPECT_DOUBLE_EQ(m_exchanger.FindRealVariable("TAHeatTransferArea")->value, 7.0) << "stored as Ok stores";
        return forms::kIdCancel;
    });
    ASSERT_EQ(chooser.filters.size(), 1u);
    EXPECT_EQ(chooser.filters[0], QStringLiteral("Exchanger Definition (*.exc);;All files (*)"));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    // The reason is taken from the standard library and not spelled out, so the test holds
    // wherever the system words ENOENT differently.
    EXPECT_EQ(presenter.boxes[0].text,
              "Error Saving File.\n/no such folder/he.exc: " + std::generic_category().message(ENOENT));
}

// A count typed over another lays out its grid only once committed, and the
// cells typed stay: "35" over 5 points never cuts the grid to 3, "12" over
// degree 2 never drops a2, and Ok stores what the cells hold.
TEST_F(TotAreaExchangerDlgTest, ACountTypedOverAnotherKeepsEveryCell) {
    StageLibrary();
    using Texts = std::vector<std::string>;
    struct Row {
        const char* name;
        int correlation;  // 0 by points, 1 by polynomial
        int edit, arrows, grid;
        // Points go from 3 to 5 in two steps; the degree stays at 2 and needs none.
        int ups;                                   // arrow steps up from the stored count (3 points, degree 2)
        const char* count;                         // the count then shown
        const char* over;                          // typed over it, beyond its limits
        std::vector<std::pair<int, Texts>> cells;  // grid rows typed in full
        std::vector<std::pair<const char*, std::vector<double>>> stored;  // by Ok
    };
    // The first key of each overtyped count is a valid count by itself: the 3 of "35" would leave
    // three of five points, and the 1 of "12" only a0 and a1. That passing value is what must not
    // reach the grid.
    const Row rows[] = {
        {"points",
         0,
         kTotAreaPointsEdit,
         kTotAreaPointsArrows,
         kTotAreaPointsGrid,
         2,
         "5",
         "35",
         {{0, {"1000", "2000", "3000", "4000", "5000"}}, {1, {"100", "200", "300", "400", "500"}}},
         {{"TAHeatFluxPoints", {1000, 2000, 3000, 4000, 5000}}, {"TUAHeatFluxPoints", {100, 200, 300, 400, 500}}}},
        {"degree",
         1,
         kTotAreaDegreeEdit,
         kTotAreaDegreeArrows,
         kTotAreaCoefficientGrid,
         0,
         "2",
         "12",
         {{1, {"1", "2", "3"}}},
         {{"TAHeatFluxDegree", {1, 2, 3}}}},
    };
    // Throws on an unknown key, so a misspelt one fails the test at once. The reference serves
    // both to preset the lists and to read them after Ok.
    const auto list = [this](const char* key) -> framework::CRealArrayVariable& {
        for (framework::CRealArrayVariable* one : m_exchanger.ListsInArchiveOrder())
            if (one->GetKey() == key)
                return *one;
        throw std::logic_error(key);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set again for each row, because the Ok of the row before has stored its own values in
        // the same exchanger.
        m_exchanger.FindStringVariable("TAOptionCorrelation")->value = "UHeatFlux";
        m_exchanger.FindIntegerVariable("TACorrelation")->value = row.correlation;
        m_exchanger.FindIntegerVariable("TANPoints")->value = 3;
        m_exchanger.FindIntegerVariable("TANDegree")->value = 2;
        list("TAHeatFluxPoints").values = {1100, 1200, 1300};
        list("TUAHeatFluxPoints").values = {11, 12, 13};
        list("TAHeatFluxDegree").values = {10, 20, 30};
        ScriptedPresenter presenter;
        const int result = Define(2, [&](CTotAreaExchangerDlg& dialog) {
            // Active, so that Tab leaves the edit.
            EXPECT_TRUE(ui::testing::ShowActive(dialog));
            controls::QtFormWindow& form = dialog.Form();
            // A negative delta is a step up, so two signals take 3 points to 5 and widen the grid
            // before its cells are typed.
            for (int i = 0; i < row.ups; ++i)
                emit Child<controls::UpDown>(dialog, row.arrows)->deltaPos(-1);
            auto* edit = Child<QLineEdit>(dialog, row.edit);
            EXPECT_EQ(edit->text(), QString::fromLatin1(row.count));
            for (const auto& [gridRow, texts] : row.cells)
                for (std::size_t k = 0; k < texts.size(); ++k)
                    form.SetGridText(row.grid, gridRow, int(k) + 1, texts[k]);
            // Taken after the arrows and the cells, so this is the full grid that has to survive
            // the typing.
            const forms::GridShape shape = form.GridShapeOf(row.grid);
            const auto cellsKept = [&](const std::string& when) {
                EXPECT_EQ(form.GridShapeOf(row.grid), shape) << when;
                for (const auto& [gridRow, texts] : row.cells)
                    EXPECT_EQ(form.GridRowTexts(row.grid, gridRow, 1), texts) << when;
            };
            // Types the count beyond its limits and then the original one again, with cellsKept
            // handed over as the check, so that Ok finds a valid count in the edit.
            ui::testing::TypeOverKeyByKey(*edit, {row.over, row.count}, cellsKept);
            Click(dialog, forms::kIdOk);
            return dialog.result();
        });
        // The message is streamed only when the check fails, so boxes[0] is not touched while the
        // list is empty.
        EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
        EXPECT_EQ(result, forms::kIdOk);
        for (const auto& [key, values] : row.stored)
            EXPECT_EQ(list(key).values, values) << key;
    }
}

// A count emptied (End, Backspace) or typed over with a key the edit drops,
// then left, stays empty: no default comes back to lay out its grid, whose
// cells all stay. A smaller count typed then hides cells, the count typed
// again shows them, and Ok stores them.
TEST_F(TotAreaExchangerDlgTest, AnEmptiedCountLeftKeepsItsGridAndSmallerCountsHideNoCell) {
    StageLibrary();
    using Texts = std::vector<std::string>;
    using ui::testing::Emptying;
    struct Row {
        const CountGrid& counted;
        Emptying way;
        const char* count;    // stored and typed again
        const char* smaller;  // typed after leaving it empty
        // Points give count + 1, so 3 points make 4 columns. A polynomial has one coefficient more
        // than its degree, so degree 0 makes a0 and the caption, 2 columns.
        int columns;          // of the grid then, the caption column included
        std::vector<std::pair<const char*, std::vector<double>>> stored;  // by Ok
    };
    const std::vector<std::pair<const char*, std::vector<double>>> storedPoints = {
        {"TAHeatFluxPoints", {1000, 2000, 3000, 4000, 5000}}, {"TUAHeatFluxPoints", {100, 200, 300, 400, 500}}};
    const std::vector<std::pair<const char*, std::vector<double>>> storedCoefficients = {
        {"TAHeatFluxDegree", {1, 2, 3, 4}}};
    const Row rows[] = {
        {kCountGrids[0], Emptying::backspaces, "5", "3", 4, storedPoints},
        {kCountGrids[0], Emptying::droppedKey, "5", "3", 4, storedPoints},
        {kCountGrids[1], Emptying::backspaces, "3", "0", 2, storedCoefficients},
        {kCountGrids[1], Emptying::droppedKey, "3", "0", 2, storedCoefficients},
    };
    const auto list = [this](const char* key) -> framework::CRealArrayVariable& {
        for (framework::CRealArrayVariable* one : m_exchanger.ListsInArchiveOrder())
            if (one->GetKey() == key)
                return *one;
        throw std::logic_error(key);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.counted.name) + (row.way == Emptying::backspaces ? ", Backspace" : ", a key"));
        // Run for every row, since the Ok of the previous one left the typed values in the lists.
        StoreCountGrid(row.counted);
        ScriptedPresenter presenter;
        const int result = Define(2, [&](CTotAreaExchangerDlg& dialog) {
            EXPECT_TRUE(ui::testing::ShowActive(dialog));
            controls::QtFormWindow& form = dialog.Form();
            TypeCells(form, row.counted);
            const forms::GridShape shape = form.GridShapeOf(row.counted.grid);
            auto* edit = Child<QLineEdit>(dialog, row.counted.edit);
            ui::testing::EmptyAndLeave(*edit, row.way);
            EXPECT_EQ(edit->text(), QString());
            // An empty count lays out nothing: the grid keeps the shape of the last valid count.
            EXPECT_EQ(form.GridShapeOf(row.counted.grid), shape);
            for (const auto& [gridRow, texts] : row.counted.cells)
                EXPECT_EQ(form.GridRowTexts(row.counted.grid, gridRow, 1), texts);
            ui::testing::TypeOverAndLeave(*edit, row.smaller);
            EXPECT_EQ(form.GridShapeOf(row.counted.grid).cols, row.columns);
            // Only the columns left are compared, less the caption: with "3" over 5 points the
            // first row must read 1000, 2000, 3000.
            for (const auto& [gridRow, texts] : row.counted.cells)
                EXPECT_EQ(form.GridRowTexts(row.counted.grid, gridRow, 1),
                          Texts(texts.begin(), texts.begin() + (row.columns - 1)));
            // The cells beyond the smaller count were hidden and not cleared, so the first count
            // brings back the typed texts and not the stored ones.
            ui::testing::TypeOverAndLeave(*edit, row.count);
            for (const auto& [gridRow, texts] : row.counted.cells)
                EXPECT_EQ(form.GridRowTexts(row.counted.grid, gridRow, 1), texts);
            Click(dialog, forms::kIdOk);
            return dialog.result();
        });
        EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
        EXPECT_EQ(result, forms::kIdOk);
        for (const auto& [key, values] : row.stored)
            EXPECT_EQ(list(key).values, values) << key;
    }
}

// An emptied count is refused by every way to act, as any emptied field:
// with the focus still in it, or after leaving it. Its message, the focus
// back in it, its grid and cells as they were, nothing stored, the dialog
// open; never the default count's grid (3 points or degree 0).
TEST_F(TotAreaExchangerDlgTest, AnEmptiedCountIsRefusedByEveryWayToAct) {
    StageLibrary();
    using Act = std::function<void(CTotAreaExchangerDlg&, QLineEdit&, int arrows)>;
    // The lambda keeps the button's id by value, because it is called long after click has
    // returned.
    const auto click = [](int button) -> Act {
        return [button](CTotAreaExchangerDlg& dialog, QLineEdit&, int) { Click(dialog, button); };
    };
    // Clicks the real arrow button, where the test above emits deltaPos itself, so the click's own
    // effect on the focus is part of what is tested.
    const auto up = [](CTotAreaExchangerDlg& dialog, QLineEdit&, int arrows) {
        QTest::mouseClick(Child<controls::UpDown>(dialog, arrows)->upButton(), Qt::LeftButton);
    };
    // Wraps another act and keeps a copy of it. Tab has to take the focus out of the empty edit
    // first, which is checked, since otherwise these cases would repeat the ones without leaving.
    const auto leaving = [](Act act) -> Act {
        return [act](CTotAreaExchangerDlg& dialog, QLineEdit& edit, int arrows) {
            QTest::keyClick(&edit, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), &edit);
            act(dialog, edit, arrows);
        };
    };
    const std::pair<const char*, Act> ways[] = {
        {"Ok", click(forms::kIdOk)},
        {"Alt+O", [](CTotAreaExchangerDlg& dialog, QLineEdit&,
                     int) { EXPECT_TRUE(ui::testing::PressAltLetter(dialog, Qt::Key_O)); }},
        {"Return", [](CTotAreaExchangerDlg&, QLineEdit& edit, int) { QTest::keyClick(&edit, Qt::Key_Return); }},
        {"Save Exchanger", click(kTotAreaSaveButton)},
        {"Plot Graph", click(kTotAreaPlotButton)},
        {"the up arrow", up},
        {"left, then Ok", leaving(click(forms::kIdOk))},
        {"left, then Save Exchanger", leaving(click(kTotAreaSaveButton))},
        {"left, then the up arrow", leaving(up)},
    };
    for (const CountGrid& counted : kCountGrids) {
        for (const auto& [name, act] : ways) {
            SCOPED_TRACE(std::string(counted.name) + ", " + name);
            // Every pair of grid and way starts from the same stored values.
            StoreCountGrid(counted);
            ScriptedPresenter presenter;
            // With the message box taking the focus, the focus check below holds only if the
            // dialog gives it back to the edit.
            presenter.takesFocus = true;
            const int result = Define(2, [&](CTotAreaExchangerDlg& dialog) {
                EXPECT_TRUE(ui::testing::ShowActive(dialog));
                controls::QtFormWindow& form = dialog.Form();
                TypeCells(form, counted);
                const forms::GridShape shape = form.GridShapeOf(counted.grid);
                // Recorded after the cells are typed, so whatever that typing stores is already in
                // it and the comparison covers only the emptying and the refused act.
                const std::string before = Record(m_exchanger);
                auto* edit = Child<QLineEdit>(dialog, counted.edit);
                ui::testing::Empty(*edit, ui::testing::Emptying::backspaces);
                act(dialog, *edit, counted.arrows);
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(QApplication::focusWidget(), edit);
                EXPECT_EQ(edit->text(), QString());
                EXPECT_EQ(form.GridShapeOf(counted.grid), shape);
                for (const auto& [gridRow, texts] : counted.cells)
                    EXPECT_EQ(form.GridRowTexts(counted.grid, gridRow, 1), texts);
                EXPECT_EQ(Record(m_exchanger), before);
                // The act left the dialog open and without a result, so the step supplies one to
                // end the run.
                return forms::kIdCancel;
            });
            EXPECT_EQ(result, forms::kIdCancel);
            // Exactly one message: leaving the empty edit gives none by itself, and the act after
            // it gives no second one.
            ASSERT_EQ(presenter.boxes.size(), 1u);
            EXPECT_EQ(presenter.boxes[0].text, "\"\" is not a number this box takes.");
        }
    }
}

TEST_F(TotAreaExchangerDlgTest, TheProgramsFactoryOpensItAndHelpIsItsTopic) {
    StageLibrary();
    // Queued on the runner directly, because the factory builds its own dialog, which the
    // fixture's Define cannot reach. The step returns Ok without a click, so what is tested is
    // that the factory hands the run's result back.
    m_runner.steps.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("CTotAreaExchangerDlg"));
        return forms::kIdOk;
    });
    EXPECT_EQ(ProgramExchangerDialogFactory().TotArea(m_exchanger, 1, nullptr, nullptr, false), forms::kIdOk);
    // Never opened, so the help topic does not depend on Define.
    CTotAreaExchangerDlg dialog;
    EXPECT_EQ(dialog.helpTopic(), "::/5.2.3.htm");
}

}  // namespace
}  // namespace exchangers
