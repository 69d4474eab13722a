#pragma once

// The drop-down list of a form. Its place is the form's: an entry too long
// for the closed box is shown there cut with an ellipsis ("RC270(cyclo…"),
// whole in the tooltip of the box and in the dropped-down list, which is as
// wide as its longest entry. An edit list's field shows the start of a long
// text. Nothing the list holds ever makes it cover another control.
//
// The wheel over the list chooses the next entry as a click would choose
// one: the field being typed in elsewhere in the window is judged first
// (ui::CommitFocusedField), and a refused one leaves the list as it was.
// The wheel takes no focus, so that it judges that field once.

#include <QComboBox>
#include <functional>
#include <string>

#include "desktop/ui/typed_field.h"

namespace controls {

class FormList : public QComboBox, public ui::TypedField {
    Q_OBJECT
public:
    explicit FormList(QWidget* parent = nullptr);

    // Whether the closed box cuts the entry it shows.
    bool ElidesCurrentEntry() const;
    // Widens the dropped-down list to its longest entry; after the entries
    // change.
    void FitPopupToEntries();
    // The entry chosen when the user's latest action on the list began (a
    // drop-down, a key, the wheel): what an `activated` entry is compared
    // with to tell a change from the same entry chosen again.
    int IndexBeforeUserAction() const { return m_indexBeforeUserAction; }

    void showPopup() override;

    // An edit list whose field holds a number: `refusal` says why the
    // field's text cannot be taken, quoting it in UTF-8 (empty when it can). Leaving
    // the field, and anything that acts on the window while it has the
    // focus (CommitTyped), refuse such a text as a number edit does
    // (ui::RefuseTyped). None: nothing is judged.
    void JudgeTextBy(std::function<std::string()> refusal) { m_refusal = std::move(refusal); }
    bool CommitTyped() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_indexBeforeUserAction = -1;
    std::function<std::string()> m_refusal;
};

}  // namespace controls
