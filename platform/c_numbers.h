#pragma once

// Numbers as text in the C locale, whatever locale the process runs under:
// the point is always '.', there is never a thousands separator. Files hold
// numbers in this form; a desktop program adopts the user's locale at start,
// so snprintf/atof/strtod cannot be used for them.
//
// Formatting follows the printf conversion named at each function, with the
// same rounding (exactly rounded from the binary value, ties to even) and the
// same texts for special values ("inf", "-inf", "nan", "-nan"; upper case for
// the %E forms).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// "%.*f": fixed notation with `decimals` digits after the point (none and no
// point for 0). formatFixed(323.15, 20) == "323.14999999999997726263".
// decimals must lie in 0..1100 (std::out_of_range otherwise).
std::string formatFixed(double value, int decimals = 6);

// formatFixed for a number shown to the user: one that rounds to zero at
// these decimals has no sign ("0.00", never "-0.00"); NaN keeps its text.
std::string formatShownFixed(double value, int decimals);

// A number as the edits write one with an exponent: "%.*g" with `digits`
// significant digits, "E", no "+" and no leading zeros in the exponent
// ("1E25", "-2.5E-7", "1044.1").
std::string formatShownGeneral(double value, int digits = 12);

// A number shown in an edit or a cell: formatShownFixed, except that a
// value of 10^15 or more (whose fixed digits pass what a double holds and
// what a field shows) is written as formatShownGeneral ("1E305", never 309
// digits).
std::string formatShownNumber(double value, int decimals);

// "%.*E" with an exponent of at least three digits, as the old Windows C
// runtime printed it: formatScientific(323.15) == "3.231500E+002",
// formatScientific(0.0) == "0.000000E+000", formatScientific(1e-300, 2) ==
// "1.00E-300". decimals must lie in 0..1100 (std::out_of_range otherwise).
std::string formatScientific(double value, int decimals = 6);

// The value formatFixed(value, decimals) writes, read back: the number as
// it is shown at that many decimals (roundFixed(100.0 / 3, 2) is the double
// nearest 33.33, roundFixed(2.5, 0) is 2). A sum of shown values adds up to
// what the texts add up to. decimals as formatFixed's.
double roundFixed(double value, int decimals);

// "%d" (any integer width).
std::string formatInteger(long long value);

// "%.17g": enough digits to read back the same double. Exponents as printf
// prints them (at least two digits: "1e+20", "1.0000000000000001e-05").
std::string formatRoundTrip(double value);
// The fewest digits that read back as the same double, as a user would type
// it: "0.1", "3600", "983340", "1e-05" (exponents as std::to_chars writes
// them).
std::string formatShortestRoundTrip(double value);

// Fortran Fw.d output: the value rounded to `decimals` places, right-aligned in
// a field of `width` characters; Fw.0 keeps the point ("   3."). When the text
// does not fit, the leading zero of a value below 1 is dropped ("-.5000" in
// F6.4); when it still does not fit the field is `width` asterisks. A value
// that rounds to zero prints without a minus sign. NaN and infinities print as
// "NaN", "Infinity"/"-Infinity" ("Inf"/"-Inf" in narrow fields), right-aligned,
// or asterisks. width must lie in 1..1100 and decimals in 0..1100
// (std::out_of_range otherwise).
std::string formatFortranF(double value, int width, int decimals);

// The result of scanning the start of a text for a number.
struct RealPrefix {
    double value = 0.0;
    std::size_t length = 0;  // characters consumed, leading blanks included; 0: no number
    // The digits' value lies beyond the range of a double: `value` is then
    // ±infinity (too large) or ±0 (too small).
    bool outOfRange = false;
};
struct IntegerPrefix {
    long long value = 0;
    std::size_t length = 0;  // as above
};

// Like strtod in the C locale: skips leading blanks (space, \t, \n, \v, \f,
// \r), then takes the longest prefix of the form [+-]digits[.digits][(e|E)
// [+-]digits] (at least one mantissa digit; an exponent letter without digits
// is not consumed) or [+-]inf, infinity, nan (any case). Hexadecimal forms are
// not accepted. A value too large gives ±infinity, too small ±0.
RealPrefix scanReal(std::string_view text);

// As scanReal, and 'D'/'d' are exponent letters too, as Fortran writes double
// precision ("1.5D+03").
RealPrefix scanFortranReal(std::string_view text);

// Like atof: the value of scanReal, 0 when the text does not start with a
// number ("1.5abc" -> 1.5, "" -> 0, "abc" -> 0).
double parseDouble(std::string_view text);
// As parseDouble with the exponent letters of scanFortranReal.
double parseFortranDouble(std::string_view text);

// The whole text must be one number (scanReal's form), blanks allowed around
// it; nullopt otherwise ("1.5abc", "", "  ").
std::optional<double> parseDoubleStrict(std::string_view text);

// Whether the number that scanReal reads at the start of the text is one a
// double cannot hold to its full precision: infinity or NaN spelled out, a
// value beyond the largest double (about 1.8e308), or one that is not zero
// and below the smallest normal double (about 2.2e-308) in magnitude, read
// as 0 or a denormal. "1e400", "-1e400", "1e-400" and "inf" are; "0e400",
// "1e-300" and a text that does not start with a number are not.
bool readsOutOfRange(std::string_view text);

// A number as a person types it, read whole: blanks around it allowed and
// "," read as the decimal point ("1,5" is 1.5). No value when the text is
// not one number whole ("1-2", "1E", "1E2.5", "45 C", "" included), or when
// it lies beyond a double (readsOutOfRange: "1e400", "1e-400", "inf"; then
// `outOfRange` is set). Every reader of a typed number, an edit's, a grid
// cell's or a case's, reads by this rule.
struct TypedValue {
    std::optional<double> value;
    bool outOfRange = false;
};
TypedValue readTypedValue(std::string_view text);

// Like strtoll in base 10: leading blanks, optional sign, digits; a value
// beyond the range of long long is clamped to its bounds.
IntegerPrefix scanInteger(std::string_view text);

// Like atoi, but defined for every text: scanInteger's value clamped to the
// range of int, 0 when the text does not start with a number.
int parseInt(std::string_view text);

}  // namespace platform
