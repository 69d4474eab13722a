#pragma once

// What the single-point dialog (CCompDefSingPointDlg) does, without its
// widgets: the compressor's type by key, the form of the point (efficiencies
// at a pressure ratio, or one catalogue point) from `SPEffComp`, the checks
// of Ok and the stores. The forms and the rating conditions are the option
// rows of comp_def_sing_point_form.h (catalogue_area.h says what they
// show): the form makes the choices, and shows a named condition's values
// here. No edit is locked for a varied variable; the limit checks skip
// those. The compressor changes only on Ok (or "Save Compressor", which
// stores as Ok does); Cancel puts it back as the dialog found it, what
// "Save Compressor" stored included. What was typed under the form not
// chosen is judged by that form's own checks, the catalogue point's
// included, in its own view, and stored with the rest. The controls are
// reached through forms::FormWindow.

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
    // flag, keeps the compressor for Cancel, then opens: the captions and
    // units, the type list (the type whose key equals `SPType` without
    // regard to case selected, else none), the refrigerant and conditions
    // lists, the edits and the form.
    void OnInitDialog(components::CCompressor& compressor, bool parametric);

    // The form's checks: the three pressure-ratio edits; or the catalogue's
    // limits and consistency; then the soft questions; then what was typed
    // under the other form or "User Defined", judged in its own view by the
    // same checks. True when Ok may store.
    bool CheckInputs();
    // All nine edits whatever their state (a named condition's values for
    // the four rating variables), the refrigerant and condition texts, the
    // key of the type shown (`SPType` kept without one), the form (0 or 1).
    void StoreValues();
    // CheckInputs, then StoreValues; true when the dialog may end with Ok.
    bool OnOk();
    // "Save Compressor": Ok's checks and stores, then the file.
    void OnSaveCompressor(appcore::DocumentFiles& files);

private:
    forms::FormWindow& m_form;
    const fluids::CRefrigerantDatabase& m_refrigerants;
    components::CCompressor* m_compressor = nullptr;
    bool m_parametric = false;
};

}  // namespace compressor
