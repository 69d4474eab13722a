#pragma once

// What the constant-efficiencies dialog (CCompDefConsEffDlg) does, without
// its widgets: the two modes (constant efficiencies, or one catalogue point)
// from `CEConstantCompressor`, the checks of Ok and the stores. The modes
// and the rating conditions are the option rows of comp_def_cons_eff_form.h
// (catalogue_area.h says what they show): the form makes the choices, and
// shows a named condition's values here. The compressor changes only on Ok
// (or "Save Compressor", which stores as Ok does); Cancel puts it back as
// the dialog found it, what "Save Compressor" stored included. What was
// typed under the mode not chosen is judged by that mode's own checks, the
// catalogue point's included, in its own view, and stored with the rest.
// The controls are reached through forms::FormWindow.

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

class CompDefConsEffLogic {
public:
    // Both must outlive the logic.
    CompDefConsEffLogic(forms::FormWindow& form, const fluids::CRefrigerantDatabase& refrigerants);

    // Keeps the compressor (which must outlive the logic) and the parametric
    // flag, keeps the compressor for Cancel, then opens: the captions and
    // units, both lists, the edits, the mode and, with the parametric flag,
    // the locks: each efficiency edit while its variable is varied, and
    // both options while either is.
    void OnInitDialog(components::CCompressor& compressor, bool parametric);

    // The mode's checks: the two efficiencies; or the catalogue's limits and
    // consistency; then the soft questions; then what was typed under the
    // other mode or "User Defined", judged in its own view by the same
    // checks. True when Ok may store.
    bool CheckInputs();
    // All eight edits whatever the mode (a named condition's values for the
    // four rating variables), the two list texts, the mode (0 or 1).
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
