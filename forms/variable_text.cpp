#include "forms/variable_text.h"

#include <cmath>
#include <limits>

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
    if (auto* real = dynamic_cast<const framework::CRealVariable*>(&variable); real && binding == Binding::Real)
        shown.value = defaultValue ? real->defaultValue : real->value;
    if (auto* integer = dynamic_cast<const framework::CIntegerVariable*>(&variable);
        integer && binding == Binding::Integer)
        shown.value = double(defaultValue ? integer->defaultValue : integer->value);
    return shown;
}

namespace {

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
            const double rounded = std::round(shown);
            return withinInt(rounded) && withinInt(units.FromDisplay(rounded, variable.unitKind));
        }
        case Binding::Text:
            return true;
    }
    return true;
}

EditNumber ReadEditNumber(const framework::CVariable& variable, Binding binding, const std::string& text,
                          const ShownText& shown, const framework::CUnitSystems& units) {
    if (text == shown.text) {
        if (shown.value)
            return {shown.value, {}};
        if (text.find_first_not_of(" \t\r\n") == std::string::npos)
            return {std::nullopt, {}, false};
    }
    const TypedNumber typed = ReadTypedNumber(text);
    if (!typed.value)
        return {std::nullopt, typed.refusal, true, text.find('-') < text.find_first_of("0123456789")};
    double number = *typed.value;
    if (!HoldsShownNumber(variable, binding, number, units))
        return {std::nullopt, OutOfRangeMessage(text), true, number < 0};
    // A sign where the variable takes none, a fraction where it takes whole
    // numbers: the box's own rules, judged on the number as typed.
    const bool whole = binding == Binding::Integer || !variable.allowDecimals;
    const bool notTaken =
        !variable.freeText && ((number < 0 && !variable.allowNegative) || (whole && number != std::floor(number)));
    const std::string refusal = notTaken ? NotTakenMessage(text) : std::string();
    if (binding == Binding::Integer)
        return {double(units.IntFromDisplay(int(std::round(number)), variable.unitKind)), refusal, true,
                number < 0};
    return {units.FromDisplay(number, variable.unitKind), refusal, true, number < 0};
}

bool IsBareNumber(const framework::CVariable* variable, Binding binding, const std::string& text) {
    return variable != nullptr && isNumberBinding(*variable, binding) && ReadTypedNumber(text).value.has_value();
}

int TestVariableText(const framework::CVariable& variable, Binding binding, const std::string& text,
                     const framework::CUnitSystems& units, bool parametric, std::string& message,
                     const ShownText& shown) {
    message.clear();
    if (variable.varied && parametric)
        return framework::kInRange;
    if (isNumberBinding(variable, binding)) {
        const EditNumber number = ReadEditNumber(variable, binding, text, shown, units);
        if (!number.judged)
            return framework::kInRange;
        const int refused = number.negative ? framework::kBelowHardMinimum : framework::kAboveHardMaximum;
        if (!number.value) {
            message = number.refusal;
            return refused;
        }
        int code = framework::kInRange;
        if (auto* real = dynamic_cast<const framework::CRealVariable*>(&variable); real && binding == Binding::Real)
            code = real->CheckValue(*number.value, units, message);
        else
            code = dynamic_cast<const framework::CIntegerVariable*>(&variable)->CheckValue(int(*number.value),
                                                                                           units, message);
        // A limit names what the engineer typed against; a number within
        // the limits that the box takes no sign or fraction of is refused.
        if (code != framework::kInRange || number.refusal.empty())
            return code;
        message = number.refusal;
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
        const EditNumber number = ReadEditNumber(variable, binding, text, shown, units);
        if (!number.value)
            return 0;
        if (auto* real = dynamic_cast<framework::CRealVariable*>(&variable); real && binding == Binding::Real)
            return real->SetValue(*number.value);
        return dynamic_cast<framework::CIntegerVariable*>(&variable)->SetValue(int(*number.value));
    }
    if (auto* string = dynamic_cast<framework::CStringVariable*>(&variable); string && binding == Binding::Text) {
        std::string value;
        string->TextToValue(text, &value);
        string->SetDisplayValue(value, units);
    }
    return 0;
}

}  // namespace forms
