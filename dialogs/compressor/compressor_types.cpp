/*
 * Linear, case-blind scans over key and label pairs that turn a stored key into a list position
 * and a shown label back into its key.
 */
#include "dialogs/compressor/compressor_types.h"

namespace compressor {

int FindTypeKey(const std::vector<framework::KeyLabelPair>& types, std::string_view key) {
    for (std::size_t i = 0; i < types.size(); ++i)
        if (framework::CompareNoCase(types[i].first, key) == 0)
            return static_cast<int>(i);
    return -1;
}

// The pointer returned refers into `types`, so it must not outlive that vector.
const std::string* KeyOfTypeLabel(const std::vector<framework::KeyLabelPair>& types, std::string_view label) {
    for (const framework::KeyLabelPair& type : types)
        if (framework::CompareNoCase(type.second, label) == 0)
            return &type.first;
    return nullptr;
}

}  // namespace compressor
