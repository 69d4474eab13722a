#include "dialogs/compressor/accessories_logic.h"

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

const std::vector<int> kInletOptions = {kFixedTemperatureOption, kAdditionalSubcoolingOption,
                                        kSuctionTemperatureOption, kAdditionalSuperheatOption};
const std::vector<int> kInletEdits = {kFixedTemperatureEdit, kAdditionalSubcoolingEdit, kSuctionTemperatureEdit,
                                      kAdditionalSuperheatEdit};
const std::vector<int> kInletCaptions = {kFromCondenserText, kFromEvaporatorText};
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

void SetEnabled(forms::FormWindow& form, const std::vector<int>& ids, bool enabled) {
    for (const int id : ids)
        form.SetEnabled(id, enabled);
}

int Shown(const framework::CIntegerVariable& variable) {
    return framework::CurrentUnitSystems().IntToDisplay(variable.value, variable.unitKind);
}

void StoreChoice(framework::CIntegerVariable& variable, int shown) {
    variable.SetValue(framework::CurrentUnitSystems().IntFromDisplay(shown, variable.unitKind));
}

bool IsVaried(const framework::CComponent& component, const char* key) {
    return component.FindRealVariable(key)->varied;
}

// What the dialog and its pipes dialog can change in a working cycle: its own
// variables, the three pipes, the exchanger and the valve.
void CopyAccessories(const cycle::CRealCycle& from, cycle::CRealCycle& to) {
    to.CopyFrom(from);
    to.GetSuctionPipe()->CopyFrom(*from.GetSuctionPipe());
    to.GetDischargePipe()->CopyFrom(*from.GetDischargePipe());
    to.GetLiquidPipe()->CopyFrom(*from.GetLiquidPipe());
    to.GetLiquidSuction()->CopyFrom(*from.GetLiquidSuction());
    to.GetFourWayValve()->CopyFrom(*from.GetFourWayValve());
}

}  // namespace

// An edit and what shows it: its section (the simplified pipes, or a lower
// section's box ticked), the radio of its choice and that radio's handler
// (none: any choice), and a box of its own ticked (0: none).
struct AccesoriesDefLogic::EditChoice {
    int edit;
    int section;
    int option;
    void (AccesoriesDefLogic::*choose)();
    int box;
};

const std::vector<AccesoriesDefLogic::EditChoice>& AccesoriesDefLogic::EditChoices() {
    using Logic = AccesoriesDefLogic;
    // The rating edits follow the conditions list, whatever the calculation.
    static const std::vector<EditChoice> choices = {
        {kFixedTemperatureEdit, kPipesSimplifiedOption, kFixedTemperatureOption, &Logic::OnFixedTemperature, 0},
        {kAdditionalSubcoolingEdit, kPipesSimplifiedOption, kAdditionalSubcoolingOption,
         &Logic::OnAdditionalSubcooling, 0},
        {kSuctionTemperatureEdit, kPipesSimplifiedOption, kSuctionTemperatureOption, &Logic::OnSuctionTemperature,
         0},
        {kAdditionalSuperheatEdit, kPipesSimplifiedOption, kAdditionalSuperheatOption,
         &Logic::OnAdditionalSuperheat, 0},
        {kConstantExtraScEdit, kLiquidSuctionCheck, kLsSimplifiedOption, &Logic::OnLiquidSuctionSimplified, 0},
        {kUaEdit, kLiquidSuctionCheck, kGivenUaOption, &Logic::OnGivenUA, 0},
        {kLsCapacityEdit, kLiquidSuctionCheck, kLsDetailedOption, &Logic::OnLiquidSuctionDetailed, 0},
        {kLiquidVolumeEdit, kLiquidSuctionCheck, kLsDetailedOption, &Logic::OnLiquidSuctionDetailed,
         kLiquidVolumeCheck},
        {kLsEvaporationEdit, kLiquidSuctionCheck, 0, nullptr, 0},
        {kLsSubcoolingEdit, kLiquidSuctionCheck, 0, nullptr, 0},
        {kLsSuperheatEdit, kLiquidSuctionCheck, 0, nullptr, 0},
        {kLsCondensationEdit, kLiquidSuctionCheck, 0, nullptr, 0},
        {kConstantShEdit, kValveCheck, kValveSimplifiedOption, &Logic::OnValveSimplified, 0},
        {kApNominalEdit, kValveCheck, kValveDetailedOption, &Logic::OnValveDetailed, 0},
        {kValveCapacityEdit, kValveCheck, kValveDetailedOption, &Logic::OnValveDetailed, 0},
        {kLeakageEdit, kValveCheck, kValveDetailedOption, &Logic::OnValveDetailed, kLeakageCheck},
        {kNominalShEdit, kValveCheck, kValveDetailedOption, &Logic::OnValveDetailed, kNominalShCheck},
        {kValveEvaporationEdit, kValveCheck, 0, nullptr, 0},
        {kValveSubcoolingEdit, kValveCheck, 0, nullptr, 0},
        {kValveSuperheatEdit, kValveCheck, 0, nullptr, 0},
        {kValveCondensationEdit, kValveCheck, 0, nullptr, 0},
    };
    return choices;
}

AccesoriesDefLogic::AccesoriesDefLogic(forms::FormWindow& form, const fluids::CRefrigerantDatabase& refrigerants,
                                       AccessoriesDialogs& dialogs)
    : m_form(form), m_refrigerants(refrigerants), m_dialogs(dialogs) {}

AccesoriesDefLogic::~AccesoriesDefLogic() = default;

void AccesoriesDefLogic::OnInitDialog(cycle::CRealCycle& cycle, int parametric) {
    m_cycle = &cycle;
    m_parametric = parametric;
    m_snapshot = std::make_unique<cycle::CRealCycle>();
    CopyAccessories(cycle, *m_snapshot);
    InitRadioButtons();
    BindEdits();
    FillLists();
    InitCheckBoxes();
    if (m_parametric == 1)
        LockParametricChoices();
    UpdateAccessoryControls();
    m_cutDown = framework::CurrentConfiguration().SHOWRECUPERATOR == 0;
}

bool AccesoriesDefLogic::ShowsRecuperator() const { return framework::CurrentConfiguration().SHOWRECUPERATOR == 1; }

void AccesoriesDefLogic::ChooseOne(const std::vector<int>& radios, int chosen) {
    for (const int radio : radios)
        m_form.SetChecked(radio, radio == chosen);
}

void AccesoriesDefLogic::InitRadioButtons() {
    const bool showPipes = framework::CurrentConfiguration().SHOWPIPES != 0;
    m_form.SetEnabled(kPipesDetailedOption, showPipes);
    m_form.SetEnabled(kDefinePipesButton, showPipes);
    const int usePipes = Shown(*m_cycle->FindIntegerVariable("AccUsePipes"));
    if (usePipes == 0) {
        // The simplified handler restores the stored inlet choices itself.
        OnPipesSimplified();
    } else if (usePipes == 1) {
        OnPipesSimplified();
        ChooseOne({kPipesSimplifiedOption, kPipesDetailedOption}, kPipesDetailedOption);
        OnPipesDetailed();
    }
    const int exchangerOption = m_cycle->GetLiquidSuction()->FindIntegerVariable("SelectedOption")->value;
    if (exchangerOption >= 0 && exchangerOption < int(kLsOptions.size()))
        ChooseOne(kLsOptions, kLsOptions[std::size_t(exchangerOption)]);
    const int valveOption = m_cycle->GetFourWayValve()->FindIntegerVariable("SelectedOption")->value;
    if (valveOption >= 0 && valveOption < int(kValveOptions.size()))
        ChooseOne(kValveOptions, kValveOptions[std::size_t(valveOption)]);
}

void AccesoriesDefLogic::BindEdits() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    for (const forms::FormControl& row : kAccessoriesForm.controls) {
        if (row.kind != forms::Kind::Value)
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

void AccesoriesDefLogic::InitCheckBoxes() {
    m_form.SetChecked(kLiquidSuctionCheck, m_cycle->FindIntegerVariable("AccUseLiquidSuct")->value != 0);
    m_form.SetChecked(kValveCheck, m_cycle->FindIntegerVariable("AccUse4waysvale")->value != 0);
    m_form.SetChecked(kLiquidVolumeCheck,
                      m_cycle->GetLiquidSuction()->FindIntegerVariable("LiquidVolume")->value != 0);
    m_form.SetChecked(kLeakageCheck, m_cycle->GetFourWayValve()->FindIntegerVariable("OptionLeakage")->value != 0);
    m_form.SetChecked(kNominalShCheck, m_cycle->GetFourWayValve()->FindIntegerVariable("NominalSH")->value != 0);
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
        m_form.SetEnabled(kPipesDetailedOption, true);
        m_form.SetEnabled(kDefinePipesButton, true);
        m_form.SetChecked(kPipesSimplifiedOption, false);
        m_form.SetEnabled(kPipesSimplifiedOption, false);
        SetEnabled(m_form, kInletOptions, false);
        SetEnabled(m_form, kInletEdits, false);
        SetEnabled(m_form, kInletCaptions, false);
    }
    // ...but a varied inlet value needs them simplified, and wins.
    const auto lockSimplified = [this] {
        m_form.SetChecked(kPipesSimplifiedOption, true);
        m_form.SetEnabled(kPipesSimplifiedOption, false);
        m_form.SetChecked(kPipesDetailedOption, false);
        m_form.SetEnabled(kPipesDetailedOption, false);
        m_form.SetEnabled(kDefinePipesButton, false);
    };
    if (IsVaried(*m_cycle, "AccExpValvInletFixedTemp") || IsVaried(*m_cycle, "AccExpValvInletAddSc")) {
        SetEnabled(m_form,
                   {kFixedTemperatureOption, kAdditionalSubcoolingOption, kFromCondenserText, kFixedTemperatureEdit,
                    kAdditionalSubcoolingEdit},
                   false);
        lockSimplified();
    }
    if (IsVaried(*m_cycle, "AccCompressorInletSuctionTemperature") ||
        IsVaried(*m_cycle, "AccCompressorInletAdditionalSuperheat")) {
        SetEnabled(m_form,
                   {kSuctionTemperatureOption, kAdditionalSuperheatOption, kFromEvaporatorText,
                    kSuctionTemperatureEdit, kAdditionalSuperheatEdit},
                   false);
        lockSimplified();
    }
}

void AccesoriesDefLogic::OnPipesSimplified() {
    m_form.SetEnabled(kDefinePipesButton, false);
    ChooseOne({kPipesSimplifiedOption, kPipesDetailedOption}, kPipesSimplifiedOption);
    SetEnabled(m_form, kInletOptions, true);
    SetEnabled(m_form, kInletCaptions, true);
    const int valveInlet = Shown(*m_cycle->FindIntegerVariable("AccExpValv"));
    if (valveInlet == 0)
        OnFixedTemperature();
    else if (valveInlet == 1)
        OnAdditionalSubcooling();
    const int compressorInlet = Shown(*m_cycle->FindIntegerVariable("AccCompInlet"));
    if (compressorInlet == 0)
        OnSuctionTemperature();
    else if (compressorInlet == 1)
        OnAdditionalSuperheat();
}

void AccesoriesDefLogic::OnPipesDetailed() {
    ChooseOne({kPipesSimplifiedOption, kPipesDetailedOption}, kPipesDetailedOption);
    m_form.SetEnabled(kDefinePipesButton, true);
    SetEnabled(m_form, kInletOptions, false);
    SetEnabled(m_form, kInletEdits, false);
    SetEnabled(m_form, kInletCaptions, false);
}

void AccesoriesDefLogic::OnFixedTemperature() {
    m_form.SetEnabled(kAdditionalSubcoolingEdit, false);
    m_form.SetEnabled(kFixedTemperatureEdit, true);
    ChooseOne({kFixedTemperatureOption, kAdditionalSubcoolingOption}, kFixedTemperatureOption);
}

void AccesoriesDefLogic::OnAdditionalSubcooling() {
    m_form.SetEnabled(kFixedTemperatureEdit, false);
    m_form.SetEnabled(kAdditionalSubcoolingEdit, true);
    ChooseOne({kFixedTemperatureOption, kAdditionalSubcoolingOption}, kAdditionalSubcoolingOption);
}

void AccesoriesDefLogic::OnSuctionTemperature() {
    m_form.SetEnabled(kSuctionTemperatureEdit, true);
    m_form.SetEnabled(kAdditionalSuperheatEdit, false);
    ChooseOne({kSuctionTemperatureOption, kAdditionalSuperheatOption}, kSuctionTemperatureOption);
}

void AccesoriesDefLogic::OnAdditionalSuperheat() {
    m_form.SetEnabled(kAdditionalSuperheatEdit, true);
    m_form.SetEnabled(kSuctionTemperatureEdit, false);
    ChooseOne({kSuctionTemperatureOption, kAdditionalSuperheatOption}, kAdditionalSuperheatOption);
}

void AccesoriesDefLogic::OnDefinePipes() {
    m_dialogs.Pipes(*m_cycle->GetSuctionPipe(), *m_cycle->GetDischargePipe(), *m_cycle->GetLiquidPipe(),
                    m_parametric == 1, m_cycle->GetTubeSizes());
}

void AccesoriesDefLogic::OnLiquidSuctionSimplified() {
    ChooseOne(kLsOptions, kLsSimplifiedOption);
    UpdateAccessoryControls();
}

void AccesoriesDefLogic::OnGivenUA() {
    ChooseOne(kLsOptions, kGivenUaOption);
    UpdateAccessoryControls();
}

void AccesoriesDefLogic::OnLiquidSuctionDetailed() {
    ChooseOne(kLsOptions, kLsDetailedOption);
    UpdateAccessoryControls();
}

void AccesoriesDefLogic::OnValveSimplified() {
    ChooseOne(kValveOptions, kValveSimplifiedOption);
    UpdateAccessoryControls();
}

void AccesoriesDefLogic::OnValveDetailed() {
    ChooseOne(kValveOptions, kValveDetailedOption);
    UpdateAccessoryControls();
}

void AccesoriesDefLogic::OnAccessoryOption() { UpdateAccessoryControls(); }

void AccesoriesDefLogic::UpdateAccessoryControls() {
    const std::vector<int> exchangerInputs = {
        kLsSimplifiedOption, kGivenUaOption,     kLsDetailedOption, kConstantExtraScEdit, kUaEdit,
        kLsEvaporationEdit,  kLsSubcoolingEdit,  kLsSuperheatEdit,  kLsCondensationEdit,  kLsCapacityEdit,
        kLiquidVolumeEdit,   kLsRefrigerantList, kLsConditionsList, kLiquidVolumeCheck};
    const std::vector<int> valveInputs = {
        kValveSimplifiedOption, kValveDetailedOption,  kConstantShEdit,        kApNominalEdit,
        kLeakageEdit,           kNominalShEdit,        kValveCapacityEdit,     kValveEvaporationEdit,
        kValveSubcoolingEdit,   kValveSuperheatEdit,   kValveCondensationEdit, kSuctionInletDiameterList,
        kValveConditionsList,   kValveRefrigerantList, kLeakageCheck,          kNominalShCheck};
    SetEnabled(m_form, exchangerInputs, false);
    SetEnabled(m_form, valveInputs, false);

    if (m_form.IsChecked(kLiquidSuctionCheck)) {
        SetEnabled(m_form, kLsOptions, true);
        if (m_form.IsChecked(kLsSimplifiedOption))
            m_form.SetEnabled(kConstantExtraScEdit, true);
        if (m_form.IsChecked(kGivenUaOption))
            m_form.SetEnabled(kUaEdit, true);
        if (m_form.IsChecked(kLsDetailedOption))
            SetEnabled(m_form, {kLsRefrigerantList, kLsConditionsList, kLsCapacityEdit, kLiquidVolumeCheck}, true);
        if (m_form.IsChecked(kLiquidVolumeCheck) && m_form.IsEnabled(kLiquidVolumeCheck))
            m_form.SetEnabled(kLiquidVolumeEdit, true);
        // Whatever the calculation chosen.
        if (m_form.ListIndex(kLsConditionsList) == 0)
            SetEnabled(m_form, kLsRatingEdits, true);
    }
    if (m_form.IsChecked(kValveCheck)) {
        SetEnabled(m_form, kValveOptions, true);
        if (m_form.IsChecked(kValveSimplifiedOption))
            m_form.SetEnabled(kConstantShEdit, true);
        if (m_form.IsChecked(kValveDetailedOption))
            SetEnabled(m_form,
                       {kApNominalEdit, kValveCapacityEdit, kLeakageCheck, kNominalShCheck,
                        kSuctionInletDiameterList, kValveConditionsList, kValveRefrigerantList},
                       true);
        if (m_form.IsChecked(kLeakageCheck) && m_form.IsEnabled(kLeakageCheck))
            m_form.SetEnabled(kLeakageEdit, true);
        if (m_form.IsChecked(kNominalShCheck) && m_form.IsEnabled(kNominalShCheck))
            m_form.SetEnabled(kNominalShEdit, true);
        if (m_form.ListIndex(kValveConditionsList) == 0)
            SetEnabled(m_form, kValveRatingEdits, true);
    }
}

void AccesoriesDefLogic::ShowConditionPresets(int list, const std::vector<int>& edits) {
    if (m_form.ListIndex(list) != 0) {
        const auto presets = ConditionPresets(*m_conditions, m_form.Text(list), framework::CurrentUnitSystems());
        for (std::size_t i = 0; presets && i < presets->size(); ++i)
            m_form.ShowNumber(edits[i], (*presets)[i]);
    }
    UpdateAccessoryControls();
}

void AccesoriesDefLogic::OnLiquidSuctionConditions() { ShowConditionPresets(kLsConditionsList, kLsRatingEdits); }

void AccesoriesDefLogic::OnValveConditions() { ShowConditionPresets(kValveConditionsList, kValveRatingEdits); }

std::vector<int> AccesoriesDefLogic::CheckedEdits() const {
    std::vector<int> ids;
    for (const int id : kInletEdits)
        if (m_form.IsEnabled(id))
            ids.push_back(id);
    if (ShowsRecuperator())
        for (const int id : kAccessoryEdits)
            if (m_form.IsEnabled(id))
                ids.push_back(id);
    return ids;
}

std::vector<int> AccesoriesDefLogic::JudgedEdits() const {
    std::vector<int> ids = kInletEdits;
    if (ShowsRecuperator())
        ids.insert(ids.end(), kAccessoryEdits.begin(), kAccessoryEdits.end());
    return ids;
}

int AccesoriesDefLogic::ShowTypedValue(const forms::TypedValue& value) {
    for (const EditChoice& choice : EditChoices()) {
        if (choice.edit != value.edit)
            continue;
        // As the clicks would: a radio that a lock disabled stays as it is;
        // a box gets its new state, then the enabling rules.
        if (choice.section == kPipesSimplifiedOption) {
            if (!m_form.IsChecked(kPipesSimplifiedOption) && m_form.IsEnabled(kPipesSimplifiedOption))
                OnPipesSimplified();
        } else {
            m_form.SetChecked(choice.section, true);
            if (choice.box != 0)
                m_form.SetChecked(choice.box, true);
            OnAccessoryOption();
        }
        if (choice.choose != nullptr && m_form.IsEnabled(choice.option))
            (this->*choice.choose)();
        return value.edit;
    }
    return 0;
}

forms::FieldNumber AccesoriesDefLogic::ShownSuctionInletDiameter() const {
    return ShownStandardSize(m_form, kSuctionInletDiameterList, m_cycle->GetTubeSizes(),
                             *m_cycle->GetFourWayValve()->FindRealVariable("SucInDiameter"));
}

bool AccesoriesDefLogic::CheckSuctionInletDiameter() {
    if (!ShowsRecuperator() || !m_form.IsEnabled(kSuctionInletDiameterList))
        return true;
    return AcceptDiameter(m_form, kSuctionInletDiameterList, ShownSuctionInletDiameter(),
                          *m_cycle->GetFourWayValve()->FindRealVariable("SucInDiameter"));
}

void AccesoriesDefLogic::StoreAccessories() {
    for (const int id : kAccessoryEdits)
        if (m_form.IsEnabled(id))
            m_form.Store(id);
    m_form.StoreTypedOutOfView(kAccessoryEdits);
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
        !m_form.ConfirmWarnings(warnings) ||
        !m_form.CheckTypedOutOfView(JudgedEdits(), false,
                                    [this](const forms::TypedValue& value) { return ShowTypedValue(value); }))
        return false;
    // Every inlet edit, enabled or not: one typed out of view was judged
    // above, an untouched one stores the value it shows.
    for (const int id :
         {kAdditionalSuperheatEdit, kAdditionalSubcoolingEdit, kFixedTemperatureEdit, kSuctionTemperatureEdit})
        m_form.Store(id);
    if (ShowsRecuperator())
        StoreAccessories();
    StorePipeOptions();
    return true;
}

void AccesoriesDefLogic::OnCancel() {
    if (m_snapshot)
        CopyAccessories(*m_snapshot, *m_cycle);
}

}  // namespace compressor
