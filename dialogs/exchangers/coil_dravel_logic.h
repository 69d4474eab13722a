#pragma once

// What the round-tube plate-fin coil dialog (CCoilDravelDlg) does, without
// its widgets: a coil of the type "CoilDrv" whose geometry comes from the
// exchanger's coil-pattern catalogue. The pattern fixes the spacings, the
// outer diameter and the tube walls, fin surfaces and fin thicknesses that
// may be chosen; the dialog shows the core size and inactive tubes that
// follow from the typed counts. Nothing is written until Ok, which checks,
// then stores everything shown (the computed values too); Cancel puts the
// exchanger back as the dialog found it (the form keeps it). The working
// mode and flow choose through the form's option rows, each showing its
// picture. The controls are those of coil_dravel_form.h.
//
// The current pattern is always the one named by the first character of
// the pattern list's text (any case); one the catalogue lacks counts as its
// first.

#include <map>
#include <string>

namespace components {
class CCoilPattern;
class CHeatExchanger;
}  // namespace components

namespace appcore {
class DocumentFiles;
}

namespace forms {
class FormWindow;
}

namespace exchangers {

class ExchangerTypeEntry;

class CoilDravelLogic {
public:
    // Both must outlive the logic; the entry is entered before OnInitDialog.
    CoilDravelLogic(forms::FormWindow& form, ExchangerTypeEntry& entry);

    // The opening after the pictures: the exchanger kept for Cancel, the
    // lists of the pattern, the edits, the working mode and flow, the unit
    // labels, the values that follow from the pattern and the counts, and
    // the parametric rule.
    void OnInitDialog();
    // Another pattern: its three lists, its diameter and spacings, and the
    // values that follow. The lists show what the engineer chose under that
    // pattern before, else the exchanger's stored choices; what was chosen
    // under the pattern left stays with it. The typed edits stay as typed.
    void OnPatternChanged();
    void OnRowsOrTubesKillFocus();
    void OnCircuitsKillFocus();
    // A step of an enhancement factor's spin button (-1 up, +1 down).
    void OnFactorSpin(int spin, int delta);

    // Ok's checks in order: the limits (varied variables too), then no more
    // circuits than tubes per row (5202, the focus on the circuits). True
    // when the values may be stored.
    bool CheckInputs();
    // Working mode, flow, the catalogue choices, then every edit.
    void StoreValues();
    // Checks and stores; true when the dialog ends with Ok.
    bool OnOkCommand();
    // "Save Heat Exchanger": Ok's checks and stores, then the file.
    void OnSaveExchanger(appcore::DocumentFiles& files);

private:
    components::CHeatExchanger& Exchanger() const;
    const components::CCoilPattern& SelectedPattern() const;
    void FillPatternList();
    void FillTubeWallList();
    int FindTubeWallIndex() const;
    // Whether the pattern list shows the pattern the exchanger holds.
    bool ShowsStoredPattern() const;
    void FillSurfaceList();
    void FillFinThicknessList();
    void BindEdits();
    void ShowOuterDiameter();
    void ApplyWorkingModeHint();
    void ShowUnitLabels();
    void ShowPatternSpacings();
    void UpdateInactiveTubes();
    void UpdateCoreSize();
    void DisableParametricEdits();
    void StoreModeAndFlow();
    void StoreCatalogueChoices();

    // The entries of the tube wall, surface and fin-thickness lists shown
    // under a pattern.
    struct PatternChoices {
        int wall = -1;
        int surface = -1;
        int finThickness = -1;
    };

    forms::FormWindow& m_form;
    ExchangerTypeEntry& m_entry;
    // The pattern whose lists are shown, by name, and the choices left
    // under each other pattern shown since the opening.
    std::string m_shownPattern;
    std::map<std::string, PatternChoices> m_choices;
    // The entries of the wall and fin-thickness lists chosen for the stored
    // values when the lists were filled: still chosen at Ok, they stand for
    // those values exactly.
    int m_shownWall = -1;
    int m_shownFinThickness = -1;
};

}  // namespace exchangers
