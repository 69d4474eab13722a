#include <cassert>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "components/coil_pattern.h"
#include "components/heat_exchanger.h"
#include "components/heat_exchanger_lookup.h"
#include "framework/comparison_predicates.h"

namespace components {
namespace {

// The position of the first pattern named name, case ignored; 0, the first
// pattern, when none is.
std::size_t PatternPosition(const std::vector<std::unique_ptr<CCoilPattern>>& patterns, std::string_view name) {
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        if (framework::CompareNoCase(patterns[i]->GetName(), name) == 0)
            return i;
    }
    return 0;
}

// The exchanger's own pattern table, in name order.
const std::vector<std::unique_ptr<CCoilPattern>>& Patterns(const CHeatExchanger& hx) { return hx.coilPatterns; }

}  // namespace

namespace detail {

const CCoilPattern& PatternNamed(const CHeatExchanger& hx, const std::string& name) {
    const std::vector<std::unique_ptr<CCoilPattern>>& patterns = Patterns(hx);
    assert(!patterns.empty() && "the pattern catalogue is never empty");
    return *patterns[PatternPosition(patterns, name)];
}

}  // namespace detail

void CHeatExchanger::GetPatternSpacings(const std::string& pattern, const framework::CRealVariable*& vertSpacing,
                                        const framework::CRealVariable*& horizSpacing) const {
    const CCoilPattern& found = detail::PatternNamed(*this, pattern);
    vertSpacing = found.FindRealVariable("VertSpacing");
    horizSpacing = found.FindRealVariable("HorizSpacing");
}

void CHeatExchanger::FindPatternIndex(const std::string& text, int* index) const {
    *index = static_cast<int>(PatternPosition(Patterns(*this), std::string_view(text).substr(0, 1)));
}

void CHeatExchanger::ListPatternTubeWalls(const std::string& text, std::vector<framework::ThicknessEntry>* out,
                                          int* index) const {
    FindPatternIndex(text, index);
    Patterns(*this)[static_cast<std::size_t>(*index)]->ListTubeWalls(*out);
}

}  // namespace components
