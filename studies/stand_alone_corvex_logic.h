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
#include <initializer_list>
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
}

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
    // Every reference must outlive the logic. The form's option rows choose
    // by themselves (forms::FormWindow::Choose): the working mode, the air
    // side's and the refrigerant side's radios, the evaporator's subcooling
    // box.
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
    // Locks what parametric studies vary (only while the parametric box is
    // checked), and takes every lock back.
    void ApplyParametricLocks();
    void RestoreEnabling();

    void OnEnableParametrics();
    bool ConfirmDropInactiveVariables(const std::vector<framework::VariableEntry>& dropped);

    // The exchanger's settings: its working mode, its air side and the
    // parametric switch, every air-side edit storing what it shows (a value
    // typed under the air option not chosen as typed).
    void StoreExchangerSettings();
    // The refrigerant, the choices of the mode shown and every condition
    // edit, each storing what it shows; what was typed for the mode not
    // shown is stored as typed.
    void StoreConditions();
    // The choices alone, of the mode shown.
    void StoreOptions();
    // The limits of the edits in use, in the window's order.
    bool CheckInputs();
    bool CheckCondenserTemperatures();
    // The parametric box (above) and these three commands mark the study
    // changed exactly when they leave it different. Define judges the form
    // first, what was typed out of view too (under the mode not shown, an
    // option not chosen), each value in its own view by the checks it has
    // there, the condenser's temperatures included; judging changes no
    // choice of either mode.
    void OnDefineExchanger();
    // The file's exchanger replaces the study's once the drop question for
    // the varied values that go (the study's exchanger's and the file's own)
    // is answered Yes; it takes the study's case count, nothing of it varied.
    // The window shows what the file brings (the air side and its choices,
    // the secondary fluid) and keeps what was typed for the study's
    // conditions and their choices; a working mode of the file's is chosen
    // as the engineer chooses one.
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
    void SetChoice(const char* key, int value);
    // The study on the form anew: its edits bound, its choices shown, what
    // was typed and kept forgotten.
    void ShowStudy();
    // The exchanger's working mode, air side and density box, and the
    // parametric switch, as stored.
    void ShowExchangerChoices();
    // The working mode's captions.
    void LayOutWorkingMode();
    // The radios and box of the mode shown: the choices kept when the mode
    // was left, else the study's; the other mode's own radios and box hold
    // no choice (they rule nothing while hidden).
    void ShowConditionChoices();
    // A working mode chosen: the choices of the mode left kept, the mode's
    // own shown.
    void OnModeChosen();
    // The choices of the mode's own options as its radios and box show them.
    void KeepModeChoices(bool condenser);
    void StoreKeptChoices();
    // The parametric switch, the working mode and the air side's choices.
    void StoreExchangerChoices();
    // The choices of the refrigerant side's options of the mode shown.
    void StoreConditionChoices();
    // The value edits the window's checks judge now, in their order.
    std::vector<int> EditsInUse() const;
    // What was typed out of view, judged (forms::FormWindow::JudgeOutOfView).
    bool JudgeTypedOutOfView();
    // The checks of `edits`, brought into view by their mode's choices, as
    // the window judges them in view.
    bool JudgeInView(const std::vector<int>& edits);
    // What Save stores, without limit checks: the exchanger's settings, the
    // conditions and the choices kept for the mode not shown.
    void StoreWindow();
    void Changed();
    // Locks the edit while its variable is varied, and the controls with it.
    void Lock(int edit, std::initializer_list<int> controls);

    forms::FormWindow& m_form;
    StandAloneCorvexHost& m_host;
    appcore::DocumentFiles& m_files;
    const fluids::CRefrigerantDatabase& m_database;
    CStandAloneCorvexDocuments m_documents;
    StudyCommandRouter m_commands;
    bool m_parametrics = false;
    // The working mode the refrigerant side shows.
    bool m_condenserShown = true;
    // The choices of the mode not shown (by the study's key), kept from
    // the switch that left it until it is shown again or the study is
    // shown anew.
    std::map<std::string, int> m_keptChoices;
};

}  // namespace studies
