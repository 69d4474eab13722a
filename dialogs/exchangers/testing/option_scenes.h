#pragma once

// The exchanger dialogs whose options show values of their own, as the one
// table test of every such dialog drives them (forms/testing/option_scene.h):
// over their logic and the in-memory form, real exchangers, the staged unit
// systems (International) and every exchanger type switched on.
// - The definition dialog's flow kind: the flow edit shows the flow rate
//   (A) or the face velocity (B) of a coil. "&Ok" of an existing exchanger
//   stores; the sub-dialog is "&HE data" with the coil dialog, whose Ok ends
//   the definition dialog, so only its Cancel is a sub-dialog's end the
//   definition dialog outlives.
// - The definition dialog's type: a coil's face velocity (A) or a total-area
//   exchanger's flow rate (B). A type other than the stored one hides
//   "&Ok", so "&HE data" with an accepting type dialog stores.
// - The definition dialog's outlet temperature (A) or flow (B) given: the
//   radio disables the other's edit.

#include <memory>
#include <string>
#include <vector>

#include "appcore/testing/answered_document_files.h"
#include "components/heat_exchanger.h"
#include "cycle/real_cycle_lists.h"
#include "dialogs/exchangers/heat_exchanger_form.h"
#include "dialogs/exchangers/heat_exchanger_logic.h"
#include "dialogs/exchangers/heat_exchanger_test_support.h"
#include "dialogs/exchangers/testing/exchanger_record.h"
#include "forms/dialog_results.h"
#include "forms/testing/memory_form_window.h"
#include "forms/testing/option_scene.h"
#include "framework/context.h"
#include "framework/recording_presenter.h"

namespace exchangers::testing {

// The kind CHeatExchanger::ChangeExchangerType takes for a coil.
inline constexpr int kCoilTypeKind = 1;

// The definition dialog over "Coil 1", a listed coil whose flow is given,
// opened with Modify; A's value is typed in that edit, B's in the flow edit.
class DefinitionScene : public forms::testing::OptionScene {
public:
    DefinitionScene(const char* storedKind, int fieldA, const char* variableA, const char* variableB)
        : m_fieldA(fieldA), m_variableA(variableA), m_variableB(variableB) {
        components::CHeatExchanger coil("Coil 1");
        coil.ChangeExchangerType(kCoilTypeKind);
        coil.FindIntegerVariable("OutletFlow")->value = 1;
        coil.FindStringVariable("SecFluidFlowInlet")->value = storedKind;
        m_list.AddCopy(coil);
        m_exchanger.CopyFrom(coil);
        m_logic.Enter(&m_exchanger, &m_list, &m_evaporator, &m_condenser, 1, false, &m_sizes);
        m_logic.OnInitDialog();
    }

    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    int FieldOfA() const override { return m_fieldA; }
    void TypeUnderA(const std::string& text) override {
        ChooseA();
        m_form.TypeKeepingShown(m_fieldA, text);
    }
    void TypeUnderB(const std::string& text) override {
        ChooseB();
        m_form.TypeKeepingShown(heat_exchanger_form::kSecFlowEdit, text);
    }
    std::string TextOfA() override { return m_form.Text(m_fieldA); }
    bool Ok() override { return m_logic.OnOk(); }
    void Cancel() override { m_logic.OnCancel(); }
    double StoredA() const override { return m_exchanger.FindRealVariable(m_variableA)->value; }
    double StoredB() const override { return m_exchanger.FindRealVariable(m_variableB)->value; }
    std::string Record() const override { return ExchangerRecord(m_exchanger); }
    std::string LastBox() const override { return LastBoxOf(m_presenter); }
    // "&HE data" and a type dialog that changes a value of its own; its Ok
    // ends the definition dialog, which no Cancel follows.
    bool RunSubDialog(bool ok) override {
        if (ok)
            return false;
        m_dialogs.result = forms::kIdCancel;
        m_dialogs.edit = [](components::CHeatExchanger& exchanger) {
            exchanger.FindRealVariable("CoilExchangerWidth")->value = 2.5;
        };
        m_logic.OnHeData();
        m_dialogs.edit = nullptr;
        return true;
    }

protected:
    // The user's choice of a list entry by its text, then its handler.
    void Choose(int list, const std::string& text) {
        const std::vector<std::string>& entries = m_form.Entries(list);
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] == text)
                m_form.Select(list, int(i));
        if (list == heat_exchanger_form::kExchangerTypeList)
            m_logic.OnTypeSelected();
        else
            m_logic.OnFlowKindSelected();
    }

    framework::CConfiguration m_configuration = EveryExchangerType();
    framework::CUnitSystems m_units = StagedUnitSystem(0);
    framework::testing::RecordingPresenter m_presenter{false};
    framework::ScopedContext m_context{
        {.unitSystems = &m_units, .configuration = &m_configuration, .presenter = &m_presenter}};
    cycle::CExchangerList m_list{"Exchangers List"};
    components::CHeatExchanger m_exchanger{""};
    std::string m_evaporator = "Evaporator 1";
    std::string m_condenser = "Condenser 1";
    std::vector<framework::DiameterEntry> m_sizes;
    forms::testing::MemoryFormWindow m_form{heat_exchanger_form::kHeatExchangerForm};
    RecordingExchangerDialogs m_dialogs;
    appcore::testing::AnsweredDocumentFiles m_files;
    HeatExchangerLogic m_logic{m_form, m_dialogs, m_files};
    int m_fieldA;
    const char* m_variableA;
    const char* m_variableB;
};

class FlowKindScene : public DefinitionScene {
public:
    FlowKindScene()
        : DefinitionScene("FlowRate", heat_exchanger_form::kSecFlowEdit, "SecFluidInletFlow",
                          "SecFluidInletVelocity") {}
    void ChooseA() override { Choose(heat_exchanger_form::kFlowKindList, "Flow Rate"); }
    void ChooseB() override { Choose(heat_exchanger_form::kFlowKindList, "Face Velocity"); }
};

class ExchangerTypeScene : public DefinitionScene {
public:
    ExchangerTypeScene()
        : DefinitionScene("InletVeloc", heat_exchanger_form::kSecFlowEdit, "SecFluidInletVelocity",
                          "SecFluidInletFlow") {}
    void ChooseA() override { Choose(heat_exchanger_form::kExchangerTypeList, "Coil"); }
    void ChooseB() override { Choose(heat_exchanger_form::kExchangerTypeList, "Total Area"); }
    bool Ok() override {
        m_dialogs.result = forms::kIdOk;
        return m_logic.OnHeData();
    }
};

// The outlet temperature given (A) or the flow (B): each radio disables the
// other's edit.
class OutletOrFlowScene : public DefinitionScene {
public:
    OutletOrFlowScene()
        : DefinitionScene("FlowRate", heat_exchanger_form::kSecOutletTemperatureEdit, "SecFluidOutletTemperature",
                          "SecFluidInletFlow") {}
    void ChooseA() override { m_logic.OnOutletTemperatureOption(); }
    void ChooseB() override { m_logic.OnFlowOption(); }
};

// The rows of the table, in display units (the flow rate in m3/h to three
// decimals, the face velocity in m/s and the temperature in degrees Celsius
// to two); the limits are the variables' (a flow rate up to 277.7778 m3/s, a
// face velocity up to 30 m/s, an outlet temperature up to 411.63 K).
inline std::vector<forms::testing::OptionSceneRow> ExchangerOptionScenes() {
    using forms::testing::OptionScene;
    return {
        {.name = "ExchangerDefinitionFlowKind",
         .make = [] { return std::unique_ptr<OptionScene>(new FlowKindScene()); },
         .typedA = "3.5",
         .storedA = 3.5 / 3600.0,
         .typedB = "2.5",
         .storedB = 2.5,
         .beyondA = "2000000",
         .refusalA = "Sec. Fluid Inlet Flow Rate must be lower than 1000000.080 m\xB3/h.",
         .subDialog = true},
        {.name = "ExchangerDefinitionType",
         .make = [] { return std::unique_ptr<OptionScene>(new ExchangerTypeScene()); },
         .typedA = "2.5",
         .storedA = 2.5,
         .typedB = "3.5",
         .storedB = 3.5 / 3600.0,
         .beyondA = "152",
         .refusalA = "Sec. Fluid Face Velocity must be lower than 30.00 m/s.",
         .subDialog = true},
        {.name = "ExchangerDefinitionOutletOrFlow",
         .make = [] { return std::unique_ptr<OptionScene>(new OutletOrFlowScene()); },
         .typedA = "40",
         .storedA = 313.15,
         .typedB = "3.5",
         .storedB = 3.5 / 3600.0,
         .beyondA = "200",
         .refusalA = "Outlet Temperature must be lower than 138.48 \xB0"
                     "C.",
         .subDialog = true},
    };
}

}  // namespace exchangers::testing
