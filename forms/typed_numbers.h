#pragma once

// Numbers the user typed or pasted into an edit or a grid cell, and the
// messages that refuse them: a text is taken only when it reads whole as
// one finite number, so that no entry is read by its leading part and no
// number becomes another without a word. Texts are Windows-1252; a refused
// text is quoted whole, without the blanks around it (its first 40
// characters only when longer).

#include <optional>
#include <string>
#include <string_view>

namespace forms {

// The code of a quoted text and of the message that quotes it: the model's
// Windows-1252, or UTF-8 for a text quoted as the engineer typed it into a
// widget, every character kept (Arabic-Indic digits "٧", full-width ones
// "１２", a thin space), which the widget shows as UTF-8. A UTF-8 text is cut
// after its 40th character, never inside one.
enum class TextCoding { cp1252, utf8 };

// A number a double cannot hold (platform::readsOutOfRange), or one that
// its unit takes beyond that range: "The number "1e400" is out of range."
std::string OutOfRangeMessage(std::string_view pasted, TextCoding coding = TextCoding::cp1252);
// A number longer than the edit takes, with no shorter form of the same
// value that fits: "The number "1.23456789e-5" does not fit in this box."
std::string DoesNotFitMessage(std::string_view pasted, TextCoding coding = TextCoding::cp1252);
// A text that is no number this box takes: a word, a dangling "E", a
// point after the exponent, a sign where the box takes none:
// ""1E2.5" is not a number this box takes."
std::string NotTakenMessage(std::string_view pasted, TextCoding coding = TextCoding::cp1252);

// The number a typed or pasted text reads as whole
// (platform::readTypedValue: blanks around it allowed, "," read as the
// decimal point, "1,5" is 1.5), or why it is refused: NotTakenMessage when the text is not one number whole ("1E",
// "1E2.5", "45 °C", "" included), OutOfRangeMessage when the number lies
// beyond a double ("1e400", "1e-400", "inf").
struct TypedNumber {
    std::optional<double> value;
    std::string refusal;      // empty when value is set
    bool outOfRange = false;  // refused as beyond a double
};
TypedNumber ReadTypedNumber(std::string_view text);

}  // namespace forms
