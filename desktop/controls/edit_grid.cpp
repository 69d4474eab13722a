/*
 * Lets the user edit the cells of a grid through one shared editor that is moved over the current
 * cell. Keys and double clicks reach BeginEdit, which binds the editor to the row's variable,
 * fills it and shows it; commit() judges the text and writes it to the current cell or refuses it.
 * Several events can end an edit, some caused by closing the editor itself, so commit() ignores a
 * hidden editor and nested calls. The grid holds plain pointers to variables it does not own, and
 * UnbindEdits releases them before the variables go.
 */
#include "desktop/controls/edit_grid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "desktop/ui/qt_text.h"
#include "desktop/ui/typed_field.h"
#include "forms/variable_text.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"

namespace controls {

CGridInPlaceEdit::CGridInPlaceEdit(QWidget* parent) : CVariableEdit(parent) {
    m_restoreDefault = false;
    m_maxLength = 20;
    m_judgeOnLeaving = false;
}

// Enter and Escape are accepted here and end the edit. Left unaccepted, they would go on to the
// parent widgets, where a dialog could take them as its default button or as a cancel.
void CGridInPlaceEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        emit escapePressed();
        return;
    }
    CVariableEdit::keyPressEvent(event);
}

// Without a commit function there is nothing that could refuse the text, so it counts as taken.
bool CGridInPlaceEdit::CommitTyped() { return !m_commit || m_commit(); }

void CGridInPlaceEdit::focusOutEvent(QFocusEvent* event) {
    CVariableEdit::focusOutEvent(event);
    // A box (a refusal of the editor's text) or another window taking the
    // focus leaves the editor open.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit focusLost(isVisible() && !ui::FocusGoesToCancel());
}

CEditGridwithVar::CEditGridwithVar(QWidget* parent)
    : CMsflexgrid1(parent), m_editor(new CGridInPlaceEdit(viewport())) {
    SetRow(0);
    SetCol(0);
    // The origin is the position of cell (0, 0), so it must be read while that cell is current.
    // BeginEdit subtracts it to place the editor inside the viewport.
    m_originLeft = GetCellLeft();
    m_originTop = GetCellTop();
    m_editor->hide();
    m_editor->setFrame(false);
    connect(this, &CMsflexgrid1::KeyPress, this, &CEditGridwithVar::BeginEdit);
    connect(this, &CMsflexgrid1::DblClick, this, &CEditGridwithVar::EditAtEnd);
    connect(this, &CMsflexgrid1::KeyDown, this, &CEditGridwithVar::onKeyDown);
    // commit() writes to the current cell, so this relies on the signal arriving while the edited
    // cell is still the current one.
    connect(this, &CMsflexgrid1::LeaveCell, this, [this] { commit(); });
    connect(m_editor, &CGridInPlaceEdit::focusLost, this, [this](bool judged) {
        if (!judged) {
            // Emptied and hidden without commit(), so the cell keeps its text and no message
            // appears.
            m_editor->clear();
            m_editor->hide();
            return;
        }
        // A click on the grid moves its current cell: the editor closes.
        commit(QApplication::focusWidget() != this);
    });
    connect(m_editor, &CGridInPlaceEdit::enterPressed, this, [this] { commit(true); });
    m_editor->SetCommit([this] { return commit(true); });
    connect(m_editor, &CGridInPlaceEdit::escapePressed, this, &CEditGridwithVar::onEditorEscape);
}

CEditGridwithVar::~CEditGridwithVar() = default;

// The order of the calls decides the row: with one fixed row, the third binding has index 2 and
// belongs to row 3. The variable must outlive the binding or be released by ClearRowBindings.
void CEditGridwithVar::AddRowBinding(framework::CVariable* variable, int kind) {
    m_bindings.push_back({variable, kind});
}

void CEditGridwithVar::BindEditToRow() {
    const int index = GetRow() - GetFixedRows();
    // A header row gives a negative index; a row past the last binding is out of range on the
    // other side.
    if (index < 0 || index >= int(m_bindings.size()))
        return;
    const QString held = m_editor->text();
    m_editor->Bind(m_bindings[std::size_t(index)].variable, &framework::CurrentUnitSystems(),
                   m_bindings[std::size_t(index)].kind);
    m_editor->setText(held);
}

void CEditGridwithVar::BeginEdit(int key) {
    // With Ctrl held, C and V arrive as the control characters 3 and 22, their places in the
    // alphabet.
    if (m_ctrlHeld && key == 3) {
        CopyToClipboard();
        return;
    }
    if (m_ctrlHeld && key == 22) {
        if (PasteFromClipboard())
            emit CellEdited(GetRow(), GetCol());
        return;
    }
    // Escape, Backspace and the other control characters are not typed
    // into a cell.
    if (key != kVkEnter && key < 32 && key != kEditAtEnd)
        return;
    // Comes before the text is set, because TypeAtEnd below judges the character by the number
    // mode of this row's variable.
    BindEditToRow();
    if (GetRow() < GetFixedRows() || GetCol() < GetFixedCols())
        return;
    // For a cell holding 12.5, Enter selects all of it, kEditAtEnd puts the caret at position 4,
    // and typing 5 (key 53) leaves just 5 if the editor accepts it.
    m_editor->setText(ui::toQString(GetText()));
    if (key == kVkEnter) {
        m_editor->selectAll();
    } else if (key == kEditAtEnd) {
        m_editor->deselect();
        m_editor->setCursorPosition(int(m_editor->text().size()));
    } else {
        // A key typed on a chosen cell replaces its text, as in every
        // spreadsheet.
        m_editor->clear();
        m_editor->TypeAtEnd(QChar(char16_t(key)));
        m_editor->deselect();
    }
    // Cell positions are in twips, 1440 to the inch: a cell 1440 twips from the origin lies 96
    // pixels in at 96 dots per inch.
    const int left = twipsToPixelsX(GetCellLeft() - m_originLeft);
    const int top = twipsToPixelsY(GetCellTop() - m_originTop);
    m_editor->setGeometry(left, top, twipsToPixelsX(GetCellWidth()), twipsToPixelsY(GetCellHeight()));
    m_editor->show();
    m_editor->setFocus();
}

void CEditGridwithVar::SimulateEnterKey() { BeginEdit(kVkEnter); }

void CEditGridwithVar::EditAtEnd() { BeginEdit(kEditAtEnd); }

bool CEditGridwithVar::commit(bool keepOpen) {
    // Hiding the editor, or the focus it gives the grid, comes back here.
    if (m_editor->isHidden() || m_committing)
        return true;
    const std::string refusal = m_editor->TextRefusal();
    // Nothing has been changed at this point, so the user can go on correcting the text.
    if (!refusal.empty() && keepOpen) {
        ui::RefuseTyped(*m_editor, refusal);
        return false;
    }
    m_committing = true;
    // Copied before the editor is cleared, since this is the text that goes into the cell.
    const QString taken = m_editor->text();
    // The grid keeps the focus that the editor had.
    if (m_editor->hasFocus())
        setFocus();
    m_editor->clear();
    m_editor->hide();
    m_committing = false;
    if (!refusal.empty()) {
        // Shown only after the editor is closed, so the box taking the focus finds no open edit to
        // judge again.
        framework::CurrentPresenter().ShowErrorUtf8(framework::CurrentConfiguration().PROGRAMTITLE, refusal);
        return false;
    }
    // Written before the signal, so that whoever receives it reads the new text from the cell.
    SetText(ui::toCp1252(taken));
    emit CellEdited(GetRow(), GetCol());
    return true;
}

bool CEditGridwithVar::HoldsPastedNumber(int row, double shown) const {
    const int index = row - GetFixedRows();
    // A row without a variable has no limit to check, so it takes whatever number is pasted.
    if (index < 0 || index >= int(m_bindings.size()) || m_bindings[std::size_t(index)].variable == nullptr)
        return true;
    const RowBinding& binding = m_bindings[std::size_t(index)];
    return forms::HoldsShownNumber(*binding.variable, static_cast<forms::Binding>(binding.kind), shown,
                                   framework::CurrentUnitSystems());
}

void CEditGridwithVar::onEditorEscape() {
    // Hidden before the grid takes the focus: focusInEvent calls commit(), which would otherwise
    // judge the abandoned text and could write it to the cell.
    m_editor->clear();
    m_editor->hide();
    setFocus();
}

void CEditGridwithVar::onKeyDown(int key, int /*shift*/) {
    switch (key) {
        case kVkControl:
            // Remembered because BeginEdit receives only a character code, without the modifier
            // keys; keyReleaseEvent clears it.
            m_ctrlHeld = true;
            break;
        case kVkF1:
            // The window's own F1 handling shows its help topic.
            if (QWidget* top = window(); top != this) {
                QKeyEvent help(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
                QCoreApplication::sendEvent(top, &help);
            }
            break;
        case kVkDelete:
            // The cell's text selected, for the next key to replace or
            // delete (46 is also the character "." a key types).
            SimulateEnterKey();
            break;
        case kVkF2:
            EditAtEnd();
            break;
        default:
            break;
    }
}

void CEditGridwithVar::focusInEvent(QFocusEvent* event) {
    CMsflexgrid1::focusInEvent(event);
    // Closes an edit that is still open. A refused text is dropped here after its message, because
    // keepOpen is false.
    commit();
}

void CEditGridwithVar::keyPressEvent(QKeyEvent* event) {
    CMsflexgrid1::keyPressEvent(event);
    // Escape is the dialog's: one press cancels it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        event->ignore();
}

void CEditGridwithVar::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Control)
        m_ctrlHeld = false;
    CMsflexgrid1::keyReleaseEvent(event);
}

void UnbindEdits(QWidget& root) {
    // findChildren returns descendants only, so root is added by hand. The editors inside grids
    // are found here too, since they derive from CVariableEdit.
    QList<CVariableEdit*> edits = root.findChildren<CVariableEdit*>();
    if (auto* edit = qobject_cast<CVariableEdit*>(&root))
        edits.push_back(edit);
    for (CVariableEdit* edit : edits)
        edit->SetVariable(nullptr, edit->kind());
    QList<CEditGridwithVar*> grids = root.findChildren<CEditGridwithVar*>();
    if (auto* grid = qobject_cast<CEditGridwithVar*>(&root))
        grids.push_back(grid);
    // Unbinding the editor alone is not enough: BindEditToRow would bind it again from the grid's
    // own list at the next edit.
    for (CEditGridwithVar* grid : grids)
        grid->ClearRowBindings();
}

}  // namespace controls
