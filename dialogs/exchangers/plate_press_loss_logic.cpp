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

PlatePressLossLogic::PlatePressLossLogic(forms::FormWindow& form)
    : m_form(form), m_snapshot(std::make_unique<components::CHeatExchanger>("")) {}

PlatePressLossLogic::~PlatePressLossLogic() = default;

void PlatePressLossLogic::OnInitDialog(components::CHeatExchanger& exchanger, int parametric, int evaporator) {
    m_exchanger = &exchanger;
    m_parametric = parametric;
    m_evaporator = evaporator;
    m_snapshot->CopyFrom(exchanger);
    InitCheckBoxes();
    for (const LossRow& row : kLossRows)
        EnableRow(row.box, m_form.IsChecked(row.box));
    forms::BindValues(m_form, kPlatePressLossForm, *m_exchanger);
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

void PlatePressLossLogic::EnableRow(int box, bool enabled) {
    const LossRow& row = RowOf(box);
    for (int id : {row.diameter, row.factor, row.arrows, row.unit})
        m_form.SetEnabled(id, enabled);
}

void PlatePressLossLogic::LockParametricDistributor() {
    if (m_parametric != 1 || m_exchanger->FindIntegerVariable("PlateRefDist")->value != 1)
        return;
    const LossRow& active = ActiveDistributor(m_evaporator);
    m_form.DisableIfVaried(active.diameter);
    // A varied distributor diameter cannot be deselected.
    m_form.SetEnabled(active.box, m_form.IsEnabled(active.diameter));
}

void PlatePressLossLogic::OnLossCheck(int box) { EnableRow(box, m_form.IsChecked(box)); }

void PlatePressLossLogic::StepFactor(int arrows, int delta) {
    const int factor = RowOf(arrows).factor;
    StepFactorEdit(m_form, factor, delta);
}

bool PlatePressLossLogic::CheckAllLimits() {
    // The refrigerant outlet port comes before the outlet distributor here,
    // unlike on the screen.
    std::vector<int> ids;
    for (const int index : {0, 1, 3, 2, 4, 5}) {
        const LossRow& row = kLossRows[std::size_t(index)];
        if (m_form.IsChecked(row.box)) {
            ids.push_back(row.diameter);
            ids.push_back(row.factor);
        }
    }
    return m_form.CheckLimits(ids, m_parametric != 0);
}

void PlatePressLossLogic::StoreValues() {
    const LossRow& idle = IdleDistributor(m_evaporator);
    for (const LossRow& row : kLossRows) {
        if (row.box == idle.box)
            continue;
        const bool ticked = m_form.IsChecked(row.box);
        m_exchanger->FindIntegerVariable(row.flag)->SetValue(ticked ? 1 : 0);
        if (ticked) {
            m_form.Store(row.diameter);
            m_form.Store(row.factor);
        }
    }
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

void PlatePressLossLogic::OnCancelButton() { m_exchanger->CopyFrom(*m_snapshot); }

}  // namespace exchangers
