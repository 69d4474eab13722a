#pragma once

// The base of the exchanger-type dialogs (coil, round-tube plate-fin coil,
// constant temperature, micro-channel): a dialog built from its form table
// (controls::FormDialog: Ok ends with 1, Cancel, Escape and the close box
// with 2) that keeps the entry of ExchangerTypeEntry and is run by Define.
// Cancel, Escape and the close box put back what the dialog kept when it
// opened (FormWindow::KeepForCancel); the definition dialog that opens it
// returns the exchanger to what it was just before it ran the type dialog
// whenever that does not end with 1.

#include <string>

#include "desktop/controls/form_dialog.h"
#include "desktop/ui/chooser_document_files.h"
#include "dialogs/exchangers/exchanger_type_entry.h"

namespace exchangers {

class CExchangerTypeDlg : public controls::FormDialog {
    Q_OBJECT
public:
    // The entry of every type dialog: keeps the arguments (a null name is
    // an empty one until Define returns), opens the dialog (OnInitDialog)
    // and runs it modally through the dialog runner. Returns forms::kIdOk
    // or forms::kIdCancel.
    int Define(components::CHeatExchanger* exchanger, int hint, std::string* evaporatorName,
               std::string* condenserName, bool parametric);
    // Define without the modal run, for a dialog that is shown and driven
    // otherwise (the gallery).
    void Open(components::CHeatExchanger* exchanger, int hint, std::string* evaporatorName,
              std::string* condenserName, bool parametric);

protected:
    CExchangerTypeDlg(const forms::Form& form, const QString& caption, QWidget* parent);

    ExchangerTypeEntry& Entry() { return m_entry; }
    // What "Save Heat Exchanger" asks for its file.
    appcore::DocumentFiles& Files() { return m_files; }
    // The dialog's own opening, once the entry is kept.
    virtual void OnInitDialog() = 0;

private:
    ExchangerTypeEntry m_entry;
    ui::ChooserDocumentFiles m_files;
};

}  // namespace exchangers
