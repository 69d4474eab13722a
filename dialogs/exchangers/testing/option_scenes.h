#pragma once

// The exchanger dialogs whose options show values of their own, as the one
// table test of every such dialog drives them (forms/testing/option_scene.h):
// over their logic and the in-memory form, real exchangers, the staged unit
// systems (International) and every exchanger type switched on.
// - The definition dialog's options (heat_exchanger_form.h): the flow's
//   kind, the type, the outlet temperature or the flow given, the humidity
//   as relative humidity or wet-bulb temperature, the fluid; a value out of
//   view refused by its limits or by a check against another field (an
//   outlet temperature at the inlet's, a wet-bulb temperature above it).
// - The secondary fluid dialog's freezing temperature (A) or concentration
//   (B) fixed, and the constant-temperature dialog's role.

#include <memory>
#include <string>
#include <vector>

#include "appcore/testing/answered_document_files.h"
#include "components/heat_exchanger.h"
#include "components/secondary_fluid.h"
#include "cycle/real_cycle_lists.h"
#include "dialogs/exchangers/constant_temp_form.h"
#include "dialogs/exchangers/constant_temp_logic.h"
#include "dialogs/exchangers/exchanger_type_entry.h"
#include "dialogs/exchangers/heat_exchanger_form.h"
#include "dialogs/exchangers/heat_exchanger_logic.h"
#include "dialogs/exchangers/heat_exchanger_test_support.h"
#include "dialogs/exchangers/secondary_fluid_form.h"
#include "dialogs/exchangers/secondary_fluid_logic.h"
#include "dialogs/exchangers/testing/exchanger_record.h"
#include "forms/dialog_results.h"
#include "forms/testing/memory_form_window.h"
#include "forms/testing/option_scene.h"
#include "framework/context.h"
#include "framework/recording_presenter.h"

namespace exchangers::testing {

// The kinds CHeatExchanger::ChangeExchangerType takes.
inline constexpr int kCoilTypeKind = 1;
inline constexpr int kTotalAreaTypeKind = 2;
inline constexpr int kConstantTemperatureTypeKind = 6;

// A scene's context: the staged unit systems (International), every
// exchanger type switched on, and a presenter that records its boxes.
class SceneContext {
public:
    std::string LastBox() const { return LastBoxOf(m_presenter); }

private:
    framework::CConfiguration m_configuration = EveryExchangerType();
    framework::CUnitSystems m_units = StagedUnitSystem(0);
    framework::testing::RecordingPresenter m_presenter{false};
    framework::ScopedContext m_context{
        {.unitSystems = &m_units, .configuration = &m_configuration, .presenter = &m_presenter}};
};

// The definition dialog over a listed condenser "HE 1" of the given type
// (a constant temperature's at its default 50 °C), its flow given (of the
// stored kind), its secondary fluid in at 35 °C and out at 45 °C, opened
// with Modify; not the cycle's current evaporator or
// condenser. "&Ok" stores while the type is the stored one; another type
// hides it, and "&HE data" with an accepting type dialog stores. The
// sub-dialog is "&HE data" with a type dialog that changes a value of its
// own and is cancelled: its Ok ends the definition dialog, which no Cancel
// follows.
class DefinitionOpened : public forms::testing::OpenedForm {
public:
    DefinitionOpened(int kind, const char* storedFlowKind) {
        components::CHeatExchanger listed("HE 1");
        listed.ChangeExchangerType(kind);
        listed.FindIntegerVariable("Type")->value = 0;
        listed.FindIntegerVariable("OutletFlow")->value = 1;
        listed.FindStringVariable("SecFluidFlowInlet")->value = storedFlowKind;
        listed.FindRealVariable("SecFluidInletTemperature")->value = 308.15;
        listed.FindRealVariable("SecFluidOutletTemperature")->value = 318.15;
        m_list.AddCopy(listed);
        m_exchanger.CopyFrom(listed);
        m_logic.Enter(&m_exchanger, &m_list, &m_evaporator, &m_condenser, 1, false, &m_sizes);
        m_logic.OnInitDialog();
    }

    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    bool Ok() override {
        if (m_form.IsShown(heat_exchanger_form::kDefinitionOkButton))
            return m_logic.OnOk();
        m_dialogs.result = forms::kIdOk;
        return m_logic.OnHeData();
    }
    std::string Record() const override { return ExchangerRecord(m_exchanger); }
    std::string LastBox() const override { return m_scene.LastBox(); }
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

private:
    // First: the exchangers are made in its units.
    SceneContext m_scene;
    cycle::CExchangerList m_list{"Exchangers List"};
    components::CHeatExchanger m_exchanger{""};
    std::string m_evaporator = "Evaporator 1";
    std::string m_condenser = "Condenser 1";
    std::vector<framework::DiameterEntry> m_sizes;
    forms::testing::MemoryFormWindow m_form{heat_exchanger_form::kHeatExchangerForm};
    RecordingExchangerDialogs m_dialogs;
    appcore::testing::AnsweredDocumentFiles m_files;
    HeatExchangerLogic m_logic{m_form, m_dialogs, m_files};
};

// The definition dialog's options, each a pair A and B of the form's option
// rows, in display units (the flow rate in m3/h to three decimals, the face
// velocity in m/s and the temperatures in degrees Celsius to two, the
// humidity in per cent to one); the limits are the variables' (a flow rate
// up to 277.7778 m3/s, a face velocity up to 30 m/s, an outlet temperature
// up to 411.63 K, a humidity above 0), the checks against another field
// the dialog's (the outlet at least 0.5 K from the inlet, a wet-bulb
// temperature not above the inlet).
inline std::vector<forms::testing::OptionSceneRow> DefinitionOptionScenes() {
    using forms::testing::ChoiceRow;
    using namespace heat_exchanger_form;
    const auto opened = [](int kind, const char* flowKind) {
        return [=] { return std::make_unique<DefinitionOpened>(kind, flowKind); };
    };
    const forms::Form& form = kHeatExchangerForm;
    const forms::Choice coil{kExchangerTypeList, 0, kCoilLabel}, totalArea{kExchangerTypeList, 0, kTotalAreaLabel},
        outlet{kOutletTemperatureOption}, flow{kFlowOption}, rate{kFlowKindList, 0, kFlowRateLabel},
        velocity{kFlowKindList, 1, kFaceVelocityLabel}, air{kSecondaryFluidList, 0, kAirFluid},
        water{kSecondaryFluidList, 0, kWaterFluid}, relative{kRelativeHumidityOption}, wetBulb{kWetBulbOption};
    const char* outletRefusal = "Outlet Temperature must be lower than 138.48 \xB0" "C.";
    const char* humidityRefusal = "Inlet Relative Humidity must be greater than 0.0 %.";
    return {
        ChoiceRow("ExchangerDefinitionFlowKind", form, opened(kCoilTypeKind, "FlowRate"), {{flow, rate}, kSecFlowEdit},
                  {{velocity}, kSecFlowEdit},
                  {.typedA = "3.5", .storedA = 3.5 / 3600.0, .typedB = "2.5", .storedB = 2.5, .beyondA = "2000000",
                   .refusalA = "Sec. Fluid Inlet Flow Rate must be lower than 1000000.080 m\xB3/h.",
                   .subDialog = true}),
        ChoiceRow("ExchangerDefinitionType", form, opened(kCoilTypeKind, "InletVeloc"),
                  {{coil, flow, velocity}, kSecFlowEdit}, {{totalArea}, kSecFlowEdit},
                  {.typedA = "2.5", .storedA = 2.5, .typedB = "3.5", .storedB = 3.5 / 3600.0, .beyondA = "152",
                   .refusalA = "Sec. Fluid Face Velocity must be lower than 30.00 m/s.", .subDialog = true}),
        ChoiceRow("ExchangerDefinitionOutletOrFlow", form, opened(kCoilTypeKind, "FlowRate"),
                  {{outlet}, kSecOutletTemperatureEdit}, {{flow}, kSecFlowEdit},
                  {.typedA = "40", .storedA = 313.15, .typedB = "3.5", .storedB = 3.5 / 3600.0, .beyondA = "200",
                   .refusalA = outletRefusal, .subDialog = true}),
        // An outlet temperature at the inlet's heats and cools nothing.
        ChoiceRow("ExchangerDefinitionOutletAtTheInletThenFlow", form, opened(kConstantTemperatureTypeKind, "FlowRate"),
                  {{outlet}, kSecOutletTemperatureEdit}, {{flow}, kSecFlowEdit},
                  {.typedA = "40", .storedA = 313.15, .typedB = "3.5", .storedB = 3.5 / 3600.0, .beyondA = "35",
                   .refusalA = "The Secondary Fluid Outlet Temperature and Inlet Temperature difference is 0.00 K \n"
                               " It must be great than 0.50 K or less than -0.50 K."}),
        ChoiceRow("ExchangerDefinitionHumidityOrWetBulb", form, opened(kCoilTypeKind, "FlowRate"),
                  {{relative}, kHumidityEdit}, {{wetBulb}, kWetBulbEdit},
                  {.typedA = "60", .storedA = 0.6, .typedB = "20", .storedB = 293.15, .beyondA = "-5",
                   .refusalA = humidityRefusal}),
        // No air is wetter than saturated.
        ChoiceRow("ExchangerDefinitionWetBulbAboveTheInletThenHumidity", form, opened(kCoilTypeKind, "FlowRate"),
                  {{wetBulb}, kWetBulbEdit}, {{relative}, kHumidityEdit},
                  {.typedA = "20", .storedA = 293.15, .typedB = "60", .storedB = 0.6, .beyondA = "50",
                   .refusalA = "Inlet Air Wet-bulb temperature can't be greater than Dry-bulb temperarure."}),
        ChoiceRow("ExchangerDefinitionAirOrWater", form, opened(kTotalAreaTypeKind, "FlowRate"),
                  {{air, relative}, kHumidityEdit}, {{water}, 0},
                  {.typedA = "60", .storedA = 0.6, .typedB = "", .storedB = 0, .beyondA = "-5",
                   .refusalA = humidityRefusal, .subDialog = true}),
    };
}

// The brine "Ammonia/Water" (freezing temperature -50 to -10 °C,
// concentration 7.8 to 23.6 %) in the secondary fluid dialog, its freezing
// temperature fixed at -35 °C with 12.5 %: A fixes the freezing
// temperature, B the concentration. The values are the caller's, in display
// units; Ok writes the quantity fixed alone.
class SecondaryFluidScene : public forms::testing::OptionScene {
public:
    SecondaryFluidScene() {
        for (const auto& fluid : m_exchanger.secondaryFluids)
            if (fluid->GetName() == "Ammonia/Water")
                m_logic.OnInitDialog(*fluid, &m_concentration, &m_freezing, &m_choice);
    }

    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    int FieldOfA() const override { return secondary_fluid_form::kFreezingEdit; }
    void TypeUnderA(const std::string& text) override {
        m_form.TypeKeepingShown(secondary_fluid_form::kFreezingEdit, text);
    }
    void TypeUnderB(const std::string& text) override {
        m_form.TypeKeepingShown(secondary_fluid_form::kConcentrationEdit, text);
    }
    std::string TextOfA() override { return m_form.Text(secondary_fluid_form::kFreezingEdit); }
    void ChooseA() override { m_form.Choose({secondary_fluid_form::kFixFreezingOption}); }
    void ChooseB() override { m_form.Choose({secondary_fluid_form::kFixConcentrationOption}); }
    bool Ok() override { return m_logic.OnOkButton(); }
    void Cancel() override { m_form.Cancel(); }
    // SI: kelvin, and a fraction.
    double StoredA() const override { return m_freezing + 273.15; }
    double StoredB() const override { return m_concentration / 100; }
    std::string Record() const override {
        return std::to_string(m_choice) + " " + std::to_string(m_freezing) + " " + std::to_string(m_concentration);
    }
    std::string LastBox() const override { return m_scene.LastBox(); }

private:
    SceneContext m_scene;
    components::CHeatExchanger m_exchanger{"HE1"};
    double m_concentration = 12.5;
    double m_freezing = -35;
    int m_choice = 0;
    forms::testing::MemoryFormWindow m_form{secondary_fluid_form::kSecondaryFluidForm};
    SecondaryFluidLogic m_logic{m_form};
};

// The constant-temperature dialog over a new exchanger "HE1" (a condenser
// at its default 50 °C, the secondary fluid in at 26.67 °C) with the role
// left open.
class ConstantTemperatureOpened : public forms::testing::OpenedForm {
public:
    ConstantTemperatureOpened() {
        m_exchanger.ChangeExchangerType(kConstantTemperatureTypeKind);
        m_exchanger.FindIntegerVariable("Type")->value = 0;
        m_entry.Enter(&m_exchanger, 2, nullptr, nullptr, false);
        m_logic.OnInitDialog();
    }

    forms::testing::MemoryFormWindow& Form() override { return m_form; }
    bool Ok() override { return m_logic.OnOk(); }
    std::string Record() const override { return ExchangerRecord(m_exchanger); }
    std::string LastBox() const override { return m_scene.LastBox(); }

private:
    SceneContext m_scene;
    components::CHeatExchanger m_exchanger{"HE1"};
    ExchangerTypeEntry m_entry;
    forms::testing::MemoryFormWindow m_form{constant_temp_form::kConstantTempForm};
    ConstantTempLogic m_logic{m_form, m_entry};
};

// The rows of the table, in display units (temperatures in degrees Celsius
// to two, fractions in per cent to one); the limits are the variables' (the
// constant temperature up to 423.15 K) and the brine's.
inline std::vector<forms::testing::OptionSceneRow> ExchangerOptionScenes() {
    using forms::testing::OptionScene;
    using forms::testing::OptionSceneRow;
    std::vector<OptionSceneRow> rows = DefinitionOptionScenes();
    // The quantity not fixed is neither judged nor written: A is fixed
    // again before Ok, and B's value stays.
    rows.push_back({.name = "SecondaryFluidFreezingOrConcentration",
                    .make = [] { return std::unique_ptr<OptionScene>(new SecondaryFluidScene()); },
                    .typedA = "-40",
                    .storedA = 233.15,
                    .typedB = "20",
                    .storedB = 0.125,
                    .beyondA = "-60",
                    .refusalA = "Fix Freezing Temperature must be greater than -50.00 \xB0" "C.",
                    .chosenOnly = true,
                    .form = &secondary_fluid_form::kSecondaryFluidForm,
                    .chooses = {secondary_fluid_form::kFixFreezingOption,
                                secondary_fluid_form::kFixConcentrationOption}});
    // Both roles show the one temperature: A is chosen again before Ok.
    rows.push_back(forms::testing::ChoiceRow(
        "ConstantTemperatureCondenserOrEvaporator", constant_temp_form::kConstantTempForm,
        [] { return std::make_unique<ConstantTemperatureOpened>(); },
        {{{constant_temp_form::kCondenserOption}}, constant_temp_form::kTemperatureEdit},
        {{{constant_temp_form::kEvaporatorOption}}, 0},
        {.typedA = "60", .storedA = 333.15, .typedB = "", .storedB = 0, .beyondA = "200",
         .refusalA = "Temperature must be lower than 150.00 \xB0" "C.", .chosenOnly = true}));
    return rows;
}

}  // namespace exchangers::testing
