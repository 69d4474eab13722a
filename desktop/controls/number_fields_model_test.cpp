// Random sequences of what an engineer does to a number field (keys,
// selections, caret moves, pastes, undo and redo, leaving it, OK, the
// default button pressed by Enter and a command with the focus still in the
// field) on the kit's real widgets, offscreen: a value edit in °C, a
// whole-number edit and an edit list's number field, each held after every
// step against the small model of the rule in testing/number_rule_model.h.
// The seed is printed; set CALYX_MODEL_SEED to replay one.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/controls/qt_form_window.h"
#include "desktop/controls/testing/number_rule_model.h"
#include "desktop/ui/calyx_dialog.h"
#include "desktop/ui/qt_text.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "desktop/ui/typed_field.h"
#include "forms/form.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "framework/unit_systems_fixture.h"

namespace controls {
namespace {

using testing::FieldRule;
using testing::ModelField;
using ui::testing::ScriptedPresenter;

constexpr int kList = 1;
constexpr int kRealEdit = 2;
constexpr int kWholeEdit = 3;
constexpr int kOther = 4;
constexpr int kGo = 5;
constexpr int kEditLength = 8;  // an edit's typing limit

const forms::Form kForm = {
    .width = 300,
    .height = 80,
    .controls = {{.id = kList, .kind = forms::Kind::EditList, .place = {10, 10, 60, 60}, .numberField = true},
                 {.id = kRealEdit, .kind = forms::Kind::Value, .place = {80, 10, 50, 12}},
                 {.id = kWholeEdit, .kind = forms::Kind::Value, .place = {150, 10, 50, 12}},
                 {.id = kOther, .kind = forms::Kind::Value, .place = {220, 10, 50, 12}},
                 {.id = kGo, .kind = forms::Kind::DefaultButton, .caption = "&Go", .place = {220, 40, 50, 14}}}};

// Keys and pasted pieces as an engineer's hands and clipboards give them.
const QString kKeys = QStringLiteral("0123456789.,-eEx a\u2212");
const std::vector<QString> kPieces = {
    QStringLiteral("-5"),        QStringLiteral("\u22125"),    QStringLiteral("1.5E\u22123"),
    QStringLiteral(" 12.5\r\n"), QStringLiteral("\t7\t"),      QString(),
    QStringLiteral("1e400"),     QStringLiteral("12a34"),      QStringLiteral("3,25"),
    QStringLiteral("1E2.5"),     QStringLiteral("0.0123456"),  QStringLiteral("26.97"),
    QStringLiteral("-1e-400"),   QStringLiteral("1234567890"), QStringLiteral("1\n2"),
    QStringLiteral("4"),         QStringLiteral("1.25e-7"),    QStringLiteral("100")};

class NumberFieldsModelTest : public ::testing::Test {
protected:
    NumberFieldsModelTest() {
        form.OnClicked(kGo, [this] { ++presses; });
        window.resize(form.Size());
        EXPECT_TRUE(ui::testing::ShowActive(window));
    }

    QLineEdit* Line(int id) const {
        if (auto* list = qobject_cast<QComboBox*>(form.Widget(id)))
            return list->lineEdit();
        return qobject_cast<QLineEdit*>(form.Widget(id));
    }

    // The field's rule and its number in stored units, as the model reads it.
    FieldRule Rule(int id) const {
        if (id == kWholeEdit)
            return {false, false, [](double v) { return std::fabs(std::round(v)) <= double(INT_MAX); }};
        if (id == kList)
            return {false, true};
        return {true, true, [this](double v) { return std::isfinite(units.FromDisplay(v, temperature.unitKind)); }};
    }
    double ToStored(int id, double shown) const {
        return id == kRealEdit ? units.FromDisplay(shown, temperature.unitKind) : shown;
    }
    double Stored(int id) const {
        return id == kRealEdit ? temperature.value : id == kWholeEdit ? double(count.value) : diameter.value;
    }

    // The field shown again from a value with more digits than it shows.
    ModelField Show(int id, std::mt19937& random) {
        const double fraction = std::uniform_real_distribution<double>(0, 1)(random);
        if (id == kRealEdit) {
            temperature.value = 250 + 100 * fraction;
            form.Bind(kRealEdit, &temperature);
        } else if (id == kWholeEdit) {
            count.value = int(fraction * 1000);
            form.Bind(kWholeEdit, &count, forms::Binding::Integer);
        } else {
            diameter.value = 0.01 + fraction / 100;
            form.ShowNumber(kList, {std::to_string(diameter.value).substr(0, 5), diameter.value});
        }
        const QString text = Line(id)->text();
        return {text, text, Stored(id), Stored(id)};
    }

    // OK over the field: its check, then its store; the list as a logic
    // reads its field.
    void Commit(int id) {
        if (id == kList) {
            const forms::FieldNumber number = form.ReadNumber(kList, diameter);
            if (number.Taken())
                diameter.SetValue(*number.Si());
            else
                framework::CurrentPresenter().ShowError("Calyx", number.Refusal());
            return;
        }
        if (form.CheckLimits({id}, false))
            form.Store(id);
    }

    // One random sequence on the field; the first step that breaks the
    // model fails the test with the sequence so far.
    void Run(int id, std::mt19937& random, int steps) {
        QLineEdit* line = Line(id);
        form.Widget(kOther)->setFocus();
        ModelField model = Show(id, random);
        const bool edit = id != kList;
        std::ostringstream story;
        const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        // Every text the field held: all that an undo or a redo brings back.
        std::set<QString> held = {line->text()};
        for (int step = 0; step < steps; ++step) {
            presenter.boxes.clear();
            const QString before = line->text();
            const int action = pick(13);
            if (action <= 3) {
                const QChar key = kKeys[pick(int(kKeys.size()))];
                int start = line->cursorPosition();
                int end = start;
                if (line->hasSelectedText()) {
                    start = line->selectionStart();
                    end = line->selectionEnd();
                }
                story << " key U+" << std::hex << int(key.unicode()) << std::dec << "@" << start << "-" << end;
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
                QApplication::sendEvent(line, &press);
                model.text =
                    edit ? testing::ModelTypeKey(before, start, end, key, kEditLength, true)
                         : QString(before).replace(start, end - start, key == QChar(u'\u2212') ? QChar(u'-') : key);
                ASSERT_EQ(line->text(), model.text) << story.str();
                ASSERT_TRUE(presenter.boxes.empty()) << story.str() << ": " << presenter.boxes[0].text;
            } else if (action == 4) {
                const int start = pick(int(before.size()) + 1);
                const int length = pick(int(before.size()) - start + 1);
                story << " select " << start << "+" << length;
                line->setSelection(start, length);
            } else if (action == 5) {
                const int at = pick(int(before.size()) + 1);
                story << " caret " << at;
                line->setCursorPosition(at);
                if (pick(2) == 0) {
                    story << " backspace";
                    QTest::keyClick(line, Qt::Key_Backspace);
                    model.text = line->text();
                }
            } else if (action == 6) {
                const QString piece = kPieces[std::size_t(pick(int(kPieces.size())))];
                int start = line->cursorPosition();
                int end = start;
                if (line->hasSelectedText()) {
                    start = line->selectionStart();
                    end = line->selectionEnd();
                }
                story << " paste \"" << piece.toStdString() << "\"@" << start << "-" << end;
                QGuiApplication::clipboard()->setText(piece);
                QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
                const QString after = QString(before).replace(start, end - start, piece);
                const QString shown = line->text();
                if (piece.isEmpty()) {
                    ASSERT_EQ(shown, start == end ? before : after) << story.str();
                    ASSERT_TRUE(presenter.boxes.empty()) << story.str();
                } else if (!edit) {
                    // The list's field keeps what was pasted, for OK to judge.
                    ASSERT_EQ(shown, QString(after).replace(QChar(u'\u2212'), QChar(u'-'))) << story.str();
                    ASSERT_TRUE(presenter.boxes.empty()) << story.str();
                } else {
                    // Taken whole, showing the same number, or refused whole
                    // with a box and the text as it was.
                    const std::optional<double> read = testing::ModelReadWhole(after);
                    const bool holds = read && Rule(id).holds(*read);
                    if (presenter.boxes.empty()) {
                        ASSERT_TRUE(holds) << story.str() << " took " << shown.toStdString();
                        ASSERT_EQ(testing::ModelReadWhole(shown), read) << story.str();
                    } else {
                        ASSERT_EQ(shown, before) << story.str();
                        ASSERT_EQ(presenter.boxes.size(), 1u) << story.str();
                        ASSERT_TRUE(!holds || after.trimmed().size() > kEditLength) << story.str();
                    }
                }
                model.text = shown;
            } else if (action == 7) {
                story << " leave";
                line->setFocus();
                form.Widget(kOther)->setFocus();
                const QString shown = line->text();
                if (edit && before.isEmpty() && !shown.isEmpty()) {
                    // An emptied edit shows its default again, and stands for it.
                    model.shownText = shown;
                    model.shownFrom = id == kRealEdit ? temperature.defaultValue : double(count.defaultValue);
                } else if (shown != before && testing::ModelReadWhole(before)) {
                    // Tidied ("5." is "5.0"): the same number.
                    ASSERT_EQ(testing::ModelReadWhole(shown), testing::ModelReadWhole(before))
                        << story.str() << " tidied " << shown.toStdString();
                }
                model.text = shown;
                // A box only for a text the field does not take; it keeps the focus.
                if (!presenter.boxes.empty()) {
                    ASSERT_FALSE(testing::ModelTakes(shown, Rule(id)).has_value())
                        << story.str() << ": " << presenter.boxes[0].text;
                }
            } else if (action == 10) {
                story << " undo or redo";
                QTest::keyClick(line, pick(2) == 0 ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
                ASSERT_TRUE(presenter.boxes.empty()) << story.str() << ": " << presenter.boxes[0].text;
                ASSERT_TRUE(held.contains(line->text()))
                    << story.str() << " brought " << line->text().toStdString();
                model.text = line->text();
            } else if (action == 11 || action == 12) {
                // The field committed first: a text it takes lets the press
                // or the command act; one it refuses stops it, stays as
                // typed, all selected, with the focus and one box.
                const bool refused = edit ? model.text != model.shownText &&
                                                (model.text.isEmpty() || !testing::ModelTakes(model.text, Rule(id)))
                                          : !model.text.isEmpty() && model.text != model.shownText &&
                                                !testing::ModelReadWhole(model.text);
                const int pressesBefore = presses;
                bool acted = false;
                line->setFocus();
                if (action == 12) {
                    story << " command on \"" << before.toStdString() << "\"";
                    acted = ui::CommitFocusedField(window);
                } else {
                    story << " Enter on \"" << before.toStdString() << "\"";
                    QTest::keyClick(line, Qt::Key_Return);
                    acted = presses != pressesBefore;
                }
                ASSERT_EQ(acted, !refused) << story.str();
                ASSERT_EQ(presenter.boxes.size(), refused ? 1u : 0u) << story.str();
                ASSERT_EQ(line->text(), before) << story.str();
                if (refused) {
                    ASSERT_EQ(line->selectedText(), before) << story.str();
                    ASSERT_TRUE(line->hasFocus()) << story.str();
                }
            } else {
                story << " OK on \"" << before.toStdString() << "\"";
                const double expected =
                    testing::ModelCommit(model, Rule(id), [&](double v) { return ToStored(id, v); });
                const bool refused = model.text != model.shownText && !testing::ModelTakes(model.text, Rule(id));
                Commit(id);
                ASSERT_EQ(Stored(id), expected) << story.str();
                ASSERT_EQ(presenter.boxes.size(), refused ? 1u : 0u) << story.str();
                model.stored = expected;
            }
            ASSERT_EQ(line->text(), model.text) << story.str();
            held.insert(line->text());
        }
        // A number shown again, so that leaving the field for the next
        // sequence brings no box.
        Show(id, random);
        form.Widget(kOther)->setFocus();
    }

    // Boxes are looked at step by step; leaving the field of the sequence
    // before may show one first.
    ScriptedPresenter presenter;
    framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    framework::ScopedContext context{{.unitSystems = &units}};
    framework::CRealVariable temperature{framework::RealDefinition{.key = "T",
                                                                   .label = "Temperature",
                                                                   .unit = framework::testing::kTemperature,
                                                                   .init = 300.0,
                                                                   .flags = {.decimals = true, .negative = true}}};
    framework::CIntegerVariable count{framework::IntegerDefinition{.key = "N", .label = "Rows", .init = 4}};
    framework::CRealVariable diameter{framework::RealDefinition{
        .key = "D", .label = "Outer Diameter", .init = 0.0127, .flags = {.decimals = true}}};
    ui::CalyxDialog window;
    QtFormWindow form{window, kForm};
    int presses = 0;
};

TEST_F(NumberFieldsModelTest, EveryStepFollowsTheRule) {
    const char* given = std::getenv("CALYX_MODEL_SEED");
    const unsigned seed = given != nullptr ? unsigned(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    std::cout << "number fields model seed " << seed << std::endl;
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    for (int sequence = 0; sequence < 1500; ++sequence) {
        for (const int id : {kRealEdit, kWholeEdit, kList}) {
            SCOPED_TRACE("field " + std::to_string(id) + ", sequence " + std::to_string(sequence));
            Run(id, random, 12);
            if (HasFatalFailure())
                return;
        }
    }
}

}  // namespace
}  // namespace controls
