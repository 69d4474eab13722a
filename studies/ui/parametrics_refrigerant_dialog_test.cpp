// The "Refrigerants" dialog of the parametric studies over the real database
// of three staged fluids (R134a, R22, R410A in the database's order).
#include "studies/ui/parametrics_refrigerant_dialog.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "desktop/ui/testing/gui_fakes.h"
#include "fluids/staged_refrigerants_test_support.h"

namespace studies {
namespace {

using Names = std::vector<std::string>;
using ui::testing::ScriptedPresenter;

// Looks a control up by type and object name together, so the right name with the wrong type also
// counts as missing. The failure message carries the name.
template <typename T>
T* Control(const QDialog& dialog, const char* name) {
    T* control = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

Names Items(const QDialog& dialog, const char* list) {
    Names names;
    const auto* widget = Control<QListWidget>(dialog, list);
    for (int i = 0; i < widget->count(); ++i)
        names.push_back(widget->item(i)->text().toStdString());
    return names;
}

// In a single-selection list, making a row current also selects it, and the dialog's handler
// passes the row on to its list object before this returns.
void SelectRow(const QDialog& dialog, const char* list, int row) {
    Control<QListWidget>(dialog, list)->setCurrentRow(row);
}

// The slots run before click() returns, so the result can be checked right after. On a disabled
// button click() does nothing.
void Click(const QDialog& dialog, const char* button) { Control<QPushButton>(dialog, button)->click(); }

bool Enabled(const QDialog& dialog, const char* button) {
    return Control<QPushButton>(dialog, button)->isEnabled();
}

// Runs each row on a newly opened dialog: act plays the user's clicks, then the chosen list, three
// button states and error boxes are compared with what the row expects.
TEST(ParametricsRefrigerantDialogTest, ButtonsAndMessagesOverTheDatabase) {
    ASSERT_EQ(fluids::testing::StagedRefrigerants().GetRefrigerants().size(), 3u);
    const Names all{"R134a", "R22", "R410A"};
    // The length of cases, empty texts included, is the number of names the chosen list has room
    // for: {"R22", "", "R410A"} has three cases and two names, so one more fits.
    struct Row {
        const char* name;
        Names cases;
        std::function<void(QDialog&)> act;
        Names shown;                     // list 1479 afterwards
        bool add, remove, change;        // the buttons afterwards
        std::vector<std::string> boxes;  // error boxes shown
    };
    const Row rows[] = {
        {"three cases, the second empty: the other two in order, one more can be added",
         {"R22", "", "R410A"},
         [](QDialog&) {},
         {"R22", "R410A"},
         true,
         true,
         true,
         {}},
        {"a third name fills the cases and disables Add",
         {"R22", "", "R410A"},
         [](QDialog& d) {
             // Row 0 of the database order is R134a. It goes to the end as the third name of three
             // cases, not into the gap the empty text left, and Add turns off.
             SelectRow(d, "c1351", 0);
             Click(d, "c1480");
         },
         {"R22", "R410A", "R134a"},
         false,
         true,
         true,
         {}},
        {"the same refrigerant may go to several cases",
         {"", "", ""},
         [](QDialog& d) {
             // One selection serves both clicks, because the left list keeps its selected row
             // after an Add. Two names for three cases leave Add enabled.
             SelectRow(d, "c1351", 1);
             Click(d, "c1480");
             Click(d, "c1480");
         },
         {"R22", "R22"},
         true,
         true,
         true,
         {}},
        {"Add without a selection adds nothing",
         {"R22", ""},
         [](QDialog& d) { Click(d, "c1480"); },
         {"R22"},
         true,
         true,
         true,
         {}},
        {"Change without a name selected on the left shows 5302 and changes nothing",
         {"R22", "R410A"},
         [](QDialog& d) {
             // Only the right list has a selection here, which is not enough for Change.
             SelectRow(d, "c1479", 0);
             Click(d, "c1485");
         },
         {"R22", "R410A"},
         false,
         true,
         true,
         {"You have to select an item from both lists."}},
        {"Change replaces the selected name in its place",
         {"R22", "R410A"},
         [](QDialog& d) {
             // The right row says which name is replaced and the left row what replaces it: R22 at
             // position 0 becomes R134a, and R410A stays second.
             SelectRow(d, "c1479", 0);
             SelectRow(d, "c1351", 0);
             Click(d, "c1485");
         },
         {"R134a", "R410A"},
         false,
         true,
         true,
         {}},
        {"Remove without a selection shows 5303",
         {"R22", "R410A"},
         [](QDialog& d) { Click(d, "c1481"); },
         {"R22", "R410A"},
         false,
         true,
         true,
         {"You have to select an item of the Selected Refrigerants list."}},
        {"removing the last name disables Remove",
         {"R22"},
         [](QDialog& d) {
             // With one case and its only name removed, there is room again, so Add is expected to
             // be enabled.
             SelectRow(d, "c1479", 0);
             Click(d, "c1481");
         },
         {},
         true,
         false,
         true,
         {}},
        {"Remove all empties the list",
         {"R22", "R410A"},
         [](QDialog& d) { Click(d, "c1484"); },
         {},
         true,
         false,
         false,
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Created anew for each row and before the dialog, so the boxes counted below belong to
        // this row alone.
        ScriptedPresenter presenter;
        CParametricsRefrigerantDlg dialog(fluids::testing::StagedRefrigerants());
        dialog.Open(row.cases);
        // The left list shows the whole database whatever the cases hold; names already chosen are
        // not taken out of it.
        EXPECT_EQ(Items(dialog, "c1351"), all);
        row.act(dialog);
        EXPECT_EQ(Items(dialog, "c1479"), row.shown);
        EXPECT_EQ(Enabled(dialog, "c1480"), row.add);
        EXPECT_EQ(Enabled(dialog, "c1481"), row.remove);
        EXPECT_EQ(Enabled(dialog, "c1485"), row.change);
        std::vector<std::string> boxes;
        // The texts are compared even when the row lists none, so an unexpected box fails the row
        // too.
        for (const ScriptedPresenter::Box& box : presenter.boxes) {
            EXPECT_EQ(box.kind, ScriptedPresenter::Kind::error);
            boxes.push_back(box.text);
        }
        EXPECT_EQ(boxes, row.boxes);
    }
}

// Runs one dialog object twice, with one scripted step for each Run. Both steps empty the chosen
// list first, so only the closing button decides whether the caller's texts change.
TEST(ParametricsRefrigerantDialogTest, OkReturnsTheChosenNamesAndCancelNothing) {
    CParametricsRefrigerantDlg dialog(fluids::testing::StagedRefrigerants());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Refrigerants"));
    EXPECT_EQ(dialog.helpTopic(), "::/5.1.htm");
    ui::testing::ScriptedDialogRunner runner;
    runner.steps.push_back([](QDialog& d) {
        Click(d, "c1484");
        Click(d, "c2");
        return d.result();
    });
    runner.steps.push_back([](QDialog& d) {
        Click(d, "c1484");
        Click(d, "c1");
        return d.result();
    });
    // The first run leaves all three texts, the empty one included. The second starts from them
    // again and shrinks the vector from three entries to none, not to three empty texts.
    Names texts{"R22", "", "R410A"};
    EXPECT_EQ(dialog.Run(texts), QDialog::Rejected);
    EXPECT_EQ(texts, (Names{"R22", "", "R410A"})) << "Cancel keeps the texts";
    EXPECT_EQ(dialog.Run(texts), QDialog::Accepted);
    EXPECT_TRUE(texts.empty()) << "OK after Remove all returns no name";
    EXPECT_EQ(runner.ran, (std::vector<QString>{QStringLiteral("CParametricsRefrigerantDlg"),
                                                QStringLiteral("CParametricsRefrigerantDlg")}));
}

}  // namespace
}  // namespace studies
