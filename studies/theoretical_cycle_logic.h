#pragma once

// What the theoretical-cycle window does, without its widgets: it shows the
// study on the form (theoretical_cycle_form.h), applies the option rules and
// the parametric locks, checks and stores the form, and carries out the
// window's commands (Calculate, Last Results, Parametric Studies, Info; the
// document commands and Close through its StudyCommandRouter). It reaches
// the controls through forms::FormWindow, everything else of the program
// through TheoreticalCycleHost and DocumentFiles; every message goes through
// the presenter of framework/messages.h. CTheoreticalCycleDlg (studies/ui) is
// its window.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appcore/command_target.h"
#include "framework/component.h"
#include "studies/study_command_router.h"
#include "studies/study_documents.h"
#include "studies/study_window_host.h"
#include "studies/theoretical_cycle_checks.h"

namespace components {
class CRatingConditions;
}

namespace fluids {
class CRefrigerantDatabase;
}

namespace forms {
class FormWindow;
}

namespace appcore {
class DocumentFiles;
}

namespace studies {

class CParametricStudy;
class CTheoreticalCycle;

// The form's part of Calculate and Last Results.
struct TheoreticalCalculationSteps {
    // The input checks; false stops the command.
    std::function<bool()> validate;
    // Stores the controls' values into the study.
    std::function<void()> storeControls;
    // The title of the window's document.
    std::function<std::string()> documentTitle;
    // New results took the place of the study's, before their window
    // opens: the windows of the former results keep their name, and the
    // new results take the document's.
    std::function<void()> newResults = {};
};

// What the logic asks of the program around its form beyond what every
// study window does; the window implements it over Qt, tests in memory.
class TheoreticalCycleHost : public StudyWindowHost {
public:
    // Runs the parametric-studies dialog on the record.
    virtual void EditParametricStudy(CParametricStudy& record) = 0;
    // Runs the refrigerant information dialog for the name.
    virtual void ShowRefrigerantInfo(const std::string& name) = 0;
    // The Calculate and Last Results commands over the study (a new one per
    // command: Default Values replaces the study).
    virtual std::unique_ptr<appcore::CommandTarget> Calculation(CTheoreticalCycle& study,
                                                                TheoreticalCalculationSteps steps) = 0;
};

class TheoreticalCycleLogic : public appcore::CommandTarget {
public:
    // Every reference must outlive the logic.
    TheoreticalCycleLogic(forms::FormWindow& form, TheoreticalCycleHost& host, appcore::DocumentFiles& files,
                          const fluids::CRefrigerantDatabase& database);
    ~TheoreticalCycleLogic() override;
    TheoreticalCycleLogic(const TheoreticalCycleLogic&) = delete;
    TheoreticalCycleLogic& operator=(const TheoreticalCycleLogic&) = delete;

    CTheoreticalCycle& Study() { return m_documents.study(); }
    CTheoreticalCycleDocuments& Documents() { return m_documents; }

    // A new study on the form, the parametric box unchecked: the edits
    // bound with their units, the lists, the stored options (the form's
    // option rows choose from then on: forms::FormWindow::Choose).
    void OnInitialUpdate();
    void FillLists();
    void StoreOptionsInCycle();
    // Every edit stores what it shows, in view or not: a value typed under
    // an option not chosen as typed. A rating condition chosen stores its
    // own values in the rating variables, not what was typed under "User
    // Defined".
    void StoreControlsInCycle();
    // While the parametric box is checked, locks each varied input with the
    // options that would leave it unused; and takes every lock back.
    void LockVariedInputs();
    void ReleaseInputs();
    // The parametric box was clicked: a change to save when the study it
    // leaves differs (a No to the drop question leaves it as it was).
    void OnEnableParametrics();
    // Asks whether the varied variables may stop being varied; true when
    // there are none or the answer is Yes, which clears them.
    bool ConfirmDroppedParameters(const std::vector<framework::VariableEntry>& dropped);
    // A change to save when the dialog left the study different.
    void OnParametricStudies();
    void OnRefrigerantInfo();
    // The checks of the form in view; a failure is shown and its edit
    // focused, then the soft-limit warnings are asked one by one. True when
    // it may run.
    bool Validate();
    // Calculate's judge: Validate, then each value typed out of view (in an
    // edit its option disables) in its option's view, by the checks it has
    // there, cross-field checks included; judging changes no choice.
    bool ValidateAll();
    // The limits of the refrigerant the list names; none when the database
    // holds none of that name.
    std::optional<RefrigerantLimits> ChosenRefrigerantLimits() const;
    // Puts the whole study on the form again (after Open and Default Values).
    void ShowCycle();

    // Unsaved changes: an input typed, chosen or clicked, the study changed
    // by the parametric box or Parametric Studies, Default Values, or results
    // calculated since the study was last saved or opened. A new window has
    // none.
    bool IsModified() const { return m_modified; }
    // The user typed into an edit, chose a list entry or clicked an option.
    void OnEdited();
    // Save, or Save As when the study has no file yet: the document's save
    // before its window closes. True when the study was written.
    bool SaveDocument();
    // The file, a theoretical cycle that a window of another kind was asked
    // to open, in this new window: true when it was read.
    bool OpenFile(const std::string& path) { return m_commands.OpenFile(path); }

    bool handles(int id) const override { return m_commands.handles(id); }
    bool isEnabled(int id) const override { return m_commands.isEnabled(id); }
    void execute(int id) override { m_commands.execute(id); }

private:
    void BindValueEdits();
    // The stored options on their radios, and the option rows opened over
    // the study.
    void ShowOptions();
    // The rating condition chosen in the list; null for "User Defined" or a
    // name the study's conditions lack.
    const components::CRatingConditions* ChosenCondition();
    // The chosen rating condition's values in the four rating edits.
    void ShowConditionPreset();
    // A check's message and focus, then its warnings asked; true when it
    // passed and every warning was answered Yes.
    bool ShowCheck(const TheoreticalCycleCheck& check);
    // Selects in the list the first entry that begins with the text, case
    // ignored; none when no entry does.
    void SelectPrefix(int list, const std::vector<std::string>& entries, const std::string& text);
    std::unique_ptr<appcore::CommandTarget> Calculation();
    // Calculate or Last Results; new results are a change to save.
    void RunCalculation(int id);
    void SetModified(bool modified);

    forms::FormWindow& m_form;
    TheoreticalCycleHost& m_host;
    const fluids::CRefrigerantDatabase& m_database;
    CTheoreticalCycleDocuments m_documents;
    StudyCommandRouter m_commands;
    bool m_modified = false;
};

}  // namespace studies
