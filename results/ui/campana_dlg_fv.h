#pragma once

// The "Summary" window of a cycle: a pressure-enthalpy sketch with a radio
// button on each of its eleven state points, the case list, and a grid with
// the chosen point (or all points) of the chosen case. The logic lives in
// CycleSummaryLogic; the controls are named "c<id>" after the form's.

#include <QWidget>
#include <array>
#include <memory>

#include "desktop/shell/document_opener.h"
#include "results/cycle_summary_logic.h"
#include "results/ui/detail_view_commands.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace controls {
class CMsflexgrid1;
}

namespace framework {
class CResultsNode;
}

namespace shell {
class CDocument;
}

namespace results {

class PhSketch;

// The radio buttons of the state points, in the order of the points.
inline constexpr std::array<int, 11> kStatePointRadioIds = {1938, 1944, 1949, 1953, 1964, 1467,
                                                            1822, 1958, 1508, 1505, 1502};

class CCampanaDlgFV : public QWidget, public DetailViewCommands, public shell::UpdatableView {
    Q_OBJECT
public:
    explicit CCampanaDlgFV(shell::CDocument& document, QWidget* parent = nullptr);
    ~CCampanaDlgFV() override;

    void OnUpdate() override;

    // The command route's, not QWidget::isEnabled().
    using DetailViewCommands::isEnabled;

    void OnStatePoint(int index);
    void OnSelectCase();
    void OnShowAll();
    void OnPrint();

    const CycleSummaryLogic& Logic() const { return m_logic; }

protected:
    void CopyGrid() override;
    void PrintReport() override { OnPrint(); }
    QWidget* ViewToClose() override { return this; }
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showRadios();

    shell::CDocument& m_document;
    std::unique_ptr<framework::CResultsNode> m_node;
    CycleSummaryLogic m_logic;
    std::array<QRadioButton*, 11> m_radios{};
    QComboBox* m_cases = nullptr;
    controls::CMsflexgrid1* m_grid = nullptr;
    QLabel* m_sketchPlace = nullptr;
    PhSketch* m_sketch = nullptr;
    bool m_filling = false;
};

}  // namespace results
