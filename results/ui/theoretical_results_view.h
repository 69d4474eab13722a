#pragma once

// The view of the "Theoretical Results" window: the theoretical-cycle
// results of "theores.txt" (current folder) in one grid of variables by
// cases; a double click on a variable's label plots it over the cases. The
// program registers the window but nothing in it opens one.

#include <QWidget>
#include <memory>
#include <string>

#include "appcore/command_target.h"
#include "results/theoretical_results.h"

namespace controls {
class CMsflexgrid1;
}
namespace shell {
class CDocument;
}

namespace results {

class CTheoreticalResultsDlg : public QWidget, public appcore::CommandTarget {
    Q_OBJECT
public:
    explicit CTheoreticalResultsDlg(shell::CDocument& document, QWidget* parent = nullptr);
    ~CTheoreticalResultsDlg() override;

    // Reads the file and fills the grid (layout 1); a file that cannot be
    // read shows message 1007 and leaves the grid as it was made.
    void OnInitialUpdate(const std::string& path = "theores.txt");
    // The grid's double click: the row plot of the selected label.
    void OnDblClickGrid();

    controls::CMsflexgrid1& Grid() const { return *m_grid; }
    const CTheoreticalResults* Results() const { return m_results.get(); }

    // The toolbar's Close.
    bool handles(int id) const override;
    bool isEnabled(int id) const override;
    void execute(int id) override;

private:
    controls::CMsflexgrid1* m_grid;
    std::unique_ptr<CTheoreticalResults> m_results;
};

// The plot a row gives, shown: message 1105 when refused, else the graph
// data filled and the graph dialog run.
void ShowTheoreticalRowPlot(const TheoreticalRowPlotRequest& request, QWidget* parent);

}  // namespace results
