#pragma once

// The window of a theoretical-cycle study ("Theoretical", form 119): the
// controls of its form table over the logic of TheoreticalCycleLogic, which
// owns the study. It forwards the controls' signals and the commands to the
// logic and carries out what the logic asks of the program (nested dialogs,
// the calculation, the window's title and closing).

#include <QWidget>
#include <memory>

#include "app/controls/qt_form_window.h"
#include "appcore/command_target.h"
#include "studies/theoretical_cycle_logic.h"
#include "app/ui/chooser_document_files.h"

namespace shell {
class CDocument;
class TemplateRegistry;
}  // namespace shell

namespace studies {

class CTheoreticalCycleDlg : public QWidget, public shell::CommandTarget, public TheoreticalCycleHost {
    Q_OBJECT
public:
    CTheoreticalCycleDlg(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                         QWidget* parent = nullptr);
    ~CTheoreticalCycleDlg() override;

    TheoreticalCycleLogic& Logic() { return *m_logic; }
    CTheoreticalCycle& Study() { return m_logic->Study(); }
    ui::FormWindow& Form() { return m_form; }

    QSize sizeHint() const override;

    bool handles(int id) const override { return m_logic->handles(id); }
    bool isEnabled(int id) const override { return m_logic->isEnabled(id); }
    void execute(int id) override;

    std::string DocumentTitle() const override;
    void SetDocumentTitle(const std::string& title) override;
    void EditParametricStudy(CParametricStudy& record) override;
    void ShowRefrigerantInfo(const std::string& name) override;
    void CloseWindow() override;
    void SetDocumentModified(bool modified) override;
    std::unique_ptr<shell::CommandTarget> Calculation(CTheoreticalCycle& study,
                                                      TheoreticalCalculationSteps steps) override;

private:
    // The main frame's commands follow a change of the window's state.
    void RefreshCommands();

    shell::CDocument& m_document;
    const fluids::CRefrigerantDatabase& m_database;
    controls::QtFormWindow m_form;
    ChooserDocumentFiles m_files;
    std::unique_ptr<TheoreticalCycleLogic> m_logic;
};

// Gives the template "Theoretical" this window over the database (which must
// outlive the template). A missing template throws shell::TemplateNotFound.
void RegisterTheoreticalCycleView(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database);

}  // namespace studies
