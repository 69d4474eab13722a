#pragma once

// What the coil dialog (CCoilDialog) does, without its widgets: a finned
// round-tube coil of the type "Coil" defined freely (geometry, tube and
// fins with their materials, flow arrangement, working mode, enhancement
// factors), its distributor through the pressure-loss dialog and its
// correlations through the correlations dialog. The options and boxes write
// nothing until Ok: a fin spacing typed under pitch or density stays with
// the one it was typed for (FormWindow::BindOption). Ok checks every value
// it stores (a spacing kept for the choice not in view too), stores, writes
// the materials catalogue and asks about correlations the new working mode
// does not allow; Cancel writes the materials catalogue and copies the
// snapshot back, undoing what the sub-dialogs stored. The controls are those
// of coil_form.h.

#include <string>
#include <vector>

#include "dialogs/exchangers/exchanger_type_entry.h"
#include "forms/variable_text.h"
#include "framework/comparison_predicates.h"

namespace components {
class CHeatExchanger;
}

namespace framework {
class CRealVariable;
}

namespace appcore {
class DocumentFiles;
}

namespace forms {
class FormWindow;
struct TypedValue;
}  // namespace forms

namespace exchangers {

// The dialogs the coil dialog opens, each run modally; they return its
// result.
class CoilDialogs {
public:
    virtual ~CoilDialogs() = default;
    // The coil pressure-loss dialog; `evaporator` not 0: the inlet side.
    virtual int PressureLosses(components::CHeatExchanger& exchanger, int evaporator, bool parametric) = 0;
    // The materials dialog over the program's catalogue (mode 1 add, 2
    // modify), with the material to choose on opening.
    virtual int Materials(int mode, const std::string& name) = 0;
    virtual int Correlations(components::CHeatExchanger& exchanger) = 0;
};

// The materials catalogue's file, in the current folder (the program's
// bin folder).
inline constexpr const char* kMaterialsFile = "ListaMateriales.bin";

class CoilLogic {
public:
    // All must outlive the logic; the entry is entered before OnInitDialog.
    // `sizes`: the working cycle's standard tube sizes.
    CoilLogic(forms::FormWindow& form, const ExchangerTypeEntry& entry,
              const std::vector<framework::DiameterEntry>& sizes, CoilDialogs& dialogs);

    // The opening after the pictures: working mode, flow, edits, capillary
    // rule, sizes, materials, options, units, the parametric rule.
    void OnInitDialog();
    // Hint 0 or 1 fixes the role (both options disabled); hint 2 shows
    // `Type` and lets it be changed unless the exchanger is the cycle's
    // current evaporator or condenser (case ignored).
    void ApplyWorkingModeHint();
    void OnCondenser();
    void OnEvaporator();
    void OnCoCurrent();
    void OnCounterCurrent();
    // The distributor's controls: the factor while the coil has one, and
    // the label of its side (a condenser's outlet, an evaporator's inlet);
    // then the parametric rule.
    void ApplyCapillaryRule();
    // With the parametric flag: what the parametric study varies cannot be
    // edited.
    void ApplyParametricRule();
    // An arrow of an enhancement factor's up-down.
    void OnStep(int arrows, int delta);
    // A size chosen: its wall thickness into the tube thickness.
    void OnDiameterSelected();
    // Pitch or density: the edit shows the one chosen, without conversion;
    // what was typed for the other stays with it.
    void OnFinSpacingSelected();
    // "Add", "Add Fin Material", "Modify", "Modify Fin Material": the
    // materials dialog, then both material boxes refilled.
    void OnMaterials(int button);
    void OnDefinePressureLosses();
    // `Type`, `CoilInnerSurface` and `CoilFinType` written, then the
    // correlations dialog.
    void OnDefineCorrelations();
    // The checks of Ok in order: the geometry's limits, no more circuits than
    // tubes (rows times tubes per row), the outer diameter's range, the
    // thickness's limits and a bore left, the fins' and factors' limits, the
    // soft limits asked, then a spacing typed under the choice not in view.
    // True when the values may be stored.
    bool CheckInputs();
    void StoreValues();
    // Checks, stores, the materials file, the correlations question; true
    // when the dialog ends with Ok.
    bool OnOk();
    // The materials file; the exchanger as the dialog found it.
    void OnCancel();
    // "Save Heat Exchanger": Ok's checks and stores, then the file.
    void OnSaveHeatExchanger(appcore::DocumentFiles& files);

private:
    components::CHeatExchanger& Exchanger() const;
    void ShowRole(int option);
    void ShowFlow(int option);
    void BindFinSpacing();
    // Chooses pitch or density for a spacing typed under it; its edit.
    int ShowTypedSpacing(const forms::TypedValue& value);
    // False, with the circuits' limit message, when they are more than the
    // tubes.
    bool CircuitsFitTheTubes(std::string& message) const;
    void FillMaterials(int list, const std::string& text);
    void StoreMaterial(int list, const char* nameKey, const char* conductivityKey, const char* roughnessKey);
    void SaveMaterials();
    forms::FieldNumber TypedDiameter();

    forms::FormWindow& m_form;
    const ExchangerTypeEntry& m_entry;
    const std::vector<framework::DiameterEntry>& m_sizes;
    CoilDialogs& m_dialogs;
};

}  // namespace exchangers
