/*
 * Shows result tables as grids, one to a page or several behind inner tabs, and turns keys and
 * double clicks on them into actions. A grid page sends its grid's keys through PreTranslateKeys,
 * keeps Escape to itself and plots the selected row on a double click. The tabbed page builds one
 * grid page per table of its node, passes their help requests on as its own, and closes the view
 * frame around it when it is rejected.
 */
#include "results/ui/results_grid_pages.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/controls/flex_grid.h"
#include "desktop/controls/page_tab_ctrl.h"
#include "desktop/shell/view_frame.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/result_table.h"
#include "results/row_plot.h"
#include "results/ui/plot_runner.h"

namespace results {

namespace {

// The type test comes first because only key events may be cast. Modifiers are not looked at, so
// Shift+Escape counts as well.
bool isEscape(const QEvent* event) {
    return (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
           static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

}  // namespace

CResultsOneGridDlg::CResultsOneGridDlg(const framework::CResultTable* table, QWidget* parent)
    : QDialog(parent), m_table(table), m_grid(new controls::CMsflexgrid1(this)) {
    setObjectName(QStringLiteral("resultsOneGrid"));
    m_grid->setObjectName(QStringLiteral("c1171"));
    // The case grid sizes its columns at 85 twips per character, the width
    // of the small dialog font that results were always shown in.
    QFont small = m_grid->font();
    small.setPointSize(8);
    m_grid->setFont(small);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    // The cases are written in the units current at construction; this class does not refill the
    // grid afterwards, while OnRowPlot reads the units anew.
    if (m_table != nullptr)
        m_table->ShowCasesInGrid(*m_grid, framework::CurrentUnitSystems());
    m_grid->installEventFilter(this);
    connect(m_grid, &controls::CMsflexgrid1::DblClick, this, &CResultsOneGridDlg::OnRowPlot);
    connect(m_grid, &controls::CMsflexgrid1::KeyDown, this, [this](int key, int) {
        if (key == controls::kVkF1)
            emit helpRequested();
    });
}

bool CResultsOneGridDlg::eventFilter(QObject* watched, QEvent* event) {
    // The grid's keys pass the grid's own filter first (Ctrl+C copies).
    if (watched == m_grid && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        m_grid->PreTranslateKeys(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool CResultsOneGridDlg::event(QEvent* event) {
    // Escape stays in the page: it neither closes the page nor reaches the
    // main window's Close.
    if (isEscape(event)) {
        // Accepting the shortcut offer makes Qt deliver Escape as a key press instead of firing a
        // shortcut. That key press comes through here too and ends here, before QDialog could act
        // on it.
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

void CResultsOneGridDlg::OnRowPlot() {
    if (m_table == nullptr)
        return;
    const GridSelection selection{m_grid->GetRow(), m_grid->GetCol(), m_grid->GetRowSel(), m_grid->GetColSel()};
    // The row must lie in the grid, and there must be at least one column, because the row's label
    // is read from column 0 next.
    if (selection.row < 0 || selection.row >= m_grid->GetRows() || m_grid->GetCols() < 1)
        return;
    const framework::CResultVariable* variable =
        RowPlotVariable(*m_table, selection, m_grid->GetTextMatrix(selection.row, 0));
    // No variable belongs to the selection, so there is nothing to plot and no message is shown.
    if (variable == nullptr)
        return;
    // A refused plot ends with the message, so its request does not reach ShowPlot.
    const RowPlot plot = BuildRowPlot(*variable, framework::CurrentUnitSystems(), m_table);
    if (plot.refused) {
        framework::ShowErrorMessage(1105);
        return;
    }
    ShowPlot(plot.request, this);
}

CResultsSomeGridDlg::CResultsSomeGridDlg(const framework::CResultsNode& node, QWidget* parent)
    : QDialog(parent), m_tabs(new controls::CPageTabCtrl(this)) {
    setObjectName(QStringLiteral("resultsSomeGrid"));
    m_tabs->setObjectName(QStringLiteral("c1239"));
    // The form's OK and Cancel exist but are never shown.
    for (const auto& [text, name] : {std::pair{"OK", "c1"}, std::pair{"Cancel", "c2"}}) {
        auto* button = new QPushButton(QString::fromLatin1(text), this);
        button->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default unless told otherwise; turning this off keeps
        // the dialog from making a hidden button its default.
        button->setAutoDefault(false);
        button->hide();
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    const auto& tables = node.GetTables();
    // Pages and captions are filled in table order, so tab i shows table i. InitPages comes last,
    // when each slot has its page.
    const auto pageSlots = m_tabs->AllocatePages(static_cast<int>(tables.size()));
    std::vector<std::string> captions;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        // The page keeps a plain pointer to the table and uses it again for row plots, so the
        // node's tables must outlive the page's use.
        auto* page = new CResultsOneGridDlg(tables[i].get());
        connect(page, &CResultsOneGridDlg::helpRequested, this, &CResultsSomeGridDlg::helpRequested);
        pageSlots[i] = page;
        captions.push_back(tables[i]->GetTitle());
    }
    m_tabs->InitPages(captions);
}

CResultsOneGridDlg* CResultsSomeGridDlg::PageInFront() const {
    // Gives null when the current tab holds no one-grid page, so callers must check the result.
    return qobject_cast<CResultsOneGridDlg*>(m_tabs->GetPage(m_tabs->GetCurrentPage()));
}

bool CResultsSomeGridDlg::event(QEvent* event) {
    // Escape that reaches this page (its tabs have the focus) is its Cancel,
    // not the main window's Close.
    if (event->type() == QEvent::ShortcutOverride && isEscape(event)) {
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

void CResultsSomeGridDlg::reject() {
    QDialog::reject();
    shell::CloseViewFrame(this);
}

}  // namespace results
