#pragma once

// A named variable as an edit shows, checks and stores it, without the edit:
// the one definition that the program's variable edit and the in-memory form
// of the tests share. Texts are Windows-1252, values in the variable SI.

#include <string>

#include "forms/field_number.h"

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

// VariableText with the value it was shown from (none for a text binding,
// whose text is its value).
ShownText ShowVariable(const framework::CVariable& variable, Binding binding, const framework::CUnitSystems& units,
                       bool defaultValue = false);

// The number a number binding takes from the edit's text (the rule of
// FormWindow::ReadNumber). A text that is still the one shown
// (`shown.text`) is the exact value it was shown from, without rounding to
// the shown decimals or a trip through the display unit; one the program
// wrote without a value and the user left alone (an empty field of an
// unused option) is no number and is not judged. Any other text is read
// whole (ReadTypedNumber, "," as the point, U+2212 as a minus sign): an
// empty text is refused, as is a number the variable cannot hold
// (HoldsShownNumber), a negative one where the variable takes no sign and a
// fraction where it takes whole numbers only (an integer, or a real without
// decimals): "1E2" is 100 for the check and the store alike, "1.5" no whole
// number.
FieldNumber ReadEditNumber(const framework::CVariable& variable, Binding binding, const std::string& text,
                           const ShownText& shown, const framework::CUnitSystems& units);

// Whether `text`, put into an edit bound to `variable` as a plain text
// (FormWindow::SetText), would show a number without the value it stands
// for: a programming error, as the program shows a number it worked out
// with FormWindow::ShowNumber and its value. Empty texts and words are no
// numbers; an unbound edit or a text binding takes any text.
bool IsBareNumber(const framework::CVariable* variable, Binding binding, const std::string& text);

// The range check of the edit's text (ReadEditNumber, then the variable's
// check in SI): framework::kInRange, a soft code (-1/1) or a hard code
// (-2/2), with the message. A varied variable is in range while
// `parametric` is set. A text that is no number the variable takes is
// beyond a hard limit, with the message that refuses it, quoting the text.
int TestVariableText(const framework::CVariable& variable, Binding binding, const std::string& text,
                     const framework::CUnitSystems& units, bool parametric, std::string& message,
                     const ShownText& shown = {});

// Stores the number the text stands for (ReadEditNumber) into the variable
// through its setter, without any check (a sign or a fraction the field
// takes none of is the check's to refuse); a text that reads as no number
// the variable holds, or is not judged, stores nothing. A text binding stores the text. Returns the
// setter's result (0).
int StoreVariableText(framework::CVariable& variable, Binding binding, const std::string& text,
                      const framework::CUnitSystems& units, const ShownText& shown = {});

}  // namespace forms
