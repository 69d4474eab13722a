#pragma once

// "Refrigerant Info": one refrigerant of the database with its composition,
// molar mass, working limits and critical properties in the given unit
// system. It edits nothing. The controls of refrigerant_info_form.h over
// RefrigerantInfoLogic.

#include <string>

#include "desktop/controls/qt_form_window.h"
#include "desktop/ui/calyx_dialog.h"
#include "fluids/refrigerant_info_logic.h"

namespace framework {
class CUnitSystems;
}

namespace fluids {

class CRefrigerant;
class CRefrigerantDatabase;

class CRefrigerantInfoDlg : public ui::CalyxDialog {
public:
    CRefrigerantInfoDlg(const CRefrigerantDatabase& database, const framework::CUnitSystems& units,
                        QWidget* parent = nullptr);

    // Looks the name up in the database; a name it does not hold shows
    // nothing (QDialog::Rejected). Otherwise fills the rows and runs the
    // dialog modally.
    int ShowRefrigerant(const std::string& name);
    // Fills the rows for a refrigerant without running the dialog.
    void Fill(const CRefrigerant& refrigerant) { m_logic.Show(refrigerant); }

    std::string helpTopic() const override { return "::/7.htm"; }

private:
    const CRefrigerantDatabase& m_database;
    controls::QtFormWindow m_form;
    RefrigerantInfoLogic m_logic;
};

}  // namespace fluids
