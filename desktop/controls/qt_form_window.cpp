/*
 * Builds a form's table of controls as Qt widgets on an owner window and lets the form's logic
 * read, write and watch them by id, without touching a widget. The constructor makes the widgets,
 * registers them in a map and routes user choices to Choose; later calls look the id up there and
 * cast the result to the kind they need. The owner is parent of the widgets and context of the
 * connections made on them, so both can outlast this object, and the destructor must cut what
 * still calls into it. Text is Qt's on the widget side and Windows-1252 on the logic's.
 */
#include "desktop/controls/qt_form_window.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cassert>
#include <memory>

#include "desktop/controls/edit_grid.h"
#include "desktop/controls/form_list.h"
#include "desktop/controls/numeric_filter.h"
#include "desktop/controls/picture_list.h"
#include "desktop/controls/undo_redo_edit.h"
#include "desktop/controls/up_down.h"
#include "desktop/controls/variable_edit.h"
#include "desktop/ui/dialog_units.h"
#include "desktop/ui/place_window.h"
#include "desktop/ui/push_button.h"
#include "desktop/ui/qt_text.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"
#include "platform/cp1252.h"

namespace controls {
namespace {

// A closed drop-down list, in dialog units.
constexpr int kListHeight = 14;
// A unit label beside its edit (whose frame has room of its own) or its
// shown value.
constexpr int kUnitGapAfterEdit = 2;
constexpr int kUnitGapAfterText = 5;
constexpr int kUnitWidth = 22;
constexpr int kTextHeight = 8;

// Control 105 gets the Qt object name "c105", under which findChild can find it.
QString ControlName(int id) { return QStringLiteral("c%1").arg(id); }

// An option button whose caption wraps inside its rectangle, as the forms'
// two- and three-line options do.
class WrappingRadio : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        // The style draws a caption on one line, so the button is drawn with the caption taken
        // out, and the caption is drawn on its own afterwards with word wrap. It goes back into
        // the option before the contents rectangle is asked for, because a style may look at the
        // text there.
        option.text.clear();
        painter.drawControl(QStyle::CE_RadioButton, option);
        option.text = caption;
        const QRect textRect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
        // Text drawn by hand is not greyed by the style, so the colour has to follow the enabled
        // state here.
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         caption);
    }
};

// Makes the widget of one row as a child of `parent`, which then owns it; place, name and
// visibility are left to Build. Build uses the result unchecked, so a new kind of control needs
// its own case here.
QWidget* MakeControl(const forms::FormControl& row, QWidget* parent) {
    const QString caption = ui::toQString(row.caption);
    switch (row.kind) {
        case forms::Kind::Frame: {
            auto* frame = new QGroupBox(caption, parent);
            // The caption sits on the frame's top edge, as the forms draw it.
            frame->setStyleSheet(
                QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; "
                               "margin-top: 6px; }"
                               "QGroupBox::title { subcontrol-origin: margin; left: 6px; "
                               "padding: 0 2px; }"));
            return frame;
        }
        case forms::Kind::Text:
        case forms::Kind::RightText: {
            auto* label = new QLabel(caption, parent);
            label->setAlignment((row.kind == forms::Kind::RightText ? Qt::AlignRight : Qt::AlignLeft) |
                                Qt::AlignVCenter);
            return label;
        }
        case forms::Kind::Shown: {
            auto* shown = new QLabel(parent);
            // A value followed by a unit label is set to the right, so that the number stands next
            // to its unit.
            shown->setAlignment((row.unitLabel != 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
            return shown;
        }
        case forms::Kind::Value: {
            auto* edit = new CVariableEdit(parent);
            edit->setAlignment(Qt::AlignRight);
            if (row.laysOut)
                edit->SetLaysOut();
            return edit;
        }
        case forms::Kind::List: {
            auto* list = new FormList(parent);
            list->setEditable(false);
            return list;
        }
        case forms::Kind::ListBox: {
            auto* list = new QListWidget(parent);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            return list;
        }
        case forms::Kind::EditList: {
            auto* list = new FormList(parent);
            list->setEditable(true);
            // Undo and redo as in the kit's number edits (undo_redo_edit.h).
            list->setLineEdit(new UndoRedoEdit(list));
            // The completer and the connection below belong to the line edit, so they have to
            // follow its replacement above; set earlier, they would go with the old one. NoInsert
            // keeps the Enter key from adding the typed text as an entry.
            list->setInsertPolicy(QComboBox::NoInsert);
            // Typing completes nothing: the field keeps what was typed.
            list->setCompleter(nullptr);
            // What the user types is no entry: the selection goes, the text
            // and the cursor stay, and no selection handler runs. A number
            // field is judged when left, never while typing; its minus sign
            // U+2212 is the sign "-" and a full-width form its ASCII
            // character (AsciiForms), which the code page can hold.
            QObject::connect(list->lineEdit(), &QLineEdit::textEdited, list,
                             [list, number = row.numberField](const QString& text) {
                                 // setText emits textChanged but not textEdited, so this handler
                                 // does not call itself. It also moves the cursor to the end,
                                 // hence the cursor is saved and put back.
                                 if (const QString ascii = AsciiForms(text); number && ascii != text) {
                                     const int cursor = list->lineEdit()->cursorPosition();
                                     list->lineEdit()->setText(ascii);
                                     list->lineEdit()->setCursorPosition(cursor);
                                 }
                                 if (list->currentIndex() < 0)
                                     return;
                                 // Text and cursor are saved first because setting the index to -1
                                 // empties the field. Only the list's own signals are blocked,
                                 // those of its line edit still go out.
                                 const int cursor = list->lineEdit()->cursorPosition();
                                 const QString typed = list->lineEdit()->text();
                                 const QSignalBlocker blocker(list);
                                 list->setCurrentIndex(-1);
                                 list->setEditText(typed);
                                 list->lineEdit()->setCursorPosition(cursor);
                             });
            return list;
        }
        case forms::Kind::UpDown:
            return new UpDown(parent);
        case forms::Kind::Grid:
            return new CEditGridwithVar(parent);
        case forms::Kind::Picture: {
            // A picture gets no widget of its own kind, only a hidden one that marks its place.
            // ShowPictures hands it to the picture list together with the file's name.
            QWidget* place = new QWidget(parent);
            place->hide();
            return place;
        }
        case forms::Kind::Check:
            return new QCheckBox(caption, parent);
        case forms::Kind::Option: {
            // A place more than 10 dialog units high is taken for a caption of several lines.
            QRadioButton* option =
                row.place.height > 10 ? new WrappingRadio(caption, parent) : new QRadioButton(caption, parent);
            // Qt would otherwise treat all the radio buttons of one parent as a single group, and
            // here all of them are children of the owner: choosing an option in one group would
            // clear the choice in every other.
            option->setAutoExclusive(false);
            return option;
        }
        case forms::Kind::Button:
        case forms::Kind::DefaultButton: {
            auto* button = new ui::PushButton(caption, parent);
            button->setDefault(row.kind == forms::Kind::DefaultButton);
            return button;
        }
        case forms::Kind::Drawing: {
            auto* picture = new QLabel(parent);
            picture->setScaledContents(true);
            return picture;
        }
    }
    return nullptr;
}

}  // namespace

QtFormWindow::QtFormWindow(QWidget& owner, const forms::Form& form)
    : forms::FormWindow(form), m_owner(owner) {
    Build();
}

QtFormWindow::~QtFormWindow() {
    // A filter is a child of its field and may be gone already; the QPointer is null then, and
    // deleting null does nothing.
    for (const QPointer<QObject>& filter : m_focusFilters)
        delete filter.data();
    for (const auto& [id, control] : m_controls) {
        // The handlers are connected with the owner as their context, so this removes them while
        // the widgets live on. The loop over the parts is needed for edit lists, whose typing
        // handlers hang on the inner line edit. The widgets must still exist here, so this object
        // has to go before the owner's controls do.
        QObject::disconnect(control, nullptr, &m_owner, nullptr);
        for (QObject* part : control->findChildren<QObject*>())
            QObject::disconnect(part, nullptr, &m_owner, nullptr);
        UnbindEdits(*control);
        // The judge given by JudgeNumberField holds a pointer to this object; an empty one takes
        // its place.
        if (auto* list = qobject_cast<FormList*>(control))
            list->JudgeTextBy({});
    }
}

// Gives the list a callback that returns the refusal of the present text, or an empty string when
// there is nothing to refuse. It captures this object, so the destructor takes it back.
void QtFormWindow::JudgeNumberField(int id) {
    // An entry chosen, or the text the program showed, is the list's own;
    // an emptied field is its dialog's to fill or refuse.
    // The field is judged as typed: a character the code page lacks makes
    // it no number, never an empty field the dialog would fill.
    auto* list = qobject_cast<FormList*>(Widget(id));
    list->JudgeTextBy([this, id, list]() -> std::string {
        const QString typed = list->currentText();
        // The tests run from cheap to strict: an empty field, a chosen entry and the text last
        // shown by the program pass unread.
        if (typed.isEmpty() || ListIndex(id) >= 0 || typed == ui::toQString(Shown(id).text))
            return {};
        std::string refusal = ReadNumberAsTyped(typed).refusal;
        // The rule is looked up at each judgement, not when the callback is made, so
        // JudgeNumberFieldAs may come later or change it. Without a variable the text need only be
        // a number.
        const auto rule = m_fieldRules.find(id);
        if (!refusal.empty() || rule == m_fieldRules.end() || rule->second == nullptr)
            return refusal;
        // A number whole, hence a text of the code page: the variable's
        // refusal quotes it as typed.
        return platform::cp1252ToUtf8(ReadNumber(id, *rule->second).Refusal());
    });
}

void QtFormWindow::JudgeNumberFieldAs(int id, const framework::CVariable* variable) {
    assert(qobject_cast<FormList*>(Widget(id)) != nullptr && "an edit list's number field");
    // Replaces an earlier rule; a null variable leaves just the test for a number. The pointer is
    // kept and used at every later judgement, so the variable must live as long as the rule.
    m_fieldRules[id] = variable;
}

void QtFormWindow::Build() {
    // The form's 8-point font, which its dialog units are measured in.
    QFont font = m_owner.font();
    font.setPointSizeF(8);
    m_owner.setFont(font);
    // Frames first, so that they lie beneath the controls they surround; the
    // others in the order of the rows, which makes it the tab order.
    for (const bool frames : {true, false}) {
        for (const forms::FormControl& row : Table().controls) {
            if ((row.kind == forms::Kind::Frame) != frames)
                continue;
            QWidget* control = MakeControl(row, &m_owner);
            // Holds every widget, also those without an id, because FitListToRoom has to see all
            // neighbours of a list.
            m_built.push_back(control);
            const forms::Place& at = row.place;
            const bool list = row.kind == forms::Kind::List || row.kind == forms::Kind::EditList;
            // A list's place holds its dropped-down height; closed it is a line.
            const int height = list ? kListHeight : at.height;
            ui::PlaceInDialogUnits(control, at.x, at.y, at.width, height);
            // Id 0 marks a control that the logic does not address. It stays out of the map, so
            // Widget(0) gives null, which FitListToRoom relies on for a list without a unit.
            if (row.id != 0) {
                control->setObjectName(ControlName(row.id));
                m_controls[row.id] = control;
            }
            // The field is found by its id, so this must come after the registration above.
            if (row.kind == forms::Kind::EditList && row.numberField)
                JudgeNumberField(row.id);
            if (row.hidden)
                control->hide();
            if (row.kind == forms::Kind::Picture)
                m_pictures.push_back({row.id, row.caption, true});
            if (row.unitLabel != 0) {
                auto* unit = new QLabel(&m_owner);
                unit->setObjectName(ControlName(row.unitLabel));
                const int gap = row.kind == forms::Kind::Value ? kUnitGapAfterEdit : kUnitGapAfterText;
                // The label is centred on the height of its control. Beside a closed list, 14
                // units high, it sits (14 - 8) / 2 = 3 units lower than the list's top. Beside a
                // value edit at x = 10 with a width of 40 it starts at 52, beside other controls
                // at 55.
                ui::PlaceInDialogUnits(unit, at.x + at.width + gap, at.y + (height - kTextHeight) / 2,
                                       row.unitWidth > 0 ? row.unitWidth : kUnitWidth, kTextHeight);
                m_controls[row.unitLabel] = unit;
                // Marks the labels that WriteText may widen; ordinary labels keep their size.
                m_unitLabels.insert(row.unitLabel);
                m_built.push_back(unit);
            }
            // Remembers where list and unit label stood at first, before any widening. It has to
            // come after the unit label is made, whose position it stores.
            if (list && row.id != 0)
                m_listPlaces[row.id] = {control->geometry(), row.unitLabel,
                                        row.unitLabel != 0 ? Widget(row.unitLabel)->pos() : QPoint()};
        }
    }
    // Choices name their controls by id, so the whole map must be filled before they are
    // connected.
    RouteChoices();
}

void QtFormWindow::RouteChoices() {
    // Several options can belong to one control, for example the entries of a list. The set makes
    // sure that each control is connected once, since a second connection would report the same
    // choice twice.
    std::set<int> controls;
    for (const forms::OptionRow& row : Table().options)
        controls.insert(row.choice.control);
    for (const int id : controls) {
        QWidget* control = Widget(id);
        // A radio button is also a QAbstractButton, so it has to be tested before the general
        // case, which would report a click on the chosen option as a change to 0.
        if (qobject_cast<QRadioButton*>(control) != nullptr) {
            // A click on the option already chosen clears it (the form's
            // options are not auto-exclusive): it is chosen still, and
            // nothing changes.
            auto* radio = static_cast<QAbstractButton*>(control);
            QObject::connect(radio, &QAbstractButton::clicked, &m_owner, [this, id, radio](bool checked) {
                if (checked)
                    Choose({id, 1});
                else
                    radio->setChecked(true);
            });
        } else if (auto* box = qobject_cast<QAbstractButton*>(control)) {
            QObject::connect(box, &QAbstractButton::clicked, &m_owner,
                             [this, id](bool checked) { Choose({id, checked ? 1 : 0}); });
        } else if (auto* entries = qobject_cast<QListWidget*>(control)) {
            // This signal also comes when code moves the selection. FillList and SetListIndex
            // block it, so their changes are not taken for choices.
            QObject::connect(entries, &QListWidget::currentRowChanged, &m_owner,
                             [this, id](int row) { Choose({id, row}); });
        } else if (auto* list = qobject_cast<FormList*>(control)) {
            // Qt emits activated even when the user picks the entry already chosen; comparing with
            // the index before the action lets only a real change through.
            QObject::connect(list, &QComboBox::activated, &m_owner, [this, id, list](int index) {
                if (index != list->IndexBeforeUserAction())
                    Choose({id, index});
            });
        }
    }
}

void QtFormWindow::ShowDrawings(const std::function<QPixmap(int bitmap, QSize size)>& draw) {
    // Placeholders first: each drawing takes its rectangle once, in the
    // order of the rows, then is drawn at that size.
    for (const forms::FormControl& row : Table().controls) {
        if (row.kind != forms::Kind::Drawing)
            continue;
        auto* picture = qobject_cast<QLabel*>(Widget(row.id));
        if (picture == nullptr)
            continue;
        // The move onto the placeholder comes before the drawing, because the size asked for below
        // is the size after that move.
        if (QWidget* placeholder = Widget(row.placeholder))
            ui::PlaceWindowOnControl(picture, placeholder);
        // With a real size given, the drawing is made at that size and shown unscaled from the top
        // left corner, whatever the size of the label.
        if (row.realWidth > 0 && row.realHeight > 0) {
            picture->setScaledContents(false);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            picture->setPixmap(draw(row.bitmap, QSize(row.realWidth, row.realHeight)));
        } else {
            picture->setPixmap(draw(row.bitmap, picture->size()));
        }
    }
}

QSize QtFormWindow::Size() const { return ui::DialogUnitsRect(0, 0, Table().width, Table().height).size(); }

// An unknown id gives null. Since qobject_cast passes null on, the callers test for a missing
// control and for one of the wrong kind in a single step.
QWidget* QtFormWindow::Widget(int id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

// Null for any control that is not a variable edit; WriteNumber and Shown use that to tell such
// edits from other fields.
CVariableEdit* QtFormWindow::Edit(int id) const { return qobject_cast<CVariableEdit*>(Widget(id)); }

// The grid methods use the result without a test, so the id must name a grid; the assertion is the
// only check.
CEditGridwithVar* QtFormWindow::Grid(int id) const {
    auto* grid = qobject_cast<CEditGridwithVar*>(Widget(id));
    assert(grid != nullptr && "not a grid of the form");
    return grid;
}

void QtFormWindow::OnClicked(int id, std::function<void()> handler) {
    auto* button = qobject_cast<QAbstractButton*>(Widget(id));
    assert(button != nullptr && "OnClicked of a control that is not a button");
    // Every call adds a handler and replaces none. The signal comes from a click, not from
    // SetChecked, so the program can set a button without running its handler.
    QObject::connect(button, &QAbstractButton::clicked, &m_owner, [handler = std::move(handler)] { handler(); });
}

void QtFormWindow::OnStep(int id, std::function<void(int)> handler) {
    auto* arrows = qobject_cast<UpDown*>(Widget(id));
    assert(arrows != nullptr && "OnStep of a control that is not an up-down");
    QObject::connect(arrows, &UpDown::deltaPos, &m_owner,
                     [handler = std::move(handler)](int delta) { handler(delta); });
}

void QtFormWindow::ShowPictures(CPictureList& list) {
    // The list is kept so that SetShown can pass later changes on, and must therefore outlive its
    // use here. It should be empty at this point: SetShown addresses a picture by its index in
    // m_pictures, which equals the index in the list only when the first picture added is number
    // 0.
    m_pictureList = &list;
    for (const Picture& picture : m_pictures) {
        list.Add(Widget(picture.id), picture.file);
        // Applies what SetShown recorded before there was a list.
        list.SetVisible(list.GetCount() - 1, picture.shown ? 1 : 0);
    }
}

int QtFormWindow::PictureIndex(int id) const {
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        if (m_pictures[i].id == id)
            return static_cast<int>(i);
    return -1;
}

// The signals used here follow changes made by code as well as by the user. FillList, SetListIndex
// and WriteText block them on the lists they change, so a handler does not run for those.
void QtFormWindow::OnSelectionChanged(int id, std::function<void()> handler) {
    if (auto* box = qobject_cast<QListWidget*>(Widget(id))) {
        QObject::connect(box, &QListWidget::currentRowChanged, &m_owner,
                         [handler = std::move(handler)] { handler(); });
        return;
    }
    auto* list = qobject_cast<QComboBox*>(Widget(id));
    assert(list != nullptr && "OnSelectionChanged of a control that is not a list");
    QObject::connect(list, &QComboBox::currentIndexChanged, &m_owner,
                     [handler = std::move(handler)] { handler(); });
}

// textChanged also follows a setText made by the program. A handler that writes into its own edit
// runs again, until the text it writes equals the text already there.
void QtFormWindow::OnTextChanged(int id, std::function<void()> handler) {
    auto* edit = qobject_cast<QLineEdit*>(Widget(id));
    assert(edit != nullptr && "OnTextChanged of a control that is not an edit");
    QObject::connect(edit, &QLineEdit::textChanged, &m_owner, [handler = std::move(handler)] { handler(); });
}

void QtFormWindow::OnCommitted(int id, std::function<void()> handler) {
    auto* edit = qobject_cast<CNumericEdit*>(Widget(id));
    assert(edit != nullptr && "OnCommitted of a control that is not a number edit");
    QObject::connect(edit, &CNumericEdit::committed, &m_owner, [handler = std::move(handler)] { handler(); });
}

// Picks for each kind of control a signal that the user's action causes and a plain setText,
// setCurrentIndex or setChecked does not. The order of the tests matters: a numeric edit must be
// recognised before the general line edit. For an edit list the handler runs when an entry is
// picked, not while the user types.
void QtFormWindow::OnUserChange(int id, std::function<void()> handler) {
    QWidget* control = Widget(id);
    // A numeric edit's change counts once judged: a refused one is none.
    if (auto* numeric = qobject_cast<CNumericEdit*>(control))
        QObject::connect(numeric, &CNumericEdit::userChanged, &m_owner,
                         [handler = std::move(handler)] { handler(); });
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        QObject::connect(edit, &QLineEdit::textEdited, &m_owner, [handler = std::move(handler)] { handler(); });
    else if (auto* box = qobject_cast<QListWidget*>(control))
        QObject::connect(box, &QListWidget::itemClicked, &m_owner, [handler = std::move(handler)] { handler(); });
    else if (auto* list = qobject_cast<QComboBox*>(control))
        QObject::connect(list, &QComboBox::activated, &m_owner, [handler = std::move(handler)] { handler(); });
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        QObject::connect(button, &QAbstractButton::clicked, &m_owner,
                         [handler = std::move(handler)] { handler(); });
    else
        assert(false && "OnUserChange of a control the user cannot change");
}

// Stricter than OnUserChange: clicking the option already checked, or picking the same entry of a
// plain list again, does not run the handler. Other controls, edit lists among them, go on to
// OnUserChange.
void QtFormWindow::OnUserChangedValue(int id, std::function<void()> handler) {
    QWidget* control = Widget(id);
    if (qobject_cast<QRadioButton*>(control) != nullptr) {
        // The form's options are not auto-exclusive: a click clears the one
        // already checked (its logic checks it again).
        QObject::connect(static_cast<QAbstractButton*>(control), &QAbstractButton::clicked, &m_owner,
                         [handler = std::move(handler)](bool checked) {
                             if (checked)
                                 handler();
                         });
        return;
    }
    if (auto* list = qobject_cast<FormList*>(control); list != nullptr && !list->isEditable()) {
        QObject::connect(list, &QComboBox::activated, &m_owner, [list, handler = std::move(handler)](int index) {
            if (index != list->IndexBeforeUserAction())
                handler();
        });
        return;
    }
    OnUserChange(id, std::move(handler));
}

namespace {

// The edit of an edit, or the field of an edit list.
QLineEdit* LineEditOf(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit;
    // A list that is not editable has no line edit and gives null too, which the assertions of the
    // callers catch.
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->lineEdit();
    return nullptr;
}

// Runs the handler when the watched widget loses the focus.
class FocusLostFilter : public QObject {
public:
    FocusLostFilter(QObject* parent, std::function<void()> handler)
        : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter sees the event before the watched widget does, so the handler runs before the
        // field has dealt with losing the focus. The event is passed on and not swallowed.
        if (event->type() == QEvent::FocusOut)
            m_handler();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

}  // namespace

void QtFormWindow::FilterTyping(int id, std::function<void(std::string& text, int& caret)> filter) {
    QLineEdit* field = LineEditOf(Widget(id));
    assert(field != nullptr && "FilterTyping of a control without an edit field");
    // The text before the user's change, which comes as textEdited before
    // its textChanged.
    auto before = std::make_shared<QString>(field->text());
    QObject::connect(field, &QLineEdit::textChanged, &m_owner, [field, before] { *before = field->text(); });
    QObject::connect(field, &QLineEdit::textEdited, &m_owner,
                     [field, before, filter = std::move(filter)](const QString& edited) {
                         // The minus sign U+2212 is read as the sign "-", a
                         // full-width form as its ASCII character, not dropped.
                         const QString typed = AsciiForms(edited);
                         // A paste (more than one character put in) is kept
                         // as pasted, for the logic to read whole or refuse.
                         qsizetype same = 0;
                         // What was put in lies between the common start and the common end of the
                         // old and new text. From "12" to "1452" each is one character long, which
                         // leaves two and means a paste. From "123" to "13" nothing is left, so a
                         // deletion counts as a key and is filtered.
                         while (same < before->size() && same < typed.size() && (*before)[same] == typed[same])
                             ++same;
                         qsizetype end = 0;
                         // The end may not reach into the part already counted as the start. From
                         // "11" to "111" the start takes both old characters, so the end stays 0
                         // and exactly one new character remains; counted twice, the total would
                         // be wrong.
                         while (end < before->size() - same && end < typed.size() - same &&
                                (*before)[before->size() - 1 - end] == typed[typed.size() - 1 - end])
                             ++end;
                         const bool key = typed.size() - same - end <= 1;
                         std::string text = ui::toCp1252(typed);
                         // The code page has one byte a character, so the caret's position serves
                         // as an index into the filter's string as well. The filter may change
                         // both.
                         int caret = field->cursorPosition();
                         if (key)
                             filter(text, caret);
                         const QString shown = key ? ui::toQString(text) : typed;
                         // setText clears the undo history and moves the cursor to the end, so it
                         // is called only when the text really differs. The cursor is set in
                         // either case, since the filter may have moved it alone.
                         if (shown != edited)
                             field->setText(shown);
                         field->setCursorPosition(caret);
                     });
}

void QtFormWindow::OnFocusLost(int id, std::function<void()> handler) {
    QLineEdit* field = LineEditOf(Widget(id));
    assert(field != nullptr && "OnFocusLost of a control without an edit field");
    // The field is the filter's parent, so the filter goes with it. The list below lets the
    // destructor remove it earlier, while the field lives on.
    auto* filter = new FocusLostFilter(field, std::move(handler));
    field->installEventFilter(filter);
    m_focusFilters.emplace_back(filter);
}

void QtFormWindow::OnGridEdited(int id, std::function<void(int row, int col)> handler) {
    QObject::connect(Grid(id), &CEditGridwithVar::CellEdited, &m_owner,
                     [handler = std::move(handler)](int row, int col) { handler(row, col); });
}

std::string QtFormWindow::Text(int id) const {
    QWidget* control = Widget(id);
    assert(control != nullptr && "not a control of the form");
    if (auto* grid = qobject_cast<CMsflexgrid1*>(control))
        return grid->GetText();
    if (auto* box = qobject_cast<QListWidget*>(control))
        return box->currentRow() < 0 ? std::string() : ui::toCp1252(box->currentItem()->text());
    // An edit list answers with what stands in its field, typed or chosen. A plain list without a
    // selection answers with an empty text, as the list box above does.
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        if (list->isEditable())
            return ui::toCp1252(list->currentText());
        return list->currentIndex() < 0 ? std::string() : ui::toCp1252(list->currentText());
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return ui::toCp1252(edit->text());
    if (auto* label = qobject_cast<QLabel*>(control))
        return ui::toCp1252(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return ui::toCp1252(button->text());
    return {};
}

void QtFormWindow::WriteText(int id, const std::string& text) {
    QWidget* control = Widget(id);
    assert(control != nullptr && "not a control of the form");
    // A variable edit is tested before the general line edit because a text from the program has
    // to go through SetProgramText; as a plain QLineEdit it would get an ordinary setText.
    if (auto* edit = qobject_cast<CVariableEdit*>(control)) {
        assert(!forms::IsBareNumber(edit->variable(), edit->binding(), text) &&
               "a computed number into a bound number edit: show it with ShowNumber and its value");
        edit->SetProgramText(ui::toQString(text));
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(ui::toQString(text));
    } else if (auto* list = qobject_cast<QComboBox*>(control); list != nullptr && list->isEditable()) {
        // The text becomes no entry: the selection goes first, as clearing it empties the field,
        // and then the text is written. The record made here lets JudgeNumberField accept this
        // very text when the user leaves the field unchanged. A list that cannot be edited matches
        // no branch and stays as it is.
        const QSignalBlocker blocker(list);
        list->setCurrentIndex(-1);
        list->setEditText(ui::toQString(text));
        list->lineEdit()->setCursorPosition(0);
        m_fieldsShown[id] = {text, std::nullopt};
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(ui::toQString(text));
        // A unit longer than its place widens its label rather than being
        // cut (the Imperial units are the longer ones).
        if (m_unitLabels.contains(id) && label->sizeHint().width() > label->width())
            label->resize(label->sizeHint().width(), label->height());
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(ui::toQString(text));
    }
}

bool QtFormWindow::IsChecked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(Widget(id));
    assert(button != nullptr && "not a button of the form");
    return button != nullptr && button->isChecked();
}

void QtFormWindow::SetChecked(int id, bool checked) {
    auto* button = qobject_cast<QAbstractButton*>(Widget(id));
    assert(button != nullptr && "not a button of the form");
    if (button != nullptr)
        button->setChecked(checked);
}

bool QtFormWindow::IsEnabled(int id) const {
    QWidget* control = Widget(id);
    assert(control != nullptr && "not a control of the form");
    return control != nullptr && control->isEnabled();
}

void QtFormWindow::SetEnabled(int id, bool enabled) {
    QWidget* control = Widget(id);
    assert(control != nullptr && "not a control of the form");
    if (control != nullptr)
        control->setEnabled(enabled);
}

bool QtFormWindow::IsShown(int id) const {
    // The widget of a picture is a placeholder that is hidden from the start, so the answer comes
    // from the record and not from the widget.
    if (const int picture = PictureIndex(id); picture >= 0)
        return m_pictures[std::size_t(picture)].shown;
    QWidget* control = Widget(id);
    assert(control != nullptr && "not a control of the form");
    // Asks whether the control itself was hidden. isVisible would also be false for every control
    // as long as the owner is not on screen.
    return control != nullptr && !control->isHidden();
}

void QtFormWindow::SetShown(int id, bool shown) {
    if (const int picture = PictureIndex(id); picture >= 0) {
        // Recorded even when no picture list exists yet; ShowPictures applies it then.
        m_pictures[std::size_t(picture)].shown = shown;
        if (m_pictureList != nullptr)
            m_pictureList->SetVisible(picture, shown ? 1 : 0);
        return;
    }
    QWidget* control = Widget(id);
    assert(control != nullptr && "not a control of the form");
    if (control != nullptr)
        control->setHidden(!shown);
}

void QtFormWindow::FillList(int id, const std::vector<std::string>& entries, int selected) {
    if (auto* box = qobject_cast<QListWidget*>(Widget(id))) {
        const QSignalBlocker blocker(box);
        box->clear();
        for (const std::string& entry : entries)
            box->addItem(ui::toQString(entry));
        box->setCurrentRow(selected);
        return;
    }
    auto* list = qobject_cast<QComboBox*>(Widget(id));
    assert(list != nullptr && "not a list of the form");
    if (list == nullptr)
        return;
    // Clearing and filling move the selection several times, and none of these steps may look like
    // a choice by the user.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const std::string& entry : entries)
        list->addItem(ui::toQString(entry));
    // Qt selects the first entry by itself when an empty combo box is filled, so the index has to
    // be set afterwards, also when it is -1 for no selection.
    list->setCurrentIndex(selected);
    // An edit list shows the start of a long entry, not its end.
    if (list->isEditable()) {
        list->lineEdit()->setCursorPosition(0);
        // The text shown after filling counts as the program's own, so JudgeNumberField does not
        // question it.
        m_fieldsShown[id] = {ui::toCp1252(list->currentText()), std::nullopt};
    }
    if (auto* formList = qobject_cast<FormList*>(list))
        formList->FitPopupToEntries();
    FitListToRoom(id);
}

void QtFormWindow::FitListToRoom(int id) {
    const auto place = m_listPlaces.find(id);
    auto* list = qobject_cast<QComboBox*>(Widget(id));
    if (place == m_listPlaces.end() || list == nullptr)
        return;
    const QRect& from = place->second.list;
    QWidget* unit = Widget(place->second.unitLabel);
    // Each fit starts again from the places stored by Build, so a list widened for long entries
    // goes back to its first width when it is filled with short ones.
    list->setGeometry(from);
    if (unit != nullptr)
        unit->move(place->second.unit);
    const int missing = ui::WidestListEntry(*list) - ui::ListEntryRoom(*list);
    if (missing <= 0)
        return;
    // The room ends a few pixels before the nearest control to the right
    // on the list's line, inside the frame that holds the list, and inside
    // the form; the unit label that follows the list needs its own width.
    constexpr int kGap = 4;
    // How far the unit label reaches beyond the list; this width is kept free at the right of
    // whatever the list gains.
    const int unitReach = unit != nullptr ? unit->geometry().right() - from.right() : 0;
    int end = Size().width() - kGap;
    // All widgets share the owner as parent, so their rectangles can be compared directly. Hidden
    // ones count as well, so that a list does not grow over a control shown later.
    for (QWidget* control : m_built) {
        if (control == list || control == unit)
            continue;
        const QRect at = control->geometry();
        // The frame around the list limits it by its right edge from inside. A frame that does not
        // hold the list is treated like any other neighbour.
        if (qobject_cast<QGroupBox*>(control) && at.contains(from)) {
            end = std::min(end, at.right() - kGap);
            continue;
        }
        const bool onTheLine = at.top() <= from.bottom() && at.bottom() >= from.top();
        if (onTheLine && at.left() > from.right())
            end = std::min(end, at.left() - 1 - kGap);
    }
    // The list gets what it lacks or what there is, whichever is less, and never shrinks. With the
    // list's right edge at 199, a unit reaching 40 further and the room ending at 260, 260 - 40 -
    // 199 = 21 are free; of 30 missing pixels it gains 21, and the unit label moves by the same
    // 21.
    const int grown = std::clamp(end - unitReach - from.right(), 0, missing);
    list->resize(from.width() + grown, from.height());
    if (unit != nullptr)
        unit->move(unit->x() + grown, unit->y());
}

// -1 means that nothing is selected, which includes an edit list with typed text, whose selection
// is dropped at the first key.
int QtFormWindow::ListIndex(int id) const {
    if (auto* box = qobject_cast<QListWidget*>(Widget(id)))
        return box->currentRow();
    auto* list = qobject_cast<QComboBox*>(Widget(id));
    assert(list != nullptr && "not a list of the form");
    return list != nullptr ? list->currentIndex() : -1;
}

std::vector<std::string> QtFormWindow::ListEntries(int id) const {
    if (auto* box = qobject_cast<QListWidget*>(Widget(id))) {
        std::vector<std::string> entries;
        for (int i = 0; i < box->count(); ++i)
            entries.push_back(ui::toCp1252(box->item(i)->text()));
        return entries;
    }
    auto* list = qobject_cast<QComboBox*>(Widget(id));
    assert(list != nullptr && "not a list of the form");
    std::vector<std::string> entries;
    for (int i = 0; list != nullptr && i < list->count(); ++i)
        entries.push_back(ui::toCp1252(list->itemText(i)));
    return entries;
}

void QtFormWindow::SetListIndex(int id, int index) {
    if (auto* box = qobject_cast<QListWidget*>(Widget(id))) {
        const QSignalBlocker blocker(box);
        box->setCurrentRow(index);
        return;
    }
    auto* list = qobject_cast<QComboBox*>(Widget(id));
    assert(list != nullptr && "not a list of the form");
    if (list == nullptr)
        return;
    // Blocked so that a selection set by the program reaches neither Choose nor a handler of
    // OnSelectionChanged.
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(index);
}

void QtFormWindow::Focus(int id) {
    QWidget* control = Widget(id);
    assert(control != nullptr && "not a control of the form");
    if (control != nullptr)
        control->setFocus();
}

void QtFormWindow::FocusAndSelect(int id) {
    Focus(id);
    // Selects the text of plain edits only; a list, editable or not, just gets the focus.
    if (auto* edit = qobject_cast<QLineEdit*>(Widget(id)))
        edit->selectAll();
}

void QtFormWindow::BindEdit(int id, framework::CVariable* variable, forms::Binding binding) {
    CVariableEdit* edit = Edit(id);
    assert(edit != nullptr && "not a value edit of the form");
    if (edit == nullptr)
        return;
    // Numbers line up on the right; a text such as a title reads from the left.
    edit->setAlignment(binding == forms::Binding::Text ? Qt::AlignLeft : Qt::AlignRight);
    edit->Bind(variable, &framework::CurrentUnitSystems(), static_cast<int>(binding));
}

// Null has two meanings, an edit without a variable and a control that is no variable edit. The id
// must belong to the form all the same.
framework::CVariable* QtFormWindow::BoundVariable(int id) const {
    assert(Widget(id) != nullptr && "not a control of the form");
    CVariableEdit* edit = Edit(id);
    return edit != nullptr ? edit->variable() : nullptr;
}

// A control that is no variable edit answers Real, so the answer alone does not tell that the
// control is bound.
forms::Binding QtFormWindow::EditBinding(int id) const {
    CVariableEdit* edit = Edit(id);
    return edit != nullptr ? edit->binding() : forms::Binding::Real;
}

void QtFormWindow::WriteTyped(int id, const forms::ShownText& shown, const std::string& text) {
    CVariableEdit* edit = Edit(id);
    assert(edit != nullptr && "not a value edit of the form");
    if (edit != nullptr)
        edit->ShowTyped(shown, ui::toQString(text));
}

void QtFormWindow::WriteNumber(int id, const forms::ShownText& shown) {
    if (CVariableEdit* edit = Edit(id)) {
        edit->ShowNumber(shown);
        return;
    }
    // An entry chosen that shows the text stays chosen; any other field is
    // written anew.
    const auto* list = qobject_cast<QComboBox*>(Widget(id));
    // Writing through WriteText would drop the selection of an edit list, so an entry that already
    // shows this text is left alone.
    if (list == nullptr || list->currentIndex() < 0 || Text(id) != shown.text)
        SetText(id, shown.text);
    // Comes last, because WriteText records the text of an edit list with an empty second part,
    // and the full record has to replace that one.
    m_fieldsShown[id] = shown;
}

forms::ShownText QtFormWindow::Shown(int id) const {
    if (CVariableEdit* edit = Edit(id))
        return edit->Shown();
    const auto found = m_fieldsShown.find(id);
    return found == m_fieldsShown.end() ? forms::ShownText{} : found->second;
}

void QtFormWindow::Store(int id) {
    CVariableEdit* edit = Edit(id);
    assert(edit != nullptr && "not a value edit of the form");
    if (edit != nullptr)
        edit->StoreValue();
}

int QtFormWindow::TestLimits(int id, bool parametric, std::string& message) const {
    CVariableEdit* edit = Edit(id);
    assert(edit != nullptr && "not a value edit of the form");
    // Cleared first, so that a text left from an earlier test cannot be taken for the result of
    // this one.
    message.clear();
    return edit != nullptr ? edit->TestLimits(message, parametric) : 0;
}

forms::GridShape QtFormWindow::GridShapeOf(int id) const {
    const CEditGridwithVar* grid = Grid(id);
    return {grid->GetRows(), grid->GetCols(), grid->GetFixedRows(), grid->GetFixedCols()};
}

void QtFormWindow::SetGridShape(int id, const forms::GridShape& shape) {
    CEditGridwithVar* grid = Grid(id);
    // Rows and columns come before the fixed counts, which are then set on a grid that already has
    // its new size.
    grid->SetRows(shape.rows);
    grid->SetCols(shape.cols);
    grid->SetFixedRows(shape.fixedRows);
    grid->SetFixedCols(shape.fixedCols);
}

std::string QtFormWindow::GridText(int id, int row, int col) const {
    const CEditGridwithVar* grid = Grid(id);
    // A cell outside the grid reads as an empty text. SetGridText ignores a write to such a cell,
    // so the logic may run over cells that the present shape does not have.
    if (row < 0 || col < 0 || row >= grid->GetRows() || col >= grid->GetCols())
        return {};
    return grid->GetTextMatrix(row, col);
}

void QtFormWindow::SetGridText(int id, int row, int col, const std::string& text) {
    CEditGridwithVar* grid = Grid(id);
    if (row >= 0 && col >= 0 && row < grid->GetRows() && col < grid->GetCols())
        grid->SetTextMatrix(row, col, text);
}

void QtFormWindow::SetGridColWidth(int id, int col, int twips) {
    CEditGridwithVar* grid = Grid(id);
    // The width is passed on in twips, 1440 to the inch. A column that does not exist is left out
    // silently.
    if (col >= 0 && col < grid->GetCols())
        grid->SetColWidth(col, twips);
}

void QtFormWindow::SetGridColAlignment(int id, int col, forms::GridAlign align) {
    CEditGridwithVar* grid = Grid(id);
    if (col < 0 || col >= grid->GetCols())
        return;
    switch (align) {
        case forms::GridAlign::General:
            grid->SetColAlignment(col, kAlignGeneral);
            break;
        case forms::GridAlign::Left:
            grid->SetColAlignment(col, framework::kAlignLeftCenter);
            break;
        case forms::GridAlign::Center:
            grid->SetColAlignment(col, framework::kAlignCenterCenter);
            break;
        case forms::GridAlign::Right:
            grid->SetColAlignment(col, kAlignRightCenter);
            break;
    }
}

forms::GridCell QtFormWindow::GridCurrentCell(int id) const {
    const CEditGridwithVar* grid = Grid(id);
    return {grid->GetRow(), grid->GetCol()};
}

void QtFormWindow::SetGridCurrentCell(int id, int row, int col) {
    CEditGridwithVar* grid = Grid(id);
    grid->SetRow(row);
    grid->SetCol(col);
}

void QtFormWindow::BindGridRows(int id, const std::vector<framework::CVariable*>& rows, forms::Binding binding) {
    CEditGridwithVar* grid = Grid(id);
    // The earlier bindings go first, as the loop only adds. The variables are added in the order
    // given, so that order must match the grid's rows.
    grid->ClearRowBindings();
    for (framework::CVariable* variable : rows)
        grid->AddRowBinding(variable, static_cast<int>(binding));
}

void QtFormWindow::CopyGridSelection(int id) { Grid(id)->CopyToClipboard(); }

void QtFormWindow::PasteIntoGrid(int id, int unitKind, forms::PasteAs as) {
    CEditGridwithVar* grid = Grid(id);
    // Coefficients are asked for first and take the unit kind along whatever its value. For other
    // values a negative kind means that no unit is involved, and the paste runs without the unit
    // systems.
    if (as == forms::PasteAs::Coefficients)
        grid->PasteCoefficientsFromClipboard(&framework::CurrentUnitSystems(), unitKind);
    else if (unitKind < 0)
        grid->PasteFromClipboard();
    else
        grid->PasteFromClipboardInUnits(&framework::CurrentUnitSystems(), unitKind);
}

}  // namespace controls
