/*
 * Judges what the edits hold against their limits, turns numbers into edit texts and back in
 * display units, and keeps typed texts while options share an edit. A check first refuses hard
 * limits, then asks about the soft ones, with the focus going to the field refused. Reading and
 * showing go through the variable bound to an edit, which supplies the unit and the integer or
 * real reading. What was typed is told by comparing an edit's text with the text last shown in it,
 * so both travel together whenever an option is switched.
 */
#include "forms/form_window.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "forms/edit_switch.h"
#include "forms/form.h"
#include "forms/typed_numbers.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace forms {

bool FieldChecks::CheckLimits(const std::vector<int>& ids, bool parametric) {
    std::vector<LimitWarning> warnings;
    // No soft limit is asked about until every edit has passed its hard ones, so nobody answers
    // Yes only to be refused afterwards.
    return CheckHardLimits(ids, parametric, warnings) && ConfirmWarnings(warnings);
}

// Stops at the first refusal; warnings then holds just the soft breaches met before it.
bool FieldChecks::CheckHardLimits(const std::vector<int>& ids, bool parametric,
                                  std::vector<LimitWarning>& warnings) {
    for (int id : ids)
        if (!CheckHardLimit(id, parametric, &warnings))
            return false;
    return true;
}

// With no list to collect them, soft breaches pass silently here.
bool FieldChecks::CheckHardLimit(int id) { return CheckHardLimit(id, false, nullptr); }

bool FieldChecks::CheckHardLimit(int id, bool parametric, std::vector<LimitWarning>* warnings) {
    std::string message;
    const int code = TestLimits(id, parametric, message);
    if (code == framework::kBelowHardMinimum || code == framework::kAboveHardMaximum) {
        framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, message);
        FocusAndSelect(id);
        return false;
    }
    if (warnings != nullptr && (code == framework::kBelowSoftMinimum || code == framework::kAboveSoftMaximum))
        warnings->push_back({id, message});
    return true;
}

// Asks in the order collected and stops at the first answer other than Yes. An empty list passes
// without a box.
bool FieldChecks::ConfirmWarnings(const std::vector<LimitWarning>& warnings) {
    for (const LimitWarning& warning : warnings) {
        if (framework::CurrentPresenter().AskYesNo(framework::CurrentConfiguration().PROGRAMTITLE, warning.text) !=
            framework::kIdYes) {
            FocusAndSelect(warning.id);
            return false;
        }
    }
    return true;
}

// Judges kept texts that no edit need be showing. A value in range never calls show, so options
// move only for a breach.
bool FieldChecks::CheckTypedValues(const std::vector<TypedValue>& values, bool parametric, const ShowOption& show) {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    for (const TypedValue& value : values) {
        std::string message;
        const int code =
            TestVariableText(*value.variable, value.binding, value.text, units, parametric, message, value.shown);
        if (code == framework::kInRange)
            continue;
        const int shownIn = show ? show(value) : 0;
        if (shownIn != 0) {
            // The edit now in view is judged afresh, so that the box comes with the focus on a
            // visible field; a soft limit answered Yes goes on to the next value.
            if (!CheckLimits({shownIn}, parametric))
                return false;
            continue;
        }
        // Nothing shows it: the box alone.
        if (code == framework::kBelowHardMinimum || code == framework::kAboveHardMaximum) {
            framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, message);
            return false;
        }
        if (framework::CurrentPresenter().AskYesNo(framework::CurrentConfiguration().PROGRAMTITLE, message) !=
            framework::kIdYes)
            return false;
    }
    return true;
}

WrittenNumber WrittenNumber::Count(int count) { return {platform::formatInteger(count)}; }

void FormWindow::ShowNumber(int id, const framework::CVariable& variable, bool defaultValue) {
    const Binding binding = Binds(variable, Binding::Integer) ? Binding::Integer : Binding::Real;
    ShowNumber(id, ShowVariable(variable, binding, framework::CurrentUnitSystems(), defaultValue));
}

// Takes a number written in display units: the text is shown as written, while the number beside
// it is converted through the bound variable's unit.
void FormWindow::ShowNumber(int id, const WrittenNumber& written) {
    const framework::CVariable* variable = BoundVariable(id);
    const std::optional<double> shown = ReadTypedNumber(written.text).value;
    // Without a variable there is no unit to convert by, and text that is no number leaves the
    // value empty.
    if (variable == nullptr || !shown) {
        ShowNumber(id, {written.text, shown});
        return;
    }
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    // Rounded before the cast, which would truncate: "4.6" counts as 5, though the edit still
    // reads "4.6".
    if (Binds(*variable, Binding::Integer))
        ShowNumber(id, {written.text, double(units.IntFromDisplay(int(std::round(*shown)), variable->unitKind))});
    else
        ShowNumber(id, {written.text, units.FromDisplay(*shown, variable->unitKind)});
}

FieldNumber FormWindow::ReadNumber(int id) const {
    if (const framework::CVariable* variable = BoundVariable(id))
        return ReadNumber(id, *variable);
    return ReadFieldText(Text(id), Shown(id));
}

FieldNumber FormWindow::ReadNumber(int id, const framework::CVariable& variable) const {
    for (const Binding binding : {Binding::Real, Binding::Integer})
        if (Binds(variable, binding))
            return ReadEditNumber(variable, binding, Text(id), Shown(id), framework::CurrentUnitSystems());
    return ReadFieldText(Text(id), Shown(id));
}

FieldNumber FormWindow::ReadNumber(int grid, int row, int col) const {
    return ReadFieldText(GridText(grid, row, col));
}

// The count to step from, in display units. The edit must be bound to a CIntegerVariable: the
// reference cast throws std::bad_cast for another type.
std::optional<int> FormWindow::CountToStep(int id) {
    if (Text(id).empty()) {
        // Run for its message and focus; an empty edit gives no count whatever the check returns.
        CheckHardLimit(id);
        return std::nullopt;
    }
    const auto& count = dynamic_cast<const framework::CIntegerVariable&>(*BoundVariable(id));
    const std::optional<double> read = ReadNumber(id).SiAsRead();
    // Text that reads as no number steps from the variable's stored value.
    return framework::CurrentUnitSystems().IntToDisplay(read ? int(*read) : count.value, count.unitKind);
}

// A firstCol at or past the last column gives an empty list.
std::vector<std::string> FormWindow::GridRowTexts(int id, int row, int firstCol) const {
    std::vector<std::string> texts;
    for (int col = firstCol; col < GridShapeOf(id).cols; ++col)
        texts.push_back(GridText(id, row, col));
    return texts;
}

void FormWindow::Bind(int id, framework::CVariable* variable, Binding binding) {
    assert(!ShownByOptions(m_table, id) && "an edit that options show is bound by the options (OpenOptions, Choose)");
    // Texts kept for this edit belong to its earlier binding and must not come back under the new
    // one.
    m_typed.Forget(id);
    BindEdit(id, variable, binding);
}

// Lends the form's edits to SwitchEdit for the length of one BindOption call; it holds only a
// reference.
class FormWindow::SwitchedForm final : public SwitchedEdits {
public:
    explicit SwitchedForm(FormWindow& form) : m_form(form) {}
    framework::CVariable* SwitchedVariable(int id) const override { return m_form.BoundVariable(id); }
    Binding SwitchedBinding(int id) const override { return m_form.EditBinding(id); }
    std::string SwitchedText(int id) const override { return m_form.Text(id); }
    ShownText SwitchedShown(int id) const override { return m_form.Shown(id); }
    void SwitchBind(int id, framework::CVariable* variable, Binding binding) override {
        // Not Bind, which asserts on edits that options show and would forget the very texts being
        // switched.
        m_form.BindEdit(id, variable, binding);
    }
    void SwitchTyped(int id, const ShownText& shown, const std::string& text) override {
        m_form.WriteTyped(id, shown, text);
    }

private:
    FormWindow& m_form;
};

void FormWindow::BindOption(int id, framework::CVariable* variable, Binding binding) {
    SwitchedForm edits(*this);
    SwitchEdit(edits, m_typed, id, variable, binding, m_choosingFrom);
}

// Texts are kept before layOut and put back after it, because layOut may rebind the edits or write
// its own numbers. If 7 was typed over a proposed 5, choosing another option and then this one
// again lets layOut write 5 before the kept 7 replaces it.
void FormWindow::SwitchOption(const std::vector<int>& edits, int from, int to,
                              const std::function<void()>& layOut) {
    // The texts shown with one typed are the engineer's as a whole.
    const bool typed = std::any_of(edits.begin(), edits.end(), [this](int edit) { return HoldsTypedText(edit); });
    // A from of 0 means no option is being left, so there is nothing to keep texts for.
    if (from != 0 && typed)
        for (const int edit : edits)
            if (BoundVariable(edit) != nullptr)
                m_typed.Keep({.variable = BoundVariable(edit),
                              .option = from,
                              .binding = EditBinding(edit),
                              .edit = edit,
                              .text = Text(edit),
                              .shown = Shown(edit)});
    layOut();
    // The variable is looked up again, since layOut may have changed the binding.
    for (const int edit : edits)
        if (const framework::CVariable* variable = BoundVariable(edit))
            if (const std::optional<TypedValue> kept = m_typed.Take(variable, to))
                WriteTyped(edit, kept->shown, kept->text);
}

// Compares texts, not values: "3E1" over a shown "30" counts as typed, while retyping "30" does
// not.
bool FormWindow::HoldsTypedText(int id) const { return BoundVariable(id) != nullptr && Text(id) != Shown(id).text; }

// Only ever disables; an edit whose variable is no longer varied is not enabled again here.
void FormWindow::DisableIfVaried(int id) {
    const framework::CVariable* variable = BoundVariable(id);
    if (variable != nullptr && variable->varied)
        SetEnabled(id, false);
}

}  // namespace forms
