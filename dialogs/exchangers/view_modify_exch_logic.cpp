#include "dialogs/exchangers/view_modify_exch_logic.h"

#include "components/heat_exchanger.h"
#include "cycle/real_cycle_lists.h"
#include "dialogs/exchangers/view_modify_exch_form.h"
#include "forms/form_window.h"
#include "forms/list_items.h"
#include "framework/messages.h"
#include "framework/named_variable.h"

namespace exchangers {
using namespace exchangers::view_modify_exch_form;

namespace {

constexpr int kNoExchangerChosen = 5022;

}  // namespace

ViewModifyExchLogic::ViewModifyExchLogic(forms::FormWindow& form, ExchangerModifyDialog& dialog)
    : m_form(form), m_dialog(dialog) {}

ViewModifyExchLogic::~ViewModifyExchLogic() = default;

void ViewModifyExchLogic::OnInitDialog(const ExchangerChoice& choice) {
    m_choice = choice;
    forms::ListItems names;
    m_choice.exchangers->FillComboBox(names);
    m_form.FillList(kChooserExchangerList, names.Texts(), -1);
}

bool ViewModifyExchLogic::OnModify() {
    const std::string name = m_form.Text(kChooserExchangerList);
    const components::CHeatExchanger* listed = name.empty() ? nullptr : m_choice.exchangers->Find(name);
    if (listed == nullptr) {
        framework::ShowErrorMessage(kNoExchangerChosen);
        return false;
    }
    auto copy = std::make_unique<components::CHeatExchanger>("");
    copy->CopyFrom(*listed);
    const int type = copy->FindIntegerVariable("Type")->value;
    if (m_dialog.Modify(*copy, *m_choice.exchangers, m_choice.evaporatorName, m_choice.condenserName, type,
                        m_choice.parametric, *m_choice.sizes) != 1)
        return false;
    *m_choice.chosenNameOut = name;
    *m_choice.copyOut = std::move(copy);
    return true;
}

}  // namespace exchangers
