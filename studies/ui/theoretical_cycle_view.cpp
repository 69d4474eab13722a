/*
 * Moves values between a study's variables and a form whose controls are known only by number.
 * Showing goes from study to form: edits are bound to variables, option rules enable and disable
 * controls, lists are filled, and inputs varied by a parametric study are locked last. Storing
 * goes the other way, options first, then lists and edits. Rules and locks share the controls'
 * enabled state, and locks only disable, so ReleaseInputs has to run before locks are worked out
 * anew. Commands arrive through execute, which passes them to the document and calculation helpers
 * with callbacks into this object.
 */
#include "studies/ui/theoretical_cycle_view.h"

#include <algorithm>
#include <cctype>

#include "components/rating_conditions.h"
#include "fluids/refrigerant.h"
#include "fluids/refrigerant_database.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "studies/parametric_study.h"
#include "studies/theoretical_cycle.h"
#include "studies/theoretical_cycle_controls.h"
#include "studies/ui/theoretical_calculation.h"

namespace studies {

namespace {

// The four rating edits and the variables of a rating condition they show.
struct RatingEdit {
    int id;
    const char* conditionKey;
};
constexpr RatingEdit kRatingEdits[] = {
    {1896, "EvapTemp"}, {1746, "CondTemp"}, {1335, "SubCooling"}, {1769, "SuperHeat"}};

// What ReleaseInputs enables before the option rules run again.
constexpr int kReleased[] = {1165, 1035, 1846, 1028, 1850, 1020, 1041, 1161, 1162,
                             1046, 1824, 2082, 2083, 1470, 1888, 1297, 1884, 1902};

constexpr const char* kDropQuestionHead =
    "The following parameters are not valid with the new configuration.\n If you continue, these parameters will "
    "be deleted:\n\n";
constexpr const char* kDropQuestionTail = "\nDo you want to continue?.";

// The length test must come first: std::equal walks the whole prefix and would read past the end
// of a shorter text. An empty prefix matches every text. The casts are needed because std::tolower
// is undefined for negative char values other than EOF.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::vector<std::string> DatabaseNames(const fluids::CRefrigerantDatabase& database) {
    std::vector<std::string> names;
    for (const auto& refrigerant : database.GetRefrigerants())
        names.push_back(refrigerant->GetName());
    return names;
}

}  // namespace

// Built on the first call and shared afterwards, so the returned reference stays valid. In the
// first row, edit 1035 shows TheoCycCondTemp and label 1000 shows its unit. Row order matters to
// StoreControlsInCycle, which stores two lists when it reaches 1896.
const std::vector<TheoreticalCycleEdit>& TheoreticalCycleEdits() {
    static const std::vector<TheoreticalCycleEdit> edits = {
        {1035, 1000, "TheoCycCondTemp"},
        {1028, 1002, "TheoCycEvapTemp"},
        {1846, 1001, "TheoCycCondPressureDrop"},
        {1850, 1006, "TheoCycEvapPressureDrop"},
        {1069, 1009, "TheoCycCompInletFixTemp"},
        {1047, 1011, "TheoCycCompInletAddSH"},
        {1829, 1013, "TheoCycEvapOutletFixTemp"},
        {1160, 1016, "TheoCycEvapOutletFixSH"},
        {1077, 1018, "TheoCycExpValveFixTemp"},
        {1834, 1022, "TheoCycExpValveSC"},
        {2084, 2087, "TheoCoolingCapacity"},
        {2085, 2088, "TheoHeatingCapacity"},
        {2086, 2089, "TheoCycVolFlowRate"},
        {2091, 2092, "TheoCycCatalogueVolFlowRate"},
        {1896, 1304, "TheoCycCompEvapTemp"},
        {1746, 1306, "TheoCycCompCondTemp"},
        {1335, 1308, "TheoCycCompSC"},
        {1769, 1310, "TheoCycCompSH"},
        {1336, 1312, "TheoCycCompRefCap"},
        {1757, 1314, "TheoCycCompPowerInput"},
        {1884, 1892, "TheoCycCompVolEff"},
        {1297, 1300, "TheoCycCompEff"},
        {1902, 1320, "TheoCycCompHeatLosses"},
    };
    return edits;
}

// The window and the database are held by reference and must outlive the view. The callbacks given
// to m_documents capture this, so they are tied to this one object's address.
TheoreticalCycleView::TheoreticalCycleView(TheoreticalCycleWindow& window,
                                           const fluids::CRefrigerantDatabase& database)
    : m_window(window),
      m_database(database),
      m_documents({[this] { StoreControlsInCycle(); }, [this] { ShowCycle(); },
                   [this](const std::string& title) { m_window.SetDocumentTitle(title); }}) {}

TheoreticalCycleView::~TheoreticalCycleView() = default;

void TheoreticalCycleView::OnInitialUpdate() {
    // Cleared before ShowOptions, because an option rule may call LockVariedInputs, which does
    // nothing while the box is clear.
    m_window.SetChecked(kParametricBox, false);
    BindValueEdits();
    ShowUnitLabels();
    ShowOptions();
    // Comes after the edits are bound, since it ends by writing a named condition's values into
    // the rating edits; binding later would show the study's own values over them.
    FillLists();
}

void TheoreticalCycleView::ShowCycle() {
    // The box follows the study first, so that no rule below locks inputs
    // for a study whose parametric studies are off.
    m_window.SetChecked(kParametricBox, Study().FindIntegerVariable("TheoCycParametrics")->value == 1);
    // Works from the buttons still checked on the form, which may belong to the previous study;
    // ShowOptions below then applies those of the present one.
    ReleaseInputs();
    FillLists();
    BindValueEdits();
    ShowOptions();
    ShowUnitLabels();
    // Has to be last, as the steps above enable controls and could free an input that is being
    // varied.
    LockVariedInputs();
}

// Must run again whenever the study is replaced, because each edit is bound to a variable inside
// one particular study.
void TheoreticalCycleView::BindValueEdits() {
    for (const TheoreticalCycleEdit& edit : TheoreticalCycleEdits())
        m_window.BindEdit(edit.id, Study().FindRealVariable(edit.key));
}

void TheoreticalCycleView::ShowUnitLabels() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    for (const TheoreticalCycleEdit& edit : TheoreticalCycleEdits())
        m_window.SetText(edit.unitLabel, Study().FindRealVariable(edit.key)->GetUnitName(units));
}

// Runs the rule of each button that matches the study's stored options, just as a click would, so
// checks and enabled states come from one set of rules.
void TheoreticalCycleView::ShowOptions() {
    for (int button : TheoreticalCycleOptionButtons(Study()))
        OnOption(button);
}

void TheoreticalCycleView::SelectPrefix(int list, const std::vector<std::string>& entries,
                                        const std::string& text) {
    int selected = -1;
    // The loop ends at the first match. With entries R12, R134a, R22 and the text "r134", index 1
    // is selected; without a match the list is filled with -1, no selection.
    for (std::size_t i = 0; i < entries.size() && selected < 0; ++i)
        if (StartsWithIgnoringCase(entries[i], text))
            selected = static_cast<int>(i);
    m_window.FillList(list, entries, selected);
}

void TheoreticalCycleView::FillLists() {
    const std::vector<std::string> refrigerants = DatabaseNames(m_database);
    SelectPrefix(kRefrigerantList, refrigerants, Study().FindStringVariable("TheoCycRef")->value);
    SelectPrefix(kCatalogueRefrigerantList, refrigerants, Study().FindStringVariable("TheoCycCompRef")->value);
    // User Defined has to stay at index 0: OnSelChangeConditions takes index 0 or below as typed
    // values and anything higher as a named condition.
    std::vector<std::string> conditions = {kUserDefinedCondition};
    for (const auto& condition : Study().GetRatingConditions()->GetElements())
        conditions.push_back(condition->GetName());
    SelectPrefix(kConditionsList, conditions, Study().FindStringVariable("TheoCycCompCond")->value);
    // A condition this installation does not know is taken as user defined,
    // so that its stored values can be seen and typed.
    if (m_window.ListIndex(kConditionsList) < 0)
        m_window.FillList(kConditionsList, conditions, 0);
    // FillList runs no selection handler, so the rating edits are brought in line with the new
    // selection by hand.
    OnSelChangeConditions();
}

// Turns the option buttons into the study's integer codes. Each pair is read from one button: 1020
// checked stores 0, otherwise 1.
void TheoreticalCycleView::StoreOptionsInCycle() {
    CTheoreticalCycle& study = Study();
    study.FindIntegerVariable("TheoCycParametrics")->SetValue(m_window.IsChecked(kParametricBox) ? 1 : 0);
    study.FindIntegerVariable("TheoCycCompInlet")->SetValue(m_window.IsChecked(1020) ? 0 : 1);
    study.FindIntegerVariable("TheoCycEvapOutlet")->SetValue(m_window.IsChecked(1161) ? 0 : 1);
    study.FindIntegerVariable("TheoCycExpValve")->SetValue(m_window.IsChecked(1046) ? 0 : 1);
    // The first checked button in this order decides: 2083 alone gives 1, 1470 alone gives 2, and
    // 3 stands for none of the three, the case ReleaseInputs treats as 1888.
    const int definition = m_window.IsChecked(2082)   ? 0
                           : m_window.IsChecked(2083) ? 1
                           : m_window.IsChecked(1470) ? 2
                                                      : 3;
    study.FindIntegerVariable("TheoCycCompDeff")->SetValue(definition);
}

void TheoreticalCycleView::StoreListText(int list, const char* key) {
    // A list without selection (a name this installation lacks) keeps the
    // stored name rather than storing an empty one.
    if (m_window.ListIndex(list) >= 0)
        Study().FindStringVariable(key)->SetValue(m_window.Text(list));
}

// Stores disabled edits as well as enabled ones, and StoreEdit makes no check, so a caller that
// needs valid values has to run Validate first.
void TheoreticalCycleView::StoreControlsInCycle() {
    StoreOptionsInCycle();
    StoreListText(kRefrigerantList, "TheoCycRef");
    const std::vector<TheoreticalCycleEdit>& edits = TheoreticalCycleEdits();
    for (const TheoreticalCycleEdit& edit : edits) {
        // The catalogue refrigerant and condition names are written just before the first of the
        // four rating values that go with them.
        if (edit.id == 1896) {
            StoreListText(kCatalogueRefrigerantList, "TheoCycCompRef");
            StoreListText(kConditionsList, "TheoCycCompCond");
        }
        m_window.StoreEdit(edit.id);
    }
}

// Applies one button's rule from the shared table; a button without a rule changes nothing.
// Enabling comes before disabling, so a control in both lists ends up disabled.
void TheoreticalCycleView::OnOption(int button) {
    const TheoreticalCycleOptionRule* rule = TheoreticalCycleOptionRuleOf(button);
    if (rule == nullptr)
        return;
    for (int member : rule->group)
        m_window.SetChecked(member, member == button);
    for (int id : rule->enables)
        m_window.SetEnabled(id, true);
    for (int id : rule->disables)
        m_window.SetEnabled(id, false);
    // The enabling above may have freed a varied input, so the locks are applied again.
    if (rule->thenLock)
        LockVariedInputs();
    if (rule->thenConditions)
        OnSelChangeConditions();
}

// Index 0 and no selection (-1) both count as user defined. A named condition makes the rating
// edits read-only and fills them with its values; only the texts are set here, and
// StoreControlsInCycle carries them into the study.
void TheoreticalCycleView::OnSelChangeConditions() {
    const int selected = m_window.ListIndex(kConditionsList);
    if (selected <= 0) {
        // The rating edits are typed only while catalogue data are chosen.
        for (const RatingEdit& edit : kRatingEdits)
            m_window.SetEnabled(edit.id, m_window.IsChecked(1888));
        return;
    }
    for (const RatingEdit& edit : kRatingEdits)
        m_window.SetEnabled(edit.id, false);
    const components::CRatingConditions* condition =
        Study().GetRatingConditions()->Find(m_window.Text(kConditionsList));
    if (condition == nullptr)
        return;
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    for (const RatingEdit& edit : kRatingEdits) {
        const framework::CRealVariable* value = condition->FindRealVariable(edit.conditionKey);
        // The value is converted to the current display units before formatting, so the number
        // agrees with the unit label beside the edit.
        m_window.SetText(edit.id, value->FormatValue(value->GetDisplayValue(units), units));
    }
}

// Only disables, so an input that is no longer varied stays locked until ReleaseInputs has run.
void TheoreticalCycleView::LockVariedInputs() {
    if (!m_window.IsChecked(kParametricBox))
        return;
    for (int id : TheoreticalCycleLockedControls(Study()))
        m_window.SetEnabled(id, false);
}

// Enables the whole released set, then reruns the rule of the chosen button in each of the four
// groups, which disables again what that choice excludes. When no earlier button of a group is
// checked, the last one is taken: 1041, 1162, 1824 or 1888.
void TheoreticalCycleView::ReleaseInputs() {
    for (int id : kReleased)
        m_window.SetEnabled(id, true);
    OnOption(m_window.IsChecked(1020) ? 1020 : 1041);
    OnOption(m_window.IsChecked(1161) ? 1161 : 1162);
    OnOption(m_window.IsChecked(1046) ? 1046 : 1824);
    OnOption(m_window.IsChecked(2082)   ? 2082
             : m_window.IsChecked(2083) ? 2083
             : m_window.IsChecked(1470) ? 1470
                                        : 1888);
}

void TheoreticalCycleView::OnEnableParametrics() {
    if (!m_window.IsChecked(kParametricBox)) {
        ReleaseInputs();
        return;
    }
    // The options go into the study first, so that the search for inactive varied variables below
    // judges the configuration now on the form.
    StoreOptionsInCycle();
    std::vector<framework::VariableEntry>& dropped = Study().GetDroppedParameters();
    dropped.clear();
    Study().GetInactiveParametricVariables(dropped);
    // The reference above leads to the study's own list; the question and the clearing loop use a
    // copy that stays fixed if that list changes.
    const std::vector<framework::VariableEntry> copy = dropped;
    if (ConfirmDroppedParameters(copy))
        LockVariedInputs();
    else
        m_window.SetChecked(kParametricBox, false);
}

// Lists one label per line in the question. Any answer but Yes returns false with the variables
// untouched; Yes clears the varied flag of the parametric ones and resets their case count.
bool TheoreticalCycleView::ConfirmDroppedParameters(const std::vector<framework::VariableEntry>& dropped) {
    if (dropped.empty())
        return true;
    std::string question = kDropQuestionHead;
    for (const framework::VariableEntry& entry : dropped)
        question += "- " + entry.variable->GetLabel() + "\n";
    question += kDropQuestionTail;
    if (framework::CurrentPresenter().AskYesNo(framework::CurrentConfiguration().PROGRAMTITLE, question) !=
        framework::kIdYes)
        return false;
    // Read once before the loop, so every variable gets the same count even if clearing flags
    // would alter it.
    const int cases = Study().GetParametricCaseCount();
    for (const framework::VariableEntry& entry : dropped) {
        if (!entry.variable->parametric)
            continue;
        entry.variable->varied = false;
        entry.variable->SetCaseCount(cases);
    }
    return true;
}

// Stores the options before building the record, so the dialog works on the choices now on the
// form. The dialog may change which inputs are varied, hence the release followed by a new lock.
void TheoreticalCycleView::OnParametricStudies() {
    StoreOptionsInCycle();
    CParametricStudy record;
    record.SetTheoreticalCycle(Study());
    m_window.EditParametricStudy(record);
    ReleaseInputs();
    LockVariedInputs();
}

void TheoreticalCycleView::OnRefrigerantInfo() { m_window.ShowRefrigerantInfo(m_window.Text(kRefrigerantList)); }

// Takes a snapshot for the checks: the texts of all value edits, enabled or not, and the ids of
// those ruled controls that are enabled. Nothing is written to the study.
TheoreticalCycleForm TheoreticalCycleView::ReadForm() const {
    TheoreticalCycleForm form;
    for (const TheoreticalCycleEdit& edit : TheoreticalCycleEdits())
        form.texts[edit.id] = m_window.Text(edit.id);
    for (int id : TheoreticalCycleRuledControls())
        if (m_window.IsEnabled(id))
            form.enabled.insert(id);
    form.parametric = m_window.IsChecked(kParametricBox);
    // The limits are filled in only when a refrigerant is selected and the database finds it by
    // name; otherwise that field keeps its initial state.
    if (m_window.ListIndex(kRefrigerantList) >= 0)
        if (const fluids::CRefrigerant* refrigerant = m_database.Find(m_window.Text(kRefrigerantList)))
            form.refrigerant = RefrigerantLimits{
                refrigerant->GetReal("TempCritica"), refrigerant->GetReal("TempMinSaturacion"),
                refrigerant->GetReal("TempSobreCalentado"), refrigerant->GetReal("TempSubEnfriado")};
    return form;
}

// Checks the texts on the form, not the values stored earlier. A failed check shows one message
// and ends there; warnings are reached only after it passes.
bool TheoreticalCycleView::Validate() {
    const TheoreticalCycleCheck check =
        ValidateTheoreticalCycle(Study(), ReadForm(), framework::CurrentUnitSystems());
    const std::string& caption = framework::CurrentConfiguration().PROGRAMTITLE;
    switch (check.kind) {
        case CheckMessage::None:
            break;
        case CheckMessage::Range:
            framework::CurrentPresenter().ShowError(caption, check.text);
            break;
        case CheckMessage::Error:
            framework::ShowErrorMessage(check.code);
            break;
        case CheckMessage::Limit:
            framework::ShowLimitMessage(check.code, check.value, check.unitKind);
            break;
    }
    if (!check.passed()) {
        m_window.FocusAndSelect(check.focus);
        return false;
    }
    // A warning's code is the id of its edit. With two warnings answered Yes and No, the focus
    // goes to the second one's edit and the result is false.
    for (const components::LabelledValue& warning : check.warnings) {
        if (framework::CurrentPresenter().AskYesNo(caption, warning.text) != framework::kIdYes) {
            m_window.FocusAndSelect(warning.code);
            return false;
        }
    }
    return true;
}

// Keep this list in step with the switch in execute: an id accepted here but absent there would be
// silently ignored.
bool TheoreticalCycleView::handles(int id) const {
    switch (id) {
        case kCmdParametricStudies:
        case kCmdParametricStudiesToolbar:
        case kCmdClose:
        case kCmdFileOpen:
        case kCmdFileOpenToolbar:
        case kCmdFileSave:
        case kCmdFileSaveToolbar:
        case kCmdFileSaveAs:
        case kCmdDefaultValues:
        case kCmdDefaultValuesToolbar:
        case kCmdCalculate:
        case kCmdCalculateToolbar:
        case kCmdLastResults:
        case kCmdLastResultsToolbar:
            return true;
        default:
            return false;
    }
}

bool TheoreticalCycleView::isEnabled(int id) const {
    if (id == kCmdParametricStudies || id == kCmdParametricStudiesToolbar)
        return m_window.IsChecked(kParametricBox);
    if (id == kCmdLastResults || id == kCmdLastResultsToolbar) {
        // Study() is not const, hence the cast. The calculation is built with empty callbacks
        // because it is only asked whether last results are available.
        auto& self = const_cast<TheoreticalCycleView&>(*this);
        return CTheoreticalCalculation(self.Study(), {}).IsLastResultsEnabled();
    }
    return handles(id);
}

void TheoreticalCycleView::execute(int id) {
    switch (id) {
        case kCmdParametricStudies:
        case kCmdParametricStudiesToolbar:
            // Tested again here, so a command that arrives while the parametric box is clear does
            // nothing.
            if (isEnabled(id))
                OnParametricStudies();
            return;
        case kCmdClose:
            m_window.CloseWindow();
            return;
        case kCmdFileOpen:
        case kCmdFileOpenToolbar:
            m_documents.OnFileOpen();
            return;
        case kCmdFileSave:
        case kCmdFileSaveToolbar:
            m_documents.OnFileSave();
            return;
        case kCmdFileSaveAs:
            m_documents.OnFileSaveAs();
            return;
        case kCmdDefaultValues:
        case kCmdDefaultValuesToolbar:
            m_documents.OnDefaultValues();
            return;
        case kCmdCalculate:
        case kCmdCalculateToolbar:
        case kCmdLastResults:
        case kCmdLastResultsToolbar: {
            // Built per command: Default Values replaces the study.
            CTheoreticalCalculation calculation(Study(),
                                                {[this] { return Validate(); }, [this] { StoreControlsInCycle(); },
                                                 [this] { return m_window.DocumentTitle(); }},
                                                m_window.DialogParent());
            // The id is passed on unchanged, leaving the calculation to tell Calculate from Last
            // Results. The object lives only for this call.
            calculation.execute(id);
            return;
        }
        default:
            return;
    }
}

}  // namespace studies
