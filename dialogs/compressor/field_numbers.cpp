/*
 * Carries numbers between a field's text and its value in both directions. Reading takes the
 * form's number and converts it to display units; writing parses a text and converts the result to
 * SI. Both follow the unit system current in the context.
 */
#include "dialogs/compressor/field_numbers.h"

#include "forms/form_window.h"
#include "forms/typed_numbers.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"

namespace compressor {

std::optional<double> ShownFieldNumber(const forms::FormWindow& form, int id) {
    const framework::CVariable* variable = form.BoundVariable(id);
    if (variable == nullptr)
        return std::nullopt;
    const bool whole = dynamic_cast<const framework::CIntegerVariable*>(variable) != nullptr;
    const forms::EditNumber number =
        form.ReadNumber(id, *variable, whole ? forms::Binding::Integer : forms::Binding::Real);
    // The value is dereferenced below, so a text that gave no number has to leave here.
    if (!number.Taken())
        return std::nullopt;
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    if (whole)
        return units.IntToDisplay(int(*number.value), variable->unitKind);
    return units.ToDisplay(*number.value, variable->unitKind);
}

forms::ShownText WrittenNumber(const std::string& text, int unitKind) {
    const forms::TypedNumber number = forms::ReadTypedNumber(text);
    // Unparsed text is still passed on, with no value beside it.
    if (!number.value)
        return {text, std::nullopt};
    return {text, framework::CurrentUnitSystems().FromDisplay(*number.value, unitKind)};
}

}  // namespace compressor
