#pragma once

// The single-point dialog ("Single Point Adjustment", dialog 152),
// opened by the compressor definition dialog: the controls of
// comp_def_sing_point_form.h over CompDefSingPointLogic. "&Ok" (also Enter) ends
// with 1 once the checks pass and the compressor holds the new values;
// Cancel, Escape and the close box end with 2 and leave the compressor as
// the dialog found it ("Save Compressor" writes its file, but what it
// stored is undone).

#include <string>

#include "desktop/controls/form_dialog.h"
#include "desktop/ui/chooser_document_files.h"
#include "dialogs/compressor/comp_def_sing_point_logic.h"
#include "fluids/refrigerant_database.h"

namespace compressor {

class CCompDefSingPointDlg : public controls::FormDialog {
    Q_OBJECT
public:
    // The refrigerants listed are the database's (which must outlive the
    // dialog).
    explicit CCompDefSingPointDlg(QWidget* parent = nullptr,
                                const fluids::CRefrigerantDatabase& refrigerants = fluids::theRefrigerantDatabase);
    ~CCompDefSingPointDlg() override;

    // Keeps the compressor (not owned) and the parametric flag, opens the
    // dialog and runs it modally through the dialog runner. Returns
    // forms::kIdOk or forms::kIdCancel.
    virtual int Define(components::CCompressor* compressor, bool parametric);
    // Define without the modal run (the gallery).
    void Open(components::CCompressor* compressor, bool parametric);

    std::string helpTopic() const override;

protected:
    bool OnOk() override;

private:
    CompDefSingPointLogic m_logic;
    ui::ChooserDocumentFiles m_files;
};

}  // namespace compressor
