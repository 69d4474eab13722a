// The micro-channel exchanger dialog and the first-row circuiting dialog
// driven through their controls, offscreen, over a real "Corvex" exchanger,
// with the nested dialogs run by the scripted dialog runner.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/controls/up_down.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "desktop/ui/testing/type_over.h"
#include "desktop/ui/testing/waits.h"
#include "dialogs/common/ui/dialog_test_support.h"
#include "dialogs/exchangers/corvex_circuiting_form.h"
#include "dialogs/exchangers/corvex_form.h"
#include "dialogs/exchangers/heat_exchanger_test_support.h"
#include "dialogs/exchangers/picture_dialogs_form.h"
#include "dialogs/exchangers/ui/corvex_circuiting_dlg.h"
#include "dialogs/exchangers/ui/corvex_exchanger_dlg.h"
#include "dialogs/exchangers/ui/exchanger_pictures.h"
#include "forms/dialog_results.h"
#include "framework/messages.h"

namespace exchangers {
namespace {

using namespace exchangers::corvex_circuiting_form;
using namespace exchangers::corvex_form;
using namespace exchangers::picture_dialogs_form;

using dialogs::testing::Child;

const std::string k5900 = "The number of tubes selected in 1st Row, does not match the total number of tubes.";
const std::string k5203 = "The number of tubes selected in Circuiting, does not match the total number of tubes.";

class CorvexDialogsTest : public ::testing::Test {
protected:
    CorvexDialogsTest() {
        m_exchanger.ChangeExchangerType(3);
        Integer("OutletFlow") = 1;
    }
    int& Integer(const char* key) { return m_exchanger.FindIntegerVariable(key)->value; }
    // An evaporator stored with `tubes` tubes and this split.
    void StoreEvaporator(int tubes, const std::vector<int>& split) {
        Integer("Type") = 1;
        Integer("CorvexNumberTubes") = tubes;
        Integer("CorvexNumberofPasses") = int(split.size());
        for (std::size_t k = 0; k < split.size(); ++k)
            Integer(("CorvexCircuitPass" + std::to_string(k + 1)).c_str()) = split[k];
    }
    void Click(QWidget& dialog, int id) { QTest::mouseClick(Child<QAbstractButton>(dialog, id), Qt::LeftButton); }
    // A split typed from pass 1 on, each pass edit left as the engineer
    // leaves it.
    void TypeSplit(QWidget& dialog, const std::vector<const char*>& passes) {
        for (std::size_t k = 0; k < passes.size(); ++k)
            ui::testing::TypeOverAndLeave(*Child<QLineEdit>(dialog, kPassEdits[k]), passes[k]);
    }
    QString Text(QWidget& dialog, int id) { return Child<QLineEdit>(dialog, id)->text(); }
    std::vector<QString> PassTexts(QWidget& dialog) {
        std::vector<QString> texts;
        for (const int edit : kPassEdits) {
            auto* control = Child<QLineEdit>(dialog, edit);
            texts.push_back(control->isHidden() ? QStringLiteral("-") : control->text());
        }
        return texts;
    }

    dialogs::testing::StagedUnits m_units;
    components::CHeatExchanger m_exchanger{"Evaporator 1"};
    ui::testing::ScriptedDialogRunner m_runner;
};

TEST_F(CorvexDialogsTest, CircuitingOpensWithTheStoredSplitAndItsRadiosPropose) {
    Integer("Type") = 1;
    Integer("CorvexNumberofPassesRow1") = 2;
    Integer("CorvexCircuitPass1Row1") = 12;
    Integer("CorvexCircuitPass2Row1") = 7;
    Integer("CorvexCircuitPass1") = 19;
    CCorvexCircuitingDlg dialog;
    dialog.Open(&m_exchanger);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("1st Row Circuiting Design"));
    EXPECT_EQ(Text(dialog, kFirstRowPassEdits[0]), QStringLiteral("12"));
    EXPECT_EQ(Text(dialog, kFirstRowPassEdits[1]), QStringLiteral("7"));
    EXPECT_TRUE(Child<QLineEdit>(dialog, kFirstRowPassEdits[2])->isHidden());
    EXPECT_EQ(Text(dialog, kSecondRowPassEdits[0]), QStringLiteral("19"));
    EXPECT_TRUE(Child<QRadioButton>(dialog, kCircuitingEvaporatorOption)->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(dialog, kCircuitingEvaporatorOption)->isEnabled());
    for (const int note : kCircuitingNotes) {
        const QFont font = Child<QLabel>(dialog, note)->font();
        EXPECT_TRUE(font.bold()) << note;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.5) << note;
    }
    EXPECT_FALSE(Child<QLabel>(dialog, kCircuitingDrawing)->pixmap().isNull());

    Click(dialog, kFirstRowPassOptions[2]);
    EXPECT_EQ(Text(dialog, kFirstRowPassEdits[0]), QStringLiteral("11"));
    EXPECT_EQ(Text(dialog, kFirstRowPassEdits[2]), QStringLiteral("3"));
    EXPECT_FALSE(Child<QLineEdit>(dialog, kFirstRowPassEdits[2])->isHidden());
    EXPECT_FALSE(Child<QRadioButton>(dialog, kFirstRowPassOptions[1])->isChecked());
}

TEST_F(CorvexDialogsTest, CircuitingOkChecksTheSumAndCancelWritesNothing) {
    Integer("CorvexNumberofPassesRow1") = 2;
    Integer("CorvexCircuitPass1Row1") = 12;
    Integer("CorvexCircuitPass2Row1") = 7;
    {
        CCorvexCircuitingDlg dialog;
        dialog.Open(&m_exchanger);
        dialog.show();
        Child<QLineEdit>(dialog, kFirstRowPassEdits[0])->setText(QStringLiteral("10"));
        Child<QLineEdit>(dialog, kFirstRowPassEdits[1])->setText(QStringLiteral("8"));
        ui::testing::ScriptedPresenter presenter;
        Click(dialog, forms::kIdOk);
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, k5900);
        EXPECT_FALSE(dialog.isHidden());
        EXPECT_EQ(Integer("CorvexCircuitPass1Row1"), 12);

        Click(dialog, kFirstRowPassOptions[0]);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), forms::kIdCancel);
        EXPECT_EQ(Integer("CorvexNumberofPassesRow1"), 2);
        EXPECT_EQ(Integer("CorvexCircuitPass2Row1"), 7);
    }
    // Reopened, Ok with nothing typed stores the split as it was.
    CCorvexCircuitingDlg dialog;
    dialog.Open(&m_exchanger);
    dialog.show();
    Click(dialog, forms::kIdOk);
    EXPECT_EQ(dialog.result(), forms::kIdOk);
    EXPECT_EQ(Integer("CorvexCircuitPass1Row1"), 12);
    EXPECT_EQ(Integer("CorvexCircuitPass2Row1"), 7);
}

// The opening as condenser and evaporator, each with 3 stored passes shown
// as stored.
TEST_F(CorvexDialogsTest, OpensAsCondenserOrEvaporator) {
    struct Row {
        int type;
        std::vector<QString> passes;
    };
    const Row rows[] = {
        {0, {"10", "5", "4", "-", "-"}},
        {1, {"10", "5", "4", "-", "-"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        Integer("Type") = row.type;
        Integer("CorvexNumberofPasses") = 3;
        Integer("CorvexCircuitPass1") = 10;
        Integer("CorvexCircuitPass2") = 5;
        Integer("CorvexCircuitPass3") = 4;
        CCorvexExchangerDlg dialog;
        dialog.Open(&m_exchanger, 2, nullptr, nullptr, false);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(kCorvexCaption));
        EXPECT_EQ(PassTexts(dialog), row.passes);
        EXPECT_EQ(Child<QRadioButton>(dialog, kCorvexCondenserOption)->isChecked(), row.type == 0);
        EXPECT_EQ(Child<QComboBox>(dialog, kRowsDeepList)->isEnabled(), row.type != 0);
        EXPECT_EQ(Text(dialog, kCoreWidthEdit), QStringLiteral("198.50"));
        EXPECT_TRUE(Child<QPushButton>(dialog, forms::kIdOk)->isDefault());
        EXPECT_TRUE(dialog.helpTopic().empty());
    }
}

// Typing fires the same handlers as the dialog's own texts: the width
// follows at once, the passes once the count is taken (the edit left);
// Cancel puts the width back.
TEST_F(CorvexDialogsTest, ATypedTubeCountRefreshesAndCancelUndoes) {
    Integer("Type") = 1;
    Integer("CorvexNumberofPasses") = 2;
    Integer("CorvexCircuitPass1") = 13;
    Integer("CorvexCircuitPass2") = 6;
    const double width = m_exchanger.FindRealVariable("CorvexCoreWidth")->value;
    CCorvexExchangerDlg dialog;
    dialog.Open(&m_exchanger, 2, nullptr, nullptr, false);
    EXPECT_TRUE(ui::testing::ShowActive(dialog));
    auto* tubes = Child<QLineEdit>(dialog, kTubesEdit);
    tubes->setFocus();
    tubes->selectAll();
    QTest::keyClicks(tubes, QStringLiteral("40"));
    EXPECT_EQ(PassTexts(dialog), (std::vector<QString>{"13", "6", "-", "-", "-"}));
    EXPECT_EQ(Text(dialog, kCoreWidthEdit), QStringLiteral("408.50"));
    EXPECT_DOUBLE_EQ(m_exchanger.FindRealVariable("CorvexCoreWidth")->value, 0.4085);
    QTest::keyClick(tubes, Qt::Key_Tab);
    EXPECT_EQ(PassTexts(dialog), (std::vector<QString>{"27", "13", "-", "-", "-"}));

    Click(dialog, forms::kIdCancel);
    EXPECT_EQ(dialog.result(), forms::kIdCancel);
    EXPECT_DOUBLE_EQ(m_exchanger.FindRealVariable("CorvexCoreWidth")->value, width);
}

// A split typed for the tube count stays while the count is typed again,
// key by key ("1" and "19" are no new count while typing), and once the
// same count is taken; another count taken brings its proposal (40 tubes:
// 27 + 13), and Ok stores what the passes show.
TEST_F(CorvexDialogsTest, ATypedSplitStaysWhileTheSameTubeCountIsTypedAgain) {
    Integer("Type") = 1;
    Integer("CorvexNumberofPasses") = 2;
    Integer("CorvexCircuitPass1") = 13;
    Integer("CorvexCircuitPass2") = 6;
    m_runner.steps.push_back([this](QDialog& shown) {
        EXPECT_TRUE(ui::testing::ShowActive(shown));
        for (const auto& [pass, text] : {std::pair{kPassEdits[0], "12"}, std::pair{kPassEdits[1], "7"}}) {
            auto* edit = Child<QLineEdit>(shown, pass);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(text));
        }
        const auto splitKept = [&](const std::string& when) {
            EXPECT_EQ(PassTexts(shown), (std::vector<QString>{"12", "7", "-", "-", "-"})) << when;
        };
        auto* tubes = Child<QLineEdit>(shown, kTubesEdit);
        ui::testing::TypeOverKeyByKey(*tubes, {"19", "1.9E1"}, splitKept);
        tubes->setFocus();
        tubes->selectAll();
        QTest::keyClicks(tubes, QStringLiteral("40"));
        splitKept("at the keys of 40");
        QTest::keyClick(tubes, Qt::Key_Tab);
        EXPECT_EQ(PassTexts(shown), (std::vector<QString>{"27", "13", "-", "-", "-"}));
        Click(shown, forms::kIdOk);
        return shown.result();
    });
    CCorvexExchangerDlg dialog;
    ui::testing::ScriptedPresenter presenter;
    EXPECT_EQ(dialog.Define(&m_exchanger, 2, nullptr, nullptr, false), forms::kIdOk);
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
    EXPECT_EQ(Integer("CorvexNumberTubes"), 40);
    EXPECT_EQ(Integer("CorvexCircuitPass1"), 27);
    EXPECT_EQ(Integer("CorvexCircuitPass2"), 13);
}

// Reopened from wherever it is opened, as condenser or evaporator, the
// dialog shows the split typed for 19 tubes (12 + 7, not the proposal
// 13 + 6), and Ok with nothing typed stores it again.
TEST_F(CorvexDialogsTest, ReopenedAndOkedWithNothingTypedKeepsTheTypedSplit) {
    for (const testing::CorvexOpening& row : testing::kCorvexOpenings) {
        SCOPED_TRACE(row.name);
        Integer("Type") = row.type;
        Integer("CorvexNumberofPasses") = 2;
        Integer("CorvexCircuitPass1") = 12;
        Integer("CorvexCircuitPass2") = 7;
        m_runner.steps.push_back([this](QDialog& shown) {
            shown.show();
            EXPECT_EQ(PassTexts(shown), (std::vector<QString>{"12", "7", "-", "-", "-"}));
            Click(shown, forms::kIdOk);
            return shown.result();
        });
        CCorvexExchangerDlg dialog;
        ui::testing::ScriptedPresenter presenter;
        EXPECT_EQ(dialog.Define(&m_exchanger, row.hint, nullptr, nullptr, false), forms::kIdOk);
        EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
        EXPECT_EQ(Integer("CorvexNumberofPasses"), 2);
        EXPECT_EQ(Integer("CorvexCircuitPass1"), 12);
        EXPECT_EQ(Integer("CorvexCircuitPass2"), 7);
        EXPECT_EQ(Integer("Type"), row.type);
    }
}

// Passes typed before the tube count, then the count they add up to,
// taken by every way to commit it: the typed split is stored with the
// count, never a proposal (20 tubes: 13 + 7), as condenser or evaporator,
// in the working cycle or the stand-alone study. The dialog has no
// Alt-letter to press.
TEST_F(CorvexDialogsTest, ASplitTypedBeforeTheTubeCountIsTheSplitStored) {
    using Act = std::function<void(QDialog&, QLineEdit&)>;
    const auto ok = [this](QDialog& dialog, QLineEdit&) { Click(dialog, forms::kIdOk); };
    const auto enter = [](QDialog&, QLineEdit& edit) { QTest::keyClick(&edit, Qt::Key_Return); };
    const auto leaving = [](Act act) -> Act {
        return [act](QDialog& dialog, QLineEdit& edit) {
            QTest::keyClick(&edit, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), &edit);
            EXPECT_EQ(edit.text(), QStringLiteral("20"));
            act(dialog, edit);
        };
    };
    const std::pair<const char*, Act> ways[] = {
        {"Ok", ok},
        {"Return", enter},
        {"left, then Ok", leaving(ok)},
        {"left, then Return", leaving(enter)},
    };
    for (const testing::CorvexOpening& opening : testing::kCorvexOpenings) {
        for (const auto& [name, act] : ways) {
            SCOPED_TRACE(std::string(opening.name) + ", " + name);
            Integer("Type") = opening.type;
            Integer("CorvexNumberTubes") = 19;
            Integer("CorvexNumberofPasses") = 2;
            Integer("CorvexCircuitPass1") = 12;
            Integer("CorvexCircuitPass2") = 7;
            m_runner.steps.push_back([&, act = act](QDialog& shown) {
                EXPECT_TRUE(ui::testing::ShowActive(shown));
                TypeSplit(shown, {"14", "6"});
                auto* tubes = Child<QLineEdit>(shown, kTubesEdit);
                tubes->setFocus();
                tubes->selectAll();
                QTest::keyClicks(tubes, QStringLiteral("20"));
                act(shown, *tubes);
                EXPECT_EQ(PassTexts(shown), (std::vector<QString>{"14", "6", "-", "-", "-"}));
                return shown.result();
            });
            CCorvexExchangerDlg dialog;
            ui::testing::ScriptedPresenter presenter;
            EXPECT_EQ(dialog.Define(&m_exchanger, opening.hint, nullptr, nullptr, false), forms::kIdOk);
            EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
            EXPECT_EQ(Integer("CorvexNumberTubes"), 20);
            EXPECT_EQ(Integer("CorvexNumberofPasses"), 2);
            EXPECT_EQ(Integer("CorvexCircuitPass1"), 14);
            EXPECT_EQ(Integer("CorvexCircuitPass2"), 6);
        }
    }
}

// The pass option in use clicked again keeps the stored split (12 + 7,
// not the proposal 13 + 6), and Ok stores it; so does the first row's.
TEST_F(CorvexDialogsTest, ThePassOptionInUseClickedAgainKeepsTheStoredSplit) {
    for (const testing::CorvexOpening& opening : testing::kCorvexOpenings) {
        SCOPED_TRACE(opening.name);
        Integer("Type") = opening.type;
        Integer("CorvexNumberofPasses") = 2;
        Integer("CorvexCircuitPass1") = 12;
        Integer("CorvexCircuitPass2") = 7;
        m_runner.steps.push_back([this](QDialog& shown) {
            EXPECT_TRUE(ui::testing::ShowActive(shown));
            Click(shown, kPassOptions[1]);
            EXPECT_TRUE(Child<QRadioButton>(shown, kPassOptions[1])->isChecked());
            EXPECT_EQ(PassTexts(shown), (std::vector<QString>{"12", "7", "-", "-", "-"}));
            Click(shown, forms::kIdOk);
            return shown.result();
        });
        CCorvexExchangerDlg dialog;
        ui::testing::ScriptedPresenter presenter;
        EXPECT_EQ(dialog.Define(&m_exchanger, opening.hint, nullptr, nullptr, false), forms::kIdOk);
        EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
        EXPECT_EQ(Integer("CorvexCircuitPass1"), 12);
        EXPECT_EQ(Integer("CorvexCircuitPass2"), 7);
    }

    Integer("CorvexNumberofPassesRow1") = 2;
    Integer("CorvexCircuitPass1Row1") = 12;
    Integer("CorvexCircuitPass2Row1") = 7;
    CCorvexCircuitingDlg circuiting;
    circuiting.Open(&m_exchanger);
    circuiting.show();
    Click(circuiting, kFirstRowPassOptions[1]);
    EXPECT_TRUE(Child<QRadioButton>(circuiting, kFirstRowPassOptions[1])->isChecked());
    EXPECT_EQ(Text(circuiting, kFirstRowPassEdits[0]), QStringLiteral("12"));
    EXPECT_EQ(Text(circuiting, kFirstRowPassEdits[1]), QStringLiteral("7"));
    Click(circuiting, forms::kIdOk);
    EXPECT_EQ(circuiting.result(), forms::kIdOk);
    EXPECT_EQ(Integer("CorvexCircuitPass1Row1"), 12);
    EXPECT_EQ(Integer("CorvexCircuitPass2Row1"), 7);
}

// An evaporator two rows deep, 19 tubes, 12 + 7, first row 11 + 8: 20
// tubes typed and Ok is refused with 5900, the focus on "1st Row
// Circuiting Design", nothing stored; that dialog shows the stored 11 + 8
// against the 20 tubes, refuses it as it is, takes 12 + 8, and then Ok
// stores 20 tubes, 13 + 7 and the first row 12 + 8. In the working cycle
// and in the stand-alone study.
TEST_F(CorvexDialogsTest, AFirstRowSplitLeftShortByANewTubeCountIsNeverStoredUnseen) {
    for (const int hint : {2, 5}) {
        SCOPED_TRACE(hint);
        Integer("Type") = 1;
        Integer("CorvexRowsDeep") = 2;
        Integer("CorvexNumberTubes") = 19;
        Integer("CorvexNumberofPasses") = 2;
        Integer("CorvexCircuitPass1") = 12;
        Integer("CorvexCircuitPass2") = 7;
        Integer("CorvexNumberofPassesRow1") = 2;
        Integer("CorvexCircuitPass1Row1") = 11;
        Integer("CorvexCircuitPass2Row1") = 8;
        ui::testing::ScriptedPresenter presenter;
        presenter.takesFocus = true;
        m_runner.steps.push_back([&](QDialog& shown) {
            EXPECT_TRUE(ui::testing::ShowActive(shown));
            ui::testing::TypeOverAndLeave(*Child<QLineEdit>(shown, kTubesEdit), "20");
            EXPECT_EQ(PassTexts(shown), (std::vector<QString>{"13", "7", "-", "-", "-"}));
            Click(shown, forms::kIdOk);
            EXPECT_TRUE(shown.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(shown, kFirstRowButton));
            EXPECT_EQ(Integer("CorvexNumberTubes"), 19);
            EXPECT_EQ(Integer("CorvexCircuitPass1"), 12);

            m_runner.steps.push_back([&](QDialog& circuiting) {
                EXPECT_TRUE(ui::testing::ShowActive(circuiting));
                EXPECT_EQ(Text(circuiting, kRowTubesEdit), QStringLiteral("20"));
                EXPECT_EQ(Text(circuiting, kFirstRowPassEdits[0]), QStringLiteral("11"));
                EXPECT_EQ(Text(circuiting, kFirstRowPassEdits[1]), QStringLiteral("8"));
                Click(circuiting, forms::kIdOk);
                EXPECT_TRUE(circuiting.isVisible());
                ui::testing::TypeOverAndLeave(*Child<QLineEdit>(circuiting, kFirstRowPassEdits[0]), "12");
                Click(circuiting, forms::kIdOk);
                return circuiting.result();
            });
            Click(shown, kFirstRowButton);
            Click(shown, forms::kIdOk);
            return shown.result();
        });
        CCorvexExchangerDlg dialog;
        EXPECT_EQ(dialog.Define(&m_exchanger, hint, nullptr, nullptr, false), forms::kIdOk);
        ASSERT_EQ(presenter.boxes.size(), 2u);
        EXPECT_EQ(presenter.boxes[0].text, k5900);
        EXPECT_EQ(presenter.boxes[1].text, k5900);
        EXPECT_EQ(Integer("CorvexNumberTubes"), 20);
        EXPECT_EQ(Integer("CorvexCircuitPass1"), 13);
        EXPECT_EQ(Integer("CorvexCircuitPass2"), 7);
        EXPECT_EQ(Integer("CorvexCircuitPass1Row1"), 12);
        EXPECT_EQ(Integer("CorvexCircuitPass2Row1"), 8);
    }
}

// An emptied tube count stays empty when left (no default 19 proposes a
// split over the typed one) and is refused by every way to act, with the
// focus in it or after leaving it: its message, the focus back in it, the
// split as typed, nothing stored, the dialog open.
TEST_F(CorvexDialogsTest, AnEmptiedTubeCountIsRefusedByEveryWayToAct) {
    Integer("Type") = 0;
    Integer("CorvexNumberTubes") = 24;
    Integer("CorvexNumberofPasses") = 2;
    Integer("CorvexCircuitPass1") = 14;
    Integer("CorvexCircuitPass2") = 10;
    using Act = std::function<void(QDialog&, QLineEdit&)>;
    const auto click = [this](int button) -> Act {
        return [this, button](QDialog& dialog, QLineEdit&) { Click(dialog, button); };
    };
    const auto leaving = [](Act act) -> Act {
        return [act](QDialog& dialog, QLineEdit& edit) {
            QTest::keyClick(&edit, Qt::Key_Tab);
            EXPECT_NE(QApplication::focusWidget(), &edit);
            EXPECT_EQ(edit.text(), QString());
            act(dialog, edit);
        };
    };
    const std::pair<const char*, Act> ways[] = {
        {"Ok", click(forms::kIdOk)},
        {"Return", [](QDialog&, QLineEdit& edit) { QTest::keyClick(&edit, Qt::Key_Return); }},
        {"Save Heat Exchanger", click(kCorvexSaveButton)},
        {"left, then Ok", leaving(click(forms::kIdOk))},
        {"left, then Save Heat Exchanger", leaving(click(kCorvexSaveButton))},
    };
    for (const auto& [name, act] : ways) {
        SCOPED_TRACE(name);
        ui::testing::ScriptedPresenter presenter;
        presenter.takesFocus = true;
        m_runner.steps.push_back([&, act = act](QDialog& shown) {
            EXPECT_TRUE(ui::testing::ShowActive(shown));
            auto* tubes = Child<QLineEdit>(shown, kTubesEdit);
            ui::testing::Empty(*tubes, ui::testing::Emptying::backspaces);
            act(shown, *tubes);
            EXPECT_TRUE(shown.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), tubes);
            EXPECT_EQ(tubes->text(), QString());
            EXPECT_EQ(PassTexts(shown), (std::vector<QString>{"14", "10", "-", "-", "-"}));
            // The core width follows the keys (Cancel takes it back); the
            // count and the split are stored only by Ok.
            EXPECT_EQ(Integer("CorvexNumberTubes"), 24);
            EXPECT_EQ(Integer("CorvexCircuitPass1"), 14);
            EXPECT_EQ(Integer("CorvexCircuitPass2"), 10);
            return forms::kIdCancel;
        });
        CCorvexExchangerDlg dialog;
        EXPECT_EQ(dialog.Define(&m_exchanger, 2, nullptr, nullptr, false), forms::kIdCancel);
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, "\"\" is not a number this box takes.");
    }
}

// A split the dialog proposes is never stored or saved unseen: an
// evaporator two rows deep stored with 23 tubes, 17 + 6, 24 typed in the
// count (its split 16 + 8). Ok, Return, "Save Heat Exchanger" or "1st Row
// Circuiting Design" that takes the count shows the split and goes no
// further: the dialog open, nothing stored or saved, the focus in pass 1.
// The same command again goes on: Ok and Return store 24 tubes, 16 + 8, Save
// writes them to the file, the first-row button stores them and opens its
// dialog. Alt+O presses nothing (no caption has the letter). In the
// working cycle and in the stand-alone study.
TEST_F(CorvexDialogsTest, ANewSplitACommandBringsStopsThatCommand) {
    using Act = std::function<void(QDialog&)>;
    const auto click = [this](int button) -> Act {
        return [this, button](QDialog& dialog) { Click(dialog, button); };
    };
    const auto enter = [](QDialog&) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "the dialog ended";
        QTest::keyClick(focused, Qt::Key_Return);
    };
    const std::pair<const char*, Act> ways[] = {
        {"Ok", click(forms::kIdOk)},
        {"Return", enter},
        {"Alt+O, then Return",
         [&, pressed = false](QDialog& dialog) mutable {
             if (!pressed) {
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
                 EXPECT_TRUE(dialog.isVisible());
                 EXPECT_EQ(PassTexts(dialog), (std::vector<QString>{"17", "6", "-", "-", "-"}));
                 pressed = true;
             }
             enter(dialog);
         }},
        {"Save Heat Exchanger", click(kCorvexSaveButton)},
        {"1st Row Circuiting Design", click(kFirstRowButton)},
    };
    const std::string path = (std::filesystem::current_path() / "mx2-24.exc").string();
    for (const int hint : {2, 5}) {
        for (const auto& [name, act] : ways) {
            SCOPED_TRACE(std::to_string(hint) + ", " + name);
            std::filesystem::remove(path);
            StoreEvaporator(23, {17, 6});
            Integer("CorvexRowsDeep") = 2;
            Integer("CorvexNumberofPassesRow1") = 1;
            ui::testing::ScriptedPresenter presenter;
            ui::testing::ScriptedFileChooser chooser;
            chooser.answers = {QString::fromStdString(path)};
            const bool saves = std::string(name) == "Save Heat Exchanger";
            const bool firstRow = std::string(name) == "1st Row Circuiting Design";
            m_runner.steps.push_back([&, act = act](QDialog& shown) {
                EXPECT_TRUE(ui::testing::ShowActive(shown));
                auto* tubes = Child<QLineEdit>(shown, kTubesEdit);
                tubes->setFocus();
                tubes->selectAll();
                QTest::keyClicks(tubes, QStringLiteral("24"));
                act(shown);
                EXPECT_TRUE(shown.isVisible());
                EXPECT_EQ(PassTexts(shown), (std::vector<QString>{"16", "8", "-", "-", "-"}));
                EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(shown, kPassEdits[0]));
                EXPECT_EQ(Integer("CorvexNumberTubes"), 23);
                EXPECT_EQ(Integer("CorvexCircuitPass1"), 17);
                EXPECT_EQ(Integer("CorvexCircuitPass2"), 6);
                EXPECT_FALSE(std::filesystem::exists(path));
                EXPECT_EQ(m_runner.ran.size(), 1u) << "the first-row dialog ran";

                if (firstRow)
                    m_runner.steps.push_back([](QDialog&) { return forms::kIdCancel; });
                act(shown);
                if (!saves && !firstRow)
                    return shown.result();
                EXPECT_TRUE(shown.isVisible());
                EXPECT_EQ(Integer("CorvexNumberTubes"), 24);
                EXPECT_EQ(Integer("CorvexCircuitPass1"), 16);
                EXPECT_EQ(Integer("CorvexCircuitPass2"), 8);
                return forms::kIdCancel;
            });
            CCorvexExchangerDlg dialog;
            const int result = dialog.Define(&m_exchanger, hint, nullptr, nullptr, false);
            EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].text;
            if (saves) {
                components::CHeatExchanger saved("");
                ASSERT_EQ(saved.LoadFromFile(path), 0);
                EXPECT_EQ(saved.FindIntegerVariable("CorvexNumberTubes")->value, 24);
                EXPECT_EQ(saved.FindIntegerVariable("CorvexCircuitPass1")->value, 16);
                EXPECT_EQ(saved.FindIntegerVariable("CorvexCircuitPass2")->value, 8);
            } else if (firstRow) {
                EXPECT_EQ(m_runner.ran.back(), QStringLiteral("CCorvexCircuitingDlg"));
            } else {
                EXPECT_EQ(result, forms::kIdOk);
                EXPECT_EQ(Integer("CorvexNumberTubes"), 24);
                EXPECT_EQ(Integer("CorvexCircuitPass1"), 16);
                EXPECT_EQ(Integer("CorvexCircuitPass2"), 8);
            }
            m_runner.ran.clear();
        }
    }
}

// A tube count Ok refuses proposes nothing, taken by Ok or Return: 14 + 6
// typed for 20 tubes (stored 19, 13 + 6), 200 typed: the count's own
// message, the focus in it, the passes as typed, nothing stored; 20 typed
// again, the same command stores 20 tubes, 14 + 6.
TEST_F(CorvexDialogsTest, ATubeCountOkRefusesProposesNothing) {
    using Act = std::function<void(QDialog&, QLineEdit&)>;
    const std::pair<const char*, Act> ways[] = {
        {"Ok", [this](QDialog& dialog, QLineEdit&) { Click(dialog, forms::kIdOk); }},
        {"Return", [](QDialog&, QLineEdit& edit) { QTest::keyClick(&edit, Qt::Key_Return); }},
    };
    for (const auto& [name, act] : ways) {
        SCOPED_TRACE(name);
        StoreEvaporator(19, {13, 6});
        ui::testing::ScriptedPresenter presenter;
        presenter.takesFocus = true;
        m_runner.steps.push_back([&, act = act](QDialog& shown) {
            EXPECT_TRUE(ui::testing::ShowActive(shown));
            TypeSplit(shown, {"14", "6"});
            auto* tubes = Child<QLineEdit>(shown, kTubesEdit);
            ui::testing::TypeOverAndLeave(*tubes, "20");
            tubes->setFocus();
            tubes->selectAll();
            QTest::keyClicks(tubes, QStringLiteral("200"));
            act(shown, *tubes);
            EXPECT_TRUE(shown.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), tubes);
            EXPECT_EQ(PassTexts(shown), (std::vector<QString>{"14", "6", "-", "-", "-"}));
            EXPECT_EQ(Integer("CorvexNumberTubes"), 19);
            EXPECT_EQ(Integer("CorvexCircuitPass1"), 13);
            tubes->selectAll();
            QTest::keyClicks(tubes, QStringLiteral("20"));
            act(shown, *tubes);
            return shown.result();
        });
        CCorvexExchangerDlg dialog;
        EXPECT_EQ(dialog.Define(&m_exchanger, 2, nullptr, nullptr, false), forms::kIdOk);
        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, "Number of Tubes must be lower than 86.");
        EXPECT_EQ(Integer("CorvexNumberTubes"), 20);
        EXPECT_EQ(Integer("CorvexCircuitPass1"), 14);
        EXPECT_EQ(Integer("CorvexCircuitPass2"), 6);
    }
}

// The pass radios: a split typed under 3 passes, 2 chosen (its proposal
// 13 + 7 for 20 tubes), 3 again: the typed split is back; a pass of none
// in it, Ok refuses it with the pass's message and the focus on it; put
// right, Ok stores it.
TEST_F(CorvexDialogsTest, APassCountShowsItsTypedSplitAgainAndOkJudgesIt) {
    StoreEvaporator(20, {14, 6});
    ui::testing::ScriptedPresenter presenter;
    presenter.takesFocus = true;
    m_runner.steps.push_back([this](QDialog& shown) {
        EXPECT_TRUE(ui::testing::ShowActive(shown));
        Click(shown, kPassOptions[2]);
        TypeSplit(shown, {"14", "6", "0"});
        Click(shown, kPassOptions[1]);
        EXPECT_EQ(PassTexts(shown), (std::vector<QString>{"13", "7", "-", "-", "-"}));
        Click(shown, kPassOptions[2]);
        EXPECT_EQ(PassTexts(shown), (std::vector<QString>{"14", "6", "0", "-", "-"}));
        Click(shown, forms::kIdOk);
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(shown, kPassEdits[2]));
        EXPECT_EQ(Integer("CorvexNumberofPasses"), 2);
        ui::testing::TypeOverAndLeave(*Child<QLineEdit>(shown, kPassEdits[1]), "4");
        ui::testing::TypeOverAndLeave(*Child<QLineEdit>(shown, kPassEdits[2]), "2");
        Click(shown, forms::kIdOk);
        return shown.result();
    });
    CCorvexExchangerDlg dialog;
    EXPECT_EQ(dialog.Define(&m_exchanger, 2, nullptr, nullptr, false), forms::kIdOk);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Pass Per Circuit 3 must be greater than 0.");
    EXPECT_EQ(Integer("CorvexNumberofPasses"), 3);
    EXPECT_EQ(Integer("CorvexCircuitPass1"), 14);
    EXPECT_EQ(Integer("CorvexCircuitPass2"), 4);
    EXPECT_EQ(Integer("CorvexCircuitPass3"), 2);
}

// A split typed under 2 passes, 3 chosen (its proposal 11 + 6 + 3 for 20
// tubes) and 2 again: the split typed is back, and Ok stores it. The click
// checks its radio before the form hears of it.
TEST_F(CorvexDialogsTest, ASplitTypedUnderFewerPassesShowsAgainAfterMore) {
    StoreEvaporator(20, {14, 6});
    m_runner.steps.push_back([this](QDialog& shown) {
        TypeSplit(shown, {"15", "5"});
        Click(shown, kPassOptions[2]);
        EXPECT_EQ(PassTexts(shown), (std::vector<QString>{"11", "6", "3", "-", "-"}));
        Click(shown, kPassOptions[1]);
        EXPECT_EQ(PassTexts(shown), (std::vector<QString>{"15", "5", "-", "-", "-"}));
        EXPECT_FALSE(Child<QAbstractButton>(shown, kPassOptions[2])->isChecked());
        Click(shown, forms::kIdOk);
        return shown.result();
    });
    CCorvexExchangerDlg dialog;
    EXPECT_EQ(dialog.Define(&m_exchanger, 2, nullptr, nullptr, false), forms::kIdOk);
    EXPECT_EQ(Integer("CorvexNumberofPasses"), 2);
    EXPECT_EQ(Integer("CorvexCircuitPass1"), 15);
    EXPECT_EQ(Integer("CorvexCircuitPass2"), 5);
}

TEST_F(CorvexDialogsTest, OkShows5203ForPassesThatMissTheCount) {
    Integer("Type") = 1;
    CCorvexExchangerDlg dialog;
    dialog.Open(&m_exchanger, 2, nullptr, nullptr, false);
    dialog.show();
    Child<QLineEdit>(dialog, kPassEdits[0])->setText(QStringLiteral("14"));
    ui::testing::ScriptedPresenter presenter;
    Click(dialog, forms::kIdOk);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, k5203);
    EXPECT_FALSE(dialog.isHidden());
}

// The first-row button runs the circuiting dialog over what it just
// stored; the picture buttons run their pictures.
TEST_F(CorvexDialogsTest, TheButtonsRunTheirDialogs) {
    Integer("Type") = 1;
    Integer("CorvexRowsDeep") = 2;
    CCorvexExchangerDlg dialog;
    dialog.Open(&m_exchanger, 2, nullptr, nullptr, false);
    dialog.show();
    ASSERT_FALSE(Child<QPushButton>(dialog, kFirstRowButton)->isHidden());
    Click(dialog, kPassOptions[1]);
    m_runner.steps.push_back([](QDialog& circuiting) {
        circuiting.show();
        EXPECT_EQ(Child<QLineEdit>(circuiting, kSecondRowPassEdits[1])->text(), QStringLiteral("6"));
        return forms::kIdCancel;
    });
    Click(dialog, kFirstRowButton);
    for (const int button : {kDesignRecommendationsButton, kCoreDiagramButton, kCoreDepthDiagramButton,
                             kView19mmTubesButton, kView27mmTubesButton}) {
        m_runner.steps.push_back([](QDialog& picture) {
            EXPECT_FALSE(Child<QLabel>(picture, kPictureControl)->pixmap().isNull());
            return forms::kIdCancel;
        });
        Click(dialog, button);
    }
    EXPECT_EQ(m_runner.ran, (std::vector<QString>{"CCorvexCircuitingDlg", "CDesignGuideDlg", "CCoreDiagramDlg",
                                                  "CCoreDepthDiagramDlg", "C19mmTubesDialog", "C27mmTubesDialog"}));
    EXPECT_EQ(Integer("CorvexCircuitPass2"), 6);
}

// The two tube pictures show the port designs that the dialog allows with
// each core, with the part codes it shows for them: both designs with the
// 22 mm core, the triangular alone with the 30 mm core.
TEST_F(CorvexDialogsTest, TheTubePicturesShowWhatEachCoreAllows) {
    Integer("Type") = 1;
    CCorvexExchangerDlg dialog;
    dialog.Open(&m_exchanger, 2, nullptr, nullptr, false);
    dialog.show();
    const auto shown = [&](bool triangular) {
        return TubeShown{triangular, Text(dialog, kTubePartEdit).toStdString()};
    };
    Click(dialog, kCore22Option);
    Click(dialog, kTriangularOption);
    const TubeShown triangular22 = shown(true);
    Click(dialog, kRectangularOption);
    const TubeShown rectangular22 = shown(false);
    EXPECT_EQ(TubesShown(kTubes19Bitmap), (std::vector<TubeShown>{triangular22, rectangular22}));

    // 5201 offers the triangular ports for the 30 mm core.
    ui::testing::ScriptedPresenter presenter;
    presenter.answers.push_back(framework::kIdYes);
    Click(dialog, kCore30Option);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_TRUE(Child<QRadioButton>(dialog, kRectangularOption)->isHidden());
    EXPECT_TRUE(Child<QRadioButton>(dialog, kTriangularOption)->isChecked());
    EXPECT_EQ(TubesShown(kTubes27Bitmap), (std::vector<TubeShown>{shown(true)}));
    Click(dialog, forms::kIdCancel);
}

// The arrows write the steps into their edits.
TEST_F(CorvexDialogsTest, TheArrowsStepTheirEdits) {
    Integer("CorvexFinSpacing") = 15;
    CCorvexExchangerDlg dialog;
    dialog.Open(&m_exchanger, 2, nullptr, nullptr, false);
    dialog.show();
    QTest::mouseClick(Child<controls::UpDown>(dialog, kFinSpacingArrows)->upButton(), Qt::LeftButton);
    EXPECT_EQ(Text(dialog, kCorvexFinSpacingEdit), QStringLiteral("16"));
    QTest::mouseClick(Child<controls::UpDown>(dialog, kAirHeatArrows)->downButton(), Qt::LeftButton);
    EXPECT_EQ(Text(dialog, kAirHeatEdit), QStringLiteral("0.99"));
}

}  // namespace
}  // namespace exchangers
