#include "forms/variable_text.h"

#include <cmath>
#include <limits>

#include "forms/typed_numbers.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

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

namespace {

// The number a text of a number binding stands for, in display units, or
// why the variable cannot take it. An empty text reads as 0.
TypedNumber readNumberText(const framework::CVariable& variable, Binding binding, const std::string& text,
                           const framework::CUnitSystems& units) {
    if (text.empty())
        return {0.0, {}};
    TypedNumber typed = ReadTypedNumber(text);
    if (typed.value && !HoldsShownNumber(variable, binding, *typed.value, units))
        return {std::nullopt, OutOfRangeMessage(text)};
    return typed;
}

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

int TestVariableText(const framework::CVariable& variable, Binding binding, const std::string& text,
                     const framework::CUnitSystems& units, bool parametric, std::string& message) {
    message.clear();
    if (variable.varied && parametric)
        return framework::kInRange;
    const int unitKind = variable.unitKind;
    if (isNumberBinding(variable, binding)) {
        const TypedNumber typed = readNumberText(variable, binding, text, units);
        if (!typed.value) {
            message = typed.refusal;
            return platform::parseDouble(text) < 0 ? framework::kBelowHardMinimum : framework::kAboveHardMaximum;
        }
        if (auto* real = dynamic_cast<const framework::CRealVariable*>(&variable); real && binding == Binding::Real)
            return real->CheckValue(units.FromDisplay(*typed.value, unitKind), units, message);
        auto* integer = dynamic_cast<const framework::CIntegerVariable*>(&variable);
        int value = 0;
        integer->TextToValue(text, &value);
        return integer->CheckValue(units.IntFromDisplay(value, unitKind), units, message);
    }
    if (auto* string = dynamic_cast<const framework::CStringVariable*>(&variable);
        string && binding == Binding::Text)
        return string->CheckText(text, units, message);
    return framework::kInRange;
}

int StoreVariableText(framework::CVariable& variable, Binding binding, const std::string& text,
                      const framework::CUnitSystems& units) {
    const int unitKind = variable.unitKind;
    if (isNumberBinding(variable, binding)) {
        const TypedNumber typed = readNumberText(variable, binding, text, units);
        if (!typed.value)
            return 0;
        if (auto* real = dynamic_cast<framework::CRealVariable*>(&variable); real && binding == Binding::Real)
            return real->SetValue(units.FromDisplay(*typed.value, unitKind));
        auto* integer = dynamic_cast<framework::CIntegerVariable*>(&variable);
        int value = 0;
        integer->TextToValue(text, &value);
        return integer->SetValue(units.IntFromDisplay(value, unitKind));
    }
    if (auto* string = dynamic_cast<framework::CStringVariable*>(&variable); string && binding == Binding::Text) {
        std::string value;
        string->TextToValue(text, &value);
        string->SetDisplayValue(value, units);
    }
    return 0;
}

}  // namespace forms
