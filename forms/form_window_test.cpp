// The one reader through which a form's logic gets a field's number, and
// the check that the logic shows a computed number with its value, over the
// in-memory form: a count edit, a length edit (mm with one decimal, in with
// three), a list, an edit list and a grid, in the unit systems of the test
// fixture; and the count an arrow steps from, in a count edit that lays out
// a grid and one that does not.
#include "forms/form_window.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "forms/form.h"
#include "forms/testing/memory_form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/recording_presenter.h"
#include "framework/unit_systems_fixture.h"

namespace forms {
namespace {

constexpr int kCountEdit = 10;
constexpr int kLengthEdit = 11;
constexpr int kSizeList = 12;
constexpr int kNote = 13;
constexpr int kSizeField = 14;
constexpr int kGrid = 15;

const Form kForm{200,
                 100,
                 {
                     {.id = kCountEdit, .kind = Kind::Value, .key = "Count", .binding = Binding::Integer},
                     {.id = kLengthEdit, .kind = Kind::Value, .key = "Length"},
                     {.id = kSizeList, .kind = Kind::List},
                     {.id = kNote, .kind = Kind::Text},
                     {.id = kSizeField, .kind = Kind::EditList},
                     {.id = kGrid, .kind = Kind::Grid},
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
            scene.form.TypeKeepingShown(kCountEdit, row.typed);
        EXPECT_EQ(scene.form.ReadNumber(kCountEdit).Count(), row.count);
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
            scene.form.TypeKeepingShown(kLengthEdit, row.typed);
        const std::optional<double> read = scene.form.ReadNumber(kLengthEdit).Si();
        ASSERT_EQ(read.has_value(), row.value.has_value());
        if (read) {
            EXPECT_DOUBLE_EQ(*read, *row.value);
        }
        // A real edit stands for no whole number, even a whole one.
        EXPECT_EQ(scene.form.ReadNumber(kLengthEdit).Count(), std::nullopt);
    }
}

// One value knows the field's number in SI, as shown, as a whole number,
// or why the field refuses its text: in inches, "2" is 0.0508 m shown as 2,
// the count "3E1" is 30, "2.5" no count, "" typed over a number a refusal,
// and a field the program left empty is not judged at all.
TEST(FormWindowTest, OneValueKnowsTheNumberInEveryUnitAndWhyItIsRefused) {
    Scene scene(1);
    scene.form.TypeKeepingShown(kLengthEdit, "2");
    const FieldNumber length = scene.form.ReadNumber(kLengthEdit);
    EXPECT_TRUE(length.Judged());
    EXPECT_TRUE(length.Taken());
    EXPECT_FALSE(length.AsShown());
    EXPECT_DOUBLE_EQ(*length.Si(), 0.0508);
    EXPECT_DOUBLE_EQ(*length.Display(), 2.0);

    scene.form.TypeKeepingShown(kCountEdit, "3E1");
    EXPECT_EQ(scene.form.ReadNumber(kCountEdit).Count(), 30);
    EXPECT_EQ(scene.form.ReadNumber(kCountEdit).Display(), 30.0);

    scene.form.TypeKeepingShown(kCountEdit, "2.5");
    const FieldNumber fraction = scene.form.ReadNumber(kCountEdit);
    EXPECT_FALSE(fraction.Taken());
    EXPECT_EQ(fraction.Refusal(), "\"2.5\" is not a number this box takes.");
    EXPECT_EQ(fraction.Si(), std::nullopt);
    EXPECT_EQ(fraction.Count(), std::nullopt);
    EXPECT_EQ(fraction.OrZeroForPreview(), 0.0);

    scene.form.TypeKeepingShown(kLengthEdit, "");
    EXPECT_TRUE(scene.form.ReadNumber(kLengthEdit).Judged()) << "emptied by the engineer";
    EXPECT_EQ(scene.form.ReadNumber(kLengthEdit).Refusal(), "\"\" is not a number this box takes.");
    FormWindow& logicForm = scene.form;
    logicForm.SetText(kLengthEdit, "");
    EXPECT_FALSE(scene.form.ReadNumber(kLengthEdit).Judged()) << "left empty by the program";
    EXPECT_EQ(scene.form.ReadNumber(kLengthEdit).Refusal(), "");
}

// A value left as shown is that value exactly, in display units too: 0.12345
// m shown as "4.860" in is 4.86023... in, not the text's 4.86.
TEST(FormWindowTest, AValueLeftAsShownIsExactInEveryUnit) {
    Scene scene(1);
    const FieldNumber shown = scene.form.ReadNumber(kLengthEdit);
    EXPECT_EQ(scene.form.Text(kLengthEdit), "4.860");
    EXPECT_TRUE(shown.AsShown());
    EXPECT_EQ(*shown.Si(), 0.12345);
    EXPECT_DOUBLE_EQ(*shown.Display(), 0.12345 / 0.0254);
    EXPECT_NE(*shown.Display(), 4.86);
}

// A field bound to no variable (a list's entry, an edit list's field, a grid
// cell) reads its text whole, or the value the program showed it with while
// the text stays: a number without a unit.
TEST(FormWindowTest, AnUnboundFieldReadsItsWholeTextOrTheValueShown) {
    Scene scene;
    scene.form.FillList(kSizeList, {"0.140", "0.19a", "1,5"}, 0);
    EXPECT_EQ(scene.form.ReadNumber(kSizeList).Number(), 0.14);
    scene.form.Select(kSizeList, 1);
    EXPECT_EQ(scene.form.ReadNumber(kSizeList).Number(), std::nullopt);
    EXPECT_EQ(scene.form.ReadNumber(kSizeList).Refusal(), "\"0.19a\" is not a number this box takes.");
    scene.form.Select(kSizeList, 2);
    EXPECT_EQ(scene.form.ReadNumber(kSizeList).Number(), 1.5);

    FormWindow& logicForm = scene.form;
    scene.form.FillList(kSizeField, {"9.52", "12.7"}, 0);
    logicForm.ShowNumber(kSizeField, {"9.52", 0.009525});
    EXPECT_EQ(scene.form.ListIndex(kSizeField), 0) << "the chosen entry stays chosen";
    EXPECT_EQ(scene.form.ReadNumber(kSizeField).Number(), 0.009525);
    scene.form.Select(kSizeField, 1);
    EXPECT_EQ(scene.form.ReadNumber(kSizeField).Number(), 12.7);

    scene.form.SetGridShape(kGrid, {2, 3, 1, 1});
    scene.form.SetGridText(kGrid, 1, 1, "2,5E1");
    scene.form.SetGridText(kGrid, 1, 2, "1-2");
    EXPECT_EQ(scene.form.ReadNumber(kGrid, 1, 1).Number(), 25.0);
    EXPECT_EQ(scene.form.ReadNumber(kGrid, 1, 2).Refusal(), "\"1-2\" is not a number this box takes.");
    EXPECT_FALSE(scene.form.ReadNumber(kGrid, 0, 2).Judged()) << "an empty cell";
}

// A number without a unit is never taken for one in SI or display units,
// nor a variable's number for one without: the test build stops at the
// question.
TEST(FormWindowDeathTest, AFieldIsAskedForItsNumberInTheUnitsItHas) {
    Scene scene;
    scene.form.TypeKeepingShown(kLengthEdit, "2");
    const FieldNumber length = scene.form.ReadNumber(kLengthEdit);
    scene.form.FillList(kSizeList, {"0.140"}, 0);
    const FieldNumber entry = scene.form.ReadNumber(kSizeList);
    const FieldNumber typed = ReadTypedText("7");
    EXPECT_EQ(entry.Number(), 0.14);
    EXPECT_EQ(typed.Number(), 7.0);
    EXPECT_DEBUG_DEATH(entry.Si(), "no SI");
    EXPECT_DEBUG_DEATH(typed.Display(), "no display units");
    EXPECT_DEBUG_DEATH(length.Number(), "has units");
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
    EXPECT_EQ(scene.form.ReadNumber(kLengthEdit).Si(), 0.0008128);
    scene.form.TypeForgettingShown(kCountEdit, "30");
    EXPECT_EQ(scene.form.ReadNumber(kCountEdit).Count(), 30);
    logicForm.Bind(kLengthEdit, nullptr);
    logicForm.SetText(kLengthEdit, "12");
}

// A number the logic writes in display units stands for what its text
// reads, in SI: a step's "2.000" in is 0.0508 m for the check and the store,
// a count shown is the count stored.
TEST(FormWindowTest, ANumberTheLogicWritesStandsForWhatItsTextReads) {
    Scene scene(1);
    FormWindow& logicForm = scene.form;
    logicForm.ShowNumber(kLengthEdit, WrittenNumber{"2.000"});
    EXPECT_EQ(scene.form.Text(kLengthEdit), "2.000");
    ASSERT_TRUE(scene.form.ReadNumber(kLengthEdit).Si().has_value());
    EXPECT_DOUBLE_EQ(*scene.form.ReadNumber(kLengthEdit).Si(), 0.0508);
    EXPECT_DOUBLE_EQ(*scene.form.ReadNumber(kLengthEdit).Display(), 2.0);
    scene.form.Store(kLengthEdit);
    EXPECT_DOUBLE_EQ(scene.length.value, 0.0508);
    logicForm.ShowNumber(kCountEdit, WrittenNumber::Count(30));
    EXPECT_EQ(scene.form.Text(kCountEdit), "30");
    EXPECT_EQ(scene.form.Shown(kCountEdit).value, 30.0);
    scene.form.Store(kCountEdit);
    EXPECT_EQ(scene.count.value, 30);
    // A text that reads as no number stands for none.
    logicForm.ShowNumber(kLengthEdit, WrittenNumber{"n/a"});
    EXPECT_EQ(scene.form.Shown(kLengthEdit).value, std::nullopt);
    // A variable's value, shown as its edit shows it.
    scene.length.value = 0.0254;
    logicForm.ShowNumber(kLengthEdit, scene.length);
    EXPECT_EQ(scene.form.Text(kLengthEdit), "1.000");
    EXPECT_EQ(scene.form.ReadNumber(kLengthEdit).Si(), 0.0254);
}

constexpr int kLaidOutCount = 20;
constexpr int kPlainCount = 21;

const Form kCountForm{
    200,
    100,
    {
        {.id = kLaidOutCount, .kind = Kind::Value, .key = "Points", .binding = Binding::Integer, .laysOut = true},
        {.id = kPlainCount, .kind = Kind::Value, .key = "Points", .binding = Binding::Integer},
    }};

// Two edits of one count of points (3 to 10, default 3, stored 5): one that
// lays out a grid, one that does not.
struct CountScene {
    CountScene() {
        points.hardMin = 3;
        points.hardMax = 10;
        points.defaultValue = 3;
        points.value = 5;
        form.Bind(kLaidOutCount, &points, Binding::Integer);
        form.Bind(kPlainCount, &points, Binding::Integer);
    }
    framework::CUnitSystems units{framework::testing::MakeTestUnits(0)};
    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{{.unitSystems = &units, .presenter = &presenter}};
    framework::CLimitedIntegerVariable points{"Points"};
    testing::MemoryFormWindow form{kCountForm};
};

// An arrow steps from the number the count's text reads as, also one beyond
// the limits or with a sign the count takes none of, and from the count
// stored when the text reads as none. An emptied count has none to step
// from: refused with the box of an emptied field, the focus back in it with
// its text selected; one the program itself showed empty is refused
// without a box, as Ok passes it.
TEST(FormWindowTest, AnArrowStepsFromTheCountTypedAndRefusesAnEmptiedOne) {
    struct Row {
        const char* name;
        const char* typed;  // nullptr: left as shown
        bool keepingShown;
        std::optional<int> from;
        const char* box;  // nullptr: none
    };
    const Row rows[] = {
        {"as shown", nullptr, true, 5, nullptr},
        {"typed", "7", true, 7, nullptr},
        {"beyond the limits", "15", true, 15, nullptr},
        {"signed", "-2", true, -2, nullptr},
        {"an exponent", "1E1", true, 10, nullptr},
        {"no number", "x", true, 5, nullptr},
        {"emptied", "", true, std::nullopt, "\"\" is not a number this box takes."},
        {"shown empty", "", false, std::nullopt, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CountScene scene;
        if (row.typed != nullptr && row.keepingShown)
            scene.form.TypeKeepingShown(kLaidOutCount, row.typed);
        else if (row.typed != nullptr)
            scene.form.TypeForgettingShown(kLaidOutCount, row.typed);
        EXPECT_EQ(scene.form.CountToStep(kLaidOutCount), row.from);
        EXPECT_EQ(scene.points.value, 5) << "an arrow stores nothing";
        if (row.box == nullptr) {
            EXPECT_TRUE(scene.presenter.boxes.empty());
            EXPECT_EQ(scene.form.focused, 0);
            continue;
        }
        ASSERT_EQ(scene.presenter.boxes.size(), 1u);
        EXPECT_EQ(scene.presenter.boxes[0].text, row.box);
        EXPECT_EQ(scene.form.focused, kLaidOutCount);
        EXPECT_TRUE(scene.form.focusSelectedText);
    }
}

// Left emptied, a count that lays out stays empty, and an arrow refuses it;
// any other edit shows its default again, which the arrow steps from.
// Another text stays as typed.
TEST(FormWindowTest, ACountThatLaysOutStaysEmptyWhenLeft) {
    struct Row {
        const char* name;
        int edit;
        const char* typed;
        const char* left;
        std::optional<int> from;
    };
    const Row rows[] = {
        {"laying out, emptied", kLaidOutCount, "", "", std::nullopt},
        {"plain, emptied", kPlainCount, "", "3", 3},
        {"laying out, typed", kLaidOutCount, "8", "8", 8},
        {"plain, typed", kPlainCount, "8", "8", 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CountScene scene;
        scene.form.TypeKeepingShown(row.edit, row.typed);
        scene.form.Leave(row.edit);
        EXPECT_EQ(scene.form.Text(row.edit), row.left);
        EXPECT_EQ(scene.form.CountToStep(row.edit), row.from);
        EXPECT_EQ(scene.presenter.boxes.size(), row.from ? 0u : 1u);
    }
}

}  // namespace
}  // namespace forms
