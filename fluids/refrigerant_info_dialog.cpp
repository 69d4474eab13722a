/*
 * Builds the refrigerant dialog in two stages: the constructor lays out empty labels named after
 * their control ids, and a later fill finds them by that name and sets their texts.
 * ShowRefrigerant ties this together by looking the refrigerant up, filling the labels and then
 * running the dialog. The ids here and those in BuildRefrigerantInfoRows must therefore stay
 * equal.
 */
#include "fluids/refrigerant_info_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/qt_text.h"
#include "fluids/refrigerant_database.h"
#include "fluids/refrigerant_info.h"

namespace fluids {
namespace {

// Gives the object name that links a label to its row: 1836 becomes "c1836". AddRow sets it and
// Fill searches for it.
QString id(int controlId) { return QStringLiteral("c%1").arg(controlId); }

// A caption, a value and a unit label on one grid row.
void AddRow(QGridLayout* grid, int row, int captionId, int valueId, int unitId, QWidget* parent) {
    auto* caption = new QLabel(parent);
    caption->setObjectName(id(captionId));
    auto* value = new QLabel(parent);
    value->setObjectName(id(valueId));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(caption, row, 0);
    // Without a unit label the value spans columns 1 and 2, which leaves room for long texts such
    // as a composition.
    if (unitId == 0) {
        grid->addWidget(value, row, 1, 1, 2);
        return;
    }
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(90);
    auto* unit = new QLabel(parent);
    unit->setObjectName(id(unitId));
    unit->setMinimumWidth(60);
    grid->addWidget(value, row, 1);
    grid->addWidget(unit, row, 2);
}

// The grid has no parent yet; addLayout or setLayout in the constructor hands it to its owner.
// Column 0 alone stretches, so extra width goes to the captions.
QGridLayout* Grid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setColumnStretch(0, 1);
    return grid;
}

}  // namespace

CRefrigerantInfoDlg::CRefrigerantInfoDlg(const CRefrigerantDatabase& database, const framework::CUnitSystems& units,
                                         QWidget* parent)
    : CalyxDialog(parent), m_database(database), m_units(units) {
    setObjectName(QStringLiteral("CRefrigerantInfoDlg"));
    setWindowTitle(QStringLiteral("Refrigerant Info"));

    auto* top = Grid();
    AddRow(top, 0, 1836, 1838, 0, this);
    AddRow(top, 1, 1112, 1114, 0, this);
    AddRow(top, 2, 1094, 1095, 1097, this);
    AddRow(top, 3, 1108, 1109, 1111, this);

    auto* limits = new QGroupBox(QStringLiteral("Map Limits"), this);
    auto* limitsGrid = Grid();
    // Caption, value and unit ids, top to bottom. The loop bound below must match the number of
    // triples.
    const int limitIds[][3] = {{1067, 1071, 1073}, {1075, 1078, 1079}, {1080, 1081, 1082},
                               {1083, 1084, 1085}, {1086, 1088, 1089}, {1090, 1091, 1092}};
    for (int row = 0; row < 6; ++row)
        AddRow(limitsGrid, row, limitIds[row][0], limitIds[row][1], limitIds[row][2], limits);
    limits->setLayout(limitsGrid);

    auto* critical = new QGroupBox(QStringLiteral("Critical Properties"), this);
    auto* criticalGrid = Grid();
    const int criticalIds[][3] = {{1098, 1099, 1100}, {1101, 1102, 1104}, {1105, 1106, 1107}};
    for (int row = 0; row < 3; ++row)
        AddRow(criticalGrid, row, criticalIds[row][0], criticalIds[row][1], criticalIds[row][2], critical);
    critical->setLayout(criticalGrid);

    QPushButton* ok = makeButton(QStringLiteral("Ok"), QStringLiteral("c1"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(limits);
    layout->addWidget(critical);
    // Extra height collects here, which keeps the groups together at the top and the button at the
    // bottom.
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

void CRefrigerantInfoDlg::Fill(const CRefrigerant& refrigerant) {
    for (const RefrigerantInfoRow& row : BuildRefrigerantInfoRows(refrigerant, m_units)) {
        // The pairs point at the row's own strings, which live until the loop over the rows ends.
        for (auto [controlId, text] : {std::pair{row.captionId, &row.caption}, std::pair{row.valueId, &row.value},
                                       std::pair{row.unitId, &row.unit}}) {
            // Id 0 marks a row without a unit label, as for the name and composition.
            if (controlId == 0)
                continue;
            // The search is recursive, so it also reaches labels inside the group boxes; an id
            // with no label is passed over silently.
            if (auto* label = findChild<QLabel*>(id(controlId))) {
                label->setText(ui::toQString(*text));
                label->setHidden(row.hidden);
            }
        }
    }
}

// An unknown name returns Rejected without opening the dialog. Otherwise the labels are filled
// before the modal run starts, so the dialog opens with its texts in place.
int CRefrigerantInfoDlg::ShowRefrigerant(const std::string& name) {
    const auto found = m_database.FindOrdered(name);
    if (found == m_database.GetRefrigerants().end())
        return QDialog::Rejected;
    Fill(**found);
    return runModal();
}

}  // namespace fluids
