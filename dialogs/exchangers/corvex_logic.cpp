#include "dialogs/exchangers/corvex_logic.h"

#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/corvex_form.h"
#include "dialogs/exchangers/corvex_rules.h"
#include "dialogs/exchangers/enhancement_factor.h"
#include "dialogs/exchangers/fin_density_unit.h"
#include "dialogs/exchangers/save_heat_exchanger.h"
#include "dialogs/exchangers/working_mode.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/comparison_predicates.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace exchangers {
using namespace exchangers::corvex_form;

namespace {

constexpr int kCorvexTubesMismatch = 5203;
constexpr int kFirstRowTubesMismatch = 5900;
constexpr int kRectangularNot30mm = 5201;

// The factor edits with their arrows, in the order of the parametric locks
// and of Ok's checks and stores.
struct Factor {
    int edit;
    int arrows;
};
constexpr Factor kFactors[] = {
    {kRefrigerantHeatEdit, kRefrigerantHeatArrows},
    {kAirHeatEdit, kAirHeatArrows},
    {kRefrigerantDropEdit, kRefrigerantDropArrows},
    {kAirDropEdit, kAirDropArrows},
};

std::string Whole(int value) { return std::to_string(value); }

// The hard-limit check of the edits in order: the first failure is shown and
// takes the focus; soft warnings are dropped unasked.
bool CheckHardLimits(forms::FormWindow& form, const std::vector<int>& edits, bool parametric) {
    std::vector<forms::LimitWarning> dropped;
    return form.CheckHardLimits(edits, parametric, dropped);
}

}  // namespace

CorvexLogic::CorvexLogic(forms::FormWindow& form, ExchangerTypeEntry& entry, CorvexDialogs& dialogs)
    : m_form(form), m_entry(entry), m_dialogs(dialogs) {
    m_form.OnChosen(kCorvexCondenserOption, [this] { RoleChosen(true); });
    m_form.OnChosen(kCorvexEvaporatorOption, [this] { RoleChosen(false); });
    m_form.OnChosen(kCore30Option, [this] { Core30Chosen(); });
    for (const int geometry : {kCore22Option, kTriangularOption, kRectangularOption})
        m_form.OnChosen(geometry, [this] { UpdateGeometry(); });
    m_form.OnChosen(kRowsDeepList, [this] { RowsDeepChosen(); });
    for (int k = 0; k < 5; ++k)
        m_form.OnChosen(kPassOptions[k], [this, passes = k + 1] { PassesChosen(passes); });
}

components::CHeatExchanger& CorvexLogic::Exchanger() const { return m_entry.Exchanger(); }

bool CorvexLogic::StandAlone() const { return m_entry.Hint() == 4 || m_entry.Hint() == 5; }

bool CorvexLogic::IsCurrent() const {
    const std::string& name = Exchanger().GetName();
    return name == m_entry.EvaporatorName() || name == m_entry.CondenserName();
}

void CorvexLogic::OnInitDialog() {
    components::CHeatExchanger& exchanger = Exchanger();
    // The first-row button writes before its dialog, and the geometry as it
    // goes: Cancel puts all of it back.
    m_form.KeepForCancel(exchanger);
    FillLists();
    ShowChoices();
    const bool condenser = exchanger.FindIntegerVariable("Type")->value == 0;
    // A condenser is always one row deep.
    if (condenser)
        m_form.SetListIndex(kRowsDeepList, 0);

    forms::BindValues(m_form, kCorvexForm, exchanger);
    ShowPasses();
    for (const int edit : kCoreInformationEdits)
        m_form.SetEnabled(edit, false);
    ShowUnitLabels();
    m_form.OpenOptions({});
    m_initialised = true;
    UpdateGeometry();
    DisableParametricEdits();
    ShowConnectionLabels(condenser);
}

void CorvexLogic::FillLists() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    components::CHeatExchanger& exchanger = Exchanger();

    std::vector<std::string> connections;
    for (const components::InletConnection& connection : exchanger.inletConnections)
        connections.push_back(connection.label);
    m_form.FillList(kConnectionList, connections,
                    framework::FindPrefixIgnoringCase(
                        connections, exchanger.FindStringVariable("CorvexInletConnDiamID")->value));

    const auto* count = dynamic_cast<const framework::CLimitedIntegerVariable*>(
        exchanger.FindIntegerVariable("CorvexInOutConnections"));
    std::vector<std::string> counts;
    for (int n = count->hardMin; n <= count->hardMax; ++n)
        counts.push_back(Whole(n));
    m_form.FillList(
        kConnectionsCountList, counts,
        framework::FindPrefixIgnoringCase(counts, Whole(units.IntToDisplay(count->value, count->unitKind))));

    const framework::CIntegerVariable& rows = *exchanger.FindIntegerVariable("CorvexRowsDeep");
    const std::vector<std::string> rowChoices = {"1", "2"};
    m_form.FillList(
        kRowsDeepList, rowChoices,
        framework::FindPrefixIgnoringCase(rowChoices, Whole(units.IntToDisplay(rows.value, rows.unitKind))));
}

void CorvexLogic::ShowRole(bool condenser) {
    exchangers::ShowRole(
        m_form,
        {kCorvexCondenserOption, kCorvexEvaporatorOption, kCorvexCondenserPicture, kCorvexEvaporatorPicture},
        condenser);
}

void CorvexLogic::ShowChoices() {
    const components::CHeatExchanger& exchanger = Exchanger();
    const auto integer = [&exchanger](const char* key) { return exchanger.FindIntegerVariable(key)->value; };
    ShowRole(integer("Type") == 0);
    const bool modeFree = integer("OutletFlow") != 0 && !IsCurrent() && !StandAlone();
    m_form.SetEnabled(kCorvexCondenserOption, modeFree);
    m_form.SetEnabled(kCorvexEvaporatorOption, modeFree);

    const bool core22 = integer("CorvexCoreDepth") == 0;
    m_form.SetChecked(kCore22Option, core22);
    m_form.SetChecked(kCore30Option, !core22);
    const bool triangular = integer("CorvexTubePortDesign") == 0;
    m_form.SetChecked(kTriangularOption, triangular);
    m_form.SetChecked(kRectangularOption, !triangular);
    const bool louvered = integer("CorvexFinSurface") == 0;
    m_form.SetChecked(kLouveredOption, louvered);
    m_form.SetChecked(kFlatOption, !louvered);
    const int orientation = integer("CorvexHeaderOrientation");
    const int orientations[] = {kHeaderTopInletOption, kHeaderBottomInletOption, kHeaderVerticalOption};
    for (int i = 0; i < 3; ++i)
        m_form.SetChecked(orientations[i], i == orientation);
}

void CorvexLogic::ShowPasses() {
    // The stored count, within the radios' one to five; the stored split.
    const int stored = Exchanger().FindIntegerVariable("CorvexNumberofPasses")->value;
    m_passes = stored < 1 ? 1 : stored > 5 ? 5 : stored;
    for (int k = 1; k <= 5; ++k)
        m_form.SetChecked(kPassOptions[k - 1], k == m_passes);
    if (m_form.Text(kPassEdits[0]) == "0")
        m_form.ShowNumber(kPassEdits[0], m_form.Shown(kTubesEdit));
}

void CorvexLogic::ShowUnitLabels() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const components::CHeatExchanger& exchanger = Exchanger();
    m_form.SetText(kCorvexFinSpacingUnit, kFinsPerInch);
    // The connection sizes are named in inches ("1/4", "3/4") in every unit
    // system.
    m_form.SetText(kConnectionUnit, "in");
    const std::string length = units.GetUnitName(exchanger.FindRealVariable("CorvexCoreWidth")->unitKind);
    for (int label = 1538; label <= 1544; ++label)
        m_form.SetText(label, length);
}

void CorvexLogic::DisableParametricEdits() {
    if (!m_entry.Parametric() || !(StandAlone() || IsCurrent()))
        return;
    m_form.DisableIfVaried(kCorvexFinSpacingEdit);
    m_form.DisableIfVaried(kCorvexFinnedLengthEdit);
    for (const Factor& factor : kFactors)
        m_form.DisableIfVaried(factor.edit);
    m_form.SetEnabled(kFinSpacingArrows, m_form.IsEnabled(kCorvexFinSpacingEdit));
    for (const Factor& factor : kFactors)
        m_form.SetEnabled(factor.arrows, m_form.IsEnabled(factor.edit));
}

void CorvexLogic::ShowConnectionLabels(bool condenser) {
    m_form.SetText(kConnectionLabel, condenser ? kInletConnectionLabel : kOutletConnectionLabel);
    m_form.SetText(kConnectionsCountLabel, condenser ? kInletConnectionsLabel : kOutletConnectionsLabel);
}

void CorvexLogic::RoleChosen(bool condenser) {
    ShowRole(condenser);
    ShowConnectionLabels(condenser);
    // A condenser is always one row deep.
    if (condenser)
        m_form.Choose({kRowsDeepList, 0});
}

void CorvexLogic::Core30Chosen() {
    // The 30 mm core has only the triangular ports: a rectangular one asks.
    if (m_form.IsChecked(kRectangularOption)) {
        // Either choice lays the geometry out by its own effect.
        m_form.Choose(framework::AskQuestion(kRectangularNot30mm) == framework::kIdYes
                          ? forms::Choice{kTriangularOption}
                          : forms::Choice{kCore22Option});
        return;
    }
    UpdateGeometry();
}

void CorvexLogic::PassesChosen(int passes) {
    // The split shown now is the engineer's own choice.
    m_splitToSee = false;
    // The count in use chosen again keeps the split shown.
    if (passes == m_passes)
        return;
    m_passes = passes;
    ShowPassProposal();
}

void CorvexLogic::RowsDeepChosen() {
    // Only a pass count cut to three needs a new split: the one shown was
    // made for these tubes and passes and is what Ok stores.
    if (m_form.ListIndex(kRowsDeepList) != 0 && m_passes > 3)
        m_form.Choose({kPassOptions[2]});
}

void CorvexLogic::ShowPassProposal() {
    if (m_passes < 1 || m_passes > 5)
        return;
    // No count Ok takes (an empty or refused text, a count beyond its
    // limits) proposes nothing: the passes in use show nothing until the
    // tubes are such a count again.
    const std::optional<int> tubes = TubesToPropose();
    const std::vector<int> shares = tubes ? ProposeTubesPerPass(*tubes, m_passes) : std::vector<int>();
    for (int k = 1; k <= 5; ++k) {
        const bool used = k <= m_passes;
        if (!used)
            m_form.ShowNumber(kPassEdits[k - 1], forms::WrittenNumber::Count(0));
        else if (!tubes)
            m_form.SetText(kPassEdits[k - 1], "");
        else
            m_form.ShowNumber(kPassEdits[k - 1], forms::WrittenNumber::Count(shares[k - 1]));
    }
}

void CorvexLogic::UpdateGeometry() {
    if (!m_initialised)
        return;
    components::CHeatExchanger& exchanger = Exchanger();
    UpdateCoreGeometry(exchanger, m_form,
                       {m_form.ReadNumber(kTubesEdit).Count(), m_form.IsChecked(kCore22Option),
                        m_form.IsChecked(kTriangularOption), m_form.ReadNumber(kCorvexFinnedLengthEdit).Si()});
}

void CorvexLogic::OnTubesChanged() { UpdateGeometry(); }

std::optional<int> CorvexLogic::TubesToPropose() const {
    std::string message;
    const int limits = m_form.TestLimits(kTubesEdit, m_entry.Parametric(), message);
    if (limits == framework::kBelowHardMinimum || limits == framework::kAboveHardMaximum)
        return std::nullopt;
    return m_form.ReadNumber(kTubesEdit).Count();
}

void CorvexLogic::OnTubesCommitted(Taken taken) {
    const std::optional<int> tubes = TubesToPropose();
    if (!m_initialised || !tubes || PassesSum() == tubes)
        return;
    ShowPassProposal();
    m_splitToSee = taken == Taken::ByCommand;
}

bool CorvexLogic::StopOnceForProposedSplit() {
    if (!m_splitToSee)
        return false;
    m_splitToSee = false;
    m_form.FocusAndSelect(kPassEdits[0]);
    return true;
}

std::optional<int> CorvexLogic::PassesSum() const {
    // As Ok adds them up: all five edits, hidden ones included, a pass the
    // program left empty holding no tubes.
    int sum = 0;
    for (const int edit : kPassEdits) {
        const forms::FieldNumber count = m_form.ReadNumber(edit);
        if (count.Judged() && !count.Count())
            return std::nullopt;
        sum += count.Count().value_or(0);
    }
    return sum;
}

void CorvexLogic::OnFinnedLengthChanged() { UpdateGeometry(); }

void CorvexLogic::OnStep(int arrows, int delta) {
    if (arrows == kFinSpacingArrows) {
        const auto& spacing =
            dynamic_cast<const framework::CLimitedIntegerVariable&>(*m_form.BoundVariable(kCorvexFinSpacingEdit));
        // A text that is no count is left for the commit to refuse.
        if (const std::optional<int> value = m_form.ReadNumber(kCorvexFinSpacingEdit).Count())
            m_form.ShowNumber(kCorvexFinSpacingEdit, forms::WrittenNumber::Count(StepFinSpacing(
                                                         *value, delta, spacing.hardMin, spacing.hardMax)));
        return;
    }
    for (const Factor& factor : kFactors) {
        if (factor.arrows != arrows)
            continue;
        const auto& variable =
            dynamic_cast<const framework::CLimitedRealVariable&>(*m_form.BoundVariable(factor.edit));
        StepFactorEdit(m_form, factor.edit, [&variable, delta](double value) {
            return StepEnhancementFactor(value, delta, variable.hardMin, variable.hardMax);
        });
    }
}

bool CorvexLogic::CheckTubesPerPass() {
    // Each count as the store reads it: a text that is no count is refused
    // before the sum is judged.
    std::vector<int> edits = {kTubesEdit};
    edits.insert(edits.end(), std::begin(kPassEdits), std::end(kPassEdits));
    if (!CountsTaken(m_form, edits) || !PassesHoldTubes(m_form, {std::begin(kPassEdits), kPassEdits + m_passes}))
        return false;
    // A pass the program left empty holds no tubes.
    int sum = 0;
    for (const int edit : kPassEdits)
        if (const std::optional<int> count = m_form.ReadNumber(edit).Count())
            sum += *count;
    if (m_form.ReadNumber(kTubesEdit).Count() == sum)
        return true;
    framework::ShowErrorMessage(kCorvexTubesMismatch);
    m_form.Focus(kPassEdits[0]);
    return false;
}

void CorvexLogic::OnFirstRowCircuiting() {
    if (StopOnceForProposedSplit() || !CheckTubeCount() || !CheckTubesPerPass())
        return;
    components::CHeatExchanger& exchanger = Exchanger();
    exchanger.FindIntegerVariable("Type")->SetValue(m_form.IsChecked(kCorvexCondenserOption) ? 0 : 1);
    for (const int id : {kTubesEdit, kPassEdits[0], kPassEdits[1], kPassEdits[2]})
        m_form.Store(id);
    m_dialogs.FirstRowCircuiting(exchanger);
}

void CorvexLogic::OnPictureButton(int button) { m_dialogs.ShowPicture(button); }

bool CorvexLogic::CheckFirstRowTubes() {
    components::CHeatExchanger& exchanger = Exchanger();
    // The rows Ok stores: the one chosen, else the stored count.
    const int chosen = m_form.ListIndex(kRowsDeepList);
    const int rows = chosen >= 0 ? chosen + 1 : exchanger.FindIntegerVariable("CorvexRowsDeep")->value;
    // A single first-row pass is given every tube of the row by the store.
    if (rows != 2 || exchanger.FindIntegerVariable("CorvexNumberofPassesRow1")->value == 1)
        return true;
    const std::optional<int> tubes = m_form.ReadNumber(kTubesEdit).Count();
    if (tubes && FirstRowSplitFits(exchanger, *tubes))
        return true;
    framework::ShowErrorMessage(kFirstRowTubesMismatch);
    m_form.Focus(kFirstRowButton);
    return false;
}

bool CorvexLogic::CheckTubeCount() {
    return CountsTaken(m_form, {kTubesEdit}) && CheckHardLimits(m_form, {kTubesEdit}, m_entry.Parametric());
}

bool CorvexLogic::CheckInputs() {
    // The tube count before the passes that must add up to it.
    if (StopOnceForProposedSplit() || !CheckTubeCount() || !CheckTubesPerPass())
        return false;
    std::vector<int> edits = {kCorvexFinnedLengthEdit, kCorvexFinSpacingEdit};
    for (const Factor& factor : kFactors)
        edits.push_back(factor.edit);
    return CheckHardLimits(m_form, edits, m_entry.Parametric()) && CheckFirstRowTubes();
}

std::vector<int> CorvexLogic::StoredEdits() {
    std::vector<int> edits = {kTubesEdit, kCorvexFinnedLengthEdit, kCorvexFinSpacingEdit};
    edits.insert(edits.end(), std::begin(kCoreInformationEdits), std::end(kCoreInformationEdits));
    edits.insert(edits.end(), std::begin(kPassEdits), std::end(kPassEdits));
    for (const Factor& factor : kFactors)
        edits.push_back(factor.edit);
    return edits;
}

void CorvexLogic::StoreValues() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    components::CHeatExchanger& exchanger = Exchanger();
    const auto integer = [&exchanger](const char* key) -> framework::CIntegerVariable& {
        return *exchanger.FindIntegerVariable(key);
    };
    integer("Type").SetValue(m_form.IsChecked(kCorvexCondenserOption) ? 0 : 1);
    integer("CorvexCoreDepth").SetValue(m_form.IsChecked(kCore22Option) ? 0 : 1);
    integer("CorvexTubePortDesign").SetValue(m_form.IsChecked(kTriangularOption) ? 0 : 1);
    integer("CorvexFinSurface").SetValue(m_form.IsChecked(kLouveredOption) ? 0 : 1);
    // Every edit: the tube count, finned length, fin spacing, the core
    // information shown (the core length and tube part among it), the
    // passes and the factors.
    m_form.StoreValues(StoredEdits());

    // The labels name the inlet of a condenser and the outlet of an
    // evaporator, colon included.
    framework::CStringVariable& connection = *exchanger.FindStringVariable("CorvexInletConnDiamID");
    connection.SetLabel(m_form.Text(kConnectionLabel));
    integer("CorvexInOutConnections").SetLabel(m_form.Text(kConnectionsCountLabel));
    const std::string chosen = m_form.Text(kConnectionList);
    for (const components::InletConnection& entry : exchanger.inletConnections) {
        if (entry.label == chosen) {
            connection.SetValue(entry.key);
            break;
        }
    }

    integer("CorvexNumberofPasses").SetValue(m_passes);
    // The lists count from their first entry: the connections from the
    // variable's lowest count, the rows from 1. No choice keeps the value.
    auto& connections = dynamic_cast<framework::CLimitedIntegerVariable&>(integer("CorvexInOutConnections"));
    if (const int chosen = m_form.ListIndex(kConnectionsCountList); chosen >= 0)
        connections.SetValue(units.IntFromDisplay(connections.hardMin + chosen, connections.unitKind));
    if (const int chosen = m_form.ListIndex(kRowsDeepList); chosen >= 0)
        integer("CorvexRowsDeep").SetValue(chosen + 1);
    const int orientations[] = {kHeaderTopInletOption, kHeaderBottomInletOption, kHeaderVerticalOption};
    for (int i = 0; i < 3; ++i)
        if (m_form.IsChecked(orientations[i]))
            integer("CorvexHeaderOrientation").SetValue(i);

    // A single first-row pass carries every tube of the row.
    if (integer("CorvexRowsDeep").value == 2 && integer("CorvexNumberofPassesRow1").value == 1 &&
        integer("CorvexCircuitPass1Row1").value != integer("CorvexNumberTubes").value)
        integer("CorvexCircuitPass1Row1").SetValue(integer("CorvexNumberTubes").value);
}

bool CorvexLogic::OnOk() {
    // A value typed out of view is judged in its view by the checks of its
    // edits (the dialog's own switches leave none: the passes beyond the
    // count hold no tubes, and a split typed under another count stays that
    // count's).
    const bool parametric = m_entry.Parametric();
    if (!CheckInputs() || !m_form.JudgeOutOfView(
                              parametric,
                              [this, parametric](const std::vector<int>& edits) {
                                  return CheckHardLimits(m_form, edits, parametric) && CheckTubesPerPass();
                              },
                              StoredEdits()))
        return false;
    StoreValues();
    return true;
}

void CorvexLogic::OnSaveHeatExchanger(appcore::DocumentFiles& files) {
    SaveHeatExchanger(
        Exchanger(), [this] { return OnOk(); }, files);
}

}  // namespace exchangers
