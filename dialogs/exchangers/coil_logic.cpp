/*
 * Carries a coil's data from the exchanger's named variables into a form and back. Opening keeps
 * the exchanger for a cancel, binds the edits, fills the lists and then applies the rules that
 * enable or lock controls. Ok and the save to a file both run the checks first and store only when
 * these pass, since the storing step reads the form again and reports no refusal. Sub-dialogs may
 * change the catalogue or the exchanger in between, so the material boxes and the distributor's
 * controls are refreshed after the dialogs that affect them.
 */
#include "dialogs/exchangers/coil_logic.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "auxiliary/shared/unit_kinds.h"
#include "components/catalogue_save.h"
#include "components/correlations_database.h"
#include "components/heat_exchanger.h"
#include "components/material.h"
#include "dialogs/common/catalogue_form.h"
#include "dialogs/exchangers/coil_form.h"
#include "dialogs/exchangers/correlations_logic.h"
#include "dialogs/exchangers/enhancement_factor.h"
#include "dialogs/exchangers/fin_density_unit.h"
#include "dialogs/exchangers/flow_arrangement.h"
#include "dialogs/exchangers/save_heat_exchanger.h"
#include "dialogs/exchangers/working_mode.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/list_items.h"
#include "forms/variable_text.h"
#include "framework/context.h"
#include "framework/list_entry_lookup.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"

namespace exchangers {
using namespace dialogs::catalogue_form;
using namespace exchangers::coil_form;

namespace {

constexpr RoleControls kCoilRoles = {kCoilCondenserOption, kCoilEvaporatorOption, kCoilCondenserPicture,
                                     kCoilEvaporatorPicture};
constexpr FlowControls kCoilFlow = {kCoCurrentOption, kCounterCurrentOption, kCoCurrentPicture,
                                    kCounterCurrentPicture};
constexpr int kThicknessTooLarge = 7000;

// The edits checked before the thickness, and after it; the spacing's
// variable is the one its list shows.
const std::vector<int> kGeometryEdits = {
    kRowsEdit,     kTubesPerRowEdit,       kWidthEdit, kLongitudinalSpacingEdit, kTransverseSpacingEdit,
    kCircuitsEdit, kPressureLossFactorEdit};
// CheckInputs tests and StoreValues writes from this same list, so an edit added here is both
// checked and stored. The tube thickness is in neither list, because the bore check has to follow
// its own limits directly.
const std::vector<int> kFinAndFactorEdits = {kFinThicknessEdit,          kFinSpacingEdit,
                                             kRefrigerantHeatFactorEdit, kAirHeatFactorEdit,
                                             kRefrigerantDropFactorEdit, kAirDropFactorEdit};
// The factors alone, for the parametric rule, which treats fin thickness and spacing separately. A
// new factor belongs here and in the list above.
const std::vector<int> kFactorEdits = {kRefrigerantHeatFactorEdit, kAirHeatFactorEdit, kRefrigerantDropFactorEdit,
                                       kAirDropFactorEdit};

// Keeps the order of the options, so a row's index in the filled list is also the code stored in
// the variable.
std::vector<std::string> Texts(const std::vector<components::LabelledValue>& options) {
    std::vector<std::string> texts;
    for (const components::LabelledValue& option : options)
        texts.push_back(option.text);
    return texts;
}

// The option whose position is the value; none for a value out of range.
int Position(int value, const std::vector<std::string>& texts) {
    // With three texts, 2 stays 2, while 3 and -4 both give -1.
    return value >= 0 && value < int(texts.size()) ? value : -1;
}

// Without a loaded catalogue the result is empty, which FillMaterials passes on as a list with no
// row chosen.
std::vector<std::string> MaterialNames() {
    forms::ListItems items;
    if (components::theMaterialList != nullptr)
        components::theMaterialList->FillComboBox(items);
    return items.Texts();
}

}  // namespace

// The handlers registered here capture this object, so it must stay alive and in place for as long
// as the form can call them. The exchanger is not touched yet, because the entry need only be
// entered before OnInitDialog.
CoilLogic::CoilLogic(forms::FormWindow& form, const ExchangerTypeEntry& entry,
                     const std::vector<framework::DiameterEntry>& sizes, CoilDialogs& dialogs)
    : m_form(form), m_entry(entry), m_sizes(sizes), m_dialogs(dialogs) {
    // The distributor sits at a condenser's outlet, at an evaporator's inlet.
    ShowRoleWhenChosen(m_form, kCoilRoles, [this] { ApplyCapillaryRule(); });
    ShowFlowWhenChosen(m_form, kCoilFlow);
    m_form.OnChosen(kFinSpacingList, [this] { ShowFinSpacingUnit(); });
}

// Asked of the entry on each use rather than kept as a member, as the entry may not be entered
// when this object is built.
components::CHeatExchanger& CoilLogic::Exchanger() const { return m_entry.Exchanger(); }

void CoilLogic::OnInitDialog() {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    components::CHeatExchanger& exchanger = Exchanger();
    // Must precede everything that can write to the exchanger: the sub-dialogs and
    // OnDefineCorrelations change it before Ok, and a cancel goes back to the state kept here.
    m_form.KeepForCancel(exchanger);
    m_form.SetShown(kCondenserPanelFrame, false);
    m_form.SetShown(kEvaporatorPanelFrame, false);
    ApplyWorkingModeHint();
    // 0 is co-current and any other value counter-current, matching the 0 and 1 that StoreValues
    // writes.
    ShowFlow(m_form, kCoilFlow, exchanger.FindIntegerVariable("CoilDravelFlow")->value == 0);
    forms::BindValues(m_form, kCoilForm, exchanger);

    const framework::CRealVariable& diameter = *exchanger.FindRealVariable("CoilOuterDiameter");
    std::vector<std::string> sizes;
    for (const framework::DiameterEntry& size : m_sizes)
        sizes.push_back(size.text);
    // A number is shown with the diameter's own decimals.
    const int matched =
        framework::FindStandardSize(m_sizes, diameter.value, framework::ListTolerance(units, diameter.unitKind));
    // A size within the tolerance is chosen even if not equal. With a stored 9.53, a size of 9.525
    // and a tolerance of 0.01, that row is chosen, yet 9.53 is what is read back until the user
    // picks or types something else.
    m_form.FillList(kOuterDiameterList, sizes, matched);
    // The size shown stands for the stored diameter while it stays chosen.
    if (matched < 0)
        m_form.ShowNumber(kOuterDiameterList, diameter);
    else
        m_form.ShowNumber(kOuterDiameterList, {m_form.Text(kOuterDiameterList), diameter.value});

    FillMaterials(kTubeMaterialList, exchanger.FindStringVariable("CoilTubeMaterial")->value);
    FillMaterials(kFinMaterialList, exchanger.FindStringVariable("CoilFinMaterial")->value);

    const std::vector<std::string> surfaces = Texts(exchanger.innerSurfaceCodes);
    m_form.FillList(kInnerSurfaceList, surfaces,
                    Position(exchanger.FindIntegerVariable("CoilInnerSurface")->value, surfaces));
    const std::vector<std::string> finTypes = Texts(exchanger.finTypeCodes);
    m_form.FillList(kFinTypeList, finTypes,
                    Position(exchanger.FindIntegerVariable("CoilFinType")->value, finTypes));
    const std::vector<std::string> spacings = Texts(exchanger.finSpacingModeCodes);
    m_form.FillList(kFinSpacingList, spacings,
                    Position(exchanger.FindIntegerVariable("CoilFinP/D")->value, spacings));
    m_form.OpenOptions(
        [&exchanger](int, const char* key, forms::Binding) { return forms::FindVariable(exchanger, key); });

    m_form.SetText(kOuterDiameterUnit, diameter.GetUnitName(units));
    // Has to follow the opening of the options, since the label depends on which variable the
    // spacing edit is bound to.
    ShowFinSpacingUnit();
    // Needs the role option already set by the working mode hint, and ends by applying the
    // parametric rule.
    ApplyCapillaryRule();
}

// The qualified name reaches the free function; unqualified, it would find this member.
void CoilLogic::ApplyWorkingModeHint() { exchangers::ApplyWorkingModeHint(m_form, kCoilRoles, m_entry); }

void CoilLogic::ApplyCapillaryRule() {
    // Whether there is a distributor comes from the exchanger, where the pressure-loss dialog
    // works, but the role comes from the form, because a newly chosen role is not stored until
    // later.
    const bool distributor = Exchanger().FindIntegerVariable("CoilCapTubeCheck")->value != 0;
    const bool condenser = m_form.IsChecked(kCoilCondenserOption);
    m_form.SetEnabled(kPressureLossFactorEdit, distributor);
    m_form.SetEnabled(kPressureLossFactorArrows, distributor);
    m_form.SetEnabled(kOutletCapillaryText, distributor && condenser);
    m_form.SetEnabled(kInletCapillaryText, distributor && !condenser);
    // Last on purpose: the pressure-loss factor enabled above is also one of the geometry edits,
    // so a varied factor must be disabled again after it.
    ApplyParametricRule();
}

void CoilLogic::ApplyParametricRule() {
    if (!m_entry.Parametric())
        return;
    for (const int edit : kGeometryEdits)
        m_form.DisableIfVaried(edit);
    const components::CHeatExchanger& exchanger = Exchanger();
    // The diameter is a list with its own variable, so its flag is read directly instead of
    // through DisableIfVaried.
    m_form.SetEnabled(kOuterDiameterList, !exchanger.FindRealVariable("CoilOuterDiameter")->varied);
    m_form.DisableIfVaried(kTubeThicknessEdit);
    m_form.DisableIfVaried(kFinThicknessEdit);
    // Neither a pitch nor a density typed could stand for a varied spacing.
    const bool spacingFree = !exchanger.FindRealVariable("CoilFinPitch")->varied &&
                             !exchanger.FindIntegerVariable("CoilFinDensity")->varied;
    // One varied variable locks both the choice and the edit. If only the density is varied, the
    // pitch cannot be typed either, as the two describe the same spacing.
    m_form.SetLocked(kFinSpacingList, !spacingFree);
    m_form.SetLocked(kFinSpacingEdit, !spacingFree);
    for (const int edit : kFactorEdits)
        m_form.DisableIfVaried(edit);
}

void CoilLogic::OnStep(int arrows, int delta) {
    for (const FactorArrows& factor : kCoilFactorArrows)
        if (factor.arrows == arrows)
            StepFactorEdit(m_form, factor.edit, delta);
}

void CoilLogic::OnDiameterSelected() {
    const int index = m_form.ListIndex(kOuterDiameterList);
    // No row is chosen when a diameter was typed by hand; the thickness then stays as it is.
    if (index < 0 || index >= int(m_sizes.size()))
        return;
    // The catalogue's wall, standing for its exact value.
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const framework::CRealVariable& thickness = *Exchanger().FindRealVariable("CoilThickness");
    const double wall = m_sizes[std::size_t(index)].wallThickness;
    // Pairs the rounded text with the unrounded wall. A wall of 0.0008128 m shown as 0.81 mm is
    // thus still read back as 0.0008128, not 0.00081, unless the user edits it.
    m_form.ShowNumber(kTubeThicknessEdit,
                      {thickness.FormatValue(units.ToDisplay(wall, thickness.unitKind), units), wall});
}

void CoilLogic::ShowFinSpacingUnit() {
    const framework::CRealVariable& pitch = *Exchanger().FindRealVariable("CoilFinPitch");
    // Compares addresses to learn what the edit is bound to now. Anything but the pitch is
    // labelled as fins per inch.
    m_form.SetText(kFinSpacingUnit, m_form.BoundVariable(kFinSpacingEdit) == &pitch
                                        ? pitch.GetUnitName(framework::CurrentUnitSystems())
                                        : kFinsPerInch);
}

void CoilLogic::FillMaterials(int list, const std::string& text) {
    const std::vector<std::string> names = MaterialNames();
    // Tries a prefix match first, then falls back to the first material; only an empty catalogue
    // leaves nothing chosen. The name shown is the one StoreMaterial later looks up.
    int index = framework::FindPrefixIgnoringCase(names, text);
    if (index < 0 && !names.empty())
        index = 0;
    m_form.FillList(list, names, index);
}

void CoilLogic::OnMaterials(int button) {
    if (button == kModifyTubeMaterialButton)
        m_dialogs.Materials(kModifyEntry, m_form.Text(kTubeMaterialList));
    else if (button == kModifyFinMaterialButton)
        m_dialogs.Materials(kModifyEntry, m_form.Text(kFinMaterialList));
    else
        m_dialogs.Materials(kAddEntry, {});
    // Refills from the text still in each box, so a choice survives the dialog if its name does. A
    // name that no longer matches gives way to the first material.
    FillMaterials(kTubeMaterialList, m_form.Text(kTubeMaterialList));
    FillMaterials(kFinMaterialList, m_form.Text(kFinMaterialList));
}

void CoilLogic::OnDefinePressureLosses() {
    // The role is passed from the form, 0 for a condenser and 1 for an evaporator, because the
    // stored one may be out of date. The rule is applied again afterwards, as the dialog can
    // change whether the coil has a distributor.
    m_dialogs.PressureLosses(Exchanger(), m_form.IsChecked(kCoilCondenserOption) ? 0 : 1, m_entry.Parametric());
    ApplyCapillaryRule();
}

void CoilLogic::OnDefineCorrelations() {
    components::CHeatExchanger& exchanger = Exchanger();
    // These three are written ahead of Ok because the correlations dialog receives only the
    // exchanger and would otherwise work with the previous choices.
    exchanger.FindIntegerVariable("Type")->SetValue(m_form.IsChecked(kCoilCondenserOption) ? 0 : 1);
    exchanger.FindIntegerVariable("CoilInnerSurface")->SetValue(m_form.ListIndex(kInnerSurfaceList));
    exchanger.FindIntegerVariable("CoilFinType")->SetValue(m_form.ListIndex(kFinTypeList));
    m_dialogs.Correlations(exchanger);
}

forms::FieldNumber CoilLogic::TypedDiameter() {
    const framework::CRealVariable& diameter = *Exchanger().FindRealVariable("CoilOuterDiameter");
    const forms::FieldNumber number = m_form.ReadNumber(kOuterDiameterList, diameter);
    // Comes before the name lookup so that an untouched box keeps the stored diameter. In the
    // example of 9.53 shown as the 9.525 size, looking up the name first would replace the stored
    // value.
    if (number.AsShown())
        return number;
    // A size's name, chosen or typed, stands for its diameter.
    const std::string text = m_form.Text(kOuterDiameterList);
    // The text must equal the size's name exactly; among equal names the first wins. Any other
    // text falls through to the number read above, which may be a refusal for the caller to
    // report.
    for (const framework::DiameterEntry& size : m_sizes)
        if (size.text == text)
            return forms::FieldNumber::AsShownValue(
                size.outerDiameter,
                framework::CurrentUnitSystems().ToDisplay(size.outerDiameter, diameter.unitKind), false);
    return number;
}

bool CoilLogic::CheckInputs() {
    const bool parametric = m_entry.Parametric();
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    std::vector<forms::LimitWarning> warnings;
    // Returns false in every case, so a caller can show the message, move the focus and leave in
    // one statement.
    const auto refuse = [this](const std::string& message, int id) {
        framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, message);
        m_form.FocusAndSelect(id);
        return false;
    };
    // Hard limits stop at once; soft ones are asked after every check.
    const auto test = [&](const std::vector<int>& ids) {
        // The warnings gather across all calls of this lambda, so the user is asked about them
        // together.
        for (const int id : ids) {
            std::string message;
            const int code = m_form.TestLimits(id, parametric, message);
            if (code == framework::kBelowHardMinimum || code == framework::kAboveHardMaximum)
                return refuse(message, id);
            if (code == framework::kBelowSoftMinimum || code == framework::kAboveSoftMaximum)
                warnings.push_back({id, message});
        }
        return true;
    };
    // Must pass before the circuits are compared with the tubes, which reads these edits as whole
    // numbers.
    if (!test(kGeometryEdits))
        return false;
    std::string message;
    if (!CircuitsFitTheTubes(message))
        return refuse(message, kCircuitsEdit);
    const forms::FieldNumber typed = TypedDiameter();
    if (!typed.Taken())
        return refuse(typed.Refusal(), kOuterDiameterList);
    const double diameter = *typed.Si();
    const framework::CRealVariable& outer = *Exchanger().FindRealVariable("CoilOuterDiameter");
    // A diameter varied by the study skips its range check, but the value in the box still serves
    // the bore check below.
    if (!(parametric && outer.varied)) {
        const int code = outer.CheckValue(diameter, units, message);
        if (code == framework::kBelowHardMinimum || code == framework::kAboveHardMaximum)
            return refuse(message, kOuterDiameterList);
    }
    if (!test({kTubeThicknessEdit}))
        return false;
    // The thickness as it will be stored; its limits refused any other text.
    const std::optional<double> thickness = m_form.ReadNumber(kTubeThicknessEdit).Si();
    // A wall of half the diameter leaves no bore: for a 10 mm tube, 5 mm is refused and 4.9 mm
    // passes. The half diameter is also the limit shown in the message.
    if (thickness && *thickness >= diameter / 2) {
        framework::ShowLimitMessage(kThicknessTooLarge, diameter / 2, auxiliary::kUnitTubeDimension);
        m_form.Focus(kTubeThicknessEdit);
        return false;
    }
    // The short circuit puts the soft-limit question only once no hard limit is broken in these
    // edits.
    if (!test(kFinAndFactorEdits) || !m_form.ConfirmWarnings(warnings))
        return false;
    // The spacing typed as the other of pitch and density, by its limits.
    return m_form.JudgeOutOfView(parametric, {}, {kFinSpacingEdit});
}

bool CoilLogic::CircuitsFitTheTubes(std::string& message) const {
    const components::CHeatExchanger& exchanger = Exchanger();
    // The cast gives access to the hard limits used for the message. Being a cast to a reference,
    // it throws std::bad_cast if the variable is of another kind.
    const auto& circuits =
        dynamic_cast<const framework::CLimitedIntegerVariable&>(*exchanger.FindIntegerVariable("CoilNumberCirc"));
    // A varied count has a value per case, which the study's own checks judge.
    if (m_entry.Parametric() && (circuits.varied || exchanger.FindIntegerVariable("CoilNumberRows")->varied ||
                                 exchanger.FindIntegerVariable("CoilNumberTubes")->varied))
        return true;
    // Their limits passed: they are counts.
    const std::optional<int> rows = m_form.ReadNumber(kRowsEdit).Count();
    const std::optional<int> perRow = m_form.ReadNumber(kTubesPerRowEdit).Count();
    const std::optional<int> count = m_form.ReadNumber(kCircuitsEdit).Count();
    // Without all three counts there is nothing to compare, so no complaint is raised here.
    if (!rows || !perRow || !count)
        return true;
    // Widened before multiplying: 50000 rows of 50000 tubes make 2.5 billion, more than a 32-bit
    // int holds.
    const long long tubes = static_cast<long long>(*rows) * *perRow;
    // 3 rows of 12 tubes allow 36 circuits; 37 goes on to the message, with 36 as the maximum.
    if (*count <= tubes)
        return true;
    // The count's own range, its maximum the tubes there are.
    framework::CheckWithinLimits(circuits, *count,
                                 {.hardMin = circuits.hardMin,
                                  .hardMax = static_cast<int>(std::min<long long>(tubes, INT_MAX)),
                                  .minExclusive = circuits.minExclusive},
                                 framework::CurrentUnitSystems(), message);
    // The call above serves to fill in the message; the decision was already made by the
    // comparison.
    return false;
}

void CoilLogic::StoreMaterial(int list, const char* nameKey, const char* conductivityKey,
                              const char* roughnessKey) {
    const std::string name = m_form.Text(list);
    // The name is looked up again in the catalogue so that it and its two properties are stored
    // together. The exchanger gets copies of the numbers, so a later change to the catalogue
    // reaches it only through another store.
    const components::CMaterial* material =
        components::theMaterialList != nullptr ? components::theMaterialList->Find(name) : nullptr;
    // An empty catalogue offers no name: the stored material stays.
    if (material == nullptr)
        return;
    components::CHeatExchanger& exchanger = Exchanger();
    exchanger.FindStringVariable(nameKey)->SetValue(name);
    exchanger.FindRealVariable(conductivityKey)->SetValue(material->FindRealVariable("ThermalConductivity")->value);
    exchanger.FindRealVariable(roughnessKey)->SetValue(material->FindRealVariable("SupRugosity")->value);
}

void CoilLogic::StoreValues() {
    components::CHeatExchanger& exchanger = Exchanger();
    // The codes 0 and 1 are the same ones handed to the pressure-loss and correlations dialogs.
    exchanger.FindIntegerVariable("Type")->SetValue(m_form.IsChecked(kCoilCondenserOption) ? 0 : 1);
    exchanger.FindIntegerVariable("CoilDravelFlow")->SetValue(m_form.IsChecked(kCoCurrentOption) ? 0 : 1);
    // The spacing shown and the one typed as the other of pitch and density.
    std::vector<int> edits = kGeometryEdits;
    edits.push_back(kTubeThicknessEdit);
    edits.insert(edits.end(), kFinAndFactorEdits.begin(), kFinAndFactorEdits.end());
    m_form.StoreValues(edits);
    StoreMaterial(kTubeMaterialList, "CoilTubeMaterial", "CoilTubeMatThermCond", "CoilTubeMatSupRugosity");
    framework::CRealVariable& diameter = *exchanger.FindRealVariable("CoilOuterDiameter");
    // A text that yields no number leaves the stored diameter alone.
    if (const std::optional<double> typed = TypedDiameter().Si())
        diameter.SetValue(*typed);
    // The row index is stored as the code, which Position turns back into a row at the next
    // opening.
    exchanger.FindIntegerVariable("CoilInnerSurface")->SetValue(m_form.ListIndex(kInnerSurfaceList));
    exchanger.FindIntegerVariable("CoilFinP/D")->SetValue(m_form.ListIndex(kFinSpacingList));
    exchanger.FindIntegerVariable("CoilFinType")->SetValue(m_form.ListIndex(kFinTypeList));
    StoreMaterial(kFinMaterialList, "CoilFinMaterial", "CoilFinMatThermCond", "CoilFinMatSupRugosity");
}

void CoilLogic::SaveMaterials() {
    // With no catalogue loaded, nothing is written and the file stays as it was.
    if (components::theMaterialList != nullptr)
        components::SaveCatalogue(*components::theMaterialList, kMaterialsFile);
}

bool CoilLogic::OnOk() {
    if (!CheckInputs())
        return false;
    StoreValues();
    SaveMaterials();
    // Runs last because it works on the exchanger, which must already hold the new working mode.
    // If it returns false, the values stay stored and the materials file stays written.
    return AcceptCorrelationsForWorkingMode(Exchanger());
}

void CoilLogic::OnCancel() { SaveMaterials(); }

void CoilLogic::OnSaveHeatExchanger(appcore::DocumentFiles& files) {
    SaveHeatExchanger(
        Exchanger(),
        [this] {
            // Stores only after the checks pass, and tells SaveHeatExchanger the outcome. Unlike
            // OnOk, this neither writes the materials file nor calls the correlations check
            // itself.
            if (!CheckInputs())
                return false;
            StoreValues();
            return true;
        },
        files);
}

}  // namespace exchangers
