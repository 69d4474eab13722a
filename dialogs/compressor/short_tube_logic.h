#pragma once

// What the short-tube dialog (CShortTubeDialog) does, without its widgets:
// the method list on its first entry whatever the tube holds, the edits,
// the checks of Ok and the stores. The component changes only on an
// accepted Ok, which always writes the key of the method shown; Cancel
// leaves it as the dialog found it (kept when it opened). The
// controls are those of short_tube_form.h, reached through forms::FormWindow.

namespace components {
class CShortTube;
}

namespace forms {
class FormWindow;
}

namespace compressor {

class ShortTubeLogic {
public:
    // The form must outlive the logic.
    explicit ShortTubeLogic(forms::FormWindow& form);

    // Keeps the tube (which must outlive the logic) and the parametric flag,
    // keeps the tube for Cancel, then opens: the method list on its first entry, the edits and their
    // units, and, with the parametric flag, the locks of varied variables.
    void OnInitDialog(components::CShortTube& shortTube, bool parametric);

    // The limits of the diameter, then of the length (the first hard limit
    // ends the check), then the soft questions. True when Ok may store.
    bool CheckInputs();
    // Both edits, then the key of the method shown.
    void StoreValues();
    // CheckInputs, then StoreValues; true when the dialog may end with Ok.
    bool OnOk();

private:
    forms::FormWindow& m_form;
    components::CShortTube* m_shortTube = nullptr;
    bool m_parametric = false;
};

}  // namespace compressor
