#pragma once

// A real of the test units' unitless kind between 0 and `hardMax`, asked
// above `softMax`, for the kit's tests where only the limits matter.

#include "framework/named_variable.h"

namespace forms::testing {

inline framework::RealDefinition Limited(const char* key, const char* label, double init, double hardMax,
                                         double softMax) {
    return {.key = key,
            .label = label,
            .init = init,
            .limits = {.hardMin = 0, .hardMax = hardMax, .softMax = softMax},
            .flags = {.decimals = true}};
}

}  // namespace forms::testing
