#include "dialogs/exchangers/ui/correlations_dialog.h"

#include <cassert>

#include "components/correlations_database.h"
#include "dialogs/exchangers/correlations_form.h"

namespace exchangers {

CCorrelationsDialog::CCorrelationsDialog(QWidget* parent)
    : controls::FormDialog(kCorrelationsForm, QString::fromLatin1(kCorrelationsCaption), parent), m_logic(Form()) {
    setObjectName(QStringLiteral("CCorrelationsDialog"));
    for (const CorrelationSelection& selection : kCorrelationSelections)
        Form().OnSelectionChanged(selection.list, [this] { m_logic.UpdateEditStates(); });
}

CCorrelationsDialog::~CCorrelationsDialog() = default;

int CCorrelationsDialog::Define(components::CHeatExchanger* exchanger) {
    Open(exchanger);
    return runModal();
}

void CCorrelationsDialog::Open(components::CHeatExchanger* exchanger) {
    assert(components::theCorrelationsDatabase != nullptr && "the start-up loads the correlations catalogue");
    m_logic.OnInitDialog(*exchanger, *components::theCorrelationsDatabase);
}

std::string CCorrelationsDialog::helpTopic() const { return kCorrelationsHelpTopic; }

bool CCorrelationsDialog::OnOk() { return m_logic.OnOk(); }

void CCorrelationsDialog::OnCancel() { m_logic.OnCancel(); }

}  // namespace exchangers
