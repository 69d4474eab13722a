#pragma once

// The catalogue-point area that the constant-efficiencies and single-point
// dialogs share, and what both do with it: a refrigerant list, a conditions
// list with "User Defined" in front, and six edits (the rating condition's
// four temperatures, the refrigeration capacity and the power input),
// reached by their ids; beside it the dialog's own form (its efficiencies),
// the two chosen by a pair of radios. The radios and the conditions list
// are option rows of the dialog's table: "User Defined" shows the rating
// variables in the four rating edits, a named condition its own values
// (derived: neither judged nor stored as typed), and what was typed under
// "User Defined" comes back with it while the dialog is open.

#include <array>
#include <string>
#include <vector>

#include "forms/form_window.h"

namespace components {
class CCompressor;
class CRatingConditionsList;
}  // namespace components

namespace fluids {
class CRefrigerantDatabase;
}

namespace framework {
class CComponent;
}  // namespace framework

namespace compressor {

inline constexpr const char* kUserDefinedCondition = "User Defined";

struct CatalogueArea {
    int refrigerantList = 0;
    int conditionList = 0;
    int evaporationEdit = 0;
    int condensationEdit = 0;
    int subcoolingEdit = 0;
    int superheatEdit = 0;
    int capacityEdit = 0;
    int powerEdit = 0;

    // The edits that a named condition fills.
    std::array<int, 4> RatingEdits() const {
        return {evaporationEdit, condensationEdit, subcoolingEdit, superheatEdit};
    }
};

// A model dialog with a catalogue form: its table (with the option rows
// above), the area, the radio of its own form and of the catalogue, its own
// form's edits in the order of their checks, every edit in the order of the
// stores, and the keys of the lists' texts and of the form's integer.
struct CatalogueDialogForm {
    const forms::Form& table;
    CatalogueArea area;
    int ownOption;
    int catalogueOption;
    std::vector<int> ownEdits;
    std::vector<int> storedEdits;
    const char* refrigerantKey;
    const char* conditionKey;
    const char* formKey;
};

// The refrigerants of the database in its order and the conditions in list
// order after "User Defined", each list selecting the first entry that
// begins with its stored text, letter case ignored (none when no entry
// does). No handler runs.
void ShowCatalogueLists(forms::FormWindow& form, const CatalogueArea& area,
                        const fluids::CRefrigerantDatabase& refrigerants,
                        const components::CRatingConditionsList& conditions, const std::string& refrigerant,
                        const std::string& condition);

// The named condition chosen: its values in the four rating edits, in
// display units, each standing for its value; nothing for "User Defined", a
// list without a selection or a name the list lacks. The variables do not
// change.
void ShowConditionPresets(forms::FormWindow& form, const CatalogueArea& area,
                          const components::CRatingConditionsList& conditions);
// The same for a conditions list and its rating edits (evaporation,
// condensation, subcooling, superheat) outside a catalogue area.
void ShowConditionPresets(forms::FormWindow& form, int conditionList, const std::vector<int>& ratingEdits,
                          const components::CRatingConditionsList& conditions);

// Opens the dialog over the compressor: the captions and units, both lists,
// the edits no option shows bound, the stored form's radio (the catalogue's
// for a value no radio has) and the options opened, a named condition's
// values shown, then and whenever one is chosen (the compressor must
// outlive the dialog's form).
void OpenCatalogueDialog(forms::FormWindow& form, const CatalogueDialogForm& dialog,
                         const fluids::CRefrigerantDatabase& refrigerants, components::CCompressor& compressor);

// The checks of `edits` as the form chosen makes them in view: with the
// catalogue chosen, their hard limits, then the consistency of the point as
// the edits show it (CheckCataloguePoint; 5103 gives the condensation edit
// the focus, 5100 the power edit; a named condition's values are read by
// the variables they stand for); else their hard limits. Then the soft
// questions. True when every check passed.
bool JudgeCatalogueForm(forms::FormWindow& form, const CatalogueDialogForm& dialog,
                        const framework::CComponent& compressor, const std::vector<int>& edits, bool parametric);

// Ok's judge: the form chosen (its own edits, or the catalogue's rating
// edits that are enabled, the capacity and the power) by JudgeCatalogueForm,
// then every value typed under the other form or "User Defined", each in
// its own view by the same checks (forms::FormWindow::JudgeOutOfView), the
// choices then as the engineer left them. Nothing is stored.
bool JudgeCatalogueDialog(forms::FormWindow& form, const CatalogueDialogForm& dialog,
                          const framework::CComponent& compressor, bool parametric);

// Ok's store: every edit as it shows or as typed under an option not chosen
// (forms::FormWindow::StoreValues), the named condition's values into the
// four rating variables, the texts of both lists (empty for a list without
// a selection) and the form chosen (0 or 1).
void StoreCatalogueDialog(forms::FormWindow& form, const CatalogueDialogForm& dialog,
                          components::CCompressor& compressor);

}  // namespace compressor
