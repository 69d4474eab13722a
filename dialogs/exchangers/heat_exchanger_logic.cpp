#include "dialogs/exchangers/heat_exchanger_logic.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "appcore/component_files.h"
#include "appcore/document_files.h"
#include "auxiliary/shared/unit_kinds.h"
#include "components/correlations_database.h"
#include "components/exchanger_types.h"
#include "components/material.h"
#include "components/materials_check.h"
#include "components/secondary_fluid.h"
#include "cycle/real_cycle_lists.h"
#include "dialogs/exchangers/heat_exchanger_form.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "framework/snapshot.h"
#include "framework/unit_systems.h"

namespace exchangers {
using namespace exchangers::heat_exchanger_form;

namespace {

constexpr int kNoTitle = 5200;
constexpr int kTitleTaken = 5201;
constexpr int kCondenserAboveOutlet = 5304;
constexpr int kCondenserAboveInlet = 5305;
constexpr int kEvaporatorBelowOutlet = 5306;
constexpr int kEvaporatorBelowInlet = 5307;
constexpr int kWetBulbAboveInlet = 5308;
constexpr int kDifferenceTooSmall = 5101;
constexpr int kOutletAgainstRole = 5102;
constexpr int kCurrentWhileParametric = 5026;
constexpr int kDeleteQuestion = 5200;
// The least difference (K) between the secondary fluid's inlet and outlet.
constexpr double kMinimumDifference_K = 0.5;
constexpr int kFlowGiven = 2;

// The value edits in the order of the limit checks: Ok judges and stores
// each, in view or not.
const std::vector<int> kValueEdits = {kExchangerTitleEdit, kSecInletTemperatureEdit, kSecOutletTemperatureEdit,
                                      kSecPressureEdit,    kHumidityEdit,            kWetBulbEdit,
                                      kSecFlowEdit};
constexpr const char* kLastCondenserQuestion =
    "If you delete the last Condenser, any parametric study concerning Condensers will be lost.\n"
    "Do you want to continue?";
constexpr const char* kLastEvaporatorQuestion =
    "If you delete the last Evaporator, any parametric study concerning Evaporators will be lost.\n"
    "Do you want to continue?";

bool IsCoilType(const std::string& key) {
    return key == components::kCoil || key == components::kCoilDrv || key == components::kCorvex;
}

std::vector<std::string> Labels(const std::vector<framework::KeyLabelPair>& table) {
    std::vector<std::string> labels;
    for (const auto& entry : table)
        labels.push_back(entry.second);
    return labels;
}

// The position of the entry whose key (or label) is the text; 0 when none
// is, -1 for an empty table.
int PositionOf(const std::vector<framework::KeyLabelPair>& table, const std::string& text, bool byLabel) {
    for (std::size_t i = 0; i < table.size(); ++i)
        if ((byLabel ? table[i].second : table[i].first) == text)
            return static_cast<int>(i);
    return table.empty() ? -1 : 0;
}

// The key of the entry whose label is the text (the first entry's when none
// is); the fallback for an empty table.
std::string KeyOfLabel(const std::vector<framework::KeyLabelPair>& table, const std::string& label,
                       const std::string& fallback) {
    const int position = PositionOf(table, label, true);
    return position < 0 ? fallback : table[std::size_t(position)].first;
}

int Position(const std::vector<std::string>& entries, const std::string& text) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == text)
            return static_cast<int>(i);
    return -1;
}

std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string::npos ? std::string()
                                      : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

int& IntegerOf(const components::CHeatExchanger& exchanger, const char* key) {
    return exchanger.FindIntegerVariable(key)->value;
}

std::string& TextOf(const components::CHeatExchanger& exchanger, const char* key) {
    return exchanger.FindStringVariable(key)->value;
}

}  // namespace

HeatExchangerLogic::HeatExchangerLogic(forms::FormWindow& form, ExchangerDialogFactory& dialogs,
                                       appcore::DocumentFiles& files)
    : m_form(form), m_dialogs(dialogs), m_files(files) {
    m_form.OnChosen(kExchangerTypeList, [this] { OnTypeChosen(); });
    m_form.OnChosen(kSecondaryFluidList, [this] { OnFluidChosen(); });
}

HeatExchangerLogic::~HeatExchangerLogic() = default;

void HeatExchangerLogic::Enter(components::CHeatExchanger* exchanger, cycle::CExchangerList* exchangers,
                               std::string* evaporatorName, std::string* condenserName, int mode, bool parametric,
                               const std::vector<framework::DiameterEntry>* sizes) {
    m_exchanger = exchanger;
    m_exchangers = exchangers;
    m_evaporatorName = evaporatorName;
    m_condenserName = condenserName;
    m_mode = mode;
    m_parametric = parametric;
    m_sizes = sizes;
    m_form.KeepForCancel(*exchanger);
    // "&HE data" writes the title into the current name of its role.
    if (evaporatorName != nullptr)
        m_form.KeepForCancel(*evaporatorName);
    if (condenserName != nullptr)
        m_form.KeepForCancel(*condenserName);
}

void HeatExchangerLogic::OnInitDialog() {
    ShowExchanger();
    const bool existing = m_mode == 1;
    m_form.SetShown(kDeleteExchangerButton, existing);
    m_form.SetShown(kDefinitionOkButton, existing);
    m_form.SetEnabled(kLoadHeButton, !existing);
}

void HeatExchangerLogic::ShowExchanger() {
    FillCombos();
    SelectStoredFluid();
    ShowModeFlags();
    BindEdits();
    m_form.OpenOptions([this](int, const char* key, forms::Binding) -> framework::CVariable* {
        return m_exchanger->FindRealVariable(key);
    });
    ShowUnitLabels();
    m_shownFluid = m_form.Text(kSecondaryFluidList);
    ApplyParametricRestrictions();
}

int HeatExchangerLogic::GetWorkingModeHint() const {
    if (m_form.IsChecked(kFlowOption))
        return kFlowGiven;
    // Read after the limit check, as the engineer reads them; a fluid that
    // is not cooled (or without both numbers) makes a condenser.
    const std::optional<double> inlet = m_form.ReadNumber(kSecInletTemperatureEdit).Display();
    const std::optional<double> outlet = m_form.ReadNumber(kSecOutletTemperatureEdit).Display();
    return inlet && outlet && *inlet > *outlet ? 1 : 0;
}

void HeatExchangerLogic::FillCombos() {
    const auto& types = m_exchanger->exchangerTypes;
    m_form.FillList(kExchangerTypeList, Labels(types), PositionOf(types, TextOf(*m_exchanger, "ExchangerType"), false));
    const auto& kinds = m_exchanger->flowInputOptions;
    m_form.FillList(kFlowKindList, Labels(kinds),
                    PositionOf(kinds, TextOf(*m_exchanger, "SecFluidFlowInlet"), false));
    UpdateFluidChoices();
}

void HeatExchangerLogic::UpdateFluidChoices() {
    const std::string previous =
        m_form.ListEntries(kSecondaryFluidList).empty() ? std::string() : m_form.Text(kSecondaryFluidList);
    std::vector<std::string> fluids;
    for (const auto& fluid : m_exchanger->secondaryFluids)
        fluids.push_back(fluid->GetName());
    int selected = std::max(0, Position(fluids, TextOf(*m_exchanger, "SecondaryFluid")));
    const std::string type = SelectedTypeKey();
    if (IsCoilType(type)) {
        // Air, the first fluid: a coil's outside is air.
        selected = 0;
    } else if (type == components::kPlates) {
        std::erase(fluids, std::string(kAirFluid));
        selected = std::max(0, Position(fluids, !previous.empty() && previous != kAirFluid ? previous : kWaterFluid));
    } else if (type == components::kTotArea || type == components::kConstTemp) {
        selected = std::max(0, Position(fluids, previous.empty() ? std::string(kAirFluid) : previous));
    }
    m_form.FillList(kSecondaryFluidList, fluids, selected);
}

void HeatExchangerLogic::SelectStoredFluid() {
    const int fluid = Position(m_form.ListEntries(kSecondaryFluidList), TextOf(*m_exchanger, "SecondaryFluid"));
    if (fluid >= 0)
        m_form.SetListIndex(kSecondaryFluidList, fluid);
}

void HeatExchangerLogic::OnTypeChosen() {
    if (IsTypeChanged())
        m_form.SetShown(kDefinitionOkButton, false);
    else if (m_mode == 1)
        m_form.SetShown(kDefinitionOkButton, true);
    // The fluids the type offers, and the one it selects: the rows again
    // for those.
    UpdateFluidChoices();
    m_form.ApplyOptions();
    m_shownFluid = m_form.Text(kSecondaryFluidList);
}

void HeatExchangerLogic::OnFluidChosen() {
    const std::string fluid = m_form.Text(kSecondaryFluidList);
    // A brine chosen again by Ok's judge has its data already.
    if (!m_judging && fluid != kWaterFluid && fluid != kAirFluid) {
        for (const auto& candidate : m_exchanger->secondaryFluids) {
            if (candidate->GetName() != fluid || EditFluidData(*candidate, true))
                continue;
            // A brine is no fluid without the composition the engineer
            // gives: the fluid shown before comes back.
            m_form.SetListIndex(kSecondaryFluidList,
                                Position(m_form.ListEntries(kSecondaryFluidList), m_shownFluid));
            m_form.ApplyOptions();
            return;
        }
    }
    m_exchanger->FindStringVariable("SecondaryFluid")->SetDisplayValue(fluid, framework::CurrentUnitSystems());
    m_shownFluid = fluid;
}

bool HeatExchangerLogic::EditFluidData(const framework::CComponent& fluid, bool storeBoth) {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    framework::CRealVariable& concentration = *m_exchanger->FindRealVariable("SFConcentration");
    framework::CRealVariable& freezing = *m_exchanger->FindRealVariable("SFFreezingTemperature");
    framework::CIntegerVariable& given = *m_exchanger->FindIntegerVariable("SFTempConc");
    double shownConcentration = units.ToDisplay(concentration.value, concentration.unitKind);
    double shownFreezing = units.ToDisplay(freezing.value, freezing.unitKind);
    int shownGiven = units.IntToDisplay(given.value, given.unitKind);
    if (m_dialogs.FluidData(fluid, shownConcentration, shownFreezing, shownGiven) != 1)
        return false;
    if (storeBoth || shownGiven == 1)
        concentration.SetValue(units.FromDisplay(shownConcentration, concentration.unitKind));
    if (storeBoth || shownGiven != 1)
        freezing.SetValue(units.FromDisplay(shownFreezing, freezing.unitKind));
    given.SetValue(units.IntFromDisplay(shownGiven, given.unitKind));
    return true;
}

void HeatExchangerLogic::BindEdits() {
    // The flow edit shows what the type and the flow's kind choose: the
    // form's options bind it.
    for (const int edit : forms::ControlsOf(kHeatExchangerForm, forms::Kind::Value))
        if (edit != kSecFlowEdit)
            forms::BindValue(m_form, kHeatExchangerForm, edit, *m_exchanger);
}

void HeatExchangerLogic::ShowModeFlags() {
    const int outletFlow = IntegerOf(*m_exchanger, "OutletFlow");
    if (outletFlow == 0 || outletFlow == 1) {
        m_form.SetChecked(kOutletTemperatureOption, outletFlow == 0);
        m_form.SetChecked(kFlowOption, outletFlow == 1);
    }
    const int standard = IntegerOf(*m_exchanger, "StandardConditions");
    if (standard == 0 || standard == 1)
        m_form.SetChecked(kStandardAirDensityCheck, standard == 1);
    const bool relative = IntegerOf(*m_exchanger, "InletAir") == 0;
    m_form.SetChecked(kRelativeHumidityOption, relative);
    m_form.SetChecked(kWetBulbOption, !relative);
}

void HeatExchangerLogic::ShowUnitLabels() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const std::pair<int, const char*> labels[] = {{kSecInletTemperatureUnit, "SecFluidInletTemperature"},
                                                  {kSecOutletTemperatureUnit, "SecFluidOutletTemperature"},
                                                  {kSecPressureUnit, "SecFluidPressure"},
                                                  {kHumidityUnit, "SecFluidHumidity"},
                                                  {kWetBulbUnit, "SecFluidWetBulbTemp"}};
    for (const auto& [label, key] : labels)
        m_form.SetText(label, m_exchanger->FindRealVariable(key)->GetUnitName(units));
}

void HeatExchangerLogic::ApplyParametricRestrictions() {
    if (!m_parametric || m_evaporatorName == nullptr || m_condenserName == nullptr)
        return;
    const std::string name = m_exchanger->GetName();
    if (name.empty() || (name != *m_evaporatorName && name != *m_condenserName))
        return;
    std::vector<framework::VariableEntry> active;
    m_exchanger->GetActiveVariables(active);
    auto keyIs = [](const framework::VariableEntry& entry, std::initializer_list<const char*> keys) {
        for (const char* key : keys)
            if (entry.variable->key == key)
                return true;
        return false;
    };
    // Locked, not disabled: the options rule most of these controls.
    const auto lock = [this](std::initializer_list<int> ids) {
        for (const int id : ids)
            m_form.SetLocked(id, true);
    };
    const auto lockIfVaried = [this](int edit) {
        const framework::CVariable* variable = m_form.BoundVariable(edit);
        if (variable != nullptr && variable->varied)
            m_form.SetLocked(edit, true);
    };
    for (const framework::VariableEntry& entry : active) {
        if (entry.variable->varied &&
            !keyIs(entry, {"SecFluidOutletTemperature", "SecFluidInletTemperature", "SecFluidPressure"}))
            lock({kExchangerTypeList});
        if (keyIs(entry, {"SecFluidInletTemperature"}))
            lockIfVaried(kSecInletTemperatureEdit);
        if (keyIs(entry, {"SecFluidPressure"}))
            lockIfVaried(kSecPressureEdit);
    }
    const bool outlet = m_form.IsChecked(kOutletTemperatureOption);
    if (outlet || m_form.IsChecked(kFlowOption)) {
        for (const framework::VariableEntry& entry : active) {
            if (!keyIs(entry, {"SecFluidOutletTemperature", "SecFluidInletFlow", "SecFluidInletVelocity"}))
                continue;
            if (entry.variable->varied) {
                lock({kOutletTemperatureOption, kFlowOption, kFlowKindList});
                lockIfVaried(kSecOutletTemperatureEdit);
                lockIfVaried(kSecFlowEdit);
            } else {
                lockIfVaried(outlet ? kSecOutletTemperatureEdit : kSecFlowEdit);
            }
            break;
        }
    }
    if (m_form.Text(kSecondaryFluidList) == kAirFluid) {
        for (const framework::VariableEntry& entry : active) {
            if (entry.variable->varied && keyIs(entry, {"SecFluidHumidity", "SecFluidWetBulbTemp"})) {
                lock({kHumidityEdit, kHumidityUnit, kRelativeHumidityOption, kWetBulbOption, kWetBulbEdit,
                      kWetBulbUnit});
                break;
            }
        }
    }
}

void HeatExchangerLogic::OnFluidData() {
    const std::string& stored = TextOf(*m_exchanger, "SecondaryFluid");
    for (const auto& fluid : m_exchanger->secondaryFluids)
        if (fluid->GetName() == stored)
            EditFluidData(*fluid, false);
}

bool HeatExchangerLogic::CheckTitle() {
    const std::string title = m_form.Text(kExchangerTitleEdit);
    int message = 0;
    if (Trimmed(title).empty())
        message = kNoTitle;
    else if ((m_mode == 0 || framework::CompareNoCase(title, m_exchanger->GetName()) != 0) &&
             m_exchangers != nullptr && m_exchangers->Contains(title))
        message = kTitleTaken;
    if (message == 0)
        return true;
    framework::ShowErrorMessage(message);
    m_form.FocusAndSelect(kExchangerTitleEdit);
    return false;
}

std::vector<int> HeatExchangerLogic::EditsInView() const {
    std::vector<int> edits = {kExchangerTitleEdit, kSecInletTemperatureEdit};
    if (m_form.IsChecked(kOutletTemperatureOption))
        edits.push_back(kSecOutletTemperatureEdit);
    edits.push_back(kSecPressureEdit);
    if (m_form.IsChecked(kRelativeHumidityOption)) {
        if (m_form.IsShown(kHumidityEdit))
            edits.push_back(kHumidityEdit);
    } else if (m_form.IsShown(kWetBulbEdit)) {
        edits.push_back(kWetBulbEdit);
    }
    if (m_form.IsChecked(kFlowOption))
        edits.push_back(kSecFlowEdit);
    return edits;
}

bool HeatExchangerLogic::JudgeEdits(const std::vector<int>& edits, bool constantTemperatureTest) {
    if (!m_form.CheckLimits(edits, m_parametric))
        return false;
    const auto judged = [&](int edit) { return std::find(edits.begin(), edits.end(), edit) != edits.end(); };
    const bool temperatures = judged(kSecInletTemperatureEdit) || judged(kSecOutletTemperatureEdit);
    if (constantTemperatureTest && temperatures && !CheckConstantTemperature())
        return false;
    if (temperatures && m_form.IsChecked(kOutletTemperatureOption) && !CheckSecondaryFluidTemperatures())
        return false;
    return !(judged(kSecInletTemperatureEdit) || judged(kWetBulbEdit)) || CheckWetBulb();
}

bool HeatExchangerLogic::CheckConstantTemperature() {
    if (TextOf(*m_exchanger, "ExchangerType") != components::kConstTemp)
        return true;
    const framework::CRealVariable& ct = *m_exchanger->FindRealVariable("CTTemperature");
    const double temperature = framework::CurrentUnitSystems().ToDisplay(ct.value, ct.unitKind);
    // The numbers the limits passed, as the engineer reads them.
    const std::optional<double> inlet = m_form.ReadNumber(kSecInletTemperatureEdit).Display();
    const std::optional<double> outlet = m_form.ReadNumber(kSecOutletTemperatureEdit).Display();
    const bool outletCounts = !m_form.IsChecked(kFlowOption) && outlet;
    int message = 0;
    int edit = kSecInletTemperatureEdit;
    if (IntegerOf(*m_exchanger, "Type") != 0) {
        if (inlet && temperature >= *inlet)
            message = kEvaporatorBelowInlet;
        else if (outletCounts && temperature >= *outlet)
            message = kEvaporatorBelowOutlet;
    } else {
        if (inlet && temperature <= *inlet)
            message = kCondenserAboveInlet;
        else if (outletCounts && temperature <= *outlet)
            message = kCondenserAboveOutlet;
    }
    if (message == 0)
        return true;
    framework::ShowErrorMessage(message);
    if (message == kEvaporatorBelowOutlet || message == kCondenserAboveOutlet)
        edit = kSecOutletTemperatureEdit;
    m_form.Focus(edit);
    return false;
}

bool HeatExchangerLogic::CheckSecondaryFluidTemperatures() {
    const int type = IntegerOf(*m_exchanger, "Type");
    const bool current = m_evaporatorName != nullptr && m_condenserName != nullptr &&
                         (framework::CompareNoCase(m_exchanger->GetName(), *m_evaporatorName) == 0 ||
                          framework::CompareNoCase(m_exchanger->GetName(), *m_condenserName) == 0);
    if (m_mode == 1 && current && GetWorkingModeHint() != type) {
        framework::ShowSecondaryFluidOutletMessage(kOutletAgainstRole, kMinimumDifference_K,
                                                   type == 0 ? "Condenser" : "Evaporator",
                                                   auxiliary::kUnitTemperatureDifference);
        m_form.Focus(kSecOutletTemperatureEdit);
        return false;
    }
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    // Both passed their limits: they are numbers.
    const std::optional<double> inlet = m_form.ReadNumber(kSecInletTemperatureEdit).Display();
    const std::optional<double> outlet = m_form.ReadNumber(kSecOutletTemperatureEdit).Display();
    if (!inlet || !outlet)
        return true;
    if (std::fabs(*inlet - *outlet) < units.ToDisplay(kMinimumDifference_K, auxiliary::kUnitTemperatureDifference)) {
        // The message converts to display units itself.
        const double difference_K = units.FromDisplay(*outlet - *inlet, auxiliary::kUnitTemperatureDifference);
        framework::ShowSecondaryFluidDifferenceMessage(kDifferenceTooSmall, {difference_K},
                                                       {kMinimumDifference_K, -kMinimumDifference_K},
                                                       auxiliary::kUnitTemperatureDifference);
        m_form.Focus(kSecOutletTemperatureEdit);
        return false;
    }
    return true;
}

bool HeatExchangerLogic::CheckWetBulb() {
    if (!m_form.IsChecked(kWetBulbOption) || !m_form.IsShown(kWetBulbOption))
        return true;
    const std::optional<double> inlet = m_form.ReadNumber(kSecInletTemperatureEdit).Display();
    const std::optional<double> wetBulb = m_form.ReadNumber(kWetBulbEdit).Display();
    if (!inlet || !wetBulb || *wetBulb <= *inlet)
        return true;
    framework::ShowErrorMessage(kWetBulbAboveInlet);
    m_form.Focus(kWetBulbEdit);
    return false;
}

bool HeatExchangerLogic::CheckAll(bool constantTemperatureTest) {
    if (!CheckTitle() || !JudgeEdits(EditsInView(), constantTemperatureTest))
        return false;
    // A value typed under an option not chosen, in its own view.
    m_judging = true;
    const bool judged = m_form.JudgeOutOfView(
        m_parametric,
        [this, constantTemperatureTest](const std::vector<int>& edits) {
            return JudgeEdits(edits, constantTemperatureTest);
        },
        kValueEdits);
    m_judging = false;
    return judged;
}

std::string HeatExchangerLogic::SelectedTypeKey() const {
    const std::string label = m_form.Text(kExchangerTypeList);
    for (const auto& [key, typeLabel] : m_exchanger->exchangerTypes)
        if (typeLabel == label)
            return key;
    return {};
}

bool HeatExchangerLogic::IsTypeChanged() const {
    return SelectedTypeKey() != TextOf(*m_exchanger, "ExchangerType");
}

void HeatExchangerLogic::ApplyTypeChange() {
    if (!IsTypeChanged())
        return;
    if (const components::ExchangerTypeRow* type = components::FindExchangerType(SelectedTypeKey()))
        m_exchanger->ChangeExchangerType(type->kind);
}

void HeatExchangerLogic::StoreGeneralData() {
    std::string& type = TextOf(*m_exchanger, "ExchangerType");
    type = KeyOfLabel(m_exchanger->exchangerTypes, m_form.Text(kExchangerTypeList), type);
    std::string fluid = m_exchanger->secondaryFluids.front()->GetName();
    for (const auto& candidate : m_exchanger->secondaryFluids)
        if (candidate->GetName() == m_form.Text(kSecondaryFluidList))
            fluid = candidate->GetName();
    TextOf(*m_exchanger, "SecondaryFluid") = fluid;
    if (m_form.IsShown(kFlowKindList)) {
        std::string& kind = TextOf(*m_exchanger, "SecFluidFlowInlet");
        kind = KeyOfLabel(m_exchanger->flowInputOptions, m_form.Text(kFlowKindList), kind);
    }
    IntegerOf(*m_exchanger, "StandardConditions") = m_form.IsChecked(kStandardAirDensityCheck) ? 1 : 0;
    IntegerOf(*m_exchanger, "OutletFlow") = m_form.IsChecked(kFlowOption) ? 1 : 0;
    IntegerOf(*m_exchanger, "InletAir") = m_form.IsChecked(kRelativeHumidityOption) ? 0 : 1;
    // Every edit, in view or not: what Ok's judge passed.
    m_form.StoreValues(kValueEdits);
    const int hint = GetWorkingModeHint();
    if (hint != kFlowGiven) {
        framework::CIntegerVariable& role = *m_exchanger->FindIntegerVariable("Type");
        role.SetValue(framework::CurrentUnitSystems().IntFromDisplay(hint, role.unitKind));
    }
}

void HeatExchangerLogic::ValidateCorrelations(bool validate) {
    const std::string& type = TextOf(*m_exchanger, "ExchangerType");
    if ((type != components::kCoil && type != components::kPlates) ||
        components::theCorrelationsDatabase == nullptr)
        return;
    components::theCorrelationsDatabase->InitSelectionsIfUnset(*m_exchanger);
    if (validate)
        components::theCorrelationsDatabase->ValidateSelection(*m_exchanger);
}

bool HeatExchangerLogic::OnOk() {
    if (!CheckAll(true))
        return false;
    ApplyTypeChange();
    StoreGeneralData();
    ValidateCorrelations(true);
    return true;
}

bool HeatExchangerLogic::OnHeData() {
    if (!CheckAll(false))
        return false;
    const std::string key = SelectedTypeKey();
    if (key.empty())
        return false;
    // What a type dialog that does not end with 1 returns the exchanger and
    // the names to: what the fluid-data dialog or a load gave stays; what
    // this dialog stores now is stored again from its edits.
    framework::Snapshot before;
    before.Take(*m_exchanger);
    const std::string name = m_exchanger->GetName();
    const bool namesGiven = m_evaporatorName != nullptr && m_condenserName != nullptr;
    if (namesGiven) {
        before.Take(*m_evaporatorName);
        before.Take(*m_condenserName);
        // The type dialog compares with the title the exchanger is about to
        // get.
        if (!name.empty() && (name == *m_condenserName || name == *m_evaporatorName))
            *(IntegerOf(*m_exchanger, "Type") == 0 ? m_condenserName : m_evaporatorName) =
                m_form.Text(kExchangerTitleEdit);
    }
    const int hint = GetWorkingModeHint();
    ApplyTypeChange();
    StoreGeneralData();
    ValidateCorrelations(false);
    m_exchanger->SetName(m_form.Text(kExchangerTitleEdit));
    if (RunTypeDialog(key, hint) == 1)
        return true;
    before.Restore();
    return false;
}

int HeatExchangerLogic::RunTypeDialog(const std::string& key, int hint) {
    components::CHeatExchanger& exchanger = *m_exchanger;
    if (key == components::kConstTemp)
        return m_dialogs.ConstTemp(exchanger, hint, m_evaporatorName, m_condenserName, m_parametric);
    if (key == components::kCoil) {
        static const std::vector<framework::DiameterEntry> none;
        return m_dialogs.Coil(exchanger, hint, m_evaporatorName, m_condenserName, m_parametric,
                              m_sizes != nullptr ? *m_sizes : none);
    }
    if (key == components::kCorvex)
        return m_dialogs.Corvex(exchanger, hint, m_evaporatorName, m_condenserName, m_parametric);
    if (key == components::kCoilDrv)
        return m_dialogs.CoilDrv(exchanger, hint, m_evaporatorName, m_condenserName, m_parametric);
    if (key == components::kTotArea)
        return m_dialogs.TotArea(exchanger, hint, m_evaporatorName, m_condenserName, m_parametric);
    if (key == components::kPlates)
        return m_dialogs.Plates(exchanger, hint, m_evaporatorName, m_condenserName, m_parametric);
    return 2;
}

void HeatExchangerLogic::OnLoadHe() {
    const std::string path = appcore::ChooseComponentFileToOpen(m_files, appcore::ExchangerFileType());
    if (path.empty())
        return;
    // A load that fails leaves the exchanger as it was before it, and
    // "&Load HE" enabled for another file.
    framework::Snapshot before;
    before.Take(*m_exchanger);
    if (!appcore::LoadComponentFile(*m_exchanger, path)) {
        before.Restore();
        return;
    }
    if (components::theMaterialList != nullptr && components::theInsulationList != nullptr) {
        components::CMaterialsCheck check(*components::theMaterialList, *components::theInsulationList);
        framework::CComponent* const loaded[] = {m_exchanger};
        components::CollectMissingCoilMaterials(check, loaded);
        check.AskAndResolve();
    }
    // The file brings every value: what was typed goes.
    ShowExchanger();
    m_form.SetEnabled(kLoadHeButton, false);
    m_form.SetEnabled(kDefinitionOkButton, true);
    m_form.SetShown(kDefinitionOkButton, true);
}

bool HeatExchangerLogic::OnDelete() {
    if (m_parametric) {
        const std::string title = m_form.Text(kExchangerTitleEdit);
        const bool current = (m_evaporatorName != nullptr && title == *m_evaporatorName) ||
                             (m_condenserName != nullptr && title == *m_condenserName);
        if (current) {
            if (m_exchanger->GetParametricVariableCount() > 0) {
                framework::ShowErrorMessage(kCurrentWhileParametric);
                return false;
            }
            if (framework::AskQuestion(kDeleteQuestion) != framework::kIdYes)
                return false;
        }
    } else {
        if (framework::AskQuestion(kDeleteQuestion) != framework::kIdYes)
            return false;
        const int type = IntegerOf(*m_exchanger, "Type");
        auto confirmed = [](const char* question) {
            return framework::CurrentPresenter().AskYesNo(framework::CurrentConfiguration().PROGRAMTITLE,
                                                          question) == framework::kIdYes;
        };
        if (m_exchangers->CountWithValue("Type", 0) == 1 && type == 0 && !confirmed(kLastCondenserQuestion))
            return false;
        if (m_exchangers->CountWithValue("Type", 1) == 1 && type == 1 && !confirmed(kLastEvaporatorQuestion))
            return false;
    }
    m_exchangers->Remove(m_exchanger->GetName());
    return true;
}

}  // namespace exchangers
