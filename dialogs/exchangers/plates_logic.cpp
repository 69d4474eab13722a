#include "dialogs/exchangers/plates_logic.h"

#include <string>
#include <vector>

#include "appcore/component_files.h"
#include "components/heat_exchanger.h"
#include "dialogs/exchangers/correlations_logic.h"
#include "dialogs/exchangers/exchanger_type_entry.h"
#include "dialogs/exchangers/flow_arrangement.h"
#include "dialogs/exchangers/plates_form.h"
#include "dialogs/exchangers/working_mode.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/named_variable.h"

namespace exchangers {
using namespace exchangers::plates_form;

namespace {

constexpr RoleControls kPlatesRoles = {kPlatesCondenserOption, kPlatesEvaporatorOption, kPlatesCondenserPicture,
                                       kPlatesEvaporatorPicture};
constexpr FlowControls kPlatesFlow = {kPlatesCoCurrentOption, kPlatesCounterCurrentOption, kPlatesCoCurrentPicture,
                                      kPlatesCounterCurrentPicture};

// Locked while varied; the loss factor follows its labels instead.
const std::vector<int> kParametricEdits = {kPlateCountEdit,        kPlateHpcdEdit,    kPlateVpcdEdit,
                                           kPlatePortDiameterEdit, kPlatePitchEdit,   kPlateRefHeatEdit,
                                           kPlateSecHeatEdit,      kPlateRefDropEdit, kPlateSecDropEdit};

}  // namespace

PlatesLogic::PlatesLogic(forms::FormWindow& form, const ExchangerTypeEntry& entry, PlatesDialogs& dialogs)
    : m_form(form), m_entry(entry), m_dialogs(dialogs) {
    // The distributor's label is the one of the working mode's side.
    ShowRoleWhenChosen(m_form, kPlatesRoles, [this] { UpdatePressureLossLabels(); });
    ShowFlowWhenChosen(m_form, kPlatesFlow);
}

components::CHeatExchanger& PlatesLogic::Exchanger() const { return m_entry.Exchanger(); }

void PlatesLogic::OnInitDialog() {
    components::CHeatExchanger& exchanger = Exchanger();
    m_form.KeepForCancel(exchanger);
    InitRadioButtons();
    FillChannelTypes();
    forms::BindValues(m_form, kPlatesForm, exchanger);
    m_form.OpenOptions({});  // the rows show no variable of their own
    UpdatePressureLossLabels();
    DisableParameters();
}

void PlatesLogic::InitRadioButtons() {
    ApplyWorkingModeHint(m_form, kPlatesRoles, m_entry);
    ShowFlow(m_form, kPlatesFlow, Exchanger().FindIntegerVariable("CoilDravelFlow")->value == 0);
}

void PlatesLogic::FillChannelTypes() {
    const components::CHeatExchanger& exchanger = Exchanger();
    std::vector<std::string> texts;
    for (const components::LabelledValue& type : exchanger.channelTypeCodes)
        texts.push_back(type.text);
    const int stored = exchanger.FindIntegerVariable("PlateChannelTypeID")->value;
    m_form.FillList(kChannelTypeList, texts, stored >= 0 && stored < int(texts.size()) ? stored : -1);
}

void PlatesLogic::UpdatePressureLossLabels() {
    const components::CHeatExchanger& exchanger = Exchanger();
    const auto selected = [&exchanger](const char* flag) {
        return exchanger.FindIntegerVariable(flag)->value != 0;
    };
    const bool condenser = m_form.IsChecked(kPlatesCondenserOption);
    const bool distributor = selected("PlateRefDist");
    m_form.SetEnabled(kRefInPortLabel, selected("PlateRefInPort"));
    m_form.SetEnabled(kRefOutDistLabel, condenser && distributor);
    m_form.SetEnabled(kRefInDistLabel, !condenser && distributor);
    m_form.SetEnabled(kRefOutPortLabel, selected("PlateRefOutPort"));
    m_form.SetEnabled(kSecInPortLabel, selected("PlateSecInPort"));
    m_form.SetEnabled(kSecOutPortLabel, selected("PlateSecOutPort"));
    bool any = false;
    for (const int label :
         {kRefInPortLabel, kRefInDistLabel, kRefOutDistLabel, kRefOutPortLabel, kSecInPortLabel, kSecOutPortLabel})
        any = any || m_form.IsEnabled(label);
    m_form.SetEnabled(kPlateLossFactorEdit, any);
    if (any && m_entry.Parametric())
        m_form.DisableIfVaried(kPlateLossFactorEdit);
    m_form.SetEnabled(kPlateLossFactorArrows, m_form.IsEnabled(kPlateLossFactorEdit));
}

void PlatesLogic::DisableParameters() {
    if (!m_entry.Parametric())
        return;
    for (const int edit : kParametricEdits)
        m_form.DisableIfVaried(edit);
}

void PlatesLogic::StepFactor(int arrows, int delta) {
    for (const FactorArrows& factor : kPlateFactorArrows)
        if (factor.arrows == arrows)
            StepFactorEdit(m_form, factor.edit, delta);
}

void PlatesLogic::OnDefinePressureLosses() {
    m_dialogs.PressureLosses(Exchanger(), m_entry.Parametric() ? 1 : 0,
                             m_form.IsChecked(kPlatesCondenserOption) ? 0 : 1);
    UpdatePressureLossLabels();
}

void PlatesLogic::OnDefineCorrelations() {
    Exchanger().FindIntegerVariable("Type")->SetValue(m_form.IsChecked(kPlatesCondenserOption) ? 0 : 1);
    m_dialogs.Correlations(Exchanger());
}

bool PlatesLogic::CheckAllLimits() {
    return m_form.CheckLimits(forms::BoundValues(kPlatesForm), m_entry.Parametric());
}

void PlatesLogic::StoreValues() {
    components::CHeatExchanger& exchanger = Exchanger();
    exchanger.FindIntegerVariable("Type")->SetValue(m_form.IsChecked(kPlatesCondenserOption) ? 0 : 1);
    exchanger.FindIntegerVariable("CoilDravelFlow")->SetValue(m_form.IsChecked(kPlatesCoCurrentOption) ? 0 : 1);
    m_form.StoreValues(forms::BoundValues(kPlatesForm));
    // A stored index outside the list (from a file) selects nothing; it is
    // not replaced by a meaningless -1.
    const int channel = m_form.ListIndex(kChannelTypeList);
    if (channel >= 0)
        exchanger.FindIntegerVariable("PlateChannelTypeID")->SetValue(channel);
}

bool PlatesLogic::OnOkButton() {
    if (!CheckAllLimits())
        return false;
    StoreValues();
    return AcceptCorrelationsForWorkingMode(Exchanger());
}

void PlatesLogic::OnSaveExchanger(appcore::DocumentFiles& files) {
    appcore::SaveComponentFile(Exchanger(),
                               [this] {
                                   if (!CheckAllLimits())
                                       return false;
                                   StoreValues();
                                   return true;
                               },
                               files, {});
}

}  // namespace exchangers
