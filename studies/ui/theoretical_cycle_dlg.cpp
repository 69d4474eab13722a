#include "studies/ui/theoretical_cycle_dlg.h"

#include "desktop/shell/doc_template.h"
#include "studies/theoretical_cycle_form.h"
#include "studies/ui/theoretical_calculation.h"

namespace studies {
using namespace studies::theoretical_cycle_form;

CTheoreticalCycleDlg::CTheoreticalCycleDlg(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                                           QWidget* parent)
    : CStudyWindowFor(document, database, kTheoreticalCycleForm, "CTheoreticalCycleDlg", parent) {
    m_logic = std::make_unique<TheoreticalCycleLogic>(Form(), *this, Files(), database);
    controls::QtFormWindow& form = Controls();

    form.OnClicked(kParametricBox, [this] {
        m_logic->OnEnableParametrics();
        RefreshCommands();
    });
    form.OnClicked(kInfoButton, [this] { m_logic->OnRefrigerantInfo(); });
    // The radios and the conditions list choose through the form's option
    // rows.
    // Whatever the user changes is a change to save (the option already
    // checked or the entry already chosen is none); the parametric box's
    // drop question may leave the study as it was, so its logic decides.
    for (const forms::Kind kind : {forms::Kind::Value, forms::Kind::List, forms::Kind::Option})
        for (int id : forms::ControlsOf(kTheoreticalCycleForm, kind))
            form.OnUserChangedValue(id, [this] { m_logic->OnEdited(); });

    Route(
        *m_logic, [this] { return m_logic->SaveDocument(); },
        [this](const std::string& path) { return m_logic->OpenFile(path); });
    m_logic->OnInitialUpdate();
}

CTheoreticalCycleDlg::~CTheoreticalCycleDlg() = default;

std::unique_ptr<appcore::CommandTarget> CTheoreticalCycleDlg::Calculation(CTheoreticalCycle& study,
                                                                          TheoreticalCalculationSteps steps) {
    auto calculation = std::make_unique<CTheoreticalCalculation>(study, std::move(steps), this);
    calculation->SetOwner([this] { return ResultsOwnerOfDocument(); });
    calculation->SetResultsOwner([this] { return ResultsOwnerOfStudy(); });
    return calculation;
}

void RegisterTheoreticalCycleView(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database) {
    registry.Get("Theoretical").SetViewFactory(
        [&database](shell::CDocument& document) { return new CTheoreticalCycleDlg(document, database); });
}

}  // namespace studies
