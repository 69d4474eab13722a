#pragma once

// The preferences dialog: the unit system in which every value is shown and
// typed, and the default folders of the theoretical-cycle and working-cycle
// files. OK stores them (the unit system becomes the current one at once)
// and writes the preferences file; Cancel changes nothing.

#include <string>

#include "desktop/ui/calyx_dialog.h"

class QLineEdit;
class QRadioButton;

namespace framework {
class CConfiguration;
class CPreferences;
class CUnitSystems;
}  // namespace framework

namespace shell {

class CPreferencesDlg : public ui::CalyxDialog {
    Q_OBJECT
public:
    // The stores are not owned and must outlive the dialog.
    CPreferencesDlg(framework::CPreferences& preferences, framework::CUnitSystems& units,
                    const framework::CConfiguration& configuration, QWidget* parent = nullptr);

    // The radios from the current unit system, the folders from the
    // preferences; the theoretical-cycle row shows only when SHOWTHEOCYCLE
    // is 1.
    void OnInitDialog();
    void OnImperial();
    void OnInternational();
    void OnBrowseTheoretical();
    void OnBrowseWorking();
    // Stores, writes the file (message 1003 when it cannot), closes with OK.
    // A folder typed that cannot be a default folder (a file, a name that is
    // no full path) is refused first, with the reason: the dialog stays,
    // the field has the focus, nothing is stored.
    void OnOK();

private:
    // Whether the field's folder may be stored in place of `stored`; says
    // why not.
    bool AcceptsFolder(QLineEdit* edit, const std::string& stored);
    void browse(QLineEdit* edit, const QString& title);

    framework::CPreferences& m_preferences;
    framework::CUnitSystems& m_units;
    const framework::CConfiguration& m_configuration;
    QRadioButton* m_imperial;
    QRadioButton* m_international;
    QLineEdit* m_theoretical;
    QLineEdit* m_working;
};

// Over the program's stores.
void RunPreferences(QWidget* parent);

}  // namespace shell
