// Every way to act on a dialog judges the focused field first, and a
// refusal never changes what was typed. A form dialog of the kit's real
// widgets, offscreen, keys sent as a user types them: a value edit in °C,
// an edit list's number field, a grid whose cell editor is open, "&Apply",
// the default "&Ok" (its checks read the window as it stands), Cancel, a
// drop-down list that the wheel turns, and a count that lays out the
// window. What was typed is taken only at the commit, full-width digits are
// digits, and undo and redo are typing.

#include <QApplication>
#include <QClipboard>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "desktop/controls/edit_grid.h"
#include "desktop/controls/form_dialog.h"
#include "desktop/controls/numeric_edit.h"
#include "desktop/controls/variable_edit.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/waits.h"
#include "desktop/ui/testing/wheel_step.h"
#include "desktop/ui/typed_field.h"
#include "forms/dialog_results.h"
#include "forms/form.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems_fixture.h"

namespace controls {
namespace {

using forms::Kind;
using ui::testing::ScriptedPresenter;

constexpr int kEdit = 10;
constexpr int kList = 11;
constexpr int kGrid = 12;
constexpr int kApply = 13;
constexpr int kOther = 14;
constexpr int kChoice = 15;
constexpr int kCount = 16;

const forms::Form kForm = {
    .width = 260,
    .height = 120,
    .controls = {{.id = kEdit, .kind = Kind::Value, .place = {10, 10, 50, 12}},
                 {.id = kList, .kind = Kind::EditList, .place = {70, 10, 60, 60}, .numberField = true},
                 {.id = kOther, .kind = Kind::Value, .place = {140, 10, 50, 12}},
                 {.id = kGrid, .kind = Kind::Grid, .place = {10, 30, 240, 50}},
                 {.id = kApply, .kind = Kind::Button, .caption = "&Apply", .place = {10, 100, 50, 14}},
                 {.id = forms::kIdOk, .kind = Kind::DefaultButton, .caption = "&Ok", .place = {140, 100, 50, 14}},
                 {.id = forms::kIdCancel, .kind = Kind::Button, .caption = "Cancel", .place = {200, 100, 50, 14}},
                 {.id = kChoice, .kind = Kind::List, .place = {200, 10, 50, 60}},
                 {.id = kCount, .kind = Kind::Value, .place = {70, 84, 30, 12}, .laysOut = true}}};

// What a press of "&Apply" or "&Ok" found in the window; Ok's checks refuse,
// so that the dialog stays for the next step.
class ActingDialog : public FormDialog {
public:
    ActingDialog() : FormDialog(kForm, QStringLiteral("Acting")) {
        Form().OnClicked(kApply, [this] { presses.push_back("Apply " + Seen()); });
    }
    std::vector<std::string> presses;

protected:
    bool OnOk() override {
        presses.push_back("Ok " + Seen());
        return false;
    }

private:
    std::string Seen() {
        return Form().Text(kEdit) + "|" + Form().Text(kList) + "|" + Form().GridText(kGrid, 1, 1);
    }
};

// Keys as a keyboard layout types them: one event per character, those
// without a key of their own ("°", "ä") by their text alone.
void TypeKeys(QWidget* widget, const QString& keys) {
    for (const QChar c : keys) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(widget, QString(c));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

class EveryWayToActTest : public ::testing::Test {
public:
    EveryWayToActTest() {
        temperature.value = 300.0;
        form().Bind(kEdit, &temperature);
        form().Bind(kOther, &temperature);
        form().FillList(kList, {"6.35", "9.53", "12.7"}, 2);
        form().SetGridShape(kGrid, {2, 3, 1, 1});
        form().BindGridRows(kGrid, {&temperature});
        form().SetGridText(kGrid, 1, 1, "5");
        form().SetGridText(kGrid, 1, 2, "7");
        EXPECT_TRUE(ui::testing::ShowActive(dialog));
    }

    QtFormWindow& form() { return dialog.Form(); }
    QLineEdit* Edit() { return qobject_cast<QLineEdit*>(form().Widget(kEdit)); }
    QComboBox* List() { return qobject_cast<QComboBox*>(form().Widget(kList)); }
    QComboBox* Choice() { return qobject_cast<QComboBox*>(form().Widget(kChoice)); }
    CEditGridwithVar* Grid() { return qobject_cast<CEditGridwithVar*>(form().Widget(kGrid)); }

    // The edit with its text replaced by keys.
    void TypeInEdit(const char* keys) {
        Edit()->setFocus();
        Edit()->selectAll();
        QTest::keyClick(Edit(), Qt::Key_Delete);
        TypeKeys(Edit(), QString::fromUtf8(keys));
    }
    void TypeInList(const char* keys) {
        List()->setFocus();
        List()->lineEdit()->selectAll();
        TypeKeys(List()->lineEdit(), QString::fromUtf8(keys));
    }
    // Case 1's cell chosen and a key typed on it: the editor opens with it.
    void TypeInCell(const char* keys) {
        Grid()->setFocus();
        Grid()->SetRow(1);
        Grid()->SetCol(1);
        TypeKeys(Grid(), QString::fromUtf8(keys).left(1));
        TypeKeys(Grid()->editor(), QString::fromUtf8(keys).mid(1));
    }
    // Ctrl+V with `text` on the clipboard, over the field's whole text.
    void PasteInto(QLineEdit* field, const char* text) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    // Right-click on the field, then the entry chosen by its text.
    void ChooseFromMenu(QLineEdit* field, const char* entry) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(field, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QString::fromUtf8(entry) + QLatin1Char('\t')))
                chosen = action;
        }
        ASSERT_NE(chosen, nullptr);
        menu->close();
        chosen->trigger();
    }
    // The cell's editor opened on case 1, its text selected.
    QLineEdit* OpenCellEditor() {
        Grid()->setFocus();
        Grid()->SetRow(1);
        Grid()->SetCol(1);
        Grid()->SimulateEnterKey();
        return Grid()->editor();
    }

    // A button's Alt-letter shows the button down and presses it a moment
    // later.
    void AltLetter(Qt::Key key) { EXPECT_TRUE(ui::testing::PressAltLetter(dialog, key)); }

    framework::CUnitSystems units = framework::testing::MakeTestUnits(0);
    framework::ScopedContext context{{.unitSystems = &units}};
    framework::CRealVariable temperature{framework::RealDefinition{.key = "T",
                                                                   .label = "Temperature",
                                                                   .unit = framework::testing::kTemperature,
                                                                   .init = 320.65,
                                                                   .flags = {.decimals = true, .negative = true}}};
    ActingDialog dialog;
};

// Whatever presses a button, the focused field is committed first: a text
// taken is what the button's handler reads; a refused one presses nothing,
// stays as typed, all selected, with the focus, said once.
TEST_F(EveryWayToActTest, EveryPressCommitsTheFocusedFieldFirst) {
    struct Row {
        const char* name;
        std::function<void(EveryWayToActTest&)> type;
        std::function<void(EveryWayToActTest&)> press;
        const char* pressed;  // what the handler saw; none: refused
        const char* refusal;
    };
    const auto altO = [](EveryWayToActTest& t) { t.AltLetter(Qt::Key_O); };
    const auto altA = [](EveryWayToActTest& t) { t.AltLetter(Qt::Key_A); };
    const auto enter = [](EveryWayToActTest& t) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    const auto command = [](EveryWayToActTest& t) {
        if (ui::CommitFocusedField(t.dialog))
            t.dialog.presses.push_back("command");
    };
    const Row rows[] = {
        {"a cell's editor, Alt+O", [](EveryWayToActTest& t) { t.TypeInCell("9"); }, altO, "Ok 26.85|12.7|9",
         nullptr},
        {"a cell's editor, Alt+A", [](EveryWayToActTest& t) { t.TypeInCell("-3.5"); }, altA,
         "Apply 26.85|12.7|-3.5", nullptr},
        {"a cell's editor holding no number, Alt+O", [](EveryWayToActTest& t) { t.TypeInCell("9E"); }, altO,
         nullptr, "\"9E\" is not a number this box takes."},
        {"an edit, Alt+A", [](EveryWayToActTest& t) { t.TypeInEdit("1-2"); }, altA, nullptr,
         "\"1-2\" is not a number this box takes."},
        {"an edit, Alt+O", [](EveryWayToActTest& t) { t.TypeInEdit("25"); }, altO, "Ok 25|12.7|5", nullptr},
        {"an edit emptied, Enter", [](EveryWayToActTest& t) { t.TypeInEdit(""); }, enter, nullptr,
         "\"\" is not a number this box takes."},
        {"an edit emptied by a dropped key, a command",
         [](EveryWayToActTest& t) {
             t.Edit()->setFocus();
             QTest::keyClick(t.Edit(), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(t.Edit(), Qt::Key_X);
         },
         command, nullptr, "\"\" is not a number this box takes."},
        {"an edit emptied by a dropped blank, Alt+O",
         [](EveryWayToActTest& t) {
             t.Edit()->setFocus();
             QTest::keyClick(t.Edit(), Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(t.Edit(), Qt::Key_Space);
         },
         altO, nullptr, "\"\" is not a number this box takes."},
        {"a diameter list, Alt+O", [](EveryWayToActTest& t) { t.TypeInList("12\u00B0"); }, altO, nullptr,
         "\"12\u00B0\" is not a number this box takes."},
        {"a diameter list, a command", [](EveryWayToActTest& t) { t.TypeInList("9.5"); }, command, "command",
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialog.presses.clear();
        form().Bind(kEdit, &temperature);
        form().FillList(kList, {"6.35", "9.53", "12.7"}, 2);
        form().SetGridText(kGrid, 1, 1, "5");
        {
            ScriptedPresenter typing;
            row.type(*this);
        }
        QWidget* field = QApplication::focusWidget();
        const QString typed =
            qobject_cast<QLineEdit*>(field) ? qobject_cast<QLineEdit*>(field)->text() : List()->lineEdit()->text();
        ScriptedPresenter presenter;
        presenter.takesFocus = true;
        row.press(*this);
        if (row.pressed) {
            EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
            ASSERT_EQ(dialog.presses.size(), 1u);
            EXPECT_EQ(dialog.presses[0], row.pressed);
            EXPECT_TRUE(Grid()->editor()->isHidden());
            continue;
        }
        EXPECT_TRUE(dialog.presses.empty()) << dialog.presses[0];
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, row.refusal);
        EXPECT_EQ(QApplication::focusWidget(), field);
        auto* line = qobject_cast<QLineEdit*>(field);
        if (line == nullptr)
            line = List()->lineEdit();
        EXPECT_EQ(line->text(), typed);
        EXPECT_EQ(line->selectedText(), typed);
        EXPECT_EQ(form().GridText(kGrid, 1, 1), "5");
        // Escape closes a cell's editor that still holds the refused text.
        if (field == Grid()->editor())
            QTest::keyClick(field, Qt::Key_Escape);
    }
}

// The wheel over a list chooses an entry as a click would: the field being
// typed in is committed first; a refused one leaves the list on its entry,
// the text as typed, all selected, with the focus, said once.
TEST_F(EveryWayToActTest, TheWheelOverAListCommitsTheFieldBeingTypedInFirst) {
    struct Row {
        const char* name;
        std::function<void(EveryWayToActTest&)> type;
        const char* refusal;  // none: taken
        const char* entry;    // the list's entry after the wheel
    };
    const Row rows[] = {
        {"an edit holding no number", [](EveryWayToActTest& t) { t.TypeInEdit("1E"); },
         "\"1E\" is not a number this box takes.", "R22"},
        {"a cell's editor holding no number", [](EveryWayToActTest& t) { t.TypeInCell("9E"); },
         "\"9E\" is not a number this box takes.", "R22"},
        {"a diameter list's field holding no number", [](EveryWayToActTest& t) { t.TypeInList("1 2"); },
         "\"1 2\" is not a number this box takes.", "R22"},
        {"an edit holding a number", [](EveryWayToActTest& t) { t.TypeInEdit("25"); }, nullptr, "R227ea"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form().Bind(kEdit, &temperature);
        form().FillList(kList, {"6.35", "9.53", "12.7"}, 2);
        form().FillList(kChoice, {"R22", "R227ea", "R134a"}, 0);
        form().SetGridText(kGrid, 1, 1, "5");
        {
            ScriptedPresenter typing;
            row.type(*this);
        }
        QWidget* field = QApplication::focusWidget();
        auto* line = qobject_cast<QLineEdit*>(field);
        if (line == nullptr)
            line = List()->lineEdit();
        const QString typed = line->text();
        ScriptedPresenter presenter;
        presenter.takesFocus = true;
        ui::testing::WheelStepOver(*Choice());
        EXPECT_EQ(Choice()->currentText().toStdString(), row.entry);
        if (!row.refusal) {
            EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
            EXPECT_EQ(line->text(), typed);
            continue;
        }
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, row.refusal);
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(line->text(), typed);
        EXPECT_EQ(line->selectedText(), typed);
        if (field == Grid()->editor())
            QTest::keyClick(field, Qt::Key_Escape);
    }
}

// An edit emptied stays empty through a refusal whose box takes the focus;
// the default comes back only when the engineer leaves it.
TEST_F(EveryWayToActTest, TheDefaultComesBackOnlyWhenTheEngineerLeaves) {
    {
        ScriptedPresenter typing;
        TypeInEdit("");
    }
    ScriptedPresenter presenter;
    presenter.takesFocus = true;
    QTest::keyClick(Edit(), Qt::Key_Return);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(Edit()->text(), QString());
    QTest::keyClick(Edit(), Qt::Key_Return);
    EXPECT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(Edit()->text(), QString());
    EXPECT_TRUE(dialog.presses.empty());
    form().Widget(kOther)->setFocus();
    EXPECT_EQ(Edit()->text(), QStringLiteral("47.50"));  // the variable's default, 320.65 K
    EXPECT_EQ(presenter.boxes.size(), 2u);
}

// A count that lays out its window, emptied, stays empty when left: no
// default comes back for its commit to lay out, and leaving takes the empty
// text, in which its handler finds no count. Every other way to act refuses
// it, as any emptied field.
TEST_F(EveryWayToActTest, AnEmptiedCountStaysEmptyWhenLeftAndEveryOtherWayRefusesIt) {
    framework::CIntegerVariable points{framework::IntegerDefinition{.key = "N", .label = "Points", .init = 3}};
    points.value = 5;
    form().Bind(kCount, &points, forms::Binding::Integer);
    std::vector<std::string> taken;
    form().OnCommitted(kCount, [this, &taken] { taken.push_back(form().Text(kCount)); });
    auto* count = qobject_cast<QLineEdit*>(form().Widget(kCount));
    count->setFocus();
    count->selectAll();
    QTest::keyClick(count, Qt::Key_Delete);
    ScriptedPresenter presenter;
    presenter.takesFocus = true;
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Enter", [count] { QTest::keyClick(count, Qt::Key_Return); }},
        {"Alt+A", [this] { AltLetter(Qt::Key_A); }},
        {"a command",
         [this] {
             if (ui::CommitFocusedField(dialog))
                 dialog.presses.push_back("command");
         }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        presenter.boxes.clear();
        way();
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, "\"\" is not a number this box takes.");
        EXPECT_EQ(QApplication::focusWidget(), count);
        EXPECT_EQ(count->text(), QString());
    }
    EXPECT_TRUE(dialog.presses.empty()) << dialog.presses[0];
    EXPECT_TRUE(taken.empty());
    presenter.boxes.clear();
    QTest::keyClick(count, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), count);
    EXPECT_EQ(count->text(), QString());
    EXPECT_EQ(taken, std::vector<std::string>{""});
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
}

// Leaving judges a text that is no number: nothing tidies it into one
// nobody typed, and an edit list's number field is judged as an edit is.
TEST_F(EveryWayToActTest, LeavingJudgesEveryTextThatIsNoNumber) {
    struct Row {
        int id;
        const char* typed;
        const char* refusal;  // none: taken, shown as `left`
        const char* left;
    };
    const Row rows[] = {
        {kEdit, "-", "\"-\" is not a number this box takes.", "-"},
        {kEdit, ".", "\".\" is not a number this box takes.", "."},
        {kEdit, "-.", "\"-.\" is not a number this box takes.", "-."},
        {kEdit, "5.", nullptr, "5.0"},
        {kEdit, "-.5", nullptr, "-.5"},
        {kList, "12\u00B0", "\"12\u00B0\" is not a number this box takes.", "12\u00B0"},
        {kList, "1 2", "\"1 2\" is not a number this box takes.", "1 2"},
        {kList, "\u00E4", "\"\u00E4\" is not a number this box takes.", "\u00E4"},
        {kList, "9.5", nullptr, "9.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        {
            ScriptedPresenter typing;
            if (row.id == kEdit)
                TypeInEdit(row.typed);
            else
                TypeInList(row.typed);
        }
        QWidget* field = QApplication::focusWidget();
        QLineEdit* line = row.id == kEdit ? Edit() : List()->lineEdit();
        ScriptedPresenter presenter;
        presenter.takesFocus = true;
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(line->text(), QString::fromUtf8(row.left));
        if (!row.refusal) {
            EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
            EXPECT_NE(QApplication::focusWidget(), field);
            continue;
        }
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, row.refusal);
        EXPECT_EQ(QApplication::focusWidget(), field);
        // Mended, so that the next row can leave it.
        form().Bind(kEdit, &temperature);
        form().FillList(kList, {"6.35", "9.53", "12.7"}, 2);
    }
}

// Undo and redo are typing: they bring back what the edit held, with no
// box at the key; the commit judges it.
TEST_F(EveryWayToActTest, UndoAndRedoAreTyping) {
    ScriptedPresenter presenter;
    TypeInEdit("1E2.5");
    Edit()->selectAll();
    QTest::keyClicks(Edit(), QStringLiteral("5"));
    ASSERT_EQ(Edit()->text(), QStringLiteral("5"));
    QTest::keyClick(Edit(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit()->text(), QStringLiteral("1E2.5"));
    QTest::keyClick(Edit(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Edit(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Edit()->text(), QStringLiteral("1E2.5"));
    Edit()->end(false);
    QTest::keyClicks(Edit(), QStringLiteral("7"));
    EXPECT_EQ(Edit()->text(), QStringLiteral("1E2.57"));
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
    AltLetter(Qt::Key_O);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "\"1E2.57\" is not a number this box takes.");
    EXPECT_TRUE(dialog.presses.empty());
}

// A key after a redo is a key where the caret stands: the redo that brings
// back a key typed before a paste leaves no caret past the end of the text,
// in a number edit and in an edit list's number field alike.
TEST_F(EveryWayToActTest, AKeyAfterARedoIsAKey) {
    struct Row {
        const char* name;
        int id;
        const char* pasted;  // "e5" typed at the end of "18.35", "4" pasted
        const char* undone;  // the paste and the key before it undone
        const char* redone;
        const char* typed;  // "2" typed after the redo
    };
    // The edit's "E" for "e" is a text of its filter, which its undo does
    // not go back past; the list's field keeps "e" as typed.
    const Row rows[] = {
        {"a number edit", kEdit, "18.35E54", "18.35E", "18.35E5", "18.35E52"},
        {"an edit list's number field", kList, "18.35e54", "18.35", "18.35e5", "18.35e52"},
    };
    ScriptedPresenter presenter;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form().ShowNumber(row.id, {"18.35", 291.5});
        QLineEdit* field = row.id == kEdit ? Edit() : List()->lineEdit();
        form().Widget(row.id)->setFocus();
        field->end(false);
        QTest::keyClicks(field, QStringLiteral("e5"));
        QGuiApplication::clipboard()->setText(QStringLiteral("4"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(field->text(), QString::fromUtf8(row.pasted));
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(field->text(), QString::fromUtf8(row.undone));
        QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
        ASSERT_EQ(field->text(), QString::fromUtf8(row.redone));
        QTest::keyClicks(field, QStringLiteral("2"));
        EXPECT_EQ(field->text(), QString::fromUtf8(row.typed));
    }
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
}

// The context menu's Paste, Undo and Redo act as their keys do: a paste is
// judged whole as pasted, and the caret comes back within the text.
TEST_F(EveryWayToActTest, TheContextMenusEntriesActAsTheirKeys) {
    const auto choose = [this](QLineEdit* field, const char* entry) { ChooseFromMenu(field, entry); };
    ScriptedPresenter presenter;
    form().ShowNumber(kEdit, {"18.35", 291.5});
    Edit()->setFocus();
    Edit()->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("1x2"));
    choose(Edit(), "&Paste");
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "\"1x2\" is not a number this box takes.");
    EXPECT_EQ(Edit()->text(), QStringLiteral("18.35"));

    // "e5" typed at the end of "18.35", "4" pasted, both undone, the key
    // redone, "2" typed: the edit's filter writes "E" for "e".
    struct Row {
        const char* name;
        int id;
        const char* typed;
    };
    presenter.boxes.clear();
    for (const Row& row : {Row{"a number edit", kEdit, "18.35E52"}, Row{"an edit list's number field", kList, "18.35e52"}}) {
        SCOPED_TRACE(row.name);
        form().ShowNumber(row.id, {"18.35", 291.5});
        QLineEdit* field = row.id == kEdit ? Edit() : List()->lineEdit();
        form().Widget(row.id)->setFocus();
        field->end(false);
        QTest::keyClicks(field, QStringLiteral("e5"));
        QGuiApplication::clipboard()->setText(QStringLiteral("4"));
        choose(field, "&Paste");
        choose(field, "&Undo");
        choose(field, "&Undo");
        choose(field, "&Redo");
        QTest::keyClicks(field, QStringLiteral("2"));
        EXPECT_EQ(field->text(), QString::fromUtf8(row.typed));
    }
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
}

// A refused paste, by its key or the context menu's Paste, is quoted as the
// text the field would hold with it: the text around the paste too, every
// character as typed (the minus sign U+2212, full-width digits,
// Arabic-Indic digits), none dropped, in a box of UTF-8 text. The field
// keeps its text.
TEST_F(EveryWayToActTest, ARefusedPasteIsQuotedAsTheTextTheFieldWouldHold) {
    struct Row {
        const char* held;
        int caret;  // where the paste goes; -1: over the whole text
        const char* pasted;
        bool menu;  // the context menu's Paste, else Ctrl+V
        const char* refusal;
    };
    const Row rows[] = {
        {"4.2571E1", 8, "\u22121", false, "\"4.2571E1\u22121\" is not a number this box takes."},
        {"4.2571E1", 8, "\u2212", false, "\"4.2571E1\u2212\" is not a number this box takes."},
        {"4.2571E1", 8, "-1", false, "\"4.2571E1-1\" is not a number this box takes."},
        {"2.5", 3, ".5", false, "\"2.5.5\" is not a number this box takes."},
        {"1E", 1, "\uFF11\uFF12", true, "\"1\uFF11\uFF12E\" is not a number this box takes."},
        {"2.5", -1, "\u0667", false, "\"\u0667\" is not a number this box takes."},
        {"2.5", -1, "\u0663\u066B\u0665", true, "\"\u0663\u066B\u0665\" is not a number this box takes."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pasted);
        Edit()->setText(QString::fromUtf8(row.held));
        Edit()->setFocus();
        if (row.caret < 0) {
            Edit()->selectAll();
        } else {
            Edit()->deselect();
            Edit()->setCursorPosition(row.caret);
        }
        QGuiApplication::clipboard()->setText(QString::fromUtf8(row.pasted));
        ScriptedPresenter presenter;
        if (row.menu)
            ChooseFromMenu(Edit(), "&Paste");
        else
            QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, row.refusal);
        EXPECT_TRUE(presenter.boxes[0].utf8);
        EXPECT_EQ(Edit()->text(), QString::fromUtf8(row.held));
    }
}

// A count that lays out a grid follows its edit once the text is taken:
// never at a key ("35" typed over "5" is never 3), once at the commit
// (leaving, or whatever acts on the window, before it acts), and at once
// for a text the program shows. A refused text, or one back to the text
// taken last, is taken by nothing.
TEST_F(EveryWayToActTest, AnEditsTextIsTakenOnlyAtItsCommit) {
    struct Row {
        const char* name;
        std::function<void(EveryWayToActTest&)> act;
        std::vector<std::string> log;  // each text taken, and each press
    };
    const auto tab = [](EveryWayToActTest& t) { QTest::keyClick(t.Edit(), Qt::Key_Tab); };
    const Row rows[] = {
        {"keys, then leaving",
         [&](EveryWayToActTest& t) {
             t.TypeInEdit("35");
             tab(t);
         },
         {"taken 35"}},
        {"keys back to the text taken, then leaving",
         [&](EveryWayToActTest& t) {
             t.TypeInEdit("9");
             t.TypeInEdit("5");
             tab(t);
         },
         {}},
        {"a text refused on leaving",
         [&](EveryWayToActTest& t) {
             t.TypeInEdit("1E");
             tab(t);
         },
         {}},
        {"a button's Alt-letter: taken before its handler runs",
         [](EveryWayToActTest& t) {
             t.TypeInEdit("12");
             t.AltLetter(Qt::Key_A);
         },
         {"taken 12", "Apply 12|12.7|5"}},
        {"a command twice: taken once",
         [](EveryWayToActTest& t) {
             t.TypeInEdit("7");
             EXPECT_TRUE(ui::CommitFocusedField(t.dialog));
             EXPECT_TRUE(ui::CommitFocusedField(t.dialog));
         },
         {"taken 7"}},
        {"undone keys are keys",
         [&](EveryWayToActTest& t) {
             t.TypeInEdit("8");
             QTest::keyClick(t.Edit(), Qt::Key_Z, Qt::ControlModifier);
             QTest::keyClick(t.Edit(), Qt::Key_Z, Qt::ControlModifier);
             EXPECT_TRUE(t.dialog.presses.empty());
             t.TypeInEdit("3");
             tab(t);
         },
         {"taken 3"}},
        {"a text the program shows",
         [](EveryWayToActTest& t) {
             t.form().ShowNumber(kEdit, {"40", 313.15});
         },
         {"taken 40"}},
    };
    form().OnCommitted(kEdit, [this] { dialog.presses.push_back("taken " + form().Text(kEdit)); });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form().ShowNumber(kEdit, {"5", 278.15});
        form().FillList(kList, {"6.35", "9.53", "12.7"}, 2);
        dialog.presses.clear();
        ScriptedPresenter presenter;
        presenter.takesFocus = true;
        row.act(*this);
        EXPECT_EQ(dialog.presses, row.log);
        // A refused text taken back, so that the next row can leave the edit.
        form().ShowNumber(kEdit, {"5", 278.15});
        form().Widget(kOther)->setFocus();
    }
}

// Full-width digits, as East Asian input methods type them, read as the
// digits they are, typed or pasted, in an edit, a cell's editor and a
// list's number field: never dropped into an empty text that leaving fills
// with the default.
TEST_F(EveryWayToActTest, FullWidthDigitsAreTheDigitsTheyShow) {
    struct Row {
        const char* name;
        std::function<void(EveryWayToActTest&)> enter;
        const char* pressed;  // what Ok's handler saw
    };
    const char* const kSeven = "\uFF10\uFF17";  // "０７"
    const Row rows[] = {
        {"typed into an edit, then left",
         [&](EveryWayToActTest& t) {
             t.TypeInEdit(kSeven);
             QTest::keyClick(t.Edit(), Qt::Key_Tab);
         },
         "Ok 07|12.7|5"},
        {"pasted into an edit", [&](EveryWayToActTest& t) { t.PasteInto(t.Edit(), kSeven); }, "Ok 07|12.7|5"},
        {"a signed number typed", [](EveryWayToActTest& t) { t.TypeInEdit("\uFF0D\uFF11\uFF0C\uFF15"); },
         "Ok -1.5|12.7|5"},
        {"typed on a cell", [&](EveryWayToActTest& t) { t.TypeInCell(kSeven); }, "Ok 26.85|12.7|07"},
        {"pasted into a cell's editor", [&](EveryWayToActTest& t) { t.PasteInto(t.OpenCellEditor(), kSeven); },
         "Ok 26.85|12.7|07"},
        {"typed into a list's number field", [&](EveryWayToActTest& t) { t.TypeInList(kSeven); }, "Ok 26.85|07|5"},
        {"pasted into a list's number field",
         [&](EveryWayToActTest& t) { t.PasteInto(t.List()->lineEdit(), kSeven); }, "Ok 26.85|07|5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialog.presses.clear();
        form().Bind(kEdit, &temperature);
        form().FillList(kList, {"6.35", "9.53", "12.7"}, 2);
        form().SetGridText(kGrid, 1, 1, "5");
        ScriptedPresenter presenter;
        row.enter(*this);
        AltLetter(Qt::Key_O);
        EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
        ASSERT_EQ(dialog.presses.size(), 1u);
        EXPECT_EQ(dialog.presses[0], row.pressed);
    }
}

// Digits that the code page lacks (Arabic-Indic ones) are no number in any
// field, and the refusal quotes them as pasted, never an empty text: a
// number edit and a cell's editor refuse the paste at once, an edit list's
// field, which keeps a paste as pasted, when it is left.
TEST_F(EveryWayToActTest, PastedDigitsTheCodePageLacksAreRefusedQuotingThem) {
    struct Row {
        const char* name;
        std::function<QLineEdit*(EveryWayToActTest&)> field;
        bool judgedOnLeaving;
        const char* pasted;
    };
    const Row rows[] = {
        {"a number edit", [](EveryWayToActTest& t) { return t.Edit(); }, false, "\u0667"},
        {"a cell's editor", [](EveryWayToActTest& t) { return t.OpenCellEditor(); }, false, "\u0663\u066B\u0665"},
        {"an edit list's number field", [](EveryWayToActTest& t) { return t.List()->lineEdit(); }, true, "\u0667"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        form().Bind(kEdit, &temperature);
        form().FillList(kList, {"6.35", "9.53", "12.7"}, 2);
        form().SetGridText(kGrid, 1, 1, "5");
        QLineEdit* field = row.field(*this);
        const QString held = field->text();
        ScriptedPresenter presenter;
        presenter.takesFocus = true;
        PasteInto(field, row.pasted);
        QWidget* focused = QApplication::focusWidget();
        if (row.judgedOnLeaving) {
            EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
            EXPECT_EQ(field->text(), QString::fromUtf8(row.pasted));
            QTest::keyClick(field, Qt::Key_Tab);
        } else {
            EXPECT_EQ(field->text(), held);
        }
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, "\"" + std::string(row.pasted) + "\" is not a number this box takes.");
        EXPECT_TRUE(presenter.boxes[0].utf8);
        EXPECT_EQ(QApplication::focusWidget(), focused);
        if (field == Grid()->editor())
            QTest::keyClick(field, Qt::Key_Escape);
    }
}

// Ctrl+Y redoes in a number edit, a cell's editor and an edit list's number
// field as Ctrl+Shift+Z does, whatever the platform's own redo keys (on X11
// Ctrl+Shift+Z alone): the keys are the kit's own.
TEST_F(EveryWayToActTest, CtrlYRedoesAsCtrlShiftZDoes) {
    struct KeyRow {
        QKeyCombination key;
        bool redo;
    };
    const KeyRow keys[] = {
        {Qt::ControlModifier | Qt::Key_Y, true},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z, true},
        {Qt::ControlModifier | Qt::Key_Z, false},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Y, false},
        {Qt::ControlModifier | Qt::AltModifier | Qt::Key_Y, false},
        {QKeyCombination(Qt::Key_Y), false},
    };
    for (const KeyRow& row : keys)
        EXPECT_EQ(IsRedoKey(row.key), row.redo) << QKeySequence(row.key).toString().toStdString();

    const std::pair<const char*, std::function<QLineEdit*(EveryWayToActTest&)>> fields[] = {
        {"an edit",
         [](EveryWayToActTest& t) {
             t.Edit()->setFocus();
             t.Edit()->selectAll();
             return t.Edit();
         }},
        {"a cell's editor", [](EveryWayToActTest& t) { return t.OpenCellEditor(); }},
        {"a diameter list's field",
         [](EveryWayToActTest& t) {
             t.List()->setFocus();
             t.List()->lineEdit()->selectAll();
             return t.List()->lineEdit();
         }},
    };
    ScriptedPresenter presenter;
    for (const auto& [name, open] : fields) {
        for (const KeyRow& row : keys) {
            if (!row.redo)
                continue;
            SCOPED_TRACE(std::string(name) + ", " + QKeySequence(row.key).toString().toStdString());
            form().Bind(kEdit, &temperature);
            form().SetGridText(kGrid, 1, 1, "5");
            form().FillList(kList, {"6.35", "9.53", "12.7"}, 2);
            QLineEdit* field = open(*this);
            QTest::keyClicks(field, QStringLiteral("12"));
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("7"));
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            ASSERT_EQ(field->text(), QStringLiteral("12"));
            QTest::keyClick(field, row.key.key(), row.key.keyboardModifiers());
            EXPECT_EQ(field->text(), QStringLiteral("7"));
            if (field == Grid()->editor())
                QTest::keyClick(field, Qt::Key_Escape);
        }
    }
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
}

}  // namespace
}  // namespace controls
