#pragma once

// The study windows' options as the one table test of options drives them
// (forms/testing/option_scene.h): the working cycle's condenser outlet and
// expansion device, and the stand-alone exchanger's working mode. A study
// window's command that stores is Save, which stores without limit checks
// and writes the file; a study window has no Cancel.

#include <memory>
#include <string>
#include <vector>

#include "forms/testing/option_scene.h"
#include "studies/stored_change_mark.h"
#include "studies/testing/stand_alone_window.h"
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

// Each window's rows: SI display units (K of difference, litres, degC).
inline std::vector<forms::testing::OptionSceneRow> StudyOptionScenes() {
    using forms::testing::OptionScene;
    return {
        {.name = "WorkingCycleCondenserOutlet",
         .make = []() -> std::unique_ptr<OptionScene> { return std::make_unique<CondenserOutletScene>(); },
         .typedA = "25",
         .storedA = 25.0,
         .typedB = "6",
         .storedB = 0.006,
         .beyondA = nullptr,
         .refusalA = nullptr,
         .cancels = false,
         .subDialog = true},
        {.name = "WorkingCycleExpansionDevice",
         .make = []() -> std::unique_ptr<OptionScene> { return std::make_unique<ExpansionDeviceScene>(); },
         .typedA = "12.5",
         .storedA = 12.5,
         .typedB = "3",
         .storedB = 3.0,
         .beyondA = nullptr,
         .refusalA = nullptr,
         .cancels = false,
         .subDialog = true},
        {.name = "StandAloneWorkingMode",
         .make = []() -> std::unique_ptr<OptionScene> { return std::make_unique<WorkingModeScene>(); },
         .typedA = "45",
         .storedA = 318.15,
         .typedB = "5",
         .storedB = 278.15,
         .beyondA = nullptr,
         .refusalA = nullptr,
         .cancels = false,
         .subDialog = true},
    };
}

}  // namespace studies::testing
