#pragma once

// The entries of a form's list as the catalogues and component lists fill
// them (FillComboBox, FillComboBoxes): texts, each with a number (a
// correlation's id). A form's logic fills a ListItems, shows its texts with
// FormWindow::FillList and keeps it to map the selected entry to its number.
// And the look-ups of the option lists (key, label) that the dialogs show by
// label and store by key. Texts are Windows-1252.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "components/correlations_database.h"
#include "framework/comparison_predicates.h"

namespace forms {

class ListItems : public components::CorrelationComboBox {
public:
    void ResetContent() override;
    // Appends the text with the number 0; returns its position.
    int AddString(const std::string& text) override;
    // An index outside the list changes nothing.
    void SetItemData(int index, std::int32_t data) override;

    const std::vector<std::string>& Texts() const { return m_texts; }
    int Count() const { return static_cast<int>(m_texts.size()); }
    // The number of the entry; -1 for an index outside the list (no
    // selection).
    std::int32_t Data(int index) const;

private:
    std::vector<std::string> m_texts;
    std::vector<std::int32_t> m_data;
};

// The labels of the options, in order.
std::vector<std::string> Labels(const std::vector<framework::KeyLabelPair>& options);
// The position of the option whose key is exactly `key` (case included);
// -1 when none is.
int FindKey(const std::vector<framework::KeyLabelPair>& options, std::string_view key);
// The label of that option; empty when none is.
std::string LabelOfKey(const std::vector<framework::KeyLabelPair>& options, std::string_view key);
// The key of the first option whose label is exactly `label`; empty when none
// is.
std::string KeyOfLabel(const std::vector<framework::KeyLabelPair>& options, std::string_view label);

}  // namespace forms
