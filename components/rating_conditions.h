#pragma once

// Rating conditions: the named standard operating points at which compressor
// and accessory data are given (evaporation and condensation temperature,
// subcooling, superheat), and the list of them that the compressor, the
// theoretical cycle and the accessory dialogs look conditions up in.

#include <memory>
#include <string>

#include "components/component_list.h"
#include "framework/component.h"

namespace components {

class CRatingConditions : public framework::CComponent {
public:
    // The four variables hold their defaults; the index stays empty.
    explicit CRatingConditions(const std::string& name);

    void DefineRealVariables() override;

    // Sets EvapTemp, CondTemp, SubCooling and SuperHeat, all in K.
    void SetValues(double evapTemp_K, double condTemp_K, double subCooling_K, double superHeat_K);
};

class CRatingConditionsList : public CComponentList<CRatingConditions> {
public:
    using CComponentList<CRatingConditions>::CComponentList;
};

// Replaces whatever list holds with a new "Compressor Conditions List" of the
// six standard conditions (ARI HT, MT, LT; ASERCOM HT, MT, LT). 0; -1 when a
// condition cannot be added.
int BuildRatingConditionsList(std::unique_ptr<CRatingConditionsList>& list);

}  // namespace components
