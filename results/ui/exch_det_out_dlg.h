#pragma once

// The "Detailed" window of a heat exchanger: the zone's variables along the
// exchanger in a grid, up to four of them (a zone, a variable and a case
// each) plotted against position, the chart's scales, and printing. The
// logic lives in ExchangerDetailLogic; the view mirrors it in its controls,
// named "c<id>" after the controls of the form.

#include <QWidget>
#include <array>
#include <memory>

#include "desktop/charts/chart_view.h"
#include "desktop/shell/document_opener.h"
#include "results/exchanger_detail_logic.h"
#include "results/ui/detail_view_commands.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace controls {
class CMsflexgrid1;
class CNumericEdit;
}  // namespace controls

namespace framework {
class CResultsNode;
}

namespace shell {
class CDocument;
}

namespace results {

class CExchDetOutDlg : public QWidget, public DetailViewCommands, public shell::UpdatableView {
    Q_OBJECT
public:
    explicit CExchDetOutDlg(shell::CDocument& document, QWidget* parent = nullptr);
    ~CExchDetOutDlg() override;

    // Takes the node and the title over from the document and loads them.
    void OnUpdate() override;

    // The command route's, not QWidget::isEnabled().
    using DetailViewCommands::isEnabled;

    // The handlers of the controls.
    void OnZone(int zone);
    void OnSelectVariable();
    void OnAddGraphic();
    void OnDeleteGraphic();
    void OnDeleteAll();
    void OnApplyScales();
    void OnDefaultScales();
    // An up-down beside the edit reported `delta`.
    void OnScaleSpin(ScaleEdit edit, int delta);
    void OnPrintResults();
    void OnPrintGraph();

    const ExchangerDetailLogic& Logic() const { return m_logic; }

protected:
    void CopyGrid() override;
    void PrintReport() override { OnPrintResults(); }
    QWidget* ViewToClose() override { return this; }
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void RefreshGraphList();
    void showZoneState();
    void showScales();
    void readScales();
    controls::CNumericEdit* scaleEdit(ScaleEdit edit) const;

    shell::CDocument& m_document;
    std::unique_ptr<framework::CResultsNode> m_node;
    std::string m_title;
    charts::DialogPlaceholders m_placeholders{this};
    ExchangerDetailLogic m_logic;

    std::array<QRadioButton*, kZoneCount> m_zones{};
    QComboBox* m_variables = nullptr;
    controls::CMsflexgrid1* m_values = nullptr;
    controls::CMsflexgrid1* m_curves = nullptr;
    std::array<controls::CNumericEdit*, 4> m_scaleEdits{};
    std::vector<QWidget*> m_scaleControls;
    QPushButton* m_apply = nullptr;
    QGroupBox* m_chartPlace = nullptr;
    QGroupBox* m_printArea = nullptr;
    bool m_filling = false;
};

}  // namespace results
