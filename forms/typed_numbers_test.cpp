// A typed or pasted text counts only as one number whole that its variable
// or cell can hold; anything else is refused with a message that quotes it,
// and nothing of it is stored.

#include "forms/typed_numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "auxiliary/shared/unit_kinds.h"
#include "forms/grid_cells.h"
#include "forms/variable_text.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"

namespace forms {
namespace {

TEST(TypedNumbersTest, ATextIsReadWholeOrRefused) {
    struct Row {
        const char* text;
        std::optional<double> value;
        const char* refusal;
    };
    const Row rows[] = {
        {"1,5", 1.5, ""},
        {" 12.5\r\n", 12.5, ""},
        {"-1.5E-3", -0.0015, ""},
        {"1E305", 1e305, ""},
        {"1E", std::nullopt, "\"1E\" is not a number this box takes."},
        {"1.2345E-", std::nullopt, "\"1.2345E-\" is not a number this box takes."},
        {"1E2.5", std::nullopt, "\"1E2.5\" is not a number this box takes."},
        {"45 \xB0"
         "C",
         std::nullopt,
         "\"45 \xB0"
         "C\" is not a number this box takes."},
        {"Temperature", std::nullopt, "\"Temperature\" is not a number this box takes."},
        {"", std::nullopt, "\"\" is not a number this box takes."},
        {"1e400", std::nullopt, "The number \"1e400\" is out of range."},
        {"-1e400", std::nullopt, "The number \"-1e400\" is out of range."},
        {"1e-400", std::nullopt, "The number \"1e-400\" is out of range."},
        {"inf", std::nullopt, "The number \"inf\" is out of range."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const TypedNumber typed = ReadTypedNumber(row.text);
        EXPECT_EQ(typed.value, row.value);
        EXPECT_EQ(typed.refusal, row.refusal);
    }
}

// A pressure edit in kPa and a count of rows: the check at OK and the store
// behind it. 1E305 kPa is 1E308 Pa; 1E306 kPa is beyond a double in Pa.
TEST(TypedNumbersTest, OkRefusesATextThatIsNoNumberTheVariableHoldsAndStoresNothingOfIt) {
    framework::CUnitSystems units;
    units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    units.SetCurrentSystem(0);
    framework::CLimitedRealVariable pressure{framework::RealDefinition{.key = "P",
                                                                       .label = "Pressure",
                                                                       .unit = auxiliary::kUnitPressure,
                                                                       .init = 100000,
                                                                       .flags = {.decimals = true}}};
    framework::CLimitedIntegerVariable rows{framework::IntegerDefinition{
        .key = "R",
        .label = "Number of Rows(R)",
        .init = 3,
        .limits = {.hardMin = 0, .hardMax = std::numeric_limits<int>::max(), .maxExclusive = true}}};
    struct Row {
        framework::CVariable* variable;
        Binding binding;
        const char* text;
        int code;
        const char* message;
        double stored;  // SI; the initial value when nothing is stored
    };
    const Row table[] = {
        {&pressure, Binding::Real, "1E305", framework::kInRange, "", 1e308},
        {&pressure, Binding::Real, "1E306", framework::kAboveHardMaximum, "The number \"1E306\" is out of range.",
         100000},
        {&pressure, Binding::Real, "-1E306", framework::kBelowHardMinimum, "The number \"-1E306\" is out of range.",
         100000},
        {&pressure, Binding::Real, "1.2345E-", framework::kAboveHardMaximum,
         "\"1.2345E-\" is not a number this box takes.", 100000},
        {&pressure, Binding::Real, "1E2.5", framework::kAboveHardMaximum,
         "\"1E2.5\" is not a number this box takes.", 100000},
        {&pressure, Binding::Real, "2,5", framework::kInRange, "", 2500},
        // Not the clamp of an int named as the variable's limit.
        {&rows, Binding::Integer, "1E10", framework::kAboveHardMaximum, "The number \"1E10\" is out of range.", 3},
        {&rows, Binding::Integer, "1E", framework::kAboveHardMaximum, "\"1E\" is not a number this box takes.", 3},
        {&rows, Binding::Integer, "1E3", framework::kInRange, "", 1000},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.text);
        pressure.value = 100000;
        rows.value = 3;
        std::string message;
        EXPECT_EQ(TestVariableText(*row.variable, row.binding, row.text, units, false, message), row.code);
        EXPECT_EQ(message, row.message);
        StoreVariableText(*row.variable, row.binding, row.text, units);
        EXPECT_DOUBLE_EQ(row.binding == Binding::Real ? pressure.value : double(rows.value), row.stored);
    }
}

// A paste into a grid of 2 x 3 cells from (0, 0): every piece is one number
// whole inside the grid, or the paste writes nothing and says why; the line
// ends and tabs that end the text are no pieces.
TEST(TypedNumbersTest, APasteIntoCellsIsTakenWholeOrNotAtAll) {
    struct Row {
        const char* text;
        const char* cells;  // row:col=value, in order
        const char* refusal;
    };
    const Row rows[] = {
        {"1,5\t3\t-2e-3\r\n4", "0:0=1.5 0:1=3 0:2=-0.002 1:0=4 ", ""},
        {"1\t2\r\n3\t4\t\r\n", "0:0=1 0:1=2 1:0=3 1:1=4 ", ""},
        {"1\r\n\r\n", "0:0=1 ", ""},
        {"\t\r\n", "", ""},
        // An empty piece is no number (and never a 0 nobody saw).
        {"1,5\t\t-2e-3\r\n4", "", "The pasted text has an empty cell, which is no number: nothing was pasted."},
        {"1\t \t3", "", "The pasted text has an empty cell, which is no number: nothing was pasted."},
        {"1\r\n\r\n2", "", "The pasted text has an empty cell, which is no number: nothing was pasted."},
        // A block beyond the grid is not cut short.
        {"1\t2\t3\t9", "", "The pasted numbers run past the last row or column: nothing was pasted."},
        {"1\r\n2\r\n3", "", "The pasted numbers run past the last row or column: nothing was pasted."},
        {"1\tabc", "", "\"abc\" is not a number this box takes."},
        {"Temperature\t45\r\n1\t2", "", "\"Temperature\" is not a number this box takes."},
        {"1\t45 \xB0"
         "C",
         "",
         "\"45 \xB0"
         "C\" is not a number this box takes."},
        {"1\r\n1E2.5", "", "\"1E2.5\" is not a number this box takes."},
        {"1\t1e400", "", "The number \"1e400\" is out of range."},
        {"1\t7", "", "The number \"7\" is out of range."},  // row 0 holds nothing above 5
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const PastedNumbers pasted =
            ReadPastedNumbers(row.text, 0, 0, 2, 3, [](int r, double value) { return r != 0 || value <= 5; });
        std::string cells;
        for (const PastedNumber& cell : pasted.cells)
            cells += std::to_string(cell.row) + ":" + std::to_string(cell.col) + "=" +
                     FormatPastedNumber(cell.value) + " ";
        EXPECT_EQ(cells, row.cells);
        EXPECT_EQ(pasted.refusal, row.refusal);
    }
}

}  // namespace
}  // namespace forms
