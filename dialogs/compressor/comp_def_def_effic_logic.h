#pragma once

// What the default-efficiencies dialog (CCompDefDefEffic) does, without its
// widgets: the compressor types listed by label, `DEType` selecting by key
// without regard to case, the picture of the selected position shown alone,
// and Ok storing the selected type's key. Nothing but `DEType` changes, and
// only on Ok. The controls are those of comp_def_def_effic_form.h, reached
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

    // Keeps the compressor (which must outlive the logic), lists the types
    // and selects the one whose key equals `DEType` without regard to case
    // (none for an empty or unknown key), with its picture; shows the
    // caption of `DEType`.
    void OnInitDialog(components::CCompressor& compressor);
    // The picture of the selected position, the others hidden; none without
    // a selection.
    void OnSelChangeType();
    // 5108 without a selection (false); otherwise the selected type's key
    // into `DEType` (true).
    bool OnOk();

private:
    forms::FormWindow& m_form;
    components::CCompressor* m_compressor = nullptr;
};

}  // namespace compressor
