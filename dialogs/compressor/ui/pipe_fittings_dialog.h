#pragma once

// The pipe fittings dialog ("Pipe Accesories", dialog 159), opened by the
// pipes dialog for one line's pipe: the controls of pipe_fittings_form.h
// over AccesoriesPDLogic. Ok ends with 1 once the counts pass their checks
// and the pipe holds the counts, flags and recomputed loss; Cancel, Escape
// and the close box end with 2 and leave the pipe as it was.

#include <string>

#include "desktop/controls/form_dialog.h"
#include "dialogs/compressor/pipe_fittings_logic.h"

namespace compressor {

class CAccesoriesPDDlg : public controls::FormDialog {
    Q_OBJECT
public:
    explicit CAccesoriesPDDlg(QWidget* parent = nullptr);
    ~CAccesoriesPDDlg() override;

    // Keeps the pipe (not owned), opens the dialog and runs it modally
    // through the dialog runner. Returns forms::kIdOk or forms::kIdCancel.
    virtual int Define(components::CPipe* pipe);
    // Define without the modal run (the gallery).
    void Open(components::CPipe* pipe);

    std::string helpTopic() const override;

protected:
    bool OnOk() override;

private:
    AccesoriesPDLogic m_logic;
};

}  // namespace compressor
