#pragma once

// The short-tube dialog ("Short tube Definition", dialog 221), opened by the
// working-cycle window for its short tube: the controls of short_tube_form.h
// over ShortTubeLogic, with the drawing of the tube in its line. Ok (also
// Enter) ends with 1 once the checks pass and the tube holds the new values;
// Cancel, Escape and the close box end with 2 and leave the tube as it was.

#include <string>

#include "desktop/controls/form_dialog.h"
#include "dialogs/compressor/short_tube_logic.h"

namespace compressor {

class CShortTubeDialog : public controls::FormDialog {
    Q_OBJECT
public:
    explicit CShortTubeDialog(QWidget* parent = nullptr);
    ~CShortTubeDialog() override;

    // Keeps the tube (not owned) and the parametric flag, opens the dialog
    // and runs it modally through the dialog runner. Returns forms::kIdOk or
    // forms::kIdCancel.
    virtual int Define(components::CShortTube* shortTube, bool parametric);
    // Define without the modal run (the gallery).
    void Open(components::CShortTube* shortTube, bool parametric);

    std::string helpTopic() const override;

protected:
    bool OnOk() override;

private:
    ShortTubeLogic m_logic;
};

}  // namespace compressor
