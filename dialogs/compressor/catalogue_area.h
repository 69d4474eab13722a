#pragma once

// The catalogue-point area that the constant-efficiencies and single-point
// dialogs share: a refrigerant list, a conditions list with "User Defined"
// in front, and six edits (the rating condition's four temperatures, the
// refrigeration capacity and the power input), reached by their ids.

#include <array>
#include <string>
#include <vector>

#include "forms/form_window.h"

namespace components {
class CRatingConditionsList;
}

namespace fluids {
class CRefrigerantDatabase;
}

namespace framework {
class CStringVariable;
}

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
    std::array<int, 4> RatingEdits() const { return {evaporationEdit, condensationEdit, subcoolingEdit, superheatEdit}; }
};

// The refrigerants of the database in its order and the conditions in list
// order after "User Defined", each list selecting the first entry that
// begins with its stored text, letter case ignored (none when no entry
// does). No handler runs.
void ShowCatalogueLists(forms::FormWindow& form, const CatalogueArea& area,
                        const fluids::CRefrigerantDatabase& refrigerants,
                        const components::CRatingConditionsList& conditions, const std::string& refrigerant,
                        const std::string& condition);

// The selected condition applied to the four rating edits: "User Defined"
// enables them and keeps their texts; a named condition disables them and
// shows its values in display units; a list without a selection disables
// them and keeps their texts (there is nothing to look up). The variables
// do not change.
void ShowSelectedCondition(forms::FormWindow& form, const CatalogueArea& area,
                           const components::CRatingConditionsList& conditions);

// The catalogue's checks on Ok: the hard limits of the rating edits that are
// enabled (a named condition's values are not checked), then of the
// capacity and the power input; then the consistency of the point as the
// edits show it (CheckCataloguePoint; 5103 gives the condensation edit the
// focus, 5100 the power edit). Soft limits are appended to `warnings`, to be
// asked after the dialog's other checks. True when every check passed.
bool CheckCatalogue(forms::FormWindow& form, const CatalogueArea& area, bool parametric,
                    std::vector<forms::LimitWarning>& warnings);

// The texts of both lists into the variables (an empty text for a list
// without a selection).
void StoreCatalogueLists(const forms::FormWindow& form, const CatalogueArea& area,
                         framework::CStringVariable& refrigerant, framework::CStringVariable& condition);

}  // namespace compressor
