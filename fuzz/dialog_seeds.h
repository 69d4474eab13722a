// Components and a working cycle shaped as the definition dialogs leave them,
// for the seed corpora: every exchanger type with its own defaults and
// choices, every compressor efficiency model with its grids filled, and a
// cycle holding them with every accessory in use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/compressor.h"
#include "components/exchanger_types.h"
#include "components/heat_exchanger.h"
#include "cycle/real_cycle.h"

namespace fuzz::seeds {

// Every exchanger type of ExchangerTypeTable() in the order of its kind,
// the order the seeds have always been written in.
std::vector<const components::ExchangerTypeRow*> ExchangerTypesByKind();

// The name of a type's seeds ("coil" for dialog_coil): the one its seeds
// have had, or its key in lower case.
std::string SeedName(const components::ExchangerTypeRow& type);

// An exchanger switched to the type of `kind` (its defaults and derived
// geometry), working as a condenser or an evaporator, with the choices its
// type dialog stores; the total-area exchanger with its point lists and
// polynomials filled.
std::unique_ptr<components::CHeatExchanger> DialogExchanger(const std::string& name, int kind, bool condenser);

// A compressor whose efficiencies follow `model` (kConstantEfficiencies ..
// kDetailedEfficiencies), with what that model's dialog stores: catalogue
// choices, the type, and for the detailed model both pages' points,
// polynomials and maps.
std::unique_ptr<components::CCompressor> DialogCompressor(const std::string& name, int model);

// Gives a new cycle one exchanger of each type (condensers and evaporators
// alternately) and one compressor of each model, the first of each current,
// and puts the pipes, the liquid-suction exchanger and the four-way valve in
// use.
void MakeDialogCycle(cycle::CRealCycle& cycle);

}  // namespace fuzz::seeds
