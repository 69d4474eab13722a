#pragma once

// Ordering and equality predicates of the sorted sets, option lists and
// searches of the components and dialogs. Texts compared "without regard to
// case" compare ASCII letters as lower case and every other byte as it is.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

class CRealVariable;
class CIntegerVariable;

// Below, equal to or above 0 as a sorts before, with or after b, ASCII letters
// compared as lower case, bytes as unsigned.
int CompareNoCase(std::string_view a, std::string_view b);

// Whether the text begins with the prefix, compared as CompareNoCase does.
// Every text begins with the empty prefix.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
// A list box's select-by-prefix: the first entry that begins with the prefix
// (StartsWithIgnoringCase), searching from the entry after `start` to the
// last and then from the first up to `start` itself; -1 when none does. A
// start of -1, or any start outside the list, searches from the first.
int FindPrefixIgnoringCase(const std::vector<std::string>& entries, std::string_view prefix, int start = -1);

// An option entry: (key, label).
using KeyLabelPair = std::pair<std::string, std::string>;

// A standard tube size of the dialogs' diameter lists.
struct DiameterEntry {
    std::string text;
    double outerDiameter = 0.0;  // m
    double wallThickness = 0.0;  // m
};

// A tube thickness of the coil dialog's list.
struct ThicknessEntry {
    const CRealVariable* thickness = nullptr;
    const CIntegerVariable* type = nullptr;
    std::string label;
};

// Component names without regard to case (any class with GetName()).
struct CComponentNameLess {
    template <typename Component>
    bool operator()(const Component* a, const Component* b) const {
        return CompareNoCase(a->GetName(), b->GetName()) < 0;
    }
};

template <typename Component>
bool ComponentNameLess(const Component* a, const Component* b) {
    return CompareNoCase(a->GetName(), b->GetName()) < 0;
}

template <typename Component>
bool ComponentNameEqual(const Component* a, const Component* b) {
    return CompareNoCase(a->GetName(), b->GetName()) == 0;
}

bool KeyLabelPairFirstEqual(const KeyLabelPair& a, const KeyLabelPair& b);
bool KeyLabelPairSecondEqual(const KeyLabelPair& a, const KeyLabelPair& b);
bool KeyLabelPairSecondLess(const KeyLabelPair& a, const KeyLabelPair& b);

// The dialogs' lists of sizes and catalogue values select their entries by
// value (framework/list_entry_lookup.h), not with the three below, which
// compare rounded texts.

// a and b print alike in fixed point with that many decimals.
bool RealsEqualToDecimals(double a, double b, int decimals);

// The thicknesses in display units (each with its own unit kind) print alike
// with the decimals of the second's unit kind, and the types converted to
// display are equal; uses CurrentUnitSystems().
bool ThicknessEntryEqual(const ThicknessEntry& a, const ThicknessEntry& b);

// The outer diameters printed with six decimals give the same text.
bool DiameterEntryEqual(const DiameterEntry& a, const DiameterEntry& b);

}  // namespace framework
