#pragma once

// What the refrigerant information dialog shows: one row per item, each a
// caption, a value in the current unit system and its unit, with the ids of
// the dialog's three controls.

#include <string>
#include <vector>

namespace framework {
class CUnitSystems;
}

namespace fluids {

class CRefrigerant;

struct RefrigerantInfoRow {
    int captionId = 0;
    int valueId = 0;
    int unitId = 0;  // 0: the row has no unit control
    std::string caption;
    std::string value;
    std::string unit;
    bool hidden = false;
};

// The rows in the dialog's order: name, composition, molar mass, acentric
// factor (hidden), the six working limits, the three critical properties.
std::vector<RefrigerantInfoRow> BuildRefrigerantInfoRows(const CRefrigerant& refrigerant,
                                                         const framework::CUnitSystems& units);

}  // namespace fluids
