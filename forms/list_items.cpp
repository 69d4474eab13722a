/*
 * Keeps a list's texts and numbers in two parallel vectors, so that one index serves both, and
 * looks options up by scanning them from the front. A look-up that finds nothing answers with -1
 * or an empty text.
 */
#include "forms/list_items.h"

namespace forms {

void ListItems::ResetContent() {
    m_texts.clear();
    m_data.clear();
}

int ListItems::AddString(const std::string& text) {
    m_texts.push_back(text);
    // Keeps m_data as long as m_texts: Count() measures only the texts, yet bounds the access to
    // both.
    m_data.push_back(0);
    return Count() - 1;
}

void ListItems::SetItemData(int index, std::int32_t data) {
    if (index >= 0 && index < Count())
        m_data[std::size_t(index)] = data;
}

std::int32_t ListItems::Data(int index) const {
    return index >= 0 && index < Count() ? m_data[std::size_t(index)] : -1;
}

std::vector<std::string> Labels(const std::vector<framework::KeyLabelPair>& options) {
    std::vector<std::string> labels;
    labels.reserve(options.size());
    for (const framework::KeyLabelPair& option : options)
        labels.push_back(option.second);
    return labels;
}

int FindKey(const std::vector<framework::KeyLabelPair>& options, std::string_view key) {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].first == key)
            return static_cast<int>(i);
    return -1;
}

std::string LabelOfKey(const std::vector<framework::KeyLabelPair>& options, std::string_view key) {
    const int index = FindKey(options, key);
    // An option whose own label is empty gives the same answer as a missing key.
    return index < 0 ? std::string() : options[std::size_t(index)].second;
}

std::string KeyOfLabel(const std::vector<framework::KeyLabelPair>& options, std::string_view label) {
    for (const framework::KeyLabelPair& option : options)
        if (option.second == label)
            return option.first;
    return {};
}

}  // namespace forms
