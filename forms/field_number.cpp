/*
 * Builds field numbers through named factories and gives them out through getters that yield
 * nothing unless the field takes its number. The factories rest on one another: the as-shown ones
 * call the reading ones and add a mark, and the one without a unit clears the variable mark that
 * Read sets. ReadFieldText chooses between the shown value, an unjudged blank and a fresh reading
 * of the text.
 */
#include "forms/field_number.h"

#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

#include "forms/typed_numbers.h"

namespace forms {

// No number is set, so SiAsRead() is empty too, while a Read with a refusal keeps its number for
// the range check.
FieldNumber FieldNumber::Refused(std::string refusal, bool negative) {
    FieldNumber number;
    number.m_refusal = std::move(refusal);
    number.m_judged = true;
    number.m_negative = negative;
    return number;
}

FieldNumber FieldNumber::Read(double si, double display, bool whole, std::string refusal) {
    FieldNumber number;
    number.m_si = si;
    number.m_display = display;
    number.m_refusal = std::move(refusal);
    number.m_judged = true;
    number.m_negative = display < 0;
    number.m_whole = whole;
    number.m_ofVariable = true;
    return number;
}

FieldNumber FieldNumber::AsShownValue(double si, double display, bool whole) {
    FieldNumber number = Read(si, display, whole);
    number.m_asShown = true;
    return number;
}

FieldNumber FieldNumber::ReadWithoutUnit(double number) {
    FieldNumber read = Read(number, number, false);
    read.m_ofVariable = false;
    return read;
}

FieldNumber FieldNumber::AsShownWithoutUnit(double number) {
    FieldNumber shown = ReadWithoutUnit(number);
    shown.m_asShown = true;
    return shown;
}

std::optional<double> FieldNumber::Si() const {
    assert((!Taken() || m_ofVariable) && "a field of no variable has no SI: ask its Number()");
    return Taken() ? m_si : std::nullopt;
}

std::optional<double> FieldNumber::Display() const {
    assert((!Taken() || m_ofVariable) && "a field of no variable has no display units: ask its Number()");
    return Taken() ? std::optional<double>(m_display) : std::nullopt;
}

std::optional<double> FieldNumber::Number() const {
    assert((!Taken() || !m_ofVariable) && "a variable's field has units: ask its Si() or Display()");
    return Taken() ? m_si : std::nullopt;
}

std::optional<int> FieldNumber::Count() const {
    // Taken() comes first, so m_si holds a number when it is dereferenced. The limits are compared
    // as doubles before the cast, which is undefined for a number outside int: 3E9 gives none, and
    // so does 2.5, whose floor is 2.
    if (!Taken() || !m_whole || *m_si != std::floor(*m_si) || *m_si < double(std::numeric_limits<int>::min()) ||
        *m_si > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(*m_si);
}

double FieldNumber::OrZeroForPreview() const { return Taken() ? m_display : 0.0; }

FieldNumber ReadTypedText(const std::string& text) {
    const TypedNumber typed = ReadTypedNumber(text);
    // Negative means a minus before the first digit: "-1-2" finds them at 0 and 1, "1-2" at 1 and
    // 0. Without a minus, find gives npos, which is less than nothing.
    if (!typed.value)
        return FieldNumber::Refused(typed.refusal, text.find('-') < text.find_first_of("0123456789"));
    return FieldNumber::ReadWithoutUnit(*typed.value);
}

FieldNumber ReadFieldText(const std::string& text, const ShownText& shown) {
    if (text == shown.text) {
        // The value wins over its rounded text: 20.04 shown as "20.0" stays 20.04.
        if (shown.value)
            return FieldNumber::AsShownWithoutUnit(*shown.value);
        if (text.find_first_not_of(" \t\r\n") == std::string::npos)
            return {};
    }
    return ReadTypedText(text);
}

}  // namespace forms
