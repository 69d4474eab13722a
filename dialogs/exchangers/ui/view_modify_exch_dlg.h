#pragma once

// The exchanger chooser ("View/Modify Exchanger"), opened by the working
// cycle's "View/Modify Heat Exchanger": the controls of
// view_modify_exch_form.h over ViewModifyExchLogic, with the definition
// dialog it opens. It ends with forms::kIdOk only after an accepted "Modify";
// Cancel, Escape and the close box end it with forms::kIdCancel; Enter does
// nothing.

#include <memory>
#include <string>
#include <vector>

#include "desktop/controls/form_dialog.h"
#include "dialogs/exchangers/view_modify_exch_logic.h"

namespace exchangers {

class CViewModifyExchDlg : public controls::FormDialog, private ExchangerModifyDialog {
    Q_OBJECT
public:
    // With the program's definition dialog.
    explicit CViewModifyExchDlg(QWidget* parent = nullptr);
    // With the given one (not owned; it must outlive the chooser).
    explicit CViewModifyExchDlg(ExchangerModifyDialog& dialog, QWidget* parent = nullptr);
    ~CViewModifyExchDlg() override;

    // Keeps the arguments (all the caller's; they must outlive the chooser)
    // and runs it modally through the dialog runner. On forms::kIdOk `copyOut`
    // holds the edited copy and `chosenNameOut` the name the list knows it
    // by; otherwise neither is touched.
    int Define(std::unique_ptr<components::CHeatExchanger>& copyOut, cycle::CExchangerList* exchangers,
               std::string* chosenNameOut, bool parametric, std::string* evaporatorName, std::string* condenserName,
               const std::vector<framework::DiameterEntry>* sizes);
    // Define without the modal run (the gallery).
    void Open(std::unique_ptr<components::CHeatExchanger>& copyOut, cycle::CExchangerList* exchangers,
              std::string* chosenNameOut, bool parametric, std::string* evaporatorName, std::string* condenserName,
              const std::vector<framework::DiameterEntry>* sizes);

    std::string helpTopic() const override;

private:
    CViewModifyExchDlg(ExchangerModifyDialog* dialog, QWidget* parent);
    int Modify(components::CHeatExchanger& copy, cycle::CExchangerList& exchangers, std::string* evaporatorName,
               std::string* condenserName, int type, bool parametric,
               const std::vector<framework::DiameterEntry>& sizes) override;

    ExchangerModifyDialog* m_dialog;
    ViewModifyExchLogic m_logic;
};

}  // namespace exchangers
