#pragma once

#include "framework/component.h"

namespace framework {

// Orders variable entries by label, bytes compared as unsigned: the first
// differing byte decides, and a label that is a prefix of the other comes
// first. Used with stable sorts, so entries of equal label keep their order.
struct CVariableLabelLess {
    bool operator()(const VariableEntry& a, const VariableEntry& b) const {
        return a.variable->label < b.variable->label;
    }
};

}  // namespace framework
