#include "forms/variable_text.h"

#include <cmath>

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

int TestVariableText(const framework::CVariable& variable, Binding binding, const std::string& text,
                     const framework::CUnitSystems& units, bool parametric, std::string& message) {
    message.clear();
    if (variable.varied && parametric)
        return framework::kInRange;
    const int unitKind = variable.unitKind;
    if (auto* real = dynamic_cast<const framework::CRealVariable*>(&variable); real && binding == Binding::Real) {
        const double value = units.FromDisplay(platform::parseDouble(text), unitKind);
        if (!std::isfinite(value)) {
            message = OutOfRangeMessage(text);
            return value < 0 ? framework::kBelowHardMinimum : framework::kAboveHardMaximum;
        }
        return real->CheckValue(value, units, message);
    }
    if (auto* integer = dynamic_cast<const framework::CIntegerVariable*>(&variable);
        integer && binding == Binding::Integer) {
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
    if (auto* real = dynamic_cast<framework::CRealVariable*>(&variable); real && binding == Binding::Real) {
        const double value = units.FromDisplay(platform::parseDouble(text), unitKind);
        return std::isfinite(value) ? real->SetValue(value) : 0;
    }
    if (auto* integer = dynamic_cast<framework::CIntegerVariable*>(&variable);
        integer && binding == Binding::Integer) {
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
