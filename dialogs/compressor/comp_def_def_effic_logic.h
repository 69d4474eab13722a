#pragma once

// What the default-efficiencies dialog (CCompDefDefEffic) does, without its
// widgets: the compressor types listed by label, `DEType` selecting by key
// without regard to case, and Ok storing the selected type's key. The
// picture of each position is an option row of the form's table: the form
// shows the one of the position chosen alone. Nothing but `DEType` changes,
// and only on Ok; Cancel leaves the compressor as the dialog found it. The
// controls are those of comp_def_def_effic_form.h, reached
// through forms::FormWindow.

namespace components {
class CCompressor;
}

namespace forms {
class FormWindow;
}

namespace compressor {

// Error 5108: Ok without a type selected.
inline constexpr int kNoCompressorType = 5108;

class CompDefDefEfficLogic {
public:
    // The form must outlive the logic.
    explicit CompDefDefEfficLogic(forms::FormWindow& form);

    // Keeps the compressor (which must outlive the logic) and keeps it for
    // Cancel, lists the types and selects the one whose key equals `DEType`
    // without regard to case (none for an empty or unknown key), with its
    // picture; shows the caption of `DEType`.
    void OnInitDialog(components::CCompressor& compressor);
    // 5108 without a selection (false); otherwise the selected type's key
    // into `DEType` (true).
    bool OnOk();

private:
    forms::FormWindow& m_form;
    components::CCompressor* m_compressor = nullptr;
};

}  // namespace compressor
