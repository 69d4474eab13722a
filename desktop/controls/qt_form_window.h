#pragma once

// The program's forms::FormWindow: builds the controls of a form table as
// children of a window or dialog and reaches them by id. Each control is
// named "c<id>" and placed in dialog units of the form's 8-point font; a
// value edit is a CVariableEdit with its unit label "c<unitLabel>" to its
// right, widened when a unit needs more room; options are not auto-exclusive
// (the option rules check them); push buttons are never the default by
// accident and take Enter while focused (ui::PushButton); a list keeps its
// place, growing only into free room (FitListToRoom); the tab order is
// the order of the rows. The window keeps the
// form as a member, hands it to its logic as a forms::FormWindow and forwards
// the controls' signals to the logic with OnClicked, OnSelectionChanged,
// OnStep and OnFocusLost; the choices of the form's option rows go to
// Choose by themselves (a click on the option already chosen changes
// nothing, nor does choosing again the entry already chosen). A form with pictures paints them through the
// picture list of its dialog once ShowPictures has added them.

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/form_window.h"

class QWidget;

namespace controls {

class CEditGridwithVar;
class CPictureList;
class CVariableEdit;

class QtFormWindow : public forms::FormWindow {
public:
    // Builds the controls into `owner`, which must outlive this object (it
    // owns the controls).
    QtFormWindow(QWidget& owner, const forms::Form& form);
    // Stops every handler of the controls and unbinds the edits (grids'
    // rows too): a window being destroyed takes the focus from its controls
    // after its logic, and the variables the edits showed, have gone.
    ~QtFormWindow() override;
    QtFormWindow(const QtFormWindow&) = delete;
    QtFormWindow& operator=(const QtFormWindow&) = delete;

    // Moves every drawing onto its placeholder, in the order of the rows,
    // and shows its bitmap, drawn at its size.
    void ShowDrawings(const std::function<QPixmap(int bitmap, QSize size)>& draw);
    // The form's size in pixels.
    QSize Size() const;
    // The control (or unit label) of the id; null for any other id.
    QWidget* Widget(int id) const;
    // The handler runs when the user (or a test) clicks the button, check
    // box or option.
    void OnClicked(int id, std::function<void()> handler);
    // The handler runs when a list's selection changes, except through
    // FillList.
    void OnSelectionChanged(int id, std::function<void()> handler);
    // The handler runs with each step of an up-down's arrows (-1 up, +1
    // down).
    void OnStep(int id, std::function<void(int)> handler);
    // Adds the form's pictures to the list (not owned; it must outlive this
    // object), in the order of the rows, shown or hidden as set so far;
    // SetShown goes to the list from then on.
    void ShowPictures(CPictureList& list);
    // The handler runs with every change of an edit's text, typed by the
    // user or set by the program (SetText, Bind).
    void OnTextChanged(int id, std::function<void()> handler);
    // The handler runs when a number edit's text is taken: each text the
    // program sets, and the user's once committed (leaving the edit, or
    // anything that acts on the window while it has the focus), when it
    // differs from the text taken last. The keys on the way run nothing: a
    // count that lays out a grid follows its edit here, so that "35" typed
    // over "5" never cuts the grid to 3 columns.
    void OnCommitted(int id, std::function<void()> handler);
    // The handler runs when the user changes the control: types into an
    // edit, chooses a list entry, clicks a button, box or option. Texts and
    // selections the program sets never run it.
    void OnUserChange(int id, std::function<void()> handler);
    // As OnUserChange, but only when the control holds another value after
    // it: a click on the option already checked, or choosing again the
    // entry already chosen, runs nothing.
    void OnUserChangedValue(int id, std::function<void()> handler);
    // A keystroke filter of an edit or an edit list's field: after each key
    // the user types (or deletion), the filter gets the text and the caret
    // and may change both; a changed text is written back, and the caret
    // set, without running OnUserChange's handlers. A paste is kept as
    // pasted (U+2212 as "-"), for the logic to read whole; texts the program
    // sets are never filtered.
    void FilterTyping(int id, std::function<void(std::string& text, int& caret)> filter);
    // An edit list's number field judged by the rules of `variable` too (not
    // owned; it must outlive the form, or be taken back with null): when
    // left or committed, a number typed there that the variable takes no
    // sign or fraction of is refused as an edit bound to it refuses it
    // ("-3" in a field of diameters). Its range is the logic's, at Ok.
    void JudgeNumberFieldAs(int id, const framework::CVariable* variable);
    // The handler runs when an edit or an edit list loses the keyboard
    // focus.
    void OnFocusLost(int id, std::function<void()> handler);

    // The handler runs when the user's text goes into a cell of a grid
    // (an in-place edit taken, a paste with Ctrl+V); the cells the program
    // sets never run it.
    void OnGridEdited(int id, std::function<void(int row, int col)> handler);

    std::string Text(int id) const override;
    void WriteText(int id, const std::string& text) override;
    bool IsChecked(int id) const override;
    void SetChecked(int id, bool checked) override;
    bool IsEnabled(int id) const override;
    void SetEnabled(int id, bool enabled) override;
    bool IsShown(int id) const override;
    void SetShown(int id, bool shown) override;
    void FillList(int id, const std::vector<std::string>& entries, int selected) override;
    int ListIndex(int id) const override;
    std::vector<std::string> ListEntries(int id) const override;
    void SetListIndex(int id, int index) override;
    void Focus(int id) override;
    void FocusAndSelect(int id) override;
    framework::CVariable* BoundVariable(int id) const override;
    forms::ShownText Shown(int id) const override;
    void Store(int id) override;
    int TestLimits(int id, bool parametric, std::string& message) const override;
    forms::GridShape GridShapeOf(int id) const override;
    void SetGridShape(int id, const forms::GridShape& shape) override;
    std::string GridText(int id, int row, int col) const override;
    void SetGridText(int id, int row, int col, const std::string& text) override;
    void SetGridColWidth(int id, int col, int twips) override;
    void SetGridColAlignment(int id, int col, forms::GridAlign align) override;
    forms::GridCell GridCurrentCell(int id) const override;
    void SetGridCurrentCell(int id, int row, int col) override;
    void BindGridRows(int id, const std::vector<framework::CVariable*>& rows,
                      forms::Binding binding = forms::Binding::Real) override;
    void CopyGridSelection(int id) override;
    void PasteIntoGrid(int id, int unitKind = -1, forms::PasteAs as = forms::PasteAs::Numbers) override;

protected:
    void WriteNumber(int id, const forms::ShownText& shown) override;
    void BindEdit(int id, framework::CVariable* variable, forms::Binding binding) override;
    forms::Binding EditBinding(int id) const override;
    void WriteTyped(int id, const forms::ShownText& shown, const std::string& text) override;

private:
    struct Picture {
        int id;
        std::string file;
        bool shown;
    };

    // Where a list and its unit label (if any) were placed by the form.
    struct ListPlace {
        QRect list;
        int unitLabel = 0;  // 0: none
        QPoint unit;
    };

    void Build();
    // Every control the option rows name sends the engineer's choice to Choose.
    void RouteChoices();
    // The list takes its place from the form again, then grows to the
    // right, as far as the free room on its line allows (its unit label
    // moving along), until its longest entry fits; what still does not fit
    // is cut in the closed box (FormList).
    void FitListToRoom(int id);
    // An edit list's number field refuses, when left or committed, a text
    // that is no number read whole (forms::ReadTypedNumber).
    void JudgeNumberField(int id);
    CVariableEdit* Edit(int id) const;
    CEditGridwithVar* Grid(int id) const;
    // The picture's position in the list, -1 for an id that is no picture.
    int PictureIndex(int id) const;

    QWidget& m_owner;
    std::map<int, QWidget*> m_controls;
    std::set<int> m_unitLabels;
    std::map<int, ListPlace> m_listPlaces;
    std::vector<QWidget*> m_built;  // every control of the rows, and the unit labels
    std::vector<Picture> m_pictures;
    CPictureList* m_pictureList = nullptr;
    std::vector<QPointer<QObject>> m_focusFilters;
    // What the program last put in each edit list's field (Shown); the
    // value edits keep their own.
    std::map<int, forms::ShownText> m_fieldsShown;
    // The variables whose rules the edit lists' number fields follow.
    std::map<int, const framework::CVariable*> m_fieldRules;
};

}  // namespace controls
