#include "studies/ui/stand_alone_corvex_fv.h"

#include <QLineEdit>

#include "app/results/results_opener.h"
#include "app/shell/child_frame.h"
#include "appcore/command_ids.h"
#include "app/shell/doc_template.h"
#include "app/shell/document.h"
#include "app/shell/document_opener.h"
#include "app/shell/main_frame.h"
#include "app/shell/view_frame.h"
#include "app/ui/form.h"
#include "fluids/refrigerant_database.h"
#include "framework/context.h"
#include "studies/stand_alone_corvex_form.h"
#include "studies/ui/generic_parametrics_dialog.h"

namespace studies {

CStandAloneCorvexFV::CStandAloneCorvexFV(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                                         CorvexExchangerDefine defineExchanger, QWidget* parent)
    : QWidget(parent),
      m_document(document),
      m_database(database),
      m_defineExchanger(std::move(defineExchanger)),
      m_form(*this, kStandAloneCorvexForm) {
    setObjectName(QStringLiteral("CStandAloneCorvexFV"));
    setMinimumSize(m_form.Size());
    resize(m_form.Size());
    m_logic = std::make_unique<CStandAloneCorvexFVLogic>(m_form, *this, m_files, database);

    const auto changed = [this] {
        SetModified(true);
        RefreshCommands();
    };
    for (int option : ui::ControlsOf(kStandAloneCorvexForm, ui::Kind::Option))
        m_form.OnClicked(option, [this, option, changed] {
            m_logic->OnOption(option);
            changed();
        });
    m_form.OnClicked(kSolveSubcoolingBox, [this, changed] {
        m_logic->OnSolveSubcooling();
        changed();
    });
    m_form.OnClicked(kStandardDensityBox, changed);
    m_form.OnClicked(kStandAloneParametricBox, [this] {
        m_logic->OnEnableParametrics();
        RefreshCommands();
    });
    m_form.OnClicked(kDefineExchangerButton, [this] { m_logic->OnDefineExchanger(); });
    m_form.OnClicked(kLoadExchangerButton, [this] { m_logic->OnLoadExchanger(); });
    m_form.OnSelectionChanged(kStandAloneRefrigerantList, changed);
    for (int id : ui::ControlsOf(kStandAloneCorvexForm, ui::Kind::Value))
        if (auto* edit = qobject_cast<QLineEdit*>(m_form.Widget(id)))
            connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(true); });

    // The unsaved-changes question before the window closes saves through
    // the window's own Save.
    m_document.SetSaveHandler([this] { return m_logic->Save(); });
    m_logic->OnInitialUpdate();
}

CStandAloneCorvexFV::~CStandAloneCorvexFV() {
    m_document.SetSaveHandler({});
    // The edits point into the study, which goes with the logic: they go
    // first, so that a last loss of focus still finds their variables.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        delete child;
}

QSize CStandAloneCorvexFV::sizeHint() const { return m_form.Size(); }

void CStandAloneCorvexFV::execute(int id) {
    m_logic->execute(id);
    if (id != shell::cmd::kToolClose)
        RefreshCommands();
}

void CStandAloneCorvexFV::RefreshCommands() {
    if (auto* frame = qobject_cast<shell::CMainFrame*>(window()))
        frame->RefreshCommands();
}

std::string CStandAloneCorvexFV::DocumentTitle() const { return m_document.GetTitle(); }

void CStandAloneCorvexFV::SetDocumentTitle(const std::string& title) {
    shell::SetViewDocumentTitle(this, m_document, title);
}

bool CStandAloneCorvexFV::IsModified() const { return m_document.IsModified(); }

void CStandAloneCorvexFV::SetModified(bool modified) { m_document.SetModifiedFlag(modified); }

void CStandAloneCorvexFV::EditParametricStudy(CParametricStudy& record) {
    CGenericParametricsDlg dialog(m_database, framework::CurrentUnitSystems(), this);
    dialog.EditStudy(record);
}

int CStandAloneCorvexFV::DefineExchanger(components::CHeatExchanger& exchanger, int hint, bool parametric) {
    return m_defineExchanger(exchanger, hint, parametric);
}

int CStandAloneCorvexFV::OpenDocumentCount() const {
    const shell::DocumentOpener* opener = shell::GetDocumentOpener();
    return opener == nullptr ? 0 : opener->OpenDocumentCount();
}

void CStandAloneCorvexFV::OpenResults(const framework::CResultsSet& results, const std::string& title) {
    results::OpenResultsWindow(results, title);
}

void CStandAloneCorvexFV::CloseWindow() { shell::CloseViewFrame(this); }

void RegisterStandAloneCorvexView(shell::TemplateRegistry& registry, const fluids::CRefrigerantDatabase& database,
                                  CorvexExchangerDefine defineExchanger) {
    registry.Get("MX\xB2 Component").SetViewFactory([&database, defineExchanger](shell::CDocument& document) {
        return new CStandAloneCorvexFV(document, database, defineExchanger);
    });
}

}  // namespace studies
