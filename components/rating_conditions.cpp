#include "components/rating_conditions.h"

#include "auxiliary/shared/unit_kinds.h"

namespace components {
namespace {

using auxiliary::kUnitTemperature;

using auxiliary::kUnitTemperatureDifference;

framework::RealDefinition temperature(const char* key, const char* label, int unit, double init) {
    return framework::RealDefinition{
        .key = key, .label = label, .unit = unit, .init = init, .flags = {.decimals = true, .negative = true}};
}

struct StandardCondition {
    const char* name;
    double evapTemp_K;
    double condTemp_K;
    double subCooling_K;
    double superHeat_K;
};

constexpr StandardCondition kStandardConditions[] = {
    {"ARI HT", 280.37, 327.5944, 8.333333, 11.11111},
    {"ARI MT", 266.4833, 322.03889, 0, 11.11111},
    {"ARI LT", 241.481, 313.704, 0, 36.1111111},
    {"ASERCOM HT", 278.15, 323.15, 0, 10},
    {"ASERCOM MT", 263.15, 318.15, 0, 10},
    {"ASERCOM LT", 238.15, 313.15, 0, 10},
};

}  // namespace

CRatingConditions::CRatingConditions(const std::string& name) : CComponent(name) { DefineRealVariables(); }

void CRatingConditions::DefineRealVariables() {
    CComponent::DefineRealVariables();
    DefineReal(temperature("EvapTemp", "Evaporation Temperature", kUnitTemperature, 280.35));
    DefineReal(temperature("CondTemp", "Condensation Temperature", kUnitTemperature, 327.55));
    DefineReal(temperature("SubCooling", "Subcooling", kUnitTemperatureDifference, 8.3));
    DefineReal(temperature("SuperHeat", "Superheat", kUnitTemperatureDifference, 11.1));
}

void CRatingConditions::SetValues(double evapTemp_K, double condTemp_K, double subCooling_K, double superHeat_K) {
    FindRealVariable("EvapTemp")->SetValue(evapTemp_K);
    FindRealVariable("CondTemp")->SetValue(condTemp_K);
    FindRealVariable("SubCooling")->SetValue(subCooling_K);
    FindRealVariable("SuperHeat")->SetValue(superHeat_K);
}

int BuildRatingConditionsList(std::unique_ptr<CRatingConditionsList>& list) {
    list = std::make_unique<CRatingConditionsList>("Compressor Conditions List");
    CRatingConditions record("");
    for (const StandardCondition& condition : kStandardConditions) {
        record.SetName(condition.name);
        record.SetValues(condition.evapTemp_K, condition.condTemp_K, condition.subCooling_K, condition.superHeat_K);
        if (list->Add(record) != 0)
            return -1;
    }
    return 0;
}

}  // namespace components
