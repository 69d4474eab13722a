#pragma once

// What the constant-efficiencies dialog (CCompDefConsEffDlg) does, without
// its widgets: the two modes (constant efficiencies, or one catalogue point)
// from `CEConstantCompressor` with the controls each enables, the selected
// rating condition shown in the four rating edits, the checks of Ok and the
// stores. The compressor changes only on Ok (or "Save Compressor", which
// stores as Ok does); the mode and condition choices change only controls.
// An edit the other mode disables keeps what was typed in it: Ok judges it
// by its variable's limits, choosing its mode again when it is refused, and
// stores it with the rest. The controls are those of comp_def_cons_eff_form.h,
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

class CompDefConsEffLogic {
public:
    // Both must outlive the logic.
    CompDefConsEffLogic(forms::FormWindow& form, const fluids::CRefrigerantDatabase& refrigerants);

    // Keeps the compressor (which must outlive the logic) and the parametric
    // flag, then opens: the captions and units, both lists, the edits, the
    // mode and, with the parametric flag, the locks: each efficiency edit
    // while its variable is varied, and both options while either is.
    void OnInitDialog(components::CCompressor& compressor, bool parametric);

    // The clicks of the two options: the mode and the controls it enables.
    void OnConstant();
    void OnCatalogue();
    // The selection of the conditions list, applied to the rating edits.
    void OnSelChangeCondition();

    // The mode's checks: the two efficiencies; or the catalogue's limits and
    // consistency (CheckCatalogue); then the soft questions; then the limits
    // of what was typed in the other mode's edits. True when Ok may store.
    bool CheckInputs();
    // All eight edits whatever the mode, the two list texts, the mode (0 or
    // 1).
    void StoreValues();
    // CheckInputs, then StoreValues; true when the dialog may end with Ok.
    bool OnOk();
    // "Save Compressor": Ok's checks and stores, then the file.
    void OnSaveCompressor(appcore::DocumentFiles& files);

private:
    void ShowMode(int option);

    forms::FormWindow& m_form;
    const fluids::CRefrigerantDatabase& m_refrigerants;
    components::CCompressor* m_compressor = nullptr;
    bool m_parametric = false;
};

}  // namespace compressor
