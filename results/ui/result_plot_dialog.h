#pragma once

// "Plot Variables": one result variable against another over the cases of a
// result set. Each side has a tree of groups and the list of the chosen
// group's plottable variables; "Plot" shows the graph and keeps the dialog
// open for another choice.

#include <memory>

#include "desktop/ui/calyx_dialog.h"
#include "results/result_plot_logic.h"

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace framework {
class CResultsSet;
}

namespace results {

class CDialogResultPlot : public ui::CalyxDialog {
    Q_OBJECT
public:
    explicit CDialogResultPlot(QWidget* parent = nullptr);
    ~CDialogResultPlot() override;

    // Builds the dialog over the set (not owned) and runs it modally.
    int Run(const framework::CResultsSet* set);
    // The initialisation: both trees filled, their first items selected.
    void OnInitDialog(const framework::CResultsSet& set);

    std::string helpTopic() const override { return "::/6.1.htm"; }

    // "Plot" with the lists' selections.
    void OnPlot();

    QTreeWidget* XTree() const { return m_xTree; }
    QTreeWidget* YTree() const { return m_yTree; }
    QListWidget* XList() const { return m_xList; }
    QListWidget* YList() const { return m_yList; }

private:
    void OnTreeSelection(QTreeWidget* tree, ResultPlotLogic::Side& side, QListWidget* list);

    std::unique_ptr<ResultPlotLogic> m_logic;
    QTreeWidget* m_xTree;
    QTreeWidget* m_yTree;
    QListWidget* m_xList;
    QListWidget* m_yList;
};

}  // namespace results
