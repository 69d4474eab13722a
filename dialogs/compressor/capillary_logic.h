#pragma once

// What the capillary-tube dialog (CCapillaryDialog) does, without its
// widgets: the method list by key, the roughness and heat-exchange options
// from their codes with the edits they enable, the checks of Ok and the
// stores. The component changes only on an accepted Ok; the options' clicks
// change no variable and no edit's text. The controls are those of
// capillary_form.h, reached through forms::FormWindow.

namespace components {
class CCapillaryTube;
}

namespace forms {
class FormWindow;
}

namespace compressor {

class CapillaryLogic {
public:
    // The form must outlive the logic.
    explicit CapillaryLogic(forms::FormWindow& form);

    // Keeps the tube (which must outlive the logic) and the parametric flag,
    // then opens: the method list (the method whose key equals the stored
    // one exactly selected, else none), the options and enable states from
    // `CapTubeRugosityDef` and `Type`, the edits and their units, and, with
    // the parametric flag, the locks of the varied geometry.
    void OnInitDialog(components::CCapillaryTube& capillary, bool parametric);

    // The clicks of the five options; each sets every state of its group.
    void OnCopper();
    void OnAluminium();
    void OnOwnRoughness();
    void OnAdiabatic();
    void OnDiabatic();

    // The hard limits of the diameter, the length, the number of tubes, the
    // roughness while its edit is enabled and both diabatic lengths even
    // while disabled, then the soft questions. True when Ok may store.
    bool CheckInputs();
    // The stores in the dialog's order: the geometry, the roughness and its
    // code, `Type` (0 or 1), both lengths, the key of the method shown (kept
    // when no label equals the list's text).
    void StoreValues();
    // CheckInputs, then StoreValues; true when the dialog may end with Ok.
    bool OnOk();

private:
    void ShowRoughness(int option);
    void ShowHeatExchange(int option);

    forms::FormWindow& m_form;
    components::CCapillaryTube* m_capillary = nullptr;
    bool m_parametric = false;
};

}  // namespace compressor
