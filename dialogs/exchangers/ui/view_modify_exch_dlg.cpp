/*
 * Runs the exchanger chooser: the logic object works on the form's controls, and the button
 * handler here ends the dialog once the logic reports an accepted edit. Define passes the caller's
 * arguments to the logic through Open and then runs the dialog, so Open has to come before any
 * run. The chooser is itself an ExchangerModifyDialog: with no other one given, the logic calls
 * back into Modify here, which opens a CHeatExchangerDlg over the copy.
 */
#include "dialogs/exchangers/ui/view_modify_exch_dlg.h"

#include "dialogs/exchangers/ui/heat_exchanger_dlg.h"
#include "dialogs/exchangers/view_modify_exch_form.h"

namespace exchangers {
using namespace exchangers::view_modify_exch_form;

CViewModifyExchDlg::CViewModifyExchDlg(QWidget* parent) : CViewModifyExchDlg(nullptr, parent) {}

CViewModifyExchDlg::CViewModifyExchDlg(ExchangerModifyDialog& dialog, QWidget* parent)
    : CViewModifyExchDlg(&dialog, parent) {}

// m_dialog is declared before m_logic and so is set first; swapping the two members would have
// m_logic built from an uninitialized pointer.
CViewModifyExchDlg::CViewModifyExchDlg(ExchangerModifyDialog* dialog, QWidget* parent)
    : controls::FormDialog(kViewModifyExchForm, QString::fromLatin1(kViewModifyExchCaption), parent),
      // Without one given, the program's definition dialog (this object, now
      // that its construction has begun).
      m_dialog(dialog != nullptr ? dialog : this),
      m_logic(Form(), *m_dialog) {
    setObjectName(QStringLiteral("CViewModifyExchDlg"));
    Form().OnClicked(kChooserModifyButton, [this] {
        // When OnModify returns false the chooser stays open for another choice.
        if (m_logic.OnModify())
            done(forms::kIdOk);
    });
}

CViewModifyExchDlg::~CViewModifyExchDlg() = default;

int CViewModifyExchDlg::Define(std::unique_ptr<components::CHeatExchanger>& copyOut,
                               cycle::CExchangerList* exchangers, std::string* chosenNameOut, bool parametric,
                               std::string* evaporatorName, std::string* condenserName,
                               const std::vector<framework::DiameterEntry>* sizes) {
    Open(copyOut, exchangers, chosenNameOut, parametric, evaporatorName, condenserName, sizes);
    return runModal();
}

void CViewModifyExchDlg::Open(std::unique_ptr<components::CHeatExchanger>& copyOut,
                              cycle::CExchangerList* exchangers, std::string* chosenNameOut, bool parametric,
                              std::string* evaporatorName, std::string* condenserName,
                              const std::vector<framework::DiameterEntry>* sizes) {
    // The logic gets the address of the caller's copyOut, not a copy of it, so the caller's
    // pointer must stay in place until the run ends.
    m_logic.OnInitDialog(
        ExchangerChoice{&copyOut, exchangers, chosenNameOut, parametric, evaporatorName, condenserName, sizes});
}

std::string CViewModifyExchDlg::helpTopic() const { return kViewModifyExchHelpTopic; }

int CViewModifyExchDlg::Modify(components::CHeatExchanger& copy, cycle::CExchangerList& exchangers,
                               std::string* evaporatorName, std::string* condenserName, int type, bool parametric,
                               const std::vector<framework::DiameterEntry>& sizes) {
    CHeatExchangerDlg dialog;
    return dialog.Modify(&copy, exchangers, evaporatorName, condenserName, type, parametric, sizes);
}

}  // namespace exchangers
