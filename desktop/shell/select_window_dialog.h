#pragma once

// "Select Window": the Window menu's "More Windows..." when more windows are
// open than the menu lists. Every open window by its title, in the order
// they were opened, the active one selected; OK (or a double click) makes
// the selected one active. Object names: "windowList", "c1" (OK), "c2"
// (Cancel).

#include <QStringList>

#include "desktop/ui/calyx_dialog.h"

class QListWidget;

namespace shell {

class CSelectWindowDlg : public ui::CalyxDialog {
    Q_OBJECT
public:
    CSelectWindowDlg(const QStringList& titles, int active, QWidget* parent = nullptr);

    // The selected window's index; -1 when none is.
    int Selected() const;
    QListWidget* List() const { return m_list; }

private:
    QListWidget* m_list;
};

}  // namespace shell
