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

// The box and the value edits of one side; the box opens the rest of the
// side by the form's rows.
struct Side {
    int box;
    int length;
    int diameter;
    int factor;

    // The values, in the order the Ok checks go.
    std::vector<int> Edits() const { return {diameter, length, factor}; }
};

constexpr Side kInlet = {kInletCapillaryBox, kInletLengthEdit, kInletDiameterEdit, kInletFactorEdit};
constexpr Side kOutlet = {kOutletCapillaryBox, kOutletLengthEdit, kOutletDiameterEdit, kOutletFactorEdit};

const Side& Applying(bool evaporator) { return evaporator ? kInlet : kOutlet; }

}  // namespace

CoilPressLossLogic::CoilPressLossLogic(forms::FormWindow& form) : m_form(form) {
    for (const int box : {kInletCapillaryBox, kOutletCapillaryBox})
        m_form.OnChosen(box, [this] { ApplyParametricRule(); });
}

void CoilPressLossLogic::OnInitDialog(components::CHeatExchanger& exchanger, bool evaporator, bool parametric) {
    m_exchanger = &exchanger;
    m_evaporator = evaporator;
    m_parametric = parametric;
    m_form.KeepForCancel(exchanger);
    m_form.SetEnabled(kInlet.box, m_evaporator);
    m_form.SetEnabled(kOutlet.box, !m_evaporator);
    forms::BindValues(m_form, kCoilPressLossForm, *m_exchanger);
    m_form.SetChecked(Applying(m_evaporator).box, m_exchanger->FindIntegerVariable("CoilCapTubeCheck")->value == 1);
    m_form.OpenOptions({});  // the rows show no variable of their own
    ApplyParametricRule();
}

void CoilPressLossLogic::ApplyParametricRule() {
    if (!m_parametric)
        return;
    const Side& side = Applying(m_evaporator);
    const auto varied = [this](const char* key) { return m_exchanger->FindRealVariable(key)->varied; };
    const bool locked = varied("CoilCapTubeDiameter") || varied("CoilCapTubeLength");
    m_form.SetLocked(side.diameter, varied("CoilCapTubeDiameter"));
    m_form.SetLocked(side.length, varied("CoilCapTubeLength"));
    m_form.SetLocked(side.box, locked && m_form.IsChecked(side.box));
}

void CoilPressLossLogic::OnStep(int arrows, int delta) {
    const int factor = arrows == kInletFactorArrows ? kInletFactorEdit : kOutletFactorEdit;
    StepFactorEdit(m_form, factor, delta);
}

bool CoilPressLossLogic::OnOk() {
    const Side& side = Applying(m_evaporator);
    const bool distributor = m_form.IsChecked(side.box);
    if (distributor && !m_form.CheckLimits(side.Edits(), m_parametric))
        return false;
    // The other side shows the same variables and stores nothing.
    if (!m_form.JudgeOutOfView(m_parametric, {}, side.Edits()))
        return false;
    m_exchanger->FindIntegerVariable("CoilCapTubeCheck")->SetValue(distributor ? 1 : 0);
    m_form.StoreValues(side.Edits());
    return true;
}

}  // namespace exchangers
