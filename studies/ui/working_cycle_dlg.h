#pragma once

// The window of a working-cycle study ("Working", form 120): the controls of
// its form table and the schematic's drawings over WorkingCycleLogic, which
// owns the cycle. It forwards the controls' signals and the commands to the
// logic and carries out what the logic asks of the program (the refrigerant
// information and parametric dialogs, the results window, the window's
// title, changes and closing). The component dialogs come from the
// program's WorkingCycleDialogs.

#include <QWidget>
#include <memory>

#include "app/controls/qt_form_window.h"
#include "appcore/command_target.h"
#include "app/shell/document_opener.h"
#include "app/ui/chooser_document_files.h"
#include "studies/working_cycle_logic.h"

namespace shell {
class CDocument;
class TemplateRegistry;
}  // namespace shell

namespace studies {

class WorkingCycleDialogs;

class CWorkingCycleDlg : public QWidget,
                         public shell::CommandTarget,
                         public shell::ActivatableView,
                         public WorkingCycleHost {
    Q_OBJECT
public:
    // The database and the dialogs must outlive the window.
    CWorkingCycleDlg(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                     WorkingCycleDialogs& dialogs, QWidget* parent = nullptr);
    ~CWorkingCycleDlg() override;

    WorkingCycleLogic& Logic() { return *m_logic; }
    CRealCycle& Cycle() { return m_logic->Cycle(); }
    ui::FormWindow& Form() { return m_form; }
    controls::QtFormWindow& Controls() { return m_form; }
    bool IsModified() const;

    QSize sizeHint() const override;

    // The command route's, not QWidget::isEnabled().
    bool handles(int id) const override { return m_logic->handles(id); }
    bool isEnabled(int id) const override { return m_logic->isEnabled(id); }
    void execute(int id) override;

    void OnActivateView() override { m_logic->OnActivateView(); }

    std::string DocumentTitle() const override;
    void SetDocumentTitle(const std::string& title) override;
    void SetModified(bool modified) override;
    bool IsClosing() const override;
    void ShowRefrigerantInfo(const std::string& name) override;
    int EditParametricStudy(components::CCompressor* compressor, components::CHeatExchanger* condenser,
                            components::CHeatExchanger* evaporator, CRealCycle& cycle) override;
    int OpenDocumentCount() const override;
    void OpenResults(const framework::CResultsSet& results, const std::string& title) override;
    void CloseWindow() override;

private:
    // The main frame's commands follow a change of the window's state.
    void RefreshCommands();
    // Runs a handler of the logic, then refreshes the commands.
    void Connect(int id, void (WorkingCycleLogic::*handler)(), bool list);

    shell::CDocument& m_document;
    const fluids::CRefrigerantDatabase& m_database;
    controls::QtFormWindow m_form;
    ChooserDocumentFiles m_files;
    std::unique_ptr<WorkingCycleLogic> m_logic;
};

// Gives the template "Working" this window over the database and the
// program's component dialogs (both must outlive the template).
void RegisterWorkingCycleView(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database,
                              WorkingCycleDialogs& dialogs);

}  // namespace studies
