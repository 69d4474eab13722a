#pragma once

// What the stand-alone micro-channel exchanger window does, without its
// widgets: it lays its form (stand_alone_corvex_form.h) out for the working
// mode, binds the edits to the study's and its exchanger's variables, shows
// the study's choices, applies the option rules and the parametric locks,
// stores and checks the form, and carries out the window's commands (Define
// and Load Heat Exchanger, the document commands, Parametric Studies, Last
// Results, Close). It reaches the controls through forms::FormWindow and the
// program through StandAloneCorvexHost and DocumentFiles; every message goes
// through the presenter of framework/messages.h.
//
// The study is solved by an engine outside this program: the window has no
// Calculate.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "appcore/command_target.h"
#include "framework/component.h"
#include "studies/study_command_router.h"
#include "studies/study_documents.h"
#include "studies/study_window_host.h"

namespace components {
class CHeatExchanger;
}

namespace fluids {
class CRefrigerantDatabase;
}

namespace framework {
class CResultsSet;
}

namespace forms {
class FormWindow;
struct TypedValue;
}  // namespace forms

namespace appcore {
class DocumentFiles;
}

namespace studies {

class CParametricStudy;
class CStandAloneCorvex;

// The micro-channel exchanger dialog's Define as the program binds it: runs
// the dialog on the exchanger itself with the working-mode hint, restoring it
// on Cancel; returns the dialog's result.
using CorvexExchangerDefine = std::function<int(components::CHeatExchanger& exchanger, int hint, bool parametric)>;

// What the logic asks of the program around its form beyond what every
// study window does.
class StandAloneCorvexHost : public StudyWindowHost {
public:
    // The parametric-studies dialog on the record.
    virtual void EditParametricStudy(CParametricStudy& record) = 0;
    // The micro-channel exchanger dialog on the study's own exchanger, with
    // the working-mode hint (4 condenser, 5 evaporator); its result.
    virtual int DefineExchanger(components::CHeatExchanger& exchanger, int hint, bool parametric) = 0;
    virtual int OpenDocumentCount() const = 0;
    // A "Working Results" window over a copy of the results, titled after
    // this window's document.
    virtual void OpenResults(const framework::CResultsSet& results) = 0;
};

class CStandAloneCorvexFVLogic : public appcore::CommandTarget {
public:
    // Every reference must outlive the logic.
    CStandAloneCorvexFVLogic(forms::FormWindow& form, StandAloneCorvexHost& host, appcore::DocumentFiles& files,
                             const fluids::CRefrigerantDatabase& database);
    ~CStandAloneCorvexFVLogic() override;
    CStandAloneCorvexFVLogic(const CStandAloneCorvexFVLogic&) = delete;
    CStandAloneCorvexFVLogic& operator=(const CStandAloneCorvexFVLogic&) = delete;

    CStandAloneCorvex& Study() { return m_documents.study(); }
    CStandAloneCorvexDocuments& Documents() { return m_documents; }
    bool Parametrics() const { return m_parametrics; }

    // The full refresh of a new study (and after Default Values).
    void OnInitialUpdate();
    // The refresh after Open.
    void ShowLoadedStudy();

    void BindExchangerEdits();
    void FillSecondaryFluidList();
    void FillRefrigerantList();
    void BindConditionEdits();
    void ShowConditionUnits();
    void UpdateWorkingMode();
    void ShowConditionOptions();
    void ShowExchangerSettings();
    void ApplyParametricLocks();
    void RestoreEnabling();

    // An option button clicked (it has already changed its own check
    // state). A working mode binds the condition edits to its own
    // variables: what was typed for the mode left stays with that mode's
    // variables (forms::FormWindow::BindOption), and the choices of its own
    // options with the window, both shown again when it is chosen again; the
    // mode in use clicked again changes nothing. The other options enable
    // their edit and disable the others', whose texts stay. Nothing is
    // stored or judged.
    void OnOption(int id);
    void OnSolveSubcooling();
    void OnEnableParametrics();
    bool ConfirmDropInactiveVariables(const std::vector<framework::VariableEntry>& dropped);

    void StoreExchangerSettings();
    // The conditions and the choices of the mode shown.
    void StoreConditions();
    void StoreOptions();
    bool CheckInputs();
    bool CheckCondenserTemperatures();
    // The parametric box (above) and these three commands mark the study
    // changed exactly when they leave it different. Define judges the form
    // first, what was typed out of view too, each by its own limits.
    void OnDefineExchanger();
    // The file's exchanger replaces the study's once the drop question for
    // the varied values that go (the study's exchanger's and the file's own)
    // is answered Yes; it takes the study's case count, nothing of it varied.
    void OnLoadExchanger();
    void OnParametricStudies();
    // Save (Save As without a file): true when the file was written. It
    // stores the form without limit checks (StoreWindow), and so does
    // Parametric Studies before its dialog.
    bool Save();
    // The file, a stand-alone exchanger study that a window of another kind
    // was asked to open, in this new window: true when it was read.
    bool OpenFile(const std::string& path) { return m_commands.OpenFile(path); }
    bool IsLastResultsEnabled() const;
    void OnLastResults();

    bool handles(int id) const override { return m_commands.handles(id); }
    bool isEnabled(int id) const override { return m_commands.isEnabled(id); }
    void execute(int id) override { m_commands.execute(id); }

private:
    bool Condenser() const;
    bool Checked(int id) const;
    void Check(int id, bool checked);
    // Checks the first, unchecks the others, enables the first's edit and
    // disables theirs.
    void Choose(int option, std::initializer_list<int> others, int edit, std::initializer_list<int> otherEdits);
    void SetChoice(const char* key, int value);
    // The working mode's texts and the controls only one mode shows.
    void LayOutWorkingMode();
    std::vector<int> ValueEdits();
    // What Save stores, without limit checks: the exchanger's settings, the
    // conditions, the choices kept for the mode not shown, and what was
    // typed for a variable the window does not show now or shows in a
    // disabled edit (forms::FormWindow::StoreTypedOutOfView).
    void StoreWindow();
    // Brings a value typed out of view into view for its refusal: the
    // working mode, the option (and the evaporator's subcooling box) that
    // show its edit; 0 where a parametric lock holds the choice.
    int BringIntoView(const forms::TypedValue& value);
    void Changed();
    // The choices of the mode's own options as its radios and box show them.
    void KeepModeChoices(bool condenser);
    void StoreKeptChoices();
    // Locks the edit; when it is disabled after that, the controls too.
    void Lock(int edit, std::initializer_list<int> controls);

    forms::FormWindow& m_form;
    StandAloneCorvexHost& m_host;
    appcore::DocumentFiles& m_files;
    const fluids::CRefrigerantDatabase& m_database;
    CStandAloneCorvexDocuments m_documents;
    StudyCommandRouter m_commands;
    bool m_parametrics = false;
    // The choices of the mode not shown (by the study's key), kept from
    // the switch that left it until it is shown again or the study is
    // shown anew.
    std::map<std::string, int> m_keptChoices;
};

}  // namespace studies
