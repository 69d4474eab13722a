#pragma once

// The compressor definition dialog ("Compressor Definition", dialog 111),
// opened by the working-cycle window to add or modify a compressor: the
// controls of compressor_def_form.h over CompressorDefLogic, with the four
// model dialogs. Ends with 1 after "&Ok" or an accepted model dialog, with 2
// after Cancel, Escape, the close box or a Delete that removed the
// compressor.

#include <memory>
#include <string>

#include "desktop/controls/form_dialog.h"
#include "desktop/ui/chooser_document_files.h"
#include "dialogs/compressor/compressor_def_logic.h"
#include "fluids/refrigerant_database.h"

namespace compressor {

// The model dialogs of the program, each run through the dialog runner.
class ProgramCompressorModelDialogs : public CompressorModelDialogs {
public:
    explicit ProgramCompressorModelDialogs(const fluids::CRefrigerantDatabase& refrigerants);
    int ConstantEfficiencies(components::CCompressor& compressor, bool parametric) override;
    int SinglePoint(components::CCompressor& compressor, bool parametric) override;
    int DefaultEfficiencies(components::CCompressor& compressor) override;
    int DetailedEfficiencies(components::CCompressor& compressor, double displacement, double nominalSpeed,
                             const std::string& refrigerant, int modify) override;

private:
    const fluids::CRefrigerantDatabase& m_refrigerants;
};

class CCompressorDefDlg : public controls::FormDialog {
    Q_OBJECT
public:
    // The model dialogs list the database's refrigerants (which must
    // outlive the dialog).
    explicit CCompressorDefDlg(QWidget* parent = nullptr,
                               const fluids::CRefrigerantDatabase& refrigerants = fluids::theRefrigerantDatabase);
    ~CCompressorDefDlg() override;

    // Keeps the arguments (not owned), opens the dialog and runs it modally
    // through the dialog runner. modify: 0 add, 1 modify. Returns forms::kIdOk
    // or forms::kIdCancel.
    virtual int Define(components::CCompressor* compressor, cycle::CCompressorList* list, bool parametric,
                       const std::string& refrigerantName, int modify);
    // Define without the modal run (the gallery).
    void Open(components::CCompressor* compressor, cycle::CCompressorList* list, bool parametric,
              const std::string& refrigerantName, int modify);

    std::string helpTopic() const override;

protected:
    bool OnOk() override;

private:
    ProgramCompressorModelDialogs m_models;
    ui::ChooserDocumentFiles m_files;
    CompressorDefLogic m_logic;
};

}  // namespace compressor
