// Enter in the program's dialogs, offscreen, over real components: with the
// keyboard focus on Cancel it cancels (result 2, nothing stored); on another
// push button it runs that button, not Ok; in an edit it presses the default
// button the dialog names, and does nothing where none is named or shown.
// The keypad's Enter does the same as Return.
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/last_file_folder.h"
#include "components/catalogues_startup.h"
#include "components/compressor.h"
#include "components/four_way_valve.h"
#include "components/heat_exchanger.h"
#include "components/liquid_suction_exchanger.h"
#include "components/material.h"
#include "cycle/real_cycle.h"
#include "cycle/real_cycle_lists.h"
#include "desktop/ui/testing/gui_fakes.h"
#include "dialogs/compressor/accessories_form.h"
#include "dialogs/compressor/compressor_def_form.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "dialogs/compressor/ui/accessories_dialog.h"
#include "dialogs/compressor/ui/compressor_def_dlg.h"
#include "dialogs/compressor/ui/widget_test_support.h"
#include "dialogs/exchangers/coil_press_loss_form.h"
#include "dialogs/exchangers/heat_exchanger_form.h"
#include "dialogs/exchangers/heat_exchanger_test_support.h"
#include "dialogs/exchangers/tot_area_exchanger_form.h"
#include "dialogs/exchangers/ui/coil_press_loss_dlg.h"
#include "dialogs/exchangers/ui/heat_exchanger_dlg.h"
#include "dialogs/exchangers/ui/tot_area_exchanger_dlg.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/dialog_results.h"
#include "framework/context.h"
#include "framework/settings_files.h"
#include "testing/scoped_value.h"

namespace calyx {
namespace {

using namespace compressor::accessories_form;
using namespace compressor::compressor_def_form;
using namespace exchangers::coil_press_loss_form;
using namespace exchangers::heat_exchanger_form;
using namespace exchangers::tot_area_exchanger_form;

using compressor::testing::Child;
using compressor::testing::Record;
using ui::testing::ScriptedDialogRunner;

// A dialog over its data, run modally through the scripted runner.
class Subject {
public:
    // The test holds each subject as a unique_ptr<Subject>. Through this destructor the members of
    // the derived class go too, the context they set among them.
    virtual ~Subject() = default;
    // Runs the dialog; the step drives the shown dialog and returns the
    // run's result.
    virtual int Run(const std::function<int(QDialog&)>& step) = 0;
    // The bytes of what the dialog edits.
    virtual std::string Stored() const = 0;
    // A change on the controls that Ok would store.
    virtual void Change(QDialog& dialog) = 0;
    // Whether the other button's action ran (after Run).
    virtual bool OtherRan() const = 0;

protected:
    // Puts the step for the dialog under test before the steps that Run queued for dialogs opened
    // from it, so the outer dialog takes its own step first. The step keeps references to the
    // arguments of this call and therefore has to be taken before `run` returns.
    int RunShown(QDialog& dialog, const std::function<int()>& run, const std::function<int(QDialog&)>& step) {
        runner.steps.push_front([&](QDialog&) {
            // Shown before the step, because the step sets the keyboard focus and reads
            // isVisible() to tell whether Enter closed the dialog.
            dialog.show();
            return step(dialog);
        });
        return run();
    }

    // Belongs to the base class, so it exists before the members of the derived subjects and
    // outlives them. A subject is run once: `ran` would go on counting over a second run.
    ScriptedDialogRunner runner;
};

// The definition dialog over a new exchanger (Define: "&Ok" hidden) or a
// copy of a listed one (Modify); "&HE data" opens the type dialog, which
// cancels.
class Definition : public Subject {
public:
    // For Modify the exchanger is a copy of the listed one, so Stored() shows what the dialog
    // wrote into the copy and not the state of the list. For Define it keeps its empty title.
    explicit Definition(bool modify) : m_modify(modify) {
        appcore::LastFileFolder().clear();
        m_list.AddCopy(components::CHeatExchanger("Condenser 1"));
        if (modify)
            m_exchanger.CopyFrom(*m_list.Find("Condenser 1"));
    }
    // The dialog lives for this call only, while the exchanger belongs to the subject. Stored()
    // can therefore be read before and after Run and compared.
    int Run(const std::function<int(QDialog&)>& step) override {
        exchangers::CHeatExchangerDlg dialog(m_types);
        return RunShown(
            dialog,
            [&] {
                return m_modify
                           ? dialog.Modify(&m_exchanger, m_list, &m_evaporator, &m_condenser, 0, false, m_sizes)
                           : dialog.Define(&m_exchanger, m_list, false, m_sizes);
            },
            step);
    }
    std::string Stored() const override { return Record(m_exchanger); }
    void Change(QDialog& dialog) override {
        // Differs from both starting titles, the empty one and "Condenser 1", so an Ok shows in
        // the record in either mode.
        Child<QLineEdit>(dialog, exchangers::heat_exchanger_form::kExchangerTitleEdit)
            ->setText(QStringLiteral("Condenser A"));
    }
    // The type dialog is reached through `m_types` and not through the runner, so its recorded
    // calls are the evidence here and Run queues no second step.
    bool OtherRan() const override { return !m_types.calls.empty(); }

private:
    bool m_modify;
    framework::CConfiguration m_configuration = exchangers::testing::EveryExchangerType();
    framework::CUnitSystems m_units = exchangers::testing::StagedUnitSystem(0);
    // Takes pointers to the two members above. They have to stay declared before it, so that they
    // are built first and destroyed last.
    framework::ScopedContext m_context{{.unitSystems = &m_units, .configuration = &m_configuration}};
    testing::ScopedValue<std::unique_ptr<components::CMaterialList>> m_materials{
        components::theMaterialList, compressor::testing::DefaultMaterials()};
    cycle::CExchangerList m_list{"Exchangers List"};
    components::CHeatExchanger m_exchanger{""};
    std::string m_evaporator = "Evaporator 1";
    std::string m_condenser = "Condenser 2";
    std::vector<framework::DiameterEntry> m_sizes;
    exchangers::testing::RecordingExchangerDialogs m_types;
};

// The total-area dialog; "Save Exchanger" asks for a file, which is not
// given.
class TotalArea : public Subject {
public:
    TotalArea() {
        appcore::LastFileFolder().clear();
        // The dialog fits its curves with the program's spline library.
        const std::filesystem::path library = std::filesystem::current_path() / "libnumcore.so";
        // The link stays in the working directory, and the test builds this subject six times (two
        // keys, three cases). Without the check the second create_symlink would throw, because the
        // name is taken.
        if (!std::filesystem::exists(library))
            std::filesystem::create_symlink(std::filesystem::path(CALYX_DATA_DIR) / "bin" / "libnumcore.so",
                                            library);
        m_exchanger.ChangeExchangerType(2);
        // One answer is enough, since "Save Exchanger" is pressed at most once in a run.
        m_chooser.answers = {QString()};
    }
    int Run(const std::function<int(QDialog&)>& step) override {
        exchangers::CTotAreaExchangerDlg dialog;
        return RunShown(
            dialog, [&] { return dialog.Define(&m_exchanger, 2, nullptr, nullptr, false); }, step);
    }
    std::string Stored() const override { return Record(m_exchanger); }
    void Change(QDialog& dialog) override {
        Child<QLineEdit>(dialog, exchangers::tot_area_exchanger_form::kTotAreaAreaEdit)
            ->setText(QStringLiteral("12.5"));
    }
    // The chooser notes the title of each question, so a title shows that the button's action got
    // as far as asking for the file, although nothing is saved.
    bool OtherRan() const override { return !m_chooser.titles.empty(); }

private:
    framework::CUnitSystems m_units = exchangers::testing::StagedUnitSystem(0);
    framework::ScopedContext m_context{{.unitSystems = &m_units}};
    components::CHeatExchanger m_exchanger{"HE1"};
    ui::testing::ScriptedFileChooser m_chooser;
};

// The coil pressure-loss dialog of a condenser: "Ok" and "Cancel" only.
class CoilPressureLoss : public Subject {
public:
    CoilPressureLoss() { m_exchanger.ChangeExchangerType(1); }
    int Run(const std::function<int(QDialog&)>& step) override {
        exchangers::CCoilPressLossDlg dialog;
        return RunShown(
            dialog, [&] { return dialog.Define(&m_exchanger, 0, false); }, step);
    }
    std::string Stored() const override { return Record(m_exchanger); }
    void Change(QDialog& dialog) override {
        auto* box = Child<QCheckBox>(dialog, exchangers::coil_press_loss_form::kOutletCapillaryBox);
        // Clicks near the left edge, where the indicator is. QCheckBox reacts only over its
        // indicator and label, so the centre of a box much wider than its label can miss.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    }
    // The row of this dialog has 0 for the other button, so the test skips that case and does not
    // ask.
    bool OtherRan() const override { return false; }

private:
    framework::CUnitSystems m_units = exchangers::testing::StagedUnitSystem(0);
    framework::ScopedContext m_context{{.unitSystems = &m_units}};
    components::CHeatExchanger m_exchanger{"HE1"};
};

// The compressor definition dialog modifying a listed compressor;
// "&Constant Efficiencies" opens its model dialog, which cancels.
class CompressorDefinition : public Subject {
public:
    CompressorDefinition() {
        m_list.AddCopy(components::CCompressor("Beta"));
        // The dialog works on this copy. The listed "Beta" stays as the entry that the compressor
        // was taken from.
        m_compressor.CopyFrom(*m_list.Find("Beta"));
    }
    int Run(const std::function<int(QDialog&)>& step) override {
        compressor::CCompressorDefDlg dialog(nullptr, fluids::testing::StagedRefrigerants());
        // Answers the model dialog. It is queued first, but RunShown puts the outer dialog's step
        // before it. In the cases that do not press the button it is left over.
        runner.steps.push_back([](QDialog&) { return forms::kIdCancel; });
        return RunShown(
            dialog, [&] { return dialog.Define(&m_compressor, &m_list, false, "R22", 1); }, step);
    }
    std::string Stored() const override { return Record(m_compressor); }
    void Change(QDialog& dialog) override {
        Child<QLineEdit>(dialog, compressor::compressor_def_form::kTitleEdit)->setText(QStringLiteral("Gamma"));
    }
    // Two runs are the definition dialog itself and the model dialog opened from it. With Enter on
    // Ok or Cancel there would be one.
    bool OtherRan() const override { return runner.ran.size() == 2; }

private:
    // The staged units are const, while the context is given a pointer to non-const; the cast is
    // there for the type alone.
    framework::ScopedContext m_context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(
             &compressor::testing::StagedUnits(compressor::testing::kInternational))}};
    cycle::CCompressorList m_list{"Compressors List"};
    components::CCompressor m_compressor{""};
};

// The accessories dialog with detailed pipes; "Define" opens the pipes
// dialog, which cancels.
class Accessories : public Subject {
public:
    Accessories() {
        // Set after the context was built, which still works because the context was given a
        // pointer to this configuration. `m_cycle` was built before these lines ran.
        m_configuration.SHOWPIPES = 1;
        m_configuration.SHOWRECUPERATOR = 1;
        // The result is used without a check, so the name has to be one that a new cycle has.
        m_cycle->FindIntegerVariable("AccUsePipes")->value = 1;
    }
    int Run(const std::function<int(QDialog&)>& step) override {
        compressor::CAccesoriesDefDlg dialog;
        // The step for the pipes dialog, which runs second, and only when "Define" is pressed.
        runner.steps.push_back([](QDialog&) { return forms::kIdCancel; });
        return RunShown(
            dialog, [&] { return dialog.Define(m_cycle.get(), 0); }, step);
    }
    std::string Stored() const override {
        // Joins three records, so that a change stored in the cycle, the liquid suction exchanger
        // or the four-way valve shows in the comparison.
        return Record(*m_cycle) + Record(*m_cycle->GetLiquidSuction()) + Record(*m_cycle->GetFourWayValve());
    }
    void Change(QDialog& dialog) override {
        auto* box = Child<QCheckBox>(dialog, compressor::accessories_form::kLiquidSuctionCheck);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    }
    bool OtherRan() const override { return runner.ran.size() == 2; }

private:
    framework::CConfiguration m_configuration;
    framework::ScopedContext m_context{{.unitSystems = const_cast<framework::CUnitSystems*>(
                                            &compressor::testing::StagedUnits(compressor::testing::kInternational)),
                                        .configuration = &m_configuration}};
    // Declared after the context, so the cycle is built while the context is in place and
    // destroyed before it goes.
    std::unique_ptr<cycle::CRealCycle> m_cycle = std::make_unique<cycle::CRealCycle>();
};

// One dialog of the test and the controls that Enter is pressed on, given by their ids. `make`
// builds a new subject for each case, because an Ok changes the data and the runner and the
// choosers keep what they recorded.
struct DialogRow {
    const char* name;
    std::function<std::unique_ptr<Subject>()> make;
    int cancel;      // the Cancel button
    int other;       // another push button; 0 for none
    int edit;        // an edit that Enter is pressed in
    bool okByEnter;  // the dialog names its shown Ok the default
};

// A way to press Enter. Qt reports the keypad's key as Key_Enter with the keypad modifier and the
// main one as Key_Return, so a dialog that looks for one of them only would fail in half of the
// runs.
struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// The key pressed with the keyboard focus on the control, as the user does.
void Press(QWidget& control, const Key& key) {
    control.setFocus(Qt::TabFocusReason);
    // The event goes to the control first. What the control leaves unhandled, as a QLineEdit does
    // with Enter, passes on to its parents and so reaches the dialog.
    QTest::keyClick(&control, key.key, key.modifiers);
}

// Runs each row with both keys through up to three cases: Enter on Cancel, on another button and
// in an edit. Six rows, two keys and three cases make 36 runs, less two for the dialog without
// another button. Each case first makes a change that Ok would store, so that a wrongly pressed Ok
// cannot go unnoticed.
TEST(DialogKeysTest, EnterOnCancelOnAnotherButtonAndInAnEdit) {
    const DialogRow rows[] = {
        {"definition of a new exchanger", [] { return std::make_unique<Definition>(false); },
         exchangers::heat_exchanger_form::kDefinitionCancelButton, exchangers::heat_exchanger_form::kHeDataButton,
         exchangers::heat_exchanger_form::kExchangerTitleEdit, false},
        {"definition of a listed exchanger", [] { return std::make_unique<Definition>(true); },
         exchangers::heat_exchanger_form::kDefinitionCancelButton, exchangers::heat_exchanger_form::kHeDataButton,
         exchangers::heat_exchanger_form::kExchangerTitleEdit, true},
        {"total area", [] { return std::make_unique<TotalArea>(); }, forms::kIdCancel,
         exchangers::tot_area_exchanger_form::kTotAreaSaveButton,
         exchangers::tot_area_exchanger_form::kTotAreaAreaEdit, true},
        {"coil pressure loss", [] { return std::make_unique<CoilPressureLoss>(); }, forms::kIdCancel, 0,
         exchangers::coil_press_loss_form::kOutletLengthEdit, true},
        {"compressor definition", [] { return std::make_unique<CompressorDefinition>(); }, forms::kIdCancel,
         compressor::compressor_def_form::kConstantButton, compressor::compressor_def_form::kTitleEdit, true},
        {"accessories", [] { return std::make_unique<Accessories>(); }, forms::kIdCancel,
         compressor::accessories_form::kDefinePipesButton, compressor::accessories_form::kConstantExtraScEdit,
         true},
    };
    const Key keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
    for (const DialogRow& row : rows) {
        for (const Key& key : keys) {
            SCOPED_TRACE(std::string(row.name) + ", " + key.name);
            {
                SCOPED_TRACE("on Cancel");
                // Each case has a block of its own, so its subject and the context that came with
                // it are gone before the next one is built.
                const std::unique_ptr<Subject> subject = row.make();
                const std::string before = subject->Stored();
                EXPECT_EQ(subject->Run([&](QDialog& dialog) {
                    subject->Change(dialog);
                    Press(*Child<QPushButton>(dialog, row.cancel), key);
                    // The step does not close the dialog itself. If Enter did nothing, result()
                    // would still be the 0 that a QDialog starts with, and the comparison with
                    // kIdCancel would fail.
                    return dialog.result();
                }),
                          forms::kIdCancel);
                EXPECT_EQ(subject->Stored(), before);
            }
            if (row.other != 0) {
                SCOPED_TRACE("on another button");
                const std::unique_ptr<Subject> subject = row.make();
                bool open = false;
                EXPECT_EQ(subject->Run([&](QDialog& dialog) {
                    subject->Change(dialog);
                    Press(*Child<QPushButton>(dialog, row.other), key);
                    // Read before reject(), which hides the dialog in any case. The result cannot
                    // tell the two apart: after reject() it is Cancel even if Enter had pressed
                    // Ok.
                    open = dialog.isVisible();
                    dialog.reject();
                    return dialog.result();
                }),
                          forms::kIdCancel);
                // Asked only after Run has returned, when the runner and the choosers have
                // recorded the whole run.
                EXPECT_TRUE(subject->OtherRan());
                EXPECT_TRUE(open) << "the button, not Ok";
            }
            {
                SCOPED_TRACE("in an edit");
                const std::unique_ptr<Subject> subject = row.make();
                const std::string before = subject->Stored();
                bool open = false;
                const int result = subject->Run([&](QDialog& dialog) {
                    subject->Change(dialog);
                    Press(*Child<QLineEdit>(dialog, row.edit), key);
                    open = dialog.isVisible();
                    // Only a dialog that Enter left open is rejected, to end the run. Rejecting
                    // one that Ok had closed would replace the result that is checked below.
                    if (open)
                        dialog.reject();
                    return dialog.result();
                });
                // The three checks turn on the same flag. For a new exchanger it is false: the
                // dialog stays open, the result is Cancel and the record is unchanged. For a
                // listed one it is true: the dialog is closed, the result is Ok and the record
                // differs.
                EXPECT_EQ(open, !row.okByEnter);
                EXPECT_EQ(result, row.okByEnter ? forms::kIdOk : forms::kIdCancel);
                EXPECT_EQ(subject->Stored() != before, row.okByEnter);
            }
        }
    }
}

}  // namespace
}  // namespace calyx
