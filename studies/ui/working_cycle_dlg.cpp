#include "studies/ui/working_cycle_dlg.h"

#include <QLineEdit>

#include "app/results/results_opener.h"
#include "app/shell/child_frame.h"
#include "appcore/command_ids.h"
#include "app/shell/doc_template.h"
#include "app/shell/document.h"
#include "app/shell/main_frame.h"
#include "app/shell/view_frame.h"
#include "fluids/refrigerant_database.h"
#include "fluids/refrigerant_info_dlg.h"
#include "framework/context.h"
#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "studies/ui/working_cycle_schematic.h"
#include "studies/ui/working_param_dialog.h"
#include "studies/working_cycle_dialogs.h"
#include "studies/working_cycle_form.h"

namespace studies {

CWorkingCycleDlg::CWorkingCycleDlg(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                                   WorkingCycleDialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_document(document), m_database(database), m_form(*this, kWorkingCycleForm) {
    setObjectName(QStringLiteral("CWorkingCycleDlg"));
    setMinimumSize(m_form.Size());
    resize(m_form.Size());
    m_form.ShowDrawings(DrawWorkingCycleBitmap);
    m_logic = std::make_unique<WorkingCycleLogic>(m_form, *this, dialogs, m_files, database);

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
    Connect(kCondenserOutletList, &WorkingCycleLogic::OnSelChangeCondenserOutlet, true);
    Connect(kExpansionDeviceList, &WorkingCycleLogic::OnSelChangeExpansionDevice, true);
    Connect(kCompressorList, &WorkingCycleLogic::OnSelChangeCompressor, true);
    Connect(kCondenserList, &WorkingCycleLogic::OnSelChangeCondenser, true);
    Connect(kEvaporatorList, &WorkingCycleLogic::OnSelChangeEvaporator, true);
    // A refrigerant chosen or a value typed is a change too.
    m_form.OnSelectionChanged(kWorkingRefrigerantList, [this] { SetModified(true); });
    for (int id : {kCondenserOutletEdit, kSuperheatEdit})
        if (auto* edit = qobject_cast<QLineEdit*>(m_form.Widget(id)))
            connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(true); });

    // The unsaved-changes question before the window closes saves through
    // the window's own Save.
    m_document.SetSaveHandler([this] { return m_logic->Save(); });
    m_logic->OnInitialUpdate();
}

CWorkingCycleDlg::~CWorkingCycleDlg() {
    m_document.SetSaveHandler({});
    // The edits point into the cycle, which goes with the logic: they go
    // first, so that a last loss of focus still finds their variables.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        delete child;
}

void CWorkingCycleDlg::Connect(int id, void (WorkingCycleLogic::*handler)(), bool list) {
    auto run = [this, handler] {
        ((*m_logic).*handler)();
        RefreshCommands();
    };
    if (list)
        m_form.OnSelectionChanged(id, run);
    else
        m_form.OnClicked(id, run);
}

QSize CWorkingCycleDlg::sizeHint() const { return m_form.Size(); }

void CWorkingCycleDlg::execute(int id) {
    m_logic->execute(id);
    // Close deletes the window later; the rest may change what is enabled.
    if (id != shell::cmd::kToolClose)
        RefreshCommands();
}

void CWorkingCycleDlg::RefreshCommands() {
    if (auto* frame = qobject_cast<shell::CMainFrame*>(window()))
        frame->RefreshCommands();
}

std::string CWorkingCycleDlg::DocumentTitle() const { return m_document.GetTitle(); }

void CWorkingCycleDlg::SetDocumentTitle(const std::string& title) {
    shell::SetViewDocumentTitle(this, m_document, title);
}

bool CWorkingCycleDlg::IsModified() const { return m_document.IsModified(); }

void CWorkingCycleDlg::SetModified(bool modified) { m_document.SetModifiedFlag(modified); }

bool CWorkingCycleDlg::IsClosing() const {
    for (QWidget* widget = parentWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (auto* frame = qobject_cast<shell::CChildFrame*>(widget); frame != nullptr && frame->m_bOpen == 0)
            return true;
        if (auto* main = qobject_cast<shell::CMainFrame*>(widget); main != nullptr && !main->m_bOpen)
            return true;
    }
    return false;
}

void CWorkingCycleDlg::ShowRefrigerantInfo(const std::string& name) {
    fluids::CRefrigerantInfoDlg dialog(m_database, framework::CurrentUnitSystems(), this);
    dialog.ShowRefrigerant(name);
}

int CWorkingCycleDlg::EditParametricStudy(components::CCompressor* compressor, components::CHeatExchanger* condenser,
                                          components::CHeatExchanger* evaporator, CRealCycle& cycle) {
    CWorkingParamDlg dialog(m_database, framework::CurrentUnitSystems(), this);
    return dialog.EditStudy(compressor, condenser, evaporator, cycle);
}

int CWorkingCycleDlg::OpenDocumentCount() const {
    const shell::DocumentOpener* opener = shell::GetDocumentOpener();
    return opener == nullptr ? 0 : opener->OpenDocumentCount();
}

void CWorkingCycleDlg::OpenResults(const framework::CResultsSet& results, const std::string& title) {
    results::OpenResultsWindow(results, title);
}

void CWorkingCycleDlg::CloseWindow() { shell::CloseViewFrame(this); }

void RegisterWorkingCycleView(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database,
                              WorkingCycleDialogs& dialogs) {
    registry.Get("Working").SetViewFactory([&database, &dialogs](shell::CDocument& document) {
        return new CWorkingCycleDlg(document, database, dialogs);
    });
}

}  // namespace studies
