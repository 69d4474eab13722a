#pragma once

// The saturation window's series as the one table test of options drives it
// (forms/testing/option_scene.h): the temperature series (A) and the
// pressure series (B) share the step's edit, and Calculate, with the
// property library of a bin/ of its own, is the command that judges and
// stores. The window has no Cancel and no sub-dialog.

#include <memory>
#include <string>
#include <vector>

#include "fluids/testing/property_study.h"
#include "forms/testing/option_scene.h"
#include "platform/archive.h"

namespace fluids::testing {

class SaturationSeriesScene : public forms::testing::OptionScene {
public:
    SaturationSeriesScene() { m_study.OnInitialUpdate(); }

    forms::testing::MemoryFormWindow& Form() override { return m_window.Edits(); }
    int FieldOfA() const override { return SaturationLogic::kStepEdit; }
    void TypeUnderA(const std::string& text) override { m_window.texts[SaturationLogic::kStepEdit] = text; }
    void TypeUnderB(const std::string& text) override { m_window.texts[SaturationLogic::kStepEdit] = text; }
    std::string TextOfA() override { return m_window.EditText(SaturationLogic::kStepEdit); }
    void ChooseA() override { Click(SaturationLogic::kTemperatureRadio); }
    void ChooseB() override { Click(SaturationLogic::kPressureRadio); }
    bool Ok() override { return m_study.OnCalculate(); }
    void Cancel() override {}
    double StoredA() const override { return Value("StepTemp"); }
    double StoredB() const override { return Value("StepPressure"); }
    std::string Record() const override {
        platform::ArchiveWriter writer;
        m_data.SaveToArchive(writer);
        return writer.take();
    }
    std::string LastBox() const override {
        return m_context.presenter.boxes.empty() ? std::string() : m_context.presenter.boxes.back().text;
    }

private:
    // The radio checks itself before its handler runs.
    void Click(int radio) {
        m_window.CheckRadios(radio, radio == SaturationLogic::kTemperatureRadio
                                        ? SaturationLogic::kPressureRadio
                                        : SaturationLogic::kTemperatureRadio);
        m_study.OnSeriesClicked(radio);
    }
    double Value(const char* key) const { return m_data.FindRealVariable(key)->value; }

    StudyBin m_bin;
    StudyContext m_context;
    RecordingWindow m_window;
    ThermolinkTables m_tables;
    SaturationLogic m_study{TestDatabase(), m_window, m_tables};
    CSaturationData& m_data = m_study.Data();
};

// The steps in SI display units (K of difference, kPa); a step of 0 is
// beyond the temperature step's hard minimum (a step must be positive).
inline std::vector<forms::testing::OptionSceneRow> PropertyOptionScenes() {
    return {{.name = "SaturationSeries",
             .make = []() -> std::unique_ptr<forms::testing::OptionScene> {
                 return std::make_unique<SaturationSeriesScene>();
             },
             .typedA = "0.5",
             .storedA = 0.5,
             .typedB = "50",
             .storedB = 5.0e4,
             .beyondA = "0",
             .refusalA = "Step Size must be greater than 0.00 K.",
             .cancels = false}};
}

}  // namespace fluids::testing
