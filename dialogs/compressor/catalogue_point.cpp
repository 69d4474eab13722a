#include "dialogs/compressor/catalogue_point.h"

#include "components/rating_conditions.h"
#include "forms/variable_text.h"
#include "framework/messages.h"
#include "framework/named_variable.h"

namespace compressor {

int CheckCataloguePoint(double evaporation_K, double condensation_K, double capacity_W, double power_W,
                        int powerUnitKind) {
    if (evaporation_K > condensation_K) {
        framework::ShowErrorMessage(kCondensationBelowEvaporation);
        return kCondensationBelowEvaporation;
    }
    const double limit = 2.0 * capacity_W;
    if (power_W > limit) {
        framework::ShowLimitMessage(kPowerAboveTwiceCapacity, limit, powerUnitKind);
        return kPowerAboveTwiceCapacity;
    }
    return 0;
}

std::optional<std::array<forms::ShownText, 4>> ConditionPresets(const components::CRatingConditionsList& conditions,
                                                                const std::string& name,
                                                                const framework::CUnitSystems& units) {
    const components::CRatingConditions* condition = conditions.Find(name);
    if (condition == nullptr)
        return std::nullopt;
    std::array<forms::ShownText, 4> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = forms::ShowVariable(*condition->FindRealVariable(kConditionKeys[i]), forms::Binding::Real, units);
    return texts;
}

}  // namespace compressor
