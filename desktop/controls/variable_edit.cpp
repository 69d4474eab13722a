#include "desktop/controls/variable_edit.h"

#include "desktop/controls/numeric_filter.h"
#include "desktop/ui/qt_text.h"
#include "forms/variable_text.h"
#include "framework/named_variable.h"
#include "platform/cp1252.h"

namespace controls {

CVariableEdit::CVariableEdit(QWidget* parent) : CNumericEdit(parent) {}

CVariableEdit::~CVariableEdit() = default;

void CVariableEdit::Bind(framework::CVariable* variable, const framework::CUnitSystems* units, int kind) {
    SetVariable(variable, kind);
    m_units = units;
    ShowValue();
}

void CVariableEdit::SetVariable(framework::CVariable* variable, int kind) {
    m_variable = variable;
    m_kind = kind;
    if (variable == nullptr)
        return;
    if (variable->freeText)
        m_mode = kModeFreeText;
    else if (variable->allowDecimals && variable->allowNegative)
        m_mode = kModeSignedReal;
    else if (variable->allowNegative)
        m_mode = kModeSignedInteger;
    else if (variable->allowDecimals)
        m_mode = kModeUnsignedReal;
    else
        m_mode = kModeUnsignedInteger;
}

void CVariableEdit::ShowValue() {
    if (m_variable == nullptr || m_units == nullptr || !forms::Binds(*m_variable, binding()))
        return;
    ShowNumber(forms::ShowVariable(*m_variable, binding(), *m_units));
}

void CVariableEdit::SetProgramText(const QString& text) {
    m_shown = {ui::toCp1252(text), std::nullopt};
    setText(text);
}

void CVariableEdit::ShowNumber(const forms::ShownText& shown) {
    m_shown = shown;
    setText(ui::toQString(shown.text));
}

void CVariableEdit::ShowTyped(const forms::ShownText& shown, const QString& text) {
    m_shown = shown;
    setText(text);
}

QString CVariableEdit::defaultValueText() const {
    if (!forms::Binds(*m_variable, binding()))
        return m_defaultText;
    return ui::toQString(forms::VariableText(*m_variable, binding(), *m_units, true));
}

bool CVariableEdit::HoldsNumber(double shown) const {
    if (m_variable == nullptr || m_units == nullptr)
        return CNumericEdit::HoldsNumber(shown);
    return forms::HoldsShownNumber(*m_variable, binding(), shown, *m_units);
}

forms::FieldNumber CVariableEdit::ReadNumber() const {
    const std::string typed = ui::toCp1252(text());
    if (m_variable == nullptr || m_units == nullptr || binding() == forms::Binding::Text ||
        !forms::Binds(*m_variable, binding()))
        return forms::ReadFieldText(typed, m_shown);
    return forms::ReadEditNumber(*m_variable, binding(), typed, m_shown, *m_units);
}

void CVariableEdit::DisableIfParameter() {
    if (m_variable != nullptr && m_variable->varied)
        setEnabled(false);
}

int CVariableEdit::TestLimits(std::string& message, bool parametric) {
    message.clear();
    if (m_variable == nullptr || m_units == nullptr || (text().isEmpty() && !isEnabled()))
        return framework::kInRange;
    return forms::TestVariableText(*m_variable, binding(), ui::toCp1252(text()), *m_units, parametric, message,
                                   m_shown);
}

int CVariableEdit::StoreValue() {
    if (m_variable == nullptr || m_units == nullptr)
        return 0;
    return forms::StoreVariableText(*m_variable, binding(), ui::toCp1252(text()), *m_units, m_shown);
}

void CVariableEdit::OnKillFocusText() {
    const bool bound = m_variable != nullptr && m_units != nullptr;
    if (bound)
        m_defaultText = defaultValueText();
    if (bound && m_restoreDefault && text().isEmpty() && forms::Binds(*m_variable, binding())) {
        ShowNumber(forms::ShowVariable(*m_variable, binding(), *m_units, true));
        return;
    }
    CNumericEdit::OnKillFocusText();
}

std::string CVariableEdit::TextRefusal() const {
    std::string refusal = CNumericEdit::TextRefusal();
    if (!refusal.empty() || m_variable == nullptr || m_units == nullptr || text().isEmpty() ||
        binding() == forms::Binding::Text || !forms::Binds(*m_variable, binding()))
        return refusal;
    // A text the edit takes as a number is in the code page: its quote in
    // the variable's refusal is the text as typed.
    return platform::cp1252ToUtf8(ReadNumber().Refusal());
}

}  // namespace controls
