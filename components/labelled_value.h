#pragma once

#include <cstdint>
#include <string>

namespace components {

// An integer-coded choice: the code an integer variable stores and the text a
// list box shows for it.
struct LabelledValue {
    std::int32_t code = 0;
    std::string text;

    bool operator==(const LabelledValue&) const = default;
};

}  // namespace components
