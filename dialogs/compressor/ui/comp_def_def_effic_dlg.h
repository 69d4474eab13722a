#pragma once

// The default-efficiencies dialog ("Default Efficiencies", dialog 153),
// opened by the compressor definition dialog: the controls of
// comp_def_def_effic_form.h over CompDefDefEfficLogic, with a drawing of
// each compressor type. "&Ok" (also Enter) ends with 1 once a type is chosen
// and stored in `DEType`; Cancel, Escape and the close box end with 2 and
// store nothing.

#include <string>

#include "desktop/controls/form_dialog.h"
#include "dialogs/compressor/comp_def_def_effic_logic.h"

namespace compressor {

class CCompDefDefEffic : public controls::FormDialog {
    Q_OBJECT
public:
    explicit CCompDefDefEffic(QWidget* parent = nullptr);
    ~CCompDefDefEffic() override;

    // Keeps the compressor (not owned), opens the dialog and runs it
    // modally through the dialog runner. Returns forms::kIdOk or forms::kIdCancel.
    virtual int Define(components::CCompressor* compressor);
    // Define without the modal run (the gallery).
    void Open(components::CCompressor* compressor);

    std::string helpTopic() const override;

protected:
    bool OnOk() override;

private:
    CompDefDefEfficLogic m_logic;
};

}  // namespace compressor
