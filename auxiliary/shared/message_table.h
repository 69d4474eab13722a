// Texts of the numeric message codes of the solver and the property library.
//
// A code's group is code / 1000 (truncated toward zero), its number the rest,
// with the sign of the code: 11052 is group 11, number 52; -5 is group 0,
// number -5. Texts are single-byte Windows-1252 (the accent of "can´t" is the
// byte 0xB4) and are kept byte for byte, typos included: the main program
// shows them unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace auxiliary {

class MessageTable {
public:
    // Fills the 512-character field with the error text of `code`: the text,
    // one zero byte, blanks to the end. For the property-map texts of group 0
    // (numbers 300, 301, 304, 333-340, 355) only the first 255 characters are
    // written that way and the rest is left as it was. A code without an error
    // text leaves the field exactly as the caller filled it.
    static void GetErrorText(std::int32_t code, std::span<char, 512> text);

    // Fills the 512-character field with the warning text of `code`: the text
    // and blanks (some texts are followed by a zero byte before the blanks).
    // The secondary-fluid correlation-limit warnings of the exchanger groups
    // write only their prefix and the next 255 characters. A code without a
    // warning text leaves the field unchanged.
    static void GetWarningText(std::int32_t code, std::span<char, 512> text);

    // For the few codes with a note: writes the note, blank-padded, and sets
    // `found` to 1. Otherwise `found` is 0 and the field holds a zero byte
    // followed by blanks.
    static void GetSolverTraceText(std::int32_t code, std::span<char, 255> note, std::int32_t& found);

    // The error text of `code` as GetErrorText composes it (without the zero
    // byte and padding), or nothing when the code has no error text.
    static std::optional<std::string> ErrorText(std::int32_t code);

private:
    static void GetPropertyMapErrorText(std::int32_t number, std::span<char, 512> text);
    static void GetSecondaryCorrelationLimitText(std::int32_t number, std::string_view prefix,
                                                 std::span<char, 512> text);
};

}  // namespace auxiliary
