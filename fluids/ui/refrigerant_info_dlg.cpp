/*
 * Builds the dialog's controls from a form table and, for a name the database holds, has the logic
 * fill them before the dialog runs modally.
 */
#include "fluids/ui/refrigerant_info_dlg.h"

#include "fluids/refrigerant_database.h"
#include "fluids/refrigerant_info_form.h"

namespace fluids {
using namespace fluids::refrigerant_info_form;

CRefrigerantInfoDlg::CRefrigerantInfoDlg(const CRefrigerantDatabase& database, const framework::CUnitSystems& units,
                                         QWidget* parent)
    : CalyxDialog(parent), m_database(database), m_form(*this, kRefrigerantInfoForm), m_logic(m_form, units) {
    setObjectName(QStringLiteral("CRefrigerantInfoDlg"));
    setWindowTitle(QStringLiteral("Refrigerant Info"));
    setMinimumSize(m_form.Size());
    resize(m_form.Size());
    m_form.OnClicked(kInfoOkButton, [this] { accept(); });
}

int CRefrigerantInfoDlg::ShowRefrigerant(const std::string& name) {
    const auto found = m_database.FindOrdered(name);
    if (found == m_database.GetRefrigerants().end())
        return QDialog::Rejected;
    Fill(**found);
    return runModal();
}

}  // namespace fluids
