/*
 * Wires the working-cycle form to a WorkingCycleLogic. The constructor creates the logic over the
 * form, subscribes the controls to its handlers, hands saving and opening over as callbacks, and
 * then lets the logic set up its initial state. A button click or a component selection runs one
 * member of the logic and then refreshes the commands, so what the user can do next follows the
 * change. The outlet and expansion device lists only refresh the commands. The remaining functions
 * answer what the logic asks of the window and register the window as the view of a template.
 */
#include "studies/ui/working_cycle_dlg.h"

#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "desktop/shell/child_frame.h"
#include "desktop/shell/doc_template.h"
#include "desktop/shell/main_frame.h"
#include "framework/context.h"
#include "studies/ui/working_cycle_schematic.h"
#include "studies/ui/working_param_dialog.h"
#include "studies/working_cycle_dialogs.h"
#include "studies/working_cycle_form.h"

namespace studies {
using namespace studies::working_cycle_form;

CWorkingCycleDlg::CWorkingCycleDlg(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                                   WorkingCycleDialogs& dialogs, QWidget* parent)
    : CStudyWindowFor(document, database, kWorkingCycleForm, "CWorkingCycleDlg", parent) {
    controls::QtFormWindow& form = Controls();
    form.ShowDrawings(DrawWorkingCycleBitmap);
    // Created before the connections, because the handlers and routes below go through m_logic.
    m_logic = std::make_unique<WorkingCycleLogic>(Form(), *this, dialogs, Files(), database);

    Connect(kWorkingParametricBox, &WorkingCycleLogic::OnEnableParametrics, false);
    Connect(kWorkingInfoButton, &WorkingCycleLogic::OnRefrigerantInfo, false);
    Connect(kAddExchangerButton, &WorkingCycleLogic::OnAddHeatExchanger, false);
    Connect(kModifyCondenserButton, &WorkingCycleLogic::OnModifyCondenser, false);
    Connect(kModifyEvaporatorButton, &WorkingCycleLogic::OnModifyEvaporator, false);
    Connect(kViewModifyExchangerButton, &WorkingCycleLogic::OnViewModifyHeatExchanger, false);
    Connect(kViewModifyCompressorButton, &WorkingCycleLogic::OnViewModifyCompressor, false);
    Connect(kAddCompressorButton, &WorkingCycleLogic::OnAddCompressor, false);
    Connect(kModifyExpansionDeviceButton, &WorkingCycleLogic::OnModifyExpansionDevice, false);
    Connect(kDefineAccessoriesButton, &WorkingCycleLogic::OnDefineAccessories, false);
    // The option lists choose through the form's option rows.
    for (int id : {kCondenserOutletList, kExpansionDeviceList})
        form.OnUserChangedValue(id, [this] { RefreshCommands(); });
    Connect(kCompressorList, &WorkingCycleLogic::OnSelChangeCompressor, true);
    Connect(kCondenserList, &WorkingCycleLogic::OnSelChangeCondenser, true);
    Connect(kEvaporatorList, &WorkingCycleLogic::OnSelChangeEvaporator, true);
    // A refrigerant chosen or a value typed is a change too.
    form.OnSelectionChanged(kWorkingRefrigerantList, [this] { SetModified(true); });
    for (int id : {kCondenserOutletEdit, kSuperheatEdit})
        form.OnUserChange(id, [this] { SetModified(true); });

    Route(
        *m_logic, [this] { return m_logic->Save(); },
        [this](const std::string& path) { return m_logic->OpenFile(path); });
    // Comes last, so that the initial update finds the handlers and routes already in place.
    m_logic->OnInitialUpdate();
}

CWorkingCycleDlg::~CWorkingCycleDlg() = default;

void CWorkingCycleDlg::Connect(int id, void (WorkingCycleLogic::*handler)(), bool list) {
    // The lambda copies the member pointer, since the parameter is gone by the time the signal
    // fires. With list set it runs on a selection change, otherwise on a click.
    auto run = [this, handler] {
        ((*m_logic).*handler)();
        RefreshCommands();
    };
    if (list)
        Controls().OnSelectionChanged(id, run);
    else
        Controls().OnClicked(id, run);
}

// Walks up the parents and answers true at the first child or main frame that is no longer open. A
// window without a parent, or under frames that are all open, is not closing.
bool CWorkingCycleDlg::IsClosing() const {
    for (QWidget* widget = parentWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (auto* frame = qobject_cast<shell::CChildFrame*>(widget); frame != nullptr && frame->m_bOpen == 0)
            return true;
        if (auto* main = qobject_cast<shell::CMainFrame*>(widget); main != nullptr && !main->m_bOpen)
            return true;
    }
    return false;
}

int CWorkingCycleDlg::EditParametricStudy(components::CCompressor* compressor,
                                          components::CHeatExchanger* condenser,
                                          components::CHeatExchanger* evaporator, cycle::CRealCycle& cycle) {
    // Built anew for each edit, so it takes the unit systems current at that moment.
    CWorkingParamDlg dialog(Database(), framework::CurrentUnitSystems(), this);
    return dialog.EditStudy(compressor, condenser, evaporator, cycle);
}

void RegisterWorkingCycleView(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database,
                              WorkingCycleDialogs& dialogs) {
    // The factory keeps references and runs after this function has returned, which is why both
    // objects must outlive the template.
    registry.Get("Working").SetViewFactory([&database, &dialogs](shell::CDocument& document) {
        return new CWorkingCycleDlg(document, database, dialogs);
    });
}

}  // namespace studies
