// Inputs of one case that cannot make a physical cycle. A case computed from
// them would give NaN, infinities, a negative COP, negative power or
// capacities, or a discharge below the condensing temperature, all reported
// as a finished run; instead the run ends before the case with a text that
// names the input and its value.
#pragma once

#include <optional>
#include <string>

#include "auxiliary/kestrel/kestrel_input.h"

namespace auxiliary {

// The program's text for the first input of `in` that cannot make a
// physical cycle, or nothing. Checks only what the case's options and
// compressor mode use. The efficiencies of a catalogue rating (mode 3) are
// computed in the case: ImpossibleEfficiencies checks them there.
std::optional<std::string> ImpossibleCaseInput(const CycleInputs& in);

// Volumetric and compressor efficiency above 0 and at most 1, heat losses
// from 0 up to (not including) 1, and the isentropic efficiency that follows
// from them at most 1. A catalogue rating's volumetric efficiency may exceed
// 1 (it only scales the flow the catalogue measured): `rating` allows that.
std::optional<std::string> ImpossibleEfficiencies(double volumetric, double compressor, double heatLosses,
                                                  bool rating = false);

}  // namespace auxiliary
