#pragma once

// The study windows' options as the one table test of options drives them
// (forms/testing/option_scene.h): the working cycle's condenser outlet and
// expansion device; the stand-alone exchanger's working mode, air side and
// refrigerant-side options; the theoretical cycle's options and rating
// conditions. A study window's command that stores without limit checks is
// Save, which writes the file; the stand-alone study's Define judges
// everything and stores the exchanger's side, the theoretical cycle's
// Calculate judges and stores everything. A study window has no Cancel.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "forms/testing/option_scene.h"
#include "studies/stored_change_mark.h"
#include "studies/testing/stand_alone_window.h"
#include "studies/testing/theoretical_window.h"
#include "studies/testing/working_window.h"
#include "testing/temp_folder.h"

namespace studies::testing {

inline std::string LastBoxOf(const framework::testing::RecordingPresenter& presenter) {
    return presenter.boxes.empty() ? std::string() : presenter.boxes.back().text;
}

// The working-cycle window with Save into a file of its own.
class WorkingCycleScene : public forms::testing::OptionScene {
public:
    WorkingCycleScene() { m_window.host.saveAnswer = m_folder.file("scene.rcf"); }

    forms::testing::MemoryFormWindow& Form() override { return m_window.form; }
    bool Ok() override { return m_window.logic->Save(); }
    void Cancel() override {}
    std::string Record() const override { return StoredBytes(m_window.logic->Cycle()); }
    std::string LastBox() const override { return LastBoxOf(m_window.presenter); }

protected:
    double Value(const char* key) const { return m_window.logic->Cycle().FindRealVariable(key)->value; }

    calyx::testing::TempFolder m_folder{"option-scene"};
    WorkingWindow m_window{true};
};

// Subcooling (A) and Liquid Receiver (B) share the outlet's edit; the
// accessories are the sub-dialog.
class CondenserOutletScene : public WorkingCycleScene {
public:
    int FieldOfA() const override { return working_cycle_form::kCondenserOutletEdit; }
    void TypeUnderA(const std::string& text) override { Type(text); }
    void TypeUnderB(const std::string& text) override { Type(text); }
    std::string TextOfA() override { return m_window.form.Text(working_cycle_form::kCondenserOutletEdit); }
    void ChooseA() override { m_window.Choose(working_cycle_form::kCondenserOutletList, "Subcooling"); }
    void ChooseB() override { m_window.Choose(working_cycle_form::kCondenserOutletList, "Liquid Receiver"); }
    double StoredA() const override { return Value("RealCycSubcooling"); }
    double StoredB() const override { return Value("RealCycLiqReceiver"); }
    bool RunSubDialog(bool ok) override {
        RecordingDialogs& dialogs = m_window.dialogs;
        dialogs.result = ok ? forms::kIdOk : forms::kIdCancel;
        dialogs.defineAccessories = [ok](cycle::CRealCycle& cycle) {
            if (ok)
                cycle.FindIntegerVariable("AccUsePipes")->SetValue(1);
        };
        m_window.logic->OnDefineAccessories();
        dialogs.result = forms::kIdOk;
        return true;
    }

private:
    void Type(const std::string& text) {
        m_window.form.TypeKeepingShown(working_cycle_form::kCondenserOutletEdit, text);
    }
};

// Superheat (A) is typed in the window, whose edit the capillary tube (B)
// hides; the tube's count is typed in its own dialog, the sub-dialog.
class ExpansionDeviceScene : public WorkingCycleScene {
public:
    int FieldOfA() const override { return working_cycle_form::kSuperheatEdit; }
    void TypeUnderA(const std::string& text) override {
        m_window.form.TypeKeepingShown(working_cycle_form::kSuperheatEdit, text);
    }
    // The tube's dialog, Ok with the count typed.
    void TypeUnderB(const std::string& text) override {
        m_window.dialogs.defineCapillaryTube = [text](components::CCapillaryTube& tube) {
            tube.FindIntegerVariable("NumberTubes")->SetValue(std::stoi(text));
        };
        m_window.logic->OnModifyExpansionDevice();
        m_window.dialogs.defineCapillaryTube = nullptr;
    }
    std::string TextOfA() override { return m_window.form.Text(working_cycle_form::kSuperheatEdit); }
    void ChooseA() override { m_window.Choose(working_cycle_form::kExpansionDeviceList, "Superheat"); }
    void ChooseB() override { m_window.Choose(working_cycle_form::kExpansionDeviceList, "Capillary Tube"); }
    double StoredA() const override { return Value("RealCycSuperheat"); }
    double StoredB() const override {
        return m_window.logic->Cycle().GetCapillaryTube()->FindIntegerVariable("NumberTubes")->value;
    }
    // The tube's dialog: Ok with a length of 2 m, or Cancel.
    bool RunSubDialog(bool ok) override {
        RecordingDialogs& dialogs = m_window.dialogs;
        dialogs.result = ok ? forms::kIdOk : forms::kIdCancel;
        dialogs.defineCapillaryTube = [ok](components::CCapillaryTube& tube) {
            if (ok)
                tube.FindRealVariable("CapTubeLength")->SetValue(2.0);
        };
        m_window.logic->OnModifyExpansionDevice();
        dialogs.defineCapillaryTube = nullptr;
        dialogs.result = forms::kIdOk;
        return true;
    }
};

// The condenser's inlet temperature (A) and the evaporator's outlet
// saturation temperature (B) share the first condition's edit; the
// exchanger's dialog is the sub-dialog.
class WorkingModeScene : public forms::testing::OptionScene {
public:
    WorkingModeScene() { m_window.host.saveAnswer = m_folder.file("scene.shf"); }

    forms::testing::MemoryFormWindow& Form() override { return m_window.form; }
    int FieldOfA() const override { return stand_alone_corvex_form::kFirstEdit; }
    void TypeUnderA(const std::string& text) override {
        m_window.form.TypeKeepingShown(stand_alone_corvex_form::kFirstEdit, text);
    }
    void TypeUnderB(const std::string& text) override {
        m_window.form.TypeKeepingShown(stand_alone_corvex_form::kFirstEdit, text);
    }
    std::string TextOfA() override { return m_window.form.Text(stand_alone_corvex_form::kFirstEdit); }
    void ChooseA() override { m_window.Click(stand_alone_corvex_form::kCondenserModeOption); }
    void ChooseB() override { m_window.Click(stand_alone_corvex_form::kEvaporatorModeOption); }
    bool Ok() override { return m_window.logic.Save(); }
    void Cancel() override {}
    double StoredA() const override { return Value("CondInletTemp"); }
    double StoredB() const override { return Value("EvapOutletSatTemp"); }
    std::string Record() const override { return StoredBytes(m_study); }
    std::string LastBox() const override { return LastBoxOf(m_window.presenter); }
    // The exchanger's dialog: Ok with its air inlet at 40 °C, or Cancel.
    bool RunSubDialog(bool ok) override {
        m_window.host.define = [ok](components::CHeatExchanger& exchanger) {
            if (!ok)
                return 2;
            exchanger.FindRealVariable("SecFluidInletTemperature")->SetValue(313.15);
            return 1;
        };
        m_window.logic.OnDefineExchanger();
        m_window.host.define = nullptr;
        return true;
    }

private:
    double Value(const char* key) const { return m_study.FindRealVariable(key)->value; }

    calyx::testing::TempFolder m_folder{"option-scene"};
    StandAloneWindow m_window;
    CStandAloneCorvex& m_study = m_window.logic.Study();
};

// A new stand-alone study's window; its Ok is Save, or Define (accepted)
// where the row's values are the exchanger's.
class StandAloneOpened : public forms::testing::OpenedForm {
public:
    explicit StandAloneOpened(bool define) : m_define(define) {
        m_window.host.saveAnswer = m_folder.file("scene.shf");
    }
    forms::testing::MemoryFormWindow& Form() override { return m_window.form; }
    bool Ok() override {
        if (!m_define)
            return m_window.logic.Save();
        const std::size_t runs = m_window.host.hints.size();
        m_window.host.define = [](components::CHeatExchanger&) { return 1; };
        m_window.logic.OnDefineExchanger();
        return m_window.host.hints.size() > runs;
    }
    void Cancel() override {}
    std::string Record() const override { return StoredBytes(m_study); }
    std::string LastBox() const override { return LastBoxOf(m_window.presenter); }

private:
    calyx::testing::TempFolder m_folder{"option-scene"};
    StandAloneWindow m_window;
    CStandAloneCorvex& m_study = m_window.logic.Study();
    bool m_define;
};

// A new theoretical cycle's window; its Ok is Calculate.
class TheoreticalOpened : public forms::testing::OpenedForm {
public:
    forms::testing::MemoryFormWindow& Form() override { return m_window.form; }
    bool Ok() override { return m_window.Calculate(); }
    void Cancel() override {}
    std::string Record() const override { return StoredBytes(m_study); }
    std::string LastBox() const override { return LastBoxOf(m_window.presenter); }

private:
    TheoreticalWindow m_window;
    CTheoreticalCycle& m_study = m_window.logic.Study();
};

inline std::vector<forms::testing::OptionSceneRow> StandAloneOptionScenes() {
    using forms::testing::ChoiceRow;
    using namespace stand_alone_corvex_form;
    const forms::Form& form = kStandAloneCorvexForm;
    const auto define = [] { return std::make_unique<StandAloneOpened>(true); };
    const auto save = [] { return std::make_unique<StandAloneOpened>(false); };
    const forms::Choice evaporator{kEvaporatorModeOption};
    return {
        ChoiceRow("StandAloneHumidityVsWetBulb", form, define, {{{kHumidityOption}}, kHumidityEdit},
                  {{{kWetBulbOption}}, kWetBulbEdit},
                  {.typedA = "55", .storedA = 0.55, .typedB = "18", .storedB = 291.15, .beyondA = "150",
                   .refusalA = "Inlet Relative Humidity must be lower than 100.0 %.", .cancels = false}),
        ChoiceRow("StandAloneFaceVelocityVsFlowRate", form, define, {{{kFaceVelocityOption}}, kFaceVelocityEdit},
                  {{{kFlowRateOption}}, kFlowRateEdit},
                  {.typedA = "2.5", .storedA = 2.5, .typedB = "7200", .storedB = 2.0, .beyondA = "31",
                   .refusalA = "Sec. Fluid Face Velocity must be lower than 30.00 m/s.", .cancels = false}),
        ChoiceRow("StandAloneInletSuperheatVsInletTemperature", form, save, {{{kSecondOption}}, kSecondEdit},
                  {{{kFirstOption}}, kFirstEdit},
                  {.typedA = "12", .storedA = 12.0, .typedB = "90", .storedB = 363.15, .beyondA = nullptr,
                   .refusalA = nullptr, .cancels = false}),
        ChoiceRow("StandAloneInletSaturationPressureVsTemperature", form, save,
                  {{{kInletSatPressureOption}}, kFourthEdit}, {{{kInletSatTemperatureOption}}, kThirdEdit},
                  {.typedA = "1800", .storedA = 1.8e6, .typedB = "45", .storedB = 318.15, .beyondA = nullptr,
                   .refusalA = nullptr, .cancels = false}),
        ChoiceRow("StandAloneOutletTemperatureVsSubcooling", form, save, {{{kLastFirstOption}}, kLastFirstEdit},
                  {{{kSubcoolingOption}}, kSubcoolingEdit},
                  {.typedA = "42", .storedA = 315.15, .typedB = "8", .storedB = 8.0, .beyondA = nullptr,
                   .refusalA = nullptr, .cancels = false}),
        ChoiceRow("StandAloneEvaporatorSubcoolingSolvedOrNot", form, save,
                  {{evaporator, {kSolveSubcoolingBox, 1}, {kLastSecondOption}}, kLastSecondEdit},
                  {{evaporator, {kSolveSubcoolingBox, 0}}, 0},
                  {.typedA = "1200", .storedA = 1.2e6, .typedB = "", .storedB = 0, .beyondA = nullptr,
                   .refusalA = nullptr, .cancels = false}),
    };
}

// Judged in view with a new study's other values: a compressor inlet of
// 2 degC is below the evaporator's outlet (0 degC and 5 K of superheat), an
// outlet of -10 degC below the evaporation (0 degC), a valve inlet of 60 degC
// above the condensation (50 degC).
inline std::vector<forms::testing::OptionSceneRow> TheoreticalOptionScenes() {
    using forms::testing::ChoiceRow;
    using namespace theoretical_cycle_form;
    const forms::Form& form = kTheoreticalCycleForm;
    const auto open = [] { return std::make_unique<TheoreticalOpened>(); };
    const forms::Choice catalogue{kCatalogueDataOption};
    return {
        ChoiceRow("TheoreticalInletFixedTemperatureVsAdditionalSuperheat", form, open,
                  {{{kInletFixedTemperatureOption}}, kInletFixedTemperatureEdit},
                  {{{kInletAdditionalSuperheatOption}}, kInletAdditionalSuperheatEdit},
                  {.typedA = "10", .storedA = 283.15, .typedB = "3", .storedB = 3.0, .beyondA = "2",
                   .refusalA = "Inlet Compressor Temperature should be great than 5.00 \xB0"
                               "C.",
                   .cancels = false}),
        ChoiceRow("TheoreticalOutletFixedTemperatureVsFixedSuperheat", form, open,
                  {{{kOutletFixedTemperatureOption}}, kOutletFixedTemperatureEdit},
                  {{{kOutletFixedSuperheatOption}}, kOutletFixedSuperheatEdit},
                  {.typedA = "8", .storedA = 281.15, .typedB = "6", .storedB = 6.0, .beyondA = "-10",
                   .refusalA = "Evaporator Outlet Temperature should be great than Evaporation Temperature.",
                   .cancels = false}),
        ChoiceRow("TheoreticalValveFixedTemperatureVsSubcooling", form, open,
                  {{{kValveFixedTemperatureOption}}, kValveFixedTemperatureEdit},
                  {{{kValveSubcoolingOption}}, kValveSubcoolingEdit},
                  {.typedA = "40", .storedA = 313.15, .typedB = "4", .storedB = 4.0, .beyondA = "60",
                   .refusalA = "Expansion Valve Inlet Temperature should be less than or equal to condensation "
                               "temperature.",
                   .cancels = false}),
        ChoiceRow("TheoreticalSweptVolumeVsCoolingCapacity", form, open, {{{kSweptVolumeOption}}, kSweptVolumeEdit},
                  {{{kCoolingCapacityOption}}, kCoolingCapacityEdit},
                  {.typedA = "36", .storedA = 0.01, .typedB = "15", .storedB = 15000.0, .beyondA = "0",
                   .refusalA = "Swept Volume must be greater than 0.000 m\xB3/h.", .cancels = false}),
        ChoiceRow("TheoreticalUserDefinedVsRatingCondition", form, open,
                  {{catalogue, {kConditionsList, 0}}, kRatingEvaporationTemperatureEdit},
                  {{catalogue, {kConditionsList, 1}}, 0},
                  {.typedA = "-5", .storedA = 268.15, .typedB = "", .storedB = 0, .beyondA = "-200",
                   .refusalA = "Evaporation Temperature must be greater than -98.87 \xB0"
                               "C.",
                   .cancels = false, .chosenOnly = true}),
    };
}

// Each window's rows: SI display units (K of difference, litres, degC).
inline std::vector<forms::testing::OptionSceneRow> StudyOptionScenes() {
    using forms::testing::OptionScene;
    std::vector<forms::testing::OptionSceneRow> rows = {
        {.name = "WorkingCycleCondenserOutlet",
         .make = []() -> std::unique_ptr<OptionScene> { return std::make_unique<CondenserOutletScene>(); },
         .typedA = "25",
         .storedA = 25.0,
         .typedB = "6",
         .storedB = 0.006,
         .beyondA = nullptr,
         .refusalA = nullptr,
         .cancels = false,
         .subDialog = true,
         .form = &working_cycle_form::kWorkingCycleForm,
         .chooses = {working_cycle_form::kCondenserOutletList}},
        {.name = "WorkingCycleExpansionDevice",
         .make = []() -> std::unique_ptr<OptionScene> { return std::make_unique<ExpansionDeviceScene>(); },
         .typedA = "12.5",
         .storedA = 12.5,
         .typedB = "3",
         .storedB = 3.0,
         .beyondA = nullptr,
         .refusalA = nullptr,
         .cancels = false,
         .subDialog = true,
         .form = &working_cycle_form::kWorkingCycleForm,
         .chooses = {working_cycle_form::kExpansionDeviceList}},
        {.name = "StandAloneWorkingMode",
         .make = []() -> std::unique_ptr<OptionScene> { return std::make_unique<WorkingModeScene>(); },
         .typedA = "45",
         .storedA = 318.15,
         .typedB = "5",
         .storedB = 278.15,
         .beyondA = nullptr,
         .refusalA = nullptr,
         .cancels = false,
         .subDialog = true,
         .form = &stand_alone_corvex_form::kStandAloneCorvexForm,
         .chooses = {stand_alone_corvex_form::kCondenserModeOption}},
    };
    for (auto& more : {StandAloneOptionScenes(), TheoreticalOptionScenes()})
        rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

}  // namespace studies::testing
