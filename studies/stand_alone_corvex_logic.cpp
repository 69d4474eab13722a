#include "studies/stand_alone_corvex_logic.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "appcore/command_ids.h"
#include "appcore/component_files.h"
#include "appcore/document_files.h"
#include "auxiliary/shared/unit_kinds.h"
#include "components/heat_exchanger.h"
#include "components/secondary_fluid.h"
#include "fluids/refrigerant.h"
#include "fluids/refrigerant_database.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/comparison_predicates.h"
#include "framework/component.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/results_set.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"
#include "studies/dropped_parameters.h"
#include "studies/parametric_study.h"
#include "studies/stand_alone_corvex.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/stored_change_mark.h"

namespace studies {
using namespace studies::stand_alone_corvex_form;

namespace cmd = appcore::cmd;

namespace {

constexpr int kInletNotAboveSaturation = 6002;
constexpr int kInletOutsideRange = 6003;
constexpr int kNotACorvexExchanger = 6001;
constexpr int kStandAloneRefrigerantMissing = 5301;
constexpr int kStandAloneMaxOpenDocuments = 50;
constexpr int kCondenserHint = 4;

// The refrigerant-side edits and their variables by working mode.
struct ConditionEdit {
    int edit;
    int unit;
    const char* condenser;
    const char* evaporator;
};
constexpr ConditionEdit kConditionEdits[] = {
    {kFirstEdit, 2062, "CondInletTemp", "EvapOutletSatTemp"},
    {kSecondEdit, 2063, "CondInletSuperheat", "EvapOutletSatPress"},
    {kThirdEdit, 2064, "CondInletSatTemp", "EvapSuperheat"},
    {kFourthEdit, 2065, "CondInletSatPress", "EvapMassFlowRate"},
    {kSubcoolingEdit, kSubcoolingUnit, "CondSubcooling", "CondSubcooling"},
    {kLastFirstEdit, 2068, "CondOutletTemp", "EvapOutletCondSatTemp"},
    {kLastSecondEdit, 2069, "CondMassFlowRate", "EvapOutletCondSatPress"},
};

framework::CRealVariable* ModeVariable(CStandAloneCorvex& study, bool condenser, const ConditionEdit& edit) {
    return study.FindRealVariable(condenser ? edit.condenser : edit.evaporator);
}

// The option whose choice enables an edit, in each working mode; 0 where the
// mode enables the edit without one.
struct EditOption {
    int edit;
    int condenser;
    int evaporator;
};
constexpr EditOption kEditOptions[] = {
    {kWetBulbEdit, kWetBulbOption, kWetBulbOption},
    {kHumidityEdit, kHumidityOption, kHumidityOption},
    {kFlowRateEdit, kFlowRateOption, kFlowRateOption},
    {kFaceVelocityEdit, kFaceVelocityOption, kFaceVelocityOption},
    {kFirstEdit, kFirstOption, kFirstOption},
    {kSecondEdit, kSecondOption, kSecondOption},
    {kThirdEdit, kInletSatTemperatureOption, 0},
    {kFourthEdit, kInletSatPressureOption, 0},
    {kSubcoolingEdit, kSubcoolingOption, 0},
    {kLastFirstEdit, kLastFirstOption, kLastFirstOption},
    {kLastSecondEdit, kLastSecondOption, kLastSecondOption},
};

struct Texts {
    int id;
    const char* condenser;
    const char* evaporator;
};
constexpr Texts kModeTexts[] = {{kFirstOption, "Inlet Temperature:", "Outlet Sat. Temperature:"},
                                {kSecondOption, "Inlet Superheat:", "Outlet Sat. Presssure:"},
                                {kLastFirstOption, "Outlet Temperature:", "Outlet Cond. Sat. Temp:"},
                                {kLastSecondOption, "Mass Flow Rate:", "Outlet Cond. Sat. Press:"}};
constexpr int kCondenserOnly[] = {kInletSatTemperatureOption, kInletSatPressureOption, kCondenserBlockFrame,
                                  kSubcoolingOption,          kSubcoolingEdit,         kSubcoolingUnit};
constexpr int kEvaporatorOnly[] = {kOutletSuperheatText, kMassFlowText, kSystemFrame, kSolveSubcoolingBox};

}  // namespace

CStandAloneCorvexFVLogic::CStandAloneCorvexFVLogic(forms::FormWindow& form, StandAloneCorvexHost& host,
                                                   appcore::DocumentFiles& files,
                                                   const fluids::CRefrigerantDatabase& database)
    : m_form(form),
      m_host(host),
      m_files(files),
      m_database(database),
      m_documents(StandAloneCorvexFileType(),
                  {.storeControls = [this] { StoreWindow(); },
                   .showStudy = [this] { OnInitialUpdate(); },
                   .setTitle = [this](const std::string& title) { m_host.SetDocumentTitle(title); },
                   .title = [this] { return m_host.DocumentTitle(); },
                   .afterOpen = {},
                   .showLoaded = [this] { ShowLoadedStudy(); },
                   .replacing = [this] { m_host.ReleaseResultsWindows(); },
                   .nameResults = [this](const auto& name) { m_host.NameResultsAfterDocument(name); }},
                  files),
      // Calculate (1036, 32785) is not routed: nothing solves this study
      // here, so the command stays disabled.
      m_commands(m_documents, host,
                 {{.ids = {appcore::cmd::kParametricStudies, appcore::cmd::kToolParametricStudies},
                   .enabled = [this](int) { return m_form.IsChecked(kStandAloneParametricBox); },
                   .run = [this](int) { OnParametricStudies(); }},
                  {.ids = {appcore::cmd::kLastResults, appcore::cmd::kToolLastResults},
                   .enabled = [this](int) { return IsLastResultsEnabled(); },
                   .run = [this](int) { OnLastResults(); }}}) {}

CStandAloneCorvexFVLogic::~CStandAloneCorvexFVLogic() = default;

bool CStandAloneCorvexFVLogic::Condenser() const { return m_form.IsChecked(kCondenserModeOption); }

bool CStandAloneCorvexFVLogic::Checked(int id) const { return m_form.IsChecked(id); }

void CStandAloneCorvexFVLogic::Check(int id, bool checked) { m_form.SetChecked(id, checked); }

void CStandAloneCorvexFVLogic::Changed() { m_host.SetModified(true); }

void CStandAloneCorvexFVLogic::Choose(int option, std::initializer_list<int> others, int edit,
                                      std::initializer_list<int> otherEdits) {
    Check(option, true);
    for (int other : others)
        Check(other, false);
    m_form.SetEnabled(edit, true);
    for (int other : otherEdits)
        m_form.SetEnabled(other, false);
}

void CStandAloneCorvexFVLogic::SetChoice(const char* key, int value) {
    Study().FindIntegerVariable(key)->SetValue(value);
}

// --- refresh ---

void CStandAloneCorvexFVLogic::OnInitialUpdate() {
    m_keptChoices.clear();
    // A study that replaces a locked one starts from a form without locks.
    RestoreEnabling();
    BindExchangerEdits();
    FillSecondaryFluidList();
    ShowExchangerSettings();
    UpdateWorkingMode();
    ShowConditionOptions();
    BindConditionEdits();
    FillRefrigerantList();
    ShowConditionUnits();
}

void CStandAloneCorvexFVLogic::ShowLoadedStudy() {
    m_keptChoices.clear();
    RestoreEnabling();
    BindExchangerEdits();
    ShowExchangerSettings();
    FillSecondaryFluidList();
    BindConditionEdits();
    ShowConditionOptions();
    FillRefrigerantList();
    ShowConditionUnits();
    ApplyParametricLocks();
}

// The air-side rows name the exchanger's variables; the refrigerant side's
// follow the working mode (kConditionEdits).
void CStandAloneCorvexFVLogic::BindExchangerEdits() {
    forms::BindValues(m_form, kStandAloneCorvexForm, *Study().GetExchanger());
}

void CStandAloneCorvexFVLogic::FillSecondaryFluidList() {
    std::vector<std::string> names;
    for (const auto& fluid : Study().GetExchanger()->secondaryFluids)
        names.push_back(fluid->GetName());
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return framework::CompareNoCase(a, b) < 0; });
    const auto air = std::find(names.begin(), names.end(), "Air");
    m_form.FillList(kSecondaryFluidList, names, air == names.end() ? -1 : static_cast<int>(air - names.begin()));
    m_form.SetEnabled(kSecondaryFluidList, false);
}

void CStandAloneCorvexFVLogic::FillRefrigerantList() {
    std::vector<std::string> names;
    for (const auto& refrigerant : m_database.GetRefrigerants())
        names.push_back(refrigerant->GetName());
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return framework::CompareNoCase(a, b) < 0; });
    const std::string& stored = Study().FindStringVariable("Refrigerant")->value;
    m_form.FillList(kStandAloneRefrigerantList, names,
                    stored.empty() ? -1 : framework::FindPrefixIgnoringCase(names, stored));
}

void CStandAloneCorvexFVLogic::BindConditionEdits() {
    const bool condenser = Condenser();
    for (const ConditionEdit& edit : kConditionEdits)
        m_form.Bind(edit.edit, ModeVariable(Study(), condenser, edit));
}

void CStandAloneCorvexFVLogic::ShowConditionUnits() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const bool condenser = Condenser();
    for (const ConditionEdit& edit : kConditionEdits) {
        if (!condenser && edit.edit == kSubcoolingEdit)
            continue;
        if (const framework::CVariable* variable = m_form.BoundVariable(edit.edit))
            m_form.SetText(edit.unit, variable->GetUnitName(units));
    }
}

void CStandAloneCorvexFVLogic::LayOutWorkingMode() {
    const bool condenser = Condenser();
    for (const Texts& texts : kModeTexts)
        m_form.SetText(texts.id, condenser ? texts.condenser : texts.evaporator);
    for (int id : kCondenserOnly)
        m_form.SetShown(id, condenser);
    for (int id : kEvaporatorOnly)
        m_form.SetShown(id, !condenser);
}

void CStandAloneCorvexFVLogic::UpdateWorkingMode() {
    LayOutWorkingMode();
    BindConditionEdits();
    ShowConditionUnits();
    ShowConditionOptions();
}

void CStandAloneCorvexFVLogic::ShowConditionOptions() {
    for (const ConditionEdit& edit : kConditionEdits)
        m_form.SetEnabled(edit.edit, false);
    const CStandAloneCorvex& study = Study();
    // A choice kept when the mode was left is shown again, and the radios
    // hold it from then on.
    const auto choice = [&](const char* key) {
        const auto kept = m_keptChoices.find(key);
        if (kept == m_keptChoices.end())
            return study.FindIntegerVariable(key)->value;
        const int value = kept->second;
        m_keptChoices.erase(kept);
        return value;
    };
    if (Condenser()) {
        if (choice("CondInlet") == 0)
            Choose(kFirstOption, {kSecondOption}, kFirstEdit, {kSecondEdit});
        else
            Choose(kSecondOption, {kFirstOption}, kSecondEdit, {kFirstEdit});
        if (choice("CondInletSat") == 0)
            Choose(kInletSatTemperatureOption, {kInletSatPressureOption}, kThirdEdit, {kFourthEdit});
        else
            Choose(kInletSatPressureOption, {kInletSatTemperatureOption}, kFourthEdit, {kThirdEdit});
        for (int option : {kSubcoolingOption, kLastFirstOption, kLastSecondOption})
            m_form.SetEnabled(option, true);
        switch (choice("CondOutlet")) {
            case 0:
                Choose(kSubcoolingOption, {kLastFirstOption, kLastSecondOption}, kSubcoolingEdit,
                       {kLastFirstEdit, kLastSecondEdit});
                break;
            case 1:
                Choose(kLastFirstOption, {kSubcoolingOption, kLastSecondOption}, kLastFirstEdit,
                       {kSubcoolingEdit, kLastSecondEdit});
                break;
            case 2:
                Choose(kLastSecondOption, {kSubcoolingOption, kLastFirstOption}, kLastSecondEdit,
                       {kSubcoolingEdit, kLastFirstEdit});
                break;
            default:
                break;
        }
        return;
    }
    if (choice("EvapOutletSat") == 0)
        Choose(kFirstOption, {kSecondOption}, kFirstEdit, {kSecondEdit});
    else
        Choose(kSecondOption, {kFirstOption}, kSecondEdit, {kFirstEdit});
    m_form.SetEnabled(kThirdEdit, true);
    m_form.SetEnabled(kFourthEdit, true);
    const bool firstOutlet = choice("EvapOutletCondSat") == 0;
    if (choice("EvapCheckCondSubcooling") == 0) {
        Check(kSolveSubcoolingBox, false);
        for (int id : {kLastFirstOption, kLastSecondOption, kLastFirstEdit, kLastSecondEdit})
            m_form.SetEnabled(id, false);
        Check(kLastFirstOption, firstOutlet);
        Check(kLastSecondOption, !firstOutlet);
        return;
    }
    Check(kSolveSubcoolingBox, true);
    m_form.SetEnabled(kLastFirstOption, true);
    m_form.SetEnabled(kLastSecondOption, true);
    if (firstOutlet)
        Choose(kLastFirstOption, {kLastSecondOption}, kLastFirstEdit, {kLastSecondEdit});
    else
        Choose(kLastSecondOption, {kLastFirstOption}, kLastSecondEdit, {kLastFirstEdit});
}

void CStandAloneCorvexFVLogic::ShowExchangerSettings() {
    const components::CHeatExchanger& exchanger = *Study().GetExchanger();
    const bool condenser = exchanger.FindIntegerVariable("Type")->value == 0;
    Check(kCondenserModeOption, condenser);
    Check(kEvaporatorModeOption, !condenser);
    UpdateWorkingMode();
    OnOption(exchanger.FindIntegerVariable("InletAir")->value == 1 ? kWetBulbOption : kHumidityOption);
    OnOption(exchanger.FindStringVariable("SecFluidFlowInlet")->value == "FlowRate" ? kFlowRateOption
                                                                                    : kFaceVelocityOption);
    Check(kStandardDensityBox, exchanger.FindIntegerVariable("StandardConditions")->value == 1);
    m_parametrics = Study().FindIntegerVariable("Parametrics")->value == 1;
    Check(kStandAloneParametricBox, m_parametrics);
}

// --- option rules and locks ---

void CStandAloneCorvexFVLogic::OnOption(int id) {
    switch (id) {
        case kCondenserModeOption:
        case kEvaporatorModeOption: {
            const bool condenser = id == kCondenserModeOption;
            Check(kCondenserModeOption, condenser);
            Check(kEvaporatorModeOption, !condenser);
            const ConditionEdit& first = kConditionEdits[0];
            if (m_form.BoundVariable(first.edit) == ModeVariable(Study(), condenser, first))
                break;
            KeepModeChoices(!condenser);
            LayOutWorkingMode();
            for (const ConditionEdit& edit : kConditionEdits)
                m_form.BindOption(edit.edit, ModeVariable(Study(), condenser, edit));
            ShowConditionUnits();
            ShowConditionOptions();
            break;
        }
        case kWetBulbOption:
            Choose(kWetBulbOption, {kHumidityOption}, kWetBulbEdit, {kHumidityEdit});
            break;
        case kHumidityOption:
            Choose(kHumidityOption, {kWetBulbOption}, kHumidityEdit, {kWetBulbEdit});
            break;
        case kFlowRateOption:
            Choose(kFlowRateOption, {kFaceVelocityOption}, kFlowRateEdit, {kFaceVelocityEdit});
            break;
        case kFaceVelocityOption:
            Choose(kFaceVelocityOption, {kFlowRateOption}, kFaceVelocityEdit, {kFlowRateEdit});
            break;
        case kFirstOption:
            Choose(kFirstOption, {kSecondOption}, kFirstEdit, {kSecondEdit});
            break;
        case kSecondOption:
            Choose(kSecondOption, {kFirstOption}, kSecondEdit, {kFirstEdit});
            break;
        case kInletSatTemperatureOption:
            Choose(kInletSatTemperatureOption, {kInletSatPressureOption}, kThirdEdit, {kFourthEdit});
            break;
        case kInletSatPressureOption:
            Choose(kInletSatPressureOption, {kInletSatTemperatureOption}, kFourthEdit, {kThirdEdit});
            break;
        case kSubcoolingOption:
            Choose(kSubcoolingOption, {kLastFirstOption, kLastSecondOption}, kSubcoolingEdit,
                   {kLastFirstEdit, kLastSecondEdit});
            break;
        case kLastFirstOption:
            Choose(kLastFirstOption, {kSubcoolingOption, kLastSecondOption}, kLastFirstEdit,
                   {kSubcoolingEdit, kLastSecondEdit});
            break;
        case kLastSecondOption:
            Choose(kLastSecondOption, {kSubcoolingOption, kLastFirstOption}, kLastSecondEdit,
                   {kSubcoolingEdit, kLastFirstEdit});
            break;
        default:
            return;
    }
}

void CStandAloneCorvexFVLogic::OnSolveSubcooling() {
    const bool checked = Checked(kSolveSubcoolingBox);
    m_form.SetEnabled(kLastFirstOption, checked);
    m_form.SetEnabled(kLastSecondOption, checked);
    if (checked) {
        m_form.SetEnabled(Checked(kLastFirstOption) ? kLastFirstEdit : kLastSecondEdit, true);
    } else {
        m_form.SetEnabled(kLastFirstEdit, false);
        m_form.SetEnabled(kLastSecondEdit, false);
    }
}

void CStandAloneCorvexFVLogic::KeepModeChoices(bool condenser) {
    const auto keep = [&](const char* key, std::initializer_list<int> options) {
        int index = 0;
        for (int option : options) {
            if (Checked(option)) {
                m_keptChoices[key] = index;
                return;
            }
            ++index;
        }
    };
    if (condenser) {
        keep("CondInlet", {kFirstOption, kSecondOption});
        keep("CondInletSat", {kInletSatTemperatureOption, kInletSatPressureOption});
        keep("CondOutlet", {kSubcoolingOption, kLastFirstOption, kLastSecondOption});
        return;
    }
    keep("EvapOutletSat", {kFirstOption, kSecondOption});
    m_keptChoices["EvapCheckCondSubcooling"] = Checked(kSolveSubcoolingBox) ? 1 : 0;
    keep("EvapOutletCondSat", {kLastFirstOption, kLastSecondOption});
}

void CStandAloneCorvexFVLogic::StoreKeptChoices() {
    for (const auto& [key, value] : m_keptChoices)
        SetChoice(key.c_str(), value);
}

void CStandAloneCorvexFVLogic::Lock(int edit, std::initializer_list<int> controls) {
    m_form.DisableIfVaried(edit);
    if (!m_form.IsEnabled(edit))
        for (int control : controls)
            m_form.SetEnabled(control, false);
}

void CStandAloneCorvexFVLogic::ApplyParametricLocks() {
    if (!Checked(kStandAloneParametricBox))
        return;
    const bool condenser = Condenser();
    Lock(kAirInletTemperatureEdit, {});
    if (Checked(kWetBulbOption))
        Lock(kWetBulbEdit, {kWetBulbOption, kHumidityOption});
    if (Checked(kHumidityOption))
        Lock(kHumidityEdit, {kWetBulbOption, kHumidityOption});
    Lock(kAtmosphericPressureEdit, {});
    if (Checked(kFlowRateOption))
        Lock(kFlowRateEdit, {kFlowRateOption, kFaceVelocityOption});
    if (Checked(kFaceVelocityOption))
        Lock(kFaceVelocityEdit, {kFlowRateOption, kFaceVelocityOption});
    if (Study().FindStringVariable("Refrigerant")->varied)
        for (int id : {kStandAloneRefrigerantList, kCondenserModeOption, kEvaporatorModeOption})
            m_form.SetEnabled(id, false);
    if (Checked(kFirstOption))
        Lock(kFirstEdit, {kFirstOption, kSecondOption, kCondenserModeOption, kEvaporatorModeOption});
    if (Checked(kSecondOption))
        Lock(kSecondEdit, {kFirstOption, kSecondOption, kCondenserModeOption, kEvaporatorModeOption});
    if (condenser) {
        const std::initializer_list<int> inletSat = {kInletSatTemperatureOption, kInletSatPressureOption,
                                                     kCondenserModeOption, kEvaporatorModeOption};
        if (Checked(kInletSatTemperatureOption))
            Lock(kThirdEdit, inletSat);
        if (Checked(kInletSatPressureOption))
            Lock(kFourthEdit, inletSat);
        const std::initializer_list<int> outlet = {kSubcoolingOption, kLastFirstOption, kLastSecondOption,
                                                   kCondenserModeOption, kEvaporatorModeOption};
        if (Checked(kSubcoolingOption))
            Lock(kSubcoolingEdit, outlet);
        if (Checked(kLastFirstOption))
            Lock(kLastFirstEdit, outlet);
        if (Checked(kLastSecondOption))
            Lock(kLastSecondEdit, outlet);
        return;
    }
    Lock(kThirdEdit, {});
    Lock(kFourthEdit, {});
    if (!Checked(kSolveSubcoolingBox))
        return;
    const std::initializer_list<int> outlet = {kLastFirstOption, kLastSecondOption, kCondenserModeOption,
                                               kEvaporatorModeOption};
    if (Checked(kLastFirstOption))
        Lock(kLastFirstEdit, outlet);
    if (Checked(kLastSecondOption))
        Lock(kLastSecondEdit, outlet);
}

void CStandAloneCorvexFVLogic::RestoreEnabling() {
    for (int id :
         {kWetBulbOption, kHumidityOption, kFlowRateOption, kFaceVelocityOption, kCondenserModeOption,
          kEvaporatorModeOption, kSecondOption, kFirstOption, kInletSatPressureOption, kInletSatTemperatureOption})
        m_form.SetEnabled(id, true);
    const bool evaporator = m_form.IsShown(kSolveSubcoolingBox);
    if (evaporator) {
        if (Checked(kSolveSubcoolingBox)) {
            m_form.SetEnabled(kLastFirstOption, true);
            m_form.SetEnabled(kLastSecondOption, true);
        }
    } else {
        for (int id : {kLastFirstOption, kLastSecondOption, kSubcoolingOption})
            m_form.SetEnabled(id, true);
    }
    m_form.SetEnabled(kAirInletTemperatureEdit, true);
    OnOption(Checked(kWetBulbOption) ? kWetBulbOption : kHumidityOption);
    m_form.SetEnabled(kAtmosphericPressureEdit, true);
    OnOption(Checked(kFlowRateOption) ? kFlowRateOption : kFaceVelocityOption);
    m_form.SetEnabled(kStandAloneRefrigerantList, true);
    if (!evaporator) {
        OnOption(Checked(kFirstOption) ? kFirstOption : kSecondOption);
        OnOption(Checked(kInletSatTemperatureOption) ? kInletSatTemperatureOption : kInletSatPressureOption);
        for (int id : {kSubcoolingOption, kLastFirstOption, kLastSecondOption})
            m_form.SetEnabled(id, true);
        for (int id : {kSubcoolingOption, kLastFirstOption, kLastSecondOption})
            if (Checked(id))
                OnOption(id);
        return;
    }
    OnOption(Checked(kFirstOption) ? kFirstOption : kSecondOption);
    m_form.SetEnabled(kThirdEdit, true);
    m_form.SetEnabled(kFourthEdit, true);
    const bool first = Checked(kLastFirstOption);
    if (Checked(kSolveSubcoolingBox)) {
        m_form.SetEnabled(kLastFirstOption, true);
        m_form.SetEnabled(kLastSecondOption, true);
        Check(kLastFirstOption, first);
        Check(kLastSecondOption, !first);
        m_form.SetEnabled(kLastFirstEdit, first);
        m_form.SetEnabled(kLastSecondEdit, !first);
    } else {
        for (int id : {kLastFirstOption, kLastSecondOption, kLastFirstEdit, kLastSecondEdit})
            m_form.SetEnabled(id, false);
        Check(kLastFirstOption, first);
        Check(kLastSecondOption, !first);
    }
}

void CStandAloneCorvexFVLogic::OnEnableParametrics() {
    const StoredChangeMark mark(&Study(), [this] { Changed(); });
    if (Checked(kStandAloneParametricBox)) {
        m_parametrics = true;
        StoreOptions();
        std::vector<framework::VariableEntry>& inactive = Study().GetInactiveVaried();
        inactive.clear();
        Study().GetInactiveVariedVariables(inactive);
        const std::vector<framework::VariableEntry> copy = inactive;
        if (ConfirmDropInactiveVariables(copy)) {
            ApplyParametricLocks();
        } else {
            Check(kStandAloneParametricBox, false);
            m_parametrics = false;
        }
    } else {
        m_parametrics = false;
        RestoreEnabling();
    }
    // The study holds the box as it is now, so that a No leaves it as it was.
    Study().FindIntegerVariable("Parametrics")->SetValue(m_parametrics ? 1 : 0);
}

bool CStandAloneCorvexFVLogic::ConfirmDropInactiveVariables(const std::vector<framework::VariableEntry>& dropped) {
    return ConfirmDroppedParameters(dropped, [this] { return Study().GetCaseCount(); });
}

// --- storing and checking ---

void CStandAloneCorvexFVLogic::StoreExchangerSettings() {
    CStandAloneCorvex& study = Study();
    components::CHeatExchanger& exchanger = *study.GetExchanger();
    study.FindIntegerVariable("Parametrics")->SetValue(m_parametrics ? 1 : 0);
    exchanger.FindIntegerVariable("Type")->SetValue(Checked(kCondenserModeOption) ? 0 : 1);
    m_form.Store(kAirInletTemperatureEdit);
    if (Checked(kWetBulbOption)) {
        exchanger.FindIntegerVariable("InletAir")->SetValue(1);
        m_form.Store(kWetBulbEdit);
    }
    if (Checked(kHumidityOption)) {
        exchanger.FindIntegerVariable("InletAir")->SetValue(0);
        m_form.Store(kHumidityEdit);
    }
    m_form.Store(kAtmosphericPressureEdit);
    exchanger.FindIntegerVariable("StandardConditions")->SetValue(Checked(kStandardDensityBox) ? 1 : 0);
    if (Checked(kFlowRateOption)) {
        exchanger.FindStringVariable("SecFluidFlowInlet")->SetValue("FlowRate");
        m_form.Store(kFlowRateEdit);
    }
    if (Checked(kFaceVelocityOption)) {
        exchanger.FindStringVariable("SecFluidFlowInlet")->SetValue("InletVeloc");
        m_form.Store(kFaceVelocityEdit);
    }
}

void CStandAloneCorvexFVLogic::StoreConditions() {
    CStandAloneCorvex& study = Study();
    study.FindIntegerVariable("Parametrics")->SetValue(m_parametrics ? 1 : 0);
    // A refrigerant this installation lacks shows no selection and is kept.
    if (m_form.ListIndex(kStandAloneRefrigerantList) >= 0)
        study.FindStringVariable("Refrigerant")->SetValue(m_form.Text(kStandAloneRefrigerantList));
    const auto storeIf = [&](int option, const char* key, int value, int edit) {
        if (!Checked(option))
            return;
        SetChoice(key, value);
        m_form.Store(edit);
    };
    if (Checked(kCondenserModeOption)) {
        storeIf(kFirstOption, "CondInlet", 0, kFirstEdit);
        storeIf(kSecondOption, "CondInlet", 1, kSecondEdit);
        storeIf(kInletSatTemperatureOption, "CondInletSat", 0, kThirdEdit);
        storeIf(kInletSatPressureOption, "CondInletSat", 1, kFourthEdit);
        storeIf(kSubcoolingOption, "CondOutlet", 0, kSubcoolingEdit);
        storeIf(kLastFirstOption, "CondOutlet", 1, kLastFirstEdit);
        storeIf(kLastSecondOption, "CondOutlet", 2, kLastSecondEdit);
        return;
    }
    storeIf(kFirstOption, "EvapOutletSat", 0, kFirstEdit);
    storeIf(kSecondOption, "EvapOutletSat", 1, kSecondEdit);
    m_form.Store(kThirdEdit);
    m_form.Store(kFourthEdit);
    if (Checked(kSolveSubcoolingBox)) {
        SetChoice("EvapCheckCondSubcooling", 1);
        storeIf(kLastFirstOption, "EvapOutletCondSat", 0, kLastFirstEdit);
        storeIf(kLastSecondOption, "EvapOutletCondSat", 1, kLastSecondEdit);
    } else {
        SetChoice("EvapCheckCondSubcooling", 0);
    }
}

void CStandAloneCorvexFVLogic::StoreOptions() {
    CStandAloneCorvex& study = Study();
    components::CHeatExchanger& exchanger = *study.GetExchanger();
    study.FindIntegerVariable("Parametrics")->SetValue(m_parametrics ? 1 : 0);
    const bool condenser = Checked(kCondenserModeOption);
    exchanger.FindIntegerVariable("Type")->SetValue(condenser ? 0 : 1);
    exchanger.FindIntegerVariable("InletAir")->SetValue(Checked(kWetBulbOption) ? 1 : 0);
    exchanger.FindStringVariable("SecFluidFlowInlet")
        ->SetValue(Checked(kFlowRateOption) ? "FlowRate" : "InletVeloc");
    SetChoice(condenser ? "CondInlet" : "EvapOutletSat", Checked(kFirstOption) ? 0 : 1);
    if (condenser) {
        SetChoice("CondInletSat", Checked(kInletSatTemperatureOption) ? 0 : 1);
        if (Checked(kSubcoolingOption))
            SetChoice("CondOutlet", 0);
        if (Checked(kLastFirstOption))
            SetChoice("CondOutlet", 1);
        if (Checked(kLastSecondOption))
            SetChoice("CondOutlet", 2);
        return;
    }
    if (Checked(kSolveSubcoolingBox)) {
        SetChoice("EvapCheckCondSubcooling", 1);
        SetChoice("EvapOutletCondSat", Checked(kLastFirstOption) ? 0 : 1);
    } else {
        SetChoice("EvapCheckCondSubcooling", 0);
    }
}

bool CStandAloneCorvexFVLogic::CheckInputs() {
    std::vector<int> ids = {kAirInletTemperatureEdit};
    const auto addIf = [&](int option, int edit) {
        if (Checked(option))
            ids.push_back(edit);
    };
    addIf(kWetBulbOption, kWetBulbEdit);
    addIf(kHumidityOption, kHumidityEdit);
    ids.push_back(kAtmosphericPressureEdit);
    addIf(kFlowRateOption, kFlowRateEdit);
    addIf(kFaceVelocityOption, kFaceVelocityEdit);
    addIf(kFirstOption, kFirstEdit);
    addIf(kSecondOption, kSecondEdit);
    if (Condenser()) {
        addIf(kInletSatTemperatureOption, kThirdEdit);
        addIf(kInletSatPressureOption, kFourthEdit);
        addIf(kSubcoolingOption, kSubcoolingEdit);
        addIf(kLastFirstOption, kLastFirstEdit);
        addIf(kLastSecondOption, kLastSecondEdit);
    } else {
        ids.push_back(kThirdEdit);
        ids.push_back(kFourthEdit);
        if (Checked(kSolveSubcoolingBox)) {
            addIf(kLastFirstOption, kLastFirstEdit);
            addIf(kLastSecondOption, kLastSecondEdit);
        }
    }
    return m_form.CheckLimits(ids, m_parametrics);
}

bool CStandAloneCorvexFVLogic::CheckCondenserTemperatures() {
    if (!Condenser())
        return true;
    // The numbers the edits stand for, in display units, after their limits
    // passed; a check whose numbers an edit left empty by the program does
    // not hold lets the other checks decide.
    const std::optional<double> inlet = m_form.ReadNumber(kFirstEdit).Display();
    const std::optional<double> saturation = m_form.ReadNumber(kThirdEdit).Display();
    const std::optional<double> superheat = m_form.ReadNumber(kSecondEdit).Display();
    const fluids::CRefrigerant* refrigerant = m_database.Find(m_form.Text(kStandAloneRefrigerantList));
    if (refrigerant == nullptr) {
        framework::ShowErrorMessage(kStandAloneRefrigerantMissing);
        m_form.Focus(kStandAloneRefrigerantList);
        return false;
    }
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const double minimum = units.ToDisplay(refrigerant->GetReal("TempSubEnfriado"), auxiliary::kUnitTemperature);
    const double maximum = units.ToDisplay(refrigerant->GetReal("TempSobreCalentado"), auxiliary::kUnitTemperature);
    if (Checked(kFirstOption) && Checked(kInletSatTemperatureOption) && inlet && saturation &&
        !(*inlet > *saturation)) {
        framework::ShowErrorMessage(kInletNotAboveSaturation);
        return false;
    }
    if (Checked(kInletSatTemperatureOption) && Checked(kSecondOption) && saturation && superheat) {
        const double inletTemperature = *saturation + *superheat;
        if (!(inletTemperature > minimum && inletTemperature < maximum)) {
            framework::ShowErrorMessage(kInletOutsideRange);
            return false;
        }
    }
    return true;
}

std::vector<int> CStandAloneCorvexFVLogic::ValueEdits() {
    return forms::ControlsOf(kStandAloneCorvexForm, forms::Kind::Value);
}

int CStandAloneCorvexFVLogic::BringIntoView(const forms::TypedValue& value) {
    // The working mode whose variable the value belongs to: a condition of
    // the mode not shown, or the subcooling edit that the evaporator hides.
    bool condenser = Condenser();
    for (const ConditionEdit& edit : kConditionEdits) {
        if (edit.edit != value.edit)
            continue;
        if (ModeVariable(Study(), condenser, edit) != value.variable || !m_form.IsShown(edit.edit))
            condenser = !condenser;
    }
    const int mode = condenser ? kCondenserModeOption : kEvaporatorModeOption;
    if (!Checked(mode)) {
        if (!m_form.IsEnabled(mode))
            return 0;
        OnOption(mode);
    }
    for (const EditOption& choice : kEditOptions) {
        const int option = condenser ? choice.condenser : choice.evaporator;
        if (choice.edit != value.edit || option == 0)
            continue;
        // The evaporator's outlet options are the subcooling box's.
        if (!condenser && !Checked(kSolveSubcoolingBox) &&
            (option == kLastFirstOption || option == kLastSecondOption)) {
            Check(kSolveSubcoolingBox, true);
            OnSolveSubcooling();
        }
        if (Checked(option))
            continue;
        // An option the parametric locks hold stays as it is.
        if (!m_form.IsEnabled(option))
            return 0;
        OnOption(option);
    }
    return m_form.BoundVariable(value.edit) == value.variable ? value.edit : 0;
}

void CStandAloneCorvexFVLogic::StoreWindow() {
    StoreExchangerSettings();
    StoreConditions();
    StoreKeptChoices();
    m_form.StoreTypedOutOfView(ValueEdits());
}

void CStandAloneCorvexFVLogic::OnDefineExchanger() {
    if (!CheckInputs() || !CheckCondenserTemperatures() ||
        !m_form.CheckTypedOutOfView(ValueEdits(), m_parametrics,
                                    [this](const forms::TypedValue& value) { return BringIntoView(value); }))
        return;
    StoreExchangerSettings();
    const StoredChangeMark mark(&Study(), [this] { Changed(); });
    components::CHeatExchanger& exchanger = *Study().GetExchanger();
    m_host.DefineExchanger(exchanger, exchanger.FindIntegerVariable("Type")->value + kCondenserHint, m_parametrics);
}

void CStandAloneCorvexFVLogic::OnLoadExchanger() {
    const StoredChangeMark mark(&Study(), [this] { Changed(); });
    components::CHeatExchanger loaded("Corvex");
    const std::string path = appcore::ChooseComponentFileToOpen(m_files, appcore::ExchangerFileType());
    if (path.empty())
        return;
    // A file that cannot be opened is reported as one that cannot be read,
    // not as an exchanger of another type.
    if (!appcore::LoadComponentFile(loaded, path))
        return;
    if (loaded.FindStringVariable("ExchangerType")->value != "Corvex") {
        framework::ShowErrorMessage(kNotACorvexExchanger);
        return;
    }
    components::CHeatExchanger& exchanger = *Study().GetExchanger();
    // The file's values replace every one of the exchanger's. A series the
    // study varies stays where the new exchanger takes it (the same
    // variable, used by the new exchanger's configuration); the others go,
    // and so do the file's own series (another study's cases) that the
    // study does not vary. Those that go are asked about first, each
    // parameter named once. The study's exchanger always works with the
    // air's flow given (OutletFlow 1), and the file's is judged so.
    loaded.FindIntegerVariable("OutletFlow")->value = 1;
    std::vector<framework::VariableEntry> used;
    loaded.GetActiveVariables(used);
    const auto among = [](const std::vector<framework::VariableEntry>& entries,
                          const framework::VariableEntry& entry) {
        return std::any_of(entries.begin(), entries.end(), [&](const framework::VariableEntry& other) {
            return other.kind == entry.kind && other.variable->key == entry.variable->key;
        });
    };
    std::vector<framework::VariableEntry> kept;
    std::vector<framework::VariableEntry> dropped;
    for (const framework::VariableEntry& entry : exchanger.GetIndex())
        if (entry.variable->varied)
            (among(used, entry) && entry.variable->parametric ? kept : dropped).push_back(entry);
    for (const framework::VariableEntry& entry : loaded.GetIndex())
        if (entry.variable->varied && !among(kept, entry) && !among(dropped, entry))
            dropped.push_back(entry);
    if (!ConfirmDropInactiveVariables(dropped))
        return;
    const int cases = Study().GetCaseCount();
    loaded.TransferSeries(kept);
    exchanger.CopyFrom(loaded);
    // Every value that is not varied holds one case per case of the study
    // while the study varies any. A study that varies nothing keeps the
    // file's values as they are, so that loading the exchanger it holds
    // changes nothing.
    if (Study().CountVariedVariables() > 0)
        exchanger.SetCaseCount(cases);
    BindExchangerEdits();
    FillSecondaryFluidList();
    ShowExchangerSettings();
    // The locks follow what is still varied.
    RestoreEnabling();
    ApplyParametricLocks();
}

void CStandAloneCorvexFVLogic::OnParametricStudies() {
    // Case 1 of the dialog is what the window shows.
    StoreWindow();
    const StoredChangeMark mark(&Study(), [this] { Changed(); });
    CParametricStudy record;
    record.SetStandAloneCorvex(Study());
    m_host.EditParametricStudy(record);
    RestoreEnabling();
    ApplyParametricLocks();
}

bool CStandAloneCorvexFVLogic::Save() { return m_commands.Save(); }

bool CStandAloneCorvexFVLogic::IsLastResultsEnabled() const {
    return m_documents.study().GetResults() != nullptr && m_host.OpenDocumentCount() < kStandAloneMaxOpenDocuments;
}

void CStandAloneCorvexFVLogic::OnLastResults() {
    framework::CResultsSet* results = Study().GetResults();
    if (results == nullptr)
        return;
    results->SetName("StandAlone");
    m_host.OpenResults(*results);
}

}  // namespace studies
