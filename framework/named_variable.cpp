/*
 * Turns typed inputs between four forms: the stored value, the display text a user reads or types,
 * the archive record and the engine's input text. The conversions for double, int and text sit in
 * one traits struct per type, so the scalar template holds a single body for reading, checking,
 * storing and writing. Display texts pass through the unit systems on the way in and out, while
 * archive and input texts carry the stored value unconverted. Range checks go through the virtual
 * CheckValue, which the limited classes override with their bounds. The parametric and varied
 * flags decide whether the case list follows the value or stands alone.
 */
#include "framework/named_variable.h"

#include <climits>
#include <cmath>
#include <optional>
#include <utility>

#include "framework/unit_systems.h"
#include "platform/archive.h"
#include "platform/c_numbers.h"

namespace framework {
namespace {

// A case's text read whole as a number in display units, by the rule of
// every typed number (platform::readTypedValue), or none.
std::optional<double> readWholeNumber(const std::string& text) { return platform::readTypedValue(text).value; }

// How each value type meets texts: display texts (through the unit
// systems), archive texts and the engine's input text.
template <typename T>
struct Traits;

// Archive and input conversions take no unit systems, so what they write does not depend on the
// units the user has chosen. Only the two display functions convert, and only display text is
// rounded to the unit kind's decimals.
template <>
struct Traits<double> {
    static std::optional<double> ReadDisplayText(const std::string& text, const CUnitSystems& units, int kind) {
        // The number is parsed before any unit conversion, so a text that is no number is reported
        // as none and never reaches the unit systems.
        const std::optional<double> shown = readWholeNumber(text);
        if (!shown)
            return std::nullopt;
        return units.FromDisplay(*shown, kind);
    }
    static std::string ToDisplayText(double v, const CUnitSystems& units, int kind) {
        return platform::formatShownNumber(units.ToDisplay(v, kind), units.GetDecimals(kind));
    }
    static std::string ToRecord(double v) { return platform::formatFixed(v, 20); }
    static double FromRecord(const std::string& text) { return platform::parseDouble(text); }
    static std::string ToInput(double v) { return platform::formatScientific(v); }
};

template <>
struct Traits<int> {
    // "3E1" is 30; a fraction or a number beyond int is none.
    static std::optional<int> ReadDisplayText(const std::string& text, const CUnitSystems& units, int kind) {
        const std::optional<double> shown = readWholeNumber(text);
        // The floor test rejects "2.5", since 2 differs from 2.5, and also NaN, which equals
        // nothing. An infinity passes that test but fails the bounds. The bounds must be tested
        // before the cast below, because converting a double beyond int's range is undefined
        // behaviour.
        if (!shown || *shown != std::floor(*shown) || *shown < double(INT_MIN) || *shown > double(INT_MAX))
            return std::nullopt;
        return units.IntFromDisplay(int(*shown), kind);
    }
    static std::string ToDisplayText(int v, const CUnitSystems& units, int kind) {
        return platform::formatInteger(units.IntToDisplay(v, kind));
    }
    static std::string ToRecord(int v) { return platform::formatInteger(v); }
    static int FromRecord(const std::string& text) { return platform::parseInt(text); }
    static std::string ToInput(int v) { return platform::formatInteger(v); }
};

template <>
struct Traits<std::string> {
    // The result always holds a value, even for an empty text, so a case list of a text variable
    // is never turned down as unreadable; only a range check can object to an entry.
    static std::optional<std::string> ReadDisplayText(const std::string& text, const CUnitSystems& units,
                                                      int kind) {
        return units.TextToDisplay(text, kind);
    }
    static std::string ToDisplayText(const std::string& v, const CUnitSystems& units, int kind) {
        return units.TextToDisplay(v, kind);
    }
    static std::string ToRecord(const std::string& v) { return v; }
    static std::string FromRecord(const std::string& text) { return text; }
    // Quoted; an embedded apostrophe is doubled so that the reader of the
    // input text finds the end of the value.
    static std::string ToInput(const std::string& v) {
        std::string quoted = "'";
        // The value it's is written as 'it''s': the loop adds a second apostrophe after the first,
        // and the outer pair encloses the whole.
        for (char c : v) {
            quoted.push_back(c);
            if (c == '\'')
                quoted.push_back('\'');
        }
        quoted.push_back('\'');
        return quoted;
    }
};

// Writes by length and not as a format string, so a percent sign or a zero byte inside a label or
// text value goes out unchanged.
void put(std::FILE* out, const std::string& text) { std::fwrite(text.data(), 1, text.size(), out); }

}  // namespace

// --- CVariable -------------------------------------------------------------

CVariable::CVariable(std::string key_, std::string label_, int unitKind_, const VariableFlags& flags)
    : key(std::move(key_)),
      parametric(flags.parametric),
      varied(flags.varied),
      unitKind(unitKind_),
      allowDecimals(flags.decimals),
      allowNegative(flags.negative),
      freeText(flags.freeText),
      label(std::move(label_)),
      hiddenFromStudies(flags.hidden) {}

// Everything but the key keeps the header's defaults, so such an object is neither parametric nor
// varied and has unit kind 0.
CVariable::CVariable(std::string key_) : key(std::move(key_)) {}

CVariable::~CVariable() = default;

// Without a typed value there are no cases to fill; the scalar template overrides this.
void CVariable::SetCaseCount(int /*count*/) {}

void CVariable::CopyBase(const CVariable& other) {
    key = other.key;
    parametric = other.parametric;
    varied = other.varied;
    unitKind = other.unitKind;
    allowDecimals = other.allowDecimals;
    allowNegative = other.allowNegative;
    freeText = other.freeText;
    label = other.label;
    hiddenFromStudies = other.hiddenFromStudies;
}

// The order text, byte, 32-bit integer is the record's layout. LoadBase must read the same three
// in the same order, and derived records append their own part after it.
void CVariable::Store(platform::ArchiveWriter& ar) const {
    ar.writeText(key);
    ar.writeByte(varied ? 1 : 0);
    ar.writeInt32(unitKind);
}

// The unit kind is read only to move past it; skipping the read would make the next field start
// four bytes early.
void CVariable::LoadBase(platform::ArchiveReader& ar, std::string& keyOut, bool& variedOut) {
    keyOut = ar.readText();
    variedOut = ar.readByte() != 0;
    ar.readInt32();  // the unit kind: the object keeps its own
}

// Both fields are read into locals first, so an archive error thrown halfway leaves the key and
// the varied flag untouched.
void CVariable::Load(platform::ArchiveReader& ar) {
    std::string loadedKey;
    bool loadedVaried = false;
    LoadBase(ar, loadedKey, loadedVaried);
    key = std::move(loadedKey);
    varied = loadedVaried;
}

std::string CVariable::GetUnitName(const CUnitSystems& units) const { return units.GetUnitName(unitKind); }

// --- CScalarVariable -------------------------------------------------------

template <typename T>
CScalarVariable<T>::CScalarVariable(const VariableDefinition<T>& definition)
    : CVariable(definition.key, definition.label, definition.unit, definition.flags),
      value(definition.init),
      defaultValue(definition.init) {}

template <typename T>
CScalarVariable<T>::CScalarVariable(std::string key_) : CVariable(std::move(key_)) {}

template <typename T>
void CScalarVariable<T>::WriteToInput(std::FILE* out, bool withCases) const {
    put(out, "'" + label + "'\n");
    // All three conditions are needed for the case form: a varied variable with an empty list
    // still writes its single value, so the engine always gets one. Integer cases 1, 2 and 3 give
    // a line "1", then a line "1,2,3".
    if (withCases && varied && !caseValues.empty()) {
        put(out, "1\n");
        std::string line;
        for (std::size_t i = 0; i < caseValues.size(); ++i) {
            line += Traits<T>::ToInput(caseValues[i]);
            line += (i + 1 < caseValues.size()) ? "," : "\n";
        }
        put(out, line);
    } else {
        put(out, "0\n");
        put(out, Traits<T>::ToInput(value) + "\n");
    }
}

// All texts are read into a local list, which replaces the case values only once the last one has
// succeeded. With "4", "x", "6" the second text ends the call and the old cases stay whole.
template <typename T>
void CScalarVariable<T>::SetCaseValuesFromText(const std::vector<std::string>& texts, const CUnitSystems& units) {
    if (texts.empty())
        return;
    std::vector<T> values;
    values.reserve(texts.size());
    for (const std::string& text : texts) {
        std::optional<T> read = Traits<T>::ReadDisplayText(text, units, unitKind);
        if (!read)
            return;
        values.push_back(std::move(*read));
    }
    caseValues = std::move(values);
}

// The two output lists stay parallel to the texts: entry i of each belongs to text i, and an
// unreadable text still takes its place. CheckValue is virtual, so a limited variable applies its
// own bounds here.
template <typename T>
void CScalarVariable<T>::CheckCaseValues(const std::vector<std::string>& texts, const CUnitSystems& units,
                                         std::vector<int>& codes, std::vector<std::string>& messages) const {
    codes.clear();
    messages.clear();
    for (const std::string& text : texts) {
        const std::optional<T> read = Traits<T>::ReadDisplayText(text, units, unitKind);
        // A fresh message for each text keeps an earlier complaint from showing beside a later
        // value in range, since limited classes leave the message alone on 0.
        std::string message;
        // The code must be pushed first, because CheckValue fills the message that the next line
        // moves into the list.
        codes.push_back(read ? CheckValue(*read, units, message) : kAboveHardMaximum);
        messages.push_back(read ? std::move(message) : NotANumberMessage(text));
    }
}

template <typename T>
void CScalarVariable<T>::GetCaseValuesText(std::vector<std::string>& texts, const CUnitSystems& units) const {
    texts.clear();
    for (const T& v : caseValues)
        texts.push_back(Traits<T>::ToDisplayText(v, units, unitKind));
}

// A varied variable keeps its list, since its cases are the user's own. Otherwise a count of 3 and
// a value of 5 give 5, 5, 5, and a zero or negative count empties the list.
template <typename T>
void CScalarVariable<T>::SetCaseCount(int count) {
    if (parametric && !varied)
        caseValues.assign(static_cast<std::size_t>(count > 0 ? count : 0), value);
}

template <typename T>
void CScalarVariable<T>::Store(platform::ArchiveWriter& ar) const {
    CVariable::Store(ar);
    ar.writeText(Traits<T>::ToRecord(value));
    ar.writeInt32(static_cast<std::int32_t>(caseValues.size()));
    for (const T& v : caseValues)
        ar.writeText(Traits<T>::ToRecord(v));
}

// Reads the whole record into locals before assigning any member. CVariable::Load is not called,
// because it would already have changed the key and varied flag if a later read threw.
template <typename T>
void CScalarVariable<T>::Load(platform::ArchiveReader& ar) {
    std::string loadedKey;
    bool loadedVaried = false;
    LoadBase(ar, loadedKey, loadedVaried);
    T loadedValue = Traits<T>::FromRecord(ar.readText());
    // The count is checked against the bytes left, so a damaged record fails at once instead of
    // looping over cases it cannot contain. With 10 bytes left, a count of 11 is refused. A
    // negative count runs no loop and yields an empty case list.
    std::int32_t count = ar.readInt32();
    // Each case text takes at least its length byte.
    if (count > 0 && static_cast<std::size_t>(count) > ar.remaining())
        throw platform::ArchiveError("case values", ar.offset(), static_cast<std::size_t>(count), ar.remaining());
    std::vector<T> loadedCases;
    for (std::int32_t i = 0; i < count; ++i)
        loadedCases.push_back(Traits<T>::FromRecord(ar.readText()));
    key = std::move(loadedKey);
    varied = loadedVaried;
    value = std::move(loadedValue);
    caseValues = std::move(loadedCases);
}

template <typename T>
int CScalarVariable<T>::CheckValue(const T& /*v*/, const CUnitSystems& /*units*/, std::string& message) const {
    message.clear();
    return 0;
}

// A source without cases does not clear the list held here. The base fields come along as well, so
// the target takes over the source's key and its parametric and varied flags.
template <typename T>
void CScalarVariable<T>::CopyFrom(const CScalarVariable<T>& other) {
    value = other.value;
    defaultValue = other.defaultValue;
    if (!other.caseValues.empty())
        caseValues = other.caseValues;
    CopyBase(other);
}

template <typename T>
std::string CScalarVariable<T>::GetValueText(std::string& out, const CUnitSystems& units) const {
    out = Traits<T>::ToDisplayText(value, units, unitKind);
    return out;
}

// No range check is made; callers that need one run CheckValue first. Cases follow the value only
// while the variable is parametric and not varied, which keeps the list consistent with
// SetCaseCount; cases of a varied variable are left alone.
template <typename T>
int CScalarVariable<T>::SetValue(const T& v) {
    value = v;
    if (parametric && !varied) {
        for (T& c : caseValues)
            c = v;
    }
    return 0;
}

template <typename T>
int CScalarVariable<T>::SetCaseValues(const std::vector<T>& values) {
    if (!values.empty())
        caseValues = values;
    return 0;
}

// Clearing varied also lets the cases of a parametric variable follow later SetValue calls again.
template <typename T>
void CScalarVariable<T>::ResetToDefault() {
    value = defaultValue;
    varied = false;
    for (T& c : caseValues)
        c = defaultValue;
}

// The template bodies live in this source file and the header declares these instances extern, so
// other sources link against the code generated here. Another value type needs its own Traits
// specialization and a line here.
template class CScalarVariable<double>;
template class CScalarVariable<int>;
template class CScalarVariable<std::string>;

// --- CRealVariable, CIntegerVariable, CStringVariable ------------------------

double CRealVariable::GetDisplayValue(const CUnitSystems& units) const { return units.ToDisplay(value, unitKind); }

std::string CRealVariable::FormatValue(double shown, const CUnitSystems& units) const {
    return platform::formatShownNumber(shown, units.GetDecimals(unitKind));
}

// Converts back from display units first, because the limits are held in SI. The virtual
// CheckValue then applies the bounds of the object's actual class.
int CRealVariable::CheckDisplayValue(double shown, const CUnitSystems& units, std::string& message) const {
    return CheckValue(units.FromDisplay(shown, unitKind), units, message);
}

std::string CIntegerVariable::FormatValue(int shown, const CUnitSystems& /*units*/) const {
    return platform::formatInteger(shown);
}

int CIntegerVariable::CheckDisplayValue(int shown, const CUnitSystems& units, std::string& message) const {
    return CheckValue(units.IntFromDisplay(shown, unitKind), units, message);
}

std::string CStringVariable::FormatValue(const std::string& shown, const CUnitSystems& /*units*/) const {
    return shown;
}

void CStringVariable::TextToValue(const std::string& text, std::string* out) const { *out = text; }

int CStringVariable::CheckText(const std::string& text, const CUnitSystems& units, std::string& message) const {
    return CheckValue(units.TextToDisplay(text, unitKind), units, message);
}

std::string CStringVariable::GetDisplayValue(const CUnitSystems& units) const {
    return units.TextToDisplay(value, unitKind);
}

std::string CStringVariable::GetDefaultDisplayValue(const CUnitSystems& units) const {
    return units.TextToDisplay(defaultValue, unitKind);
}

// Goes through SetValue instead of assigning the field, so that the cases of a parametric,
// unvaried variable are updated too.
void CStringVariable::SetDisplayValue(const std::string& text, const CUnitSystems& units) {
    SetValue(units.TextToDisplay(text, unitKind));
}

// --- Limited variables -------------------------------------------------------

namespace {

// A limit of this size or more has more digits in fixed notation than a
// message can show readably.
constexpr double kLargestReadableLimit = 1e15;

}  // namespace

std::string NotANumberMessage(const std::string& text) {
    return "\"" + text + "\" is not a number this box takes.";
}

// With 2 decimals, 0.001 would print as "0.00", which has no digit from 1 to 9, so exponent form
// is used. A true zero is exempt and stays "0.00". Infinities and NaN keep the text of the fixed
// formatter.
std::string FormatLimit(double shown, int decimals) {
    const std::string fixed = platform::formatShownFixed(shown, decimals);
    const bool huge = std::fabs(shown) >= kLargestReadableLimit;
    const bool vanishing = shown != 0.0 && fixed.find_first_of("123456789") == std::string::npos;
    return std::isfinite(shown) && (huge || vanishing) ? platform::formatScientific(shown, 6) : fixed;
}

// An omitted soft bound takes the hard bound's value, so the soft test on that side adds no
// warning zone. With only hardMin 0 given, softMin is 0 and both maxima are the largest double.
CLimitedRealVariable::CLimitedRealVariable(const RealDefinition& definition)
    : CRealVariable(definition),
      hardMin(definition.limits.hardMin),
      hardMax(definition.limits.hardMax),
      softMin(definition.limits.SoftMin()),
      softMax(definition.limits.SoftMax()),
      minExclusive(definition.limits.minExclusive),
      maxExclusive(definition.limits.maxExclusive) {
    // Set in the body because a base class member cannot appear in this class's initializer list.
    hasLimits = true;
}

CLimitedRealVariable::CLimitedRealVariable(std::string key_) : CRealVariable(std::move(key_)) {}

// The comparison is made on the SI values; limitText converts a bound to display units only when a
// message needs it. With hardMin 0 and minExclusive set, a value of exactly 0 is refused.
int CLimitedRealVariable::CheckValue(const double& v, const CUnitSystems& units, std::string& message) const {
    auto limitText = [&](double limit) {
        return FormatLimit(units.ToDisplay(limit, unitKind), units.GetDecimals(unitKind));
    };
    return detail::CheckRange(v, hardMin, softMin, softMax, hardMax, minExclusive, maxExclusive, label,
                              units.GetUnitName(unitKind), limitText, message);
}

// With hard limits 0 and 10 and soft limits 2 and 8, a new minimum of 5 raises hardMin and softMin
// to 5, a minimum of 1 changes hardMin only, and 8 is ignored.
void CLimitedRealVariable::SetMinimum(double v) {
    // Written as a negated comparison so that NaN, for which every ordering test is false, is
    // turned away too.
    if (!(v < softMax))
        return;
    hardMin = v;
    if (softMin < v)
        softMin = v;
}

// Mirrors SetMinimum, but never raises softMax: going from 10 to 30 widens the hard limit and
// leaves the soft one where it was.
void CLimitedRealVariable::SetMaximum(double v) {
    if (!(v > softMin))
        return;
    hardMax = v;
    if (softMax > v)
        softMax = v;
}

void CLimitedRealVariable::SetSoftMinimum(double v) {
    if (v < softMax && v >= hardMin)
        softMin = v;
}

void CLimitedRealVariable::SetSoftMaximum(double v) {
    if (v > softMin && v <= hardMax)
        softMax = v;
}

// Order matters when a range moves past its old end. To go from 0..10 to 20..30, call
// SetHardAndSoftMaximum(30) first; a minimum of 20 set first is not below the old softMax of 10
// and would be ignored.
void CLimitedRealVariable::SetHardAndSoftMinimum(double v) {
    if (!(v < softMax))
        return;
    hardMin = v;
    softMin = v;
}

void CLimitedRealVariable::SetHardAndSoftMaximum(double v) {
    if (!(v > softMin))
        return;
    hardMax = v;
    softMax = v;
}

CLimitedIntegerVariable::CLimitedIntegerVariable(const IntegerDefinition& definition)
    : CIntegerVariable(definition),
      hardMin(definition.limits.hardMin),
      hardMax(definition.limits.hardMax),
      softMin(definition.limits.SoftMin()),
      softMax(definition.limits.SoftMax()),
      minExclusive(definition.limits.minExclusive),
      maxExclusive(definition.limits.maxExclusive) {
    hasLimits = true;
}

CLimitedIntegerVariable::CLimitedIntegerVariable(std::string key_) : CIntegerVariable(std::move(key_)) {}

// Builds a temporary limited variable from the caller's limits and the given variable's label and
// unit kind, so the message reads as that variable's own would. The variable itself, with its own
// limits, is neither changed nor consulted for bounds.
int CheckWithinLimits(const CVariable& variable, double value, const VariableLimits<double>& limits,
                      const CUnitSystems& units, std::string& message) {
    const CLimitedRealVariable bounded(
        RealDefinition{.key = variable.key, .label = variable.label, .unit = variable.unitKind, .limits = limits});
    return bounded.CheckValue(value, units, message);
}

int CheckWithinLimits(const CVariable& variable, int value, const VariableLimits<int>& limits,
                      const CUnitSystems& units, std::string& message) {
    // With limits 1 and 4, a value of 5 passes both minimum tests, exceeds hardMax and returns 2.
    const CLimitedIntegerVariable bounded(IntegerDefinition{
        .key = variable.key, .label = variable.label, .unit = variable.unitKind, .limits = limits});
    return bounded.CheckValue(value, units, message);
}

int CLimitedIntegerVariable::CheckValue(const int& v, const CUnitSystems& units, std::string& message) const {
    auto limitText = [&](int limit) { return platform::formatInteger(units.IntToDisplay(limit, unitKind)); };
    return detail::CheckRange(v, hardMin, softMin, softMax, hardMax, minExclusive, maxExclusive, label,
                              units.GetUnitName(unitKind), limitText, message);
}

CLimitedStringVariable::CLimitedStringVariable(std::string key_) : CStringVariable(std::move(key_)) {}

int CLimitedStringVariable::CheckValue(const std::string& v, const CUnitSystems& units,
                                       std::string& message) const {
    // Texts compare character by character, not as numbers: "10" sorts before "9", so a hard
    // minimum of "9" refuses "10".
    auto limitText = [&](const std::string& limit) { return units.TextToDisplay(limit, unitKind); };
    return detail::CheckRange(v, hardMin, softMin, softMax, hardMax, minExclusive, maxExclusive, label,
                              units.GetUnitName(unitKind), limitText, message);
}

}  // namespace framework
