#pragma once

// The micro-channel exchanger dialog's Define for tests of the stand-alone
// window that never open it: ends as the dialog's Cancel, changing nothing.

#include "studies/working_cycle_dialogs.h"

namespace components {
class CHeatExchanger;
}

namespace studies::testing {

inline int CancelledCorvexDefine(components::CHeatExchanger&, int, bool) { return forms::kIdCancel; }

}  // namespace studies::testing
