#pragma once

// The window of a theoretical-cycle study ("Theoretical", form 119): the
// controls of its form table over the logic of TheoreticalCycleLogic, which
// owns the study. It forwards the controls' signals and the commands to the
// logic and carries out what the logic asks of the program (nested dialogs,
// the calculation, the window's title and closing).

#include <memory>

#include "studies/theoretical_cycle_logic.h"
#include "studies/ui/study_window.h"

namespace shell {
class TemplateRegistry;
}

namespace studies {

class CTheoreticalCycleDlg : public CStudyWindowFor<TheoreticalCycleHost> {
    Q_OBJECT
public:
    CTheoreticalCycleDlg(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                         QWidget* parent = nullptr);
    ~CTheoreticalCycleDlg() override;

    TheoreticalCycleLogic& Logic() { return *m_logic; }
    CTheoreticalCycle& Study() { return m_logic->Study(); }

    void EditParametricStudy(CParametricStudy& record) override { RunParametricStudiesDialog(record); }
    void ShowRefrigerantInfo(const std::string& name) override { RunRefrigerantInfoDialog(name); }
    std::unique_ptr<appcore::CommandTarget> Calculation(CTheoreticalCycle& study,
                                                        TheoreticalCalculationSteps steps) override;

private:
    std::unique_ptr<TheoreticalCycleLogic> m_logic;
};

// Gives the template "Theoretical" this window over the database (which must
// outlive the template). A missing template throws shell::TemplateNotFound.
void RegisterTheoreticalCycleView(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database);

}  // namespace studies
