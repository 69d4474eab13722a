#include "forms/typed_numbers.h"

#include <algorithm>

#include "platform/c_numbers.h"

namespace forms {
namespace {

constexpr std::size_t kQuotedLength = 40;

// Where the text's character after the first `count` begins (its size when
// it has no more): a byte each in the code page; in UTF-8 a character
// begins at each byte that continues none.
std::size_t characterEnd(std::string_view text, std::size_t count, TextCoding coding) {
    if (coding == TextCoding::cp1252)
        return std::min(count, text.size());
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation && characters++ == count)
            return i;
    }
    return text.size();
}

std::string quoted(std::string_view pasted, TextCoding coding) {
    const std::size_t first = pasted.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos)
        return "\"\"";
    const std::size_t last = pasted.find_last_not_of(" \t\r\n\v\f");
    std::string_view text = pasted.substr(first, last + 1 - first);
    const std::size_t cut = characterEnd(text, kQuotedLength, coding);
    if (cut < text.size())
        return "\"" + std::string(text.substr(0, cut)) + "...\"";
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::string OutOfRangeMessage(std::string_view pasted, TextCoding coding) {
    return "The number " + quoted(pasted, coding) + " is out of range.";
}

std::string DoesNotFitMessage(std::string_view pasted, TextCoding coding) {
    return "The number " + quoted(pasted, coding) + " does not fit in this box.";
}

std::string NotTakenMessage(std::string_view pasted, TextCoding coding) {
    return quoted(pasted, coding) + " is not a number this box takes.";
}

TypedNumber ReadTypedNumber(std::string_view text) {
    const platform::TypedValue typed = platform::readTypedValue(text);
    if (typed.value)
        return {typed.value, {}, false};
    if (typed.outOfRange)
        return {std::nullopt, OutOfRangeMessage(text), true};
    return {std::nullopt, NotTakenMessage(text), false};
}

}  // namespace forms
