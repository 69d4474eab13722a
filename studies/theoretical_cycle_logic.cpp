#include "studies/theoretical_cycle_logic.h"

#include <algorithm>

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

// The four rating edits and the variables of a rating condition they show.
struct RatingEdit {
    int id;
    const char* conditionKey;
};
constexpr RatingEdit kRatingEdits[] = {{kRatingEvaporationTemperatureEdit, "EvapTemp"},
                                       {kRatingCondensationTemperatureEdit, "CondTemp"},
                                       {kRatingSubcoolingEdit, "SubCooling"},
                                       {kRatingSuperheatEdit, "SuperHeat"}};

std::vector<std::string> DatabaseNames(const fluids::CRefrigerantDatabase& database) {
    std::vector<std::string> names;
    for (const auto& refrigerant : database.GetRefrigerants())
        names.push_back(refrigerant->GetName());
    return names;
}

}  // namespace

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
                 [this](bool modified) { SetModified(modified); }) {}

TheoreticalCycleLogic::~TheoreticalCycleLogic() = default;

void TheoreticalCycleLogic::OnInitialUpdate() {
    m_form.SetChecked(kParametricBox, false);
    forms::BindValues(m_form, kTheoreticalCycleForm, Study());
    ShowOptions();
    FillLists();
}

void TheoreticalCycleLogic::ShowCycle() {
    // The box follows the study first, so that no rule below locks inputs
    // for a study whose parametric studies are off.
    m_form.SetChecked(kParametricBox, Study().FindIntegerVariable("TheoCycParametrics")->value == 1);
    ReleaseInputs();
    FillLists();
    forms::BindValues(m_form, kTheoreticalCycleForm, Study());
    ShowOptions();
    LockVariedInputs();
}

void TheoreticalCycleLogic::ShowOptions() {
    for (int button : forms::StoredOptions(kTheoreticalCycleForm, Study()))
        OnOption(button);
}

void TheoreticalCycleLogic::SelectPrefix(int list, const std::vector<std::string>& entries,
                                         const std::string& text) {
    m_form.FillList(list, entries, framework::FindPrefixIgnoringCase(entries, text));
}

void TheoreticalCycleLogic::FillLists() {
    const std::vector<std::string> refrigerants = DatabaseNames(m_database);
    SelectPrefix(kRefrigerantList, refrigerants, Study().FindStringVariable("TheoCycRef")->value);
    SelectPrefix(kCatalogueRefrigerantList, refrigerants, Study().FindStringVariable("TheoCycCompRef")->value);
    std::vector<std::string> conditions = {kUserDefinedCondition};
    for (const auto& condition : Study().GetRatingConditions()->GetElements())
        conditions.push_back(condition->GetName());
    SelectPrefix(kConditionsList, conditions, Study().FindStringVariable("TheoCycCompCond")->value);
    // A condition this installation does not know is taken as user defined,
    // so that its stored values can be seen and typed.
    if (m_form.ListIndex(kConditionsList) < 0)
        m_form.FillList(kConditionsList, conditions, 0);
    OnSelChangeConditions();
}

void TheoreticalCycleLogic::StoreOptionsInCycle() { forms::StoreOptions(m_form, kTheoreticalCycleForm, Study()); }

void TheoreticalCycleLogic::StoreControlsInCycle() { forms::StoreForm(m_form, kTheoreticalCycleForm, Study()); }

void TheoreticalCycleLogic::OnOption(int button) {
    forms::ChooseOption(m_form, kTheoreticalCycleForm, button);
    if (button == kCatalogueDataOption)
        OnSelChangeConditions();
    else if (button == kCoolingCapacityOption || button == kHeatingCapacityOption || button == kSweptVolumeOption)
        LockVariedInputs();
}

void TheoreticalCycleLogic::OnSelChangeConditions() {
    const int selected = m_form.ListIndex(kConditionsList);
    if (selected <= 0) {
        // The rating edits are typed only while catalogue data are chosen.
        for (const RatingEdit& edit : kRatingEdits)
            m_form.SetEnabled(edit.id, m_form.IsChecked(kCatalogueDataOption));
        return;
    }
    for (const RatingEdit& edit : kRatingEdits)
        m_form.SetEnabled(edit.id, false);
    const components::CRatingConditions* condition =
        Study().GetRatingConditions()->Find(m_form.Text(kConditionsList));
    if (condition == nullptr)
        return;
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    for (const RatingEdit& edit : kRatingEdits) {
        const framework::CRealVariable* value = condition->FindRealVariable(edit.conditionKey);
        m_form.ShowNumber(edit.id, {value->FormatValue(value->GetDisplayValue(units), units), value->value});
    }
}

void TheoreticalCycleLogic::LockVariedInputs() {
    if (m_form.IsChecked(kParametricBox))
        forms::LockVariedInputs(m_form, kTheoreticalCycleForm, Study());
}

void TheoreticalCycleLogic::ReleaseInputs() {
    forms::EnableInputs(m_form, kTheoreticalCycleForm);
    for (int button : forms::CheckedOptions(m_form, kTheoreticalCycleForm))
        OnOption(button);
}

void TheoreticalCycleLogic::OnEnableParametrics() {
    const StoredChangeMark mark(&Study(), [this] { SetModified(true); });
    if (!m_form.IsChecked(kParametricBox)) {
        ReleaseInputs();
    } else {
        StoreOptionsInCycle();
        std::vector<framework::VariableEntry>& dropped = Study().GetDroppedParameters();
        dropped.clear();
        Study().GetInactiveParametricVariables(dropped);
        const std::vector<framework::VariableEntry> copy = dropped;
        if (ConfirmDroppedParameters(copy))
            LockVariedInputs();
        else
            m_form.SetChecked(kParametricBox, false);
    }
    // The study holds the box as it is now, so that a No leaves it as it was.
    Study().FindIntegerVariable("TheoCycParametrics")->SetValue(m_form.IsChecked(kParametricBox) ? 1 : 0);
}

bool TheoreticalCycleLogic::ConfirmDroppedParameters(const std::vector<framework::VariableEntry>& dropped) {
    return studies::ConfirmDroppedParameters(dropped, [this] { return Study().GetParametricCaseCount(); });
}

void TheoreticalCycleLogic::OnParametricStudies() {
    // Case 1 of the dialog is what the window shows.
    StoreControlsInCycle();
    const StoredChangeMark mark(&Study(), [this] { SetModified(true); });
    CParametricStudy record;
    record.SetTheoreticalCycle(Study());
    m_host.EditParametricStudy(record);
    ReleaseInputs();
    LockVariedInputs();
}

void TheoreticalCycleLogic::OnEdited() { SetModified(true); }

bool TheoreticalCycleLogic::SaveDocument() { return m_commands.Save(); }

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
    return RefrigerantLimits{refrigerant->GetReal("TempCritica"), refrigerant->GetReal("TempMinSaturacion"),
                             refrigerant->GetReal("TempSobreCalentado"), refrigerant->GetReal("TempSubEnfriado")};
}

bool TheoreticalCycleLogic::Validate() {
    const TheoreticalCycleCheck check = ValidateTheoreticalCycle(Study(), m_form, ChosenRefrigerantLimits());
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
    if (!check.passed()) {
        m_form.FocusAndSelect(check.focus);
        return false;
    }
    return m_form.ConfirmWarnings(check.warnings);
}

std::unique_ptr<appcore::CommandTarget> TheoreticalCycleLogic::Calculation() {
    return m_host.Calculation(Study(), {[this] { return Validate(); }, [this] { StoreControlsInCycle(); },
                                        [this] { return m_host.DocumentTitle(); },
                                        [this] {
                                            m_host.ReleaseResultsWindows();
                                            m_documents.ResultsCalculated();
                                        }});
}

void TheoreticalCycleLogic::RunCalculation(int id) {
    const framework::CResultsSet* before = Study().GetResults();
    Calculation()->execute(id);
    // New results are a change to save, like a changed input.
    if (Study().GetResults() != before)
        SetModified(true);
}

}  // namespace studies
