/*
 * Lets the user fill an ordered list of refrigerants, one per study case, from a database and
 * hands it back when the dialog is accepted. A ParametricRefrigerantList holds the choices, and
 * the widgets mirror it. A selection in either list widget goes into it as a row number, a button
 * runs one of its operations, and Refresh then redraws the chosen names and button states from it.
 * Open has to build that object first; until then selections and the four list buttons do nothing.
 */
#include "studies/ui/parametrics_refrigerant_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "desktop/ui/qt_text.h"
#include "fluids/refrigerant_database.h"

namespace studies {
namespace {

// Reads the selection and not the current row, because a list widget can have a current row that
// is not selected. No selection gives -1.
int SelectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

QListWidget* MakeList(const QString& objectName, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

}  // namespace

CParametricsRefrigerantDlg::CParametricsRefrigerantDlg(const fluids::CRefrigerantDatabase& database,
                                                       QWidget* parent)
    : CalyxDialog(parent), m_database(database) {
    setObjectName(QStringLiteral("CParametricsRefrigerantDlg"));
    setWindowTitle(QStringLiteral("Refrigerants"));

    auto* availableLabel = new QLabel(QStringLiteral("Refrigerants:"), this);
    m_available = MakeList(QStringLiteral("c1351"), this);
    availableLabel->setBuddy(m_available);
    auto* chosenLabel = new QLabel(QStringLiteral("Selected Refrigerants:"), this);
    m_chosen = MakeList(QStringLiteral("c1479"), this);
    chosenLabel->setBuddy(m_chosen);
    m_add = makeButton(QStringLiteral("&Add Refrigerant"), QStringLiteral("c1480"), this);
    m_remove = makeButton(QStringLiteral("&Remove Refrigerant"), QStringLiteral("c1481"), this);
    m_change = makeButton(QStringLiteral("&Change"), QStringLiteral("c1485"), this);
    // Kept as a local, since Refresh does not change its enabled state and no other method needs
    // it.
    QPushButton* removeAll = makeButton(QStringLiteral("Remove all"), QStringLiteral("c1484"), this);
    QPushButton* ok = makeButton(QStringLiteral("&Ok"), QStringLiteral("c1"), this);
    ok->setDefault(true);
    QPushButton* cancel = makeButton(QStringLiteral("Cancel"), QStringLiteral("c2"), this);

    auto* middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton* button : {m_add, m_remove, m_change, removeAll})
        middle->addWidget(button);
    middle->addStretch();

    auto* lists = new QGridLayout;
    lists->addWidget(availableLabel, 0, 0);
    lists->addWidget(m_available, 1, 0);
    lists->addLayout(middle, 1, 1);
    lists->addWidget(chosenLabel, 0, 2);
    lists->addWidget(m_chosen, 1, 2);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    setMinimumSize(430, 290);

    connect(m_available, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_list)
            m_list->SelectAvailable(SelectedRow(m_available));
    });
    connect(m_chosen, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_list)
            m_list->SelectChosen(SelectedRow(m_chosen));
    });
    // Turns a list operation into a click handler. The handler captures the operation by value
    // because act is gone once the constructor returns. Refresh follows even an operation that
    // changed nothing.
    const auto act = [this](void (ParametricRefrigerantList::*operation)()) {
        return [this, operation] {
            if (!m_list)
                return;
            ((*m_list).*operation)();
            Refresh();
        };
    };
    connect(m_add, &QPushButton::clicked, this, act(&ParametricRefrigerantList::Add));
    connect(m_remove, &QPushButton::clicked, this, act(&ParametricRefrigerantList::Remove));
    connect(m_change, &QPushButton::clicked, this, act(&ParametricRefrigerantList::Change));
    connect(removeAll, &QPushButton::clicked, this, act(&ParametricRefrigerantList::RemoveAll));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

CParametricsRefrigerantDlg::~CParametricsRefrigerantDlg() = default;

void CParametricsRefrigerantDlg::Open(const std::vector<std::string>& texts) {
    std::vector<std::string> names;
    for (const auto& refrigerant : m_database.GetRefrigerants())
        names.push_back(refrigerant->GetName());
    m_list = std::make_unique<ParametricRefrigerantList>(std::move(names), texts);
    // When the dialog is opened again, clearing a list with a selected row would otherwise signal
    // a selection change into the new m_list.
    const QSignalBlocker blocker(m_available);
    m_available->clear();
    for (const std::string& name : m_list->Available())
        m_available->addItem(ui::toQString(name));
    Refresh();
}

int CParametricsRefrigerantDlg::Run(std::vector<std::string>& texts) {
    // Builds a new m_list from the texts on each run, so what the user did in a cancelled run does
    // not carry over into the next.
    Open(texts);
    const int result = runModal();
    if (result == QDialog::Accepted)
        texts = m_list->Chosen();
    return result;
}

// Needs m_list to be set. Rebuilds the chosen side only, so the row selected on the left survives
// and a second click on Add can take the same refrigerant again.
void CParametricsRefrigerantDlg::Refresh() {
    const QSignalBlocker availableBlocker(m_available);
    // Without this, clearing the widget would send row -1 to SelectChosen before ChosenSelection
    // is read below.
    const QSignalBlocker chosenBlocker(m_chosen);
    m_chosen->clear();
    for (const std::string& name : m_list->Chosen())
        m_chosen->addItem(ui::toQString(name));
    if (m_list->ChosenSelection() >= 0)
        m_chosen->item(m_list->ChosenSelection())->setSelected(true);
    m_add->setEnabled(m_list->AddEnabled());
    m_remove->setEnabled(m_list->RemoveEnabled());
    m_change->setEnabled(m_list->ChangeEnabled());
}

}  // namespace studies
