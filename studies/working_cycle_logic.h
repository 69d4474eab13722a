#pragma once

// What the working-cycle window does, without its widgets: it shows the
// cycle on its form (working_cycle_form.h), keeps the lists of condensers,
// evaporators and compressors, the panels of the current exchangers and the
// schematic in step with the cycle, asks before a choice drops varied
// parameters and locks the choices whose variables are varied, opens the
// component dialogs (WorkingCycleDialogs) on copies and puts the results
// back into the cycle's lists, and carries out the document commands. It
// reaches the controls through forms::FormWindow and everything else of the
// program through WorkingCycleHost; every message goes through the presenter
// of framework/messages.h.
//
// The working cycle is solved by an engine outside this program: the window
// defines, stores and shows it, and has no Calculate.

#include <memory>
#include <string>
#include <vector>

#include "appcore/command_target.h"
#include "framework/component.h"
#include "studies/study_command_router.h"
#include "studies/study_documents.h"
#include "studies/study_window_host.h"

namespace components {
class CCompressor;
class CHeatExchanger;
}  // namespace components

namespace fluids {
class CRefrigerantDatabase;
}

namespace framework {
class CResultsSet;
}

namespace forms {
class FormWindow;
}

namespace cycle {
class CRealCycle;
}  // namespace cycle
namespace appcore {
class DocumentFiles;
}  // namespace appcore

namespace studies {

class WorkingCycleDialogs;

// What the logic asks of the program around its form beyond what every
// study window does; the window implements it over Qt, tests in memory. The
// logic marks the study modified (StudyWindowHost::SetModified) when a
// selection or a dialog left the cycle's stored data different, whatever the
// dialog's result.
class WorkingCycleHost : public StudyWindowHost {
public:
    // Whether the window's frame or the main frame has begun closing.
    virtual bool IsClosing() const = 0;
    virtual void ShowRefrigerantInfo(const std::string& name) = 0;
    // The parametric dialog of the working cycle; its result.
    virtual int EditParametricStudy(components::CCompressor* compressor, components::CHeatExchanger* condenser,
                                    components::CHeatExchanger* evaporator, cycle::CRealCycle& cycle) = 0;
    virtual int OpenDocumentCount() const = 0;
    // A "Working Results" window over a copy of the results, titled after
    // this window's document.
    virtual void OpenResults(const framework::CResultsSet& results) = 0;
};

class WorkingCycleLogic : public appcore::CommandTarget {
public:
    // Every reference must outlive the logic.
    WorkingCycleLogic(forms::FormWindow& form, WorkingCycleHost& host, WorkingCycleDialogs& dialogs,
                      appcore::DocumentFiles& files, const fluids::CRefrigerantDatabase& database);
    ~WorkingCycleLogic() override;
    WorkingCycleLogic(const WorkingCycleLogic&) = delete;
    WorkingCycleLogic& operator=(const WorkingCycleLogic&) = delete;

    cycle::CRealCycle& Cycle() { return m_documents.study(); }
    CWorkingCycleDocuments& Documents() { return m_documents; }

    // A new cycle on the form: nothing chosen, the superheat edit shown.
    void OnInitialUpdate();
    // The cycle (new, or after Default Values) on the form, nothing chosen.
    void ShowDefaultCycle();

    // Refresh and display.
    void FillLists();
    void FillCompressorList();
    void FillCondenserList();
    void FillEvaporatorList();
    // The panels' unit texts hidden.
    void ShowUnitLabels();
    void ResetControls();
    void ShowCycleChoices();
    void UpdateExchangerButtons();
    void UpdateParametricsCheck();
    void UpdateAccessoryLabels();
    // The panel of the condenser (role 0) or evaporator (role 1); null
    // blanks it.
    void ShowSecondaryFluid(int role, const components::CHeatExchanger* exchanger);
    void UpdateSchematic();
    // The form into the cycle, without limit checks (Save, Parametric
    // Studies): what is shown, and what was typed for an option the lists
    // do not show now.
    void StoreControlsInCycle();
    // The materials and insulations the cycle names that the catalogues
    // lack: asked once, added or replaced by the defaults.
    void CheckMaterials();
    // The window became active: the materials check, unless it is running
    // already or a frame is closing.
    void OnActivateView();

    // What choosing an option of a list does beyond the form's option rows
    // (forms::FormWindow::Choose, which shows the option's variable and
    // keeps what was typed for the option left): the cycle takes the
    // option's key, a change when it differs. No value is stored or judged.
    void OnSelChangeCondenserOutlet();
    void OnSelChangeExpansionDevice();

    // Selections and parametric locks.
    void OnSelChangeCompressor();
    void OnSelChangeCondenser();
    void OnSelChangeEvaporator();
    void OnEnableParametrics();
    bool ConfirmDroppedParameters(const std::vector<framework::VariableEntry>& dropped);
    void UpdateParametricLocks();

    // Component commands.
    void OnAddHeatExchanger();
    void OnModifyCondenser();
    void OnModifyEvaporator();
    void OnViewModifyHeatExchanger();
    void OnViewModifyCompressor();
    void OnAddCompressor();
    void OnModifyExpansionDevice();
    void OnDefineAccessories();

    // Small commands.
    void OnRefrigerantInfo();
    void OnHelp();

    // Document commands. Save: true when the file was written.
    void ApplyLoadedCycle();
    bool Save();
    // The file, a working cycle that a window of another kind was asked to
    // open, in this new window: true when it was read.
    bool OpenFile(const std::string& path) { return m_commands.OpenFile(path); }
    void OnParametricStudies();
    bool IsLastResultsEnabled() const;
    void OnLastResults();

    bool handles(int id) const override { return m_commands.handles(id); }
    bool isEnabled(int id) const override { return m_commands.isEnabled(id); }
    void execute(int id) override;

    struct Role;

private:
    class ChangeMark;

    static const Role kCondenser;
    static const Role kEvaporator;

    void OnSelChangeExchanger(const Role& role);
    void OnModifyExchanger(const Role& role);
    void FillExchangerList(const Role& role);
    // The reselection after a list was refilled: the name selected before,
    // else the edited copy's name, else the first entry.
    void Reselect(const Role& role, const std::string& before, const std::string& copyName);
    void ReselectCompressor(const std::string& before, const std::string& copyName);
    // Both panels blank, as in a new window.
    void BlankPanels();
    // The role's panel shows its current exchanger while its list is
    // enabled, else it is blank.
    void ShowPanelOrBlank(const Role& role);
    // The drop question for the component's inactive varied variables.
    bool ConfirmComponentChange(const framework::CComponent& component);
    // A refused change: the list back at the last accepted position, its
    // entry (or none) the current name.
    void RestoreSelection(int list, int position, void (cycle::CRealCycle::*setCurrent)(const std::string&));
    void EnableComponentButtons();
    bool Selected(int list) const;
    bool HasEntries(int list) const;
    bool Parametric() const;
    void Changed();
    // A question answered so that the cycle changed: marked even when a
    // loaded cycle is being shown.
    void AnswerChangedCycle();
    void SelectPrefix(int list, const std::string& text);
    // The option lists' rows over the cycle's variables, bound anew.
    void ShowOptions();

    forms::FormWindow& m_form;
    WorkingCycleHost& m_host;
    WorkingCycleDialogs& m_dialogs;
    const fluids::CRefrigerantDatabase& m_database;
    CWorkingCycleDocuments m_documents;
    StudyCommandRouter m_commands;
    int m_lastCompressor = -1;
    int m_lastCondenser = -1;
    int m_lastEvaporator = -1;
    bool m_activationGuard = false;
    // True while a loaded cycle is being shown: its selections are no
    // changes.
    bool m_showingLoaded = false;
    // Set by AnswerChangedCycle during the command that runs.
    bool m_answerChangedCycle = false;
};

}  // namespace studies
