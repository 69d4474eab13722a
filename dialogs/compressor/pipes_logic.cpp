/*
 * Moves the data of three pipes between a form and the pipes' own variables, checking it before
 * the form's values are stored. OnInitDialog must run first, since it sets the pipe and size
 * pointers the later methods dereference. While the dialog is open the handlers change what the
 * form shows, and the material and insulation lists are refilled from the shared catalogues after
 * a catalogue dialog. OnOk reads the form back in a fixed order and stores last. The diameter
 * takes its own path through the free functions, because its field may hold a standard size or a
 * typed number.
 */
#include "dialogs/compressor/pipes_logic.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "auxiliary/shared/unit_kinds.h"
#include "components/catalogue_save.h"
#include "components/catalogues_startup.h"
#include "components/material.h"
#include "components/pipe.h"
#include "forms/arrow_steps.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "forms/list_items.h"
#include "forms/typed_numbers.h"
#include "framework/context.h"
#include "framework/list_entry_lookup.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace compressor {
using namespace compressor::pipes_form;

namespace {

// The message code for a wall of half the outer diameter or more, which would leave no bore.
constexpr int kThicknessTooLarge = 6000;
// The catalogue dialogs' modes.
constexpr int kAddEntry = 1;
constexpr int kModifyEntry = 2;
// A diameter that is no standard size shows as a number with these decimals.
constexpr int kDiameterNumberDecimals = 5;

// The edits that hold one of a pipe's reals, top to bottom.
constexpr PipeRow kEditRows[] = {kThicknessRow,    kLengthRow,
                                 kFrictionRow,     kInletHeightRow,
                                 kOutletHeightRow, kInsulationThicknessRow,
                                 kHeatFactorRow,   kExternalTemperatureRow,
                                 kAirVelocityRow,  kExtraRow};

// Collects the entries through the catalogue's own combo-box filler, so the names come in the
// order that filler gives them. A catalogue that is null yields no names, and the callers then
// work with an empty list.
template <typename List>
std::vector<std::string> Names(const std::unique_ptr<List>& list) {
    forms::ListItems items;
    if (list != nullptr)
        list->FillComboBox(items);
    return items.Texts();
}

// A name that is not found falls back to entry 0, so a filled list always has a selection. With no
// names at all the negative search result is passed on, as there is no entry 0 to select.
int IndexOrFirst(const std::vector<std::string>& names, const std::string& text) {
    const int index = framework::FindPrefixIgnoringCase(names, text);
    return index >= 0 || names.empty() ? index : 0;
}

// The property of the catalogue record into the pipe's variable, passed
// through display units as the dialog shows both.
void CopyProperty(const framework::CComponent& record, const char* key, components::CPipe& pipe,
                  const char* pipeKey) {
    // Both keys must name real variables, as the lookups are dereferenced unchecked. The value
    // goes to display units by the record's unit kind and back by the pipe's: if the two kinds
    // differ, it is the displayed number that is carried over, not the stored one.
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const framework::CRealVariable& from = *record.FindRealVariable(key);
    framework::CRealVariable& to = *pipe.FindRealVariable(pipeKey);
    to.SetValue(units.FromDisplay(units.ToDisplay(from.value, from.unitKind), to.unitKind));
}

}  // namespace

// The number shown is in display units, so the variable's limits are converted to the same units
// before the step. The factor must be a limited real: the cast to a reference throws for another
// type.
std::string StepPipeFactor(double shown, int delta, const components::CPipe& pipe, const char* factor) {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const auto& variable = dynamic_cast<const framework::CLimitedRealVariable&>(*pipe.FindRealVariable(factor));
    // The factors' soft limits are their hard ones.
    const double stepped = forms::StepValue(forms::kFactorStepsWithinLimits, shown,
                                            units.ToDisplay(variable.hardMin, variable.unitKind),
                                            units.ToDisplay(variable.hardMax, variable.unitKind), delta);
    return variable.FormatValue(stepped, units);
}

// The two ends are completed independently: "12." becomes "12.0", ".5" becomes "0.5", and "."
// passes both steps, first ".0" and then "0.0". Nothing checks here that the text is a number.
std::string CompleteDiameterText(const std::string& text) {
    std::string completed = text;
    if (!completed.empty() && completed.back() == '.')
        completed += '0';
    if (!completed.empty() && completed.front() == '.')
        completed.insert(0, "0");
    return completed;
}

void ShowStandardSizes(forms::FormWindow& form, int list, const std::vector<framework::DiameterEntry>& sizes,
                       const framework::CRealVariable& diameter) {
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    std::vector<std::string> names;
    for (const framework::DiameterEntry& size : sizes)
        names.push_back(size.text);
    // The tolerance follows the display units in use: with five decimals, half a unit of the last
    // one is 0.000005, so a stored diameter that differs from a size by less than rounding still
    // selects it.
    const int matched = framework::FindStandardSize(
        sizes, diameter.value, framework::ListTolerance(units, diameter.unitKind, kDiameterNumberDecimals));
    // The list is filled before the number is shown, because the matched branch reads the selected
    // size's text back from it. A negative match leaves no size selected.
    form.FillList(list, names, matched);
    // The size shown stands for the stored diameter while it stays chosen.
    if (matched >= 0)
        form.ShowNumber(list, {form.Text(list), diameter.value});
    else
        form.ShowNumber(list, {platform::formatFixed(units.ToDisplay(diameter.value, diameter.unitKind),
                                                     kDiameterNumberDecimals),
                               diameter.value});
}

// Reads the field in order of trust in its exactness: the stored value behind an untouched text,
// then the catalogue diameter of a chosen size, then the number typed.
forms::FieldNumber ShownStandardSize(const forms::FormWindow& form, int list,
                                     const std::vector<framework::DiameterEntry>& sizes,
                                     const framework::CRealVariable& diameter) {
    // Asked before the list index, because a matched size may differ from the stored diameter
    // within the tolerance. Taking the size's own value here would shift the diameter when the
    // dialog is opened and closed with Ok unchanged.
    const forms::FieldNumber number = form.ReadNumber(list, diameter);
    if (number.AsShown())
        return number;
    // A size chosen stands for its diameter.
    const int index = form.ListIndex(list);
    // The index is used directly on the sizes, so the list must still hold them in the order
    // ShowStandardSizes filled it.
    if (index >= 0 && index < int(sizes.size())) {
        const double outer = sizes[std::size_t(index)].outerDiameter;
        return forms::FieldNumber::AsShownValue(
            outer, framework::CurrentUnitSystems().ToDisplay(outer, diameter.unitKind), false);
    }
    // No size is chosen, so this is the typed number, or its refusal, which AcceptShownSize
    // reports.
    return number;
}

bool AcceptShownSize(forms::FormWindow& form, int list, const forms::FieldNumber& number) {
    if (number.Taken())
        return true;
    // A refusal that carries its own reason is shown as it is; without one, the message is built
    // from the text in the field.
    framework::CurrentPresenter().ShowError(
        framework::CurrentConfiguration().PROGRAMTITLE,
        number.Refusal().empty() ? forms::NotTakenMessage(form.Text(list)) : number.Refusal());
    form.FocusAndSelect(list);
    return false;
}

// The acceptance test comes first because the SI value is dereferenced afterwards, and a refused
// number may have none. The diameter must be a limited real, or the cast throws.
bool AcceptDiameter(forms::FormWindow& form, int list, const forms::FieldNumber& number,
                    const framework::CRealVariable& diameter) {
    if (!AcceptShownSize(form, list, number))
        return false;
    const auto& limited = dynamic_cast<const framework::CLimitedRealVariable&>(diameter);
    std::string message;
    // The lower bound is raised to at least 0 and excluded: a range from -1 or from 0 both end up
    // as "above 0". A higher minimum is kept as the bound.
    const int code = framework::CheckWithinLimits(
        limited, *number.Si(),
        {.hardMin = std::max(limited.hardMin, 0.0), .hardMax = limited.hardMax, .minExclusive = true},
        framework::CurrentUnitSystems(), message);
    // Just the two hard-limit codes refuse the diameter. Any other outcome of the check passes
    // without a message from here.
    if (code != framework::kBelowHardMinimum && code != framework::kAboveHardMaximum)
        return true;
    framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, message);
    form.FocusAndSelect(list);
    return false;
}

// The line is captured by value, since the loop variable is gone when a choice arrives. The
// callback also holds this object, so it relies on the logic being alive whenever the form
// delivers a choice.
PipesLogic::PipesLogic(forms::FormWindow& form, PipesDialogs& dialogs) : m_form(form), m_dialogs(dialogs) {
    for (int line = 0; line < kPipeLines; ++line)
        m_form.OnChosen(PipeControl(line, kInsulationRow), [this, line] { RememberInsulation(line); });
}

PipesLogic::~PipesLogic() = default;

// The order matters: pointers before any use of Pipe, labels before the captions built from them,
// lists filled before the options are opened on their selections, and the parametric locks last,
// on top of the state the options left.
void PipesLogic::OnInitDialog(components::CPipe& suction, components::CPipe& discharge, components::CPipe& liquid,
                              bool parametric, const std::vector<framework::DiameterEntry>& sizes) {
    m_pipes[kSuctionLine] = &suction;
    m_pipes[kDischargeLine] = &discharge;
    m_pipes[kLiquidLine] = &liquid;
    m_parametric = parametric;
    m_sizes = &sizes;
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();

    // The diameter is not bound here: its field is a list as well as an edit, and
    // ShowStandardSizes fills it.
    for (int line = 0; line < kPipeLines; ++line)
        for (const PipeRow row : kEditRows)
            m_form.Bind(PipeControl(line, row), Pipe(line).FindRealVariable(PipeRowKey(row)));

    // The captions: the Extra labels first, then every caption and unit.
    for (int line = 0; line < kPipeLines; ++line)
        Pipe(line).FindRealVariable("Extra")->SetLabel(kExtraLabels[line]);
    // After the Extra labels: they stay whichever way the dialog ends.
    for (int line = 0; line < kPipeLines; ++line)
        m_form.KeepForCancel(Pipe(line));
    // One caption serves a row across the three columns, so the suction pipe's variables supply
    // it. The fittings row is skipped because PipeRowKey gives null for it.
    for (int row = kMaterialRow; row <= kAirVelocityRow; ++row)
        if (row != kFittingsRow)
            m_form.SetText(PipeRowCaption(PipeRow(row)),
                           forms::FindVariable(suction, PipeRowKey(PipeRow(row)))->GetCaption());
    // Extra is captioned per line, because its label differs from line to line. The two factors
    // are missing from the unit rows, as the form gives them no unit label.
    for (int line = 0; line < kPipeLines; ++line) {
        m_form.SetText(PipeControl(line, kExtraCaption), Pipe(line).FindRealVariable("Extra")->GetCaption());
        for (const PipeRow row : {kDiameterRow, kThicknessRow, kLengthRow, kInletHeightRow, kOutletHeightRow,
                                  kInsulationThicknessRow, kExternalTemperatureRow, kAirVelocityRow, kExtraRow})
            m_form.SetText(PipeUnit(line, row), Pipe(line).FindRealVariable(PipeRowKey(row))->GetUnitName(units));
    }

    // The lists.
    const std::vector<std::string> modes(kHeatTransferModes.begin(), kHeatTransferModes.end());
    // Unlike the material and insulation lists, a stored mode that matches no entry does not fall
    // back to the first one.
    for (int line = 0; line < kPipeLines; ++line) {
        m_form.FillList(
            PipeControl(line, kHeatTransferModeRow), modes,
            framework::FindPrefixIgnoringCase(modes, Pipe(line).FindStringVariable("ExtHeatTransf")->value));
        ShowStandardSizes(m_form, PipeControl(line, kDiameterRow), sizes,
                          *Pipe(line).FindRealVariable("ExtDiameter"));
    }
    const std::vector<std::string> materials = Names(components::theMaterialList);
    const std::vector<std::string> insulations = Names(components::theInsulationList);
    for (int line = 0; line < kPipeLines; ++line) {
        m_form.FillList(PipeControl(line, kMaterialRow), materials,
                        IndexOrFirst(materials, Pipe(line).FindStringVariable("Material")->value));
        m_form.FillList(PipeControl(line, kInsulationRow), insulations,
                        IndexOrFirst(insulations, Pipe(line).FindStringVariable("Insulation")->value));
        // Cleared first because RememberInsulation leaves the old name in place when the list
        // shows "none"; a second opening would otherwise inherit the name of the pipe shown
        // before.
        m_insulations[line].clear();
        RememberInsulation(line);
    }
    // The lists rule no variable of their own.
    m_form.OpenOptions({});

    if (!parametric)
        return;
    for (int line = 0; line < kPipeLines; ++line) {
        for (const PipeRow row : kEditRows) {
            const int edit = PipeControl(line, row);
            // The lists rule these two: a varied one is locked past them.
            if (row != kInsulationThicknessRow && row != kAirVelocityRow)
                m_form.DisableIfVaried(edit);
            else if (m_form.BoundVariable(edit)->varied)
                m_form.SetLocked(edit, true);
        }
        // Follows the loop above, which may just have disabled the friction edit; the arrows take
        // over that state.
        m_form.SetEnabled(PipeControl(line, kFrictionArrows), m_form.IsEnabled(PipeControl(line, kFrictionRow)));
        // With the thickness varied, choosing "none" would take the varied variable out of the
        // calculation, so the insulation stays as it is.
        if (Pipe(line).FindRealVariable("InsulationThickness")->varied)
            m_form.SetLocked(PipeControl(line, kInsulationRow), true);
        if (Pipe(line).FindRealVariable("ExtDiameter")->varied)
            m_form.SetEnabled(PipeControl(line, kDiameterRow), false);
    }
}

void PipesLogic::OnFittings(int line) { m_dialogs.Fittings(Pipe(line)); }

// Choosing "none", or having no selection, keeps the earlier name: after one insulation and then
// "none", the first is still remembered, and JudgeUninsulatedThickness can choose it again.
void PipesLogic::RememberInsulation(int line) {
    const std::string shown = m_form.Text(PipeControl(line, kInsulationRow));
    if (m_form.ListIndex(PipeControl(line, kInsulationRow)) >= 0 && shown != kNoInsulation)
        m_insulations[line] = shown;
}

void PipesLogic::ShowStandardThickness(int line) {
    const int index = m_form.ListIndex(PipeControl(line, kDiameterRow));
    // A typed diameter selects no size, so there is no catalogue wall to show and the thickness
    // stays as it was.
    if (index < 0 || index >= int(m_sizes->size()))
        return;
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const double wall = (*m_sizes)[std::size_t(index)].wallThickness;
    const framework::CRealVariable& thickness = *Pipe(line).FindRealVariable("PipeThick");
    // The text is rounded to the variable's decimals while the catalogue wall goes along
    // unrounded, so reading the untouched edit later does not pick up the rounding.
    m_form.ShowNumber(PipeControl(line, kThicknessRow),
                      {thickness.FormatValue(units.ToDisplay(wall, thickness.unitKind), units), wall});
}

void PipesLogic::NormaliseDiameterText(int line) {
    const int list = PipeControl(line, kDiameterRow);
    const std::string text = m_form.Text(list);
    if (text.empty()) {
        // With no sizes there is nothing to choose; the field stays empty and is left to the check
        // on Ok.
        if (!m_sizes->empty())
            m_form.SetListIndex(list, 0);
        return;
    }
    const std::string completed = CompleteDiameterText(text);
    // Written only when completion changed it: "12" is left alone, "12." is replaced by "12.0".
    if (completed != text)
        m_form.SetText(list, completed);
}

// Finds the edit by comparing the arrows' id with those of each line. Id 2116 is 2000 + 100 × 1 +
// 16, the friction arrows of the discharge line, and steps edit 2106. An id that matches none does
// nothing.
void PipesLogic::StepFactor(int arrows, int delta) {
    for (int line = 0; line < kPipeLines; ++line) {
        for (const auto& [arrowsRow, editRow] :
             {std::pair{kFrictionArrows, kFrictionRow}, std::pair{kHeatFactorArrows, kHeatFactorRow}}) {
            const int edit = PipeControl(line, editRow);
            if (PipeControl(line, arrowsRow) != arrows || !m_form.IsEnabled(edit))
                continue;
            const char* key = PipeRowKey(editRow);
            // A text that is no number steps from 0.
            m_form.ShowNumber(edit, forms::WrittenNumber{StepPipeFactor(m_form.ReadNumber(edit).OrZeroForPreview(),
                                                                        delta, Pipe(line), key)});
        }
    }
}

// The text shown is read before the refill, since an added or deleted entry can shift the indexes.
// The name, not the old position, decides what is selected afterwards.
void PipesLogic::FillCatalogueLists(PipeRow row, const std::vector<std::string>& names) {
    for (int line = 0; line < kPipeLines; ++line) {
        const int list = PipeControl(line, row);
        const std::string shown = m_form.Text(list);
        m_form.FillList(list, names, IndexOrFirst(names, shown));
    }
    // A name gone shows the first entry: what it enables follows.
    m_form.ApplyOptions();
}

void PipesLogic::OnCatalogue(int button) {
    const bool materials = button == kAddMaterialButton || button == kModifyMaterialButton;
    const PipeRow row = materials ? kMaterialRow : kInsulationRow;
    std::vector<std::string> inUse;
    // The names come from the form and not from the pipes, because choices made since opening are
    // not stored until Ok. The same name may appear more than once.
    for (int line = 0; line < kPipeLines; ++line)
        inUse.push_back(m_form.Text(PipeControl(line, row)));
    const int mode = button == kAddMaterialButton || button == kAddInsulationButton ? kAddEntry : kModifyEntry;
    // The dialogs' results are not looked at: the lists are refilled however the dialog ended,
    // which is harmless when the catalogue did not change.
    if (materials) {
        m_dialogs.Materials(mode, inUse);
        FillCatalogueLists(row, Names(components::theMaterialList));
    } else {
        m_dialogs.Insulations(mode, inUse);
        FillCatalogueLists(row, Names(components::theInsulationList));
    }
}

forms::FieldNumber PipesLogic::ShownDiameter(int line) const {
    return ShownStandardSize(m_form, PipeControl(line, kDiameterRow), *m_sizes,
                             *Pipe(line).FindRealVariable("ExtDiameter"));
}

// Gathers the edits of the three lines and judges them in one call, in the order gathered. The
// diameters are left out, as they are no bound edits; CheckDiameterAndThickness judges them
// afterwards.
bool PipesLogic::CheckAllLimits() {
    std::vector<int> ids;
    for (int line = 0; line < kPipeLines; ++line) {
        const auto add = [&](PipeRow row) { ids.push_back(PipeControl(line, row)); };
        // What no longer counts is judged out of view.
        const auto addEnabled = [&](PipeRow row) {
            if (m_form.IsEnabled(PipeControl(line, row)))
                add(row);
        };
        add(kThicknessRow);
        add(kLengthRow);
        add(kFrictionRow);
        add(kInletHeightRow);
        add(kOutletHeightRow);
        addEnabled(kInsulationThicknessRow);
        // The discharge line puts its external temperature before its heat-transfer factor, the
        // other two lines the reverse. The set of edits is the same; only the order of judging
        // differs.
        if (line == kDischargeLine) {
            add(kExternalTemperatureRow);
            add(kHeatFactorRow);
        } else {
            add(kHeatFactorRow);
            add(kExternalTemperatureRow);
        }
        addEnabled(kAirVelocityRow);
        addEnabled(kExtraRow);
    }
    return m_form.CheckLimits(ids, false);
}

// Returns true without judging when the edit is enabled, since CheckAllLimits has covered it, when
// it holds no typed text, or when the insulation list is locked and cannot be changed for the
// test.
bool PipesLogic::JudgeUninsulatedThickness(int line) {
    const int edit = PipeControl(line, kInsulationThicknessRow);
    const int list = PipeControl(line, kInsulationRow);
    if (m_form.IsEnabled(edit) || !m_form.HoldsTypedText(edit) || m_form.IsLocked(list))
        return true;
    // "Any insulation but none" is no entry the form can choose: the one the
    // thickness was typed under is chosen again, judged there, and "none"
    // chosen again unless it is refused.
    const std::vector<std::string> entries = m_form.ListEntries(list);
    // The remembered name can be absent from the list, for instance when nothing but "none" was
    // chosen since opening or when the entry was deleted from the catalogue. The thickness is then
    // judged under the present choice.
    const auto insulated = std::find(entries.begin(), entries.end(), m_insulations[line]);
    if (insulated == entries.end())
        return m_form.CheckLimits({edit}, false);
    // Saved before the trial choice so that an accepted thickness leaves the form as it was. On a
    // refusal the restore is skipped on purpose: under the insulation the edit counts again and
    // can be corrected.
    const std::vector<forms::ChoiceState> engineers = m_form.Choices();
    m_form.Choose({list, int(insulated - entries.begin())});
    if (!m_form.CheckLimits({edit}, false))
        return false;
    m_form.RestoreChoices(engineers);
    return true;
}

// The diameter must be accepted before the wall is compared with it, because its SI value is
// dereferenced next.
bool PipesLogic::CheckDiameterAndThickness(int line) {
    const forms::FieldNumber shown = ShownDiameter(line);
    if (!AcceptDiameter(m_form, PipeControl(line, kDiameterRow), shown,
                        *Pipe(line).FindRealVariable("ExtDiameter")))
        return false;
    const double diameter = *shown.Si();
    const int edit = PipeControl(line, kThicknessRow);
    // The thickness as it will be stored; its limits refused any other text.
    const std::optional<double> thickness = m_form.ReadNumber(edit).Si();
    // Both numbers are SI. For an outer diameter of 0.02 the wall must stay below 0.01: 0.009
    // passes, and 0.01 itself is refused because the bore would be zero.
    if (!thickness || *thickness < 0.5 * diameter)
        return true;
    framework::ShowLimitMessage(kThicknessTooLarge, 0.5 * diameter, auxiliary::kUnitLength);
    m_form.Focus(edit);
    return false;
}

// Expects the checks of OnOk to have passed: it asks nothing and has no way to refuse halfway.
void PipesLogic::StoreLine(int line) {
    components::CPipe& pipe = Pipe(line);
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    std::vector<int> edits;
    for (const PipeRow row : kEditRows)
        edits.push_back(PipeControl(line, row));
    m_form.StoreValues(edits);

    const std::string material = m_form.Text(PipeControl(line, kMaterialRow));
    pipe.FindStringVariable("Material")->SetDisplayValue(material, units);
    // A name the catalogue lacks (an empty catalogue) keeps the properties.
    if (const components::CMaterial* record =
            components::theMaterialList != nullptr ? components::theMaterialList->Find(material) : nullptr) {
        // The pipe keeps its own copies of the material's properties. They are copied even if the
        // name is unchanged, so an entry edited through "Modify Material" reaches the pipe on Ok.
        CopyProperty(*record, "ThermalConductivity", pipe, "ThermalConductivity");
        CopyProperty(*record, "SupRugosity", pipe, "SupRugosity");
    }
    const std::string insulation = m_form.Text(PipeControl(line, kInsulationRow));
    pipe.FindStringVariable("Insulation")->SetDisplayValue(insulation, units);
    if (const components::CInsulation* record =
            components::theInsulationList != nullptr ? components::theInsulationList->Find(insulation) : nullptr)
        CopyProperty(*record, "ThermalConductivity", pipe, "InsThermalConductivity");

    pipe.FindStringVariable("ExtHeatTransf")
        ->SetDisplayValue(m_form.Text(PipeControl(line, kHeatTransferModeRow)), units);

    framework::CRealVariable& diameter = *pipe.FindRealVariable("ExtDiameter");
    // Read the same way as in the check, so the value stored is the one that was judged. A field
    // without a value leaves the stored diameter alone.
    if (const std::optional<double> shown =
            ShownStandardSize(m_form, PipeControl(line, kDiameterRow), *m_sizes, diameter).Si())
        diameter.SetValue(*shown);
}

void PipesLogic::SaveCatalogues() {
    // A catalogue that is null is skipped, so its file is not written. The two files are saved
    // independently of each other.
    if (components::theMaterialList != nullptr)
        components::SaveCatalogue(*components::theMaterialList, components::kMaterialsFileName);
    if (components::theInsulationList != nullptr)
        components::SaveCatalogue(*components::theInsulationList, components::kInsulationsFileName);
}

bool PipesLogic::OnOk() {
    if (!CheckAllLimits())
        return false;
    // The three lines are all judged before the first is stored. Storing inside this loop would
    // leave the suction pipe changed when the liquid line is refused.
    for (int line = 0; line < kPipeLines; ++line)
        if (!CheckDiameterAndThickness(line))
            return false;
    std::vector<int> outOfView;
    for (int line = 0; line < kPipeLines; ++line) {
        if (!JudgeUninsulatedThickness(line))
            return false;
        // The insulation thickness is left out because JudgeUninsulatedThickness has just dealt
        // with it, under the insulation remembered for its line.
        for (const PipeRow row : kEditRows)
            if (row != kInsulationThicknessRow)
                outOfView.push_back(PipeControl(line, row));
    }
    if (!m_form.JudgeOutOfView(false, {}, outOfView))
        return false;
    // From here on nothing can refuse, so the three pipes are stored together.
    for (int line = 0; line < kPipeLines; ++line)
        StoreLine(line);
    SaveCatalogues();
    return true;
}

void PipesLogic::OnCancel() { SaveCatalogues(); }

}  // namespace compressor
