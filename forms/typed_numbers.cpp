#include "forms/typed_numbers.h"

#include "platform/c_numbers.h"

namespace forms {
namespace {

constexpr std::size_t kQuotedLength = 40;

std::string quoted(std::string_view pasted) {
    const std::size_t first = pasted.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos)
        return "\"\"";
    const std::size_t last = pasted.find_last_not_of(" \t\r\n\v\f");
    std::string_view text = pasted.substr(first, last + 1 - first);
    if (text.size() > kQuotedLength)
        return "\"" + std::string(text.substr(0, kQuotedLength)) + "...\"";
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::string OutOfRangeMessage(std::string_view pasted) {
    return "The number " + quoted(pasted) + " is out of range.";
}

std::string DoesNotFitMessage(std::string_view pasted) {
    return "The number " + quoted(pasted) + " does not fit in this box.";
}

std::string NotTakenMessage(std::string_view pasted) { return quoted(pasted) + " is not a number this box takes."; }

TypedNumber ReadTypedNumber(std::string_view text) {
    const platform::TypedValue typed = platform::readTypedValue(text);
    if (typed.value)
        return {typed.value, {}, false};
    if (typed.outOfRange)
        return {std::nullopt, OutOfRangeMessage(text), true};
    return {std::nullopt, NotTakenMessage(text), false};
}

}  // namespace forms
