#pragma once

// The compressor's type list as the type dialogs show it: labels shown,
// keys stored, keys looked up without regard to letter case.

#include <string>
#include <string_view>
#include <vector>

#include "framework/comparison_predicates.h"

namespace compressor {

// The position of the first type whose key equals `key` without regard to
// case; -1 when none does (the empty text included).
int FindTypeKey(const std::vector<framework::KeyLabelPair>& types, std::string_view key);
// The key of the first type whose label equals `label` without regard to
// case; none when no label does.
const std::string* KeyOfTypeLabel(const std::vector<framework::KeyLabelPair>& types, std::string_view label);

}  // namespace compressor
