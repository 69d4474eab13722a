#pragma once

// The capillary-tube dialog ("Capillary Tube Definition", dialog 222),
// opened by the working-cycle window for its capillary tube: the controls of
// capillary_form.h over CapillaryLogic. Ok (also Enter) ends with 1 once the
// checks pass and the tube holds the new values; Cancel, Escape and the
// close box end with 2 and leave the tube as it was.

#include <string>

#include "desktop/controls/form_dialog.h"
#include "dialogs/compressor/capillary_logic.h"

namespace compressor {

class CCapillaryDialog : public controls::FormDialog {
    Q_OBJECT
public:
    explicit CCapillaryDialog(QWidget* parent = nullptr);
    ~CCapillaryDialog() override;

    // Keeps the tube (not owned) and the parametric flag, opens the dialog
    // and runs it modally through the dialog runner. Returns forms::kIdOk or
    // forms::kIdCancel.
    virtual int Define(components::CCapillaryTube* capillary, bool parametric);
    // Define without the modal run (the gallery).
    void Open(components::CCapillaryTube* capillary, bool parametric);

    std::string helpTopic() const override;

protected:
    bool OnOk() override;

private:
    CapillaryLogic m_logic;
};

}  // namespace compressor
