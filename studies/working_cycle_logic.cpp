/*
 * Runs the form on which a working cycle is put together, keeping the lists, panels, schematic and
 * button states in step with one cycle object. Lists show names or option labels: a selection
 * handler writes the choice into the cycle, and component dialogs are followed by a refill, a
 * reselection by name and a redraw. Condenser and evaporator share their code through two Role
 * tables. Typed values, the refrigerant and the parametric box reach the cycle when
 * StoreControlsInCycle runs. While the box is checked, choosing a component with varied values at
 * stake asks first, and a refusal goes back to the last accepted position.
 */
#include "studies/working_cycle_logic.h"

#include <algorithm>
#include <utility>

#include "appcore/command_ids.h"
#include "components/correlations_database.h"
#include "components/material.h"
#include "components/materials_check.h"
#include "cycle/real_cycle.h"
#include "fluids/refrigerant.h"
#include "fluids/refrigerant_database.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/comparison_predicates.h"
#include "framework/context.h"
#include "framework/help_topic.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/results_set.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "studies/dropped_parameters.h"
#include "studies/stored_change_mark.h"
#include "studies/working_cycle_dialogs.h"
#include "studies/working_cycle_form.h"

namespace studies {
using namespace studies::working_cycle_form;

namespace cmd = appcore::cmd;

namespace {

constexpr int kSelectExchangerToModify = 5022;
constexpr int kSelectCompressorToModify = 5021;
constexpr int kComponentNotAvailable = 5010;
// Last Results needs room for one more document: with 49 open it is enabled, with 50 it is not.
constexpr int kMaxOpenDocuments = 50;
constexpr const char* kHelpTopic = "::/5.htm";
constexpr const char* kResultsName = "RealCycle";
// These keys are compared with the first member of an expansion device option. The superheat key
// also names a real variable of the cycle itself, while the two tube keys lead to separate
// components that hold their own variables.
constexpr const char* kSuperheatKey = "RealCycSuperheat";
constexpr const char* kCapillaryTubeKey = "RealCycCapTube";
constexpr const char* kShortTubeKey = "RealCycShortTube";

// Keeps the order of the options, so a position in a list filled from here is also the index of
// its option. Sorting the result would break every lookup that goes from list index to key.
std::vector<std::string> Labels(const std::vector<framework::KeyLabelPair>& options) {
    std::vector<std::string> labels;
    for (const auto& option : options)
        labels.push_back(option.second);
    return labels;
}

// The position of the option with exactly that key, -1 when none has it.
int OptionIndex(const std::vector<framework::KeyLabelPair>& options, const std::string& key) {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].first == key)
            return static_cast<int>(i);
    return -1;
}

// After this a position in the list says nothing about the position in the source, so sorted lists
// have to be read by text. The stable sort keeps names that compare equal without case in the
// order they came in.
void SortNoCase(std::vector<std::string>& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return framework::CompareNoCase(a, b) < 0; });
}

// A variable the component lacks reads as 0, the same as one that holds 0. For the accessory flags
// that means not used, and for OutletFlow it means the outlet temperature is shown.
int IntegerValue(const framework::CComponent& data, const char* key) {
    const framework::CIntegerVariable* variable = data.FindIntegerVariable(key);
    return variable == nullptr ? 0 : variable->value;
}

// A missing variable and an empty one look alike to the caller: both give an empty text.
std::string TextValue(const framework::CComponent& data, const char* key) {
    const framework::CStringVariable* variable = data.FindStringVariable(key);
    return variable == nullptr ? std::string() : variable->value;
}

// Exact, case-sensitive comparison, first match. The -1 for no match can go straight to
// SetListIndex, where it stands for no selection.
int Position(const std::vector<std::string>& entries, const std::string& text) {
    const auto found = std::find(entries.begin(), entries.end(), text);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace

// The study's unsaved-changes mark over a selection or a dialog: set when the
// stored cycle differs after it (a compressor deleted from its dialog ends as
// Cancel; a dialog cancelled leaves the cycle as it found it, its sub-dialogs'
// Oks included). A loaded cycle's selections mark nothing.
class WorkingCycleLogic::ChangeMark : public StoredChangeMark {
public:
    // The loading flag is read once, here, so a handler that begins while a loaded cycle is shown
    // stays exempt to its end. The logic is captured by reference, so a mark has to be a local
    // that dies before it.
    explicit ChangeMark(WorkingCycleLogic& logic)
        : StoredChangeMark(logic.m_showingLoaded ? nullptr : &logic.Cycle(), [&logic] { logic.Changed(); }) {}
};

// What differs between the condenser's and the evaporator's controls.
struct WorkingCycleLogic::Role {
    // Compared with the exchanger's "Type" variable to decide which of the two lists it belongs
    // in.
    int type;
    int list;
    int modify;
    // Cycle variable read to learn the name of the role's current exchanger. Writing goes through
    // setCurrent below, not through this key.
    const char* currentKey;
    void (cycle::CRealCycle::*setCurrent)(const std::string&);
    int fluid;
    int inlet;
    int inletUnit;
    // The third row changes meaning with the exchanger: outlet temperature, flow rate or face
    // velocity. Its label is therefore rewritten together with its value and unit.
    int thirdLabel;
    int third;
    int thirdUnit;
    // Pointer to the logic's own position field, so that one handler can keep a separate last
    // accepted position for each role.
    int WorkingCycleLogic::*lastAccepted;
};

// The values are matched to the fields of Role by order alone, and most are plain integers, so a
// swapped pair still compiles. OnAddHeatExchanger compares the addresses of these tables: pass a
// role by reference, not as a copy.
const WorkingCycleLogic::Role WorkingCycleLogic::kCondenser = {kCondenserRole,
                                                               kCondenserList,
                                                               kModifyCondenserButton,
                                                               "CurrentCondenser",
                                                               &cycle::CRealCycle::SetCurrentCondenser,
                                                               kCondenserFluidText,
                                                               kCondenserInletTemperatureText,
                                                               kCondenserInletUnitText,
                                                               kCondenserThirdLabel,
                                                               kCondenserThirdText,
                                                               kCondenserThirdUnitText,
                                                               &WorkingCycleLogic::m_lastCondenser};

const WorkingCycleLogic::Role WorkingCycleLogic::kEvaporator = {kEvaporatorRole,
                                                                kEvaporatorList,
                                                                kModifyEvaporatorButton,
                                                                "CurrentEvaporator",
                                                                &cycle::CRealCycle::SetCurrentEvaporator,
                                                                kEvaporatorFluidText,
                                                                kEvaporatorInletTemperatureText,
                                                                kEvaporatorInletUnitText,
                                                                kEvaporatorThirdLabel,
                                                                kEvaporatorThirdText,
                                                                kEvaporatorThirdUnitText,
                                                                &WorkingCycleLogic::m_lastEvaporator};

// The callbacks given to the documents, the commands and the form capture this object's address,
// so it must stay in place for as long as they may be called. They fetch the cycle when they run
// and hold no pointer to it, which lets the study be replaced underneath them.
WorkingCycleLogic::WorkingCycleLogic(forms::FormWindow& form, WorkingCycleHost& host, WorkingCycleDialogs& dialogs,
                                     appcore::DocumentFiles& files, const fluids::CRefrigerantDatabase& database)
    : m_form(form),
      m_host(host),
      m_dialogs(dialogs),
      m_database(database),
      m_documents(WorkingCycleFileType(),
                  {.storeControls = [this] { StoreControlsInCycle(); },
                   .showStudy = [this] { ShowDefaultCycle(); },
                   .setTitle = [this](const std::string& title) { m_host.SetDocumentTitle(title); },
                   .title = [this] { return m_host.DocumentTitle(); },
                   .afterOpen =
                       [this] {
                           // While this is set OnActivateView returns at once, so an activation
                           // that arrives during the materials question does not start a second
                           // one.
                           m_activationGuard = true;
                           CheckMaterials();
                           m_activationGuard = false;
                       },
                   .showLoaded = [this] { ApplyLoadedCycle(); },
                   .replacing = [this] { m_host.ReleaseResultsWindows(); },
                   .nameResults = [this](const auto& name) { m_host.NameResultsAfterDocument(name); }},
                  files),
      // Calculate (1036, 32785) is not routed: nothing solves a working
      // cycle here, so the command stays disabled.
      m_commands(m_documents, host,
                 {{.ids = {appcore::cmd::kLastResults, appcore::cmd::kToolLastResults},
                   .enabled = [this](int) { return IsLastResultsEnabled(); },
                   .run = [this](int) { OnLastResults(); }},
                  {.ids = {appcore::cmd::kParametricStudies, appcore::cmd::kToolParametricStudies},
                   .enabled =
                       [this](int) {
                           // OnParametricStudies checks the three selections again but not the
                           // box, so this condition is where the box is required.
                           return Parametric() && Selected(kCondenserList) && Selected(kEvaporatorList) &&
                                  Selected(kCompressorList);
                       },
                   .run = [this](int) { OnParametricStudies(); }},
                  {.ids = {appcore::cmd::kHelp, appcore::cmd::kToolHelp}, .run = [this](int) { OnHelp(); }}}) {
    // A choice in either of these lists goes into the cycle at once. The values typed beside them
    // wait for StoreControlsInCycle.
    m_form.OnChosen(kCondenserOutletList, [this] { OnSelChangeCondenserOutlet(); });
    m_form.OnChosen(kExpansionDeviceList, [this] { OnSelChangeExpansionDevice(); });
}

WorkingCycleLogic::~WorkingCycleLogic() = default;

// A negative index means that the list has no selection. This differs from HasEntries, which can
// be true while nothing is selected.
bool WorkingCycleLogic::Selected(int list) const { return m_form.ListIndex(list) >= 0; }

bool WorkingCycleLogic::HasEntries(int list) const { return !m_form.ListEntries(list).empty(); }

// The box, and not the cycle's RealCycleParametric, is what the handlers go by. The two can differ
// until StoreControlsInCycle copies the box into the cycle.
bool WorkingCycleLogic::Parametric() const { return m_form.IsChecked(kWorkingParametricBox); }

void WorkingCycleLogic::Changed() { m_host.SetModified(true); }

// For changes that come from an answer to a question. Those count while a loaded cycle is being
// shown too, when ChangeMark stays silent, hence the separate flag that execute looks at
// afterwards.
void WorkingCycleLogic::AnswerChangedCycle() {
    m_answerChangedCycle = true;
    Changed();
}

void WorkingCycleLogic::execute(int id) {
    // An answer given outside a command, such as on activation or on a selection, has already
    // marked the document. Its leftover flag must not mark the document once more after this
    // command.
    m_answerChangedCycle = false;
    m_commands.execute(id);
    // Open clears the mark once the cycle is shown; an answer meanwhile (a
    // Yes that dropped varied values, a No that put default materials in)
    // left it different from its file.
    if (std::exchange(m_answerChangedCycle, false))
        Changed();
}

// Goes by what the lists show, whereas UpdateExchangerButtons goes by what the cycle holds. Both
// set the two exchanger Modify buttons, so the later call decides.
void WorkingCycleLogic::EnableComponentButtons() {
    m_form.SetEnabled(kModifyCondenserButton, HasEntries(kCondenserList));
    m_form.SetEnabled(kModifyEvaporatorButton, HasEntries(kEvaporatorList));
    m_form.SetEnabled(kViewModifyCompressorButton, HasEntries(kCompressorList));
}

void WorkingCycleLogic::OnInitialUpdate() {
    m_activationGuard = false;
    ShowDefaultCycle();
}

void WorkingCycleLogic::ShowDefaultCycle() {
    ResetControls();
    // The box is unchecked now: this releases what the locks of the cycle
    // shown before held, so that the window looks as a new one.
    UpdateParametricLocks();
    // No position has been accepted for this cycle yet. Positions kept from the cycle shown before
    // would point into lists that are about to be refilled.
    m_lastCondenser = m_lastEvaporator = m_lastCompressor = -1;
    FillLists();
    ShowCycleChoices();
    ShowOptions();
    ShowUnitLabels();
    BlankPanels();
    EnableComponentButtons();
    UpdateExchangerButtons();
    UpdateSchematic();
}

// --- refresh and display ---

void WorkingCycleLogic::FillLists() {
    std::vector<std::string> refrigerants;
    for (const auto& refrigerant : m_database.GetRefrigerants())
        refrigerants.push_back(refrigerant->GetName());
    SortNoCase(refrigerants);
    m_form.FillList(kWorkingRefrigerantList, refrigerants, -1);
    // Options go in unsorted, unlike the refrigerants above, because their list index is used
    // directly as an index into the option vector.
    m_form.FillList(kCondenserOutletList, Labels(Cycle().GetCondenserOutletOptions()), -1);
    m_form.FillList(kExpansionDeviceList, Labels(Cycle().GetExpansionDeviceOptions()), -1);
    // Both exchanger lists are left empty here. ApplyLoadedCycle fills them right afterwards,
    // while ShowDefaultCycle keeps them empty.
    m_form.FillList(kCondenserList, {}, -1);
    m_form.FillList(kEvaporatorList, {}, -1);
    FillCompressorList();
}

// The names are sorted, so callers find a compressor again by its text. Refilling does not bring
// the former selection back: a caller that wants it must read the name before the call and select
// it after.
void WorkingCycleLogic::FillCompressorList() {
    std::vector<std::string> names;
    for (const auto& compressor : Cycle().GetCompressors()->GetElements())
        names.push_back(compressor->GetName());
    SortNoCase(names);
    m_form.FillList(kCompressorList, names, -1);
    m_form.SetEnabled(kCompressorList, !names.empty());
    m_form.SetEnabled(kViewModifyCompressorButton, !names.empty());
}

// Shows the exchangers whose type matches the role exactly, in the order the cycle holds them. The
// list and its Modify button are disabled together when there are none, a state ShowPanelOrBlank
// relies on.
void WorkingCycleLogic::FillExchangerList(const Role& role) {
    std::vector<std::string> names;
    for (const auto& exchanger : Cycle().GetExchangers()->GetElements())
        if (IntegerValue(*exchanger, "Type") == role.type)
            names.push_back(exchanger->GetName());
    m_form.FillList(role.list, names, -1);
    m_form.SetEnabled(role.list, !names.empty());
    m_form.SetEnabled(role.modify, !names.empty());
}

void WorkingCycleLogic::FillCondenserList() { FillExchangerList(kCondenser); }

void WorkingCycleLogic::FillEvaporatorList() { FillExchangerList(kEvaporator); }

// Ties the form's option edits to real variables by key. The cycle is looked up inside the
// callback, so a lookup reaches the cycle that is current at that moment, and a null goes back
// when the cycle has no such variable.
void WorkingCycleLogic::ShowOptions() {
    m_form.OpenOptions([this](int, const char* key, forms::Binding) -> framework::CVariable* {
        return Cycle().FindRealVariable(key);
    });
}

// Without an exchanger there is no value for a unit to belong to. ShowSecondaryFluid shows the
// units again together with the values.
void WorkingCycleLogic::ShowUnitLabels() {
    for (int unit :
         {kCondenserInletUnitText, kCondenserThirdUnitText, kEvaporatorInletUnitText, kEvaporatorThirdUnitText})
        m_form.SetShown(unit, false);
}

void WorkingCycleLogic::ResetControls() {
    m_form.SetEnabled(kWorkingParametricBox, false);
    m_form.SetChecked(kWorkingParametricBox, false);
    for (int id : {kCondenserList, kModifyCondenserButton, kEvaporatorList, kModifyEvaporatorButton,
                   kViewModifyCompressorButton, kViewModifyExchangerButton, kCompressorList})
        m_form.SetEnabled(id, false);
    // The accessory texts are not reset with the rest: their state is read from the cycle, so the
    // cycle to be shown must already be in place.
    UpdateAccessoryLabels();
}

// Just the value 1 counts as in use. Any other value, or a variable the cycle lacks, greys the
// text.
void WorkingCycleLogic::UpdateAccessoryLabels() {
    m_form.SetEnabled(kPipesText, IntegerValue(Cycle(), "AccUsePipes") == 1);
    m_form.SetEnabled(kLiquidSuctionText, IntegerValue(Cycle(), "AccUseLiquidSuct") == 1);
    m_form.SetEnabled(kFourWayValveText, IntegerValue(Cycle(), "AccUse4waysvale") == 1);
}

void WorkingCycleLogic::SelectPrefix(int list, const std::string& text) {
    // A list box's select-by-prefix: an empty text or no match keeps the
    // selection the list has.
    if (text.empty())
        return;
    // The match ignores case and may be partial: with the entries R134a and R404A, the text r404
    // gives index 1. A stored name therefore need not equal the entry letter for letter.
    const int found = framework::FindPrefixIgnoringCase(m_form.ListEntries(list), text);
    if (found >= 0)
        m_form.SetListIndex(list, found);
}

// The cycle stores option keys while the lists show labels, so each key is first turned into its
// label and the label is then selected. A key without an option leaves that list as it is. The
// refrigerant variable must exist, since its pointer is used unchecked.
void WorkingCycleLogic::ShowCycleChoices() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    SelectPrefix(kWorkingRefrigerantList,
                 Cycle().FindStringVariable("RealCycleRefrigerant")->GetDisplayValue(units));
    const auto& outlets = Cycle().GetCondenserOutletOptions();
    const int outlet = OptionIndex(outlets, TextValue(Cycle(), "RealCycleCondenserOutlet"));
    if (outlet >= 0)
        SelectPrefix(kCondenserOutletList, outlets[std::size_t(outlet)].second);
    const auto& devices = Cycle().GetExpansionDeviceOptions();
    const int device = OptionIndex(devices, TextValue(Cycle(), "RealCycleExpansionDevice"));
    if (device >= 0)
        SelectPrefix(kExpansionDeviceList, devices[std::size_t(device)].second);
}

void WorkingCycleLogic::UpdateExchangerButtons() {
    bool condensers = false;
    bool evaporators = false;
    // The conditional picks which flag to set, and a type other than the condenser's counts as an
    // evaporator. With one condenser and nothing else the flags end as true and false: the
    // evaporator's list and button go off, while the general View/Modify button stays on because
    // the count is 1.
    for (const auto& exchanger : Cycle().GetExchangers()->GetElements())
        (IntegerValue(*exchanger, "Type") == kCondenserRole ? condensers : evaporators) = true;
    m_form.SetEnabled(kCondenserList, condensers);
    m_form.SetEnabled(kModifyCondenserButton, condensers);
    m_form.SetEnabled(kEvaporatorList, evaporators);
    m_form.SetEnabled(kModifyEvaporatorButton, evaporators);
    m_form.SetEnabled(kViewModifyExchangerButton, Cycle().GetExchangers()->GetCount() > 0);
}

// Studies can be switched on once all three components are selected. This sets whether the box can
// be clicked and leaves its check mark alone.
void WorkingCycleLogic::UpdateParametricsCheck() {
    m_form.SetEnabled(kWorkingParametricBox,
                      Selected(kCondenserList) && Selected(kEvaporatorList) && Selected(kCompressorList));
}

// Fills one role's panel from the exchanger, or empties it when given null. The fluid and the
// inlet temperature are shown in both flow cases; the third row depends on what the exchanger is
// specified by.
void WorkingCycleLogic::ShowSecondaryFluid(int roleType, const components::CHeatExchanger* exchanger) {
    const Role& role = roleType == kCondenserRole ? kCondenser : kEvaporator;
    if (exchanger == nullptr) {
        // Nothing of another exchanger stays: the panel as the form has it.
        m_form.SetShown(role.inletUnit, false);
        m_form.SetShown(role.thirdUnit, false);
        m_form.SetText(role.fluid, "");
        m_form.SetText(role.inlet, "");
        m_form.SetText(role.third, "");
        // The cases further down overwrite this label, so the original wording has to come from
        // the form's own definition.
        m_form.SetText(role.thirdLabel, forms::FindControl(kWorkingCycleForm, role.thirdLabel)->caption);
        return;
    }
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    m_form.SetShown(role.inletUnit, true);
    m_form.SetShown(role.thirdUnit, true);
    m_form.SetText(role.fluid, exchanger->FindStringVariable("SecondaryFluid")->GetDisplayValue(units));
    // The number is converted with the same unit system that supplies the unit's name, so the two
    // always agree. The variable must exist under the given key.
    const auto showValue = [&](int text, int unit, const char* key) {
        const framework::CRealVariable* value = exchanger->FindRealVariable(key);
        m_form.SetText(text, value->FormatValue(value->GetDisplayValue(units), units));
        m_form.SetText(unit, value->GetUnitName(units));
    };
    showValue(role.inlet, role.inletUnit, "SecFluidInletTemperature");
    // 0 means that the outlet temperature is given, 1 that the flow is. An exchanger without this
    // variable is treated as 0.
    switch (IntegerValue(*exchanger, "OutletFlow")) {
        case 0:
            m_form.SetText(role.thirdLabel, "Outlet Temp.");
            showValue(role.third, role.thirdUnit, "SecFluidOutletTemperature");
            break;
        case 1:
            // The text FlowRate selects the flow rate. Any other text, an empty one included,
            // shows the face velocity.
            if (TextValue(*exchanger, "SecFluidFlowInlet") == "FlowRate") {
                m_form.SetText(role.thirdLabel, "Flow Rate");
                showValue(role.third, role.thirdUnit, "SecFluidInletFlow");
            } else {
                m_form.SetText(role.thirdLabel, "Face Velocity");
                showValue(role.third, role.thirdUnit, "SecFluidInletVelocity");
            }
            break;
        default:
            break;
    }
}

// Builds the drawing by showing and hiding stacked pictures. Selections are read from the lists,
// but the fluid comes from the exchanger the cycle names as current, so the cycle must be updated
// before this is called.
void WorkingCycleLogic::UpdateSchematic() {
    const bool compressor = Selected(kCompressorList);
    const auto secondaryIsAir = [&](const char* key) {
        const components::CHeatExchanger* exchanger = Cycle().GetExchangers()->Find(TextValue(Cycle(), key));
        return exchanger != nullptr && TextValue(*exchanger, "SecondaryFluid") == "Air";
    };
    const bool evaporator = Selected(kEvaporatorList);
    // The exchanger is looked up only if the list has a selection. With an evaporator whose fluid
    // is Air this is true and the air picture shows; with any other fluid, or a name that finds no
    // exchanger, it is false and the liquid picture shows instead.
    const bool evaporatorAir = evaporator && secondaryIsAir("CurrentEvaporator");
    const bool condenser = Selected(kCondenserList);
    const bool condenserAir = condenser && secondaryIsAir("CurrentCondenser");
    const bool pipes = IntegerValue(Cycle(), "AccUsePipes") == 1;
    m_form.SetShown(kBackgroundPicture, true);
    m_form.SetShown(kCompressorPicture, compressor);
    // The expansion picture has no condition of its own and appears together with the evaporator.
    m_form.SetShown(kExpansionPicture, evaporator);
    m_form.SetShown(kEvaporatorLiquidPicture, evaporator && !evaporatorAir);
    m_form.SetShown(kEvaporatorAirPicture, evaporatorAir);
    m_form.SetShown(kCondenserLiquidPicture, condenser && !condenserAir);
    m_form.SetShown(kCondenserAirPicture, condenserAir);
    // The closed circuit needs all three components. With a condenser and a compressor but no
    // evaporator their own pictures show and the circuit stays hidden.
    m_form.SetShown(kCircuitPicture, condenser && evaporator && compressor);
    for (int pipe : {kLiquidPipePicture, kDischargePipePicture, kLiquidLinePipePicture, kSuctionPipePicture})
        m_form.SetShown(pipe, pipes);
}

// Brings the cycle up to date with the window before it is used outside it. The document commands
// are given this as a callback, and OnParametricStudies calls it before its dialog opens.
void WorkingCycleLogic::StoreControlsInCycle() {
    cycle::CRealCycle& cycle = Cycle();
    // A refrigerant this installation lacks is shown without selection and
    // kept as stored.
    if (Selected(kWorkingRefrigerantList))
        cycle.FindStringVariable("RealCycleRefrigerant")->SetValue(m_form.Text(kWorkingRefrigerantList));
    cycle.FindIntegerVariable("RealCycleParametric")->SetValue(Parametric() ? 1 : 0);
    // A list without a selection hands over an empty name, which stands for no current component.
    // The refrigerant above is treated differently and keeps its stored value.
    cycle.SetCurrentCondenser(m_form.Text(kCondenserList));
    // The index can be used on the options directly because FillLists put the labels in the same
    // order. A negative index leaves the stored option untouched.
    const int outlet = m_form.ListIndex(kCondenserOutletList);
    if (outlet >= 0)
        cycle.SetCondenserOutlet(cycle.GetCondenserOutletOptions()[std::size_t(outlet)].first);
    cycle.SetCurrentEvaporator(m_form.Text(kEvaporatorList));
    const int device = m_form.ListIndex(kExpansionDeviceList);
    if (device >= 0)
        cycle.SetExpansionDevice(cycle.GetExpansionDeviceOptions()[std::size_t(device)].first);
    // Both edits store what they show, the superheat hidden by another
    // device too, and what was typed for an outlet option not chosen is
    // stored as typed: unchecked, as the rest.
    m_form.StoreValues({kCondenserOutletEdit, kSuperheatEdit});
    cycle.SetCurrentCompressor(m_form.Text(kCompressorList));
    // By now everything shown has been stored. Without the database just the check of the
    // correlations is left out.
    if (components::theCorrelationsDatabase == nullptr)
        return;
    // Must come after the SetCurrent calls above, so that the exchangers fetched here are the ones
    // the window shows. Either can be null when its role has no selection.
    for (components::CHeatExchanger* exchanger : {cycle.GetCurrentCondenser(), cycle.GetCurrentEvaporator()}) {
        if (exchanger == nullptr)
            continue;
        // The correlation check applies to coils and plates. Exchangers of other types pass
        // through unchanged.
        const std::string type = TextValue(*exchanger, "ExchangerType");
        if (type == "Coil" || type == "Plates")
            components::theCorrelationsDatabase->ValidateSelection(*exchanger);
    }
}

// Gathers the materials named by coils and pipes that the two lists lack, then settles them in a
// single question. Without either list there is nothing to compare with, and the cycle stays as it
// is.
void WorkingCycleLogic::CheckMaterials() {
    if (components::theMaterialList == nullptr || components::theInsulationList == nullptr)
        return;
    components::CMaterialsCheck check(*components::theMaterialList, *components::theInsulationList);
    std::vector<framework::CComponent*> exchangers;
    // These are borrowed pointers into the cycle, so its exchanger list must not change until the
    // question below has been answered.
    for (const auto& exchanger : Cycle().GetExchangers()->GetElements())
        exchangers.push_back(exchanger.get());
    components::CollectMissingCoilMaterials(check, exchangers);
    framework::CComponent* const pipes[] = {Cycle().GetSuctionPipe(), Cycle().GetDischargePipe(),
                                            Cycle().GetLiquidPipe()};
    components::CollectMissingPipeMaterials(check, pipes);
    // Nothing to ask, nothing to change: the cycle is not archived to find
    // that out (Open checks after every file it reads).
    if (check.IsEmpty())
        return;
    // A No puts the default in place of each missing name.
    const StoredChangeMark mark(&Cycle(), [this] { AnswerChangedCycle(); });
    // The mark above must exist before this call and outlive it, since it has to see the cycle
    // both before and after the answers.
    check.AskAndResolve();
}

void WorkingCycleLogic::OnActivateView() {
    if (m_activationGuard)
        return;
    // Keeps an activation that arrives during the question from asking again. A window that is
    // closing skips the check altogether.
    m_activationGuard = true;
    if (!m_host.IsClosing())
        CheckMaterials();
    m_activationGuard = false;
}

// --- option lists ---

void WorkingCycleLogic::OnSelChangeCondenserOutlet() {
    // The mark comes first in each handler: it has to take the state of the cycle before anything
    // is changed, and it reports when the handler returns, by whichever path.
    const ChangeMark mark(*this);
    const int selected = m_form.ListIndex(kCondenserOutletList);
    if (selected >= 0)
        Cycle().SetCondenserOutlet(Cycle().GetCondenserOutletOptions()[std::size_t(selected)].first);
}

void WorkingCycleLogic::OnSelChangeExpansionDevice() {
    const ChangeMark mark(*this);
    const int selected = m_form.ListIndex(kExpansionDeviceList);
    if (selected >= 0)
        Cycle().SetExpansionDevice(Cycle().GetExpansionDeviceOptions()[std::size_t(selected)].first);
}

// --- selections and parametric locks ---

bool WorkingCycleLogic::ConfirmDroppedParameters(const std::vector<framework::VariableEntry>& dropped) {
    // Without a question nothing changes, and every selection Open makes
    // comes here: the cycle is archived only when there is one to ask.
    if (dropped.empty())
        return true;
    // A Yes drops varied values, while a loaded cycle is shown too: a change
    // the engineer chose.
    const StoredChangeMark mark(&Cycle(), [this] { AnswerChangedCycle(); });
    // The qualified name is needed: inside the class the plain one would find this member
    // function. The number of cases is passed as a callback and so is fetched when the question
    // wants it.
    if (!studies::ConfirmDroppedParameters(dropped, [this] { return Cycle().GetCaseCount(); }))
        return false;
    if (!dropped.empty()) {
        // The same three calls follow an accepted parametric study, so both ways of changing
        // varied values end in the same steps.
        Cycle().PropagateCondenserParametrics();
        Cycle().PropagateEvaporatorParametrics();
        Cycle().PropagateCompressorParametrics();
    }
    return true;
}

bool WorkingCycleLogic::ConfirmComponentChange(const framework::CComponent& component) {
    // This is the cycle's own list, reached by reference. It is cleared so that entries from an
    // earlier question do not turn up in this one.
    std::vector<framework::VariableEntry>& inactive = Cycle().GetInactiveVaried();
    inactive.clear();
    component.GetInactiveParametricVariables(inactive);
    // The question works on its own copy, so whatever happens to the cycle's list meanwhile cannot
    // alter what is being asked.
    const std::vector<framework::VariableEntry> copy = inactive;
    return ConfirmDroppedParameters(copy);
}

// Undoes a refused selection in both places, the list and the cycle, so that they keep naming the
// same component.
void WorkingCycleLogic::RestoreSelection(int list, int position,
                                         void (cycle::CRealCycle::*setCurrent)(const std::string&)) {
    const std::vector<std::string> entries = m_form.ListEntries(list);
    // With two entries, position 1 is restored as it is, while position 2 lies past the end and
    // becomes -1. A -1, meaning that nothing was accepted before, passes through. In both -1 cases
    // the cycle is given an empty name.
    const int restored = position < static_cast<int>(entries.size()) ? position : -1;
    m_form.SetListIndex(list, restored);
    (Cycle().*setCurrent)(restored < 0 ? std::string() : entries[std::size_t(restored)]);
}

// Takes the new name over first and asks afterwards, so a refusal has to be undone. It works from
// the list's present state, which is why ApplyLoadedCycle and OnAddCompressor can call it directly
// after setting the selection.
void WorkingCycleLogic::OnSelChangeCompressor() {
    const ChangeMark mark(*this);
    const int selected = m_form.ListIndex(kCompressorList);
    const std::string name = m_form.Text(kCompressorList);
    Cycle().SetCurrentCompressor(name);
    if (selected < 0) {
        m_form.SetEnabled(kViewModifyCompressorButton, false);
    } else {
        // A name that names no member: nothing to ask about.
        const components::CCompressor* compressor = Cycle().GetCompressors()->Find(name);
        if (compressor != nullptr && Parametric() && !ConfirmComponentChange(*compressor)) {
            // The early return leaves the last accepted position, the box and the schematic as
            // they were. The mark compares after the restoring, so going back to the same
            // component shows no difference.
            RestoreSelection(kCompressorList, m_lastCompressor, &cycle::CRealCycle::SetCurrentCompressor);
            return;
        }
        m_form.SetEnabled(kViewModifyCompressorButton, true);
    }
    UpdateParametricsCheck();
    // Recorded after acceptance, never before the question: until then it must still hold the
    // position to return to.
    m_lastCompressor = selected;
    UpdateSchematic();
}

// Same course as for the compressor, with the role supplying the list, the setter and the position
// field, plus the secondary fluid panel.
void WorkingCycleLogic::OnSelChangeExchanger(const Role& role) {
    const ChangeMark mark(*this);
    const int selected = m_form.ListIndex(role.list);
    const std::string name = m_form.Text(role.list);
    (Cycle().*role.setCurrent)(name);
    if (selected < 0) {
        // Without a selection the panel is not touched either. ApplyLoadedCycle therefore blanks
        // both panels before it calls this, and sets the buttons afresh at its end.
        m_form.SetEnabled(kViewModifyExchangerButton, false);
    } else {
        const components::CHeatExchanger* exchanger = Cycle().GetExchangers()->Find(name);
        if (exchanger != nullptr && Parametric() && !ConfirmComponentChange(*exchanger)) {
            // For the condenser's role this reads m_lastCondenser, for the evaporator's
            // m_lastEvaporator.
            RestoreSelection(role.list, this->*role.lastAccepted, role.setCurrent);
            return;
        }
        m_form.SetEnabled(kViewModifyExchangerButton, true);
        ShowSecondaryFluid(role.type, exchanger);
    }
    UpdateParametricsCheck();
    this->*role.lastAccepted = selected;
    UpdateSchematic();
}

void WorkingCycleLogic::OnSelChangeCondenser() { OnSelChangeExchanger(kCondenser); }

void WorkingCycleLogic::OnSelChangeEvaporator() { OnSelChangeExchanger(kEvaporator); }

// Checking the box asks about inactive varied values of the whole cycle, not of one component as a
// new selection does. Unchecking asks nothing and goes straight on to releasing the locks.
void WorkingCycleLogic::OnEnableParametrics() {
    const ChangeMark mark(*this);
    if (Parametric()) {
        std::vector<framework::VariableEntry>& inactive = Cycle().GetInactiveVaried();
        inactive.clear();
        Cycle().GetInactiveVariedVariables(inactive);
        const std::vector<framework::VariableEntry> copy = inactive;
        if (!ConfirmDroppedParameters(copy)) {
            // A refusal takes the check mark back before the locks are touched, so they still
            // match an unchecked box.
            m_form.SetChecked(kWorkingParametricBox, false);
            return;
        }
    }
    UpdateParametricLocks();
    // The box reaches the cycle when the form is stored, as a typed value.
    if (Parametric() != (IntegerValue(Cycle(), "RealCycleParametric") == 1))
        Changed();
}

// Locks the controls behind a value that the parametric study varies, so that it cannot be changed
// here while the study depends on it. With the box unchecked everything is released. The result
// depends on the box, both option lists and the cycle, so call this after any of them has changed.
void WorkingCycleLogic::UpdateParametricLocks() {
    if (!Parametric()) {
        for (int id : {kCondenserOutletList, kCondenserOutletEdit, kExpansionDeviceList, kSuperheatEdit,
                       kWorkingRefrigerantList})
            m_form.SetLocked(id, false);
        return;
    }
    cycle::CRealCycle& cycle = Cycle();
    // Accepts null, so a key that names no real variable of the cycle simply counts as not varied.
    const auto varied = [](const framework::CVariable* variable) {
        return variable != nullptr && variable->varied;
    };
    bool outletLocked = false;
    const int outlet = m_form.ListIndex(kCondenserOutletList);
    if (outlet >= 0) {
        const std::string& key = cycle.GetCondenserOutletOptions()[std::size_t(outlet)].first;
        // Two conditions together: the option shown must be the stored one, and its variable must
        // be varied. If the list shows one option while the cycle still stores another, nothing is
        // locked, even if the shown option's variable is varied.
        outletLocked = key == TextValue(cycle, "RealCycleCondenserOutlet") && varied(cycle.FindRealVariable(key));
    }
    m_form.SetLocked(kCondenserOutletList, outletLocked);
    m_form.SetLocked(kCondenserOutletEdit, outletLocked);
    bool deviceLocked = false;
    const int device = m_form.ListIndex(kExpansionDeviceList);
    if (device >= 0) {
        const std::string& key = cycle.GetExpansionDeviceOptions()[std::size_t(device)].first;
        // What has to be free depends on the device: one variable for the superheat, three for the
        // capillary tube, two for the short tube. Any other key leaves this empty, and an empty
        // set locks nothing.
        std::vector<const framework::CVariable*> variables;
        if (key == kSuperheatKey)
            variables = {cycle.FindRealVariable(kSuperheatKey)};
        else if (key == kCapillaryTubeKey)
            variables = {cycle.GetCapillaryTube()->FindRealVariable("CapTubeLength"),
                         cycle.GetCapillaryTube()->FindRealVariable("CapTubeDiameter"),
                         cycle.GetCapillaryTube()->FindIntegerVariable("NumberTubes")};
        else if (key == kShortTubeKey)
            variables = {cycle.GetShortTube()->FindRealVariable("ShortTubeDiameter"),
                         cycle.GetShortTube()->FindRealVariable("ShortTubeLength")};
        // One varied variable is enough. A capillary tube with a varied length and a fixed
        // diameter and tube number is locked.
        deviceLocked = key == TextValue(cycle, "RealCycleExpansionDevice") &&
                       std::any_of(variables.begin(), variables.end(), varied);
    }
    m_form.SetLocked(kExpansionDeviceList, deviceLocked);
    // The edit follows the device list whatever the device is, so a varied tube length locks the
    // superheat value too.
    m_form.SetLocked(kSuperheatEdit, deviceLocked);
    // The refrigerant does not depend on any selection above: its own varied flag decides.
    m_form.SetLocked(kWorkingRefrigerantList, varied(cycle.FindStringVariable("RealCycleRefrigerant")));
}

// --- small commands ---

void WorkingCycleLogic::OnRefrigerantInfo() { m_host.ShowRefrigerantInfo(m_form.Text(kWorkingRefrigerantList)); }

void WorkingCycleLogic::OnHelp() { framework::ShowHelpTopic(kHelpTopic); }

// --- component commands ---

void WorkingCycleLogic::Reselect(const Role& role, const std::string& before, const std::string& copyName) {
    // Tries the former name, then the name of the edited copy, then the first entry, and otherwise
    // nothing. With the entries A and B2, a former name B and the copy renamed to B2, the first
    // search gives -1 and the second gives 1, so the renamed exchanger stays selected. The cycle
    // gets the name that was found. The list must have been refilled before.
    const std::vector<std::string> entries = m_form.ListEntries(role.list);
    int position = Position(entries, before);
    if (position < 0)
        position = Position(entries, copyName);
    if (position < 0)
        position = entries.empty() ? -1 : 0;
    m_form.SetListIndex(role.list, position);
    (Cycle().*role.setCurrent)(position < 0 ? std::string() : entries[std::size_t(position)]);
}

// Same order of preference as Reselect. If C2 was deleted and C1 and C3 remain, both searches fail
// and position 0 makes C1 the current compressor.
void WorkingCycleLogic::ReselectCompressor(const std::string& before, const std::string& copyName) {
    const std::vector<std::string> entries = m_form.ListEntries(kCompressorList);
    int position = Position(entries, before);
    if (position < 0)
        position = Position(entries, copyName);
    if (position < 0)
        position = entries.empty() ? -1 : 0;
    m_form.SetListIndex(kCompressorList, position);
    Cycle().SetCurrentCompressor(position < 0 ? std::string() : entries[std::size_t(position)]);
}

void WorkingCycleLogic::BlankPanels() {
    ShowSecondaryFluid(kCondenserRole, nullptr);
    ShowSecondaryFluid(kEvaporatorRole, nullptr);
}

// A disabled list means that the role has no exchanger to show, so the name the cycle may still
// hold is ignored. A name that finds no member blanks the panel as well.
void WorkingCycleLogic::ShowPanelOrBlank(const Role& role) {
    const components::CHeatExchanger* current =
        m_form.IsEnabled(role.list) ? Cycle().GetExchangers()->Find(TextValue(Cycle(), role.currentKey)) : nullptr;
    ShowSecondaryFluid(role.type, current);
}

void WorkingCycleLogic::OnAddHeatExchanger() {
    const ChangeMark mark(*this);
    cycle::CExchangerList& exchangers = *Cycle().GetExchangers();
    // The current exchangers of both roles are fetched ahead of the dialog, because the role of
    // the new one is known only once it has been defined.
    const components::CHeatExchanger* condenser = exchangers.Find(TextValue(Cycle(), "CurrentCondenser"));
    const components::CHeatExchanger* evaporator = exchangers.Find(TextValue(Cycle(), "CurrentEvaporator"));
    components::CHeatExchanger added("");
    if (m_dialogs.DefineExchanger(added, exchangers, Parametric(), Cycle().GetTubeSizes()) == forms::kIdOk) {
        const Role& role = IntegerValue(added, "Type") != kCondenserRole ? kEvaporator : kCondenser;
        // Compares addresses, which works because role refers to one of the two static tables.
        const components::CHeatExchanger* current = &role == &kEvaporator ? evaporator : condenser;
        const bool wasSelected = Selected(role.list);
        const std::string before = m_form.Text(role.list);
        // The new exchanger takes the parametric values from the current one of the same role.
        // This has to happen before it is handed to the list, and applies only if that role had a
        // selection.
        if (wasSelected && current != nullptr)
            added.TransferParametricValues(*current);
        exchangers.AddCopy(added);
        FillExchangerList(role);
        // The refill lost the selection. It is put back by name, so the exchanger chosen before
        // stays chosen and the new one is merely available.
        if (wasSelected)
            m_form.SetListIndex(role.list, Position(m_form.ListEntries(role.list), before));
        UpdateExchangerButtons();
    }
    // Runs after a Cancel too, as the dialog was given the exchanger list itself.
    m_form.SetEnabled(kModifyCondenserButton, HasEntries(kCondenserList));
    m_form.SetEnabled(kModifyEvaporatorButton, HasEntries(kEvaporatorList));
}

// Edits the exchanger selected in one role's list. Whether the dialog ends with Ok or not, the
// panel, the buttons and the schematic are brought up to date afterwards.
void WorkingCycleLogic::OnModifyExchanger(const Role& role) {
    const ChangeMark mark(*this);
    const std::string name = m_form.Text(role.list);
    if (name.empty()) {
        framework::ShowErrorMessage(kSelectExchangerToModify);
        return;
    }
    cycle::CExchangerList& exchangers = *Cycle().GetExchangers();
    if (const components::CHeatExchanger* member = exchangers.Find(name)) {
        // The dialog works on this copy, so a Cancel leaves the member's own values alone. Only an
        // Ok puts the copy in its place.
        components::CHeatExchanger copy("");
        copy.CopyFrom(*member);
        const std::string condenser = m_form.Text(kCondenserList);
        const std::string evaporator = m_form.Text(kEvaporatorList);
        // The evaporator's name goes before the condenser's. Both are strings, so a swapped pair
        // would compile unnoticed.
        if (m_dialogs.ModifyExchanger(copy, exchangers, evaporator, condenser, role.type, Parametric(),
                                      Cycle().GetTubeSizes()) == forms::kIdOk) {
            // The member is addressed by its old name, since the copy may carry a new one by now.
            exchangers.Replace(name, copy);
            UpdateExchangerButtons();
            // Refill first, then reselect: Reselect searches the entries of the list and would
            // otherwise miss a changed name.
            FillExchangerList(role);
            Reselect(role, name, copy.GetName());
        }
        ShowPanelOrBlank(role);
    }
    m_form.SetEnabled(role.modify, HasEntries(role.list));
    UpdateParametricsCheck();
    UpdateSchematic();
}

void WorkingCycleLogic::OnModifyCondenser() { OnModifyExchanger(kCondenser); }

void WorkingCycleLogic::OnModifyEvaporator() { OnModifyExchanger(kEvaporator); }

// Starts from all exchangers of the cycle and not from one role, so the role is known only from
// the edited exchanger's type. Both lists are refilled, since the edited exchanger may belong in
// either.
void WorkingCycleLogic::OnViewModifyHeatExchanger() {
    const ChangeMark mark(*this);
    const std::string condenser = m_form.Text(kCondenserList);
    const std::string evaporator = m_form.Text(kEvaporatorList);
    cycle::CExchangerList& exchangers = *Cycle().GetExchangers();
    std::unique_ptr<components::CHeatExchanger> edited;
    std::string chosen;
    // An Ok without an edited exchanger changes nothing and goes on to the button updates.
    if (m_dialogs.ViewModifyExchangers(edited, exchangers, chosen, Parametric(), evaporator, condenser,
                                       Cycle().GetTubeSizes()) == forms::kIdOk &&
        edited != nullptr) {
        exchangers.Replace(chosen, *edited);
        UpdateExchangerButtons();
        FillCondenserList();
        FillEvaporatorList();
        const bool isCondenser = IntegerValue(*edited, "Type") == kCondenserRole;
        const Role& role = isCondenser ? kCondenser : kEvaporator;
        const Role& other = isCondenser ? kEvaporator : kCondenser;
        const std::string before = isCondenser ? condenser : evaporator;
        // A role with nothing chosen stays so: viewing an exchanger chooses
        // none.
        if (before.empty()) {
            m_form.SetListIndex(role.list, -1);
            (Cycle().*role.setCurrent)(std::string());
        } else {
            Reselect(role, before, edited->GetName());
        }
        // Refilling cleared the other role's selection as well. It is put back when the name is
        // still in that list, and the cycle is told again.
        const std::string otherBefore = isCondenser ? evaporator : condenser;
        const int otherPosition = Position(m_form.ListEntries(other.list), otherBefore);
        if (otherPosition >= 0) {
            m_form.SetListIndex(other.list, otherPosition);
            (Cycle().*other.setCurrent)(otherBefore);
        }
        ShowSecondaryFluid(role.type, exchangers.Find(m_form.Text(role.list)));
    }
    UpdateParametricsCheck();
    m_form.SetEnabled(kModifyCondenserButton, HasEntries(kCondenserList));
    m_form.SetEnabled(kModifyEvaporatorButton, HasEntries(kEvaporatorList));
    UpdateSchematic();
}

// Edits a copy of the cycle's current compressor. The list's text serves to check that something
// is selected, and as the first name to look for after a Cancel.
void WorkingCycleLogic::OnViewModifyCompressor() {
    const ChangeMark mark(*this);
    cycle::CCompressorList& compressors = *Cycle().GetCompressors();
    const components::CCompressor* current = compressors.Find(TextValue(Cycle(), "CurrentCompressor"));
    const std::string selected = m_form.Text(kCompressorList);
    if (selected.empty()) {
        framework::ShowErrorMessage(kSelectCompressorToModify);
        return;
    }
    // The dialog is given the refrigerant's name, so it is not opened until one is selected.
    if (!Selected(kWorkingRefrigerantList) || current == nullptr)
        return;
    const std::string refrigerant = m_form.Text(kWorkingRefrigerantList);
    components::CCompressor copy("");
    copy.CopyFrom(*current);
    // Kept before the dialog opens, because the copy may come back renamed while the list still
    // knows the member by this name.
    const std::string oldName = copy.GetName();
    if (m_dialogs.DefineCompressor(copy, compressors, Parametric(), refrigerant, kModifyCompressor) ==
        forms::kIdOk) {
        // If the replacement fails, the list, its selection and the cycle's current name are left
        // as they were.
        if (compressors.Replace(oldName, copy)) {
            Cycle().SetCurrentCompressor(copy.GetName());
            FillCompressorList();
            m_form.SetListIndex(kCompressorList, Position(m_form.ListEntries(kCompressorList), copy.GetName()));
        }
    } else {
        // The dialog's Delete ends with Cancel: the list may have lost the
        // member.
        FillCompressorList();
        ReselectCompressor(selected, copy.GetName());
    }
    UpdateParametricsCheck();
    UpdateSchematic();
}

// Defines a compressor for the selected refrigerant and adds it without making it current: a
// compressor that was selected before stays selected.
void WorkingCycleLogic::OnAddCompressor() {
    const ChangeMark mark(*this);
    cycle::CCompressorList& compressors = *Cycle().GetCompressors();
    const components::CCompressor* current = compressors.Find(TextValue(Cycle(), "CurrentCompressor"));
    components::CCompressor added("");
    if (!Selected(kWorkingRefrigerantList))
        return;
    const std::string refrigerant = m_form.Text(kWorkingRefrigerantList);
    const bool wasSelected = Selected(kCompressorList);
    const std::string before = m_form.Text(kCompressorList);
    if (m_dialogs.DefineCompressor(added, compressors, Parametric(), refrigerant, kAddCompressor) == forms::kIdOk) {
        if (wasSelected && current != nullptr)
            added.TransferParametricValues(*current);
        compressors.AddCopy(added);
        FillCompressorList();
        if (wasSelected)
            m_form.SetListIndex(kCompressorList, Position(m_form.ListEntries(kCompressorList), before));
        // The handler reads the list as it now stands. With a former selection it confirms that
        // one; without any it passes an empty name and disables the View/Modify button.
        OnSelChangeCompressor();
    }
    // Has to follow the handler above: with a first compressor added and nothing selected the
    // button was just switched off, and the single entry now switches it on again.
    m_form.SetEnabled(kViewModifyCompressorButton, HasEntries(kCompressorList));
}

void WorkingCycleLogic::OnModifyExpansionDevice() {
    const ChangeMark mark(*this);
    const auto& devices = Cycle().GetExpansionDeviceOptions();
    // Goes by the label shown in the list rather than by its index. A text that matches no label
    // ends the command.
    const int device = Position(Labels(devices), m_form.Text(kExpansionDeviceList));
    if (device < 0)
        return;
    const std::string& key = devices[std::size_t(device)].first;
    // The two tube devices have a dialog of their own. For any other device, the superheat
    // included, there is none to open and nothing happens.
    if (key == kCapillaryTubeKey)
        m_dialogs.DefineCapillaryTube(*Cycle().GetCapillaryTube(), Parametric());
    else if (key == kShortTubeKey)
        m_dialogs.DefineShortTube(*Cycle().GetShortTube(), Parametric());
}

// The dialog is given the cycle itself rather than a copy, so the texts and the pipe pictures are
// refreshed whatever the answer was.
void WorkingCycleLogic::OnDefineAccessories() {
    const ChangeMark mark(*this);
    m_dialogs.DefineAccessories(Cycle(), Parametric());
    UpdateAccessoryLabels();
    UpdateSchematic();
}

// --- document commands ---

void WorkingCycleLogic::ApplyLoadedCycle() {
    cycle::CRealCycle& cycle = Cycle();
    // Keeps the selection handlers called below from marking a freshly opened document as changed.
    // It must be reset at the end, or later choices by hand would not be marked either.
    m_showingLoaded = true;
    FillLists();
    ShowUnitLabels();
    FillCondenserList();
    FillEvaporatorList();
    // Has to come before the selections, because their handlers ask about dropped values only
    // while the box is checked.
    m_form.SetChecked(kWorkingParametricBox, IntegerValue(cycle, "RealCycleParametric") == 1);
    // An option the list does not offer selects nothing: the outlet's edit
    // shows the subcooling, and the device's Modify button stays.
    const std::string deviceKey = TextValue(cycle, "RealCycleExpansionDevice");
    m_form.SetListIndex(kCondenserOutletList,
                        OptionIndex(cycle.GetCondenserOutletOptions(), TextValue(cycle, "RealCycleCondenserOutlet")));
    m_form.SetListIndex(kExpansionDeviceList, OptionIndex(cycle.GetExpansionDeviceOptions(), deviceKey));
    ShowOptions();
    // The key was copied before the lists were set, so the cycle ends up with the device it was
    // loaded with, even if the list does not offer it.
    cycle.SetExpansionDevice(deviceKey);
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    SelectPrefix(kWorkingRefrigerantList, cycle.FindStringVariable("RealCycleRefrigerant")->GetDisplayValue(units));
    // The last accepted positions belong to the previous cycle: a refusal
    // below leaves the list without selection.
    m_lastCondenser = m_lastEvaporator = m_lastCompressor = -1;
    // A role that ends without a selection leaves its panel untouched, so whatever the previous
    // cycle showed is cleared first.
    BlankPanels();
    // The selection is set in the list and the handler is then called directly, as if the user had
    // chosen it. That carries the name into the cycle, fills the panel and asks about varied
    // values where needed. Evaporator and compressor follow the same pattern.
    SelectPrefix(kCondenserList, TextValue(cycle, "CurrentCondenser"));
    OnSelChangeCondenser();
    SelectPrefix(kEvaporatorList, TextValue(cycle, "CurrentEvaporator"));
    OnSelChangeEvaporator();
    SelectPrefix(kCompressorList, TextValue(cycle, "CurrentCompressor"));
    OnSelChangeCompressor();
    UpdateParametricsCheck();
    UpdateAccessoryLabels();
    // Comes after the box, the option lists and the component answers, all of which can affect
    // what is locked.
    UpdateParametricLocks();
    // The exchangers stay reachable when none of them is current.
    UpdateExchangerButtons();
    m_showingLoaded = false;
}

// Checks the selections again, although the command is disabled without them, and reports what is
// missing by a message.
void WorkingCycleLogic::OnParametricStudies() {
    if (!Selected(kCondenserList) || !Selected(kEvaporatorList) || !Selected(kCompressorList)) {
        framework::ShowErrorMessage(kComponentNotAvailable);
        return;
    }
    // Case 1 of the dialog is what the window shows.
    StoreControlsInCycle();
    // Created after the storing, so it compares against the cycle as the window shows it and
    // reports just what the study itself changes.
    const ChangeMark mark(*this);
    cycle::CRealCycle& cycle = Cycle();
    // These point to the cycle's own members, so what the study editor changes through them is
    // changed in the cycle directly.
    components::CHeatExchanger* condenser = cycle.GetExchangers()->Find(m_form.Text(kCondenserList));
    components::CHeatExchanger* evaporator = cycle.GetExchangers()->Find(m_form.Text(kEvaporatorList));
    components::CCompressor* compressor = cycle.GetCompressors()->Find(m_form.Text(kCompressorList));
    if (m_host.EditParametricStudy(compressor, condenser, evaporator, cycle) != forms::kIdOk)
        return;
    // The editor may have changed which values are varied, and the locks have to follow. After a
    // Cancel neither the locks nor the propagation run.
    UpdateParametricLocks();
    cycle.PropagateCondenserParametrics();
    cycle.PropagateEvaporatorParametrics();
    cycle.PropagateCompressorParametrics();
}

bool WorkingCycleLogic::IsLastResultsEnabled() const {
    return m_documents.study().GetResults() != nullptr && m_host.OpenDocumentCount() < kMaxOpenDocuments;
}

// The command is normally disabled without results. The check here covers a call that does not go
// through the command's enabled state.
void WorkingCycleLogic::OnLastResults() {
    framework::CResultsSet* results = Cycle().GetResults();
    if (results == nullptr)
        return;
    results->SetName(kResultsName);
    // The host receives the cycle's own result set by reference. The replacing callback in the
    // constructor releases the results windows when another study takes this one's place.
    m_host.OpenResults(*results);
}

// Goes straight to the commands and not through execute, so the flag for answers given during a
// command is neither cleared nor read here.
bool WorkingCycleLogic::Save() { return m_commands.Save(); }

}  // namespace studies
