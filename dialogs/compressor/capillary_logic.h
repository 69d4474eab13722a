#pragma once

// What the capillary-tube dialog (CCapillaryDialog) does, without its
// widgets: the method list by key, the roughness and heat-exchange options
// from their codes, the checks of Ok and the stores. The options are the
// option rows of capillary_form.h: the form makes the choices (a choice
// changes no variable and keeps what was typed), and "Copper" and
// "Aluminium" show their own roughness here. The component changes only on
// an accepted Ok; Cancel puts it back as the dialog found it. The controls
// are reached through forms::FormWindow.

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
    // keeps the tube for Cancel, then opens: the method list (the method
    // whose key equals the stored one exactly selected, else none), the
    // options from `CapTubeRugosityDef` and `Type` with what they show and
    // enable, the edits and their units, and, with the parametric flag, the
    // locks of the varied geometry.
    void OnInitDialog(components::CCapillaryTube& capillary, bool parametric);

    // The hard limits of the diameter, the length, the number of tubes, the
    // roughness while its edit is enabled and both diabatic lengths even
    // while disabled, then the soft questions; then a roughness typed under
    // a no longer chosen option that a material does not replace, in its own
    // view. True when Ok may store.
    bool CheckInputs();
    // The stores in the dialog's order: the geometry, the roughness (the
    // material's while one is chosen) and its code, `Type` (0 or 1), both
    // lengths, the key of the method shown (kept when no label equals the
    // list's text).
    void StoreValues();
    // CheckInputs, then StoreValues; true when the dialog may end with Ok.
    bool OnOk();

private:
    void ShowMaterialRoughness(double roughness_m);

    forms::FormWindow& m_form;
    components::CCapillaryTube* m_capillary = nullptr;
    bool m_parametric = false;
};

}  // namespace compressor
