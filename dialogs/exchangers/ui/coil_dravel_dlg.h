#pragma once

// The round-tube plate-fin coil dialog ("Round Tube Plate Fin HE", dialog
// 151): the controls of coil_dravel_form.h over CoilDravelLogic, on the
// type-dialog base. Cancel puts the exchanger back as the dialog found it. The
// fin-die capability chart opens beside it, modeless, and goes with it. No
// help topic: F1 opens nothing.

#include <QPointer>

#include "dialogs/exchangers/coil_dravel_logic.h"
#include "dialogs/exchangers/ui/exchanger_type_dlg.h"
#include "dialogs/exchangers/ui/picture_dialogs.h"

namespace exchangers {

class CCoilDravelDlg : public CExchangerTypeDlg {
    Q_OBJECT
public:
    explicit CCoilDravelDlg(QWidget* parent = nullptr);
    ~CCoilDravelDlg() override;

    CoilDravelLogic& Logic() { return m_logic; }
    // "Fin Die Capability Chart": the open chart restored and activated, or
    // a new one shown beside the dialog.
    void OnCapabilityChart();

protected:
    void OnInitDialog() override;
    bool OnOk() override;

private:
    CoilDravelLogic m_logic;
    // 1 while the chart exists and was not closed with its "Ok".
    int m_chartOpen = 0;
    QPointer<CCapabilityChartDlg> m_chart;
};

}  // namespace exchangers
