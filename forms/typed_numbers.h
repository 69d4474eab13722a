#pragma once

// The messages that refuse a number the user pasted into an edit or a grid:
// what the edits and grids show, so that no pasted number becomes another
// number without a word. Texts are Windows-1252; the pasted text is quoted
// without the blanks around it, its first 40 characters only.

#include <string>
#include <string_view>

namespace forms {

// A number a double cannot hold (platform::readsOutOfRange):
// "The number "1e400" is out of range."
std::string OutOfRangeMessage(std::string_view pasted);
// A number longer than the edit takes, with no shorter form of the same
// value that fits: "The number "1.23456789e-5" does not fit in this box."
std::string DoesNotFitMessage(std::string_view pasted);
// A text the edit would take only by dropping characters that change its
// number (a sign where the box takes none, a decimal point in a box of
// whole numbers): ""-5" is not a number this box takes."
std::string NotTakenMessage(std::string_view pasted);

}  // namespace forms
