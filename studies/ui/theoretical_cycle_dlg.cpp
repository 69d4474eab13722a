#include "studies/ui/theoretical_cycle_dlg.h"

#include <QPointer>

#include "app/shell/child_frame.h"
#include "appcore/command_ids.h"
#include "app/shell/doc_template.h"
#include "app/shell/document.h"
#include "app/shell/main_frame.h"
#include "app/shell/view_frame.h"
#include "fluids/refrigerant_database.h"
#include "fluids/refrigerant_info_dlg.h"
#include "framework/context.h"
#include "studies/theoretical_cycle_form.h"
#include "studies/ui/generic_parametrics_dialog.h"
#include "studies/ui/theoretical_calculation.h"

namespace studies {

CTheoreticalCycleDlg::CTheoreticalCycleDlg(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                                           QWidget* parent)
    : QWidget(parent), m_document(document), m_database(database), m_form(*this, kTheoreticalCycleForm) {
    setObjectName(QStringLiteral("CTheoreticalCycleDlg"));
    setMinimumSize(m_form.Size());
    resize(m_form.Size());
    m_logic = std::make_unique<TheoreticalCycleLogic>(m_form, *this, m_files, database);

    m_form.OnClicked(kParametricBox, [this] {
        m_logic->OnEnableParametrics();
        RefreshCommands();
    });
    m_form.OnClicked(kInfoButton, [this] { m_logic->OnRefrigerantInfo(); });
    for (int option : ui::ControlsOf(kTheoreticalCycleForm, ui::Kind::Option))
        m_form.OnClicked(option, [this, option] { m_logic->OnOption(option); });
    m_form.OnSelectionChanged(kConditionsList, [this] { m_logic->OnSelChangeConditions(); });
    // Whatever the user changes is a change to save.
    for (const ui::Kind kind : {ui::Kind::Value, ui::Kind::List, ui::Kind::Check, ui::Kind::Option})
        for (int id : ui::ControlsOf(kTheoreticalCycleForm, kind))
            m_form.OnUserChange(id, [this] { m_logic->OnEdited(); });
    // The frame deletes its document before this window: the window may be
    // gone when the document is.
    m_document.SetSaveHandler([window = QPointer<CTheoreticalCycleDlg>(this)] {
        return window != nullptr && window->m_logic->SaveDocument();
    });

    m_logic->OnInitialUpdate();
}

CTheoreticalCycleDlg::~CTheoreticalCycleDlg() {
    // The edits point into the study, which goes with the logic: they go
    // first, so that a last loss of focus still finds their variables.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        delete child;
}

QSize CTheoreticalCycleDlg::sizeHint() const { return m_form.Size(); }

void CTheoreticalCycleDlg::execute(int id) {
    m_logic->execute(id);
    // Close deletes the window later; the rest may change what is enabled.
    if (id != shell::cmd::kToolClose)
        RefreshCommands();
}

void CTheoreticalCycleDlg::RefreshCommands() {
    if (auto* frame = qobject_cast<shell::CMainFrame*>(window()))
        frame->RefreshCommands();
}

std::string CTheoreticalCycleDlg::DocumentTitle() const { return m_document.GetTitle(); }

void CTheoreticalCycleDlg::SetDocumentTitle(const std::string& title) {
    shell::SetViewDocumentTitle(this, m_document, title);
}

void CTheoreticalCycleDlg::EditParametricStudy(CParametricStudy& record) {
    CGenericParametricsDlg dialog(m_database, framework::CurrentUnitSystems(), this);
    dialog.EditStudy(record);
}

void CTheoreticalCycleDlg::ShowRefrigerantInfo(const std::string& name) {
    fluids::CRefrigerantInfoDlg dialog(m_database, framework::CurrentUnitSystems(), this);
    dialog.ShowRefrigerant(name);
}

void CTheoreticalCycleDlg::CloseWindow() { shell::CloseViewFrame(this); }

void CTheoreticalCycleDlg::SetDocumentModified(bool modified) { m_document.SetModifiedFlag(modified); }

std::unique_ptr<shell::CommandTarget> CTheoreticalCycleDlg::Calculation(CTheoreticalCycle& study,
                                                                        TheoreticalCalculationSteps steps) {
    return std::make_unique<CTheoreticalCalculation>(study, std::move(steps), this);
}

void RegisterTheoreticalCycleView(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database) {
    registry.Get("Theoretical").SetViewFactory(
        [&database](shell::CDocument& document) { return new CTheoreticalCycleDlg(document, database); });
}

}  // namespace studies
