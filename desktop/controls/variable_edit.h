#pragma once

// A numeric edit bound to one named variable: its number mode comes from the
// variable's input flags, it shows the value in the current unit system,
// checks the typed value against the variable's limits and stores it back in
// SI. A dialog reaches it through its form (controls::QtFormWindow), whose
// limit check and store (forms::FieldChecks) run the edit's TestLimits and
// StoreValue.

#include <string>

#include "desktop/controls/numeric_edit.h"
#include "forms/variable_text.h"

namespace framework {
class CUnitSystems;
class CVariable;
}  // namespace framework

namespace controls {

// Binding kinds: which value of the variable the edit shows and stores.
inline constexpr int kBindReal = static_cast<int>(forms::Binding::Real);
inline constexpr int kBindInteger = static_cast<int>(forms::Binding::Integer);
inline constexpr int kBindText = static_cast<int>(forms::Binding::Text);

class CVariableEdit : public CNumericEdit {
    Q_OBJECT
public:
    // No variable, kind 0.
    explicit CVariableEdit(QWidget* parent = nullptr);
    ~CVariableEdit() override;

    // SetVariable, remembers the unit systems (not owned), then ShowValue.
    void Bind(framework::CVariable* variable, const framework::CUnitSystems* units, int kind);
    // Stores both and takes the mode from the variable's flags: 4 for free
    // text, else 0 with decimals and negatives allowed, 1 negatives only, 2
    // decimals only, 3 neither.
    void SetVariable(framework::CVariable* variable, int kind);
    framework::CVariable* variable() const { return m_variable; }
    int kind() const { return m_kind; }
    forms::Binding binding() const { return static_cast<forms::Binding>(m_kind); }

    // The variable's value as text: reals converted to display units with
    // the kind's decimals, integers converted and "%d", texts as shown. The
    // value is remembered with its text: while the text stays the same, the
    // check and the store take that value exactly (forms::ShownText).
    void ShowValue();
    // A text the program puts in the edit itself (no value behind it), and
    // a number it worked out, with the value it was shown from.
    void SetProgramText(const QString& text);
    void ShowNumber(const forms::ShownText& shown);
    // A text typed for the variable earlier, shown again over what the
    // program showed for it then (`shown`), which it remembers: the text
    // stands for that value while it is `shown`'s, else it is read as typed.
    void ShowTyped(const forms::ShownText& shown, const QString& text);
    // What the program last showed (ShowValue, SetProgramText, ShowNumber,
    // or the default brought back on leaving).
    const forms::ShownText& Shown() const { return m_shown; }
    // Disables the edit when its variable is varied; never enables it.
    void DisableIfParameter();
    // The number the edit stands for as a value of its variable, by the rule
    // of forms::FormWindow::ReadNumber (forms::ReadEditNumber): the value
    // shown while the text is untouched, else the text read whole, or why
    // it is refused. An edit bound to no number reads its text whole.
    forms::FieldNumber ReadNumber() const;

    // The range check of the shown text (forms::TestVariableText: a text
    // that is no number the variable can hold is beyond a hard limit, an
    // emptied one too unless the edit is disabled),
    // converted to SI: 0 in range, -1/1 below/above a soft limit, -2/2
    // below/above a hard limit, with the message. A varied variable is not
    // checked when `parametric` is set.
    int TestLimits(std::string& message, bool parametric);
    // Reads the text and stores it through the variable's setter in SI, without
    // any limit check (the value shown from while the text is untouched); a
    // text that is no number stores nothing. Returns the setter's result (0).
    int StoreValue();

    // An emptied edit shows the variable's default value again (and stands
    // for it exactly).
    void OnKillFocusText() override;
    // CNumericEdit's refusal, then a sign or a fraction the variable takes
    // none of (forms::ReadEditNumber); in UTF-8.
    std::string TextRefusal() const override;

protected:
    // A number the variable can hold once in SI (forms::HoldsShownNumber).
    bool HoldsNumber(double shown) const override;
    // The variable's default value as ShowValue would show it.
    QString defaultValueText() const;

    framework::CVariable* m_variable = nullptr;
    const framework::CUnitSystems* m_units = nullptr;
    int m_kind = kBindReal;
    forms::ShownText m_shown;
};

}  // namespace controls
