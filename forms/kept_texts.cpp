/*
 * Reads a kept text as a number; an index outside throws.
 */
#include "forms/kept_texts.h"

namespace forms {

FieldNumber KeptTexts::ReadNumber(std::size_t index) const { return ReadTypedText(m_texts.at(index)); }

}  // namespace forms
