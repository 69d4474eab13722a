// A number pasted into an edit, a grid cell or a cell's editor keeps its
// value, or nothing is stored and a box says why: the edit's length limit
// never cuts it into another number, and no entry takes a number beyond the
// range of a double.

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "auxiliary/shared/unit_kinds.h"
#include "desktop/controls/edit_grid.h"
#include "desktop/controls/variable_edit.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "framework/unit_systems_fixture.h"
#include "platform/c_numbers.h"

namespace controls {
namespace {

// An 8-character edit of a signed real and a grid with one bound row, each
// holding 2 (a kind without decimals).
class PastedNumbersTest : public ::testing::Test {
public:
    PastedNumbersTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(grid);
        edit->setMaximumTextLength(8);  // the rows below depend on it
        edit->Bind(&variable, &units, kBindReal);
        grid->SetRows(2);
        grid->SetCols(2);
        grid->SetTextMatrix(1, 1, "2");
        grid->AddRowBinding(&variable, kBindReal);
        EXPECT_TRUE(ui::testing::ShowActive(window));
    }

    // Each way in: pastes the clipboard, stores what the entry holds and
    // gives back the value stored.
    double PasteIntoEdit() {
        edit->setFocus();
        edit->selectAll();
        edit->paste();
        edit->StoreValue();
        return variable.value;
    }
    double PasteIntoCell() {
        grid->setFocus();
        grid->SetRow(1);
        grid->SetCol(1);
        QTest::keyPress(grid, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        QTest::keyRelease(grid, Qt::Key_Control);
        return platform::parseDouble(grid->GetTextMatrix(1, 1));
    }
    double PasteIntoCellEditor() {
        grid->setFocus();
        grid->SetRow(1);
        grid->SetCol(1);
        grid->SimulateEnterKey();
        grid->editor()->selectAll();
        grid->editor()->paste();
        QTest::keyClick(grid->editor(), Qt::Key_Return);
        return platform::parseDouble(grid->GetTextMatrix(1, 1));
    }

    framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    framework::CRealVariable variable{framework::RealDefinition{
        .key = "W", .label = "Width", .init = 2, .flags = {.decimals = true, .negative = true}}};
    QWidget window;
    CVariableEdit* edit = new CVariableEdit(&window);
    CEditGridwithVar* grid = new CEditGridwithVar(&window);
};

TEST_F(PastedNumbersTest, APastedNumberIsStoredAsItIsOrRefusedWithAMessage) {
    struct Row {
        const char* pasted;
        std::optional<double> stored;  // nothing: refused, 2 kept
        const char* message;
    };
    const Row rows[] = {
        // Ten characters in an edit of eight: shown as "0.12345".
        {"1.2345e-01", 0.12345, nullptr},
        {"0.0000573", 0.0000573, nullptr},
        {"1e400", std::nullopt, "The number \"1e400\" is out of range."},
        {"-1e400", std::nullopt, "The number \"-1e400\" is out of range."},
        {"1e-400", std::nullopt, "The number \"1e-400\" is out of range."},
    };
    const std::pair<const char*, std::function<double(PastedNumbersTest&)>> entries[] = {
        {"edit", &PastedNumbersTest::PasteIntoEdit},
        {"grid cell", &PastedNumbersTest::PasteIntoCell},
        {"cell editor", &PastedNumbersTest::PasteIntoCellEditor},
    };
    for (const auto& [entry, paste] : entries) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(entry) + ": " + row.pasted);
            variable.value = 2;
            edit->ShowValue();
            grid->SetTextMatrix(1, 1, "2");
            QGuiApplication::clipboard()->setText(QString::fromLatin1(row.pasted));
            ui::testing::ScriptedPresenter presenter;
            EXPECT_EQ(paste(*this), row.stored.value_or(2.0));
            if (row.message == nullptr) {
                EXPECT_TRUE(presenter.boxes.empty());
                continue;
            }
            EXPECT_EQ(presenter.boxes.size(), 1u);
            if (presenter.boxes.empty())
                continue;
            EXPECT_EQ(presenter.boxes[0].kind, ui::testing::ScriptedPresenter::Kind::error);
            EXPECT_EQ(presenter.boxes[0].text, row.message);
        }
    }
}

// A number in range that its unit makes too large for a double in SI
// (1E308 kPa is 1E311 Pa): the limit check refuses it and nothing stores
// it, so that no file holds an infinity the engineer typed.
TEST(VariableEditTest, ANumberBeyondTheRangeInSiIsRefusedAndNeverStored) {
    framework::CUnitSystems units;
    units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    units.SetCurrentSystem(0);
    framework::CRealVariable pressure{framework::RealDefinition{.key = "P",
                                                                .label = "Pressure",
                                                                .unit = auxiliary::kUnitPressure,
                                                                .init = 100000,
                                                                .flags = {.decimals = true}}};
    CVariableEdit edit;
    edit.Bind(&pressure, &units, kBindReal);
    edit.setText(QStringLiteral("1E308"));
    std::string message;
    EXPECT_EQ(edit.TestLimits(message, false), framework::kAboveHardMaximum);
    EXPECT_EQ(message, "The number \"1E308\" is out of range.");
    edit.StoreValue();
    EXPECT_EQ(pressure.value, 100000);
    edit.setText(QStringLiteral("1E305"));
    EXPECT_EQ(edit.TestLimits(message, false), framework::kInRange);
    edit.StoreValue();
    EXPECT_DOUBLE_EQ(pressure.value, 1E308);
}

}  // namespace
}  // namespace controls
