// The stand-alone exchanger window shows its study anew (a new study,
// Default Values, Open): the exchanger's edits and lists, the stored
// choices of both sides, and the option rows opened over the study.
#include <algorithm>
#include <string>
#include <vector>

#include "components/heat_exchanger.h"
#include "components/secondary_fluid.h"
#include "fluids/refrigerant.h"
#include "fluids/refrigerant_database.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/comparison_predicates.h"
#include "framework/named_variable.h"
#include "studies/stand_alone_corvex.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/stand_alone_corvex_logic.h"

namespace studies {
using namespace studies::stand_alone_corvex_form;

void CStandAloneCorvexFVLogic::OnInitialUpdate() { ShowStudy(); }

void CStandAloneCorvexFVLogic::ShowLoadedStudy() { ShowStudy(); }

// The steps depend on their order: ShowExchangerChoices sets the mode radios from the study,
// Condenser() is read only after that, and both the captions and the condition radios follow the
// mode it gives.
void CStandAloneCorvexFVLogic::ShowStudy() {
    // ShowConditionChoices looks here before it asks the study, so a choice kept for the study
    // shown before would otherwise hide the new study's own.
    m_keptChoices.clear();
    // A study that replaces a locked one starts from a form without locks.
    RestoreEnabling();
    BindExchangerEdits();
    FillSecondaryFluidList();
    ShowExchangerChoices();
    // Set directly rather than through OnModeChosen, which would first keep the radios' old state
    // as choices of the mode left.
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
    // Sorted without regard to case; names that compare equal stay in the exchanger's order.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return framework::CompareNoCase(a, b) < 0; });
    // Looked up after the sort, as the index must be that of the sorted list: "Water", "Air"
    // becomes "Air", "Water" and gives 0. Without "Air" the index is -1.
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
    // An empty name skips the search, since an empty text is a prefix of every name. With no
    // selection StoreConditions leaves the stored name alone.
    const std::string& stored = Study().FindStringVariable("Refrigerant")->value;
    m_form.FillList(kStandAloneRefrigerantList, names,
                    stored.empty() ? -1 : framework::FindPrefixIgnoringCase(names, stored));
}

void CStandAloneCorvexFVLogic::ShowExchangerChoices() {
    const components::CHeatExchanger& exchanger = *Study().GetExchanger();
    // Any type but 0 shows as evaporator; StoreExchangerChoices then writes it back as 1.
    const bool condenser = exchanger.FindIntegerVariable("Type")->value == 0;
    m_form.SetChecked(kCondenserModeOption, condenser);
    m_form.SetChecked(kEvaporatorModeOption, !condenser);
    const bool wetBulb = exchanger.FindIntegerVariable("InletAir")->value == 1;
    m_form.SetChecked(kWetBulbOption, wetBulb);
    m_form.SetChecked(kHumidityOption, !wetBulb);
    // Any text other than exactly "FlowRate" shows as face velocity, and is stored back as
    // "InletVeloc".
    const bool flowRate = exchanger.FindStringVariable("SecFluidFlowInlet")->value == "FlowRate";
    m_form.SetChecked(kFlowRateOption, flowRate);
    m_form.SetChecked(kFaceVelocityOption, !flowRate);
    m_form.SetChecked(kStandardDensityBox, exchanger.FindIntegerVariable("StandardConditions")->value == 1);
    // The stores write this member back, not the state of the box.
    m_parametrics = Study().FindIntegerVariable("Parametrics")->value == 1;
    m_form.SetChecked(kStandAloneParametricBox, m_parametrics);
}

}  // namespace studies
