#include "dialogs/exchangers/corvex_circuiting_logic.h"

#include <cstddef>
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

CorvexCircuitingLogic::CorvexCircuitingLogic(forms::FormWindow& form) : m_form(form) {
    for (int k = 0; k < 3; ++k)
        m_form.OnChosen(kFirstRowPassOptions[k], [this, passes = k + 1] { PassesChosen(passes); });
}

void CorvexCircuitingLogic::OnInitDialog(components::CHeatExchanger& exchanger) {
    m_exchanger = &exchanger;
    m_form.KeepForCancel(exchanger);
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
    m_form.OpenOptions({});
    // The stored split as it is, even one that no longer adds up to the
    // row's tubes: Ok judges it. A pass count that is none of the radios
    // shows no split.
    if (m_passes < 1 || m_passes > 3) {
        ShowPassProposal();
        return;
    }
    // The passes beyond the count hold no tubes, and a single pass every
    // tube of the row, as the micro-channel dialog's Ok stores it.
    for (int k = m_passes; k < 3; ++k)
        m_form.ShowNumber(kFirstRowPassEdits[k], forms::WrittenNumber::Count(0));
    if (m_passes == 1)
        ShowPassProposal();
}

void CorvexCircuitingLogic::PassesChosen(int passes) {
    // The count in use chosen again keeps the split shown.
    if (passes == m_passes)
        return;
    m_passes = passes;
    ShowPassProposal();
}

void CorvexCircuitingLogic::ShowPassProposal() {
    const std::vector<int> shares =
        m_passes >= 1 && m_passes <= 3
            // The variable, not the shown text: the row's tubes as stored.
            ? ProposeTubesPerPass(m_exchanger->FindIntegerVariable("CorvexNumberTubes")->value, m_passes)
            : std::vector<int>();
    for (int k = 0; k < 3; ++k)
        m_form.ShowNumber(kFirstRowPassEdits[k],
                          forms::WrittenNumber::Count(std::size_t(k) < shares.size() ? shares[std::size_t(k)] : 0));
}

bool CorvexCircuitingLogic::CheckSplit() {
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
    return true;
}

bool CorvexCircuitingLogic::OnOk() {
    const std::vector<int> edits(std::begin(kFirstRowPassEdits), std::end(kFirstRowPassEdits));
    if (!CheckSplit() || !m_form.JudgeOutOfView(false, [this](const std::vector<int>&) { return CheckSplit(); }, edits))
        return false;
    m_form.StoreValues(edits);
    m_exchanger->FindIntegerVariable("CorvexNumberofPassesRow1")->SetValue(m_passes);
    return true;
}

}  // namespace exchangers
