#include "platform/c_numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace platform {

namespace {

constexpr int kMaxDecimals = 1100;

void checkRange(int value, int low, const char* what) {
    if (value < low || value > kMaxDecimals)
        throw std::out_of_range(std::string(what) + " out of range: " + std::to_string(value));
}

// The largest magnitude has 309 digits before the point; a sign, the point and
// the decimals come on top.
std::string toChars(double value, std::chars_format format, int precision) {
    std::string text(330 + static_cast<std::size_t>(precision), '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, format, precision);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

RealPrefix scan(std::string_view text, bool fortranExponent) {
    std::size_t i = skipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // Infinity and NaN: from_chars knows their spellings; it sees no sign here,
    // so "+-inf" stays unread.
    if (i < text.size() && (text[i] == 'i' || text[i] == 'I' || text[i] == 'n' || text[i] == 'N')) {
        double value = 0;
        const auto r = std::from_chars(text.data() + i, text.data() + text.size(), value);
        if (r.ec != std::errc())
            return {};
        return {negative ? -value : value, static_cast<std::size_t>(r.ptr - text.data())};
    }

    // Mantissa: digits, optionally a point and more digits; at least one digit.
    std::string normal;
    const std::size_t mantissaStart = i;
    long long order = 0;  // decimal order of the first significant digit, before the exponent
    bool significant = false;
    long long intDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
        if (text[i] != '0')
            significant = true;
        if (significant)
            ++intDigits;
        ++i;
    }
    std::size_t digitCount = i - mantissaStart;
    order = intDigits - 1;
    if (i < text.size() && text[i] == '.') {
        ++i;
        const std::size_t fractionStart = i;
        while (i < text.size() && isDigit(text[i])) {
            if (!significant && text[i] != '0') {
                significant = true;
                order = -static_cast<long long>(i - fractionStart) - 1;
            }
            ++i;
        }
        digitCount += i - fractionStart;
    }
    if (digitCount == 0)
        return {};
    normal.assign(text.substr(mantissaStart, i - mantissaStart));

    // Exponent: taken only when at least one digit follows the letter (and sign).
    long long exponent = 0;
    if (i < text.size()) {
        const char letter = text[i];
        const bool isLetter =
            letter == 'e' || letter == 'E' || (fortranExponent && (letter == 'd' || letter == 'D'));
        std::size_t j = i + 1;
        bool expNegative = false;
        if (isLetter && j < text.size() && (text[j] == '+' || text[j] == '-'))
            expNegative = text[j++] == '-';
        if (isLetter && j < text.size() && isDigit(text[j])) {
            normal += 'e';
            if (expNegative)
                normal += '-';
            const std::size_t digitsStart = j;
            while (j < text.size() && isDigit(text[j])) {
                exponent = std::min<long long>(exponent * 10 + (text[j] - '0'), 1000000);
                ++j;
            }
            normal.append(text.substr(digitsStart, j - digitsStart));
            if (expNegative)
                exponent = -exponent;
            i = j;
        }
    }

    double value = 0;
    bool outOfRange = false;
    const auto r = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // Decide overflow or underflow from the decimal order, as strtod would.
        value = significant && order + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        outOfRange = significant;
    } else if (r.ec != std::errc()) {
        return {};
    }
    return {negative ? -value : value, i, outOfRange};
}

}  // namespace

std::string formatFixed(double value, int decimals) {
    checkRange(decimals, 0, "decimals");
    return toChars(value, std::chars_format::fixed, decimals);
}

std::string formatShownFixed(double value, int decimals) {
    std::string text = formatFixed(value, decimals);
    if (text.starts_with('-') && std::isfinite(value) && text.find_first_of("123456789") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string formatShownGeneral(double value, int digits) {
    if (value == 0.0)
        return "0";
    std::string text = toChars(value, std::chars_format::general, digits);
    if (const std::size_t e = text.find('e'); e != std::string::npos) {
        std::string exponent = text.substr(e + 1);
        const bool negative = exponent.front() == '-';
        exponent.erase(0, exponent.find_first_not_of("+-0"));
        text = text.substr(0, e) + (negative ? "E-" : "E") + exponent;
    }
    return text;
}

std::string formatShownNumber(double value, int decimals) {
    constexpr double kLargestFixed = 1e15;
    if (std::isfinite(value) && std::fabs(value) >= kLargestFixed)
        return formatShownGeneral(value);
    return formatShownFixed(value, decimals);
}

std::string formatScientific(double value, int decimals) {
    checkRange(decimals, 0, "decimals");
    std::string text = toChars(value, std::chars_format::scientific, decimals);
    if (!std::isfinite(value)) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
        return text;
    }
    const std::size_t e = text.find('e');
    text[e] = 'E';
    // to_chars prints at least two exponent digits after the sign.
    const std::size_t digits = text.size() - (e + 2);
    if (digits < 3)
        text.insert(e + 2, 3 - digits, '0');
    return text;
}

std::string formatInteger(long long value) {
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

std::string formatRoundTrip(double value) { return toChars(value, std::chars_format::general, 17); }

std::string formatShortestRoundTrip(double value) {
    std::string text(64, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

std::string formatFortranF(double value, int width, int decimals) {
    checkRange(width, 1, "width");
    checkRange(decimals, 0, "decimals");
    const auto field = static_cast<std::size_t>(width);
    std::string text;
    if (std::isnan(value)) {
        text = "NaN";
    } else if (std::isinf(value)) {
        text = field >= 9 || (value > 0 && field == 8) ? "Infinity" : "Inf";
        if (value < 0)
            text.insert(0, 1, '-');
    } else {
        std::string digits = formatFixed(std::fabs(value), decimals);
        if (decimals == 0)
            digits += '.';
        const bool zero = digits.find_first_not_of("0.") == std::string::npos;
        const bool negative = std::signbit(value) && !zero;
        if (negative)
            text += '-';
        if (digits.size() + text.size() > field && digits.starts_with("0."))
            digits.erase(0, 1);
        text += digits;
    }
    if (text.size() > field)
        return std::string(field, '*');
    return std::string(field - text.size(), ' ') + text;
}

double roundFixed(double value, int decimals) { return scan(formatFixed(value, decimals), false).value; }

RealPrefix scanReal(std::string_view text) { return scan(text, false); }
RealPrefix scanFortranReal(std::string_view text) { return scan(text, true); }
double parseDouble(std::string_view text) { return scan(text, false).value; }
double parseFortranDouble(std::string_view text) { return scan(text, true).value; }

std::optional<double> parseDoubleStrict(std::string_view text) {
    const RealPrefix prefix = scan(text, false);
    if (prefix.length == 0 || skipBlanks(text, prefix.length) != text.size())
        return std::nullopt;
    return prefix.value;
}

bool readsOutOfRange(std::string_view text) {
    const RealPrefix prefix = scan(text, false);
    if (prefix.length == 0)
        return false;
    const double magnitude = std::fabs(prefix.value);
    return prefix.outOfRange || !std::isfinite(prefix.value) ||
           (magnitude != 0.0 && magnitude < std::numeric_limits<double>::min());
}

TypedValue readTypedValue(std::string_view text) {
    std::string read(text);
    std::replace(read.begin(), read.end(), ',', '.');
    const std::optional<double> value = parseDoubleStrict(read);
    if (!value)
        return {};
    if (readsOutOfRange(read))
        return {std::nullopt, true};
    return {value, false};
}

IntegerPrefix scanInteger(std::string_view text) {
    std::size_t i = skipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t digitsStart = i;
    // Accumulate negatively: the magnitude of the lowest value exceeds the highest.
    constexpr long long lowest = std::numeric_limits<long long>::min();
    long long value = 0;
    bool clamped = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const int digit = text[i] - '0';
        if (clamped)
            continue;
        if (value < (lowest + digit) / 10) {
            clamped = true;
            value = lowest;
        } else {
            value = value * 10 - digit;
        }
    }
    if (i == digitsStart)
        return {};
    if (!negative)
        value = value == lowest ? std::numeric_limits<long long>::max() : -value;
    return {value, i};
}

int parseInt(std::string_view text) {
    const long long value = scanInteger(text).value;
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace platform
