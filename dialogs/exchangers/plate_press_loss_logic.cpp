#include "dialogs/exchangers/plate_press_loss_logic.h"

#include <vector>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/enhancement_factor.h"
#include "dialogs/exchangers/plate_press_loss_form.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/messages.h"
#include "framework/named_variable.h"

namespace exchangers {
using namespace exchangers::plate_press_loss_form;

namespace {

constexpr int kNoLossSelected = 5204;

const LossRow& RowOf(int id) {
    for (const LossRow& row : kLossRows)
        if (row.box == id || row.arrows == id)
            return row;
    return kLossRows[0];
}

// The distributor row that applies, and the other one.
const LossRow& ActiveDistributor(int evaporator) { return evaporator != 0 ? kLossRows[1] : kLossRows[2]; }
const LossRow& IdleDistributor(int evaporator) { return evaporator != 0 ? kLossRows[2] : kLossRows[1]; }

}  // namespace

PlatePressLossLogic::PlatePressLossLogic(forms::FormWindow& form) : m_form(form) {}

void PlatePressLossLogic::OnInitDialog(components::CHeatExchanger& exchanger, int parametric, int evaporator) {
    m_exchanger = &exchanger;
    m_parametric = parametric;
    m_evaporator = evaporator;
    m_form.KeepForCancel(exchanger);
    InitCheckBoxes();
    forms::BindValues(m_form, kPlatePressLossForm, *m_exchanger);
    m_form.OpenOptions({});  // the rows show no variable of their own
    LockParametricDistributor();
}

void PlatePressLossLogic::InitCheckBoxes() {
    const LossRow& idle = IdleDistributor(m_evaporator);
    for (const LossRow& row : kLossRows)
        if (row.box != idle.box)
            m_form.SetChecked(row.box, m_exchanger->FindIntegerVariable(row.flag)->value != 0);
    m_form.SetChecked(idle.box, false);
    m_form.SetEnabled(idle.box, false);
}

void PlatePressLossLogic::LockParametricDistributor() {
    if (m_parametric != 1 || m_exchanger->FindIntegerVariable("PlateRefDist")->value != 1)
        return;
    const LossRow& active = ActiveDistributor(m_evaporator);
    // A varied distributor diameter cannot be deselected.
    if (!m_exchanger->FindRealVariable("PlateRefDistDiameter")->varied)
        return;
    m_form.SetLocked(active.diameter, true);
    m_form.SetLocked(active.box, true);
}

void PlatePressLossLogic::StepFactor(int arrows, int delta) {
    const int factor = RowOf(arrows).factor;
    StepFactorEdit(m_form, factor, delta);
}

std::vector<int> PlatePressLossLogic::StoredEdits(bool tickedOnly) const {
    // The refrigerant outlet port comes before the outlet distributor here,
    // unlike on the screen. The idle distributor row shows the same
    // variables as the active one and stores nothing.
    std::vector<int> ids;
    for (const int index : {0, 1, 3, 2, 4, 5}) {
        const LossRow& row = kLossRows[std::size_t(index)];
        if (row.box == IdleDistributor(m_evaporator).box || (tickedOnly && !m_form.IsChecked(row.box)))
            continue;
        ids.push_back(row.diameter);
        ids.push_back(row.factor);
    }
    return ids;
}

bool PlatePressLossLogic::CheckAllLimits() {
    return m_form.CheckLimits(StoredEdits(true), m_parametric != 0) &&
           m_form.JudgeOutOfView(m_parametric != 0, {}, StoredEdits(false));
}

void PlatePressLossLogic::StoreValues() {
    const LossRow& idle = IdleDistributor(m_evaporator);
    for (const LossRow& row : kLossRows)
        if (row.box != idle.box)
            m_exchanger->FindIntegerVariable(row.flag)->SetValue(m_form.IsChecked(row.box) ? 1 : 0);
    m_form.StoreValues(StoredEdits(false));
}

bool PlatePressLossLogic::OnOkButton() {
    bool anyTicked = false;
    for (const LossRow& row : kLossRows)
        anyTicked = anyTicked || m_form.IsChecked(row.box);
    if (!anyTicked && m_exchanger->FindRealVariable("PlatePressureLoss")->varied) {
        framework::ShowErrorMessage(kNoLossSelected);
        return false;
    }
    if (!CheckAllLimits())
        return false;
    StoreValues();
    return true;
}

}  // namespace exchangers
