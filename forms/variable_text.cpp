/*
 * Turns a variable's SI value into edit text and reads edit text back into SI for range checks and
 * storing. TestVariableText and StoreVariableText both take their number from ReadEditNumber, so
 * checking and storing one text work on the same value; only the check heeds a refusal that
 * accompanies a readable number. ShowVariable pairs the text with its exact value, by which an
 * untouched edit is recognised later. Nothing is kept between calls, so the caller holds that
 * pair.
 */
#include "forms/variable_text.h"

#include <cmath>
#include <limits>
#include <utility>

#include "forms/typed_numbers.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"

namespace forms {

bool Binds(const framework::CVariable& variable, Binding binding) {
    switch (binding) {
        case Binding::Real:
            return dynamic_cast<const framework::CRealVariable*>(&variable) != nullptr;
        case Binding::Integer:
            return dynamic_cast<const framework::CIntegerVariable*>(&variable) != nullptr;
        case Binding::Text:
            return dynamic_cast<const framework::CStringVariable*>(&variable) != nullptr;
    }
    return false;
}

// Variable type and binding must both match for a branch to be taken, so a real variable under
// Binding::Integer ends in the empty text. The default flag changes only which value is formatted.
std::string VariableText(const framework::CVariable& variable, Binding binding,
                         const framework::CUnitSystems& units, bool defaultValue) {
    const int unitKind = variable.unitKind;
    if (auto* real = dynamic_cast<const framework::CRealVariable*>(&variable); real && binding == Binding::Real)
        return real->FormatValue(units.ToDisplay(defaultValue ? real->defaultValue : real->value, unitKind), units);
    if (auto* integer = dynamic_cast<const framework::CIntegerVariable*>(&variable);
        integer && binding == Binding::Integer)
        return integer->FormatValue(
            units.IntToDisplay(defaultValue ? integer->defaultValue : integer->value, unitKind), units);
    if (auto* text = dynamic_cast<const framework::CStringVariable*>(&variable); text && binding == Binding::Text)
        return defaultValue ? text->GetDefaultDisplayValue(units) : text->GetDisplayValue(units);
    return {};
}

ShownText ShowVariable(const framework::CVariable& variable, Binding binding, const framework::CUnitSystems& units,
                       bool defaultValue) {
    ShownText shown{VariableText(variable, binding, units, defaultValue), std::nullopt};
    // The value stays in SI beside the rounded text: 30.4 shown without decimals as "30" keeps
    // 30.4 here, and ReadEditNumber gives that back while the text is unchanged.
    if (auto* real = dynamic_cast<const framework::CRealVariable*>(&variable); real && binding == Binding::Real)
        shown.value = defaultValue ? real->defaultValue : real->value;
    if (auto* integer = dynamic_cast<const framework::CIntegerVariable*>(&variable);
        integer && binding == Binding::Integer)
        shown.value = double(defaultValue ? integer->defaultValue : integer->value);
    return shown;
}

namespace {

// True means the variable really is the real or integer class of the binding; the unchecked
// integer casts in TestVariableText and StoreVariableText depend on it.
bool isNumberBinding(const framework::CVariable& variable, Binding binding) {
    return binding != Binding::Text && Binds(variable, binding);
}

}  // namespace

bool HoldsShownNumber(const framework::CVariable& variable, Binding binding, double shown,
                      const framework::CUnitSystems& units) {
    if (!std::isfinite(shown))
        return false;
    const auto withinInt = [](double x) {
        return x >= double(std::numeric_limits<int>::min()) && x <= double(std::numeric_limits<int>::max());
    };
    switch (binding) {
        case Binding::Real:
            return std::isfinite(units.FromDisplay(shown, variable.unitKind));
        case Binding::Integer: {
            // Tested both as displayed and after conversion, because ReadEditNumber casts the
            // rounded number to int before converting it, and a cast beyond int's range is
            // undefined. 3000000000 fails the first test; 2000000000 fails the second where the
            // unit doubles it.
            const double rounded = std::round(shown);
            return withinInt(rounded) && withinInt(units.FromDisplay(rounded, variable.unitKind));
        }
        case Binding::Text:
            return true;
    }
    return true;
}

FieldNumber ReadEditNumber(const framework::CVariable& variable, Binding binding, const std::string& text,
                           const ShownText& shown, const framework::CUnitSystems& units) {
    const bool whole = binding == Binding::Integer;
    // Has to come before parsing: reading "30" afresh would turn a stored 30.4 into 30 without any
    // edit. A blank text shown without a value is not judged, while a non-blank one goes on to be
    // parsed like typed text.
    if (text == shown.text) {
        if (shown.value) {
            const double display = whole ? double(units.IntToDisplay(int(*shown.value), variable.unitKind))
                                         : units.ToDisplay(*shown.value, variable.unitKind);
            return FieldNumber::AsShownValue(*shown.value, display, whole);
        }
        if (text.find_first_not_of(" \t\r\n") == std::string::npos)
            return {};
    }
    const TypedNumber typed = ReadTypedNumber(text);
    // The second argument marks an unreadable text as negative when a minus precedes its first
    // digit: "-3E" is, "3E-" is not. Without a minus the first search gives npos, the largest
    // position, so the comparison is false.
    if (!typed.value)
        return FieldNumber::Refused(typed.refusal, text.find('-') < text.find_first_of("0123456789"));
    double number = *typed.value;
    if (!HoldsShownNumber(variable, binding, number, units))
        return FieldNumber::Refused(OutOfRangeMessage(text), number < 0);
    // A sign where the variable takes none, a fraction where it takes whole
    // numbers: the box's own rules, judged on the number as typed.
    const bool wholeOnly = whole || !variable.allowDecimals;
    // freeText lifts both rules. Otherwise -5 is caught by its sign and 1.5 by differing from its
    // floor, 1.
    const bool notTaken = !variable.freeText &&
                          ((number < 0 && !variable.allowNegative) || (wholeOnly && number != std::floor(number)));
    // The refusal travels with the number instead of replacing it, so the check can test the
    // limits first and the store can still use the value.
    std::string refusal = notTaken ? NotTakenMessage(text) : std::string();
    if (whole)
        return FieldNumber::Read(double(units.IntFromDisplay(int(std::round(number)), variable.unitKind)), number,
                                 true, std::move(refusal));
    return FieldNumber::Read(units.FromDisplay(number, variable.unitKind), number, false, std::move(refusal));
}

bool IsBareNumber(const framework::CVariable* variable, Binding binding, const std::string& text) {
    return variable != nullptr && isNumberBinding(*variable, binding) && ReadTypedNumber(text).value.has_value();
}

int TestVariableText(const framework::CVariable& variable, Binding binding, const std::string& text,
                     const framework::CUnitSystems& units, bool parametric, std::string& message,
                     const ShownText& shown) {
    message.clear();
    // Decided before the text is read, so even an unreadable text passes for a varied variable
    // while parametric is set.
    if (variable.varied && parametric)
        return framework::kInRange;
    if (isNumberBinding(variable, binding)) {
        const FieldNumber number = ReadEditNumber(variable, binding, text, shown, units);
        if (!number.Judged())
            return framework::kInRange;
        // A refusal takes the side of the number's sign: 1.5 in a whole-number field limited to 0
        // to 100 returns kAboveHardMaximum although it lies within the limits.
        const int refused = number.Negative() ? framework::kBelowHardMinimum : framework::kAboveHardMaximum;
        const std::optional<double> read = number.SiAsRead();
        if (!read) {
            message = number.Refusal();
            return refused;
        }
        int code = framework::kInRange;
        if (auto* real = dynamic_cast<const framework::CRealVariable*>(&variable); real && binding == Binding::Real)
            code = real->CheckValue(*read, units, message);
        else
            code =
                dynamic_cast<const framework::CIntegerVariable*>(&variable)->CheckValue(int(*read), units, message);
        // A limit names what the engineer typed against; a number within
        // the limits that the box takes no sign or fraction of is refused.
        if (code != framework::kInRange || number.Refusal().empty())
            return code;
        message = number.Refusal();
        return refused;
    }
    if (auto* string = dynamic_cast<const framework::CStringVariable*>(&variable);
        string && binding == Binding::Text)
        return string->CheckText(text, units, message);
    return framework::kInRange;
}

int StoreVariableText(framework::CVariable& variable, Binding binding, const std::string& text,
                      const framework::CUnitSystems& units, const ShownText& shown) {
    if (isNumberBinding(variable, binding)) {
        // Only a missing number stops the store; a refusal beside a number is not looked at. Where
        // display and SI units agree, 1.5 in an integer edit is stored as 2, so run
        // TestVariableText first.
        const std::optional<double> read = ReadEditNumber(variable, binding, text, shown, units).SiAsRead();
        if (!read)
            return 0;
        if (auto* real = dynamic_cast<framework::CRealVariable*>(&variable); real && binding == Binding::Real)
            return real->SetValue(*read);
        return dynamic_cast<framework::CIntegerVariable*>(&variable)->SetValue(int(*read));
    }
    if (auto* string = dynamic_cast<framework::CStringVariable*>(&variable); string && binding == Binding::Text) {
        std::string value;
        string->TextToValue(text, &value);
        string->SetDisplayValue(value, units);
    }
    return 0;
}

}  // namespace forms
