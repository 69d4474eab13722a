#pragma once

// Named variables: the typed, unit-aware inputs of every component and study.
// Values are SI; the unit systems convert them only for display and entry.
//
// The public fields are read and written directly by components, dialogs and
// studies. A variable is owned by the component that defined it.

#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class ArchiveReader;
class ArchiveWriter;
}  // namespace platform

namespace framework {

class CUnitSystems;

// Range-check results of CheckValue and CheckCaseValues.
inline constexpr int kBelowHardMinimum = -2;  // refused
inline constexpr int kBelowSoftMinimum = -1;  // the user may confirm
inline constexpr int kInRange = 0;
inline constexpr int kAboveSoftMaximum = 1;  // the user may confirm
inline constexpr int kAboveHardMaximum = 2;  // refused

// The flags of a variable's definition; all off unless named.
struct VariableFlags {
    bool parametric = false;  // may be varied in a parametric study
    bool varied = false;      // is varied now
    bool hidden = false;      // hidden from the studies' parameter lists
    bool decimals = false;    // entry accepts a decimal point
    bool negative = false;    // entry accepts a minus sign
    bool freeText = false;    // entry accepts any text
};

// The limits of a limited variable, in SI. An absent soft bound equals the
// hard bound on its side; an absent hard bound is the type's extreme, so that
// side is open. Soft limits are never exclusive.
template <typename T>
struct VariableLimits {
    T hardMin = std::numeric_limits<T>::lowest();
    T hardMax = std::numeric_limits<T>::max();
    std::optional<T> softMin{};
    std::optional<T> softMax{};
    bool minExclusive = false;
    bool maxExclusive = false;

    T SoftMin() const { return softMin.value_or(hardMin); }
    T SoftMax() const { return softMax.value_or(hardMax); }
};

// Everything that defines a named variable, written like a row of a
// component's variable table:
//   RealDefinition{.key = "TubeLength", .label = "Tube Length", .unit = kLength, .init = 1.0,
//                  .limits = {.hardMin = 0, .minExclusive = true}, .flags = {.parametric = true}}
// Plain (unlimited) classes ignore the limits.
template <typename T>
struct VariableDefinition {
    std::string key{};
    std::string label{};
    int unit = 0;
    T init{};
    VariableLimits<T> limits{};
    VariableFlags flags{};
};

using RealDefinition = VariableDefinition<double>;
using IntegerDefinition = VariableDefinition<int>;
using TextDefinition = VariableDefinition<std::string>;

// A list variable's definition: its initial entries and the limits of each entry.
struct RealListDefinition {
    std::string key{};
    std::string label{};
    int unit = 0;
    std::vector<double> init{};
    VariableLimits<double> limits{};
    VariableFlags flags{};
};

class CVariable {
public:
    CVariable(std::string key, std::string label, int unitKind, const VariableFlags& flags);
    // A lookup key for the key-ordered variable sets: only the key is set.
    explicit CVariable(std::string key);
    virtual ~CVariable();

    CVariable(const CVariable&) = delete;
    CVariable& operator=(const CVariable&) = delete;

    // The variable's record of the engine's input text: the quoted label, "1"
    // and the per-case values when withCases is set, the variable is varied
    // and has case values, otherwise "0" and the value; SI values.
    virtual void WriteToInput(std::FILE* out, bool withCases) const = 0;
    // Replaces the case values by the texts (display units) read whole as
    // CheckCaseValues reads them, converted to SI; an empty list, or one with
    // a text that reads as no value the variable holds ("1-2", "2.5" for a
    // whole number), changes nothing. No limit check; varied is unchanged.
    virtual void SetCaseValuesFromText(const std::vector<std::string>& texts, const CUnitSystems& units) = 0;
    // One code and one message per text: the range check of the text read
    // whole as a number (never by its leading part), or a hard code and
    // NotANumberMessage when it reads as none.
    virtual void CheckCaseValues(const std::vector<std::string>& texts, const CUnitSystems& units,
                                 std::vector<int>& codes, std::vector<std::string>& messages) const = 0;
    // One display text per case value.
    virtual void GetCaseValuesText(std::vector<std::string>& texts, const CUnitSystems& units) const = 0;
    virtual void SetCaseCount(int count);
    // Copies key, flags, unit kind and label; not hasLimits, values or limits.
    virtual void CopyBase(const CVariable& other);
    // The archive record; the base part is key, varied byte and unit kind.
    // Archive failures (platform::ArchiveError) propagate unchanged; a failed
    // Load leaves the variable as it was.
    virtual void Store(platform::ArchiveWriter& ar) const;
    virtual void Load(platform::ArchiveReader& ar);

    std::string GetKey() const { return key; }
    std::string GetLabel() const { return label; }
    void SetLabel(const std::string& newLabel) { label = newLabel; }
    // The label followed by ":".
    std::string GetCaption() const { return label + ":"; }
    std::string GetUnitName(const CUnitSystems& units) const;

    std::string key;
    bool parametric = false;
    bool varied = false;
    int unitKind = 0;
    bool allowDecimals = false;
    bool allowNegative = false;
    bool freeText = false;
    std::string label;
    bool hasLimits = false;
    bool hiddenFromStudies = false;

protected:
    // Reads the base part into the given fields without touching this object.
    static void LoadBase(platform::ArchiveReader& ar, std::string& keyOut, bool& variedOut);
};

// Shared body of the real, integer and text variables; T is double, int or
// std::string.
template <typename T>
class CScalarVariable : public CVariable {
public:
    // The value and the default are the definition's init; its limits are
    // not looked at.
    explicit CScalarVariable(const VariableDefinition<T>& definition);
    explicit CScalarVariable(std::string key);

    void WriteToInput(std::FILE* out, bool withCases) const override;
    void SetCaseValuesFromText(const std::vector<std::string>& texts, const CUnitSystems& units) override;
    void CheckCaseValues(const std::vector<std::string>& texts, const CUnitSystems& units, std::vector<int>& codes,
                         std::vector<std::string>& messages) const override;
    void GetCaseValuesText(std::vector<std::string>& texts, const CUnitSystems& units) const override;
    // While parametric and not varied: count copies of the value.
    void SetCaseCount(int count) override;
    void Store(platform::ArchiveWriter& ar) const override;
    void Load(platform::ArchiveReader& ar) override;

    // Range check of an SI value; classes without limits clear message and
    // return 0. On 0 a limited class leaves message as it was.
    virtual int CheckValue(const T& v, const CUnitSystems& units, std::string& message) const;
    // Copies value and default, the case values when the other has any, then
    // the base fields. Limits are never copied here.
    virtual void CopyFrom(const CScalarVariable<T>& other);
    // out = the value in display form; returns out.
    virtual std::string GetValueText(std::string& out, const CUnitSystems& units) const;

    // value = v; while parametric and not varied every case value too. Returns 0.
    int SetValue(const T& v);
    // Replaces the case values by a copy of the list (an empty list changes
    // nothing); the flags are not looked at. Returns 0.
    int SetCaseValues(const std::vector<T>& values);
    // Back to the definition's start: value and every case value := the
    // default (the case list keeps its length), varied cleared.
    void ResetToDefault();

    T value{};
    T defaultValue{};
    std::vector<T> caseValues;
};

extern template class CScalarVariable<double>;
extern template class CScalarVariable<int>;
extern template class CScalarVariable<std::string>;

class CRealVariable : public CScalarVariable<double> {
public:
    using CScalarVariable<double>::CScalarVariable;

    // ToDisplay of the value.
    double GetDisplayValue(const CUnitSystems& units) const;
    // The shown value in fixed point with the unit kind's decimals.
    std::string FormatValue(double shown, const CUnitSystems& units) const;
    // CheckValue of the shown value converted to SI.
    int CheckDisplayValue(double shown, const CUnitSystems& units, std::string& message) const;
};

class CIntegerVariable : public CScalarVariable<int> {
public:
    using CScalarVariable<int>::CScalarVariable;

    // "%d" of the shown value.
    std::string FormatValue(int shown, const CUnitSystems& units) const;
    int CheckDisplayValue(int shown, const CUnitSystems& units, std::string& message) const;
};

class CStringVariable : public CScalarVariable<std::string> {
public:
    using CScalarVariable<std::string>::CScalarVariable;

    std::string FormatValue(const std::string& shown, const CUnitSystems& units) const;
    void TextToValue(const std::string& text, std::string* out) const;
    // CheckValue (of the object's class) of the text.
    int CheckText(const std::string& text, const CUnitSystems& units, std::string& message) const;
    std::string GetValue() const { return value; }
    std::string GetDefaultValue() const { return defaultValue; }
    std::string GetDisplayValue(const CUnitSystems& units) const;
    std::string GetDefaultDisplayValue(const CUnitSystems& units) const;
    void SetDisplayValue(const std::string& text, const CUnitSystems& units);
};

class CLimitedRealVariable : public CRealVariable {
public:
    explicit CLimitedRealVariable(const RealDefinition& definition);
    explicit CLimitedRealVariable(std::string key);

    int CheckValue(const double& v, const CUnitSystems& units, std::string& message) const override;

    // Limit setters that keep hardMin <= softMin <= softMax <= hardMax; a value
    // that would break the order changes nothing.
    // Applied only when v < softMax; softMin is raised to v when below it.
    void SetMinimum(double v);
    // Applied only when v > softMin; softMax is lowered to v when above it.
    void SetMaximum(double v);
    // Applied only when hardMin <= v < softMax.
    void SetSoftMinimum(double v);
    // Applied only when softMin < v <= hardMax.
    void SetSoftMaximum(double v);
    // Move the hard and the soft bound of one side together: the minimum
    // only when v is below softMax, the maximum only when v is above softMin;
    // otherwise nothing changes.
    void SetHardAndSoftMinimum(double v);
    void SetHardAndSoftMaximum(double v);

    double hardMin = 0.0;
    double hardMax = 0.0;
    double softMin = 0.0;
    double softMax = 0.0;
    bool minExclusive = false;
    bool maxExclusive = false;
};

class CLimitedIntegerVariable : public CIntegerVariable {
public:
    explicit CLimitedIntegerVariable(const IntegerDefinition& definition);
    explicit CLimitedIntegerVariable(std::string key);

    int CheckValue(const int& v, const CUnitSystems& units, std::string& message) const override;

    int hardMin = 0;
    int hardMax = 0;
    int softMin = 0;
    int softMax = 0;
    bool minExclusive = false;
    bool maxExclusive = false;
};

// `value` checked as `variable` words its range, against other limits: a
// bound the dialog knows and the variable does not hold (the tubes a coil
// has, the bore a wall leaves). The result and message of CheckValue.
int CheckWithinLimits(const CVariable& variable, double value, const VariableLimits<double>& limits,
                      const CUnitSystems& units, std::string& message);
int CheckWithinLimits(const CVariable& variable, int value, const VariableLimits<int>& limits,
                      const CUnitSystems& units, std::string& message);

// Only a key constructor exists, so its limit texts start empty; an empty
// limit text means that side has no limit.
class CLimitedStringVariable : public CStringVariable {
public:
    explicit CLimitedStringVariable(std::string key);

    // Byte-wise lexicographic comparison with the limit texts.
    int CheckValue(const std::string& v, const CUnitSystems& units, std::string& message) const override;

    std::string GetMinimumText() const { return hardMin; }
    std::string GetMaximumText() const { return hardMax; }
    std::string GetSoftMinimumText() const { return softMin; }
    std::string GetSoftMaximumText() const { return softMax; }

    std::string hardMin;
    std::string hardMax;
    std::string softMin;
    std::string softMax;
    bool minExclusive = false;
    bool maxExclusive = false;
};

// A real limit as a range message shows it, in display units: fixed with
// the unit kind's decimals ("5.00"), or in exponent form ("1.797693E+305")
// where those cannot show it readably: a magnitude of 1e15 or more, or one
// with no digit that counts at those decimals.
std::string FormatLimit(double shown, int decimals);

// A case's text that reads as no number whole ("1-2", "2.5" for a whole
// number, a word): refused as beyond a hard limit, quoting the text.
std::string NotANumberMessage(const std::string& text);

namespace detail {

inline bool IsAbsentLimit(double) { return false; }
inline bool IsAbsentLimit(int) { return false; }
inline bool IsAbsentLimit(const std::string& limit) { return limit.empty(); }

// The range check shared by every limited variable, in this order: hard
// minimum (-2), soft minimum (-1), hard maximum (2), soft maximum (1).
// limitText prints a limit in display form; unit is the unit label (none for
// an empty one). On 0 the
// message is left as it was. An empty text limit counts as absent.
template <typename T, typename LimitText>
int CheckRange(const T& v, const T& hardMin, const T& softMin, const T& softMax, const T& hardMax,
               bool minExclusive, bool maxExclusive, const std::string& label, const std::string& unit,
               LimitText limitText, std::string& message) {
    // A kind without a unit label ends the limit at the full stop.
    auto tail = [&](const T& limit) { return limitText(limit) + (unit.empty() ? "" : " " + unit) + "."; };
    if (!IsAbsentLimit(hardMin) && (minExclusive ? !(hardMin < v) : v < hardMin)) {
        message = label + " must be greater than " + tail(hardMin);
        return -2;
    }
    if (!IsAbsentLimit(softMin) && v < softMin) {
        message = label + " should be greater than " + tail(softMin) + " Do you want to continue anyway?";
        return -1;
    }
    if (!IsAbsentLimit(hardMax) && (maxExclusive ? !(v < hardMax) : hardMax < v)) {
        message = label + " must be lower than " + tail(hardMax);
        return 2;
    }
    if (!IsAbsentLimit(softMax) && softMax < v) {
        message = label + " should be lower than " + tail(softMax) + " Do you want to continue anyway?";
        return 1;
    }
    return 0;
}

}  // namespace detail

}  // namespace framework
