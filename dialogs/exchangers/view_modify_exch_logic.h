#pragma once

// What the exchanger chooser (CViewModifyExchDlg) does, without its
// widgets: the user picks one exchanger of the working cycle's list and
// "Modify" opens the definition dialog on a fresh copy of it. The chooser
// never changes the list. An accepted definition dialog hands the copy and
// the chosen name (the list's, even when the copy was renamed) back and ends
// the chooser with 1; a cancelled one leaves it open, and its copy is
// deleted, so that the next "Modify" starts again from the list's
// exchanger. The controls are those of view_modify_exch_form.h.

#include <memory>
#include <string>
#include <vector>

#include "framework/comparison_predicates.h"

namespace components {
class CHeatExchanger;
}

namespace cycle {
class CExchangerList;
}  // namespace cycle

namespace forms {
class FormWindow;
}

namespace exchangers {

// The definition dialog's Modify, run modally: 1 accepted.
class ExchangerModifyDialog {
public:
    virtual ~ExchangerModifyDialog() = default;
    virtual int Modify(components::CHeatExchanger& copy, cycle::CExchangerList& exchangers,
                       std::string* evaporatorName, std::string* condenserName, int type, bool parametric,
                       const std::vector<framework::DiameterEntry>& sizes) = 0;
};

// What the chooser is given, all the caller's: where the accepted copy and
// the chosen name go, the list (only read), the parametric flag, the
// current evaporator and condenser names and the tube sizes, passed on.
struct ExchangerChoice {
    std::unique_ptr<components::CHeatExchanger>* copyOut = nullptr;
    cycle::CExchangerList* exchangers = nullptr;
    std::string* chosenNameOut = nullptr;
    bool parametric = false;
    std::string* evaporatorName = nullptr;
    std::string* condenserName = nullptr;
    const std::vector<framework::DiameterEntry>* sizes = nullptr;
};

class ViewModifyExchLogic {
public:
    // Both must outlive the logic.
    ViewModifyExchLogic(forms::FormWindow& form, ExchangerModifyDialog& dialog);
    ~ViewModifyExchLogic();
    ViewModifyExchLogic(const ViewModifyExchLogic&) = delete;
    ViewModifyExchLogic& operator=(const ViewModifyExchLogic&) = delete;

    // Over the caller's choice (all of it must outlive the opening): the
    // list's names, none selected.
    void OnInitDialog(const ExchangerChoice& choice);
    // 5022 without a name chosen; else the definition dialog on a new copy.
    // True when the chooser ends with 1.
    bool OnModify();

private:
    forms::FormWindow& m_form;
    ExchangerModifyDialog& m_dialog;
    ExchangerChoice m_choice{};
};

}  // namespace exchangers
