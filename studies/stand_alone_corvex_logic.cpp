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

// The radios' captions of the working mode.
struct Texts {
    int id;
    const char* condenser;
    const char* evaporator;
};
constexpr Texts kModeTexts[] = {{kFirstOption, "Inlet Temperature:", "Outlet Sat. Temperature:"},
                                {kSecondOption, "Inlet Superheat:", "Outlet Sat. Presssure:"},
                                {kLastFirstOption, "Outlet Temperature:", "Outlet Cond. Sat. Temp:"},
                                {kLastSecondOption, "Mass Flow Rate:", "Outlet Cond. Sat. Press:"}};

// The exchanger's edits: what Define stores.
const std::vector<int> kExchangerEdits = {kAirInletTemperatureEdit, kWetBulbEdit,  kHumidityEdit,
                                          kAtmosphericPressureEdit, kFlowRateEdit, kFaceVelocityEdit};
// The refrigerant side's edits, which the working mode binds.
const std::vector<int> kConditionEdits = {kFirstEdit,      kSecondEdit,    kThirdEdit,     kFourthEdit,
                                          kSubcoolingEdit, kLastFirstEdit, kLastSecondEdit};
// Every control a parametric lock may hold.
constexpr int kLockable[] = {kAirInletTemperatureEdit,
                             kWetBulbEdit,
                             kHumidityEdit,
                             kAtmosphericPressureEdit,
                             kFlowRateEdit,
                             kFaceVelocityEdit,
                             kFirstEdit,
                             kSecondEdit,
                             kThirdEdit,
                             kFourthEdit,
                             kSubcoolingEdit,
                             kLastFirstEdit,
                             kLastSecondEdit,
                             kWetBulbOption,
                             kHumidityOption,
                             kFlowRateOption,
                             kFaceVelocityOption,
                             kCondenserModeOption,
                             kEvaporatorModeOption,
                             kFirstOption,
                             kSecondOption,
                             kInletSatTemperatureOption,
                             kInletSatPressureOption,
                             kSubcoolingOption,
                             kLastFirstOption,
                             kLastSecondOption,
                             kStandAloneRefrigerantList};

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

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
                   .run = [this](int) { OnLastResults(); }}}) {
    m_form.OnChosen(kCondenserModeOption, [this] { OnModeChosen(); });
    m_form.OnChosen(kEvaporatorModeOption, [this] { OnModeChosen(); });
}

CStandAloneCorvexFVLogic::~CStandAloneCorvexFVLogic() = default;

bool CStandAloneCorvexFVLogic::Condenser() const { return m_form.IsChecked(kCondenserModeOption); }

bool CStandAloneCorvexFVLogic::Checked(int id) const { return m_form.IsChecked(id); }

void CStandAloneCorvexFVLogic::Changed() { m_host.SetModified(true); }

void CStandAloneCorvexFVLogic::SetChoice(const char* key, int value) {
    Study().FindIntegerVariable(key)->SetValue(value);
}

// --- refresh ---

void CStandAloneCorvexFVLogic::OnInitialUpdate() { ShowStudy(); }

void CStandAloneCorvexFVLogic::ShowLoadedStudy() { ShowStudy(); }

void CStandAloneCorvexFVLogic::ShowStudy() {
    m_keptChoices.clear();
    // A study that replaces a locked one starts from a form without locks.
    RestoreEnabling();
    BindExchangerEdits();
    FillSecondaryFluidList();
    ShowExchangerChoices();
    m_condenserShown = Condenser();
    LayOutWorkingMode();
    ShowConditionChoices();
    m_form.OpenOptions([this](int, const char* key, forms::Binding) -> framework::CVariable* {
        return Study().FindRealVariable(key);
    });
    FillRefrigerantList();
    ApplyParametricLocks();
}

// The air-side rows name the exchanger's variables; the refrigerant side's
// are the working mode's (the form's option rows).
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

void CStandAloneCorvexFVLogic::ShowExchangerChoices() {
    const components::CHeatExchanger& exchanger = *Study().GetExchanger();
    const bool condenser = exchanger.FindIntegerVariable("Type")->value == 0;
    m_form.SetChecked(kCondenserModeOption, condenser);
    m_form.SetChecked(kEvaporatorModeOption, !condenser);
    const bool wetBulb = exchanger.FindIntegerVariable("InletAir")->value == 1;
    m_form.SetChecked(kWetBulbOption, wetBulb);
    m_form.SetChecked(kHumidityOption, !wetBulb);
    const bool flowRate = exchanger.FindStringVariable("SecFluidFlowInlet")->value == "FlowRate";
    m_form.SetChecked(kFlowRateOption, flowRate);
    m_form.SetChecked(kFaceVelocityOption, !flowRate);
    m_form.SetChecked(kStandardDensityBox, exchanger.FindIntegerVariable("StandardConditions")->value == 1);
    m_parametrics = Study().FindIntegerVariable("Parametrics")->value == 1;
    m_form.SetChecked(kStandAloneParametricBox, m_parametrics);
}

void CStandAloneCorvexFVLogic::LayOutWorkingMode() {
    const bool condenser = Condenser();
    for (const Texts& texts : kModeTexts)
        m_form.SetText(texts.id, condenser ? texts.condenser : texts.evaporator);
}

void CStandAloneCorvexFVLogic::ShowConditionChoices() {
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
    const auto check = [this](int chosen, std::initializer_list<int> others) {
        m_form.SetChecked(chosen, true);
        for (int other : others)
            m_form.SetChecked(other, false);
    };
    if (Condenser()) {
        if (choice("CondInlet") == 0)
            check(kFirstOption, {kSecondOption});
        else
            check(kSecondOption, {kFirstOption});
        if (choice("CondInletSat") == 0)
            check(kInletSatTemperatureOption, {kInletSatPressureOption});
        else
            check(kInletSatPressureOption, {kInletSatTemperatureOption});
        // Any other outlet leaves the radios as they are.
        switch (choice("CondOutlet")) {
            case 0:
                check(kSubcoolingOption, {kLastFirstOption, kLastSecondOption});
                break;
            case 1:
                check(kLastFirstOption, {kSubcoolingOption, kLastSecondOption});
                break;
            case 2:
                check(kLastSecondOption, {kSubcoolingOption, kLastFirstOption});
                break;
            default:
                break;
        }
        // The evaporator's box, hidden, leaves the outlet radios to the
        // condenser's choice.
        m_form.SetChecked(kSolveSubcoolingBox, true);
        return;
    }
    if (choice("EvapOutletSat") == 0)
        check(kFirstOption, {kSecondOption});
    else
        check(kSecondOption, {kFirstOption});
    // The condenser's own radios, hidden, choose nothing: the saturation
    // edits are the evaporator's superheat and flow, always in use.
    for (int id : {kInletSatTemperatureOption, kInletSatPressureOption, kSubcoolingOption})
        m_form.SetChecked(id, false);
    m_form.SetChecked(kSolveSubcoolingBox, choice("EvapCheckCondSubcooling") != 0);
    if (choice("EvapOutletCondSat") == 0)
        check(kLastFirstOption, {kLastSecondOption});
    else
        check(kLastSecondOption, {kLastFirstOption});
}

void CStandAloneCorvexFVLogic::OnModeChosen() {
    const bool condenser = Condenser();
    if (condenser == m_condenserShown)
        return;
    KeepModeChoices(m_condenserShown);
    m_condenserShown = condenser;
    LayOutWorkingMode();
    ShowConditionChoices();
    m_form.ApplyOptions();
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

// --- parametric locks ---

void CStandAloneCorvexFVLogic::Lock(int edit, std::initializer_list<int> controls) {
    const framework::CVariable* variable = m_form.BoundVariable(edit);
    if (variable == nullptr || !variable->varied)
        return;
    m_form.SetLocked(edit, true);
    for (int control : controls)
        m_form.SetLocked(control, true);
}

void CStandAloneCorvexFVLogic::ApplyParametricLocks() {
    if (!Checked(kStandAloneParametricBox))
        return;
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
            m_form.SetLocked(id, true);
    if (Checked(kFirstOption))
        Lock(kFirstEdit, {kFirstOption, kSecondOption, kCondenserModeOption, kEvaporatorModeOption});
    if (Checked(kSecondOption))
        Lock(kSecondEdit, {kFirstOption, kSecondOption, kCondenserModeOption, kEvaporatorModeOption});
    if (Condenser()) {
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
    for (int id : kLockable)
        if (m_form.IsLocked(id))
            m_form.SetLocked(id, false);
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
            m_form.SetChecked(kStandAloneParametricBox, false);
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
    exchanger.FindIntegerVariable("Type")->SetValue(Condenser() ? 0 : 1);
    exchanger.FindIntegerVariable("InletAir")->SetValue(Checked(kWetBulbOption) ? 1 : 0);
    exchanger.FindIntegerVariable("StandardConditions")->SetValue(Checked(kStandardDensityBox) ? 1 : 0);
    exchanger.FindStringVariable("SecFluidFlowInlet")
        ->SetValue(Checked(kFlowRateOption) ? "FlowRate" : "InletVeloc");
    m_form.StoreValues(kExchangerEdits);
}

void CStandAloneCorvexFVLogic::StoreConditionChoices() {
    SetChoice(Condenser() ? "CondInlet" : "EvapOutletSat", Checked(kFirstOption) ? 0 : 1);
    if (Condenser()) {
        SetChoice("CondInletSat", Checked(kInletSatTemperatureOption) ? 0 : 1);
        // No radio checked (a stored outlet of no option) keeps it.
        const int outlets[] = {kSubcoolingOption, kLastFirstOption, kLastSecondOption};
        for (int i = 0; i < 3; ++i)
            if (Checked(outlets[i]))
                SetChoice("CondOutlet", i);
        return;
    }
    if (Checked(kSolveSubcoolingBox)) {
        SetChoice("EvapCheckCondSubcooling", 1);
        SetChoice("EvapOutletCondSat", Checked(kLastFirstOption) ? 0 : 1);
    } else {
        SetChoice("EvapCheckCondSubcooling", 0);
    }
}

void CStandAloneCorvexFVLogic::StoreConditions() {
    CStandAloneCorvex& study = Study();
    study.FindIntegerVariable("Parametrics")->SetValue(m_parametrics ? 1 : 0);
    // A refrigerant this installation lacks shows no selection and is kept.
    if (m_form.ListIndex(kStandAloneRefrigerantList) >= 0)
        study.FindStringVariable("Refrigerant")->SetValue(m_form.Text(kStandAloneRefrigerantList));
    StoreConditionChoices();
    m_form.StoreValues(kConditionEdits);
}

void CStandAloneCorvexFVLogic::StoreOptions() {
    CStandAloneCorvex& study = Study();
    components::CHeatExchanger& exchanger = *study.GetExchanger();
    study.FindIntegerVariable("Parametrics")->SetValue(m_parametrics ? 1 : 0);
    exchanger.FindIntegerVariable("Type")->SetValue(Condenser() ? 0 : 1);
    exchanger.FindIntegerVariable("InletAir")->SetValue(Checked(kWetBulbOption) ? 1 : 0);
    exchanger.FindStringVariable("SecFluidFlowInlet")
        ->SetValue(Checked(kFlowRateOption) ? "FlowRate" : "InletVeloc");
    StoreConditionChoices();
}

std::vector<int> CStandAloneCorvexFVLogic::EditsInUse() const {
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
    return ids;
}

bool CStandAloneCorvexFVLogic::CheckInputs() { return m_form.CheckLimits(EditsInUse(), m_parametrics); }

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

bool CStandAloneCorvexFVLogic::JudgeInView(const std::vector<int>& edits) {
    // The kit chose the mode that shows each value; the choices of the
    // mode's own options, which the mode's switch put back, are made here.
    for (const int edit : edits)
        if (!m_form.IsEnabled(edit) || !m_form.IsShown(edit))
            if (const auto chain = m_form.ChoicesShowing(edit, nullptr))
                for (const forms::Choice& choice : *chain)
                    m_form.Choose(choice);
    std::vector<int> judged;
    for (const int edit : EditsInUse())
        if (Contains(edits, edit))
            judged.push_back(edit);
    for (const int edit : edits)
        if (!Contains(judged, edit))
            judged.push_back(edit);
    if (!m_form.CheckLimits(judged, m_parametrics))
        return false;
    // The condenser's temperatures, wherever one of them was out of view.
    const bool temperatures = std::any_of(edits.begin(), edits.end(), [](int edit) {
        return edit == kFirstEdit || edit == kSecondEdit || edit == kThirdEdit;
    });
    return !temperatures || CheckCondenserTemperatures();
}

bool CStandAloneCorvexFVLogic::JudgeTypedOutOfView() {
    // The kit puts the radios back; the choices each mode keeps while the
    // other is shown are the window's own to put back.
    const std::map<std::string, int> kept = m_keptChoices;
    if (!m_form.JudgeOutOfView(m_parametrics, [this](const std::vector<int>& edits) { return JudgeInView(edits); }))
        return false;
    m_keptChoices = kept;
    return true;
}

void CStandAloneCorvexFVLogic::StoreWindow() {
    StoreExchangerSettings();
    StoreConditions();
    StoreKeptChoices();
}

void CStandAloneCorvexFVLogic::OnDefineExchanger() {
    if (!CheckInputs() || !CheckCondenserTemperatures() || !JudgeTypedOutOfView())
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
    // The window shows what the file brought; what was typed for the
    // study's conditions stays, and a working mode of the file's is chosen
    // as a click chooses it.
    BindExchangerEdits();
    FillSecondaryFluidList();
    const auto choose = [this](int radio) {
        if (!Checked(radio))
            m_form.Choose({radio});
    };
    choose(exchanger.FindIntegerVariable("InletAir")->value == 1 ? kWetBulbOption : kHumidityOption);
    choose(exchanger.FindStringVariable("SecFluidFlowInlet")->value == "FlowRate" ? kFlowRateOption
                                                                                  : kFaceVelocityOption);
    m_form.SetChecked(kStandardDensityBox, exchanger.FindIntegerVariable("StandardConditions")->value == 1);
    choose(exchanger.FindIntegerVariable("Type")->value == 0 ? kCondenserModeOption : kEvaporatorModeOption);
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
