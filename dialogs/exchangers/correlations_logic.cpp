#include "dialogs/exchangers/correlations_logic.h"

#include <vector>

#include "components/correlations_database.h"
#include "components/heat_exchanger.h"
#include "dialogs/exchangers/correlations_form.h"
#include "forms/form.h"
#include "forms/form_window.h"
#include "framework/comparison_predicates.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"

namespace exchangers {
using namespace exchangers::correlations_form;

namespace {

constexpr const char* kCorrelationsQuestion =
    "Some correlations are not valid with this working mode. Do you want them to be replaced with the default "
    "ones?";

}  // namespace

bool AcceptCorrelationsForWorkingMode(components::CHeatExchanger& exchanger) {
    const components::CCorrelationsDatabase* correlations = components::theCorrelationsDatabase.get();
    std::vector<int> kinds;
    if (correlations == nullptr || correlations->CheckSelection(exchanger, kinds))
        return true;
    if (framework::CurrentPresenter().AskYesNo(framework::CurrentConfiguration().PROGRAMTITLE,
                                               kCorrelationsQuestion) != framework::kIdYes)
        return false;
    correlations->ResetSelections(exchanger, kinds);
    return true;
}

CorrelationsLogic::CorrelationsLogic(forms::FormWindow& form) : m_form(form) {}

CorrelationsLogic::~CorrelationsLogic() = default;

void CorrelationsLogic::OnInitDialog(components::CHeatExchanger& exchanger,
                                     const components::CCorrelationsDatabase& catalogue) {
    m_exchanger = &exchanger;
    m_catalogue = &catalogue;
    // Cancel undoes the secondary label's change too.
    m_form.KeepForCancel(exchanger);
    std::array<components::CorrelationComboBox*, components::kSelectionKindCount> boxes{};
    for (std::size_t kind = 0; kind < m_items.size(); ++kind) {
        m_items[kind].ResetContent();
        boxes[kind] = &m_items[kind];
    }
    m_catalogue->FillComboBoxes(*m_exchanger, boxes);
    SelectCurrentCorrelations();
    BindEdits();
    m_form.OpenOptions({});  // the rows show no variable of their own
}

void CorrelationsLogic::SelectCurrentCorrelations() {
    for (std::size_t kind = 0; kind < kCorrelationSelections.size(); ++kind) {
        const CorrelationSelection& selection = kCorrelationSelections[kind];
        const std::string name =
            m_catalogue->GetCorrelationName(m_exchanger->FindIntegerVariable(selection.key)->value);
        // An id the catalogue does not know has no name; the empty name
        // would begin every entry and pass a correlation off as chosen.
        const int found = name.empty() ? -1 : framework::FindPrefixIgnoringCase(m_items[kind].Texts(), name, 0);
        m_form.FillList(selection.list, m_items[kind].Texts(), found);
    }
}

void CorrelationsLogic::BindEdits() {
    const bool air = m_exchanger->FindStringVariable("SecondaryFluid")->value == "Air";
    m_exchanger->FindRealVariable("HTCSecLiquid")->SetLabel(air ? "Dry" : "Liquid");
    for (int id : {kHtcSecondarySecondCaption, kHtcSecondarySecondEdit, kHtcSecondarySecondUnit})
        m_form.SetShown(id, air);
    m_form.SetShown(kPdSecondaryCaption, false);
    forms::BindValues(m_form, kCorrelationsForm, *m_exchanger);
    m_form.SetText(kHtcSecondaryFirstCaption, m_exchanger->FindRealVariable("HTCSecLiquid")->GetCaption());
    m_form.SetText(kHtcSecondarySecondCaption, m_exchanger->FindRealVariable("HTCSecVapor")->GetCaption());
}

bool CorrelationsLogic::OnOk() {
    // The constants in the order of their quantities, the second secondary
    // one after the first.
    std::vector<int> constants;
    for (const CorrelationSelection& selection : kCorrelationSelections)
        for (const int edit : selection.edits)
            if (edit != 0)
                constants.push_back(edit);
    std::vector<int> inView;
    for (const int edit : constants)
        if (m_form.IsEnabled(edit) && m_form.IsShown(edit))
            inView.push_back(edit);
    if (!m_form.CheckLimits(inView, false) || !m_form.JudgeOutOfView(false, {}, constants))
        return false;
    m_form.StoreValues(constants);
    for (std::size_t kind = 0; kind < kCorrelationSelections.size(); ++kind) {
        const CorrelationSelection& selection = kCorrelationSelections[kind];
        m_exchanger->FindIntegerVariable(selection.key)
            ->SetValue(m_items[kind].Data(m_form.ListIndex(selection.list)));
    }
    return true;
}

}  // namespace exchangers
