#pragma once

// The pass counts and rows deep of the micro-channel dialog and the pass
// counts of its first-row circuiting dialog as option scenes
// (forms/testing/option_scene.h), over the in-memory form, a real "Corvex"
// evaporator two rows deep of 20 tubes stored with 2 passes of 14 + 6 in
// both rows, in the staged International system. An option is a path of
// choices made through the form and the pass count it leaves, whose field
// is its last pass: 2 passes (pass 2) against 3 (pass 3), and one row deep
// with 5 passes (pass 5) against two rows deep (which cut the passes to 3
// and show no pass of their own). The counts share the pass edits and their
// variables, so only the split of the count chosen is judged and stored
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

// Choices made through the form, and the pass count they leave (0: one
// that shows no pass of its own).
struct CorvexPassPath {
    std::vector<forms::Choice> choices;
    int passes = 0;
};

// A dialog of pass counts over the scene's exchanger, its options A and B
// made as paths of choices through its form; it opens with A chosen.
class CorvexPassesScene : public forms::testing::OptionScene {
public:
    CorvexPassesScene(const int* passEdits, CorvexPassPath a, CorvexPassPath b)
        : m_passEdits(passEdits), m_a(std::move(a)), m_b(std::move(b)) {}

    int FieldOfA() const override { return m_passEdits[m_a.passes - 1]; }
    void TypeUnderA(const std::string& text) override { TypeSplit(Form(), m_passEdits, m_a.passes, text); }
    void TypeUnderB(const std::string& text) override {
        if (m_b.passes != 0)
            TypeSplit(Form(), m_passEdits, m_b.passes, text);
    }
    std::string TextOfA() override { return Form().Text(FieldOfA()); }
    void ChooseA() override { Choose(m_a); }
    void ChooseB() override { Choose(m_b); }
    double StoredA() const override { return Stored(m_a); }
    double StoredB() const override { return Stored(m_b); }
    std::string Record() const override { return m_data.Record(); }
    std::string LastBox() const override { return LastBoxOf(m_data.presenter); }

protected:
    CorvexSceneExchanger m_data;

private:
    void Choose(const CorvexPassPath& path) {
        for (const forms::Choice& choice : path.choices)
            Form().Choose(choice);
    }
    double Stored(const CorvexPassPath& path) const {
        if (path.passes == 0)
            return 0;
        // The row's passes of the micro-channel dialog, the first row's of
        // the circuiting dialog.
        const std::string key = "CorvexCircuitPass" + std::to_string(path.passes);
        return m_data.Value((m_passEdits == corvex_form::kPassEdits ? key : key + "Row1").c_str());
    }

    const int* m_passEdits;
    CorvexPassPath m_a, m_b;
};

// The micro-channel dialog, opened from the working cycle; its sub-dialog
// is the first-row circuiting dialog, which chooses 3 passes there.
class CorvexPassScene : public CorvexPassesScene, private CorvexDialogs {
public:
    CorvexPassScene(CorvexPassPath a, CorvexPassPath b)
        : CorvexPassesScene(corvex_form::kPassEdits, std::move(a), std::move(b)) {
        m_entry.Enter(&m_data.exchanger, 2, &m_evaporator, &m_condenser, false);
        m_logic.OnInitDialog();
        ChooseA();
    }
    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    bool Ok() override { return m_logic.OnOk(); }
    void Cancel() override { m_form.Cancel(); }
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
        form.Choose({corvex_circuiting_form::kFirstRowPassOptions[2]});
        if (!m_runOk || !circuiting.OnOk())
            form.Cancel();
    }
    void ShowPicture(int) override {}

    std::string m_evaporator = "Evaporator 2";
    std::string m_condenser = "Condenser 1";
    forms::testing::MemoryFormWindow m_form{corvex_form::kCorvexForm};
    ExchangerTypeEntry m_entry;
    CorvexLogic m_logic{m_form, m_entry, *this};
    bool m_runOk = false;
};

// The first-row circuiting dialog.
class CorvexFirstRowPassScene : public CorvexPassesScene {
public:
    CorvexFirstRowPassScene(CorvexPassPath a, CorvexPassPath b)
        : CorvexPassesScene(corvex_circuiting_form::kFirstRowPassEdits, std::move(a), std::move(b)) {
        m_logic.OnInitDialog(m_data.exchanger);
        ChooseA();
    }
    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    bool Ok() override { return m_logic.OnOk(); }
    void Cancel() override { m_form.Cancel(); }

private:
    forms::testing::MemoryFormWindow m_form{corvex_circuiting_form::kCircuitingForm};
    CorvexCircuitingLogic m_logic{m_form};
};

// A split of 15 + 5 typed under 2 passes, and 10 + 6 + 4 under 3 (over
// their proposal 11 + 6 + 3): the 2-pass split chosen at Ok leaves pass 3
// without tubes (a pass beyond the count holds none). One row deep, 7 + 5 +
// 3 + 1 + 4 typed over the 5 passes' proposal 6 + 5 + 3 + 1 + 5, two rows
// deep cut to 3 passes, and one row with 5 passes again shows that split.
// A pass of no tubes is refused with its variable's label and the bound of
// one tube.
inline std::vector<forms::testing::OptionSceneRow> CorvexOptionScenes() {
    using namespace corvex_form;
    using namespace corvex_circuiting_form;
    using forms::testing::OptionSceneRow;
    const auto row = [](const char* name, std::function<std::unique_ptr<forms::testing::OptionScene>()> make,
                        OptionSceneRow values) {
        values.name = name;
        values.make = std::move(make);
        values.chosenOnly = true;
        return values;
    };
    const CorvexPassPath two{{{kPassOptions[1]}}, 2}, three{{{kPassOptions[2]}}, 3};
    const CorvexPassPath oneRowFive{{{kRowsDeepList, 0}, {kPassOptions[4]}}, 5}, twoRows{{{kRowsDeepList, 1}}, 0};
    const CorvexPassPath firstRowTwo{{{kFirstRowPassOptions[1]}}, 2}, firstRowThree{{{kFirstRowPassOptions[2]}}, 3};
    return {
        row("CorvexPassCount", [=] { return std::make_unique<CorvexPassScene>(two, three); },
            {.typedA = "5", .storedA = 5, .typedB = "4", .storedB = 0, .beyondA = "0",
             .refusalA = "Pass Per Circuit 2 must be greater than 0.", .subDialog = true, .form = &kCorvexForm,
             .chooses = {kPassOptions[1]}}),
        row("CorvexRowsDeep", [=] { return std::make_unique<CorvexPassScene>(oneRowFive, twoRows); },
            {.typedA = "4", .storedA = 4, .typedB = "", .storedB = 0, .beyondA = "0",
             .refusalA = "Pass Per Circuit 5 must be greater than 0.", .subDialog = true, .form = &kCorvexForm,
             .chooses = {kRowsDeepList, kPassOptions[4]}}),
        row("CorvexFirstRowPassCount",
            [=] { return std::make_unique<CorvexFirstRowPassScene>(firstRowTwo, firstRowThree); },
            {.typedA = "5", .storedA = 5, .typedB = "4", .storedB = 0, .beyondA = "0",
             .refusalA = "Pass Per Circuit 2 must be greater than 0.", .form = &kCircuitingForm,
             .chooses = {kFirstRowPassOptions[1]}}),
    };
}

}  // namespace exchangers::testing
