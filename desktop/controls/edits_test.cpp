#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "desktop/controls/numeric_edit.h"
#include "desktop/controls/numeric_filter.h"
#include "desktop/controls/variable_edit.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "framework/named_variable.h"
#include "framework/unit_systems_fixture.h"

namespace controls {
namespace {

using framework::testing::kScaled;
using framework::testing::kTemperature;

// Types each character at the caret as a user would, running the filter
// after every keystroke.
FilteredText typeInto(QString text, int caret, const QString& typed, int mode, int maxLength = 8) {
    for (const QChar c : typed) {
        text.insert(caret, c);
        const FilteredText filtered = FilterNumericText(text, caret + 1, caret + 1, mode, maxLength);
        text = filtered.text;
        caret = filtered.caret;
    }
    return {text, caret};
}

TEST(NumericFilterTest, TypingKeepsWhatTheModeAllows) {
    struct Row {
        int mode;
        const char* typed;
        const char* expected;
    };
    const Row rows[] = {
        // Every key that can belong to a number stays, in any order and in
        // any mode: the number is judged whole when the edit is left.
        {0, "-12", "-12"},
        {0, "12-", "12-"},
        {0, "1e-5", "1E-5"},
        {0, "1.2.3", "1.2.3"},
        {0, "1,5", "1.5"},
        {0, "1E5.3", "1E5.3"},  // a point typed after the exponent, not spliced
        {0, "1+x2", "12"},      // what no number has goes
        {0, "1 000", "1000"},
        {0, "\u22125", "-5"},  // the minus sign is the sign
        // Full-width forms, as East Asian input methods type them, are the
        // characters they show.
        {3, "\uFF10\uFF17", "07"},
        {0, "\uFF0D\uFF11\uFF0C\uFF15\uFF45\uFF13", "-1.5E3"},
        {0, "\uFF11\uFF58\u3000\uFF12", "12"},  // a full-width letter and blank go
        {1, "-1.5e3", "-1.5E3"},
        {2, "-2e-3", "-2E-3"},
        {3, "E5e5e", "E5E5E"},
        {4, "R-22 a.e", "R-22 a.e"},
        {4, "Tube \u2192 Copper \u20AC", "Tube  Copper \u20AC"},  // the arrow has no Windows-1252 byte
        {4, "x\U0001F600y", "xy"},
        {0, "123456789", "12345678"},  // typing at the end stops at the maximum length
        {4, "123456789012", "123456789012"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.typed) + " in mode " + std::to_string(row.mode));
        EXPECT_EQ(typeInto({}, 0, QString::fromUtf8(row.typed), row.mode).text, QString::fromUtf8(row.expected));
    }
}

TEST(NumericFilterTest, CaretAndWholeTextRules) {
    struct Row {
        const char* name;
        const char* text;
        int caret;
        int mode;
        const char* expected;
        int expectedCaret;
    };
    const Row rows[] = {
        {"a refused character moves the caret back", "1a2", 2, 0, "12", 1},
        {"a kept character keeps the caret", "1.2", 2, 0, "1.2", 2},
        {"a key past the limit goes", "123456789", 9, 3, "12345678", 8},
        {"wherever it is typed", "912345678", 1, 3, "12345678", 0},
        {"signs and points stay", "-1-2.3.4", 8, 0, "-1-2.3.4", 8},
        {"blanks go", " 5 ", 3, 2, "5", 1},
        {"free text drops and moves back", "a\u2192b", 2, 4, "ab", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FilteredText out =
            FilterNumericText(QString::fromUtf8(row.text), row.caret, row.caret, row.mode, /*maxLength=*/8);
        EXPECT_EQ(out.text, QString::fromUtf8(row.expected));
        EXPECT_EQ(out.caret, row.expectedCaret);
    }
}

// A change judged whole: no pasted number becomes another number, and no
// text reads as a number out of range. `after` is `before` with the change
// made at `at` (the caret then stands after what was inserted).
TEST(NumericFilterTest, AChangeNeverTurnsANumberIntoAnother) {
    struct Row {
        const char* name;
        const char* before;
        int at;
        const char* inserted;
        int mode;
        const char* expected;  // the text shown after the change
        bool message;          // a refusal says why
    };
    const Row rows[] = {
        {"a paste that the limit would cut shows a shorter form", "", 0, "1.2345e-01", 2, "0.12345", false},
        {"or the exponent's shortest form", "", 0, "1.50000e-20", 0, "1.5E-20", false},
        {"a paste with no form that fits is refused", "", 0, "1.23456789e-5", 2, "", true},
        {"so is a whole number too long for the box", "12", 2, "3456789", 3, "12", true},
        {"a paste that fits is taken as it is", "", 0, "1.5e-3", 2, "1.5E-3", false},
        {"a decimal comma is a point", "", 0, "-3,5e2", 0, "-3.5E2", false},
        {"blanks around a pasted number go", "", 0, " 12.5\r\n", 0, "12.5", false},
        {"the minus sign is the sign", "", 0, "\u22125", 0, "-5", false},
        {"also in the exponent", "", 0, "1.5E\u22123", 0, "1.5E-3", false},
        {"full-width digits are the digits", "", 0, "\uFF10\uFF17", 3, "07", false},
        {"and a full-width number whole", "", 0, "\uFF0D\uFF11\uFF0E\uFF15\uFF25\uFF0B\uFF13", 0, "-1.5E3", false},
        {"a full-width digit typed", "7", 1, "\uFF15", 0, "75", false},
        {"a unit after the number refuses it", "", 0, "5 kPa", 2, "", true},
        {"so does a dangling exponent", "", 0, "1E", 0, "", true},
        {"or a point after the exponent", "", 0, "1E2.5", 0, "", true},
        {"a word pasted over a number leaves the number", "45", 0, "Temperature", 0, "45", true},
        {"a letter inside the number refuses it", "", 0, "12a34", 0, "", true},
        {"a character the code page lacks refuses it", "", 0, "5\u2009", 0, "", true},
        {"a pasted number out of range", "", 0, "1e400", 0, "", true},
        {"a negative one", "", 0, "-1e400", 0, "", true},
        {"a pasted number below the doubles' range", "", 0, "1e-400", 0, "", true},
        {"a paste that makes the text out of range", "1E", 2, "400", 0, "1E", true},
        // A sign or a point the mode does not take shows, for leaving and
        // OK to refuse whole.
        {"a sign pasted where the box takes none", "", 0, "-5", 2, "-5", false},
        // Keys are kept as typed, never refused with a message: leaving and
        // OK judge the text whole.
        {"a typed digit that makes it out of range", "1E40", 4, "0", 0, "1E400", false},
        {"and one below the range", "1E-40", 5, "0", 2, "1E-400", false},
        {"a key past the length limit goes silently", "1.2345E-", 8, "0", 0, "1.2345E-", false},
        {"digits of a plain number stop at the limit", "12345678", 8, "9", 0, "12345678", false},
        {"a point typed after the exponent stays", "1E2", 3, ".", 0, "1E2.", false},
        {"an exponent typed in front of a point", "12.5", 1, "E", 0, "1E2.5", false},
        {"a comma typed in a whole number", "1", 1, ",", 3, "1.", false},
        {"a sign typed before an unsigned number", "5", 0, "-", 2, "-5", false},
        {"the minus sign typed", "5", 0, "\u2212", 0, "-5", false},
        {"an exponent typed in a signed whole number", "5", 1, "e", 1, "5E", false},
        {"a letter typed goes silently", "12", 2, "x", 0, "12", false},
        {"a blank too", "12", 1, " ", 0, "12", false},
        {"free text is only filtered", "", 0, "1e400", 4, "1e400", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString inserted = QString::fromUtf8(row.inserted);
        const QString before = QString::fromUtf8(row.before);
        const QString after = QString(before).insert(row.at, inserted);
        const int caret = row.at + int(inserted.size());
        const JudgedText judged = JudgeNumericChange(before, after, caret, caret, row.mode, /*maxLength=*/8);
        EXPECT_EQ(judged.text, QString::fromUtf8(row.expected));
        EXPECT_EQ(!judged.refusal.empty(), row.message) << judged.refusal;
    }
}

// A refusal quotes the whole text typed or pasted, not what differs from
// the text before it. `after` replaces `before` whole, with the caret at
// its end; `pasted` is the clipboard's text, when it was a paste.
TEST(NumericFilterTest, RefusalsQuoteTheWholeText) {
    struct Row {
        const char* before;
        const char* after;
        const char* pasted;
        int mode;
        int maxLength;
        const char* refusal;
    };
    const Row rows[] = {
        {"1E308", "1e400", "1e400", 0, 8, "The number \"1e400\" is out of range."},
        {"1.2345E-", "1.23456789012", "1.23456789012", 0, 8,
         "The number \"1.23456789012\" does not fit in this box."},
        {"", "x1", "x1", 0, 8, "\"x1\" is not a number this box takes."},
        // Quoted as typed: full-width forms as they were typed, never
        // dropped into an empty quote.
        {"", "\uFF17\uFF4B\uFF47", "\uFF17\uFF4B\uFF47", 0, 8,
         "\"\uFF17\uFF4B\uFF47\" is not a number this box takes."},
        // A number the edit holds only below 1E305 (its unit).
        {"", "1E306", "1E306", 2, 20, "The number \"1E306\" is out of range."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.after);
        const QString after = QString::fromUtf8(row.after);
        const int caret = int(after.size());
        EXPECT_EQ(JudgeNumericChange(
                      QString::fromUtf8(row.before), after, caret, caret, row.mode, row.maxLength,
                      [](double v) { return v < 1e305; }, QString::fromUtf8(row.pasted))
                      .refusal,
                  row.refusal);
    }
}

// A refused paste quotes the text the edit would hold with it: the text
// around the paste too, and every character as typed, none the code page
// lacks dropped (Arabic-Indic digits, the Arabic decimal separator, a thin
// space), none changed (full-width forms, the minus sign). A long text is cut
// after its 40th character, never inside one.
TEST(NumericFilterTest, APasteIsQuotedWithTheTextItJoins) {
    struct Row {
        const char* before;
        int at;
        const char* pasted;
        int mode;
        const char* refusal;
    };
    const std::string seven41 = [] {
        std::string text;
        for (int i = 0; i < 41; ++i)
            text += "\u0667";
        return text;
    }();
    const std::string seven40 = seven41.substr(0, 40 * std::string("\u0667").size());
    const std::string cut = "\"" + seven40 + "...\" is not a number this box takes.";
    const Row rows[] = {
        {"2.5", 3, ".5", 0, "\"2.5.5\" is not a number this box takes."},
        {"1E", 1, "\uFF11\uFF12", 0, "\"1\uFF11\uFF12E\" is not a number this box takes."},
        {"", 0, "\u0667", 0, "\"\u0667\" is not a number this box takes."},
        {"", 0, "\u0663\u066B\u0665", 0, "\"\u0663\u066B\u0665\" is not a number this box takes."},
        {"5", 1, "\u2009000", 0, "\"5\u2009000\" is not a number this box takes."},
        {"4.2571E1", 8, "\u22121", 0, "\"4.2571E1\u22121\" is not a number this box takes."},
        {"1E", 2, "400", 0, "The number \"1E400\" is out of range."},
        {"12", 2, "3456789", 3, "The number \"123456789\" does not fit in this box."},
        {"", 0, seven41.c_str(), 0, cut.c_str()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pasted);
        const QString pasted = QString::fromUtf8(row.pasted);
        const QString before = QString::fromUtf8(row.before);
        const QString after = QString(before).insert(row.at, pasted);
        const int caret = row.at + int(pasted.size());
        const JudgedText judged = JudgeNumericChange(before, after, caret, caret, row.mode, 8, {}, pasted);
        EXPECT_EQ(judged.text, before);
        EXPECT_EQ(judged.refusal, row.refusal);
    }
}

TEST(NumericFilterTest, LeaveRules) {
    struct Row {
        const char* text;
        int mode;
        bool restoreDefault;
        const char* expected;
    };
    const Row rows[] = {
        {"", 0, true, "42"},
        {"", 0, false, ""},
        {".5", 2, true, "0.5"},
        {"5.", 2, true, "5.0"},
        {"-.5", 0, true, "-.5"},
        {".x.", 4, true, ".x."},
        {"12", 3, true, "12"},
        {"5.E2", 0, true, "5.E2"},
        // A text that is no number stays, for the leaving to refuse: a "0"
        // nobody typed would pass for a number.
        {"-", 0, true, "-"},
        {".", 0, true, "."},
        {"-.", 0, true, "-."},
        {".E5", 0, true, ".E5"},
        {"1E", 0, true, "1E"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TidyNumericText(QString::fromUtf8(row.text), row.mode, row.restoreDefault, QStringLiteral("42")),
                  QString::fromUtf8(row.expected));
    }
}

TEST(NumericEditTest, KeysOnTheWidgetAreFilteredAndProgramTextsAreNot) {
    CNumericEdit edit;
    edit.SetMode(0);
    edit.SetMode(5);  // ignored
    EXPECT_EQ(edit.mode(), 0);
    QTest::keyClicks(&edit, QStringLiteral("1e-5x"));
    EXPECT_EQ(edit.text(), QStringLiteral("1E-5"));

    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("123456789"));
    EXPECT_EQ(edit.text(), QStringLiteral("12345678"));
    edit.setCursorPosition(2);
    QTest::keyClicks(&edit, QStringLiteral("a"));
    EXPECT_EQ(edit.text(), QStringLiteral("12345678"));
    EXPECT_EQ(edit.cursorPosition(), 2);

    QGuiApplication::clipboard()->setText(QStringLiteral("-3,5e2"));
    edit.clear();
    edit.paste();
    EXPECT_EQ(edit.text(), QStringLiteral("-3.5E2"));

    // A text the program sets is shown whole, even where typing could not make it.
    edit.SetModeAndText(3, QStringLiteral("-1234567.25"));
    EXPECT_EQ(edit.text(), QStringLiteral("-1234567.25"));
    EXPECT_EQ(edit.defaultText(), QStringLiteral("-1234567.25"));
}

TEST(NumericEditTest, LeavingTidiesTheText) {
    QWidget window;
    auto* edit = new CNumericEdit(&window);
    auto* other = new QLineEdit(&window);
    edit->SetMode(0);
    ASSERT_TRUE(ui::testing::ShowActive(window));
    for (const auto& [typed, left] : {std::pair{"", "0"}, std::pair{".5", "0.5"}, std::pair{"5.", "5.0"}}) {
        SCOPED_TRACE(typed);
        edit->setFocus();
        edit->setText(QString::fromUtf8(typed));
        other->setFocus();
        EXPECT_EQ(edit->text(), QString::fromUtf8(left));
    }
}

// Leaving an edit whose text is no number it holds names the text and
// takes the focus back, so that the text is mended before anything reads
// it; leaving for Cancel judges nothing.
TEST(NumericEditTest, LeavingWithATextThatIsNoNumberTakesTheFocusBack) {
    QWidget window;
    auto* edit = new CNumericEdit(&window);
    auto* other = new QLineEdit(&window);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &window);
    cancel->setObjectName(QStringLiteral("c2"));
    edit->SetMode(0);
    ASSERT_TRUE(ui::testing::ShowActive(window));
    struct Row {
        const char* text;
        QWidget* leaveFor;
        const char* refusal;  // none: the focus goes
    };
    const Row rows[] = {
        {"1E", other, "\"1E\" is not a number this box takes."},
        {"1.2345E-", other, "\"1.2345E-\" is not a number this box takes."},
        {"1E400", other, "The number \"1E400\" is out of range."},
        {"-1E-400", other, "The number \"-1E-400\" is out of range."},
        {"1E-5", other, nullptr},
        {"1E", cancel, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        edit->setFocus();
        edit->setText(QString::fromLatin1(row.text));
        ui::testing::ScriptedPresenter presenter;
        row.leaveFor->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), row.refusal ? edit : row.leaveFor);
        EXPECT_EQ(edit->text(), QString::fromLatin1(row.text));
        ASSERT_EQ(presenter.boxes.size(), row.refusal ? 1u : 0u);
        if (row.refusal) {
            EXPECT_EQ(presenter.boxes[0].text, row.refusal);
        }
        edit->setText(QStringLiteral("0"));
        other->setFocus();
    }
}

TEST(VariableEditTest, ModeComesFromTheVariablesFlags) {
    struct Row {
        bool freeText, decimals, negative;
        int mode;
    };
    const Row rows[] = {
        {true, true, true, 4},   {false, true, true, 0},   {false, false, true, 1},
        {false, true, false, 2}, {false, false, false, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        framework::CRealVariable variable(framework::RealDefinition{
            .key = "X",
            .label = "X",
            .flags = {.decimals = row.decimals, .negative = row.negative, .freeText = row.freeText}});
        CVariableEdit edit;
        edit.SetVariable(&variable, kBindReal);
        EXPECT_EQ(edit.mode(), row.mode);
    }
}

TEST(VariableEditTest, ShowsAndStoresInDisplayUnits) {
    const framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    framework::CRealVariable temperature(framework::RealDefinition{.key = "T",
                                                                   .label = "Temperature",
                                                                   .unit = kTemperature,
                                                                   .init = 300.0,
                                                                   .flags = {.decimals = true, .negative = true}});
    framework::CIntegerVariable count(
        framework::IntegerDefinition{.key = "N", .label = "Tubes", .unit = kScaled, .init = 10});
    framework::CStringVariable name(framework::TextDefinition{
        .key = "Name", .label = "Name", .init = "Coil \x80", .flags = {.freeText = true}});

    CVariableEdit realEdit, intEdit, textEdit;
    realEdit.Bind(&temperature, &units, kBindReal);
    intEdit.Bind(&count, &units, kBindInteger);
    textEdit.Bind(&name, &units, kBindText);
    EXPECT_EQ(realEdit.text(), QStringLiteral("26.85"));  // 300 K in °C, two decimals
    EXPECT_EQ(intEdit.text(), QStringLiteral("18"));      // 10 x 1.8
    EXPECT_EQ(textEdit.text(), QString::fromUtf8("Coil \u20AC"));

    realEdit.setText(QStringLiteral("-10.5"));
    intEdit.setText(QStringLiteral("1E3"));  // an exponent is read as a real and rounded
    textEdit.setText(QString::fromUtf8("Evap \u00B2"));
    for (CVariableEdit* edit : {&realEdit, &intEdit, &textEdit})
        edit->StoreValue();
    EXPECT_NEAR(temperature.value, 262.65, 1e-9);
    EXPECT_EQ(count.value, 555);  // 1000 / 1.8 truncated
    EXPECT_EQ(name.value, "Evap \xB2");

    // An emptied edit shows the variable's default again when left.
    realEdit.clear();
    realEdit.OnKillFocusText();
    EXPECT_EQ(realEdit.text(), QStringLiteral("26.85"));
}

// Fractions (efficiencies, heat losses, concentrations) show in per cent with
// one decimal in both shipped systems and are stored as fractions; a value
// that rounds to zero shows no sign.
TEST(VariableEditTest, FractionsShowInPerCentAndStoreFractions) {
    for (int system : {0, 1}) {
        SCOPED_TRACE(system);
        framework::CUnitSystems units;
        units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
        units.SetCurrentSystem(system);
        framework::CLimitedRealVariable losses(framework::RealDefinition{
            .key = "L",
            .label = "Heat Losses",
            .unit = 16,
            .init = 0.05,
            .limits = {.hardMin = 0.0, .hardMax = 1.0, .softMin = 0.0, .softMax = 1.0, .maxExclusive = true},
            .flags = {.decimals = true}});
        CVariableEdit edit;
        edit.Bind(&losses, &units, kBindReal);
        EXPECT_EQ(edit.text(), QStringLiteral("5.0"));
        edit.setText(QStringLiteral("85.5"));
        edit.StoreValue();
        EXPECT_DOUBLE_EQ(losses.value, 0.855);
        losses.value = -0.0001;
        edit.ShowValue();
        EXPECT_EQ(edit.text(), QStringLiteral("0.0"));
        std::string message;
        edit.setText(QStringLiteral("100.0"));
        EXPECT_EQ(edit.TestLimits(message, false), 2);
        EXPECT_EQ(message, "Heat Losses must be lower than 100.0 %.");
    }
}

}  // namespace
}  // namespace controls
