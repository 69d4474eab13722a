#include "dialogs/exchangers/coil_press_loss_logic.h"

#include <vector>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/coil_press_loss_form.h"
#include "dialogs/exchangers/enhancement_factor.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/named_variable.h"

namespace exchangers {
using namespace exchangers::coil_press_loss_form;

namespace {

// The controls of one side.
struct Side {
    int box;
    int length;
    int lengthUnit;
    int diameter;
    int diameterUnit;
    int factor;
    int arrows;

    // What the box enables, in the order the Ok checks go.
    std::vector<int> Values() const { return {diameter, length, factor, arrows, lengthUnit, diameterUnit}; }
};

constexpr Side kInlet = {kInletCapillaryBox, kInletLengthEdit, kInletLengthUnit,  kInletDiameterEdit,
                         kInletDiameterUnit, kInletFactorEdit, kInletFactorArrows};
constexpr Side kOutlet = {kOutletCapillaryBox, kOutletLengthEdit, kOutletLengthUnit,  kOutletDiameterEdit,
                          kOutletDiameterUnit, kOutletFactorEdit, kOutletFactorArrows};

const Side& SideOf(int box) { return box == kInletCapillaryBox ? kInlet : kOutlet; }

const Side& Applying(bool evaporator) { return evaporator ? kInlet : kOutlet; }

}  // namespace

CoilPressLossLogic::CoilPressLossLogic(forms::FormWindow& form) : m_form(form) {}

void CoilPressLossLogic::OnInitDialog(components::CHeatExchanger& exchanger, bool evaporator, bool parametric) {
    m_exchanger = &exchanger;
    m_evaporator = evaporator;
    m_parametric = parametric;
    m_form.SetEnabled(kInlet.box, m_evaporator);
    m_form.SetEnabled(kOutlet.box, !m_evaporator);
    for (const Side* side : {&kInlet, &kOutlet})
        for (int id : side->Values())
            m_form.SetEnabled(id, false);
    forms::BindValues(m_form, kCoilPressLossForm, *m_exchanger);
    if (m_exchanger->FindIntegerVariable("CoilCapTubeCheck")->value == 1) {
        const int box = m_form.IsEnabled(kInlet.box) ? kInlet.box : kOutlet.box;
        m_form.SetChecked(box, true);
        OnCapillaryClicked(box);
    }
    ApplyParametricRule();
}

void CoilPressLossLogic::OnCapillaryClicked(int box) {
    const Side& side = SideOf(box);
    const bool checked = m_form.IsChecked(box);
    for (int id : side.Values())
        m_form.SetEnabled(id, checked);
    ApplyParametricRule();
}

void CoilPressLossLogic::ApplyParametricRule() {
    if (!m_parametric)
        return;
    const Side& side = Applying(m_evaporator);
    m_form.DisableIfVaried(side.diameter);
    m_form.DisableIfVaried(side.length);
    if (m_form.IsChecked(side.box) && (!m_form.IsEnabled(side.diameter) || !m_form.IsEnabled(side.length)))
        m_form.SetEnabled(side.box, false);
}

void CoilPressLossLogic::OnStep(int arrows, int delta) {
    const int factor = arrows == kInletFactorArrows ? kInletFactorEdit : kOutletFactorEdit;
    StepFactorEdit(m_form, factor, delta);
}

bool CoilPressLossLogic::OnOk() {
    const Side& side = Applying(m_evaporator);
    const bool distributor = m_form.IsChecked(side.box);
    if (distributor && !m_form.CheckLimits({side.diameter, side.length, side.factor}, m_parametric))
        return false;
    m_exchanger->FindIntegerVariable("CoilCapTubeCheck")->SetValue(distributor ? 1 : 0);
    if (distributor) {
        m_form.Store(side.diameter);
        m_form.Store(side.length);
        m_form.Store(side.factor);
    }
    return true;
}

}  // namespace exchangers
