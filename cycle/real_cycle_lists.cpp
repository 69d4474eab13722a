/*
 * Counts the exchangers whose integer variable holds a given value, in list order.
 */
#include "cycle/real_cycle_lists.h"

#include "framework/component.h"

namespace cycle {

int CExchangerList::CountWithValue(const std::string& key, int value) const {
    int count = 0;
    for (const auto& exchanger : GetElements()) {
        const framework::CIntegerVariable* integer = exchanger->FindIntegerVariable(key);
        if (integer == nullptr) {
            // Only the first member can give -1; a later one without the key is passed over.
            if (exchanger == *GetElements().begin())
                return -1;
            continue;
        }
        count += integer->value == value ? 1 : 0;
    }
    return count;
}

}  // namespace cycle
