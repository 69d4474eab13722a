// The stand-alone exchanger window's parametric locks: while parametric
// studies are on, an edit whose variable is varied is locked, and with it
// the choices that would leave it unused (the form's locks, which the
// option rows respect until they are taken back).
#include <initializer_list>

#include "forms/form_window.h"
#include "framework/named_variable.h"
#include "studies/stand_alone_corvex.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/stand_alone_corvex_logic.h"

namespace studies {
using namespace studies::stand_alone_corvex_form;

namespace {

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

}  // namespace

// Tests the variable the form has bound to the edit at this moment, so the same id follows the
// working mode: kFirstEdit means CondInletTemp for the condenser and EvapOutletSatTemp for the
// evaporator. When the edit is unbound or its variable is not varied, neither it nor the listed
// controls are locked.
void CStandAloneCorvexFVLogic::Lock(int edit, std::initializer_list<int> controls) {
    const framework::CVariable* variable = m_form.BoundVariable(edit);
    if (variable == nullptr || !variable->varied)
        return;
    m_form.SetLocked(edit, true);
    for (int control : controls)
        m_form.SetLocked(control, true);
}

// Only adds locks and never takes one back. When variables may have stopped being varied,
// RestoreEnabling must run first.
void CStandAloneCorvexFVLogic::ApplyParametricLocks() {
    if (!Checked(kStandAloneParametricBox))
        return;
    Lock(kAirInletTemperatureEdit, {});
    // Only the chosen radio's edit is tested. If its variable is varied, both radios are locked,
    // since moving the choice to humidity would take the varied wet-bulb value out of use.
    if (Checked(kWetBulbOption))
        Lock(kWetBulbEdit, {kWetBulbOption, kHumidityOption});
    if (Checked(kHumidityOption))
        Lock(kHumidityEdit, {kWetBulbOption, kHumidityOption});
    Lock(kAtmosphericPressureEdit, {});
    if (Checked(kFlowRateOption))
        Lock(kFlowRateEdit, {kFlowRateOption, kFaceVelocityOption});
    if (Checked(kFaceVelocityOption))
        Lock(kFaceVelocityEdit, {kFlowRateOption, kFaceVelocityOption});
    // The refrigerant is a list, so its variable is looked up in the study by name instead of
    // through Lock; the study must have one of that name.
    if (Study().FindStringVariable("Refrigerant")->varied)
        for (int id : {kStandAloneRefrigerantList, kCondenserModeOption, kEvaporatorModeOption})
            m_form.SetLocked(id, true);
    // These two options exist in both modes, so they are handled before the split below. The mode
    // radios are locked too, because a switch would bind the edit to another variable.
    if (Checked(kFirstOption))
        Lock(kFirstEdit, {kFirstOption, kSecondOption, kCondenserModeOption, kEvaporatorModeOption});
    if (Checked(kSecondOption))
        Lock(kSecondEdit, {kFirstOption, kSecondOption, kCondenserModeOption, kEvaporatorModeOption});
    // For the condenser the third and fourth edits are alternatives under two radios, so only the
    // chosen one counts.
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
    // For the evaporator both values are in use together with no radio between them, so each edit
    // is tested by itself.
    Lock(kThirdEdit, {});
    Lock(kFourthEdit, {});
    // With the box unchecked the outlet edits are not in use, so a varied value behind them locks
    // nothing.
    if (!Checked(kSolveSubcoolingBox))
        return;
    const std::initializer_list<int> outlet = {kLastFirstOption, kLastSecondOption, kCondenserModeOption,
                                               kEvaporatorModeOption};
    if (Checked(kLastFirstOption))
        Lock(kLastFirstEdit, outlet);
    if (Checked(kLastSecondOption))
        Lock(kLastSecondEdit, outlet);
}

// Releases what it finds locked among kLockable, whoever set it. An id that ApplyParametricLocks
// may lock must also be in that array, or it would stay locked.
void CStandAloneCorvexFVLogic::RestoreEnabling() {
    for (int id : kLockable)
        if (m_form.IsLocked(id))
            m_form.SetLocked(id, false);
}

}  // namespace studies
