/*
 * Checks what was typed for a compressor, stores it and decides whether the dialog may end.
 * OnInitDialog has to come first, since the compressor and list pointers are null until then.
 * Typed text reaches the compressor only in StoreValues, which OnOk and OnModel call once Validate
 * has passed; a loaded file goes the other way, replacing the compressor and then refilling the
 * edits. A handler that returns false leaves the dialog open.
 */
#include "dialogs/compressor/compressor_def_logic.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "appcore/component_files.h"
#include "appcore/document_files.h"
#include "components/compressor.h"
#include "cycle/real_cycle_lists.h"
#include "dialogs/compressor/compressor_def_form.h"
#include "forms/arrow_steps.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace compressor {
using namespace compressor::compressor_def_form;

namespace {

constexpr int kBlankTitle = 5100;
constexpr int kTitleInUse = 5106;
constexpr int kTitleChanged = 5107;
constexpr int kDeleteWhileParametric = 5027;
constexpr int kConfirmDelete = 5102;
constexpr const char* kLastCompressorQuestion =
    "If you delete the last Compressor, any parametric study concerning Compressors will be lost.\n"
    "Do you want to continue?";

// The limit checks' order, and the stores' (after the title).
const std::vector<int> kCheckOrder = {kDisplacementEdit, kOilVolumeEdit,      kNominalSpeedEdit,
                                      kHeatLossesEdit,   kOilCirculationEdit, kScaleFactorEdit};
// Holds the same six edits as kCheckOrder in another order. An edit added to one list belongs in
// the other too, or it would be stored unchecked or checked and never stored.
const std::vector<int> kStoreOrder = {kDisplacementEdit,   kHeatLossesEdit, kNominalSpeedEdit,
                                      kOilCirculationEdit, kOilVolumeEdit,  kScaleFactorEdit};

// True for an empty text as well, since all_of holds on an empty range. The unsigned char
// parameter matters: isspace is undefined for the negative values a plain char can have.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// With limits 0 to 100, a value of 150 and delta 1 is first brought down to 100 and gives 99.99;
// 0.01 with delta 1 would reach 0, which is not above the lower limit, so it stays 0.01.
double StepScaleFactor(double value, double lower, double upper, int delta) {
    return forms::StepValue(forms::kFactorStepsAboveLowerLimit, value, lower, upper, delta);
}

CompressorDefLogic::CompressorDefLogic(forms::FormWindow& form, CompressorModelDialogs& models,
                                       appcore::DocumentFiles& files)
    : m_form(form), m_models(models), m_files(files) {}

void CompressorDefLogic::OnInitDialog(components::CCompressor& compressor, cycle::CCompressorList& list,
                                      bool parametric, const std::string& refrigerant, int modify) {
    m_compressor = &compressor;
    m_list = &list;
    m_parametric = parametric;
    m_refrigerant = refrigerant;
    m_modify = modify;
    // Must precede any store or load, because OnModel and OnLoadCompressor write to this same
    // compressor while the dialog is open.
    m_form.KeepForCancel(compressor);
    forms::ShowVariables(m_form, kCompressorDefForm, compressor, framework::CurrentUnitSystems());
    BindEdits();
    ShowModel();

    const framework::CConfiguration& configuration = framework::CurrentConfiguration();
    m_form.SetShown(kDetailedButton, configuration.SHOWDETAILEDCOMP == 1);
    m_form.SetShown(kSinglePointButton, configuration.SHOWSINGLEPOINTCOMP == 1);

    if (parametric) {
        for (const int edit : kCheckOrder)
            m_form.DisableIfVaried(edit);
        // The arrows have no variable of their own, so they follow their edit; left enabled, they
        // could still step a locked scale factor.
        m_form.SetEnabled(kScaleFactorArrows, m_form.IsEnabled(kScaleFactorEdit));
        m_form.SetEnabled(kConstantButton, true);
        // Either of the two being varied is enough to lock three model buttons; only the constant
        // one stays usable.
        const bool efficienciesVaried =
            compressor.FindRealVariable("CECompEff")->varied || compressor.FindRealVariable("CEVolumetEff")->varied;
        for (const int button : {kSinglePointButton, kDefaultButton, kDetailedButton})
            m_form.SetEnabled(button, !efficienciesVaried);
    }
    ShowMembership();
}

void CompressorDefLogic::BindEdits() { forms::BindValues(m_form, kCompressorDefForm, *m_compressor); }

void CompressorDefLogic::ShowModel() {
    const framework::CIntegerVariable& model = *m_compressor->FindIntegerVariable("CETipoCompresor");
    // The displayed number is the index into kModelBoxes: 2 shows and checks c1126 and hides the
    // other three. -1 passes the range check but matches no index, so all four boxes are hidden.
    const int shown = framework::CurrentUnitSystems().IntToDisplay(model.value, model.unitKind);
    // A value of no model leaves the boxes as they are.
    if (shown < -1 || shown >= static_cast<int>(kModelBoxes.size()))
        return;
    for (int i = 0; i < static_cast<int>(kModelBoxes.size()); ++i) {
        m_form.SetShown(kModelBoxes[std::size_t(i)], i == shown);
        m_form.SetChecked(kModelBoxes[std::size_t(i)], i == shown);
    }
}

// Goes by the compressor's stored name, not the typed title. A new compressor without a name is
// normally no member, so it can be loaded but not accepted or deleted.
void CompressorDefLogic::ShowMembership() {
    const bool member = m_list->Contains(m_compressor->GetName());
    m_form.SetShown(forms::kIdOk, member);
    m_form.SetEnabled(kLoadCompressorButton, !member);
    m_form.SetShown(kDeleteButton, member);
}

bool CompressorDefLogic::CheckTitle() {
    const std::string title = m_form.Text(kTitleEdit);
    if (Blank(title)) {
        framework::ShowErrorMessage(kBlankTitle);
        m_form.FocusAndSelect(kTitleEdit);
        return false;
    }
    components::CCompressor* found = nullptr;
    if (!m_list->Find(title, &found))
        return true;
    // When modifying, "beta" typed for the compressor "Beta" finds the compressor itself and
    // passes, so a change of case is allowed. When adding, a loaded compressor may carry a
    // member's name, so even its own name counts as taken.
    const bool own = framework::CompareNoCase(found->GetName(), m_compressor->GetName()) == 0;
    if (!own || m_modify == 0) {
        framework::ShowErrorMessage(kTitleInUse);
        return false;
    }
    return true;
}

bool CompressorDefLogic::Validate() { return CheckTitle() && m_form.CheckLimits(kCheckOrder, m_parametric); }

void CompressorDefLogic::StoreValues() {
    m_form.Store(kTitleEdit);
    for (const int edit : kStoreOrder)
        m_form.Store(edit);
}

bool CompressorDefLogic::OnOk() {
    if (!m_form.IsShown(forms::kIdOk) || !Validate())
        return false;
    StoreValues();
    return true;
}

bool CompressorDefLogic::OnModel(int model) {
    if (!Validate())
        return false;
    framework::CIntegerVariable& variable = *m_compressor->FindIntegerVariable("CETipoCompresor");
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    const int previous = units.IntToDisplay(variable.value, variable.unitKind);
    // Set before the model's dialog runs, so that the dialog finds its own model in the
    // compressor.
    variable.SetValue(units.IntFromDisplay(model, variable.unitKind));
    StoreValues();
    // Stays 0 when the detailed dialog is not opened, which then counts as not accepted.
    int result = 0;
    switch (model) {
        case kConstantModel:
            result = m_models.ConstantEfficiencies(*m_compressor, m_parametric);
            break;
        case kSinglePointModel:
            result = m_models.SinglePoint(*m_compressor, m_parametric);
            break;
        case kDefaultModel:
            result = m_models.DefaultEfficiencies(*m_compressor);
            break;
        default: {
            // The numbers just checked and stored, as the engineer reads them;
            // without them (an edit the program left empty) the model's
            // dialog has nothing to work from and does not open.
            const std::optional<double> displacement = m_form.ReadNumber(kDisplacementEdit).Display();
            const std::optional<double> speed = m_form.ReadNumber(kNominalSpeedEdit).Display();
            if (displacement && speed)
                result = m_models.DetailedEfficiencies(*m_compressor, *displacement, *speed, m_refrigerant,
                                                       m_modify == 1 ? 1 : 0);
            break;
        }
    }
    if (result == 1)
        return true;
    // Only the model number goes back. The title and data stored above stay in the compressor, and
    // the boxes need no redraw because they were never changed.
    variable.SetValue(units.IntFromDisplay(previous, variable.unitKind));
    return false;
}

void CompressorDefLogic::OnModelBox(int box) { m_form.SetChecked(box, true); }

void CompressorDefLogic::OnLoadCompressor() {
    const std::string path = appcore::ChooseComponentFileToOpen(m_files, appcore::CompressorFileType());
    if (path.empty())
        return;

    // A file that cannot be read leaves the compressor untouched, never
    // with the defaults of "Aux".
    components::CCompressor loaded("Aux");
    if (!appcore::LoadComponentFile(loaded, path))
        return;
    m_compressor->CopyFrom(loaded);
    BindEdits();
    ShowModel();
    // ShowMembership is not used here: it would hide "&Ok" again for a loaded compressor whose
    // name is not in the list. Disabling the load button allows one load per opening.
    m_form.SetShown(forms::kIdOk, true);
    m_form.SetEnabled(kLoadCompressorButton, false);
}

bool CompressorDefLogic::OnDelete() {
    // An exact comparison, unlike CheckTitle: "beta" for "Beta" is refused. The removal below goes
    // by the stored name, so the title on screen has to be the same.
    if (m_form.Text(kTitleEdit) != m_compressor->GetName()) {
        framework::ShowErrorMessage(kTitleChanged);
        return false;
    }
    if (m_parametric) {
        std::vector<framework::VariableEntry> varied;
        m_compressor->GetParametricVariables(varied);
        if (!varied.empty()) {
            framework::ShowErrorMessage(kDeleteWhileParametric);
            return false;
        }
    }
    if (framework::AskQuestion(kConfirmDelete) != framework::kIdYes)
        return false;
    if (m_list->GetCount() == 1 &&
        framework::CurrentPresenter().AskYesNo(framework::CurrentConfiguration().PROGRAMTITLE,
                                               kLastCompressorQuestion) != framework::kIdYes)
        return false;
    return m_list->Remove(m_compressor->GetName());
}

void CompressorDefLogic::OnScaleFactorStep(int delta) {
    const auto& limits =
        dynamic_cast<const framework::CLimitedRealVariable&>(*m_compressor->FindRealVariable("CompScaleFactor"));
    // A text that is no number steps from 0.
    const double value = m_form.ReadNumber(kScaleFactorEdit).OrZeroForPreview();
    // Only the edit's text changes here; the compressor receives the new factor when the edits are
    // next stored.
    m_form.ShowNumber(kScaleFactorEdit, forms::WrittenNumber{platform::formatFixed(
                                            StepScaleFactor(value, limits.hardMin, limits.hardMax, delta), 2)});
}

}  // namespace compressor
