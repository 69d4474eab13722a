#include "desktop/controls/numeric_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <cmath>

#include "desktop/controls/numeric_filter.h"
#include "desktop/ui/qt_text.h"
#include "forms/typed_numbers.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"

namespace controls {
namespace {

void showRefusal(const std::string& message) {
    framework::CurrentPresenter().ShowErrorUtf8(framework::CurrentConfiguration().PROGRAMTITLE, message);
}

}  // namespace

CNumericEdit::CNumericEdit(QWidget* parent) : UndoRedoEdit(parent) {
    // The filter limits typing itself; Qt's own limit would cut programmatic texts.
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_userChanging = true;
        OnTextChanged();
        m_userChanging = false;
        m_userChangeToCome = true;
    });
    connect(this, &QLineEdit::textChanged, this, [this] { onTextChanged(); });
}

void CNumericEdit::onTextChanged() {
    // A user's change comes as textEdited before its textChanged: the text
    // kept here is still the one before the change when the filter runs.
    m_before = text();
    if (m_userChangeToCome) {
        m_userChangeToCome = false;
        return;
    }
    // The filter's own texts are the user's change.
    if (m_userChanging)
        return;
    m_shownText = text();
    m_takenText = text();
    emit committed();
}

void CNumericEdit::take() {
    if (text() == m_takenText)
        return;
    m_takenText = text();
    emit committed();
}

void CNumericEdit::SetLaysOut() {
    m_restoreDefault = false;
    m_refusesEmptied = true;
}

void CNumericEdit::SetMode(int mode) {
    if (mode < 5)
        m_mode = mode;
}

void CNumericEdit::SetModeAndText(int mode, const QString& text) {
    m_mode = mode;
    m_defaultText = text;
    setText(text);
}

bool CNumericEdit::HoldsNumber(double shown) const { return std::isfinite(shown); }

void CNumericEdit::OnTextChanged() { judgeChange(m_before); }

void CNumericEdit::TypeAtEnd(QChar c) {
    const QString before = text();
    m_userChanging = true;
    setText(before + c);
    setCursorPosition(int(text().size()));
    judgeChange(before);
    m_userChanging = false;
}

void CNumericEdit::judgeChange(const QString& before) {
    const QString current = text();
    // An undo or a redo brings back a text the edit held: typing, judged
    // at the commit.
    if (restoring()) {
        if (current != before)
            emit userChanged();
        return;
    }
    int start = cursorPosition();
    int end = start;
    if (hasSelectedText()) {
        start = selectionStart();
        end = selectionEnd();
    }
    // A paste is known from the paste itself (pasteFrom), never from the
    // clipboard at each key.
    const JudgedText judged = JudgeNumericChange(
        before, current, start, end, m_mode, m_maxLength, [this](double shown) { return HoldsNumber(shown); },
        m_pasted);
    if (judged.text != current) {
        setText(judged.text);
        setCursorPosition(judged.caret);
    }
    if (!judged.refusal.empty())
        showRefusal(judged.refusal);
    if (judged.text != before)
        emit userChanged();
}

std::string CNumericEdit::CommitRefusal() const {
    if (std::string refusal = TextRefusal(); !refusal.empty())
        return refusal;
    const QString current = text();
    if (m_mode != kModeFreeText && (m_restoreDefault || m_refusesEmptied) && current.trimmed().isEmpty() &&
        current != m_shownText)
        return forms::NotTakenMessage(current.toStdString(), forms::TextCoding::utf8);
    return {};
}

bool CNumericEdit::CommitTyped() {
    if (!isEnabled() || isReadOnly())
        return true;
    const std::string refusal = CommitRefusal();
    if (refusal.empty()) {
        take();
        return true;
    }
    ui::RefuseTyped(*this, refusal);
    return false;
}

void CNumericEdit::OnKillFocusText() {
    const QString current = text();
    const QString tidy = TidyNumericText(current, m_mode, m_restoreDefault, m_defaultText);
    if (tidy != current)
        setText(tidy);
}

std::string CNumericEdit::TextRefusal() const {
    const QString current = text();
    if (m_mode == kModeFreeText || current.isEmpty())
        return {};
    const forms::TypedNumber typed = ReadNumberAsTyped(current);
    if (!typed.value)
        return typed.refusal;
    return HoldsNumber(*typed.value) ? std::string() : OutOfRangeAsTyped(current);
}

std::optional<double> CNumericEdit::Number() const {
    if (m_mode == kModeFreeText || !TextRefusal().empty())
        return std::nullopt;
    return ReadNumberAsTyped(text()).value;
}

void CNumericEdit::pasteFrom(const QString& pasted, const std::function<void()>& paste) {
    m_pasted = pasted;
    paste();
    m_pasted.clear();
}

void CNumericEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteFrom(QGuiApplication::clipboard()->text(), [&] { UndoRedoEdit::keyPressEvent(event); });
        return;
    }
    UndoRedoEdit::keyPressEvent(event);
}

void CNumericEdit::mouseReleaseEvent(QMouseEvent* event) {
    // A middle click pastes the selection where the system has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        pasteFrom(QGuiApplication::clipboard()->text(QClipboard::Selection),
                  [&] { UndoRedoEdit::mouseReleaseEvent(event); });
        return;
    }
    UndoRedoEdit::mouseReleaseEvent(event);
}

void CNumericEdit::adaptContextMenu(QMenu& menu) {
    UndoRedoEdit::adaptContextMenu(menu);
    // The menu's Paste pastes as the keys do.
    for (QAction* action : menu.actions()) {
        if (!IsMenuEntry(*action, MenuEntry::Paste))
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this,
                [this] { pasteFrom(QGuiApplication::clipboard()->text(), [this] { paste(); }); });
    }
}

void CNumericEdit::focusOutEvent(QFocusEvent* event) {
    UndoRedoEdit::focusOutEvent(event);
    // A context menu of the edit takes the focus only for a moment, and a
    // box (a refusal's among them) or another window taking it is no
    // leaving: the text stays as the engineer left it.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return;
    OnKillFocusText();
    // A window going away takes nothing: Cancel may have put its snapshot
    // back already.
    if (!isVisible())
        return;
    const std::string refusal = TextRefusal();
    if (refusal.empty()) {
        take();
        return;
    }
    // Leaving for Cancel, which drops what was typed, refuses nothing.
    if (!m_judgeOnLeaving || ui::FocusGoesToCancel())
        return;
    // The focus comes back first, so that the box gives it back here.
    ui::RefuseTyped(*this, refusal);
}

void CNumericEdit::dropEvent(QDropEvent* event) {
    pasteFrom(event->mimeData() != nullptr ? event->mimeData()->text() : QString(),
              [&] { UndoRedoEdit::dropEvent(event); });
}

}  // namespace controls
