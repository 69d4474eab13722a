#include "dialogs/exchangers/ui/correlations_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <cassert>

#include "components/correlations_database.h"
#include "dialogs/exchangers/correlations_form.h"

namespace exchangers {
using namespace exchangers::correlations_form;

CCorrelationsDialog::CCorrelationsDialog(QWidget* parent)
    : controls::FormDialog(kCorrelationsForm, QString::fromLatin1(kCorrelationsCaption), parent), m_logic(Form()) {
    setObjectName(QStringLiteral("CCorrelationsDialog"));
    // The lists choose through the form's option rows. A name typed in the
    // secondary pressure drop's field chooses no entry, "Constant" neither.
    auto* list = qobject_cast<QComboBox*>(Form().Widget(kPdSecondaryList));
    connect(list->lineEdit(), &QLineEdit::textEdited, this, [this] { Form().ApplyOptions(); });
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

}  // namespace exchangers
