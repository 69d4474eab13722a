#pragma once

// The window of a working-cycle study ("Working", form 120): the controls of
// its form table and the schematic's drawings over WorkingCycleLogic, which
// owns the cycle. It forwards the controls' signals and the commands to the
// logic and carries out what the logic asks of the program (the refrigerant
// information and parametric dialogs, the results window, the window's
// title, changes and closing). The component dialogs come from the
// program's WorkingCycleDialogs.

#include <memory>

#include "desktop/shell/document_opener.h"
#include "studies/ui/study_window.h"
#include "studies/working_cycle_logic.h"

namespace shell {
class TemplateRegistry;
}

namespace studies {

class WorkingCycleDialogs;

class CWorkingCycleDlg : public CStudyWindowFor<WorkingCycleHost>, public shell::ActivatableView {
    Q_OBJECT
public:
    // The database and the dialogs must outlive the window.
    CWorkingCycleDlg(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                     WorkingCycleDialogs& dialogs, QWidget* parent = nullptr);
    ~CWorkingCycleDlg() override;

    WorkingCycleLogic& Logic() { return *m_logic; }
    cycle::CRealCycle& Cycle() { return m_logic->Cycle(); }

    void OnActivateView() override { m_logic->OnActivateView(); }

    bool IsClosing() const override;
    void ShowRefrigerantInfo(const std::string& name) override { RunRefrigerantInfoDialog(name); }
    int EditParametricStudy(components::CCompressor* compressor, components::CHeatExchanger* condenser,
                            components::CHeatExchanger* evaporator, cycle::CRealCycle& cycle) override;
    int OpenDocumentCount() const override { return CountOpenDocuments(); }
    void OpenResults(const framework::CResultsSet& results) override { ShowResultsWindow(results); }

private:
    // Runs a handler of the logic, then refreshes the commands.
    void Connect(int id, void (WorkingCycleLogic::*handler)(), bool list);

    std::unique_ptr<WorkingCycleLogic> m_logic;
};

// Gives the template "Working" this window over the database and the
// program's component dialogs (both must outlive the template).
void RegisterWorkingCycleView(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database,
                              WorkingCycleDialogs& dialogs);

}  // namespace studies
