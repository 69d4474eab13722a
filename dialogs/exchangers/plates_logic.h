#pragma once

// What the plate exchanger dialog (CPlatesDialog) does, without its
// widgets: a plate exchanger of the type "Plates" (working mode, flow
// arrangement, plate count and geometry, channel type, the inlet/outlet
// pressure-loss factor and the enhancement factors), its inlet and outlet
// losses through the plate pressure-loss dialog and its correlations through
// the correlations dialog. The exchanger is edited in place: what the
// nested dialogs accept, and the values of an Ok that stops at the
// correlations question, are in it at once; Cancel puts it back as the
// dialog found it (the form keeps it), undoing all of it. The controls are
// those of plates_form.h.
//
// Working mode: hint 0 fixes a condenser, 1 an evaporator (both options
// disabled); hint 2 shows `Type` (0 condenser, 1 evaporator, any other
// value neither) and lets the user change it unless the exchanger is the
// working cycle's current evaporator or condenser (case ignored). Without
// "Condenser" chosen, the exchanger counts as an evaporator.

namespace components {
class CHeatExchanger;
}

namespace appcore {
class DocumentFiles;
}

namespace forms {
class FormWindow;
}

namespace exchangers {

class ExchangerTypeEntry;

// The dialogs the plate dialog opens, each run modally; they return its
// result.
class PlatesDialogs {
public:
    virtual ~PlatesDialogs() = default;
    // The plate pressure-loss dialog; `evaporator` not 0: the inlet
    // distributor.
    virtual int PressureLosses(components::CHeatExchanger& exchanger, int parametric, int evaporator) = 0;
    virtual int Correlations(components::CHeatExchanger& exchanger) = 0;
};

class PlatesLogic {
public:
    // All must outlive the logic; the entry is entered before OnInitDialog.
    PlatesLogic(forms::FormWindow& form, const ExchangerTypeEntry& entry, PlatesDialogs& dialogs);

    // The opening after the pictures: the exchanger kept for Cancel, working
    // mode and flow, channel types, edits and units, the loss labels, the
    // parametric rule. A working mode or flow chosen later shows its
    // picture; a working mode, the distributor's label of its side.
    void OnInitDialog();
    // The six labels follow the selection flags (the distributor's on the
    // side of the working mode); the loss factor and its arrows are enabled
    // while any label is, unless parametric studies vary the factor.
    void UpdatePressureLossLabels();
    // A step of an enhancement factor's arrows (-1 up, +1 down).
    void StepFactor(int arrows, int delta);
    // The pressure-loss dialog for the chosen working mode, then the labels.
    void OnDefinePressureLosses();
    // `Type` written from the working mode, then the correlations dialog.
    void OnDefineCorrelations();
    // The ten edits' limits in order (disabled ones too); true when the
    // values may be stored.
    bool CheckAllLimits();
    // Working mode, flow, the ten edits, the channel type (kept without a
    // selection).
    void StoreValues();
    // Checks, stores, then the correlations question; true when the dialog
    // ends with Ok.
    bool OnOkButton();
    // "Save Heat Exchanger": Ok's checks and stores, then a file named in
    // the chooser without filter or added extension.
    void OnSaveExchanger(appcore::DocumentFiles& files);

private:
    components::CHeatExchanger& Exchanger() const;
    void InitRadioButtons();
    void FillChannelTypes();
    void DisableParameters();

    forms::FormWindow& m_form;
    const ExchangerTypeEntry& m_entry;
    PlatesDialogs& m_dialogs;
};

}  // namespace exchangers
