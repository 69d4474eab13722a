#pragma once

// The pipes dialog ("Pipes", dialog 1911), opened by the accessories dialog
// on the working cycle's three pipes: the controls of pipes_form.h over
// PipesLogic, the fittings dialog of each line and the materials and
// insulations catalogue dialogs. Ok (also Enter) ends with 1 once the checks
// pass and the pipes hold the new values; Cancel, Escape and the close box
// end with 2 and put the pipes back as the dialog found them, what a
// fittings dialog stored included. Both end by writing the catalogue files.

#include <string>
#include <vector>

#include "desktop/controls/form_dialog.h"
#include "dialogs/compressor/pipes_logic.h"

namespace compressor {

class CPipesDlg : public controls::FormDialog, private PipesDialogs {
    Q_OBJECT
public:
    explicit CPipesDlg(QWidget* parent = nullptr);
    ~CPipesDlg() override;

    // Keeps the pipes and the sizes (not owned), opens the dialog and runs
    // it modally through the dialog runner. Returns forms::kIdOk or
    // forms::kIdCancel.
    virtual int Define(components::CPipe* suction, components::CPipe* discharge, components::CPipe* liquid,
                       bool parametric, const std::vector<framework::DiameterEntry>* sizes);
    // Define without the modal run (the gallery).
    void Open(components::CPipe* suction, components::CPipe* discharge, components::CPipe* liquid, bool parametric,
              const std::vector<framework::DiameterEntry>* sizes);

    std::string helpTopic() const override;

protected:
    bool OnOk() override;
    void OnCancel() override;

private:
    int Fittings(components::CPipe& pipe) override;
    int Materials(int mode, const std::vector<std::string>& namesInUse) override;
    int Insulations(int mode, const std::vector<std::string>& namesInUse) override;

    PipesLogic m_logic;
};

}  // namespace compressor
