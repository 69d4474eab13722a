/*
 * Lets the user pick an X and a Y variable from two like pairs of tree and list, and plots one
 * against the other. A selection change in a tree goes to OnTreeSelection, which has the logic
 * object choose the table for that side and refills the side's list. OnPlot hands both sides and
 * the selected row numbers back to the logic and passes a resulting request to ShowPlot. The logic
 * object is created by OnInitDialog, which must run before anything can be chosen or plotted.
 */
#include "results/ui/result_plot_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "desktop/ui/qt_text.h"
#include "framework/context.h"
#include "results/ui/plot_runner.h"

namespace results {

namespace {

// The tree and the list arrive as children of the dialog; adding them to the box's layout makes
// the box their parent, so they are deleted with it.
QGroupBox* sideBox(const QString& title, QTreeWidget* tree, QListWidget* list, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QGridLayout(box);
    layout->addWidget(new QLabel(QStringLiteral("Select a group:"), box), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Select a Variable:"), box), 0, 1);
    layout->addWidget(tree, 1, 0);
    layout->addWidget(list, 1, 1);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(true);
    tree->setMinimumSize(220, 230);
    list->setMinimumSize(240, 230);
    return box;
}

// The selected row of a list; -1 without selection.
int selectedRow(const QListWidget* list) {
    // Goes by the selection, not by currentRow(): clearSelection() leaves the current row in
    // place, and a plot would then use a row that is no longer highlighted.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

}  // namespace

CDialogResultPlot::CDialogResultPlot(QWidget* parent)
    : ui::CalyxDialog(parent),
      m_xTree(new QTreeWidget(this)),
      m_yTree(new QTreeWidget(this)),
      m_xList(new QListWidget(this)),
      m_yList(new QListWidget(this)) {
    setObjectName(QStringLiteral("resultPlotDialog"));
    setWindowTitle(QStringLiteral("Plot Variables"));
    m_xTree->setObjectName(QStringLiteral("c1950"));
    m_xList->setObjectName(QStringLiteral("c1352"));
    m_yTree->setObjectName(QStringLiteral("c1955"));
    m_yList->setObjectName(QStringLiteral("c1934"));

    auto* plot = makeButton(QStringLiteral("Plot"), QStringLiteral("c1"), this);
    plot->setDefault(true);
    auto* cancel = makeButton(QStringLiteral("Cancel"), QStringLiteral("c2"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sideBox(QStringLiteral("Select Variable for X-Axis"), m_xTree, m_xList, this));
    layout->addWidget(sideBox(QStringLiteral("Select Variable for Y-Axis"), m_yTree, m_yList, this));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(plot);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(plot, &QPushButton::clicked, this, &CDialogResultPlot::OnPlot);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_xTree, &QTreeWidget::itemSelectionChanged, this,
            [this] { OnTreeSelection(m_xTree, m_logic->x, m_xList); });
    connect(m_yTree, &QTreeWidget::itemSelectionChanged, this,
            [this] { OnTreeSelection(m_yTree, m_logic->y, m_yList); });
}

CDialogResultPlot::~CDialogResultPlot() = default;

int CDialogResultPlot::Run(const framework::CResultsSet* set) {
    if (set == nullptr)
        return Rejected;
    OnInitDialog(*set);
    return runModal();
}

void CDialogResultPlot::OnInitDialog(const framework::CResultsSet& set) {
    m_logic = std::make_unique<ResultPlotLogic>(set);
    for (QTreeWidget* tree : {m_xTree, m_yTree}) {
        // Without the blocker, clearing and filling a tree could run OnTreeSelection on a
        // half-built tree.
        const QSignalBlocker blocker(tree);
        tree->clear();
        for (const PlotTreeItem& item : m_logic->TreeItems()) {
            auto* top = new QTreeWidgetItem(tree, QStringList{ui::toQString(item.text)});
            for (const std::string& child : item.children)
                new QTreeWidgetItem(top, QStringList{ui::toQString(child)});
            top->setExpanded(true);
        }
    }
    // This second loop runs with signals on: selecting the first item triggers OnTreeSelection,
    // which is what fills the list for the first time.
    for (QTreeWidget* tree : {m_xTree, m_yTree})
        if (tree->topLevelItemCount() > 0)
            tree->setCurrentItem(tree->topLevelItem(0));
}

void CDialogResultPlot::OnTreeSelection(QTreeWidget* tree, ResultPlotLogic::Side& side, QListWidget* list) {
    if (m_logic == nullptr)
        return;
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    if (selected.isEmpty())
        return;
    const QTreeWidgetItem* item = selected.front();
    // A child goes to the logic with its parent's caption, a top-level item with none: "Sec. Fluid
    // Results" is sent with "Condenser", "Condenser" alone.
    std::optional<std::string> parent;
    if (item->parent() != nullptr)
        parent = ui::toCp1252(item->parent()->text(0));
    if (!m_logic->SelectItem(side, ui::toCp1252(item->text(0)), parent))
        return;
    // Rows are added in the order of the side's labels, so a row number is also an index into
    // them; OnPlot relies on this.
    list->clear();
    for (const std::string& label : side.labels)
        list->addItem(ui::toQString(label));
}

void CDialogResultPlot::OnPlot() {
    if (m_logic == nullptr)
        return;
    // The units are read at each click, so a later plot follows a change of units. A list without
    // a selection passes -1.
    const std::optional<PlotRequest> request = m_logic->Plot(m_logic->x, selectedRow(m_xList), m_logic->y,
                                                             selectedRow(m_yList), framework::CurrentUnitSystems());
    if (request)
        ShowPlot(*request, nullptr);
}

}  // namespace results
