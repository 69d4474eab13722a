#pragma once

// The texts of edits that are no form's fields (a chart's scale edits, the
// ends of a parametric series), kept by the logic behind them, by index.
// Their numbers are read here, whole by the rule of a typed text, so that
// the logic holds no text of its own to read.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "forms/field_number.h"

namespace forms {

class KeptTexts {
public:
    explicit KeptTexts(std::size_t count) : m_texts(count) {}

    const std::string& Text(std::size_t index) const { return m_texts.at(index); }
    void SetText(std::size_t index, std::string text) { m_texts.at(index) = std::move(text); }
    // The text read whole as typed, or refused quoting it (an empty one too).
    FieldNumber ReadNumber(std::size_t index) const;

private:
    std::vector<std::string> m_texts;
};

}  // namespace forms
