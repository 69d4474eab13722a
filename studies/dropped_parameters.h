#pragma once

// The question a study window asks before a change of its choices leaves
// varied parameters without a use: it lists them by label and asks Yes/No.
// Shared by the theoretical-cycle, working-cycle and stand-alone windows.

#include <functional>
#include <vector>

#include "framework/component.h"

namespace studies {

// No entries: true, nothing asked. Otherwise the question; No: false and
// nothing changes. Yes: each entry, in order, stops being varied when it may
// be varied, and takes the study's case count (asked for each entry), which
// refills its per-case values with its value. True.
bool ConfirmDroppedParameters(const std::vector<framework::VariableEntry>& dropped,
                              const std::function<int()>& caseCount);

}  // namespace studies
