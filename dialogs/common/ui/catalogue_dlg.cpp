#include "dialogs/common/ui/catalogue_dlg.h"

#include "components/material.h"

namespace dialogs {
using namespace dialogs::catalogue_form;

CCatalogueDlg::CCatalogueDlg(const CatalogueRules& rules, QWidget* parent)
    : controls::FormDialog(rules.form, QString::fromLatin1(rules.caption), parent),
      m_rules(rules),
      m_logic(Form(), rules) {
    Form().OnSelectionChanged(rules.list, [this] { m_logic.OnSelect(); });
    Form().OnClicked(rules.deleteButton, [this] { m_logic.OnDelete(); });
}

CCatalogueDlg::~CCatalogueDlg() = default;

std::string CCatalogueDlg::helpTopic() const { return m_rules.helpTopic; }

void CCatalogueDlg::Open(std::unique_ptr<Catalogue> catalogue, int mode, std::string initialName,
                         const std::vector<std::string>* namesInUse) {
    m_catalogue = std::move(catalogue);
    m_logic.OnInitDialog(*m_catalogue, mode, std::move(initialName), namesInUse);
}

bool CCatalogueDlg::OnOk() { return m_logic.OnOk(); }

CMaterialDlg::CMaterialDlg(QWidget* parent) : CCatalogueDlg(kMaterialRules, parent) {
    setObjectName(QStringLiteral("CMaterialDlg"));
}

int CMaterialDlg::Define(int mode, std::string initialName, const std::vector<std::string>* namesInUse) {
    Open(mode, std::move(initialName), namesInUse);
    return runModal();
}

void CMaterialDlg::Open(int mode, std::string initialName, const std::vector<std::string>* namesInUse) {
    CCatalogueDlg::Open(MaterialCatalogue(*components::theMaterialList), mode, std::move(initialName), namesInUse);
}

CInsulationDlg::CInsulationDlg(QWidget* parent) : CCatalogueDlg(kInsulationRules, parent) {
    setObjectName(QStringLiteral("CInsulationDlg"));
}

int CInsulationDlg::Define(int mode, const std::vector<std::string>* namesInUse) {
    Open(mode, namesInUse);
    return runModal();
}

void CInsulationDlg::Open(int mode, const std::vector<std::string>* namesInUse) {
    CCatalogueDlg::Open(InsulationCatalogue(*components::theInsulationList), mode, {}, namesInUse);
}

}  // namespace dialogs
