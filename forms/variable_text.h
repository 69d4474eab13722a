#pragma once

// A named variable as an edit shows, checks and stores it, without the edit:
// the one definition that the program's variable edit and the in-memory form
// of the tests share. Texts are Windows-1252, values in the variable SI.

#include <string>

namespace framework {
class CUnitSystems;
class CVariable;
}  // namespace framework

namespace forms {

// Which value of the variable an edit shows and stores.
enum class Binding { Real = 0, Integer = 1, Text = 2 };

// Whether the variable is of the binding's type (a real for Real, ...).
bool Binds(const framework::CVariable& variable, Binding binding);

// The value (or, with `defaultValue`, the default value) converted to
// display units and formatted with the unit kind's decimals; a text as shown.
// Empty when the variable is not of the binding's type.
std::string VariableText(const framework::CVariable& variable, Binding binding,
                         const framework::CUnitSystems& units, bool defaultValue = false);

// Whether a number shown in display units can be the variable's value: a
// real whose value in SI is a finite double ("1E306" kPa is not), an
// integer that lies, rounded and in SI, within the range of int. Texts
// hold any number.
bool HoldsShownNumber(const framework::CVariable& variable, Binding binding, double shown,
                      const framework::CUnitSystems& units);

// The range check of a typed text, converted to SI: framework::kInRange, a
// soft code (-1/1) or a hard code (-2/2), with the message. A varied
// variable is in range while `parametric` is set. A number binding takes a
// text only when it reads whole as a number (ReadTypedNumber; an empty text
// reads as 0) that the variable can hold (HoldsShownNumber); any other is
// beyond a hard limit, with the message that refuses it, quoting the text.
int TestVariableText(const framework::CVariable& variable, Binding binding, const std::string& text,
                     const framework::CUnitSystems& units, bool parametric, std::string& message);

// Reads the text into the variable in SI through its setter, without any
// limit check; a number binding stores nothing from a text that
// TestVariableText refuses as no number the variable can hold. Returns the
// setter's result (0).
int StoreVariableText(framework::CVariable& variable, Binding binding, const std::string& text,
                      const framework::CUnitSystems& units);

}  // namespace forms
