#pragma once

// The window of a stand-alone micro-channel exchanger study ("MX²
// Component", form 229): the controls of its form table over
// CStandAloneCorvexFVLogic, which owns the study. It forwards the controls'
// signals and the commands to the logic and carries out what the logic asks
// of the program (the parametric and exchanger dialogs, the results window,
// the window's title, changes and closing).

#include <memory>

#include "studies/stand_alone_corvex_logic.h"
#include "studies/ui/study_window.h"

namespace shell {
class TemplateRegistry;
}

namespace studies {

class CStandAloneCorvexFV : public CStudyWindowFor<StandAloneCorvexHost> {
    Q_OBJECT
public:
    // The database must outlive the window; defineExchanger runs the
    // micro-channel exchanger dialog.
    CStandAloneCorvexFV(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                        CorvexExchangerDefine defineExchanger, QWidget* parent = nullptr);
    ~CStandAloneCorvexFV() override;

    CStandAloneCorvexFVLogic& Logic() { return *m_logic; }
    CStandAloneCorvex& Study() { return m_logic->Study(); }

    void EditParametricStudy(CParametricStudy& record) override { RunParametricStudiesDialog(record); }
    int DefineExchanger(components::CHeatExchanger& exchanger, int hint, bool parametric) override;
    int OpenDocumentCount() const override { return CountOpenDocuments(); }
    void OpenResults(const framework::CResultsSet& results) override { ShowResultsWindow(results); }

private:
    CorvexExchangerDefine m_defineExchanger;
    std::unique_ptr<CStandAloneCorvexFVLogic> m_logic;
};

// Gives the template "MX² Component" this window over the database and the
// micro-channel exchanger dialog's Define (the database must outlive the
// template).
void RegisterStandAloneCorvexView(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database,
                                  CorvexExchangerDefine defineExchanger);

}  // namespace studies
