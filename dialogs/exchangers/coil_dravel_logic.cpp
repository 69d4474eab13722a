#include "dialogs/exchangers/coil_dravel_logic.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "components/coil_pattern.h"
#include "components/heat_exchanger.h"
#include "dialogs/exchangers/coil_dravel_form.h"
#include "dialogs/exchangers/enhancement_factor.h"
#include "dialogs/exchangers/exchanger_type_entry.h"
#include "dialogs/exchangers/fin_density_unit.h"
#include "dialogs/exchangers/flow_arrangement.h"
#include "dialogs/exchangers/save_heat_exchanger.h"
#include "dialogs/exchangers/working_mode.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/comparison_predicates.h"
#include "framework/context.h"
#include "framework/list_entry_lookup.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"

namespace exchangers {
using namespace exchangers::coil_dravel_form;

namespace {

constexpr RoleControls kDravelRoles = {kDravelCondenserOption, kDravelEvaporatorOption, kDravelCondenserPicture,
                                       kDravelEvaporatorPicture};
constexpr FlowControls kDravelFlow = {kDravelCoCurrentOption, kDravelCounterCurrentOption, kDravelCoCurrentPicture,
                                      kDravelCounterCurrentPicture};
constexpr int kMoreCircuitsThanTubes = 5202;
constexpr int kInternationalSystem = 0;
constexpr int kImperialSystem = 1;

// Ok stores every edit, the shown ones too, in an order of its own.
const std::vector<int> kStoredEdits = {kDravelRowsEdit,
                                       kDravelTubesPerRowEdit,
                                       kFinnedLengthEdit,
                                       kDravelCircuitsEdit,
                                       kVertSpacingEdit,
                                       kHorizSpacingEdit,
                                       kInactiveTubesEdit,
                                       kCoreHeightEdit,
                                       kCoreDepthEdit,
                                       kDravelOuterDiameterEdit,
                                       kDravelFinSpacingEdit,
                                       kDravelAirHeatEdit,
                                       kDravelRefrigerantHeatEdit,
                                       kDravelAirDropEdit,
                                       kDravelRefrigerantDropEdit};
// What the pattern and the counts fix: shown, never typed.
const std::vector<int> kFixedEdits = {kVertSpacingEdit, kHorizSpacingEdit,  kCoreHeightEdit,
                                      kCoreDepthEdit,   kInactiveTubesEdit, kDravelOuterDiameterEdit};

// The edits the user types, in tab order: Ok checks them, and a parametric
// study may vary them.
std::vector<int> TypedEdits() {
    std::vector<int> typed;
    for (const int edit : forms::BoundValues(kCoilDravelForm))
        if (std::find(kFixedEdits.begin(), kFixedEdits.end(), edit) == kFixedEdits.end())
            typed.push_back(edit);
    return typed;
}

// The unit labels of the lists; the value edits' come with their binding.
struct UnitLabel {
    int id;
    const char* key;
};
const UnitLabel kListUnitLabels[] = {
    {kTubeWallUnit, "CoilDravelThicknessTube"},
    {kDravelFinThicknessUnit, "CoilDravelFinThickness"},
};

// The position, or -1 for an empty list (nothing to select).
int Selectable(int index, std::size_t entries) { return entries == 0 ? -1 : index; }

}  // namespace

CoilDravelLogic::CoilDravelLogic(forms::FormWindow& form, ExchangerTypeEntry& entry)
    : m_form(form), m_entry(entry) {
    ShowRoleWhenChosen(m_form, kDravelRoles);
    ShowFlowWhenChosen(m_form, kDravelFlow);
}

components::CHeatExchanger& CoilDravelLogic::Exchanger() const { return m_entry.Exchanger(); }

const components::CCoilPattern& CoilDravelLogic::SelectedPattern() const {
    int index = 0;
    Exchanger().FindPatternIndex(m_form.Text(kPatternList), &index);
    return *Exchanger().coilPatterns[std::size_t(index)];
}

void CoilDravelLogic::OnInitDialog() {
    m_form.KeepForCancel(Exchanger());
    for (const int edit : kFixedEdits)
        m_form.SetEnabled(edit, false);
    FillPatternList();
    BindEdits();
    ApplyWorkingModeHint();
    m_form.OpenOptions({});  // the rows show no variable of their own
    ShowUnitLabels();
    ShowPatternSpacings();
    UpdateInactiveTubes();
    UpdateCoreSize();
    DisableParametricEdits();
}

void CoilDravelLogic::FillPatternList() {
    for (const int list : {kPatternList, kTubeWallList, kSurfaceList, kDravelFinThicknessList})
        m_form.FillList(list, {}, -1);
    const components::CHeatExchanger& exchanger = Exchanger();
    const std::string& stored = exchanger.FindStringVariable("CoilDravelPatternSelected")->value;
    std::vector<std::string> descriptions;
    int selected = 0;
    for (const auto& pattern : exchanger.coilPatterns) {
        if (selected == 0 && framework::CompareNoCase(pattern->GetName(), stored) == 0)
            selected = int(descriptions.size());
        descriptions.push_back(pattern->GetDescription());
    }
    m_form.FillList(kPatternList, descriptions, Selectable(selected, descriptions.size()));
    m_shownPattern = SelectedPattern().GetName();
    FillTubeWallList();
    FillSurfaceList();
    FillFinThicknessList();
}

void CoilDravelLogic::FillTubeWallList() {
    std::vector<framework::ThicknessEntry> walls;
    int pattern = 0;
    Exchanger().ListPatternTubeWalls(m_form.Text(kPatternList), &walls, &pattern);
    std::vector<std::string> labels;
    for (const framework::ThicknessEntry& wall : walls)
        labels.push_back(wall.label);
    int found = FindTubeWallIndex();
    // A stored wall the stored pattern does not list (an older or hand-made
    // file) is offered as it is, after the list, until the engineer chooses.
    if (found < 0 && !labels.empty() && ShowsStoredPattern()) {
        const components::CHeatExchanger& exchanger = Exchanger();
        std::string label;
        exchanger.FindRealVariable("CoilDravelThicknessTube")->GetValueText(label, framework::CurrentUnitSystems());
        const int type = exchanger.FindIntegerVariable("CoilDravelThicknessType")->value;
        label += type == 0 ? "(smooth)" : type == 1 ? "(rifled)" : "";
        found = int(labels.size());
        labels.push_back(label);
    }
    m_shownWall = found < 0 ? -1 : Selectable(found, labels.size());
    m_form.FillList(kTubeWallList, labels, Selectable(found < 0 ? 0 : found, labels.size()));
}

int CoilDravelLogic::FindTubeWallIndex() const {
    const components::CHeatExchanger& exchanger = Exchanger();
    const framework::CRealVariable& thickness = *exchanger.FindRealVariable("CoilDravelThicknessTube");
    const int type = exchanger.FindIntegerVariable("CoilDravelThicknessType")->value;
    std::vector<framework::ThicknessEntry> walls;
    int pattern = 0;
    exchanger.ListPatternTubeWalls(m_form.Text(kPatternList), &walls, &pattern);
    // A wall of the other type is no candidate, whatever its thickness.
    std::vector<double> thicknesses;
    for (const framework::ThicknessEntry& wall : walls)
        thicknesses.push_back(wall.type->value == type ? wall.thickness->value
                                                       : std::numeric_limits<double>::quiet_NaN());
    const int found =
        framework::FindEntryByValue(thicknesses, thickness.value,
                                    framework::ListTolerance(framework::CurrentUnitSystems(), thickness.unitKind));
    return found;
}

bool CoilDravelLogic::ShowsStoredPattern() const {
    const std::string& stored = Exchanger().FindStringVariable("CoilDravelPatternSelected")->value;
    return framework::CompareNoCase(SelectedPattern().GetName(), stored) == 0;
}

void CoilDravelLogic::FillSurfaceList() {
    const components::CHeatExchanger& exchanger = Exchanger();
    std::vector<framework::KeyLabelPair> types;
    int pattern = 0;
    exchanger.ListPatternFinTypes(m_form.Text(kPatternList), types, pattern);
    const framework::KeyLabelPair stored{exchanger.FindStringVariable("CoilDravelSurface")->value, {}};
    std::vector<std::string> labels;
    int selected = -1;
    for (const framework::KeyLabelPair& type : types) {
        if (selected < 0 && framework::KeyLabelPairFirstEqual(type, stored))
            selected = int(labels.size());
        labels.push_back(type.second);
    }
    m_form.FillList(kSurfaceList, labels, Selectable(selected < 0 ? 0 : selected, labels.size()));
}

void CoilDravelLogic::FillFinThicknessList() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const framework::CRealArrayVariable& thicknesses = *SelectedPattern().finThickness;
    const framework::CRealVariable& stored = *Exchanger().FindRealVariable("CoilDravelFinThickness");
    std::vector<std::string> texts = thicknesses.GetValueTexts(units);
    int found = thicknesses.FindDisplayValue(units.ToDisplay(stored.value, stored.unitKind), units);
    // As the tube wall: a stored thickness the list lacks is offered as it is.
    if (found < 0 && !texts.empty() && ShowsStoredPattern()) {
        std::string text;
        stored.GetValueText(text, units);
        found = int(texts.size());
        texts.push_back(text);
    }
    m_shownFinThickness = found < 0 ? -1 : Selectable(found, texts.size());
    m_form.FillList(kDravelFinThicknessList, texts, Selectable(found < 0 ? 0 : found, texts.size()));
}

void CoilDravelLogic::BindEdits() {
    forms::BindValues(m_form, kCoilDravelForm, Exchanger());
    ShowOuterDiameter();
}

void CoilDravelLogic::ShowOuterDiameter() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    forms::BindValue(m_form, kCoilDravelForm, kDravelOuterDiameterEdit, Exchanger());
    const components::CCoilPattern& pattern = SelectedPattern();
    const framework::CRealVariable& diameter = *pattern.outerDiameter;
    // What Ok stores is this text, so a file keeps the diameter as the unit
    // system in use showed it.
    if (units.GetCurrentSystem() == kInternationalSystem)
        m_form.SetText(kDravelOuterDiameterEdit,
                       diameter.FormatValue(units.ToDisplay(diameter.value, diameter.unitKind), units));
    else if (units.GetCurrentSystem() == kImperialSystem)
        m_form.SetText(kDravelOuterDiameterEdit, pattern.tubeSize);
}

void CoilDravelLogic::ApplyWorkingModeHint() {
    exchangers::ApplyWorkingModeHint(m_form, kDravelRoles, m_entry);
    const int flow = Exchanger().FindIntegerVariable("CoilDravelFlow")->value;
    if (flow == 0 || flow == 1)
        ShowFlow(m_form, kDravelFlow, flow == 0);
}

void CoilDravelLogic::ShowUnitLabels() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    m_form.SetText(kDravelOuterDiameterUnit, SelectedPattern().outerDiameter->GetUnitName(units));
    for (const UnitLabel& label : kListUnitLabels)
        m_form.SetText(label.id, forms::FindVariable(Exchanger(), label.key)->GetUnitName(units));
    m_form.SetText(kDravelFinSpacingUnit, kFinsPerInch);
}

void CoilDravelLogic::ShowPatternSpacings() {
    const framework::CRealVariable* vertical = nullptr;
    const framework::CRealVariable* horizontal = nullptr;
    Exchanger().GetPatternSpacings(SelectedPattern().GetName(), vertical, horizontal);
    m_form.ShowNumber(kVertSpacingEdit, *vertical);
    m_form.ShowNumber(kHorizSpacingEdit, *horizontal);
}

void CoilDravelLogic::UpdateInactiveTubes() {
    // The counts as the store reads them ("1E1" is 10). While one of them
    // is refused there is nothing to work out: the field shows nothing
    // until Ok refuses the count.
    const std::optional<int> rows = m_form.ReadNumber(kDravelRowsEdit).Count();
    const std::optional<int> circuits = m_form.ReadNumber(kDravelCircuitsEdit).Count();
    const std::optional<int> tubes = m_form.ReadNumber(kDravelTubesPerRowEdit).Count();
    if (!rows || !circuits || !tubes) {
        m_form.SetText(kInactiveTubesEdit, "");
        return;
    }
    int inactive = 0;
    components::CHeatExchanger::ComputeTubesPerCircuit(&inactive, *rows, *circuits, *tubes);
    m_form.ShowNumber(kInactiveTubesEdit, forms::WrittenNumber::Count(inactive));
}

void CoilDravelLogic::UpdateCoreSize() {
    // In metres from the values the edits stand for (the pattern's spacings
    // exactly): the sizes shown are the sizes stored. The height comes of
    // the tubes per row and the vertical spacing, the depth of the rows and
    // the horizontal spacing; a size shows nothing while one of its two is
    // refused.
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const std::optional<int> tubes = m_form.ReadNumber(kDravelTubesPerRowEdit).Count();
    const std::optional<int> rows = m_form.ReadNumber(kDravelRowsEdit).Count();
    const std::optional<double> vertical = m_form.ReadNumber(kVertSpacingEdit).Si();
    const std::optional<double> horizontal = m_form.ReadNumber(kHorizSpacingEdit).Si();
    const components::CHeatExchanger& exchanger = Exchanger();
    const auto show = [&](int edit, const char* key, std::optional<double> value) {
        if (!value) {
            m_form.SetText(edit, "");
            return;
        }
        const framework::CRealVariable& variable = *exchanger.FindRealVariable(key);
        m_form.ShowNumber(edit, {variable.FormatValue(units.ToDisplay(*value, variable.unitKind), units), *value});
    };
    double height = 0.0;
    double depth = 0.0;
    if (tubes && vertical)
        components::CHeatExchanger::ComputeCoilCoreSize(&height, &depth, *tubes, 0, *vertical, 0.0);
    show(kCoreHeightEdit, "CoilDravelCoreHeight", tubes && vertical ? std::optional<double>(height) : std::nullopt);
    if (rows && horizontal)
        components::CHeatExchanger::ComputeCoilCoreSize(&height, &depth, 0, *rows, 0.0, *horizontal);
    show(kCoreDepthEdit, "CoilDravelCoreDepth", rows && horizontal ? std::optional<double>(depth) : std::nullopt);
}

void CoilDravelLogic::DisableParametricEdits() {
    // Byte for byte here, unlike the working-mode rule.
    const std::string& name = Exchanger().GetName();
    if (!m_entry.Parametric() || (name != m_entry.CondenserName() && name != m_entry.EvaporatorName()))
        return;
    for (const int edit : TypedEdits())
        m_form.DisableIfVaried(edit);
    for (const FactorArrows& spin : kDravelFactorSpins)
        m_form.SetEnabled(spin.arrows, m_form.IsEnabled(spin.edit));
}

void CoilDravelLogic::OnPatternChanged() {
    m_choices[m_shownPattern] = {m_form.ListIndex(kTubeWallList), m_form.ListIndex(kSurfaceList),
                                 m_form.ListIndex(kDravelFinThicknessList)};
    m_shownPattern = SelectedPattern().GetName();
    FillTubeWallList();
    FillSurfaceList();
    FillFinThicknessList();
    if (const auto chosen = m_choices.find(m_shownPattern); chosen != m_choices.end()) {
        m_form.SetListIndex(kTubeWallList, chosen->second.wall);
        m_form.SetListIndex(kSurfaceList, chosen->second.surface);
        m_form.SetListIndex(kDravelFinThicknessList, chosen->second.finThickness);
    }
    ShowOuterDiameter();
    ShowPatternSpacings();
    UpdateInactiveTubes();
    UpdateCoreSize();
}

void CoilDravelLogic::OnRowsOrTubesKillFocus() {
    UpdateInactiveTubes();
    UpdateCoreSize();
}

void CoilDravelLogic::OnCircuitsKillFocus() { UpdateInactiveTubes(); }

void CoilDravelLogic::OnFactorSpin(int spin, int delta) {
    for (const FactorArrows& factor : kDravelFactorSpins)
        if (factor.arrows == spin)
            StepFactorEdit(m_form, factor.edit, delta);
}

bool CoilDravelLogic::CheckInputs() {
    // Varied variables are checked too: Ok tests what the parametric rule
    // disabled.
    if (!m_form.CheckLimits(TypedEdits(), false))
        return false;
    // Both counts are taken once their limits passed.
    const std::optional<int> circuits = m_form.ReadNumber(kDravelCircuitsEdit).Count();
    const std::optional<int> tubes = m_form.ReadNumber(kDravelTubesPerRowEdit).Count();
    if (circuits && tubes && *circuits > *tubes) {
        framework::ShowErrorMessage(kMoreCircuitsThanTubes);
        m_form.Focus(kDravelCircuitsEdit);
        return false;
    }
    return true;
}

void CoilDravelLogic::StoreModeAndFlow() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    components::CHeatExchanger& exchanger = Exchanger();
    const auto store = [&units](framework::CIntegerVariable& variable, int shown) {
        variable.SetValue(units.IntFromDisplay(shown, variable.unitKind));
    };
    framework::CIntegerVariable& type = *exchanger.FindIntegerVariable("Type");
    if (m_form.IsChecked(kDravelCondenserOption))
        store(type, 0);
    else if (m_form.IsChecked(kDravelEvaporatorOption))
        store(type, 1);
    framework::CIntegerVariable& flow = *exchanger.FindIntegerVariable("CoilDravelFlow");
    if (m_form.IsChecked(kDravelCoCurrentOption))
        store(flow, 0);
    else if (m_form.IsChecked(kDravelCounterCurrentOption))
        store(flow, 1);
}

void CoilDravelLogic::StoreCatalogueChoices() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    components::CHeatExchanger& exchanger = Exchanger();
    const std::string patternText = m_form.Text(kPatternList);
    exchanger.FindStringVariable("CoilDravelPatternSelected")->SetDisplayValue(patternText.substr(0, 1), units);

    const std::string letter = patternText.substr(0, 1);
    const auto named = [&letter](const auto& pattern) {
        return framework::CompareNoCase(pattern->GetName(), letter) == 0;
    };
    if (std::find_if(exchanger.coilPatterns.begin(), exchanger.coilPatterns.end(), named) ==
        exchanger.coilPatterns.end())
        return;
    std::vector<framework::ThicknessEntry> walls;
    int pattern = 0;
    exchanger.ListPatternTubeWalls(patternText, &walls, &pattern);
    const std::string wallText = m_form.Text(kTubeWallList);
    const bool wallAsShown = m_form.ListIndex(kTubeWallList) == m_shownWall && m_shownWall >= 0;
    for (const framework::ThicknessEntry& wall : walls) {
        if (wallAsShown)
            break;
        if (framework::CompareNoCase(wall.label, wallText) != 0)
            continue;
        framework::CRealVariable& thickness = *exchanger.FindRealVariable("CoilDravelThicknessTube");
        thickness.SetValue(units.FromDisplay(units.ToDisplay(wall.thickness->value, wall.thickness->unitKind),
                                             thickness.unitKind));
        framework::CIntegerVariable& type = *exchanger.FindIntegerVariable("CoilDravelThicknessType");
        type.SetValue(
            units.IntFromDisplay(units.IntToDisplay(wall.type->value, wall.type->unitKind), type.unitKind));
        break;
    }
    exchanger.FindStringVariable("CoilDravelSurface")->SetDisplayValue(m_form.Text(kSurfaceList), units);
    // A thickness chosen anew as the list shows it, to its decimals.
    framework::CRealVariable& finThickness = *exchanger.FindRealVariable("CoilDravelFinThickness");
    if (m_form.ListIndex(kDravelFinThicknessList) != m_shownFinThickness)
        if (const std::optional<double> shown = m_form.ReadNumber(kDravelFinThicknessList).Number())
            finThickness.SetValue(units.FromDisplay(*shown, finThickness.unitKind));
}

void CoilDravelLogic::StoreValues() {
    StoreModeAndFlow();
    StoreCatalogueChoices();
    for (const int edit : kStoredEdits)
        m_form.Store(edit);
}

bool CoilDravelLogic::OnOkCommand() {
    if (!CheckInputs())
        return false;
    StoreValues();
    return true;
}

void CoilDravelLogic::OnSaveExchanger(appcore::DocumentFiles& files) {
    SaveHeatExchanger(
        Exchanger(), [this] { return OnOkCommand(); }, files);
}

}  // namespace exchangers
