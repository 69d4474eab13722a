#pragma once

// The component dialogs of the working-cycle and stand-alone exchanger
// windows as the program runs them. Each entry whose dialog exists overrides
// its stand-in here, in the one target that knows every dialog; the others
// show the stand-in's "not available yet" box.

#include "studies/stand_alone_corvex_logic.h"
#include "studies/working_cycle_dialogs.h"

namespace calyx {

class ProgramWorkingCycleDialogs : public studies::StandInWorkingCycleDialogs {};

// The micro-channel exchanger dialog's Define for the stand-alone window.
inline int ProgramCorvexExchangerDefine(components::CHeatExchanger& exchanger, int hint, bool parametric) {
    return studies::StandInCorvexExchangerDefine(exchanger, hint, parametric);
}

}  // namespace calyx
