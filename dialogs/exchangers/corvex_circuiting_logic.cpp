#include "dialogs/exchangers/corvex_circuiting_logic.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/corvex_circuiting_form.h"
#include "dialogs/exchangers/corvex_rules.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/messages.h"

namespace exchangers {
using namespace exchangers::corvex_circuiting_form;

namespace {

constexpr int kTubesMismatch = 5900;

}  // namespace

CorvexCircuitingLogic::CorvexCircuitingLogic(forms::FormWindow& form) : m_form(form) {}

void CorvexCircuitingLogic::OnInitDialog(components::CHeatExchanger& exchanger) {
    m_exchanger = &exchanger;
    const bool condenser = exchanger.FindIntegerVariable("Type")->value == 0;
    m_form.SetChecked(kCircuitingCondenserOption, condenser);
    m_form.SetChecked(kCircuitingEvaporatorOption, !condenser);
    // The mode is the micro-channel dialog's to change; shown only.
    m_form.SetEnabled(kCircuitingCondenserOption, false);
    m_form.SetEnabled(kCircuitingEvaporatorOption, false);
    m_passes = exchanger.FindIntegerVariable("CorvexNumberofPassesRow1")->value;
    for (int k = 1; k <= 3; ++k)
        m_form.SetChecked(kFirstRowPassOptions[k - 1], k == m_passes);

    forms::BindValues(m_form, kCircuitingForm, exchanger);
    // The second row and the tube count are the micro-channel dialog's; shown only.
    for (const int edit : kSecondRowPassEdits)
        m_form.SetEnabled(edit, false);
    m_form.SetEnabled(kRowTubesEdit, false);
    // The stored split as it is, even one that no longer adds up to the
    // row's tubes: Ok judges it. A pass count that is none of the radios
    // shows no split.
    if (m_passes < 1 || m_passes > 3) {
        ShowPassProposal();
        return;
    }
    // The passes beyond the count hold no tubes, and a single pass every
    // tube of the row, as the micro-channel dialog's Ok stores it.
    for (int k = 1; k < 3; ++k) {
        m_form.SetShown(kFirstRowPassEdits[k], k < m_passes);
        if (k >= m_passes)
            m_form.ShowNumber(kFirstRowPassEdits[k], forms::WrittenNumber::Count(0));
    }
    if (m_passes == 1)
        ShowPassProposal();
}

void CorvexCircuitingLogic::OnPassCount(int passes) {
    // The radio in use clicked again stays chosen, and the split shown
    // stays.
    if (passes == m_passes) {
        m_form.SetChecked(kFirstRowPassOptions[passes - 1], true);
        return;
    }
    for (int k = 1; k <= 3; ++k)
        m_form.SetChecked(kFirstRowPassOptions[k - 1], k == passes);
    // Each count shows the split typed under it again.
    const auto option = [](int count) { return count >= 1 && count <= 3 ? kFirstRowPassOptions[count - 1] : 0; };
    m_form.SwitchOption({std::begin(kFirstRowPassEdits), std::end(kFirstRowPassEdits)}, option(m_passes),
                        option(passes), [&] {
                            m_passes = passes;
                            ShowPassProposal();
                        });
}

void CorvexCircuitingLogic::ShowPassProposal() {
    m_form.SetShown(kFirstRowPassEdits[1], false);
    m_form.SetShown(kFirstRowPassEdits[2], false);
    for (const int edit : kFirstRowPassEdits)
        m_form.ShowNumber(edit, forms::WrittenNumber::Count(0));
    if (m_passes < 1 || m_passes > 3)
        return;
    // The variable, not the shown text: the row's tubes as stored.
    const int tubes = m_exchanger->FindIntegerVariable("CorvexNumberTubes")->value;
    const std::vector<int> shares = ProposeTubesPerPass(tubes, m_passes);
    for (int k = 0; k < m_passes; ++k) {
        m_form.SetShown(kFirstRowPassEdits[k], true);
        m_form.ShowNumber(kFirstRowPassEdits[k], forms::WrittenNumber::Count(shares[k]));
    }
}

bool CorvexCircuitingLogic::OnOk() {
    // Each count as the store reads it; a text that is no count is refused
    // before the sum is judged.
    if (!CountsTaken(m_form, {std::begin(kFirstRowPassEdits), std::end(kFirstRowPassEdits)}) ||
        (m_passes >= 1 && m_passes <= 3 &&
         !PassesHoldTubes(m_form, {std::begin(kFirstRowPassEdits), kFirstRowPassEdits + m_passes})))
        return false;
    // Hidden edits count too: they hold "0" after any proposal.
    int sum = 0;
    for (const int edit : kFirstRowPassEdits)
        if (const std::optional<int> count = m_form.ReadNumber(edit).Count())
            sum += *count;
    if (m_form.ReadNumber(kRowTubesEdit).Count() != sum) {
        framework::ShowErrorMessage(kTubesMismatch);
        m_form.Focus(kFirstRowPassEdits[0]);
        return false;
    }
    for (const int edit : kFirstRowPassEdits)
        m_form.Store(edit);
    m_exchanger->FindIntegerVariable("CorvexNumberofPassesRow1")->SetValue(m_passes);
    return true;
}

}  // namespace exchangers
