#pragma once

// The graph dialog: shows the plot held in the graph data (graph_data.h) and
// lets the user change the X and Y scales, go back to the default scales,
// print the graph and close. Callers fill the graph data, construct the
// dialog and run it with DoModal.

#include <memory>
#include <optional>
#include <string>

#include "charts/graph_dialog_logic.h"
#include "desktop/ui/calyx_dialog.h"

namespace controls {
class CNumericEdit;
class UpDown;
}  // namespace controls

namespace charts {

class CDialogGraph : public ui::CalyxDialog {
    Q_OBJECT
public:
    explicit CDialogGraph(QWidget* parent = nullptr);
    ~CDialogGraph() override;

    // Checks the graph data and builds the graph, the scale edits, the legend
    // and the caption. False when a check failed: its message was shown and
    // the dialog ended with result 0 (the caption is set all the same).
    bool OnInitDialog();
    // OnInitDialog, then the modal run through the dialog runner; 0 when the
    // data were refused.
    int DoModal();

    std::string helpTopic() const override { return "::/8.htm"; }

    const CDialogGraphLogic& logic() const { return *m_logic; }
    controls::CNumericEdit* edit(ScaleEdit which) const;
    controls::UpDown* upDown(ScaleEdit which) const;

    // The commands.
    void OnApply();
    void OnDefaultScales();
    void OnPrint();
    void OnDeltaPos(ScaleEdit which, int delta);

private:
    // The number the edit's text reads as whole; none when it is refused
    // or empty.
    std::optional<double> EditValue(ScaleEdit which) const;
    void SetEditValue(ScaleEdit which, double value);

    std::unique_ptr<CDialogGraphLogic> m_logic;
    controls::CNumericEdit* m_edits[4] = {};
    controls::UpDown* m_upDowns[4] = {};
    QWidget* m_chartArea = nullptr;
    QWidget* m_legendArea = nullptr;
    bool m_restoring = false;
};

}  // namespace charts
