/*
 * Builds the window in which a study's parameters, range of values and grid of cases are edited,
 * and keeps its controls in step with a ParametricStudyEditor. A user's action goes to the editor
 * first, and Refresh then copies the editor's state back into the controls. That copying sets off
 * some of the same signals, so m_refreshing marks it and the handlers concerned return at once.
 * Cell texts take another path: the editor reads and writes them through GridAccess, and Refresh
 * leaves them alone.
 */
#include "studies/ui/generic_parametrics_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "desktop/controls/edit_grid.h"
#include "desktop/controls/numeric_edit.h"
#include "desktop/controls/numeric_filter.h"
#include "desktop/ui/qt_text.h"
#include "fluids/refrigerant_database.h"
#include "studies/parametric_grid.h"
#include "studies/ui/parametrics_refrigerant_dialog.h"

namespace studies {
namespace {

// Object name of a control, by which findChild can reach it: 1171 gives "c1171".
QString id(int controlId) { return QStringLiteral("c%1").arg(controlId); }

// The keys that move the grid's current cell or act on it.
bool MovesOrActs(int key) {
    return controls::IsGridNavigationKey(key) || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Space;
}

controls::CNumericEdit* MakeValueEdit(int controlId, QWidget* parent) {
    auto* edit = new controls::CNumericEdit(parent);
    edit->setObjectName(id(controlId));
    edit->SetModeAndText(controls::kModeSignedReal, QString());
    edit->setRestoreDefault(false);
    edit->setMaximumTextLength(20);
    return edit;
}

}  // namespace

// The editor's view of the grid control.
class CGenericParametricsDlg::GridAccess : public ParametricGrid {
public:
    // Holds a reference only, so the grid must outlive this object; the dialog's members go before
    // its child widgets do.
    explicit GridAccess(controls::CEditGridwithVar& grid) : m_grid(grid) {}

    int GetRows() const override { return m_grid.GetRows(); }
    void SetRows(int rows) override { m_grid.SetRows(rows); }
    int GetCols() const override { return m_grid.GetCols(); }
    void SetCols(int cols) override { m_grid.SetCols(cols); }
    void SetFixedRows(int rows) override { m_grid.SetFixedRows(rows); }
    void SetFixedCols(int cols) override { m_grid.SetFixedCols(cols); }
    int GetRow() const override { return m_grid.GetRow(); }
    void SetRow(int row) override { m_grid.SetRow(row); }
    int GetCol() const override { return m_grid.GetCol(); }
    void SetCol(int col) override { m_grid.SetCol(col); }
    int GetRowSel() const override { return m_grid.GetRowSel(); }
    void SetRowSel(int row) override { m_grid.SetRowSel(row); }
    int GetColSel() const override { return m_grid.GetColSel(); }
    void SetColSel(int col) override { m_grid.SetColSel(col); }
    void SetColWidth(int col, int twips) override { m_grid.SetColWidth(col, twips); }
    std::string GetTextMatrix(int row, int col) const override { return m_grid.GetTextMatrix(row, col); }
    void SetTextMatrix(int row, int col, const std::string& text) override { m_grid.SetTextMatrix(row, col, text); }
    void AddRowBinding(framework::CVariable* variable, int kind) override { m_grid.AddRowBinding(variable, kind); }
    void ClearRowBindings() override { m_grid.ClearRowBindings(); }
    void OpenEditOnCurrentCell() override {
        m_grid.setFocus();
        m_grid.SimulateEnterKey();
    }

private:
    controls::CEditGridwithVar& m_grid;
};

// The database and the unit systems are kept by reference and must outlive the dialog. No study is
// known yet: the controls stay without an editor until Open.
CGenericParametricsDlg::CGenericParametricsDlg(const fluids::CRefrigerantDatabase& database,
                                               const framework::CUnitSystems& units, QWidget* parent,
                                               const ParametricsDialogIds& ids)
    : CalyxDialog(parent), m_database(database), m_units(units), m_ids(ids) {
    setObjectName(QStringLiteral("CGenericParametricsDlg"));
    setWindowTitle(QStringLiteral("Parametric Studies"));

    // The radios are not children of their frame: a theoretical study hides
    // the frame and still shows its one radio.
    auto* choose = new QGroupBox(QStringLiteral("Choose Parameters to vary:"), this);
    m_list = new QListWidget(choose);
    m_list->setObjectName(id(ids.list));
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    m_frame = new QGroupBox(QStringLiteral("Show parameters related to:"), choose);
    m_frame->setObjectName(id(2080));
    auto* radios = new QGridLayout;
    // The frame fills the whole layout grid and the radios lie over it, in the middle column from
    // row 1 on. With 7 radios it spans 9 rows: row 0 leaves room for the title, row 8 for the
    // lower border. Being created before the radios, the frame lies beneath them.
    radios->addWidget(m_frame, 0, 0, int(ids.radios.size()) + 2, 3);
    radios->setRowMinimumHeight(0, fontMetrics().height() + 4);
    radios->setRowMinimumHeight(int(ids.radios.size()) + 1, 6);
    radios->setColumnMinimumWidth(0, 8);
    radios->setColumnMinimumWidth(2, 8);
    radios->setColumnStretch(1, 1);
    for (std::size_t i = 0; i < ids.radios.size(); ++i) {
        // A placeholder caption; Refresh puts in the editor's. The index i is also the group
        // number given to ChooseGroup.
        m_radios[i] = new QRadioButton(QStringLiteral("Option %1").arg(i + 1), choose);
        m_radios[i]->setObjectName(id(ids.radios[i]));
        radios->addWidget(m_radios[i], int(i) + 1, 1);
        // setChecked in Refresh emits toggled but not clicked, so this handler needs no test of
        // m_refreshing.
        connect(m_radios[i], &QRadioButton::clicked, this, [this, i] {
            if (m_editor)
                m_editor->ChooseGroup(int(i));
            Refresh();
        });
    }
    QPushButton* deleteAll = makeButton(QStringLiteral("Delete All Parameters"), id(1270), choose);
    auto* chooseLayout = new QGridLayout(choose);
    chooseLayout->addWidget(m_list, 0, 0, 2, 1);
    chooseLayout->addLayout(radios, 0, 1);
    chooseLayout->addWidget(deleteAll, 1, 1, Qt::AlignBottom);
    chooseLayout->setColumnStretch(0, 3);
    chooseLayout->setColumnStretch(1, 2);

    auto* range = new QGroupBox(QStringLiteral("Values Range"), this);
    m_autoFill = new QCheckBox(QStringLiteral("Automatic Fill in"), range);
    m_autoFill->setObjectName(id(1872));
    auto* initialLabel = new QLabel(QStringLiteral("Initial Value:"), range);
    m_initial = MakeValueEdit(1030, range);
    initialLabel->setBuddy(m_initial);
    auto* finalLabel = new QLabel(QStringLiteral("Final Value:"), range);
    m_final = MakeValueEdit(1037, range);
    finalLabel->setBuddy(m_final);
    m_apply = makeButton(QStringLiteral("&Apply"), id(1177), range);
    auto* rangeLayout = new QVBoxLayout(range);
    rangeLayout->addWidget(m_autoFill);
    rangeLayout->addWidget(initialLabel);
    rangeLayout->addWidget(m_initial);
    rangeLayout->addWidget(finalLabel);
    rangeLayout->addWidget(m_final);
    rangeLayout->addStretch();
    rangeLayout->addWidget(m_apply);

    m_grid = new controls::CEditGridwithVar(this);
    m_grid->setObjectName(id(1171));
    m_gridAccess = std::make_unique<GridAccess>(*m_grid);

    QPushButton* addCase = makeButton(QStringLiteral("Add &Case"), id(1151), this);
    QPushButton* removeCase = makeButton(QStringLiteral("&Remove Case"), id(1156), this);
    QPushButton* ok = makeButton(QStringLiteral("&Ok"), id(ids.ok), this);
    ok->setDefault(true);
    QPushButton* cancel = makeButton(QStringLiteral("Cancel"), id(ids.cancel), this);

    auto* top = new QHBoxLayout;
    top->addWidget(choose, 3);
    top->addWidget(range, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addCase);
    buttons->addWidget(removeCase);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    setMinimumSize(580, 560);

    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] { ListSelectionChanged(); });
    connect(deleteAll, &QPushButton::clicked, this, [this] { Act(&ParametricStudyEditor::DeleteAllParameters); });
    // toggled also comes when Refresh sets the check mark; without the m_refreshing test that
    // would reach the editor as the user's choice and call Refresh from within itself.
    connect(m_autoFill, &QCheckBox::toggled, this, [this](bool checked) {
        if (m_refreshing || !m_editor)
            return;
        m_editor->SetAutomaticFill(checked);
        Refresh();
    });
    // The edit's text as it holds it, once its filter has judged the change:
    // the text a change notification carries may be the one before the
    // filter's ("５" where the edit now holds "5").
    connect(m_initial, &QLineEdit::textChanged, this, [this] {
        if (m_refreshing || !m_editor)
            return;
        m_editor->SetInitialText(ui::toCp1252(m_initial->text()));
        Refresh();
    });
    connect(m_final, &QLineEdit::textChanged, this, [this] {
        if (m_refreshing || !m_editor)
            return;
        m_editor->SetFinalText(ui::toCp1252(m_final->text()));
        Refresh();
    });
    connect(m_apply, &QPushButton::clicked, this, [this] { Act(&ParametricStudyEditor::Apply); });
    connect(addCase, &QPushButton::clicked, this, [this] { Act(&ParametricStudyEditor::AddCase); });
    connect(removeCase, &QPushButton::clicked, this, [this] { Act(&ParametricStudyEditor::RemoveCase); });
    connect(m_grid, &QTableWidget::cellClicked, this, [this] { Act(&ParametricStudyEditor::GridClicked); });
    // Keys pressed in the grid emit no cellClicked, so eventFilter watches for those that should
    // count as a click.
    m_grid->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (!m_editor)
            return;
        // Refresh runs even when Accept refuses, because the editor may then have switched to the
        // group of the refused cell. The window closes only on a valid result.
        const bool valid = m_editor->Accept();
        Refresh();
        if (valid)
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here because the unique_ptr to GridAccess needs the complete class to delete it, and the
// header only declares it.
CGenericParametricsDlg::~CGenericParametricsDlg() = default;

void CGenericParametricsDlg::Open(CParametricStudy& record) {
    m_editor = std::make_unique<ParametricStudyEditor>(record, *m_gridAccess, m_units, m_database,
                                                       [this](std::vector<std::string>& texts) {
                                                           // Runs the refrigerant list over this window on the
                                                           // given texts and tells the editor whether it was
                                                           // accepted. The lambda uses the dialog's own
                                                           // database, so it must not be called after the
                                                           // dialog is gone.
                                                           CParametricsRefrigerantDlg dialog(m_database, this);
                                                           return dialog.Run(texts) == QDialog::Accepted;
                                                       });
    m_editor->Initialise();
    Refresh();
}

int CGenericParametricsDlg::EditStudy(CParametricStudy& record) {
    Open(record);
    return runModal();
}

bool CGenericParametricsDlg::eventFilter(QObject* watched, QEvent* event) {
    // The key counts as a click only while the editor asks for it through KeysActAsClicks. A
    // direct call instead of the queued one would act on the cell the user is leaving.
    if (watched == m_grid && event->type() == QEvent::KeyPress && m_editor && m_editor->KeysActAsClicks() &&
        MovesOrActs(static_cast<QKeyEvent*>(event)->key()))
        // Queued: the grid takes the key first and moves its current cell.
        QMetaObject::invokeMethod(
            this, [this] { Act(&ParametricStudyEditor::GridClicked); }, Qt::QueuedConnection);
    return CalyxDialog::eventFilter(watched, event);
}

void CGenericParametricsDlg::Act(void (ParametricStudyEditor::*operation)()) {
    if (!m_editor)
        return;
    ((*m_editor).*operation)();
    Refresh();
}

// The list tells only that its selection changed: the items whose state
// differs from the editor's are the ones the user clicked.
void CGenericParametricsDlg::ListSelectionChanged() {
    if (m_refreshing || !m_editor)
        return;
    // With items 3 and 6 selected in the list but only 3 in the editor, item 6 alone is passed on,
    // as SetItemSelected(6, true).
    for (int i = 0; i < m_list->count(); ++i) {
        // Taken afresh for each item, since the SetItemSelected of the pass before may have
        // changed the editor's selection. The size test keeps the index inside it.
        const std::vector<bool>& selection = m_editor->ListSelection();
        if (std::size_t(i) < selection.size() && m_list->item(i)->isSelected() != selection[std::size_t(i)])
            m_editor->SetItemSelected(i, m_list->item(i)->isSelected());
    }
    // Also brings the list back to the editor's selection when the editor has not taken over a
    // click.
    Refresh();
}

void CGenericParametricsDlg::Refresh() {
    if (!m_editor)
        return;
    // Stays set through the whole copy, because setChecked, setSelected and setText below emit
    // signals this class listens to. A return added before it is cleared would leave the handlers
    // deaf.
    m_refreshing = true;
    m_frame->setHidden(m_editor->FrameHidden());
    for (std::size_t i = 0; i < m_radios.size(); ++i) {
        const ParametricStudyEditor::Radio& radio = m_editor->Radios()[i];
        m_radios[i]->setHidden(radio.hidden);
        m_radios[i]->setEnabled(!radio.disabled);
        m_radios[i]->setText(ui::toQString(radio.caption));
        // The radios share a parent, so Qt lets one be checked at a time: checking a new one
        // clears the old, while setChecked(false) on the checked one has no effect.
        m_radios[i]->setChecked(int(i) == m_editor->CheckedRadio());
    }

    const std::vector<std::string>& items = m_editor->ListItems();
    // Different counts end the comparison at once, which also keeps the index into items in range.
    // An unchanged list is not rebuilt, as clear() would lose its current item and scroll
    // position.
    bool same = m_list->count() == int(items.size());
    for (int i = 0; same && i < m_list->count(); ++i)
        same = m_list->item(i)->text() == ui::toQString(items[std::size_t(i)]);
    if (!same) {
        m_list->clear();
        for (const std::string& item : items)
            m_list->addItem(ui::toQString(item));
    }
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSelected(m_editor->ListSelection()[std::size_t(i)]);

    m_autoFill->setEnabled(m_editor->AutomaticFillEnabled());
    m_autoFill->setChecked(m_editor->AutomaticFillChecked());
    m_initial->setEnabled(m_editor->ValueEditsEnabled());
    m_final->setEnabled(m_editor->ValueEditsEnabled());
    // setText moves the caret to the end. Writing only a differing text leaves the caret in place
    // while the user types in the middle of a number.
    for (auto [edit, text] :
         {std::pair{m_initial, &m_editor->InitialText()}, std::pair{m_final, &m_editor->FinalText()}})
        if (edit->text() != ui::toQString(*text))
            edit->setText(ui::toQString(*text));
    m_apply->setEnabled(m_editor->ApplyEnabled());
    m_refreshing = false;
}

}  // namespace studies
