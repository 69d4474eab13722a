#pragma once

// The numbers of the compressor dialogs' fields as their logic reads and
// writes them outside a plain Ok: the start of an arrow's step, a value
// passed on to another dialog, a number the logic writes into a field. Each
// is read by the form's one rule (FormWindow::ReadNumber: the value shown
// while its text is untouched, else the text read whole), and each number
// written carries the value its text stands for, so that what is checked,
// shown and stored is one number.

#include <optional>
#include <string>

#include "forms/variable_text.h"

namespace framework {
class CVariable;
}

namespace forms {
class FormWindow;
}

namespace compressor {

// The number the field stands for as a value of its bound variable (a
// whole number for an integer), in display units; none when the field takes
// no number from its text (a word, an emptied field, a fraction where it
// takes whole numbers only) or is bound to none.
std::optional<double> ShownFieldNumber(const forms::FormWindow& form, int id);

// A text the logic wrote for a number in display units of `unitKind`, with
// the value (SI) that the text shows: stored as it reads, not as the
// unrounded number it was written from.
forms::ShownText WrittenNumber(const std::string& text, int unitKind);

}  // namespace compressor
