/*
 * Lets the user pick one title from a list and reports its row. Titles are added in the order
 * given, so the row is also the index into the caller's list. Selected counts as a choice only
 * after the dialog was accepted, because a cancelled one still has a current row.
 */
#include "desktop/shell/select_window_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

CSelectWindowDlg::CSelectWindowDlg(const QStringList& titles, int active, QWidget* parent)
    : ui::CalyxDialog(parent), m_list(new QListWidget(this)) {
    setObjectName(QStringLiteral("CSelectWindowDlg"));
    setWindowTitle(QStringLiteral("Select Window"));
    auto* label = new QLabel(QStringLiteral("Select &window:"), this);
    label->setBuddy(m_list);
    m_list->setObjectName(QStringLiteral("windowList"));
    m_list->addItems(titles);
    // An index out of range falls back to the first row: with 3 titles, 2 selects the last, while
    // 3 and -1 select row 0. Without titles no row becomes current.
    m_list->setCurrentRow(active >= 0 && active < titles.size() ? active : 0);
    QPushButton* ok = makeButton(QStringLiteral("OK"), QStringLiteral("c1"), this);
    QPushButton* cancel = makeButton(QStringLiteral("Cancel"), QStringLiteral("c2"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(row);
    resize(sizeHint().expandedTo(QSize(360, 240)));
}

int CSelectWindowDlg::Selected() const { return m_list->currentRow(); }

}  // namespace shell
