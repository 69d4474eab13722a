#pragma once

// What the constant-temperature dialog (CConstantTempDlg) does, without its
// widgets: the working mode from the hint or the exchanger's `Type`, the
// temperature's default and label that follow it, the checks of Ok against
// the secondary-fluid temperatures and the limits, and the stores. The
// exchanger is an exchanger of the type ConstTemp; its temperature
// (`CTTemperature`: the bubble temperature of a condenser, the dew
// temperature of an evaporator) gets the new role's default at once when it
// still holds the old one, without waiting for Ok. The controls are those of
// constant_temp_form.h, reached through forms::FormWindow.

#include "dialogs/exchangers/exchanger_type_entry.h"

namespace framework {
class CRealVariable;
}

namespace appcore {
class DocumentFiles;
}

namespace forms {
class FormWindow;
}

namespace exchangers {

// The defaults of `CTTemperature` (K) by working mode.
inline constexpr double kCondenserDefaultTemperature = 323.15;
inline constexpr double kEvaporatorDefaultTemperature = 278.15;

class ConstantTempLogic {
public:
    // Both must outlive the logic; the entry is entered before
    // OnInitDialog.
    ConstantTempLogic(forms::FormWindow& form, const ExchangerTypeEntry& entry);

    // The opening after the pictures: the exchanger kept for Cancel, the
    // working mode, the edits, the labels, the options and, with the
    // parametric flag, the locks of varied variables.
    void OnInitDialog();
    // Hint 0 or 1 fixes the role (both options disabled); hint 2 shows
    // `Type` and lets the role be changed unless the exchanger is the
    // cycle's current evaporator or condenser; any other hint leaves both
    // options enabled and clear.
    void ApplyWorkingModeHint();
    // `Type` 0 the condenser, 1 the evaporator; another value leaves both
    // options as they are.
    void ShowWorkingModeFromType();
    // ApplyModeDefault, then the edits bound to their variables.
    void BindEdits();
    // The default of `CTTemperature` for the checked role (the evaporator's
    // when neither is checked); a value that equalled the old default
    // becomes the new one.
    void ApplyModeDefault();
    // The temperature's label by role, and the unit labels.
    void ShowLabels();
    // The temperature against the secondary-fluid temperatures (5304 to
    // 5307; the outlet is not compared for hint 2), then the limits of both
    // edits. True when Ok may store.
    bool CheckInputs();
    // `Type` (1 when neither option is checked), then both edits.
    void StoreValues();
    // CheckInputs, then StoreValues; true when the dialog may end with Ok.
    bool OnOk();
    // "Save Heat Exchanger": Ok's checks and stores, then the file.
    void OnSaveHeatExchanger(appcore::DocumentFiles& files);

private:
    void ShowRole(int option);
    // A role chosen: its picture, its default, and the edit's text turned
    // to the new default only while it shows the old one exactly.
    void OnRole(int option);
    framework::CRealVariable& Temperature() const;

    forms::FormWindow& m_form;
    const ExchangerTypeEntry& m_entry;
};

}  // namespace exchangers
