#pragma once

// What the single-point dialog (CCompDefSingPointDlg) does, without its
// widgets: the compressor's type by key, the form of the point (efficiencies
// at a pressure ratio, or one catalogue point) from `SPEffComp` with the
// controls each enables, the selected rating condition shown in the four
// rating edits, the checks of Ok and the stores. No edit is locked for a
// varied variable; the limit checks skip those. The compressor changes only
// on Ok (or "Save Compressor", which stores as Ok does). An edit the other
// form disables keeps what was typed in it: Ok judges it by its variable's
// limits, choosing its form again when it is refused, and stores it with the
// rest. The controls are those of comp_def_sing_point_form.h, reached
// through forms::FormWindow.

namespace components {
class CCompressor;
}

namespace fluids {
class CRefrigerantDatabase;
}

namespace appcore {
class DocumentFiles;
}

namespace forms {
class FormWindow;
}

namespace compressor {

class CompDefSingPointLogic {
public:
    // Both must outlive the logic.
    CompDefSingPointLogic(forms::FormWindow& form, const fluids::CRefrigerantDatabase& refrigerants);

    // Keeps the compressor (which must outlive the logic) and the parametric
    // flag, then opens: the captions and units, the type list (the type
    // whose key equals `SPType` without regard to case selected, else none),
    // the refrigerant and conditions lists, the edits and the form.
    void OnInitDialog(components::CCompressor& compressor, bool parametric);

    // The clicks of the two options (in different groups): each unchecks
    // the other and enables its form's controls.
    void OnPressureRatio();
    void OnCatalogue();
    // The selection of the conditions list, applied to the rating edits.
    void OnSelChangeCondition();

    // The form's checks: the three pressure-ratio edits; or the catalogue's
    // limits and consistency (CheckCatalogue); then the soft questions; then
    // the limits of what was typed in the other form's edits. True when Ok
    // may store.
    bool CheckInputs();
    // All nine edits whatever their state, the refrigerant and condition
    // texts, the key of the type shown (`SPType` kept without one), the form
    // (0 or 1).
    void StoreValues();
    // CheckInputs, then StoreValues; true when the dialog may end with Ok.
    bool OnOk();
    // "Save Compressor": Ok's checks and stores, then the file.
    void OnSaveCompressor(appcore::DocumentFiles& files);

private:
    void ShowForm(int option);

    forms::FormWindow& m_form;
    const fluids::CRefrigerantDatabase& m_refrigerants;
    components::CCompressor* m_compressor = nullptr;
    bool m_parametric = false;
};

}  // namespace compressor
