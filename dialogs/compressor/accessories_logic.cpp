#include "dialogs/compressor/accessories_logic.h"

#include <algorithm>
#include <optional>

#include "components/four_way_valve.h"
#include "components/liquid_suction_exchanger.h"
#include "components/pipe.h"
#include "components/rating_conditions.h"
#include "cycle/real_cycle.h"
#include "dialogs/compressor/accessories_form.h"
#include "dialogs/compressor/catalogue_area.h"
#include "dialogs/compressor/catalogue_point.h"
#include "dialogs/compressor/pipes_logic.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"

namespace compressor {
using namespace compressor::accessories_form;
using namespace compressor::pipes_form;

namespace {

const std::vector<int> kInletEdits = {kFixedTemperatureEdit, kAdditionalSubcoolingEdit, kSuctionTemperatureEdit,
                                      kAdditionalSuperheatEdit};
const std::vector<int> kLsOptions = {kLsSimplifiedOption, kGivenUaOption, kLsDetailedOption};
const std::vector<int> kValveOptions = {kValveSimplifiedOption, kValveDetailedOption};
// The rating edits in the order a named condition fills them: evaporation,
// condensation, subcooling, superheat.
const std::vector<int> kLsRatingEdits = {kLsEvaporationEdit, kLsCondensationEdit, kLsSubcoolingEdit,
                                         kLsSuperheatEdit};
const std::vector<int> kValveRatingEdits = {kValveEvaporationEdit, kValveCondensationEdit, kValveSubcoolingEdit,
                                            kValveSuperheatEdit};
// The edits of the lower sections in the order of Ok's checks and stores.
const std::vector<int> kAccessoryEdits = {kConstantExtraScEdit,  kUaEdit,
                                          kLsEvaporationEdit,    kLsSubcoolingEdit,
                                          kLsSuperheatEdit,      kLsCondensationEdit,
                                          kLsCapacityEdit,       kLiquidVolumeEdit,
                                          kConstantShEdit,       kApNominalEdit,
                                          kValveEvaporationEdit, kLeakageEdit,
                                          kNominalShEdit,        kValveSubcoolingEdit,
                                          kValveSuperheatEdit,   kValveCapacityEdit,
                                          kValveCondensationEdit};

int Shown(const framework::CIntegerVariable& variable) {
    return framework::CurrentUnitSystems().IntToDisplay(variable.value, variable.unitKind);
}

void StoreChoice(framework::CIntegerVariable& variable, int shown) {
    variable.SetValue(framework::CurrentUnitSystems().IntFromDisplay(shown, variable.unitKind));
}

bool IsVaried(const framework::CComponent& component, const char* key) {
    return component.FindRealVariable(key)->varied;
}

void Lock(forms::FormWindow& form, const std::vector<int>& ids) {
    for (const int id : ids)
        form.SetLocked(id, true);
}

}  // namespace

AccesoriesDefLogic::AccesoriesDefLogic(forms::FormWindow& form, const fluids::CRefrigerantDatabase& refrigerants,
                                       AccessoriesDialogs& dialogs)
    : m_form(form), m_refrigerants(refrigerants), m_dialogs(dialogs) {
    // The simplified pipes show the inlet states stored in the cycle, not
    // those chosen on the screen.
    m_form.OnChosen(kPipesSimplifiedOption, [this] { ChooseStoredInletStates(); });
    m_form.OnChosen(kLsConditionsList,
                    [this] { ShowConditionPresets(m_form, kLsConditionsList, kLsRatingEdits, *m_conditions); });
    m_form.OnChosen(kValveConditionsList, [this] {
        ShowConditionPresets(m_form, kValveConditionsList, kValveRatingEdits, *m_conditions);
    });
}

AccesoriesDefLogic::~AccesoriesDefLogic() = default;

void AccesoriesDefLogic::OnInitDialog(cycle::CRealCycle& cycle, int parametric) {
    m_cycle = &cycle;
    m_parametric = parametric;
    m_form.KeepForCancel(cycle);
    m_form.KeepForCancel(*cycle.GetSuctionPipe());
    m_form.KeepForCancel(*cycle.GetDischargePipe());
    m_form.KeepForCancel(*cycle.GetLiquidPipe());
    m_form.KeepForCancel(*cycle.GetLiquidSuction());
    m_form.KeepForCancel(*cycle.GetFourWayValve());
    ShowStoredChoices();
    BindEdits();
    FillLists();
    m_form.OpenOptions([this](int id, const char* key, forms::Binding) -> framework::CVariable* {
        const framework::CComponent* owner =
            id / 100 == 26 ? static_cast<const framework::CComponent*>(m_cycle->GetLiquidSuction())
                           : m_cycle->GetFourWayValve();
        return owner->FindRealVariable(key);
    });
    ShowConditionPresets(m_form, kLsConditionsList, kLsRatingEdits, *m_conditions);
    ShowConditionPresets(m_form, kValveConditionsList, kValveRatingEdits, *m_conditions);
    // Without the detailed pipes in the configuration their radio is locked;
    // a cycle stored with them still frees "Define".
    m_form.SetLocked(kPipesDetailedOption, framework::CurrentConfiguration().SHOWPIPES == 0);
    if (m_parametric == 1)
        LockParametricChoices();
    m_form.ApplyOptions();
    m_cutDown = framework::CurrentConfiguration().SHOWRECUPERATOR == 0;
}

bool AccesoriesDefLogic::ShowsRecuperator() const { return framework::CurrentConfiguration().SHOWRECUPERATOR == 1; }

void AccesoriesDefLogic::ChooseStoredInletStates() {
    const int valveInlet = Shown(*m_cycle->FindIntegerVariable("AccExpValv"));
    if (valveInlet == 0 || valveInlet == 1)
        m_form.Choose({valveInlet == 0 ? kFixedTemperatureOption : kAdditionalSubcoolingOption});
    const int compressorInlet = Shown(*m_cycle->FindIntegerVariable("AccCompInlet"));
    if (compressorInlet == 0 || compressorInlet == 1)
        m_form.Choose({compressorInlet == 0 ? kSuctionTemperatureOption : kAdditionalSuperheatOption});
}

void AccesoriesDefLogic::ShowStoredChoices() {
    // The inlet states show only with a choice of the pipes a radio has.
    const int usePipes = Shown(*m_cycle->FindIntegerVariable("AccUsePipes"));
    m_form.SetChecked(kPipesSimplifiedOption, usePipes == 0);
    m_form.SetChecked(kPipesDetailedOption, usePipes == 1);
    if (usePipes == 0 || usePipes == 1) {
        const int valveInlet = Shown(*m_cycle->FindIntegerVariable("AccExpValv"));
        m_form.SetChecked(kFixedTemperatureOption, valveInlet == 0);
        m_form.SetChecked(kAdditionalSubcoolingOption, valveInlet == 1);
        const int compressorInlet = Shown(*m_cycle->FindIntegerVariable("AccCompInlet"));
        m_form.SetChecked(kSuctionTemperatureOption, compressorInlet == 0);
        m_form.SetChecked(kAdditionalSuperheatOption, compressorInlet == 1);
    }
    const int exchangerOption = m_cycle->GetLiquidSuction()->FindIntegerVariable("SelectedOption")->value;
    for (std::size_t i = 0; i < kLsOptions.size(); ++i)
        m_form.SetChecked(kLsOptions[i], int(i) == exchangerOption);
    const int valveOption = m_cycle->GetFourWayValve()->FindIntegerVariable("SelectedOption")->value;
    for (std::size_t i = 0; i < kValveOptions.size(); ++i)
        m_form.SetChecked(kValveOptions[i], int(i) == valveOption);
    m_form.SetChecked(kLiquidSuctionCheck, m_cycle->FindIntegerVariable("AccUseLiquidSuct")->value != 0);
    m_form.SetChecked(kValveCheck, m_cycle->FindIntegerVariable("AccUse4waysvale")->value != 0);
    m_form.SetChecked(kLiquidVolumeCheck,
                      m_cycle->GetLiquidSuction()->FindIntegerVariable("LiquidVolume")->value != 0);
    m_form.SetChecked(kLeakageCheck, m_cycle->GetFourWayValve()->FindIntegerVariable("OptionLeakage")->value != 0);
    m_form.SetChecked(kNominalShCheck, m_cycle->GetFourWayValve()->FindIntegerVariable("NominalSH")->value != 0);
}

void AccesoriesDefLogic::BindEdits() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    for (const forms::FormControl& row : kAccessoriesForm.controls) {
        // The rating edits are the conditions lists' to bind.
        if (row.kind != forms::Kind::Value || forms::ShownByOptions(kAccessoriesForm, row.id))
            continue;
        const framework::CComponent* owner = m_cycle;
        if (row.id / 100 == 26)
            owner = m_cycle->GetLiquidSuction();
        else if (row.id / 100 == 27)
            owner = m_cycle->GetFourWayValve();
        framework::CRealVariable* variable = owner->FindRealVariable(row.key);
        m_form.Bind(row.id, variable);
        m_form.SetText(row.unitLabel, variable->GetUnitName(units));
    }
    m_form.SetText(kSuctionInletDiameterUnit,
                   m_cycle->GetFourWayValve()->FindRealVariable("SucInDiameter")->GetUnitName(units));
}

void AccesoriesDefLogic::FillLists() {
    components::BuildRatingConditionsList(m_conditions);
    const components::CLiquidSuctionExchanger& exchanger = *m_cycle->GetLiquidSuction();
    const components::CFourWayValve& valve = *m_cycle->GetFourWayValve();
    ShowCatalogueLists(m_form, {.refrigerantList = kLsRefrigerantList, .conditionList = kLsConditionsList},
                       m_refrigerants, *m_conditions, exchanger.FindStringVariable("Refrigerant")->value,
                       exchanger.FindStringVariable("Condition")->value);
    ShowCatalogueLists(m_form, {.refrigerantList = kValveRefrigerantList, .conditionList = kValveConditionsList},
                       m_refrigerants, *m_conditions, valve.FindStringVariable("Refrigerant")->value,
                       valve.FindStringVariable("Condition")->value);
    SelectSuctionInletDiameter();
}

void AccesoriesDefLogic::SelectSuctionInletDiameter() {
    ShowStandardSizes(m_form, kSuctionInletDiameterList, m_cycle->GetTubeSizes(),
                      *m_cycle->GetFourWayValve()->FindRealVariable("SucInDiameter"));
}

void AccesoriesDefLogic::LockParametricChoices() {
    // A varied pipe variable needs the pipes in detail...
    for (const components::CPipe* pipe :
         {m_cycle->GetDischargePipe(), m_cycle->GetLiquidPipe(), m_cycle->GetSuctionPipe()}) {
        std::vector<framework::VariableEntry> active;
        pipe->GetActiveVariables(active);
        bool varied = false;
        for (const framework::VariableEntry& entry : active)
            varied = varied || entry.variable->varied;
        if (!varied)
            continue;
        m_form.SetChecked(kPipesDetailedOption, true);
        m_form.SetChecked(kPipesSimplifiedOption, false);
        m_form.SetLocked(kPipesDetailedOption, false);
        Lock(m_form,
             {kPipesSimplifiedOption, kFixedTemperatureOption, kFixedTemperatureEdit, kAdditionalSubcoolingOption,
              kAdditionalSubcoolingEdit, kFromCondenserText, kSuctionTemperatureOption, kSuctionTemperatureEdit,
              kAdditionalSuperheatOption, kAdditionalSuperheatEdit, kFromEvaporatorText});
    }
    // ...but a varied inlet value needs them simplified, and wins.
    const auto lockSimplified = [this] {
        m_form.SetChecked(kPipesSimplifiedOption, true);
        m_form.SetChecked(kPipesDetailedOption, false);
        Lock(m_form, {kPipesSimplifiedOption, kPipesDetailedOption, kDefinePipesButton});
    };
    if (IsVaried(*m_cycle, "AccExpValvInletFixedTemp") || IsVaried(*m_cycle, "AccExpValvInletAddSc")) {
        Lock(m_form, {kFixedTemperatureOption, kAdditionalSubcoolingOption, kFromCondenserText,
                      kFixedTemperatureEdit, kAdditionalSubcoolingEdit});
        lockSimplified();
    }
    if (IsVaried(*m_cycle, "AccCompressorInletSuctionTemperature") ||
        IsVaried(*m_cycle, "AccCompressorInletAdditionalSuperheat")) {
        Lock(m_form, {kSuctionTemperatureOption, kAdditionalSuperheatOption, kFromEvaporatorText,
                      kSuctionTemperatureEdit, kAdditionalSuperheatEdit});
        lockSimplified();
    }
}

void AccesoriesDefLogic::OnDefinePipes() {
    m_dialogs.Pipes(*m_cycle->GetSuctionPipe(), *m_cycle->GetDischargePipe(), *m_cycle->GetLiquidPipe(),
                    m_parametric == 1, m_cycle->GetTubeSizes());
}

std::vector<int> AccesoriesDefLogic::CheckedEdits() const {
    std::vector<int> ids;
    for (const int id : StoredEdits())
        if (m_form.IsEnabled(id))
            ids.push_back(id);
    return ids;
}

std::vector<int> AccesoriesDefLogic::StoredEdits() const {
    std::vector<int> ids = kInletEdits;
    if (ShowsRecuperator())
        ids.insert(ids.end(), kAccessoryEdits.begin(), kAccessoryEdits.end());
    return ids;
}

forms::FieldNumber AccesoriesDefLogic::ShownSuctionInletDiameter() const {
    return ShownStandardSize(m_form, kSuctionInletDiameterList, m_cycle->GetTubeSizes(),
                             *m_cycle->GetFourWayValve()->FindRealVariable("SucInDiameter"));
}

bool AccesoriesDefLogic::CheckSuctionInletDiameter() {
    if (!ShowsRecuperator())
        return true;
    const bool typed = m_form.Text(kSuctionInletDiameterList) != m_form.Shown(kSuctionInletDiameterList).text;
    if (!m_form.IsEnabled(kSuctionInletDiameterList) && !typed)
        return true;
    // A size typed, then the valve's detail left: judged in its view.
    return m_form.JudgeInItsView(kSuctionInletDiameterList, [this] {
        return AcceptDiameter(m_form, kSuctionInletDiameterList, ShownSuctionInletDiameter(),
                              *m_cycle->GetFourWayValve()->FindRealVariable("SucInDiameter"));
    });
}

void AccesoriesDefLogic::StoreAccessories() {
    components::CLiquidSuctionExchanger& exchanger = *m_cycle->GetLiquidSuction();
    components::CFourWayValve& valve = *m_cycle->GetFourWayValve();
    m_cycle->FindIntegerVariable("AccUseLiquidSuct")->SetValue(m_form.IsChecked(kLiquidSuctionCheck) ? 1 : 0);
    m_cycle->FindIntegerVariable("AccUse4waysvale")->SetValue(m_form.IsChecked(kValveCheck) ? 1 : 0);
    exchanger.FindIntegerVariable("LiquidVolume")->SetValue(m_form.IsChecked(kLiquidVolumeCheck) ? 1 : 0);
    for (std::size_t i = 0; i < kLsOptions.size(); ++i)
        if (m_form.IsChecked(kLsOptions[i]))
            exchanger.FindIntegerVariable("SelectedOption")->SetValue(int(i));
    for (std::size_t i = 0; i < kValveOptions.size(); ++i)
        if (m_form.IsChecked(kValveOptions[i]))
            valve.FindIntegerVariable("SelectedOption")->SetValue(int(i));
    valve.FindIntegerVariable("OptionLeakage")->SetValue(m_form.IsChecked(kLeakageCheck) ? 1 : 0);
    valve.FindIntegerVariable("NominalSH")->SetValue(m_form.IsChecked(kNominalShCheck) ? 1 : 0);
    const auto storeList = [this](int list, framework::CComponent& owner, const char* key) {
        if (m_form.IsEnabled(list))
            owner.FindStringVariable(key)->SetValue(m_form.Text(list));
    };
    storeList(kLsConditionsList, exchanger, "Condition");
    storeList(kLsRefrigerantList, exchanger, "Refrigerant");
    storeList(kValveConditionsList, valve, "Condition");
    storeList(kValveRefrigerantList, valve, "Refrigerant");
    if (const std::optional<double> shown = ShownSuctionInletDiameter().Si())
        valve.FindRealVariable("SucInDiameter")->SetValue(*shown);
}

void AccesoriesDefLogic::StorePipeOptions() {
    StoreChoice(*m_cycle->FindIntegerVariable("AccUsePipes"), m_form.IsChecked(kPipesSimplifiedOption) ? 0 : 1);
    StoreChoice(*m_cycle->FindIntegerVariable("AccExpValv"), m_form.IsChecked(kFixedTemperatureOption) ? 0 : 1);
    StoreChoice(*m_cycle->FindIntegerVariable("AccCompInlet"), m_form.IsChecked(kSuctionTemperatureOption) ? 0 : 1);
}

bool AccesoriesDefLogic::OnOk() {
    std::vector<forms::LimitWarning> warnings;
    if (!m_form.CheckHardLimits(CheckedEdits(), false, warnings) || !CheckSuctionInletDiameter() ||
        !m_form.ConfirmWarnings(warnings) || !m_form.JudgeOutOfView(false, {}, StoredEdits()))
        return false;
    // Every value edit of the dialog, enabled or not: one typed out of
    // view was judged above, an untouched one stores the value it shows.
    m_form.StoreValues(StoredEdits());
    if (ShowsRecuperator())
        StoreAccessories();
    StorePipeOptions();
    return true;
}

}  // namespace compressor
