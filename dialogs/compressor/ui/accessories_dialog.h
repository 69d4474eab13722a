#pragma once

// The accessories dialog ("Accesories", dialog 183), opened by the
// working-cycle window on its cycle: the controls of accessories_form.h over
// AccesoriesDefLogic and the pipes dialog behind "Define". Ok (also Enter)
// ends with 1 once the checks pass and the cycle holds the new values;
// Cancel, Escape and the close box end with 2 and leave the cycle as the
// dialog found it, what the pipes dialog stored included. With the
// configuration's SHOWRECUPERATOR 0 the dialog shows only its pipes section,
// the buttons just below it.

#include <string>
#include <vector>

#include "desktop/controls/form_dialog.h"
#include "dialogs/compressor/accessories_logic.h"
#include "fluids/refrigerant_database.h"

namespace compressor {

class CAccesoriesDefDlg : public controls::FormDialog, private AccessoriesDialogs {
    Q_OBJECT
public:
    // The refrigerants of the database fill the refrigerant lists.
    explicit CAccesoriesDefDlg(QWidget* parent = nullptr,
                               const fluids::CRefrigerantDatabase& refrigerants = fluids::theRefrigerantDatabase);
    ~CAccesoriesDefDlg() override;

    // Keeps the cycle (not owned) and the parametric flag (1: the cycle's
    // parametric study is on), opens the dialog and runs it modally through
    // the dialog runner. Returns forms::kIdOk or forms::kIdCancel.
    virtual int Define(cycle::CRealCycle* cycle, int parametric);
    // Define without the modal run (the gallery).
    void Open(cycle::CRealCycle* cycle, int parametric);

    std::string helpTopic() const override;
    QSize sizeHint() const override;

protected:
    bool OnOk() override;

private:
    int Pipes(components::CPipe& suction, components::CPipe& discharge, components::CPipe& liquid, bool parametric,
              const std::vector<framework::DiameterEntry>& sizes) override;
    // Hides the exchanger and valve sections and puts the buttons under the
    // pipes section.
    void CutDown();

    AccesoriesDefLogic m_logic;
    QSize m_cutSize;
};

}  // namespace compressor
