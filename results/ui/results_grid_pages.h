#pragma once

// The pages of the results window. A one-grid page shows one result table
// as a case grid (the linked inputs under a separator row); Enter and Escape
// do nothing on it, Ctrl+C copies the selected cells, a double click on a
// row's label plots that row. A several-grids page holds one one-grid page
// per table of its node behind inner tabs; Escape on its own tabs closes the
// whole results window.

#include <QDialog>

namespace framework {
class CResultTable;
class CResultsNode;
}  // namespace framework

namespace controls {
class CMsflexgrid1;
class CPageTabCtrl;
}  // namespace controls

namespace results {

class CResultsOneGridDlg : public QDialog {
    Q_OBJECT
public:
    // Fills grid c1171 from the table (not owned; null: an empty grid).
    explicit CResultsOneGridDlg(const framework::CResultTable* table, QWidget* parent = nullptr);

    controls::CMsflexgrid1* Grid() const { return m_grid; }
    const framework::CResultTable* Table() const { return m_table; }

    // The row plot of the grid's current cell (the grid's double click).
    void OnRowPlot();

    void accept() override {}
    void reject() override {}

signals:
    // F1 on the grid: the results window shows its help.
    void helpRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const framework::CResultTable* m_table;
    controls::CMsflexgrid1* m_grid;
};

class CResultsSomeGridDlg : public QDialog {
    Q_OBJECT
public:
    // One inner tab per table of the node (not owned), captioned with the
    // table's title.
    explicit CResultsSomeGridDlg(const framework::CResultsNode& node, QWidget* parent = nullptr);

    controls::CPageTabCtrl* Tabs() const { return m_tabs; }
    // The one-grid page of the selected inner tab.
    CResultsOneGridDlg* PageInFront() const;

    void accept() override {}
    // Escape on the page's own tabs: closes the results window around it.
    void reject() override;

signals:
    void helpRequested();

protected:
    bool event(QEvent* event) override;

private:
    controls::CPageTabCtrl* m_tabs;
};

}  // namespace results
