/*
 * Runs the dialog from opening to Ok over one table of rows, which ties each fitting's box, count
 * and arrows together. OnInitDialog has to come first, since it sets the pipe that OnOk writes to.
 * Until then edits live in the form alone, and OnOk checks all counts before it stores any.
 */
#include "dialogs/compressor/pipe_fittings_logic.h"

#include "components/pipe.h"
#include "dialogs/compressor/pipe_fittings_form.h"
#include "forms/arrow_steps.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/context.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"

namespace compressor {
using namespace compressor::pipe_fittings_form;

namespace {

const forms::FormControl& Row(int id) { return *forms::FindControl(kPipeFittingsForm, id); }

}  // namespace

// Zero is the only bound given, so the upper limit is left to Ok. A count already below zero stays
// put on the down arrow (-2 stays -2) and rises on the up arrow (-2 to -1).
int StepFittingCount(int count, int delta) {
    return static_cast<int>(forms::StepValue(forms::kTallySteps, count, 0, forms::kNoStepLimit, delta));
}

AccesoriesPDLogic::AccesoriesPDLogic(forms::FormWindow& form) : m_form(form) {}

void AccesoriesPDLogic::OnInitDialog(components::CPipe& pipe) {
    m_pipe = &pipe;
    m_form.KeepForCancel(pipe);
    for (const FittingRow& row : kFittingRows) {
        forms::BindValue(m_form, kPipeFittingsForm, row.count, pipe);
        // A flag such as 2 or -1 opens unticked, and Ok then overwrites it with 0.
        m_form.SetChecked(row.check, pipe.FindIntegerVariable(Row(row.check).key)->value == 1);
    }
    // The boxes show no variable of their own.
    m_form.OpenOptions({});
}

void AccesoriesPDLogic::OnCountSpin(int arrows, int delta) {
    for (const FittingRow& row : kFittingRows) {
        if (row.arrows != arrows || !m_form.IsEnabled(row.count))
            continue;
        // A text that is no whole number steps from 0.
        const int count = int(m_form.ReadNumber(row.count).OrZeroForPreview());
        m_form.ShowNumber(row.count, forms::WrittenNumber::Count(StepFittingCount(count, delta)));
    }
}

bool AccesoriesPDLogic::OnOk() {
    m_warnings.clear();
    // Every count, ticked or not; one typed and then unticked is judged in
    // its own view below.
    std::vector<int> counts, all;
    for (const FittingRow& row : kFittingRows) {
        all.push_back(row.count);
        // Leaves out just the counts that are disabled yet hold typed text, such as an 11 whose
        // box was then unticked.
        if (m_form.IsEnabled(row.count) || !m_form.HoldsTypedText(row.count))
            counts.push_back(row.count);
    }
    const auto judge = [this](const std::vector<int>& edits) {
        return m_form.CheckHardLimits(edits, false, m_warnings);
    };
    // The second pass runs only if the first succeeds, so one refusal is shown at a time.
    if (!judge(counts) || !m_form.JudgeOutOfView(false, judge, all))
        return false;
    // The counts in the order of their keys' names.
    std::vector<int> stored;
    // Indices into kFittingRows: Angle, Glove, Long, Short, TeeBranch, TeeLine.
    for (const int row : {1, 0, 3, 2, 5, 4})
        stored.push_back(kFittingRows[row].count);
    m_form.StoreValues(stored);
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    for (const FittingRow& row : kFittingRows) {
        framework::CIntegerVariable& flag = *m_pipe->FindIntegerVariable(Row(row.check).key);
        flag.SetValue(units.IntFromDisplay(m_form.IsChecked(row.check) ? 1 : 0, flag.unitKind));
    }
    // Comes last because the loss depends on the counts and flags just written: at 12.7 mm, 2
    // globe and 3 angle valves give 2 * 21.35 + 3 * 7.32 = 64.66.
    m_pipe->ComputeFittingsLoss();
    return true;
}

}  // namespace compressor
