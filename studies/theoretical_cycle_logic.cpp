/*
 * Keeps a study and the controls of its form in step and carries out the commands that work on
 * both. OnInitialUpdate and ShowCycle put the study on the form; StoreControlsInCycle takes the
 * form back into the study before a parametric dialog or a calculation uses it. The rows of
 * kTheoreticalCycleForm drive the binding, the radios and the locks, so these methods walk the
 * rows instead of naming controls. The study is fetched through Study() at each use because the
 * documents object can replace it. The parametric box decides whether varied inputs are locked,
 * and its state is written into the study after each click.
 */
#include "studies/theoretical_cycle_logic.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "appcore/command_ids.h"
#include "components/rating_conditions.h"
#include "fluids/refrigerant.h"
#include "fluids/refrigerant_database.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/comparison_predicates.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "studies/dropped_parameters.h"
#include "studies/parametric_study.h"
#include "studies/results_inputs.h"
#include "studies/stored_change_mark.h"
#include "studies/theoretical_cycle.h"
#include "studies/theoretical_cycle_form.h"

namespace studies {
using namespace studies::theoretical_cycle_form;

namespace cmd = appcore::cmd;

namespace {

// The four rating edits, the variables of a rating condition they show and
// those of the study they store into.
struct RatingEdit {
    int id;
    const char* conditionKey;
    const char* studyKey;
};
// BindValueEdits, ShowConditionPreset and StoreControlsInCycle share this table, so a rating edit
// added here is left out of the plain binding, shown and stored at once. With "ARI MT" chosen, for
// example, the condition's "SuperHeat" goes to kRatingSuperheatEdit and from there into
// "TheoCycCompSH".
constexpr RatingEdit kRatingEdits[] = {{kRatingEvaporationTemperatureEdit, "EvapTemp", "TheoCycCompEvapTemp"},
                                       {kRatingCondensationTemperatureEdit, "CondTemp", "TheoCycCompCondTemp"},
                                       {kRatingSubcoolingEdit, "SubCooling", "TheoCycCompSC"},
                                       {kRatingSuperheatEdit, "SuperHeat", "TheoCycCompSH"}};

bool IsRatingEdit(int id) {
    return std::any_of(std::begin(kRatingEdits), std::end(kRatingEdits),
                       [id](const RatingEdit& edit) { return edit.id == id; });
}

// The names keep the order of the database, which becomes the order of both refrigerant lists; an
// empty database gives empty lists.
std::vector<std::string> DatabaseNames(const fluids::CRefrigerantDatabase& database) {
    std::vector<std::string> names;
    for (const auto& refrigerant : database.GetRefrigerants())
        names.push_back(refrigerant->GetName());
    return names;
}

}  // namespace

// The callbacks hold this object's address, which is why copying is deleted in the header.
// m_commands is built on m_documents, so m_documents has to stay declared before it: members are
// initialised in the order of their declaration, not of this list.
TheoreticalCycleLogic::TheoreticalCycleLogic(forms::FormWindow& form, TheoreticalCycleHost& host,
                                             appcore::DocumentFiles& files,
                                             const fluids::CRefrigerantDatabase& database)
    : m_form(form),
      m_host(host),
      m_database(database),
      m_documents(TheoreticalCycleFileType(),
                  {.storeControls = [this] { StoreControlsInCycle(); },
                   .showStudy = [this] { ShowCycle(); },
                   .setTitle = [this](const std::string& title) { m_host.SetDocumentTitle(title); },
                   .title = [this] { return m_host.DocumentTitle(); },
                   .replacing = [this] { m_host.ReleaseResultsWindows(); },
                   .nameResults = [this](const auto& name) { m_host.NameResultsAfterDocument(name); },
                   .resultsInputsChanged =
                       [](const auto& study, const auto& results) {
                           return ResultsCalculatedFromOtherInputs(study, results);
                       }},
                  files),
      m_commands(m_documents, host,
                 {{.ids = {appcore::cmd::kParametricStudies, appcore::cmd::kToolParametricStudies},
                   .enabled = [this](int) { return m_form.IsChecked(kParametricBox); },
                   .run = [this](int) { OnParametricStudies(); }},
                  {.ids = {appcore::cmd::kCalculate, appcore::cmd::kToolCalculate},
                   .run = [this](int id) { RunCalculation(id); }},
                  {.ids = {appcore::cmd::kLastResults, appcore::cmd::kToolLastResults},
                   .enabled = [this](int id) { return Calculation()->isEnabled(id); },
                   .run = [this](int id) { RunCalculation(id); }}},
                 [this](bool modified) { SetModified(modified); }) {
    // Covers a choice made in the list; after the list is filled by code, ShowOptions makes the
    // same call itself.
    m_form.OnChosen(kConditionsList, [this] { ShowConditionPreset(); });
}

TheoreticalCycleLogic::~TheoreticalCycleLogic() = default;

// Unlike ShowCycle this neither releases nor sets locks: the box is cleared first, and
// LockVariedInputs does nothing while it is clear. The lists are filled before the options are
// shown, because the rating edits follow the condition selected in its list.
void TheoreticalCycleLogic::OnInitialUpdate() {
    m_form.SetChecked(kParametricBox, false);
    BindValueEdits();
    FillLists();
    ShowOptions();
}

void TheoreticalCycleLogic::ShowCycle() {
    // The box follows the study first, so that no rule below locks inputs
    // for a study whose parametric studies are off.
    m_form.SetChecked(kParametricBox, Study().FindIntegerVariable("TheoCycParametrics")->value == 1);
    // LockVariedInputs only adds locks, so those of the study shown before have to go first or
    // they would stay on inputs that the new study does not vary.
    ReleaseInputs();
    FillLists();
    BindValueEdits();
    ShowOptions();
    LockVariedInputs();
}

void TheoreticalCycleLogic::BindValueEdits() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    for (const forms::FormControl& row : kTheoreticalCycleForm.controls) {
        // Only value rows have an edit to bind and a unit to show; lists and options are handled
        // by FillLists and ShowOptions.
        if (row.kind != forms::Kind::Value)
            continue;
        // The rating edits are the conditions list's to bind.
        if (!IsRatingEdit(row.id))
            forms::BindValue(m_form, kTheoreticalCycleForm, row.id, Study());
        // Runs for the rating edits too, since only their binding is skipped above: their unit
        // labels are still written here.
        const framework::CVariable* variable = forms::RowVariable(Study(), row);
        if (variable != nullptr && row.unitLabel != 0)
            m_form.SetText(row.unitLabel, variable->GetUnitName(units));
    }
}

// Each stored option checks its own radio and clears the others of its group: a "TheoCycCompInlet"
// of 0 checks 1020 and clears 1041.
void TheoreticalCycleLogic::ShowOptions() {
    for (int button : forms::StoredOptions(kTheoreticalCycleForm, Study()))
        for (int radio : forms::RadioGroup(kTheoreticalCycleForm, button))
            m_form.SetChecked(radio, radio == button);
    // The variable is looked up at each call rather than captured, so the option rows go on
    // working when the study is replaced.
    m_form.OpenOptions([this](int, const char* key, forms::Binding) -> framework::CVariable* {
        return Study().FindRealVariable(key);
    });
    ShowConditionPreset();
}

// A text that begins several entries takes the first of them, so the order of the entries matters
// as well as their names.
void TheoreticalCycleLogic::SelectPrefix(int list, const std::vector<std::string>& entries,
                                         const std::string& text) {
    m_form.FillList(list, entries, framework::FindPrefixIgnoringCase(entries, text));
}

void TheoreticalCycleLogic::FillLists() {
    const std::vector<std::string> refrigerants = DatabaseNames(m_database);
    SelectPrefix(kRefrigerantList, refrigerants, Study().FindStringVariable("TheoCycRef")->value);
    SelectPrefix(kCatalogueRefrigerantList, refrigerants, Study().FindStringVariable("TheoCycCompRef")->value);
    // "User Defined" has to stay at index 0: ChosenCondition and the fallback below both rely on
    // that position.
    std::vector<std::string> conditions = {kUserDefinedCondition};
    for (const auto& condition : Study().GetRatingConditions()->GetElements())
        conditions.push_back(condition->GetName());
    SelectPrefix(kConditionsList, conditions, Study().FindStringVariable("TheoCycCompCond")->value);
    // A condition this installation does not know is taken as user defined,
    // so that its stored values can be seen and typed.
    if (m_form.ListIndex(kConditionsList) < 0)
        m_form.FillList(kConditionsList, conditions, 0);
}

void TheoreticalCycleLogic::StoreOptionsInCycle() { forms::StoreOptions(m_form, kTheoreticalCycleForm, Study()); }

// The order matters: the options, lists and edits are stored first, and a chosen rating condition
// then has the last word on its four variables.
void TheoreticalCycleLogic::StoreControlsInCycle() {
    CTheoreticalCycle& study = Study();
    StoreOptionsInCycle();
    // A list without a selection keeps the stored text.
    const auto storeList = [&](int list, const char* key) {
        if (m_form.ListIndex(list) >= 0)
            study.FindStringVariable(key)->SetValue(m_form.Text(list));
    };
    storeList(kRefrigerantList, "TheoCycRef");
    storeList(kCatalogueRefrigerantList, "TheoCycCompRef");
    storeList(kConditionsList, "TheoCycCompCond");
    // Every edit stores what it shows, disabled too, and what was typed
    // under "User Defined" while a rating condition is chosen is not stored:
    // the values the condition shows are.
    m_form.StoreValues();
    if (ChosenCondition() == nullptr)
        return;
    for (const RatingEdit& edit : kRatingEdits) {
        framework::CRealVariable& variable = *study.FindRealVariable(edit.studyKey);
        // An edit that yields no number leaves the study's variable as it was.
        if (const std::optional<double> shown = m_form.ReadNumber(edit.id, variable).Si())
            variable.SetValue(*shown);
    }
}

const components::CRatingConditions* TheoreticalCycleLogic::ChosenCondition() {
    // One test covers both cases without a condition: index 0 is "User Defined" and a negative
    // index means that nothing is selected.
    if (m_form.ListIndex(kConditionsList) <= 0)
        return nullptr;
    return Study().GetRatingConditions()->Find(m_form.Text(kConditionsList));
}

void TheoreticalCycleLogic::ShowConditionPreset() {
    const components::CRatingConditions* condition = ChosenCondition();
    // Without a condition the edits are left untouched, so nothing here overwrites what the user
    // typed.
    if (condition == nullptr)
        return;
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    for (const RatingEdit& edit : kRatingEdits) {
        const framework::CRealVariable* value = condition->FindRealVariable(edit.conditionKey);
        const framework::CRealVariable* own = Study().FindRealVariable(edit.studyKey);
        const std::string text = value->FormatValue(value->GetDisplayValue(units), units);
        // A value the study holds as the condition shows it is the study's
        // own: opening a study and saving it changes nothing.
        const bool held = own->FormatValue(own->GetDisplayValue(units), units) == text;
        m_form.ShowNumber(edit.id, {text, held ? own->value : value->value});
    }
}

void TheoreticalCycleLogic::LockVariedInputs() {
    if (!m_form.IsChecked(kParametricBox))
        return;
    for (const forms::FormControl& row : kTheoreticalCycleForm.controls) {
        if (row.kind != forms::Kind::Value && row.kind != forms::Kind::List)
            continue;
        const framework::CVariable* variable = row.kind == forms::Kind::Value
                                                   ? forms::RowVariable(Study(), row)
                                                   : forms::FindVariable(Study(), row.key);
        // A variable has to be both open to variation and varied now; a row without a variable is
        // passed over.
        if (variable == nullptr || !variable->parametric || !variable->varied)
            continue;
        m_form.SetLocked(row.id, true);
        // The options that keep the input in use are locked with it: a varied
        // "TheoCoolingCapacity" locks its edit 2084 and the radios 2082, 2083, 1470 and 1888, so
        // no other definition can be chosen meanwhile.
        for (int id : row.alsoLocks)
            m_form.SetLocked(id, true);
    }
}

void TheoreticalCycleLogic::ReleaseInputs() {
    for (const forms::FormControl& row : kTheoreticalCycleForm.controls)
        if (m_form.IsLocked(row.id))
            m_form.SetLocked(row.id, false);
}

void TheoreticalCycleLogic::OnEnableParametrics() {
    // Taken before the study is touched and alive until the method returns, so it spans the
    // dropped variables as well as the box value stored at the end.
    const StoredChangeMark mark(&Study(), [this] { SetModified(true); });
    if (!m_form.IsChecked(kParametricBox)) {
        ReleaseInputs();
    } else {
        // The options go into the study first, so that the inactive variables are found for the
        // choices now on the form.
        StoreOptionsInCycle();
        std::vector<framework::VariableEntry>& dropped = Study().GetDroppedParameters();
        dropped.clear();
        Study().GetInactiveParametricVariables(dropped);
        // The question works on a copy, so changes to the study's own list cannot disturb the
        // entries being asked about.
        const std::vector<framework::VariableEntry> copy = dropped;
        if (ConfirmDroppedParameters(copy))
            LockVariedInputs();
        else
            m_form.SetChecked(kParametricBox, false);
    }
    // The study holds the box as it is now, so that a No leaves it as it was.
    Study().FindIntegerVariable("TheoCycParametrics")->SetValue(m_form.IsChecked(kParametricBox) ? 1 : 0);
}

// The case count is passed as a function, so it is read from the study only when it is asked for.
bool TheoreticalCycleLogic::ConfirmDroppedParameters(const std::vector<framework::VariableEntry>& dropped) {
    return studies::ConfirmDroppedParameters(dropped, [this] { return Study().GetParametricCaseCount(); });
}

void TheoreticalCycleLogic::OnParametricStudies() {
    // Case 1 of the dialog is what the window shows.
    StoreControlsInCycle();
    // Taken after the controls are stored, so that only what the dialog changes counts here; typed
    // input is reported through OnEdited.
    const StoredChangeMark mark(&Study(), [this] { SetModified(true); });
    CParametricStudy record;
    record.SetTheoreticalCycle(Study());
    m_host.EditParametricStudy(record);
    // The dialog may have ended the variation of some inputs and begun that of others, so the
    // locks are rebuilt from nothing.
    ReleaseInputs();
    LockVariedInputs();
}

void TheoreticalCycleLogic::OnEdited() { SetModified(true); }

bool TheoreticalCycleLogic::SaveDocument() { return m_commands.Save(); }

// The host is told on each call, even when the state stays the same.
void TheoreticalCycleLogic::SetModified(bool modified) {
    m_modified = modified;
    m_host.SetModified(modified);
}

void TheoreticalCycleLogic::OnRefrigerantInfo() { m_host.ShowRefrigerantInfo(m_form.Text(kRefrigerantList)); }

std::optional<RefrigerantLimits> TheoreticalCycleLogic::ChosenRefrigerantLimits() const {
    if (m_form.ListIndex(kRefrigerantList) < 0)
        return std::nullopt;
    const fluids::CRefrigerant* refrigerant = m_database.Find(m_form.Text(kRefrigerantList));
    if (refrigerant == nullptr)
        return std::nullopt;
    // The braces fill RefrigerantLimits by position, so the order of these four reads matters.
    return RefrigerantLimits{refrigerant->GetReal("TempCritica"), refrigerant->GetReal("TempMinSaturacion"),
                             refrigerant->GetReal("TempSobreCalentado"), refrigerant->GetReal("TempSubEnfriado")};
}

// Runs on the form as it stands, before Calculate stores it, with the limits of the refrigerant
// selected in the list rather than the one stored in the study.
bool TheoreticalCycleLogic::Validate() {
    return ShowCheck(ValidateTheoreticalCycle(Study(), m_form, ChosenRefrigerantLimits()));
}

// A failure in view ends the judging at once, so the user deals with that message before any about
// values out of view.
bool TheoreticalCycleLogic::ValidateAll() {
    // A value typed under an option not chosen, in a disabled edit, is
    // judged in its option's view by the checks it has there.
    return Validate() &&
           m_form.JudgeOutOfView(m_form.IsChecked(kParametricBox), [this](const std::vector<int>& edits) {
               return ShowCheck(ValidateTheoreticalCycle(Study(), m_form, ChosenRefrigerantLimits(), edits));
           });
}

bool TheoreticalCycleLogic::ShowCheck(const TheoreticalCycleCheck& check) {
    switch (check.kind) {
        case CheckMessage::None:
            break;
        case CheckMessage::Range:
            framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, check.text);
            break;
        case CheckMessage::Error:
            framework::ShowErrorMessage(check.code);
            break;
        case CheckMessage::Limit:
            framework::ShowLimitMessage(check.code, check.value, check.unitKind);
            break;
    }
    // Only a failed check moves the focus; the warnings are asked once the check has passed, and
    // the result is then what ConfirmWarnings returns.
    if (!check.passed()) {
        m_form.FocusAndSelect(check.focus);
        return false;
    }
    return m_form.ConfirmWarnings(check.warnings);
}

std::unique_ptr<appcore::CommandTarget> TheoreticalCycleLogic::Calculation() {
    // The steps are given by position: validate, storeControls, documentTitle, newResults.
    return m_host.Calculation(Study(), {[this] { return ValidateAll(); }, [this] { StoreControlsInCycle(); },
                                        [this] { return m_host.DocumentTitle(); },
                                        [this] {
                                            // The former windows are released before the new
                                            // results are named; the other way round they would
                                            // take the new name as well.
                                            m_host.ReleaseResultsWindows();
                                            m_documents.ResultsCalculated();
                                        }});
}

void TheoreticalCycleLogic::RunCalculation(int id) {
    // Kept only to compare addresses, since the set may be gone once the command has run. A
    // command that puts no new set in the study, such as reopening the last results, leaves the
    // modified state alone.
    const framework::CResultsSet* before = Study().GetResults();
    Calculation()->execute(id);
    // New results are a change to save, like a changed input.
    if (Study().GetResults() != before)
        SetModified(true);
}

}  // namespace studies
