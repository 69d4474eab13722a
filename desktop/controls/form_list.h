#pragma once

// The drop-down list of a form. Its place is the form's: an entry too long
// for the closed box is shown there cut with an ellipsis ("RC270(cyclo…"),
// whole in the tooltip of the box and in the dropped-down list, which is as
// wide as its longest entry. An edit list's field shows the start of a long
// text. Nothing the list holds ever makes it cover another control.

#include <QComboBox>

namespace controls {

class FormList : public QComboBox {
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

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    int m_indexBeforeUserAction = -1;
};

}  // namespace controls
