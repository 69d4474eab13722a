#pragma once

// "Refrigerants": the refrigerant of each case of a parametric study, chosen
// from the database, case 1 first.

#include <memory>
#include <string>
#include <vector>

#include "desktop/ui/calyx_dialog.h"
#include "studies/parametric_refrigerant_list.h"

class QListWidget;
class QPushButton;

namespace fluids {
class CRefrigerantDatabase;
}

namespace studies {

class CParametricsRefrigerantDlg : public ui::CalyxDialog {
public:
    explicit CParametricsRefrigerantDlg(const fluids::CRefrigerantDatabase& database, QWidget* parent = nullptr);
    ~CParametricsRefrigerantDlg() override;

    // Shows the case texts (one per case) and runs the dialog modally. On OK
    // the texts become the chosen names in order, possibly fewer than the
    // cases or none; on Cancel they stay as they were.
    int Run(std::vector<std::string>& texts);
    // The dialog's start on the case texts, without running it.
    void Open(const std::vector<std::string>& texts);

    std::string helpTopic() const override { return "::/5.1.htm"; }

private:
    void Refresh();

    const fluids::CRefrigerantDatabase& m_database;
    std::unique_ptr<ParametricRefrigerantList> m_list;
    QListWidget* m_available;
    QListWidget* m_chosen;
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_change;
};

}  // namespace studies
