// The readers through which a form's logic gets a field's number, and the
// check that the logic shows a computed number with its value, over the
// in-memory form: a count edit, a length edit (mm with one decimal, in with
// three) and a list, in the unit systems of the test fixture.
#include "forms/form_window.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "forms/form.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems_fixture.h"

namespace forms {
namespace {

constexpr int kCountEdit = 10;
constexpr int kLengthEdit = 11;
constexpr int kSizeList = 12;
constexpr int kNote = 13;

const Form kForm{200,
                 100,
                 {
                     {.id = kCountEdit, .kind = Kind::Value, .key = "Count", .binding = Binding::Integer},
                     {.id = kLengthEdit, .kind = Kind::Value, .key = "Length"},
                     {.id = kSizeList, .kind = Kind::List},
                     {.id = kNote, .kind = Kind::Text},
                 }};

struct Scene {
    explicit Scene(int system = 0) : units(framework::testing::MakeTestUnits(system)) {
        length.unitKind = framework::testing::kLength;
        length.allowDecimals = true;
        count.value = 19;
        length.value = 0.12345;
        form.Bind(kCountEdit, &count, Binding::Integer);
        form.Bind(kLengthEdit, &length);
    }
    framework::CUnitSystems units;
    framework::ScopedContext context{{.unitSystems = &units}};
    framework::CIntegerVariable count{"Count"};
    framework::CRealVariable length{"Length"};
    testing::MemoryFormWindow form{kForm};
};

// A count reads as the store stores it: the value shown while the text is
// untouched, an exponent's whole number, nothing for a fraction or a word.
TEST(FormWindowTest, ACountIsReadAsTheStoreReadsIt) {
    struct Row {
        const char* typed;  // nullptr: left as shown
        std::optional<int> count;
    };
    const Row rows[] = {{nullptr, 19},         {"3E1", 30},          {"2.5E1", 25},      {" 7 ", 7},
                        {"2.5", std::nullopt}, {"3E", std::nullopt}, {"", std::nullopt}, {"1E-1", std::nullopt}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed == nullptr ? "as shown" : row.typed);
        Scene scene;
        if (row.typed != nullptr)
            scene.form.Type(kCountEdit, row.typed);
        EXPECT_EQ(scene.form.ReadCount(kCountEdit), row.count);
        scene.form.Store(kCountEdit);
        if (row.count)
            EXPECT_EQ(scene.count.value, *row.count) << "the store reads another number";
    }
}

// A real reads in SI: the exact value shown while untouched (not its one
// decimal), else the text read whole in the display unit.
TEST(FormWindowTest, ARealIsTheExactValueShownOrTheTextReadWhole) {
    struct Row {
        int system;
        const char* typed;
        std::optional<double> value;
    };
    const Row rows[] = {{0, nullptr, 0.12345}, {1, nullptr, 0.12345},     {0, "123,4", 0.1234},
                        {0, "1E2", 0.1},       {0, "12-3", std::nullopt}, {1, "2", 0.0508}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed == nullptr ? "as shown" : row.typed);
        Scene scene(row.system);
        if (row.typed != nullptr)
            scene.form.Type(kLengthEdit, row.typed);
        const std::optional<double> read = scene.form.ReadReal(kLengthEdit);
        ASSERT_EQ(read.has_value(), row.value.has_value());
        if (read)
            EXPECT_DOUBLE_EQ(*read, *row.value);
        // An integer reader of a real edit, a real reader of a count: none.
        EXPECT_EQ(scene.form.ReadCount(kLengthEdit), std::nullopt);
        EXPECT_EQ(scene.form.ReadReal(kCountEdit), std::nullopt);
    }
}

TEST(FormWindowTest, AnUnboundFieldReadsItsWholeText) {
    Scene scene;
    scene.form.FillList(kSizeList, {"0.140", "0.19a", "1,5"}, 0);
    EXPECT_EQ(scene.form.ReadShownNumber(kSizeList), 0.14);
    scene.form.Select(kSizeList, 1);
    EXPECT_EQ(scene.form.ReadShownNumber(kSizeList), std::nullopt);
    scene.form.Select(kSizeList, 2);
    EXPECT_EQ(scene.form.ReadShownNumber(kSizeList), 1.5);
}

// The logic's SetText of a number into an edit bound to a number fails the
// test build; texts that are no number, unbound controls and ShowNumber do
// not, nor does a test typing.
TEST(FormWindowTest, TheLogicShowsAComputedNumberOnlyWithItsValue) {
    Scene scene;
    FormWindow& logicForm = scene.form;
    EXPECT_NONFATAL_FAILURE(logicForm.SetText(kCountEdit, "30"), "ShowNumber");
    EXPECT_NONFATAL_FAILURE(logicForm.SetText(kLengthEdit, "0.81"), "ShowNumber");
    logicForm.SetText(kLengthEdit, "");
    logicForm.SetText(kNote, "30");
    logicForm.ShowNumber(kLengthEdit, {"0.8", 0.0008128});
    EXPECT_EQ(scene.form.ReadReal(kLengthEdit), 0.0008128);
    scene.form.SetText(kCountEdit, "30");
    EXPECT_EQ(scene.form.ReadCount(kCountEdit), 30);
    logicForm.Bind(kLengthEdit, nullptr);
    logicForm.SetText(kLengthEdit, "12");
}

// A number the logic writes in display units stands for what its text
// reads, in SI: a step's "2.000" in is 0.0508 m for the check and the store,
// a count shown is the count stored.
TEST(FormWindowTest, ANumberTheLogicWritesStandsForWhatItsTextReads) {
    Scene scene(1);
    FormWindow& logicForm = scene.form;
    logicForm.ShowDisplayReal(kLengthEdit, "2.000");
    EXPECT_EQ(scene.form.Text(kLengthEdit), "2.000");
    ASSERT_TRUE(scene.form.ReadReal(kLengthEdit).has_value());
    EXPECT_DOUBLE_EQ(*scene.form.ReadReal(kLengthEdit), 0.0508);
    EXPECT_DOUBLE_EQ(*scene.form.ReadDisplayReal(kLengthEdit), 2.0);
    scene.form.Store(kLengthEdit);
    EXPECT_DOUBLE_EQ(scene.length.value, 0.0508);
    logicForm.ShowCount(kCountEdit, 30);
    EXPECT_EQ(scene.form.Text(kCountEdit), "30");
    EXPECT_EQ(scene.form.Shown(kCountEdit).value, 30.0);
    scene.form.Store(kCountEdit);
    EXPECT_EQ(scene.count.value, 30);
    // A text that reads as no number stands for none.
    logicForm.ShowDisplayReal(kLengthEdit, "n/a");
    EXPECT_EQ(scene.form.Shown(kLengthEdit).value, std::nullopt);
}

}  // namespace
}  // namespace forms
