#pragma once

// STAND-INS for the start screen, the about boxes, the licence-agreement
// viewer and the preferences dialog, until the shell's periphery provides
// them. They are called as the real ones will be: constructed, run modally
// through the dialog runner, destroyed.

#include "app/ui/calyx_dialog.h"

namespace shell {

class StandInDialog : public ui::CalyxDialog {
    Q_OBJECT
public:
    // objectName: the name of the dialog class it stands for.
    StandInDialog(const QString& objectName, const QString& caption, const QString& text,
                  QWidget* parent = nullptr);
};

// The start screen (CFlashScreenDlg).
void RunStartScreen(QWidget* parent);
// The about box: CAboutDravelDlg when ABOUTTYPE is not 0, else CAboutCalyxDlg.
void RunAboutBox(QWidget* parent);
// The licence-agreement viewer (CLicenseDlg).
void RunLicenceViewer(QWidget* parent);
// The preferences dialog (CPreferencesDlg).
void RunPreferences(QWidget* parent);

}  // namespace shell
