#include "cycle/real_cycle_lists.h"

#include <optional>

#include "framework/component.h"
#include "framework/context.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace cycle {
namespace {

// Whether the member's variable of that key and kind equals the text; empty
// when the member has no such variable.
std::optional<bool> HasValue(const components::CHeatExchanger& exchanger, const std::string& key,
                             const std::string& text, int kind) {
    switch (kind) {
        case framework::kRealKind:
            if (const framework::CRealVariable* real = exchanger.FindRealVariable(key)) {
                const double shown = framework::CurrentUnitSystems().ToDisplay(real->value, real->unitKind);
                return platform::formatFixed(shown, 20) == text;
            }
            return std::nullopt;
        case framework::kIntegerKind:
            if (const framework::CIntegerVariable* integer = exchanger.FindIntegerVariable(key))
                return integer->value == platform::parseInt(text);
            return std::nullopt;
        case framework::kStringKind:
            if (const framework::CStringVariable* string = exchanger.FindStringVariable(key))
                return string->value == text;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

int CExchangerList::CountWithValue(const std::string& key, const std::string& text, int kind) const {
    int count = 0;
    for (const auto& exchanger : GetElements()) {
        const std::optional<bool> equal = HasValue(*exchanger, key, text, kind);
        if (!equal.has_value()) {
            if (exchanger == *GetElements().begin())
                return -1;
            continue;
        }
        count += *equal ? 1 : 0;
    }
    return count;
}

}  // namespace cycle
