#pragma once

// The pass counts of the micro-channel dialog and of its first-row
// circuiting dialog as option scenes (forms/testing/option_scene.h), over
// the in-memory form, a real "Corvex" evaporator two rows deep of 20 tubes
// stored with 2 passes of 14 + 6 in both rows, in the staged International
// system. Option A is 2 passes, whose field is pass 2; B is 3 passes, whose
// field is pass 3. The counts share the pass edits and their variables, so
// only the split of the count chosen is judged and stored
// (OptionSceneRow::chosenOnly). A value is typed as the engineer types a
// split: into the option's field, and into pass 1 the tubes left, so that
// the split adds up to 20.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/corvex_circuiting_form.h"
#include "dialogs/exchangers/corvex_circuiting_logic.h"
#include "dialogs/exchangers/corvex_form.h"
#include "dialogs/exchangers/corvex_logic.h"
#include "dialogs/exchangers/exchanger_type_entry.h"
#include "dialogs/exchangers/testing/exchanger_record.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "forms/testing/memory_form_window.h"
#include "forms/testing/option_scene.h"
#include "framework/context.h"
#include "framework/recording_presenter.h"

namespace exchangers::testing {

inline constexpr int kCorvexSceneTubes = 20;

// The exchanger both scenes edit.
struct CorvexSceneExchanger {
    CorvexSceneExchanger() {
        exchanger.ChangeExchangerType(3);
        const auto set = [this](const char* key, int value) { exchanger.FindIntegerVariable(key)->value = value; };
        set("OutletFlow", 1);
        set("Type", 1);
        set("CorvexRowsDeep", 2);
        set("CorvexNumberTubes", kCorvexSceneTubes);
        set("CorvexNumberofPasses", 2);
        set("CorvexCircuitPass1", 14);
        set("CorvexCircuitPass2", 6);
        set("CorvexNumberofPassesRow1", 2);
        set("CorvexCircuitPass1Row1", 14);
        set("CorvexCircuitPass2Row1", 6);
        // The core width of its tubes, which the dialog writes at opening.
        components::CHeatExchanger::ComputeCorvexCoreWidth(kCorvexSceneTubes,
                                                           &exchanger.FindRealVariable("CorvexCoreWidth")->value);
    }
    int Value(const char* key) const { return exchanger.FindIntegerVariable(key)->value; }
    std::string Record() const { return ExchangerRecord(exchanger); }

    framework::testing::RecordingPresenter presenter{false};
    framework::ScopedContext context{
        {.unitSystems = const_cast<framework::CUnitSystems*>(&fluids::testing::StagedSiUnits()),
         .presenter = &presenter}};
    components::CHeatExchanger exchanger{"Evaporator 1"};
};

// `text` into the option's pass edit, and into pass 1 the tubes the other
// passes in use leave (the passes between shown as they are).
inline void TypeSplit(forms::testing::MemoryFormWindow& form, const int* passEdits, int passes,
                      const std::string& text) {
    form.TypeKeepingShown(passEdits[passes - 1], text);
    int rest = kCorvexSceneTubes - form.ReadNumber(passEdits[passes - 1]).Count().value_or(0);
    for (int k = 1; k < passes - 1; ++k)
        rest -= form.ReadNumber(passEdits[k]).Count().value_or(0);
    form.TypeKeepingShown(passEdits[0], std::to_string(rest));
}

// The micro-channel dialog, opened from the working cycle; its sub-dialog
// is the first-row circuiting dialog, which chooses 3 passes there.
class CorvexPassScene : public forms::testing::OptionScene, private CorvexDialogs {
public:
    CorvexPassScene() {
        m_entry.Enter(&m_data.exchanger, 2, &m_evaporator, &m_condenser, false);
        m_logic.OnInitDialog();
    }
    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    int FieldOfA() const override { return corvex_form::kPassEdits[1]; }
    void TypeUnderA(const std::string& text) override { TypeSplit(m_form, corvex_form::kPassEdits, 2, text); }
    void TypeUnderB(const std::string& text) override { TypeSplit(m_form, corvex_form::kPassEdits, 3, text); }
    std::string TextOfA() override { return m_form.Text(corvex_form::kPassEdits[1]); }
    void ChooseA() override { m_logic.OnPassCount(2); }
    void ChooseB() override { m_logic.OnPassCount(3); }
    bool Ok() override { return m_logic.OnOk(); }
    void Cancel() override { m_logic.OnCancel(); }
    double StoredA() const override { return m_data.Value("CorvexCircuitPass2"); }
    double StoredB() const override { return m_data.Value("CorvexCircuitPass3"); }
    std::string Record() const override { return m_data.Record(); }
    std::string LastBox() const override { return LastBoxOf(m_data.presenter); }
    bool RunSubDialog(bool ok) override {
        m_runOk = ok;
        m_logic.OnFirstRowCircuiting();
        return true;
    }

private:
    void FirstRowCircuiting(components::CHeatExchanger& exchanger) override {
        forms::testing::MemoryFormWindow form{corvex_circuiting_form::kCircuitingForm};
        CorvexCircuitingLogic circuiting{form};
        circuiting.OnInitDialog(exchanger);
        circuiting.OnPassCount(3);
        if (m_runOk)
            circuiting.OnOk();
    }
    void ShowPicture(int) override {}

    CorvexSceneExchanger m_data;
    std::string m_evaporator = "Evaporator 2";
    std::string m_condenser = "Condenser 1";
    forms::testing::MemoryFormWindow m_form{corvex_form::kCorvexForm};
    ExchangerTypeEntry m_entry;
    CorvexLogic m_logic{m_form, m_entry, *this};
    bool m_runOk = false;
};

// The first-row circuiting dialog: its Cancel writes nothing.
class CorvexFirstRowPassScene : public forms::testing::OptionScene {
public:
    CorvexFirstRowPassScene() { m_logic.OnInitDialog(m_data.exchanger); }
    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    int FieldOfA() const override { return corvex_circuiting_form::kFirstRowPassEdits[1]; }
    void TypeUnderA(const std::string& text) override {
        TypeSplit(m_form, corvex_circuiting_form::kFirstRowPassEdits, 2, text);
    }
    void TypeUnderB(const std::string& text) override {
        TypeSplit(m_form, corvex_circuiting_form::kFirstRowPassEdits, 3, text);
    }
    std::string TextOfA() override { return m_form.Text(corvex_circuiting_form::kFirstRowPassEdits[1]); }
    void ChooseA() override { m_logic.OnPassCount(2); }
    void ChooseB() override { m_logic.OnPassCount(3); }
    bool Ok() override { return m_logic.OnOk(); }
    void Cancel() override {}
    double StoredA() const override { return m_data.Value("CorvexCircuitPass2Row1"); }
    double StoredB() const override { return m_data.Value("CorvexCircuitPass3Row1"); }
    std::string Record() const override { return m_data.Record(); }
    std::string LastBox() const override { return LastBoxOf(m_data.presenter); }

private:
    CorvexSceneExchanger m_data;
    forms::testing::MemoryFormWindow m_form{corvex_circuiting_form::kCircuitingForm};
    CorvexCircuitingLogic m_logic{m_form};
};

// A split of 15 + 5 typed under 2 passes, and 10 + 6 + 4 under 3 (over
// their proposal 11 + 6 + 3): the 2-pass split chosen at Ok leaves pass 3
// without tubes (a pass beyond the count holds none). A pass of no tubes
// is refused with its variable's label and the bound of one tube.
inline std::vector<forms::testing::OptionSceneRow> CorvexOptionScenes() {
    const auto row = [](const char* name, std::function<std::unique_ptr<forms::testing::OptionScene>()> make,
                        bool subDialog) {
        return forms::testing::OptionSceneRow{.name = name,
                                              .make = std::move(make),
                                              .typedA = "5",
                                              .storedA = 5,
                                              .typedB = "4",
                                              .storedB = 0,
                                              .beyondA = "0",
                                              .refusalA = "Pass Per Circuit 2 must be greater than 0.",
                                              .chosenOnly = true,
                                              .subDialog = subDialog};
    };
    return {row("CorvexPassCount", [] { return std::make_unique<CorvexPassScene>(); }, true),
            row("CorvexFirstRowPassCount", [] { return std::make_unique<CorvexFirstRowPassScene>(); }, false)};
}

}  // namespace exchangers::testing
