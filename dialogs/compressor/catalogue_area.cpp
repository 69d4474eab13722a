#include "dialogs/compressor/catalogue_area.h"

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

// The number (SI) the edit stands for, as Ok stores it: the value shown
// while its text is untouched, else the text read whole (0 for one that is
// no number, which the limits refused before).
double ShownValue(const forms::FormWindow& form, int edit) {
    const framework::CVariable* variable = form.BoundVariable(edit);
    return variable == nullptr ? 0.0 : form.ReadNumber(edit, *variable).value.value_or(0.0);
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

    const framework::CVariable* power = form.BoundVariable(area.powerEdit);
    const int result =
        CheckCataloguePoint(ShownValue(form, area.evaporationEdit), ShownValue(form, area.condensationEdit),
                            ShownValue(form, area.capacityEdit), ShownValue(form, area.powerEdit),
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
