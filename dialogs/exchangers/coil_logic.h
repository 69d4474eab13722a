#pragma once

// What the coil dialog (CCoilDialog) does, without its widgets: a finned
// round-tube coil of the type "Coil" defined freely (geometry, tube and
// fins with their materials, flow arrangement, working mode, enhancement
// factors), its distributor through the pressure-loss dialog and its
// correlations through the correlations dialog. The options are the form's
// rows (coil_form.h) and write nothing until Ok: a fin spacing typed as a
// pitch or a density stays with the one it was typed for. Ok checks what is
// in view, judges a spacing typed under the choice not in view in its own
// view, stores, writes the materials catalogue and asks about correlations
// the new working mode does not allow. Cancel writes the materials
// catalogue; the form then puts the exchanger back as the dialog found it,
// undoing what the sub-dialogs stored too. The controls are those of
// coil_form.h.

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
}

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

    // The opening after the pictures: the exchanger kept for Cancel, working
    // mode, flow, edits, sizes, materials, options, units, the capillary and
    // parametric rules. A working mode or flow chosen later shows its
    // picture; a working mode, the distributor's label of its side.
    void OnInitDialog();
    // Hint 0 or 1 fixes the role (both options disabled); hint 2 shows
    // `Type` and lets it be changed unless the exchanger is the cycle's
    // current evaporator or condenser (case ignored).
    void ApplyWorkingModeHint();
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
    // soft limits asked, then a spacing typed under the choice not in view,
    // judged in its view (which the choices then show again). True when the
    // values may be stored.
    bool CheckInputs();
    // Every edit what it shows, a spacing typed under the choice not in view
    // as typed; the options, lists and materials.
    void StoreValues();
    // Checks, stores, the materials file, the correlations question; true
    // when the dialog ends with Ok.
    bool OnOk();
    // Cancel, Escape or the close box: the materials file, so that what the
    // materials dialog added or changed survives. The form puts the exchanger
    // back.
    void OnCancel();
    // "Save Heat Exchanger": Ok's checks and stores, then the file.
    void OnSaveHeatExchanger(appcore::DocumentFiles& files);

private:
    components::CHeatExchanger& Exchanger() const;
    // The unit of the spacing shown: a pitch's length, or fins per inch.
    void ShowFinSpacingUnit();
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
