#pragma once

// What the pipes dialog (CPipesDlg) does, without its widgets: the suction,
// discharge and liquid pipes of a working cycle side by side, their standard
// sizes, materials and insulations from the program's catalogues, the
// heat-transfer modes and the factors' arrows. The insulation and mode lists
// are option rows of pipes_form.h: the form enables the thickness and the
// air velocity they count for, and what was typed there stays when they no
// longer count. The pipes are the cycle's own: nothing reaches them before
// Ok, which checks every line in view, then the wall thicknesses, then what
// was typed where it no longer counts, in its own view, and stores all three
// lines at once, except what the fittings dialog stores on its own Ok;
// Cancel puts the three pipes back as the dialog found them, those stores
// undone too. The Extra labels set on opening and the catalogues stay
// whichever way the dialog ends. Both catalogue files are written on Ok and
// on Cancel; a file that cannot be written is reported (5025).

#include <string>
#include <vector>

#include "dialogs/compressor/pipes_form.h"
#include "forms/variable_text.h"
#include "framework/comparison_predicates.h"

namespace components {
class CPipe;
}

namespace framework {
class CRealVariable;
}

namespace forms {
class FormWindow;
}

namespace compressor {

// The dialogs the pipes dialog opens, each run modally; they return its
// result.
class PipesDialogs {
public:
    virtual ~PipesDialogs() = default;
    // The fittings dialog on one line's pipe.
    virtual int Fittings(components::CPipe& pipe) = 0;
    // The catalogue dialogs (mode 1 add, 2 modify) over the program's
    // catalogues; `namesInUse` cannot be deleted there.
    virtual int Materials(int mode, const std::vector<std::string>& namesInUse) = 0;
    virtual int Insulations(int mode, const std::vector<std::string>& namesInUse) = 0;
};

// A factor's text after one step of its arrows from the number shown
// (`delta`: -1 the up arrow, +1 the down arrow): 0.01 up or down; a result
// outside the variable's limits becomes the hard bound it passed; written
// with the variable's decimals. `factor` is the friction-loss or
// heat-transfer factor of a pipe.
std::string StepPipeFactor(double shown, int delta, const components::CPipe& pipe, const char* factor);

// The diameter text as it is left: empty stays empty (the caller chooses
// the first size), a trailing point gets "0" after it, a leading one "0"
// before it.
std::string CompleteDiameterText(const std::string& text);

// Fills the list with the names of the sizes and shows the diameter (SI)
// as the size it selects (framework/list_entry_lookup.h, within half a unit
// of the number's last decimal), or else, with no size selected, in display
// units of its variable with five decimals.
void ShowStandardSizes(forms::FormWindow& form, int list, const std::vector<framework::DiameterEntry>& sizes,
                       const framework::CRealVariable& diameter);
// The diameter (SI) the list shows: the outer diameter of the size chosen,
// or else the number its field stands for as a value of `diameter` (the
// value shown while its text is untouched, else the text read whole, or why
// it is refused). Typing leaves no size chosen.
forms::FieldNumber ShownStandardSize(const forms::FormWindow& form, int list,
                                     const std::vector<framework::DiameterEntry>& sizes,
                                     const framework::CRealVariable& diameter);
// Shows why the field's number is refused, and gives it the focus with its
// text selected; false then.
bool AcceptShownSize(forms::FormWindow& form, int list, const forms::FieldNumber& number);
// AcceptShownSize, then the number within the range of `diameter` (a
// limited real) and above 0, whatever the range lets pass at 0: a pipe or an
// inlet needs a bore. Beyond it, the range's message naming the variable,
// the field focused with its text selected: false.
bool AcceptDiameter(forms::FormWindow& form, int list, const forms::FieldNumber& number,
                    const framework::CRealVariable& diameter);

class PipesLogic {
public:
    // The form and the dialogs must outlive the logic.
    PipesLogic(forms::FormWindow& form, PipesDialogs& dialogs);
    ~PipesLogic();

    // Keeps the pipes (owned by the working cycle) and the sizes, which must
    // outlive the logic, and opens: the edits bound, the Extra labels and
    // the captions, the lists, and with `parametric` the locks of varied
    // variables. Keeps each pipe for Cancel after its Extra label is set.
    void OnInitDialog(components::CPipe& suction, components::CPipe& discharge, components::CPipe& liquid,
                      bool parametric, const std::vector<framework::DiameterEntry>& sizes);

    // A line's "Accessories PD": the fittings dialog on its pipe.
    void OnFittings(int line);
    // A standard size chosen: its wall thickness into the thickness edit,
    // standing for the catalogue's value exactly.
    void ShowStandardThickness(int line);
    // The diameter field left: an empty field takes the first size, a
    // number is completed (CompleteDiameterText).
    void NormaliseDiameterText(int line);
    // A step of one of the six factor arrows (PipeControl of kFrictionArrows
    // or kHeatFactorArrows) from the number the edit stands for (0 for a
    // text that is none), the text written standing for its value;
    // nothing while its edit is disabled.
    void StepFactor(int arrows, int delta);
    // "Add Material", "Modify Material", "Add Insulation", "Modify
    // Insulation": the catalogue dialog, then its three lists refilled
    // keeping what they showed (the first entry for a name gone), and what
    // the lists enable as they show now.
    void OnCatalogue(int button);

    // Limits of what counts, soft questions, each line's diameter and
    // thickness; then an insulation thickness typed under an insulation and
    // left under "none", and an air velocity typed with forced convection
    // and left under natural convection, each judged with what it was typed
    // under chosen again (left chosen by a refusal); then the three lines
    // stored, those values as typed, and the catalogues saved. True when the
    // dialog ends with Ok.
    bool OnOk();
    // What Cancel does besides putting the pipes back (the form's Cancel):
    // the catalogues saved.
    void OnCancel();

private:
    components::CPipe& Pipe(int line) const { return *m_pipes[line]; }
    void FillCatalogueLists(pipes_form::PipeRow row, const std::vector<std::string>& names);
    forms::FieldNumber ShownDiameter(int line) const;
    bool CheckAllLimits();
    bool CheckDiameterAndThickness(int line);
    // The insulation thickness typed and left under "none", under the
    // insulation it was typed under.
    bool JudgeUninsulatedThickness(int line);
    void RememberInsulation(int line);
    void StoreLine(int line);
    void SaveCatalogues();

    forms::FormWindow& m_form;
    PipesDialogs& m_dialogs;
    components::CPipe* m_pipes[pipes_form::kPipeLines] = {};
    // Each line's insulation chosen last but "none".
    std::string m_insulations[pipes_form::kPipeLines];
    bool m_parametric = false;
    const std::vector<framework::DiameterEntry>* m_sizes = nullptr;
};

}  // namespace compressor
