#include "forms/form_window.h"

#include "forms/typed_numbers.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace forms {

bool FormWindow::CheckLimits(const std::vector<int>& ids, bool parametric) {
    std::vector<LimitWarning> warnings;
    return CheckHardLimits(ids, parametric, warnings) && ConfirmWarnings(warnings);
}

bool FormWindow::CheckHardLimits(const std::vector<int>& ids, bool parametric,
                                 std::vector<LimitWarning>& warnings) {
    for (int id : ids) {
        std::string message;
        const int code = TestLimits(id, parametric, message);
        if (code == framework::kBelowHardMinimum || code == framework::kAboveHardMaximum) {
            framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, message);
            FocusAndSelect(id);
            return false;
        }
        if (code == framework::kBelowSoftMinimum || code == framework::kAboveSoftMaximum)
            warnings.push_back({id, message});
    }
    return true;
}

bool FormWindow::ConfirmWarnings(const std::vector<LimitWarning>& warnings) {
    for (const LimitWarning& warning : warnings) {
        if (framework::CurrentPresenter().AskYesNo(framework::CurrentConfiguration().PROGRAMTITLE, warning.text) !=
            framework::kIdYes) {
            FocusAndSelect(warning.id);
            return false;
        }
    }
    return true;
}

void FormWindow::ShowReal(int id, const framework::CVariable& variable, bool defaultValue) {
    ShowNumber(id, ShowVariable(variable, Binding::Real, framework::CurrentUnitSystems(), defaultValue));
}

void FormWindow::ShowCount(int id, int count) {
    const framework::CVariable* variable = BoundVariable(id);
    const int value = variable ? framework::CurrentUnitSystems().IntFromDisplay(count, variable->unitKind) : count;
    ShowNumber(id, {platform::formatInteger(count), double(value)});
}

void FormWindow::ShowDisplayReal(int id, const std::string& text) {
    const framework::CVariable* variable = BoundVariable(id);
    const std::optional<double> shown = ReadTypedNumber(text).value;
    if (variable == nullptr || !shown) {
        ShowNumber(id, {text, shown});
        return;
    }
    ShowNumber(id, {text, framework::CurrentUnitSystems().FromDisplay(*shown, variable->unitKind)});
}

EditNumber FormWindow::ReadNumber(int id, const framework::CVariable& variable, Binding binding) const {
    return ReadEditNumber(variable, binding, Text(id), Shown(id), framework::CurrentUnitSystems());
}

std::optional<int> FormWindow::ReadCount(int id) const {
    const framework::CVariable* variable = BoundVariable(id);
    if (variable == nullptr || !Binds(*variable, Binding::Integer))
        return std::nullopt;
    const EditNumber number = ReadNumber(id, *variable, Binding::Integer);
    if (!number.Taken())
        return std::nullopt;
    return int(*number.value);
}

std::optional<double> FormWindow::ReadReal(int id) const {
    const framework::CVariable* variable = BoundVariable(id);
    if (variable == nullptr || !Binds(*variable, Binding::Real))
        return std::nullopt;
    const EditNumber number = ReadNumber(id, *variable);
    return number.Taken() ? number.value : std::nullopt;
}

std::optional<double> FormWindow::ReadDisplayReal(int id) const {
    const std::optional<double> value = ReadReal(id);
    if (!value)
        return std::nullopt;
    if (const ShownText shown = Shown(id); shown.value && shown.text == Text(id))
        return framework::CurrentUnitSystems().ToDisplay(*value, BoundVariable(id)->unitKind);
    return ReadTypedNumber(Text(id)).value;
}

std::optional<double> FormWindow::ReadShownNumber(int id) const { return ReadTypedNumber(Text(id)).value; }

std::vector<std::string> FormWindow::GridRowTexts(int id, int row, int firstCol) const {
    std::vector<std::string> texts;
    for (int col = firstCol; col < GridShapeOf(id).cols; ++col)
        texts.push_back(GridText(id, row, col));
    return texts;
}

void FormWindow::DisableIfVaried(int id) {
    const framework::CVariable* variable = BoundVariable(id);
    if (variable != nullptr && variable->varied)
        SetEnabled(id, false);
}

}  // namespace forms
