// The contract of forms::FormWindow, run over both of its implementations: the
// program's QtFormWindow and the tests' MemoryFormWindow must answer the
// same logic the same way. Then what only the widgets do: names, places,
// tab order and the handlers.
#include "desktop/controls/qt_form_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "desktop/controls/edit_grid.h"
#include "desktop/controls/form_list.h"
#include "desktop/controls/picture_list.h"
#include "desktop/controls/up_down.h"
#include "desktop/controls/variable_edit.h"
#include "desktop/ui/caption_fit.h"
#include "desktop/ui/dialog_units.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "forms/testing/memory_form_window.h"
#include "framework/component.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems_fixture.h"

namespace controls {
namespace {

using forms::Kind;
using ui::testing::ScriptedPresenter;

// Types into an edit as the user would: the logic's SetText of a number into
// an edit bound to a number is a programming error the test build catches.
void Type(forms::FormWindow& form, int id, const std::string& text) {
    // The kind of window decides how the text gets in. A MemoryFormWindow has its own typing call;
    // for the Qt window the text goes straight into the line edit, past the form's SetText.
    // QLineEdit::setText emits textChanged but not textEdited, so this stands for a typed text and
    // not for keystrokes; tests that need real keys use QTest::keyClick or keyClicks. A control
    // that is no QLineEdit takes nothing here, as the qobject_cast gives null. fromLatin1 keeps
    // one character per byte, such as \xB0.
    if (auto* memory = dynamic_cast<forms::testing::MemoryFormWindow*>(&form))
        memory->TypeKeepingShown(id, text);
    else if (auto* edit = qobject_cast<QLineEdit*>(dynamic_cast<QtFormWindow&>(form).Widget(id)))
        edit->setText(QString::fromLatin1(text.c_str()));
}

// The Qt window names each control "c<id>", and the widget tests look the controls up by such
// literals ("c103" is kLengthEdit, "c105" is kNameList). A number changed here must change in
// those strings too, or findChild returns null.
constexpr int kSwitch = 101;
constexpr int kLengthEdit = 103;
// This id has no row of its own in kSampleForm: the label comes into being through the unitLabel
// of the row of kLengthEdit. kNameUnit is made the same way from the row of kNameList.
constexpr int kLengthUnit = 104;
constexpr int kNameList = 105;
constexpr int kFirstMode = 106;
constexpr int kSecondMode = 107;
constexpr int kGoButton = 108;
constexpr int kTypedList = 109;
constexpr int kArrows = 110;
constexpr int kPicture = 111;
constexpr int kEnterButton = 112;
constexpr int kNameUnit = 113;

// Places are left, top, width and height in dialog units. The order of the rows matters:
// ControlsAreBuiltFromTheTable walks the focus chain in this order, from the check box to the
// button "Go". A list's height of 60 is not that of its closed box, which is 14. The label with id
// 102 has no constant, so the tests name it by its number.
const forms::Form kSampleForm = {
    .width = 200,
    .height = 120,
    .controls = {
        {.kind = Kind::Frame, .caption = "Sample", .place = {4, 4, 190, 110}},
        {.id = kSwitch, .kind = Kind::Check, .caption = "Switch", .place = {10, 14, 60, 10}},
        {.id = 102, .kind = Kind::RightText, .caption = "Length:", .place = {10, 30, 40, 8}},
        {.id = kLengthEdit,
         .kind = Kind::Value,
         .place = {52, 28, 36, 12},
         .key = "Length",
         .unitLabel = kLengthUnit},
        {.id = kNameList, .kind = Kind::List, .place = {10, 46, 80, 60}, .key = "Name", .unitLabel = kNameUnit},
        {.id = kFirstMode,
         .kind = Kind::Option,
         .caption = "First",
         .place = {10, 64, 60, 10},
         .key = "Mode",
         .value = 0},
        {.id = kSecondMode,
         .kind = Kind::Option,
         .caption = "Second (two lines of caption)",
         .place = {10, 76, 60, 20},
         .key = "Mode",
         .value = 1},
        {.id = kGoButton, .kind = Kind::Button, .caption = "&Go", .place = {120, 94, 50, 14}},
        {.id = kTypedList, .kind = Kind::EditList, .place = {100, 14, 60, 60}},
        {.id = kArrows, .kind = Kind::UpDown, .place = {90, 28, 10, 12}},
        {.id = kPicture, .kind = Kind::Picture, .caption = "sample.gif", .place = {120, 30, 20, 20}},
        {.id = kEnterButton, .kind = Kind::DefaultButton, .caption = "Ok", .place = {120, 76, 50, 14}},
    }};

// A length in mm of the test units (one decimal): hard limits 0 and 10 mm, a
// soft maximum of 5 mm.
class SampleData : public framework::CComponent {
public:
    // Values and limits are in SI units, while the edits show millimetres: 0.0025 shows as "2.5"
    // and the hard maximum 0.010 is 10 mm. Width has neither the parametric flag nor a soft
    // maximum, so only its hard limits apply.
    SampleData() : CComponent("Sample") {
        auto* length = DefineLimitedReal({.key = "Length",
                                          .label = "Length",
                                          .unit = framework::testing::kLength,
                                          .init = 0.0025,
                                          .limits = {.hardMin = 0.0, .hardMax = 0.010},
                                          .flags = {.parametric = true, .decimals = true}});
        // The soft maximum is set on the variable the definition returns. It gives the tests three
        // bands: 4 mm passes, 7 mm lies between 5 and 10 and is asked about, and 20 mm is above
        // the hard limit and refused.
        length->SetSoftMaximum(0.005);
        DefineLimitedReal({.key = "Width",
                           .label = "Width",
                           .unit = framework::testing::kLength,
                           .init = 0.006,
                           .limits = {.hardMin = 0.0, .hardMax = 0.010},
                           .flags = {.decimals = true}});
    }
    // The result of the look-up is dereferenced at once, so the key here must stay the one the
    // constructor defines.
    framework::CRealVariable& Length() { return *FindRealVariable("Length"); }
    framework::CRealVariable& Width() { return *FindRealVariable("Width"); }
};

// One implementation of the form over the sample table.
struct Implementation {
    const char* name;
    // Builds the form for a fixture. The Qt maker puts its widgets into the owner, which therefore
    // has to outlive the form; the memory maker ignores it. The suites of BindingKindTest and
    // OkTest leave this empty and choose by the name instead, since calling an empty std::function
    // throws.
    std::function<std::unique_ptr<forms::FormWindow>(QWidget& owner)> make;
};

// GoogleTest finds this by argument-dependent look-up, so it must stay in the namespace of
// Implementation. It makes a failing parameter print as its name instead of as raw bytes.
void PrintTo(const Implementation& implementation, std::ostream* out) { *out << implementation.name; }

class FormWindowContractTest : public ::testing::TestWithParam<Implementation> {
protected:
    // Members are constructed in the order of their declaration, whatever the initializer list
    // says, so m_owner must be declared before m_form, which is built into it. They are destroyed
    // in reverse: the form goes first, while its controls, the bound variables and the unit
    // systems still exist.
    FormWindowContractTest() : m_form(GetParam().make(m_owner)) {}

    framework::CUnitSystems m_units = framework::testing::MakeTestUnits(0);
    // The context holds a pointer to m_units, so m_units is declared before it and outlives it.
    framework::ScopedContext m_context{{.unitSystems = &m_units}};
    ScriptedPresenter m_presenter;
    SampleData m_data;
    QWidget m_owner;
    std::unique_ptr<forms::FormWindow> m_form;
};

TEST_P(FormWindowContractTest, ControlsStartWithTheirCaptionsEnabledShownAndUnchecked) {
    forms::FormWindow& form = *m_form;
    EXPECT_EQ(form.Text(kSwitch), "Switch");
    EXPECT_EQ(form.Text(102), "Length:");
    EXPECT_EQ(form.Text(kGoButton), "&Go");
    // A unit label is empty until a variable is bound to its edit;
    // ValueEditsShowAndStoreTheirVariables sees it turn to "mm" after BindValues.
    EXPECT_EQ(form.Text(kLengthUnit), "");
    EXPECT_EQ(form.Text(kNameList), "");
    EXPECT_EQ(form.ListIndex(kNameList), -1);
    for (int id : {kSwitch, kLengthEdit, kNameList, kFirstMode, kSecondMode, kGoButton}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(form.IsEnabled(id));
        EXPECT_TRUE(form.IsShown(id));
    }
    for (int id : {kSwitch, kFirstMode, kSecondMode})
        EXPECT_FALSE(form.IsChecked(id)) << id;
}

TEST_P(FormWindowContractTest, StatesAndListsAreSetByIdAndReadBack) {
    forms::FormWindow& form = *m_form;
    // Checking an option by id touches that option alone. After both calls the two options of the
    // key "Mode" are checked at once, which a pair of auto-exclusive radio buttons would not
    // allow; keeping one choice per key is left to the option rules.
    form.SetChecked(kFirstMode, true);
    EXPECT_TRUE(form.IsChecked(kFirstMode));
    EXPECT_FALSE(form.IsChecked(kSecondMode)) << "no other option is unchecked or checked";
    form.SetChecked(kSecondMode, true);
    EXPECT_TRUE(form.IsChecked(kFirstMode));
    form.SetEnabled(kGoButton, false);
    EXPECT_FALSE(form.IsEnabled(kGoButton));
    form.SetShown(kSwitch, false);
    EXPECT_FALSE(form.IsShown(kSwitch));
    EXPECT_TRUE(form.IsShown(kGoButton));
    form.SetText(102, "Width:");
    EXPECT_EQ(form.Text(102), "Width:");

    form.FillList(kNameList, {"R22", "R134a", "R410A"}, 1);
    EXPECT_EQ(form.ListIndex(kNameList), 1);
    EXPECT_EQ(form.Text(kNameList), "R134a");
    // The literal is split after \xB0 because a hex escape takes every hex digit that follows it:
    // "\xB0C" would be read as the single escape B0C, not as a degree sign and a C.
    form.FillList(kNameList,
                  {"R22",
                   "\xB0"
                   "C"},
                  -1);
    EXPECT_EQ(form.ListIndex(kNameList), -1);
    EXPECT_EQ(form.Text(kNameList), "");
    form.FillList(kNameList,
                  {"R22",
                   "\xB0"
                   "C"},
                  1);
    EXPECT_EQ(form.Text(kNameList),
              "\xB0"
              "C")
        << "texts stay in the program's code page";
}

// An edit list's field holds the selected entry or what was typed, which
// is no entry; a picture is shown until hidden.
TEST_P(FormWindowContractTest, EditListsAndPictures) {
    forms::FormWindow& form = *m_form;
    EXPECT_EQ(form.Text(kTypedList), "");
    form.FillList(kTypedList, {"Constant", "Wang"}, 1);
    EXPECT_EQ(form.ListIndex(kTypedList), 1);
    EXPECT_EQ(form.Text(kTypedList), "Wang");
    form.SetText(kTypedList, "Constant");
    EXPECT_EQ(form.ListIndex(kTypedList), -1) << "a typed text is no selection, even an entry's";
    EXPECT_EQ(form.Text(kTypedList), "Constant");
    // Filling the list again with no selection also clears the text set before, so the field does
    // not keep "Constant" although the new entries contain it.
    form.FillList(kTypedList, {"Constant", "Wang"}, -1);
    EXPECT_EQ(form.Text(kTypedList), "");

    EXPECT_TRUE(form.IsShown(kPicture));
    EXPECT_EQ(form.Text(kPicture), "") << "a picture's caption is its file";
    form.SetShown(kPicture, false);
    EXPECT_FALSE(form.IsShown(kPicture));
    form.SetShown(kPicture, true);
    EXPECT_TRUE(form.IsShown(kPicture));
}

TEST_P(FormWindowContractTest, ValueEditsShowAndStoreTheirVariables) {
    forms::FormWindow& form = *m_form;
    EXPECT_EQ(form.BoundVariable(kLengthEdit), nullptr);
    // Storing an edit that has no variable must do nothing; this call comes before BindValues on
    // purpose.
    form.Store(kLengthEdit);
    // BindValues matches rows to variables by their key, here "Length". The row of kNameList also
    // has a key, but it is no value edit.
    forms::BindValues(form, kSampleForm, m_data);
    EXPECT_EQ(form.BoundVariable(kLengthEdit), &m_data.Length());
    // 2.5 mm with the one decimal of the test system's length.
    EXPECT_EQ(form.Text(kLengthEdit), "2.5");
    EXPECT_EQ(form.Text(kLengthUnit), "mm");
    // The text has more decimals than the one the edit shows for a length. It has to be stored as
    // typed, 4.25 mm as 0.00425, not rounded to what the edit would display.
    Type(form, kLengthEdit, "4.25");
    EXPECT_DOUBLE_EQ(m_data.Length().value, 0.0025) << "nothing stored before Store";
    form.Store(kLengthEdit);
    EXPECT_DOUBLE_EQ(m_data.Length().value, 0.00425);
    // A text that is no number whole stores nothing, never its leading number.
    Type(form, kLengthEdit, "3x");
    form.Store(kLengthEdit);
    EXPECT_DOUBLE_EQ(m_data.Length().value, 0.00425);
}

TEST_P(FormWindowContractTest, LimitCheckStopsAtAHardLimitAndAsksSoftOnes) {
    forms::FormWindow& form = *m_form;
    forms::BindValues(form, kSampleForm, m_data);
    std::string message;
    Type(form, kLengthEdit, "4");
    // TestLimits only returns the verdict and fills the message; CheckLimits is the one that shows
    // boxes. The box counts below rely on this: the calls of TestLimits add none.
    EXPECT_EQ(form.TestLimits(kLengthEdit, false, message), framework::kInRange);
    EXPECT_TRUE(form.CheckLimits({kLengthEdit}, false));
    EXPECT_TRUE(m_presenter.boxes.empty());

    // Above the hard limit: one error box, nothing asked.
    Type(form, kLengthEdit, "20");
    EXPECT_EQ(form.TestLimits(kLengthEdit, false, message), framework::kAboveHardMaximum);
    EXPECT_FALSE(message.empty());
    EXPECT_FALSE(form.CheckLimits({kLengthEdit}, false));
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].kind, ScriptedPresenter::Kind::error);
    EXPECT_EQ(m_presenter.boxes[0].text, message);

    // Above the soft limit: asked; No stops, Yes lets it pass.
    Type(form, kLengthEdit, "7");
    EXPECT_EQ(form.TestLimits(kLengthEdit, false, message), framework::kAboveSoftMaximum);
    // The presenter hands out its answers in order, one for each question. The first CheckLimits
    // takes No and fails, the second takes Yes and passes, and with the earlier error box that
    // makes three boxes.
    m_presenter.answers = {framework::kIdNo, framework::kIdYes};
    EXPECT_FALSE(form.CheckLimits({kLengthEdit}, false));
    EXPECT_TRUE(form.CheckLimits({kLengthEdit}, false));
    ASSERT_EQ(m_presenter.boxes.size(), 3u);
    EXPECT_EQ(m_presenter.boxes[1].kind, ScriptedPresenter::Kind::question);
    EXPECT_EQ(m_presenter.boxes[1].text, message);

    // A varied variable is not checked while parametric studies are on.
    Type(form, kLengthEdit, "20");
    m_data.Length().varied = true;
    // 20 mm is above the hard limit, yet it passes while the variable is varied and the parametric
    // argument is true. With the argument false the same text is refused again, which adds the
    // fourth box.
    EXPECT_EQ(form.TestLimits(kLengthEdit, true, message), framework::kInRange);
    EXPECT_TRUE(form.CheckLimits({kLengthEdit}, true));
    EXPECT_FALSE(form.CheckLimits({kLengthEdit}, false));
    EXPECT_EQ(m_presenter.boxes.size(), 4u);
}

// The lock works in one direction only. The third call finds the variable no longer varied and
// leaves the edit disabled, so whoever clears the varied mark has to enable the edit with
// SetEnabled.
TEST_P(FormWindowContractTest, OnlyAVariedVariableDisablesItsEdit) {
    forms::FormWindow& form = *m_form;
    forms::BindValues(form, kSampleForm, m_data);
    form.DisableIfVaried(kLengthEdit);
    EXPECT_TRUE(form.IsEnabled(kLengthEdit));
    m_data.Length().varied = true;
    form.DisableIfVaried(kLengthEdit);
    EXPECT_FALSE(form.IsEnabled(kLengthEdit));
    m_data.Length().varied = false;
    form.DisableIfVaried(kLengthEdit);
    EXPECT_FALSE(form.IsEnabled(kLengthEdit)) << "it never enables";
}

// Three edits whose keys name a real, a whole number and a text, and one
// whose key names the data's name: each row's binding picks the variable of
// its type and how the edit shows, checks, stores and locks it.
constexpr int kRealEdit = 131;
constexpr int kCountEdit = 132;
constexpr int kLabelEdit = 133;
constexpr int kTitleEdit = 134;
constexpr int kMistypedEdit = 135;
// A row without a binding is bound as a real number. Two rows share the key "Count" and differ
// only in their binding: the Integer row finds the variable, the other finds none. The key "name"
// is not among the variables BindingData defines; it leads to the variable of the component's own
// name.
const forms::Form kBindingForm = {
    .width = 200,
    .height = 90,
    .controls = {
        {.id = kRealEdit, .kind = Kind::Value, .place = {4, 4, 40, 12}, .key = "Length"},
        {.id = kCountEdit,
         .kind = Kind::Value,
         .place = {4, 20, 40, 12},
         .key = "Count",
         .binding = forms::Binding::Integer},
        {.id = kLabelEdit,
         .kind = Kind::Value,
         .place = {4, 36, 40, 12},
         .key = "Label",
         .binding = forms::Binding::Text},
        {.id = kTitleEdit,
         .kind = Kind::Value,
         .place = {4, 52, 40, 12},
         .key = "name",
         .binding = forms::Binding::Text},
        // A whole number's key on a real row binds nothing.
        {.id = kMistypedEdit, .kind = Kind::Value, .place = {4, 68, 40, 12}, .key = "Count"},
    }};

// The sample's length, a count (hard limits 1 and 50) and a label.
class BindingData : public SampleData {
public:
    // The base constructor has already run, so Length and Width exist and the component is called
    // "Sample". SetName replaces that name, and the title edit shows "Sample one".
    BindingData() {
        SetName("Sample one");
        DefineLimitedInteger({.key = "Count",
                              .label = "Count",
                              .unit = framework::testing::kNone,
                              .init = 12,
                              .limits = {.hardMin = 1, .hardMax = 50},
                              .flags = {.parametric = true}});
        DefineText({.key = "Label", .label = "Label", .init = "abc", .flags = {.freeText = true}});
    }
};

class BindingKindTest : public ::testing::TestWithParam<Implementation> {
protected:
    // MakeForm is called from the initializer list and uses m_owner, which works because m_owner
    // is declared before m_form and is already constructed.
    BindingKindTest() : m_form(MakeForm()) {}
    std::unique_ptr<forms::FormWindow> MakeForm() {
        // The comparison goes through std::string because name is a plain character pointer, and
        // == on two pointers would compare addresses. Any name other than "Qt" gives the memory
        // window.
        if (std::string(GetParam().name) == "Qt")
            return std::make_unique<QtFormWindow>(m_owner, kBindingForm);
        return std::make_unique<forms::testing::MemoryFormWindow>(kBindingForm);
    }

    framework::CUnitSystems m_units = framework::testing::MakeTestUnits(0);
    framework::ScopedContext m_context{{.unitSystems = &m_units}};
    ScriptedPresenter m_presenter;
    BindingData m_data;
    QWidget m_owner;
    std::unique_ptr<forms::FormWindow> m_form;
};

TEST_P(BindingKindTest, EachRowBindsShowsAndStoresTheVariableOfItsKind) {
    forms::FormWindow& form = *m_form;
    forms::BindValues(form, kBindingForm, m_data);
    struct Row {
        int edit;
        framework::CVariable* bound;
        const char* shown;
        const char* typed;
    };
    // Each row is checked for its variable and its shown text before something new is typed. The
    // last edit starts empty and takes "8" without a variable behind it, which prepares the check
    // after the store.
    const Row rows[] = {
        {kRealEdit, m_data.FindRealVariable("Length"), "2.5", "4.25"},
        {kCountEdit, m_data.FindIntegerVariable("Count"), "12", "31"},
        {kLabelEdit, m_data.FindStringVariable("Label"), "abc", "xyz 7"},
        {kTitleEdit, m_data.GetNameVariable(), "Sample one", "Sample two"},
        {kMistypedEdit, nullptr, "", "8"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.edit);
        EXPECT_EQ(form.BoundVariable(row.edit), row.bound);
        EXPECT_EQ(form.Text(row.edit), row.shown);
        Type(form, row.edit, row.typed);
    }
    // The list is taken from the form table alone, so it holds every value row in the table's
    // order, even the mistyped one that found no variable.
    EXPECT_EQ(forms::BoundValues(kBindingForm),
              (std::vector<int>{kRealEdit, kCountEdit, kLabelEdit, kTitleEdit, kMistypedEdit}));
    // Two edits with the key "Count" hold different texts now, "31" and "8". Only the bound one
    // may reach the variable, so 31 is expected below; an 8 there would mean that an unbound edit
    // had stored by its key.
    forms::StoreForm(form, kBindingForm, m_data);
    EXPECT_DOUBLE_EQ(m_data.FindRealVariable("Length")->value, 0.00425);
    EXPECT_EQ(m_data.FindIntegerVariable("Count")->value, 31);
    EXPECT_EQ(m_data.FindStringVariable("Label")->value, "xyz 7");
    // Storing the edit bound to the name variable renames the component itself.
    EXPECT_EQ(m_data.GetName(), "Sample two");
}

TEST_P(BindingKindTest, AWholeNumberIsCheckedAndLockedAsOne) {
    forms::FormWindow& form = *m_form;
    forms::BindValues(form, kBindingForm, m_data);
    std::string message;
    // 51 is one above the hard maximum and 50 is the maximum itself: the limit belongs to the
    // allowed range.
    Type(form, kCountEdit, "51");
    EXPECT_EQ(form.TestLimits(kCountEdit, false, message), framework::kAboveHardMaximum);
    Type(form, kCountEdit, "50");
    EXPECT_EQ(form.TestLimits(kCountEdit, false, message), framework::kInRange);

    m_data.FindIntegerVariable("Count")->varied = true;
    // The lock looks at the variable each row binds, not just at its key. The mistyped row also
    // says "Count", but as a real row it finds no varied variable and stays enabled.
    forms::LockVariedInputs(form, kBindingForm, m_data);
    EXPECT_FALSE(form.IsEnabled(kCountEdit));
    EXPECT_TRUE(form.IsEnabled(kRealEdit));
    EXPECT_TRUE(form.IsEnabled(kMistypedEdit)) << "its row binds no whole number";
}

// The makers are empty because MakeForm chooses by the name; the binding form is the same for
// both.
INSTANTIATE_TEST_SUITE_P(BothImplementations, BindingKindTest,
                         ::testing::Values(Implementation{"Qt", {}}, Implementation{"Memory", {}}),
                         [](const ::testing::TestParamInfo<Implementation>& info) {
                             // GoogleTest takes only letters, digits and underscores in a test's
                             // name, and each name once per suite, so the name of a new
                             // implementation must keep to that.
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(
    BothImplementations, FormWindowContractTest,
    ::testing::Values(Implementation{"Qt",
                                     [](QWidget& owner) -> std::unique_ptr<forms::FormWindow> {
                                         // The trailing return type makes the lambda return the
                                         // interface pointer; the pointer to the concrete window
                                         // converts to it on return.
                                         return std::make_unique<QtFormWindow>(owner, kSampleForm);
                                     }},
                      Implementation{"Memory",
                                     [](QWidget&) -> std::unique_ptr<forms::FormWindow> {
                                         return std::make_unique<forms::testing::MemoryFormWindow>(kSampleForm);
                                     }}),
    [](const ::testing::TestParamInfo<Implementation>& info) { return std::string(info.param.name); });

// The switch of an option over both implementations: a box whose states
// show the length or the width in one edit.
const forms::Form kSwitchedForm = {
    .width = 120,
    .height = 40,
    .controls = {
        {.id = kSwitch, .kind = Kind::Check, .caption = "Width", .place = {10, 4, 60, 10}},
        {.id = kLengthEdit, .kind = Kind::Value, .place = {10, 18, 36, 12}, .unitLabel = kLengthUnit},
        {.id = kLengthUnit, .kind = Kind::Text, .place = {50, 18, 30, 12}},
    },
    .options = {
        {.choice = {kSwitch, 0}, .shows = {{kLengthEdit, "Length"}}},
        {.choice = {kSwitch, 1}, .shows = {{kLengthEdit, "Width"}}},
    }};

class OptionSwitchContractTest : public ::testing::TestWithParam<Implementation> {
protected:
    OptionSwitchContractTest() : m_form(GetParam().make(m_owner)) {
        // The edit's row has no key, so its variable comes from the option chosen: the form calls
        // this look-up with the key the option shows, "Length" or "Width". The id and the binding
        // are ignored, as both variables are reals. The lambda keeps the fixture's this, so m_data
        // has to live as long as the form and is declared before it.
        m_form->OpenOptions([this](int, const char* key, forms::Binding) { return m_data.FindRealVariable(key); });
    }

    framework::CUnitSystems m_units = framework::testing::MakeTestUnits(0);
    framework::ScopedContext m_context{{.unitSystems = &m_units}};
    SampleData m_data;
    QWidget m_owner;
    std::unique_ptr<forms::FormWindow> m_form;
};

// An option that shows another variable in the edit keeps the text typed
// for the one it leaves and shows it again, as typed, when chosen again;
// Ok's store puts each where it was typed.
TEST_P(OptionSwitchContractTest, AnOptionShowsAgainWhatWasTypedForItsVariable) {
    forms::FormWindow& form = *m_form;
    // The box starts unchecked, which is the choice {kSwitch, 0}, so the edit opens on the length
    // of 0.0025 as "2.5".
    EXPECT_EQ(form.Text(kLengthEdit), "2.5");
    Type(form, kLengthEdit, "4,25");
    form.Choose({kSwitch, 1});
    // The width has not been typed yet, so its edit shows the stored value 0.006 with one decimal,
    // not the text left behind by the length.
    EXPECT_EQ(form.Text(kLengthEdit), "6.0");
    Type(form, kLengthEdit, "7");
    form.Choose({kSwitch, 0});
    // The text comes back letter for letter, with its comma. A text formatted anew from a number
    // would have had a point and a single decimal.
    EXPECT_EQ(form.Text(kLengthEdit), "4,25");
    // The restored text still counts as typed by the user, so reading it gives the number it
    // spells, 4.25 mm or 0.00425, and not the 0.0025 the variable still holds.
    EXPECT_TRUE(form.HoldsTypedText(kLengthEdit));
    EXPECT_DOUBLE_EQ(*form.ReadNumber(kLengthEdit).Si(), 0.00425);
    form.Choose({kSwitch, 1});
    EXPECT_EQ(form.Text(kLengthEdit), "7");
    EXPECT_DOUBLE_EQ(m_data.Length().value, 0.0025) << "a switch stored";
    EXPECT_DOUBLE_EQ(m_data.Width().value, 0.006) << "a switch stored";
    // The edit shows only the width at this moment, yet both variables are written: the length
    // from its kept text "4,25" and the width from "7".
    form.StoreValues();
    EXPECT_DOUBLE_EQ(m_data.Length().value, 0.00425);
    EXPECT_DOUBLE_EQ(m_data.Width().value, 0.007);
}

INSTANTIATE_TEST_SUITE_P(
    BothImplementations, OptionSwitchContractTest,
    ::testing::Values(Implementation{"Qt",
                                     [](QWidget& owner) -> std::unique_ptr<forms::FormWindow> {
                                         return std::make_unique<QtFormWindow>(owner, kSwitchedForm);
                                     }},
                      Implementation{"Memory",
                                     [](QWidget&) -> std::unique_ptr<forms::FormWindow> {
                                         return std::make_unique<forms::testing::MemoryFormWindow>(kSwitchedForm);
                                     }}),
    [](const ::testing::TestParamInfo<Implementation>& info) { return std::string(info.param.name); });

// A dialog's OK over three value edits in their tab order: its limit check
// (forms::FieldChecks::CheckLimits), then its store (forms::StoreForm), as
// the dialogs' logic runs them. An inlet temperature with soft limits inside
// its hard ones, a fan speed with a soft maximum below its hard one, and a
// whole number that parametric studies vary, its edit locked while they are
// on.
constexpr int kInletEdit = 141;
constexpr int kSpeedEdit = 142;
constexpr int kRowsEdit = 143;
// The order of the rows is the order in which soft limits are asked, because the test hands
// forms::BoundValues(kOkForm) to CheckLimits: the inlet comes before the speed.
const forms::Form kOkForm = {.width = 120,
                             .height = 60,
                             .controls = {
                                 {.id = kInletEdit, .kind = Kind::Value, .place = {4, 4, 40, 12}, .key = "Inlet"},
                                 {.id = kSpeedEdit, .kind = Kind::Value, .place = {4, 20, 40, 12}, .key = "Speed"},
                                 {.id = kRowsEdit,
                                  .kind = Kind::Value,
                                  .place = {4, 36, 40, 12},
                                  .key = "Rows",
                                  .binding = forms::Binding::Integer},
                             }};

class OkData : public framework::CComponent {
public:
    // The temperatures are in kelvins: the hard limits are 0 and 100 degrees Celsius, the soft
    // ones 10 and 80. The "5" the cases type is 278.15 K, inside the hard limits but below the
    // soft minimum, so it is asked about and not refused.
    OkData() : CComponent("Ok") {
        DefineLimitedReal({.key = "Inlet",
                           .label = "Inlet Temperature",
                           .unit = framework::testing::kTemperature,
                           .init = 300.0,
                           .limits = {.hardMin = 273.15, .hardMax = 373.15, .softMin = 283.15, .softMax = 353.15},
                           .flags = {.decimals = true}});
        // A variable without a unit is stored as typed. The cases use "9", between the soft 8 and
        // the hard 10, for a question and "12" for an error.
        DefineLimitedReal({.key = "Speed",
                           .label = "Fan Speed",
                           .unit = framework::testing::kNone,
                           .init = 5.0,
                           .limits = {.hardMin = 0.0, .hardMax = 10.0, .softMax = 8.0},
                           .flags = {.decimals = true}});
        // Rows is marked as varied from the start, so each case decides with its parametric flag
        // alone whether the "99" typed over a hard maximum of 10 is checked.
        DefineLimitedInteger({.key = "Rows",
                              .label = "Rows",
                              .init = 4,
                              .limits = {.hardMin = 1, .hardMax = 10},
                              .flags = {.parametric = true, .varied = true}});
    }
};

const char kInletQuestion[] =
    "Inlet Temperature should be greater than 10.00 \xB0"
    "C. Do you want to continue anyway?";
// The limit is printed as "8", without decimals, while the temperature's has two, so these texts
// also pin how a limit is formatted in a question.
const char kSpeedQuestion[] = "Fan Speed should be lower than 8. Do you want to continue anyway?";

struct OkCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from case to case.
    const char* name;
    // Typed into the edits (nullptr: left as shown).
    const char* inlet;
    const char* speed;
    const char* rows;
    bool parametric;
    // Given to the presenter in this order. The test fails when one is left over, so a case lists
    // exactly as many answers as it expects questions.
    std::vector<int> answers;
    // The boxes in order: an error box's text, or a question's.
    bool error;
    // The flag above applies to every box of the case, so a case cannot mix an error with
    // questions. That fits the check: an error ends it before anything is asked.
    std::vector<std::string> boxes;
    // The edit that takes the focus, its typed text selected (0: OK passes
    // and all is stored; else nothing is).
    int refused;
};

void PrintTo(const OkCase& row, std::ostream* out) { *out << row.name; }

// In the first case the inlet's "5" alone would raise a question, but the speed's "12" is over its
// hard limit of 10, so one error box appears and the speed edit gets the focus. The "99" rows pass
// wherever the parametric flag is true; only the last case, with the flag false, stops at them.
const OkCase kOkCases[] = {
    // The hard limit is shown before any soft limit is asked, whatever the
    // order of the edits.
    {"HardLimitFirst", "5", "12", "99", true, {}, true, {"Fan Speed must be lower than 10."}, kSpeedEdit},
    {"NoKeepsTheDialogOpen",
     "5",
     "9",
     "99",
     true,
     {framework::kIdYes, framework::kIdNo},
     false,
     {kInletQuestion, kSpeedQuestion},
     kSpeedEdit},
    // The first No ends the questions.
    {"FirstNoEnds", "5", "9", "99", true, {framework::kIdNo}, false, {kInletQuestion}, kInletEdit},
    // Only Yes lets a value past its soft limit: any other answer stops as
    // No does.
    {"OnlyYesGoesOn", "5", nullptr, nullptr, false, {framework::kIdCancel}, false, {kInletQuestion}, kInletEdit},
    {"YesToAllStores",
     "5",
     "9",
     "99",
     true,
     {framework::kIdYes, framework::kIdYes},
     false,
     {kInletQuestion, kSpeedQuestion},
     0},
    // Without the parametric flag a varied variable is checked too.
    {"VariedIsCheckedWithoutTheFlag",
     nullptr,
     nullptr,
     "99",
     false,
     {},
     true,
     {"Rows must be lower than 10."},
     kRowsEdit},
};

// The two parameters are combined, so each of the six cases runs once on each implementation,
// twelve tests in all.
class OkTest : public ::testing::TestWithParam<std::tuple<OkCase, Implementation>> {
protected:
    // The variables are bound before the varied one is locked. Locking happens only in the cases
    // with parametric studies on, which the test checks first through IsEnabled.
    OkTest() : m_form(MakeForm()) {
        forms::BindValues(*m_form, kOkForm, m_data);
        if (std::get<0>(GetParam()).parametric)
            forms::LockVariedInputs(*m_form, kOkForm, m_data);
        m_owner.resize(200, 100);
        // The Qt edits can only take the keyboard focus in an active window, and the test later
        // asks for the focused widget. EXPECT is used because the ASSERT macros return from the
        // function, which a constructor does not allow.
        EXPECT_TRUE(ui::testing::ShowActive(m_owner));
    }
    std::unique_ptr<forms::FormWindow> MakeForm() {
        if (std::string(std::get<1>(GetParam()).name) == "Qt")
            return std::make_unique<QtFormWindow>(m_owner, kOkForm);
        return std::make_unique<forms::testing::MemoryFormWindow>(kOkForm);
    }

    // The edit has the focus with `text` all selected.
    ::testing::AssertionResult FocusedWithTextSelected(int id, const std::string& text) const {
        // The memory window records the focus and the selection in plain fields; for the Qt window
        // the application is asked for the focused widget and the edit for its selected text. The
        // memory window knows only that the text was selected, not which, so the comparison at the
        // end pins the text for both.
        if (auto* memory = dynamic_cast<forms::testing::MemoryFormWindow*>(m_form.get())) {
            if (memory->focused != id || !memory->focusSelectedText)
                return ::testing::AssertionFailure()
                       << "focus on " << memory->focused << (memory->focusSelectedText ? " selected" : "");
        } else {
            auto* edit = qobject_cast<QLineEdit*>(dynamic_cast<QtFormWindow&>(*m_form).Widget(id));
            if (QApplication::focusWidget() != edit)
                return ::testing::AssertionFailure() << "the focus is elsewhere";
            if (edit->selectedText().toStdString() != text)
                return ::testing::AssertionFailure() << "selected: " << edit->selectedText().toStdString();
        }
        return m_form->Text(id) == text ? ::testing::AssertionSuccess()
                                        : ::testing::AssertionFailure() << "shows " << m_form->Text(id);
    }

    framework::CUnitSystems m_units = framework::testing::MakeTestUnits(0);
    framework::ScopedContext m_context{{.unitSystems = &m_units}};
    ScriptedPresenter m_presenter;
    OkData m_data;
    QWidget m_owner;
    std::unique_ptr<forms::FormWindow> m_form;
};

TEST_P(OkTest, ChecksEveryEditThenAsksThenStores) {
    const OkCase& row = std::get<0>(GetParam());
    forms::FormWindow& form = *m_form;
    // A locked edit is part of the set-up: Rows is varied in every case, so its edit is enabled
    // only when the case has no parametric studies.
    EXPECT_EQ(form.IsEnabled(kRowsEdit), !row.parametric);
    const std::pair<int, const char*> typed[] = {
        {kInletEdit, row.inlet}, {kSpeedEdit, row.speed}, {kRowsEdit, row.rows}};
    // A null text leaves the edit with the value it shows. Type also reaches the locked Rows edit,
    // because a disabled QLineEdit still takes setText; only the user's keys are kept out.
    for (const auto& [id, text] : typed)
        if (text != nullptr)
            Type(form, id, text);

    ScriptedPresenter& presenter = m_presenter;
    presenter.answers.assign(row.answers.begin(), row.answers.end());
    // The store runs only after the check of all edits has passed, as one step. That is why a
    // refusal in any edit leaves all three variables untouched, including those whose texts were
    // fine.
    const bool ok = form.CheckLimits(forms::BoundValues(kOkForm), row.parametric);
    if (ok)
        forms::StoreForm(form, kOkForm, m_data);

    EXPECT_EQ(ok, row.refused == 0);
    // This must stop the test on a mismatch, because the loop below indexes the presenter's boxes
    // by the length of the expected list.
    ASSERT_EQ(presenter.boxes.size(), row.boxes.size());
    for (std::size_t i = 0; i < row.boxes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(presenter.boxes[i].kind,
                  row.error ? ScriptedPresenter::Kind::error : ScriptedPresenter::Kind::question);
        EXPECT_EQ(presenter.boxes[i].text, row.boxes[i]);
    }
    // A leftover answer means that a question was expected but never asked.
    EXPECT_TRUE(presenter.answers.empty()) << "every answer taken";
    if (row.refused != 0) {
        // The expected selection is the text typed into the refused edit. A case that names a
        // refused edit must therefore type something into it: a null pointer cannot be turned into
        // the std::string this call takes.
        EXPECT_TRUE(FocusedWithTextSelected(row.refused, row.refused == kInletEdit   ? row.inlet
                                                         : row.refused == kSpeedEdit ? row.speed
                                                                                     : row.rows));
        // These are the initial values from OkData. In the case where the first question is
        // answered with Yes and the second with No, the accepted inlet must not have been stored
        // either.
        EXPECT_EQ(m_data.FindRealVariable("Inlet")->value, 300.0) << "nothing stored";
        EXPECT_EQ(m_data.FindRealVariable("Speed")->value, 5.0);
        EXPECT_EQ(m_data.FindIntegerVariable("Rows")->value, 4);
        return;
    }
    // Stored in SI; the locked edit too.
    EXPECT_NEAR(m_data.FindRealVariable("Inlet")->value, 278.15, 1e-9);
    // Only the case answered with Yes throughout gets here. The temperature above is compared with
    // a tolerance, as 5 + 273.15 goes through a unit conversion; the speed has no unit and is
    // exact.
    EXPECT_EQ(m_data.FindRealVariable("Speed")->value, 9.0);
    // 99 is stored although it lies over the hard maximum of 10 and the edit is locked: a varied
    // variable is exempt from the check, not from the store.
    EXPECT_EQ(m_data.FindIntegerVariable("Rows")->value, 99);
}

INSTANTIATE_TEST_SUITE_P(BothImplementations, OkTest,
                         ::testing::Combine(::testing::ValuesIn(kOkCases),
                                            ::testing::Values(Implementation{"Qt", {}},
                                                              Implementation{"Memory", {}})),
                         [](const ::testing::TestParamInfo<std::tuple<OkCase, Implementation>>& info) {
                             // Joins both names, as in HardLimitFirst_Qt, because a case alone
                             // would appear twice and the names in a suite must be unique.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A grid beside a button, for the grid calls of both implementations.
constexpr int kGrid = 121;
constexpr int kGridButton = 122;
const forms::Form kGridForm = {
    .width = 200,
    .height = 80,
    .controls = {
        {.id = kGrid, .kind = Kind::Grid, .place = {4, 4, 190, 40}},
        {.id = kGridButton, .kind = Kind::Button, .caption = "Go", .place = {4, 50, 40, 14}},
    }};

// Extends a grid's selection, which only the user does in the program.
void SelectCells(forms::FormWindow& form, int id, int rowSel, int colSel) {
    // The selection runs from the current cell to the given one, so the tests set the current cell
    // first. The Qt grid takes row and column end separately, the memory window both at once.
    if (auto* memory = dynamic_cast<forms::testing::MemoryFormWindow*>(&form)) {
        memory->SelectGridCells(id, rowSel, colSel);
        return;
    }
    auto* grid = qobject_cast<CMsflexgrid1*>(dynamic_cast<QtFormWindow&>(form).Widget(id));
    grid->SetRowSel(rowSel);
    grid->SetColSel(colSel);
}

// What the user last copied elsewhere, which Paste reads.
void SetClipboard(forms::FormWindow& form, const std::string& text) {
    // The memory window pastes from a field of its own, the Qt window from the application's
    // clipboard, so the text has to be put where the tested window will look.
    if (auto* memory = dynamic_cast<forms::testing::MemoryFormWindow*>(&form))
        memory->clipboard = text;
    else
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text.c_str()));
}

class GridContractTest : public ::testing::TestWithParam<Implementation> {
protected:
    GridContractTest() : m_form(GetParam().make(m_owner)) {}

    framework::CUnitSystems m_units = framework::testing::MakeTestUnits(0);
    framework::ScopedContext m_context{{.unitSystems = &m_units}};
    QWidget m_owner;
    std::unique_ptr<forms::FormWindow> m_form;
};

TEST_P(GridContractTest, ResizingKeepsTheCellsThatStay) {
    forms::FormWindow& form = *m_form;
    // A new grid starts with two rows and two columns, the first of each being fixed. The four
    // numbers are rows, columns, fixed rows and fixed columns; {2, 4, 0, 1} therefore has data in
    // row 0 and headers in column 0.
    EXPECT_EQ(form.GridShapeOf(kGrid), (forms::GridShape{2, 2, 1, 1}));
    form.SetGridShape(kGrid, {2, 4, 0, 1});
    EXPECT_EQ(form.GridShapeOf(kGrid), (forms::GridShape{2, 4, 0, 1}));
    for (int col = 0; col < 4; ++col) {
        form.SetGridText(kGrid, 0, col, "x" + std::to_string(col));
        form.SetGridText(kGrid, 1, col, "y" + std::to_string(col));
    }
    // With two rows and four columns the valid indices end at row 1 and column 3. Writing just
    // past them is ignored, and reading there gives an empty text instead of an error.
    form.SetGridText(kGrid, 2, 0, "outside");
    form.SetGridText(kGrid, 0, 4, "outside");
    EXPECT_EQ(form.GridText(kGrid, 2, 0), "");
    EXPECT_EQ(form.GridText(kGrid, 0, 4), "");
    // Shrinking to three columns drops "x3" and "y3" for good. Growing to five afterwards adds
    // columns 3 and 4 empty, so the old texts do not come back.
    form.SetGridShape(kGrid, {2, 3, 0, 1});
    form.SetGridShape(kGrid, {2, 5, 0, 1});
    // The last argument is the first column to read: from 1 the header column is left out, from 0
    // it is included.
    EXPECT_EQ(form.GridRowTexts(kGrid, 0, 1), (std::vector<std::string>{"x1", "x2", "", ""}));
    EXPECT_EQ(form.GridRowTexts(kGrid, 1, 0), (std::vector<std::string>{"y0", "y1", "y2", "", ""}));

    form.SetGridCurrentCell(kGrid, 1, 2);
    EXPECT_EQ(form.GridCurrentCell(kGrid), (forms::GridCell{1, 2}));
    // A grid has no text of its own; Text gives that of the current cell, here row 1 and column 2.
    EXPECT_EQ(form.Text(kGrid), "y2");
    form.SetGridCurrentCell(kGrid, 5, 1);
    EXPECT_EQ(form.GridCurrentCell(kGrid).row, 1) << "no row 5";

    // No columns at all is a valid shape, even with one fixed column asked for. Reading from
    // column 1 on then gives an empty list.
    form.SetGridShape(kGrid, {2, 0, 0, 1});
    EXPECT_EQ(form.GridShapeOf(kGrid).cols, 0);
    EXPECT_TRUE(form.GridRowTexts(kGrid, 0, 1).empty());
}

TEST_P(GridContractTest, PasteWalksFromTheSelectionsFarCorner) {
    forms::FormWindow& form = *m_form;
    struct Case {
        const char* clipboard;
        forms::GridCell current;
        forms::GridCell selectionEnd;
        // -1 pastes the numbers as they are; a unit kind makes them SI values to be shown in the
        // kind's unit.
        int unitKind;
        std::vector<std::string> row0;
        std::vector<std::string> row1;
    };
    // The paste starts at the far corner of the selection. With {0, 1} to {1, 2} it starts at row
    // 1, column 2, so "7" and "8" land in columns 2 and 3. A third value would need column 4,
    // which a grid of four columns does not have, so nothing at all is written. The expected rows
    // list columns 1 to 3.
    const Case cases[] = {
        // Rows by CR LF, from the current cell; a final line end adds nothing.
        {"1.5\t2\r\n3\t4\r\n", {0, 1}, {0, 1}, -1, {"1.5", "2", ""}, {"3", "4", ""}},
        // From the far corner of the selection.
        {"7\t8", {0, 1}, {1, 2}, -1, {"", "", ""}, {"", "7", "8"}},
        // A block past the grid is refused whole, never cut short.
        {"7\t8\t9", {0, 1}, {1, 2}, -1, {"", "", ""}, {"", "", ""}},
        // The header column is skipped; a trailing tab is no cell.
        {"4\t5\n6\t", {0, 0}, {0, 0}, -1, {"4", "5", ""}, {"6", "", ""}},
        // An empty value is no number, and no 0 written: nothing pasted.
        {"\t5\n6", {0, 0}, {0, 0}, -1, {"", "", ""}, {"", "", ""}},
        // SI lengths shown in mm with the kind's one decimal.
        {"0.0025\t0.01", {0, 2}, {0, 2}, framework::testing::kLength, {"", "2.5", "10.0"}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard);
        // Going through zero columns empties the grid, since a resize keeps the cells that stay;
        // without it a case would see what the one before had pasted.
        form.SetGridShape(kGrid, {2, 0, 0, 1});
        form.SetGridShape(kGrid, {2, 4, 0, 1});
        form.SetGridCurrentCell(kGrid, c.current.row, c.current.col);
        // This comes after the current cell is set, which is the corner the selection starts from.
        SelectCells(form, kGrid, c.selectionEnd.row, c.selectionEnd.col);
        SetClipboard(form, c.clipboard);
        // Made anew for each case, so no case sees the boxes of another. The test judges the cells
        // only.
        ScriptedPresenter presenter;
        form.PasteIntoGrid(kGrid, c.unitKind);
        EXPECT_EQ(form.GridRowTexts(kGrid, 0, 1), c.row0);
        EXPECT_EQ(form.GridRowTexts(kGrid, 1, 1), c.row1);
    }
}

TEST_P(GridContractTest, CopyPutsTheSelectedCellsOnTheClipboard) {
    forms::FormWindow& form = *m_form;
    form.SetGridShape(kGrid, {2, 4, 0, 1});
    // The header column holds "P" and "E". The selection from {0, 2} to {1, 3} leaves it and
    // column 1 out, so only the last two texts of each row may appear in the copy.
    const char* texts[2][4] = {{"P", "1", "2", "3"}, {"E", "0.5", "0.6", "0.7"}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            form.SetGridText(kGrid, row, col, texts[row][col]);
    form.SetGridCurrentCell(kGrid, 0, 2);
    SelectCells(form, kGrid, 1, 3);
    form.CopyGridSelection(kGrid);
    // Stops the test before back() is called on an empty list, which would be undefined. The last
    // entry is read because it is the latest copy.
    ASSERT_FALSE(ui::testing::testClipboard().texts.empty());
    // Cells are parted by tabs, and every row ends with a line feed, the last one too. The paste
    // accepts that final line end without adding a row.
    EXPECT_EQ(ui::testing::testClipboard().texts.back(), "2\t3\n0.6\t0.7\n");
}

INSTANTIATE_TEST_SUITE_P(
    BothImplementations, GridContractTest,
    ::testing::Values(Implementation{"Qt",
                                     [](QWidget& owner) -> std::unique_ptr<forms::FormWindow> {
                                         return std::make_unique<QtFormWindow>(owner, kGridForm);
                                     }},
                      Implementation{"Memory",
                                     [](QWidget&) -> std::unique_ptr<forms::FormWindow> {
                                         return std::make_unique<forms::testing::MemoryFormWindow>(kGridForm);
                                     }}),
    [](const ::testing::TestParamInfo<Implementation>& info) { return std::string(info.param.name); });

// What only the program's grid does: widths, alignment, the editor's
// number rules by row, and the user's edits reported.
TEST(QtFormWindowTest, GridColumnsRowBindingsAndTheUsersEdits) {
    framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    const framework::ScopedContext context({.unitSystems = &units});
    SampleData data;
    QWidget owner;
    QtFormWindow form(owner, kGridForm);
    auto* grid = owner.findChild<CEditGridwithVar*>(QStringLiteral("c121"));
    ASSERT_NE(grid, nullptr);
    // This time row 0 is fixed as well, so row 1 is the first row of data.
    form.SetGridShape(kGrid, {2, 3, 1, 1});
    // The width is given in twips, 1440 to the inch. At 96 pixels to the inch one pixel is 15
    // twips, hence the tolerance of 15 in the comparison below.
    form.SetGridColWidth(kGrid, 0, 2000);
    form.SetGridColAlignment(kGrid, 1, forms::GridAlign::Center);
    EXPECT_NEAR(grid->GetColWidth(0), 2000, 15) << "a whole number of pixels";
    form.SetGridText(kGrid, 1, 1, "12.5");
    grid->SetRow(1);
    grid->SetCol(1);
    // The mask keeps the horizontal part only, because an item's alignment holds the vertical
    // flags in the same number.
    EXPECT_EQ(grid->item(1, 1)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // The variables are counted from the first row below the fixed ones, so the single entry rules
    // row 1, as the editor shows further down.
    form.BindGridRows(kGrid, {&data.Length()});
    std::vector<std::pair<int, int>> edited;
    form.OnGridEdited(kGrid, [&](int row, int col) { edited.emplace_back(row, col); });
    // The text is set and then cleared, so that neither way of writing by the program is reported
    // and the cell is empty again for the edit that follows.
    form.SetGridText(kGrid, 1, 2, "9");
    form.SetGridText(kGrid, 1, 2, "");
    EXPECT_TRUE(edited.empty()) << "texts the program sets";
    form.SetGridCurrentCell(kGrid, 1, 2);
    // Opens the in-place editor as the key "4" would. The cell takes the text only when Return
    // commits it, and that one commit is what the handler must report, once, as row 1 and column
    // 2.
    grid->BeginEdit('4');
    EXPECT_EQ(grid->editor()->variable(), &data.Length()) << "the row's variable rules the editor";
    QTest::keyClick(grid->editor(), Qt::Key_Return);
    EXPECT_EQ(form.GridText(kGrid, 1, 2), "4");
    EXPECT_EQ(edited, (std::vector<std::pair<int, int>>{{1, 2}}));
}

// A study window's logic, and with it the variables its edits show, goes
// before the window's controls, which then lose the focus. Once the form has
// gone, no edit (a grid's editor neither) holds a variable and no handler
// runs: an emptied edit that loses the focus would read its variable's
// default and tell its handlers.
TEST(QtFormWindowTest, GoneFormLeavesNoEditBoundAndNoHandlerRunning) {
    framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    const framework::ScopedContext context({.unitSystems = &units});
    // These objects live on the heap so that the test can choose the order in which they go: first
    // the variables, then the form, last the window with its controls.
    auto data = std::make_unique<SampleData>();
    auto owner = std::make_unique<QWidget>();
    auto form = std::make_unique<QtFormWindow>(*owner, kSampleForm);
    forms::BindValues(*form, kSampleForm, *data);
    int handled = 0;
    form->OnTextChanged(kLengthEdit, [&] { ++handled; });
    form->OnUserChange(kLengthEdit, [&] { ++handled; });
    ASSERT_TRUE(ui::testing::ShowActive(*owner));
    // The edit must hold the focus when its window is destroyed, for that is what makes the
    // controls lose it.
    form->Focus(kLengthEdit);
    form->SetText(kLengthEdit, "");
    // SetText has just run the text handler, so the count starts again from zero and holds only
    // what happens after the teardown begins.
    handled = 0;
    auto* edit = owner->findChild<CVariableEdit*>(QStringLiteral("c103"));
    ASSERT_NE(edit, nullptr);
    // From here on the edit points at a variable that no longer exists, so the form's destructor
    // has to unbind it without reading it.
    data.reset();
    form.reset();
    // The edit belongs to the owner, not to the form, so the pointer found earlier is still valid
    // here. It ends with owner.reset().
    EXPECT_EQ(edit->variable(), nullptr);
    // Destroying the window takes the focus from the emptied edit. A handler still connected would
    // raise the count.
    owner.reset();
    EXPECT_EQ(handled, 0);

    SampleData rows;
    QWidget gridOwner;
    auto gridForm = std::make_unique<QtFormWindow>(gridOwner, kGridForm);
    auto* grid = gridOwner.findChild<CEditGridwithVar*>(QStringLiteral("c121"));
    ASSERT_NE(grid, nullptr);
    gridForm->SetGridShape(kGrid, {2, 3, 1, 1});
    gridForm->BindGridRows(kGrid, {&rows.Length()});
    gridForm->SetGridCurrentCell(kGrid, 1, 2);
    // The in-place editor is left open, bound to the row's variable, when the form goes. The
    // destructor has to reach this editor too, not only the edits built from the table's rows.
    grid->BeginEdit('4');
    ASSERT_EQ(grid->editor()->variable(), &rows.Length());
    gridForm.reset();
    EXPECT_EQ(grid->editor()->variable(), nullptr);
}

// The focus after a failed limit check, which needs an active window.
TEST(QtFormWindowTest, FailedLimitCheckFocusesTheEditWithItsTextSelected) {
    framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    const framework::ScopedContext context({.unitSystems = &units});
    // Takes the error box that the failing check shows, so the test does not wait for a person to
    // close it.
    ScriptedPresenter presenter;
    SampleData data;
    QWidget owner;
    QtFormWindow form(owner, kSampleForm);
    forms::BindValues(form, kSampleForm, data);
    ASSERT_TRUE(ui::testing::ShowActive(owner));
    Type(form, kLengthEdit, "20");
    EXPECT_FALSE(form.CheckLimits({kLengthEdit}, false));
    auto* edit = owner.findChild<QLineEdit*>(QStringLiteral("c103"));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("20"));

    // The memory window must answer the same way, with its recorded focus standing for the real
    // one. It can be bound to the same data because the failed check above stored nothing.
    forms::testing::MemoryFormWindow memory(kSampleForm);
    forms::BindValues(memory, kSampleForm, data);
    memory.TypeForgettingShown(kLengthEdit, "20");
    EXPECT_FALSE(memory.CheckLimits({kLengthEdit}, false));
    EXPECT_EQ(memory.focused, kLengthEdit);
    EXPECT_TRUE(memory.focusSelectedText);
}

TEST(QtFormWindowTest, ControlsAreBuiltFromTheTable) {
    QWidget owner;
    QtFormWindow form(owner, kSampleForm);
    EXPECT_EQ(form.Size(), ui::DialogUnitsRect(0, 0, 200, 120).size());
    // Building the form sets the owner's font. Dialog units are derived from a font, so the pixel
    // places compared below depend on this size.
    EXPECT_EQ(owner.font().pointSizeF(), 8.0);

    auto* list = owner.findChild<QComboBox*>(QStringLiteral("c105"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->geometry(), ui::DialogUnitsRect(10, 46, 80, 14)) << "a closed list is 14 high";
    EXPECT_FALSE(list->isEditable());
    // In dialog units the list ends at 10 + 80 = 90 and the label starts 5 further on, at 95. Its
    // top is 46 + (14 - 8) / 2 = 49, which uses the closed height of 14 and not the 60 of the row.
    EXPECT_EQ(owner.findChild<QLabel*>(QStringLiteral("c113"))->geometry(), ui::DialogUnitsRect(95, 49, 22, 8))
        << "right of the closed list, centred on it";
    auto* unit = owner.findChild<QLabel*>(QStringLiteral("c104"));
    ASSERT_NE(unit, nullptr);
    // Beside an edit the gap is 2 units: 52 + 36 + 2 = 90. The top is 28 + (12 - 8) / 2 = 30.
    EXPECT_EQ(unit->geometry(), ui::DialogUnitsRect(90, 30, 22, 8)) << "right of its edit, centred on it";
    EXPECT_NE(owner.findChild<QLineEdit*>(QStringLiteral("c103")), nullptr);
    EXPECT_EQ(owner.findChild<QLabel*>(QStringLiteral("c102"))->alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    for (const char* name : {"c106", "c107"})
        EXPECT_FALSE(owner.findChild<QRadioButton*>(QString::fromLatin1(name))->autoExclusive()) << name;
    auto* go = owner.findChild<QPushButton*>(QStringLiteral("c108"));
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->autoDefault());
    EXPECT_EQ(go->geometry(), ui::DialogUnitsRect(120, 94, 50, 14));

    // The tab order is the order of the rows.
    QWidget* control = owner.findChild<QCheckBox*>(QStringLiteral("c101"));
    // Labels and the frame are in Qt's focus chain as well, but with the policy NoFocus, so the
    // inner loop steps over them. The chain is a ring, so the walk always comes back to a control
    // that takes the focus.
    for (const char* next : {"c103", "c105", "c106", "c107", "c108"}) {
        control = control->nextInFocusChain();
        while (control->focusPolicy() == Qt::NoFocus)
            control = control->nextInFocusChain();
        EXPECT_EQ(control->objectName(), QString::fromLatin1(next));
    }
}

TEST(QtFormWindowTest, TheUsersTypingInAnEditListIsNoSelectionAndNoEntry) {
    QWidget owner;
    QtFormWindow form(owner, kSampleForm);
    int selections = 0;
    form.OnSelectionChanged(kTypedList, [&] { ++selections; });
    form.FillList(kTypedList, {"Constant", "Wang"}, 1);
    auto* list = owner.findChild<QComboBox*>(QStringLiteral("c109"));
    ASSERT_NE(list, nullptr);
    // The caret is put after "Wa", so the typed x gives "Waxng" and leaves the caret at 3. If the
    // field were written back after the key, the caret would jump to the end.
    list->lineEdit()->setCursorPosition(2);
    QTest::keyClicks(list->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(form.Text(kTypedList), "Waxng");
    EXPECT_EQ(form.ListIndex(kTypedList), -1);
    EXPECT_EQ(list->lineEdit()->cursorPosition(), 3) << "the caret stays where the user types";
    // By default an editable QComboBox adds the typed text as a new entry on Return; the list must
    // still have its two entries afterwards.
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(list->count(), 2);
    // Neither FillList nor the typing that undid the selection may run the handler.
    EXPECT_EQ(selections, 0);
}

// A size typed or pasted into a list's number field stays as typed, without
// a box at the key (the minus sign U+2212 as the sign "-"); the logic reads
// it whole at OK, the value shown while the text is untouched. A list of
// names takes any text.
TEST(QtFormWindowTest, ANumberFieldKeepsWhatIsTypedForOkToJudge) {
    // The two rows differ only in numberField: the first list is a field for numbers, the second
    // takes any text.
    const forms::Form form = {
        .width = 200,
        .height = 60,
        .controls = {{.id = 1, .kind = Kind::EditList, .place = {10, 10, 60, 60}, .numberField = true},
                     {.id = 2, .kind = Kind::EditList, .place = {100, 10, 60, 60}}}};
    QWidget owner;
    QtFormWindow window(owner, form);
    // This variable is never bound to a field; it only tells ReadNumber how to read the text. It
    // has no unit, so the number read equals the number typed.
    framework::CRealVariable diameter{
        framework::RealDefinition{.key = "D", .label = "Diameter", .init = 0.0123456, .flags = {.decimals = true}}};
    for (const int id : {1, 2}) {
        SCOPED_TRACE(id);
        QLineEdit* field = owner.findChild<QComboBox*>(QStringLiteral("c%1").arg(id))->lineEdit();
        ScriptedPresenter presenter;
        // 1E400 is beyond the largest double, about 1.8E308. The keys must pass without a box, and
        // the refusal appears only when the text is read.
        QTest::keyClicks(field, QStringLiteral("1E400"));
        EXPECT_EQ(field->text(), QStringLiteral("1E400"));
        EXPECT_EQ(window.ReadNumber(id, diameter).Refusal(), "The number \"1E400\" is out of range.");
        field->clear();
        // The minus sign as a keyboard layout types it (no key of its own).
        QKeyEvent minus(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u2212"));
        // The event carries the character and no key code, so it has to be sent by hand. The
        // number field turns the character into "-", which gives "-5"; the text of the other list
        // holds only the "5".
        QApplication::sendEvent(field, &minus);
        QTest::keyClicks(field, QStringLiteral("5"));
        EXPECT_EQ(window.Text(id), id == 1 ? "-5" : "5");
        EXPECT_TRUE(presenter.boxes.empty());
    }
    // Shows a rounded text together with the full value behind it. As long as the text is
    // untouched, reading gives 0.0123456 and not 0.012.
    window.ShowNumber(1, {"0.012", 0.0123456});
    EXPECT_EQ(window.ReadNumber(1, diameter).Si(), 0.0123456);
    QLineEdit* field = owner.findChild<QComboBox*>(QStringLiteral("c1"))->lineEdit();
    // With the caret at the end, Backspace turns "0.012" into "0.01" and the 3 makes it "0.013".
    // The text has now been edited, so the value shown earlier no longer counts and the text
    // itself is read.
    field->setCursorPosition(5);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QStringLiteral("3"));
    EXPECT_EQ(window.ReadNumber(1, diameter).Si(), 0.013);
    // A size chosen and shown with its value stays chosen.
    window.FillList(2, {"9.52", "12.7"}, 0);
    // The text equals the selected entry, so the selection must survive, while the value behind it
    // is 0.009525 and not the 9.52 the text spells.
    window.ShowNumber(2, {"9.52", 0.009525});
    EXPECT_EQ(window.ListIndex(2), 0);
    EXPECT_EQ(window.ReadNumber(2, diameter).Si(), 0.009525);
}

// A list keeps its place; an entry longer than the place widens it to the
// right as far as the free room on its line allows, its unit label moving
// along, and what still does not fit is cut in the closed box, whole in
// the dropped-down list. Shorter entries give the list its place back.
TEST(QtFormWindowTest, AListGrowsOnlyIntoFreeRoom) {
    // Each list has a different obstacle to its right. The first is stopped by the button at 110,
    // the framed one by the frame's edge at 95, and the free and the typed one only by the form's
    // width of 300. kUnit has no row; it comes from the first list's unitLabel.
    constexpr int kBeforeButton = 1, kUnit = 2, kButton = 3, kInFrame = 4, kFree = 5, kTyped = 6;
    const forms::Form form = {
        .width = 300,
        .height = 100,
        .controls = {
            {.kind = Kind::Frame, .caption = "Frame", .place = {5, 30, 90, 30}},
            {.id = kBeforeButton, .kind = Kind::List, .place = {10, 10, 40, 60}, .unitLabel = kUnit},
            {.id = kButton, .kind = Kind::Button, .caption = "Info", .place = {110, 8, 40, 14}},
            {.id = kInFrame, .kind = Kind::List, .place = {10, 42, 40, 60}},
            {.id = kFree, .kind = Kind::List, .place = {10, 70, 40, 60}},
            {.id = kTyped, .kind = Kind::EditList, .place = {160, 10, 40, 60}},
        }};
    // Far wider than the whole form, so no list can ever show it in full and the growth must stop
    // at an obstacle.
    const std::string longest(272, 'W');
    QWidget owner;
    QtFormWindow window(owner, form);
    const auto geometry = [&](int id) { return window.Widget(id)->geometry(); };
    std::map<int, QRect> places;
    // The places are taken before any list is filled, as the form gave them. They are what a list
    // must return to later.
    for (const int id : {kBeforeButton, kUnit, kInFrame, kFree, kTyped})
        places[id] = geometry(id);
    const QRect frame = owner.findChild<QGroupBox*>()->geometry();

    for (const int id : {kBeforeButton, kInFrame, kFree, kTyped}) {
        SCOPED_TRACE(id);
        auto* list = qobject_cast<FormList*>(window.Widget(id));
        ASSERT_NE(list, nullptr);
        // The free list gets an entry that its line has room for, so it can be shown whole; the
        // others get the one that never fits.
        const std::string entry = id == kFree ? "Constant Evap/Cond Temperature" : longest;
        window.FillList(id, {"R22", entry}, 1);
        EXPECT_EQ(geometry(id).topLeft(), places[id].topLeft());
        EXPECT_GT(geometry(id).width(), places[id].width()) << "the room is used";
        const int shown = list->fontMetrics().horizontalAdvance(QString::fromStdString(entry));
        EXPECT_GE(list->view()->minimumWidth(), shown) << "dropped down, the entry is whole";
        if (id == kFree) {
            EXPECT_GE(ui::ListEntryRoom(*list), shown);
            EXPECT_FALSE(list->ElidesCurrentEntry());
        } else if (id != kTyped) {
            // The typed list is left out because its closed box is an editable field, for which
            // this test makes no claim about cutting.
            EXPECT_TRUE(list->ElidesCurrentEntry());
        }
        // A fill with a short entry must start from the form's place and not from the grown one;
        // otherwise a list could only ever get wider.
        window.FillList(id, {"R22"}, 0);
        EXPECT_EQ(geometry(id), places[id]);
        EXPECT_EQ(geometry(kUnit), places[kUnit]);
    }
    // Nothing covers another control: the button stays clear of the list
    // and of its unit label, which keeps its distance from the list; the
    // framed list stays inside its frame; the last list inside the form.
    window.FillList(kBeforeButton, {longest}, 0);
    window.FillList(kInFrame, {longest}, 0);
    window.FillList(kTyped, {longest}, 0);
    EXPECT_FALSE(geometry(kBeforeButton).intersects(geometry(kButton)));
    EXPECT_FALSE(geometry(kUnit).intersects(geometry(kButton)));
    // The label moves by as much as the list grows, so the gap between them is the same as in the
    // form's own layout.
    EXPECT_EQ(geometry(kUnit).left() - geometry(kBeforeButton).right(),
              places[kUnit].left() - places[kBeforeButton].right());
    EXPECT_TRUE(frame.contains(geometry(kInFrame)));
    EXPECT_LE(geometry(kTyped).right(), window.Size().width());
}

TEST(QtFormWindowTest, ArrowsReportStepsAndPicturesPaintThroughTheList) {
    QWidget owner;
    QtFormWindow form(owner, kSampleForm);
    std::vector<int> steps;
    form.OnStep(kArrows, [&](int delta) { steps.push_back(delta); });
    auto* arrows = owner.findChild<UpDown*>(QStringLiteral("c110"));
    ASSERT_NE(arrows, nullptr);
    // The up arrow reports -1 and the down arrow +1, the direction of a row index and not of a
    // growing number.
    QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
    QTest::mouseClick(arrows->downButton(), Qt::LeftButton);
    EXPECT_EQ(steps, (std::vector<int>{-1, 1}));

    QWidget* place = owner.findChild<QWidget*>(QStringLiteral("c111"));
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(place->isHidden()) << "the dialog paints the picture, not the place";
    // The picture is hidden before there is a list to tell. The window has to remember this and
    // hand it over in ShowPictures, which the visible state 0 below confirms; the later SetShown
    // reaches the list directly.
    form.SetShown(kPicture, false);
    CPictureList pictures(&owner);
    form.ShowPictures(pictures);
    ASSERT_EQ(pictures.GetCount(), 1);
    EXPECT_EQ(pictures.GetVisible(0), 0) << "as set before the list came";
    form.SetShown(kPicture, true);
    EXPECT_EQ(pictures.GetVisible(0), 1);
    EXPECT_EQ(pictures.GetPicture(0).ControlRect(), ui::DialogUnitsRect(120, 30, 20, 20));

    EXPECT_TRUE(owner.findChild<QPushButton*>(QStringLiteral("c112"))->isDefault());
    EXPECT_FALSE(owner.findChild<QPushButton*>(QStringLiteral("c108"))->isDefault());
}

TEST(QtFormWindowTest, HandlersRunForTheUserNotForFillList) {
    QWidget owner;
    QtFormWindow form(owner, kSampleForm);
    int clicks = 0, selections = 0;
    form.OnClicked(kSecondMode, [&] { ++clicks; });
    form.OnSelectionChanged(kNameList, [&] { ++selections; });
    form.FillList(kNameList, {"R22", "R134a"}, 0);
    // Checking the option by program runs no handler, and it leaves the option already checked for
    // the click below. OnClicked must report that click all the same.
    form.SetChecked(kSecondMode, true);
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(clicks, 0);
    // The widget is changed directly, past the form, so this counts as the user's choice; the same
    // change through FillList stays silent.
    owner.findChild<QComboBox*>(QStringLiteral("c105"))->setCurrentIndex(1);
    QTest::mouseClick(owner.findChild<QRadioButton*>(QStringLiteral("c107")), Qt::LeftButton);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(clicks, 1);
}

TEST(QtFormWindowTest, FocusLossRunsItsHandlerOnlyWhenTheFocusLeaves) {
    QWidget owner;
    auto form = std::make_unique<QtFormWindow>(owner, kSampleForm);
    int losses = 0;
    form->OnFocusLost(kLengthEdit, [&] { ++losses; });
    ASSERT_TRUE(ui::testing::ShowActive(owner));
    form->Focus(kLengthEdit);
    // A new text while the edit keeps the focus is no loss of focus.
    Type(*form, kLengthEdit, "12");
    EXPECT_EQ(losses, 0);
    form->Focus(kGoButton);
    EXPECT_EQ(losses, 1);
    // The focus moves from the button to the list; the edit is not involved, so its count stays at
    // one.
    form->Focus(kNameList);
    EXPECT_EQ(losses, 1);
    // Not once the form has gone, as while its window is destroyed.
    form->Focus(kLengthEdit);
    form.reset();
    // The edit had the focus when the form went, so this takes the focus from it for real. The
    // edit itself still lives in the owner, but its handler must be silent by now.
    owner.findChild<QPushButton*>(QStringLiteral("c108"))->setFocus();
    EXPECT_EQ(losses, 1);
}

}  // namespace
}  // namespace controls
