/*
 * Runs the catalogue-point part of a compressor dialog: it fills the lists, shows the compressor's
 * values in the edits, judges what was typed and stores it. Opening binds the edits that no option
 * shows, sets the choices, opens the options and lays a named condition's values over the rating
 * edits last. Storing checks nothing itself, so Ok has to judge first and store only after a pass.
 * No state is kept here: it lives in the form and the compressor, linked by the table from edit
 * ids to variable keys.
 */
#include "dialogs/compressor/catalogue_area.h"

#include <algorithm>
#include <optional>

#include "components/compressor.h"
#include "components/rating_conditions.h"
#include "dialogs/compressor/catalogue_point.h"
#include "fluids/refrigerant_database.h"
#include "forms/form.h"
#include "forms/list_items.h"
#include "framework/comparison_predicates.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"

namespace compressor {
namespace {

void SelectPrefix(forms::FormWindow& form, int list, const std::vector<std::string>& entries,
                  const std::string& text) {
    // The stored text may be just the start of an entry: "r4" selects "R410A", and "asercom" the
    // first of several matches, "ASERCOM HT".
    form.FillList(list, entries, framework::FindPrefixIgnoringCase(entries, text));
}

// The variable a rating edit stands for, whether "User Defined" shows it
// there or a named condition shows its own value of it.
const framework::CRealVariable& RatingVariable(const CatalogueDialogForm& dialog,
                                               const framework::CComponent& compressor, int edit) {
    // Both lookups are dereferenced directly, so the edit must have a row in the table whose key
    // names a real variable of the compressor.
    return *compressor.FindRealVariable(forms::FindControl(dialog.table, edit)->key);
}

// The catalogue's checks: the hard limits of `edits`, then the point.
bool CheckCatalogue(forms::FormWindow& form, const CatalogueDialogForm& dialog,
                    const framework::CComponent& compressor, const std::vector<int>& edits, bool parametric,
                    std::vector<forms::LimitWarning>& warnings) {
    // Soft-limit warnings are only gathered here; the caller asks about them once the point has
    // passed too.
    if (!form.CheckHardLimits(edits, parametric, warnings))
        return false;
    const CatalogueArea& area = dialog.area;
    // The numbers (SI) Ok stores, the limits passed; a point the program
    // left without a number has nothing to compare.
    const std::optional<double> evaporation =
        form.ReadNumber(area.evaporationEdit, RatingVariable(dialog, compressor, area.evaporationEdit)).Si();
    const std::optional<double> condensation =
        form.ReadNumber(area.condensationEdit, RatingVariable(dialog, compressor, area.condensationEdit)).Si();
    // No variable is passed here, unlike for the rating edits, whose binding depends on the
    // condition chosen.
    const std::optional<double> capacity = form.ReadNumber(area.capacityEdit).Si();
    const std::optional<double> powerInput = form.ReadNumber(area.powerEdit).Si();
    if (!evaporation || !condensation || !capacity || !powerInput)
        return true;
    // The comparison is in SI; the unit kind lets the message give the limit in the unit on show.
    // With 2.5 kW the limit is 5000 W: 5000 passes, 5000.1 is refused.
    const framework::CVariable* power = form.BoundVariable(area.powerEdit);
    const int result = CheckCataloguePoint(*evaporation, *condensation, *capacity, *powerInput,
                                           power == nullptr ? 0 : power->unitKind);
    if (result == kCondensationBelowEvaporation)
        form.FocusAndSelect(area.condensationEdit);
    else if (result == kPowerAboveTwiceCapacity)
        form.FocusAndSelect(area.powerEdit);
    // Equal temperatures pass, so 20 and 20 °C give 0, while 20.01 over 20 °C is refused.
    return result == 0;
}

}  // namespace

void ShowCatalogueLists(forms::FormWindow& form, const CatalogueArea& area,
                        const fluids::CRefrigerantDatabase& refrigerants,
                        const components::CRatingConditionsList& conditions, const std::string& refrigerant,
                        const std::string& condition) {
    forms::ListItems items;
    refrigerants.FillComboBox(items);
    SelectPrefix(form, area.refrigerantList, items.Texts(), refrigerant);
    // The same item list is filled again, which relies on FillComboBox replacing the refrigerants
    // rather than adding to them.
    conditions.FillComboBox(items);
    std::vector<std::string> names = items.Texts();
    // This fixes the meaning of the list index elsewhere: 0 is "User Defined", above 0 a named
    // condition, -1 no selection.
    names.insert(names.begin(), kUserDefinedCondition);
    SelectPrefix(form, area.conditionList, names, condition);
}

void ShowConditionPresets(forms::FormWindow& form, const CatalogueArea& area,
                          const components::CRatingConditionsList& conditions) {
    const std::array<int, 4> edits = area.RatingEdits();
    ShowConditionPresets(form, area.conditionList, {edits.begin(), edits.end()}, conditions);
}

void ShowConditionPresets(forms::FormWindow& form, int conditionList, const std::vector<int>& ratingEdits,
                          const components::CRatingConditionsList& conditions) {
    if (form.ListIndex(conditionList) <= 0)
        return;
    const auto presets = ConditionPresets(conditions, form.Text(conditionList), framework::CurrentUnitSystems());
    // Presets and edits are paired by position, so both must keep the order evaporation,
    // condensation, subcooling, superheat. ARI HT's 280.37 K shows as 280.37 - 273.15 = 7.22 °C.
    for (std::size_t i = 0; presets && i < presets->size() && i < ratingEdits.size(); ++i)
        form.ShowNumber(ratingEdits[i], (*presets)[i]);
}

void OpenCatalogueDialog(forms::FormWindow& form, const CatalogueDialogForm& dialog,
                         const fluids::CRefrigerantDatabase& refrigerants, components::CCompressor& compressor) {
    const CatalogueArea& area = dialog.area;
    forms::ShowVariables(form, dialog.table, compressor, framework::CurrentUnitSystems());
    ShowCatalogueLists(form, area, refrigerants, *compressor.ratingConditions,
                       compressor.FindStringVariable(dialog.refrigerantKey)->value,
                       compressor.FindStringVariable(dialog.conditionKey)->value);
    // The rating edits are the conditions list's to bind; every unit is
    // its row's variable's.
    for (const int edit : forms::BoundValues(dialog.table)) {
        if (!forms::ShownByOptions(dialog.table, edit))
            forms::BindValue(form, dialog.table, edit, compressor);
        const forms::FormControl& row = *forms::FindControl(dialog.table, edit);
        if (const framework::CVariable* variable = forms::RowVariable(compressor, row); variable && row.unitLabel)
            form.SetText(row.unitLabel, variable->GetUnitName(framework::CurrentUnitSystems()));
    }
    // The handler holds references into `dialog` as well as to the compressor, so neither may be a
    // temporary that ends before the form does.
    form.OnChosen(area.conditionList,
                  [&form, &area, &compressor] { ShowConditionPresets(form, area, *compressor.ratingConditions); });
    // The radios must be the table's first option group, since its stored choice is the one taken.
    const int chosen = forms::StoredOptions(dialog.table, compressor).front();
    form.SetChecked(dialog.ownOption, chosen == dialog.ownOption);
    form.SetChecked(dialog.catalogueOption, chosen == dialog.catalogueOption);
    form.OpenOptions([&compressor](int, const char* key, forms::Binding) -> framework::CVariable* {
        return compressor.FindRealVariable(key);
    });
    // Filling the list ran no handler, so a condition selected from the stored text needs this
    // call to show its values.
    ShowConditionPresets(form, area, *compressor.ratingConditions);
}

bool JudgeCatalogueForm(forms::FormWindow& form, const CatalogueDialogForm& dialog,
                        const framework::CComponent& compressor, const std::vector<int>& edits, bool parametric) {
    std::vector<forms::LimitWarning> warnings;
    const bool passed = form.IsChecked(dialog.catalogueOption)
                            ? CheckCatalogue(form, dialog, compressor, edits, parametric, warnings)
                            : form.CheckHardLimits(edits, parametric, warnings);
    // A refusal skips the questions, so the user never answers one for values that are turned down
    // anyway.
    return passed && form.ConfirmWarnings(warnings);
}

bool JudgeCatalogueDialog(forms::FormWindow& form, const CatalogueDialogForm& dialog,
                          const framework::CComponent& compressor, bool parametric) {
    const CatalogueArea& area = dialog.area;
    std::vector<int> inView = dialog.ownEdits;
    if (form.IsChecked(dialog.catalogueOption)) {
        // A named condition's values are not checked.
        inView.clear();
        // Rating edits are enabled only under "User Defined". A stored subcooling of 45 K, above
        // the hard maximum of 40 K, is therefore refused there but passes when the list has no
        // selection.
        for (const int edit : area.RatingEdits())
            if (form.IsEnabled(edit))
                inView.push_back(edit);
        inView.push_back(area.capacityEdit);
        inView.push_back(area.powerEdit);
    }
    // Shared by both passes, so 6000 W typed against 2.5 kW is still refused after the own form
    // was chosen.
    const auto judge = [&](const std::vector<int>& edits) {
        return JudgeCatalogueForm(form, dialog, compressor, edits, parametric);
    };
    return judge(inView) && form.JudgeOutOfView(parametric, judge, dialog.storedEdits);
}

void StoreCatalogueDialog(forms::FormWindow& form, const CatalogueDialogForm& dialog,
                          components::CCompressor& compressor) {
    const CatalogueArea& area = dialog.area;
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    // Must come before the named condition's values, which then overwrite the rating variables.
    // Those are taken from the condition, not the edits: ARI HT stores 280.37 K, while its
    // imperial text 45.00 °F would give about 280.372 K.
    form.StoreValues(dialog.storedEdits);
    // A named condition's values are the dialog's to store: the options
    // derive them.
    if (form.ListIndex(area.conditionList) > 0)
        if (const components::CRatingConditions* condition =
                compressor.ratingConditions->Find(form.Text(area.conditionList)))
            for (std::size_t i = 0; i < area.RatingEdits().size(); ++i)
                compressor.FindRealVariable(forms::FindControl(dialog.table, area.RatingEdits()[i])->key)
                    ->SetValue(condition->FindRealVariable(kConditionKeys[i])->value);
    // The full text of the selected entry replaces the stored prefix; without a selection, a
    // stored "Eurovent" becomes empty.
    compressor.FindStringVariable(dialog.refrigerantKey)->SetDisplayValue(form.Text(area.refrigerantList), units);
    compressor.FindStringVariable(dialog.conditionKey)->SetDisplayValue(form.Text(area.conditionList), units);
    framework::CIntegerVariable& chosen = *compressor.FindIntegerVariable(dialog.formKey);
    chosen.SetValue(units.IntFromDisplay(form.IsChecked(dialog.catalogueOption) ? 1 : 0, chosen.unitKind));
}

}  // namespace compressor
