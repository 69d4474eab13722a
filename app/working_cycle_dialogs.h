#pragma once

// The component dialogs of the working-cycle window as the program runs
// them. Each entry whose dialog exists overrides its stand-in here, in the
// one target that knows every dialog; the others show the stand-in's "not
// available yet" box.

#include "studies/working_cycle_dialogs.h"

namespace calyx {

class ProgramWorkingCycleDialogs : public studies::StandInWorkingCycleDialogs {};

}  // namespace calyx
