#include "dialogs/compressor/catalogue_area.h"

#include <optional>

#include "components/rating_conditions.h"
#include "dialogs/compressor/catalogue_point.h"
#include "fluids/refrigerant_database.h"
#include "forms/list_items.h"
#include "framework/comparison_predicates.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"

namespace compressor {
namespace {

void SelectPrefix(forms::FormWindow& form, int list, const std::vector<std::string>& entries,
                  const std::string& text) {
    form.FillList(list, entries, framework::FindPrefixIgnoringCase(entries, text));
}

}  // namespace

void ShowCatalogueLists(forms::FormWindow& form, const CatalogueArea& area,
                        const fluids::CRefrigerantDatabase& refrigerants,
                        const components::CRatingConditionsList& conditions, const std::string& refrigerant,
                        const std::string& condition) {
    forms::ListItems items;
    refrigerants.FillComboBox(items);
    SelectPrefix(form, area.refrigerantList, items.Texts(), refrigerant);
    conditions.FillComboBox(items);
    std::vector<std::string> names = items.Texts();
    names.insert(names.begin(), kUserDefinedCondition);
    SelectPrefix(form, area.conditionList, names, condition);
}

void ShowSelectedCondition(forms::FormWindow& form, const CatalogueArea& area,
                           const components::CRatingConditionsList& conditions) {
    const int selected = form.ListIndex(area.conditionList);
    for (const int edit : area.RatingEdits())
        form.SetEnabled(edit, selected == 0);
    if (selected <= 0)
        return;
    const auto presets =
        ConditionPresets(conditions, form.Text(area.conditionList), framework::CurrentUnitSystems());
    if (!presets)
        return;
    for (std::size_t i = 0; i < presets->size(); ++i)
        form.ShowNumber(area.RatingEdits()[i], (*presets)[i]);
}

bool CheckCatalogue(forms::FormWindow& form, const CatalogueArea& area, bool parametric,
                    std::vector<forms::LimitWarning>& warnings) {
    std::vector<int> checked;
    for (const int edit : area.RatingEdits())
        if (form.IsEnabled(edit))
            checked.push_back(edit);
    checked.push_back(area.capacityEdit);
    checked.push_back(area.powerEdit);
    if (!form.CheckHardLimits(checked, parametric, warnings))
        return false;

    // The numbers (SI) Ok stores, the limits passed; a point the program
    // left without a number has nothing to compare.
    const std::optional<double> evaporation = form.ReadNumber(area.evaporationEdit).Si();
    const std::optional<double> condensation = form.ReadNumber(area.condensationEdit).Si();
    const std::optional<double> capacity = form.ReadNumber(area.capacityEdit).Si();
    const std::optional<double> powerInput = form.ReadNumber(area.powerEdit).Si();
    if (!evaporation || !condensation || !capacity || !powerInput)
        return true;
    const framework::CVariable* power = form.BoundVariable(area.powerEdit);
    const int result = CheckCataloguePoint(*evaporation, *condensation, *capacity, *powerInput,
                                           power == nullptr ? 0 : power->unitKind);
    if (result == kCondensationBelowEvaporation)
        form.FocusAndSelect(area.condensationEdit);
    else if (result == kPowerAboveTwiceCapacity)
        form.FocusAndSelect(area.powerEdit);
    return result == 0;
}

void StoreCatalogueLists(const forms::FormWindow& form, const CatalogueArea& area,
                         framework::CStringVariable& refrigerant, framework::CStringVariable& condition) {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    refrigerant.SetDisplayValue(form.Text(area.refrigerantList), units);
    condition.SetDisplayValue(form.Text(area.conditionList), units);
}

}  // namespace compressor
