/*
 * Compares texts with ASCII letters folded to lower case, and numbers by their printed form. The
 * prefix search and the key, label and diameter predicates all rest on CompareNoCase, so a change
 * to its order or folding reaches every one of them.
 */
#include "framework/comparison_predicates.h"

#include <algorithm>

#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace framework {
namespace {

// Folds without consulting the locale. The unsigned type makes bytes from 0x80 up sort after ASCII
// instead of as negative values.
unsigned char lower(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

}  // namespace

int CompareNoCase(std::string_view a, std::string_view b) {
    std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        int difference = static_cast<int>(lower(a[i])) - static_cast<int>(lower(b[i]));
        if (difference != 0)
            return difference;
    }
    // The common part is equal here, so length decides: "ab" sorts before "abc".
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

int FindPrefixIgnoringCase(const std::vector<std::string>& entries, std::string_view prefix, int start) {
    const int count = static_cast<int>(entries.size());
    if (start < 0 || start >= count)
        start = -1;
    for (int step = 1; step <= count; ++step) {
        // With 5 entries and start 1 this visits 2, 3, 4, 0, 1; with start -1 it visits 0 to 4. An
        // empty list never enters the loop, so the remainder is never taken by zero.
        const int index = (start + step) % count;
        if (StartsWithIgnoringCase(entries[static_cast<std::size_t>(index)], prefix))
            return index;
    }
    return -1;
}

bool KeyLabelPairFirstEqual(const KeyLabelPair& a, const KeyLabelPair& b) {
    return CompareNoCase(a.first, b.first) == 0;
}

bool KeyLabelPairSecondEqual(const KeyLabelPair& a, const KeyLabelPair& b) {
    return CompareNoCase(a.second, b.second) == 0;
}

bool KeyLabelPairSecondLess(const KeyLabelPair& a, const KeyLabelPair& b) {
    return CompareNoCase(a.second, b.second) < 0;
}

bool RealsEqualToDecimals(double a, double b, int decimals) {
    return platform::formatFixed(a, decimals) == platform::formatFixed(b, decimals);
}

// All four variable pointers must be set, since they are dereferenced unchecked. The labels take
// no part.
bool ThicknessEntryEqual(const ThicknessEntry& a, const ThicknessEntry& b) {
    const CUnitSystems& units = CurrentUnitSystems();
    double shownA = units.ToDisplay(a.thickness->value, a.thickness->unitKind);
    double shownB = units.ToDisplay(b.thickness->value, b.thickness->unitKind);
    if (!RealsEqualToDecimals(shownA, shownB, units.GetDecimals(b.thickness->unitKind)))
        return false;
    return units.IntToDisplay(a.type->value, a.type->unitKind) ==
           units.IntToDisplay(b.type->value, b.type->unitKind);
}

bool DiameterEntryEqual(const DiameterEntry& a, const DiameterEntry& b) {
    return CompareNoCase(platform::formatFixed(a.outerDiameter, 6), platform::formatFixed(b.outerDiameter, 6)) == 0;
}

}  // namespace framework
