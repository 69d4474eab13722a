#include "dialogs/exchangers/ui/heat_exchanger_dlg.h"

#include "dialogs/exchangers/heat_exchanger_form.h"
#include "dialogs/exchangers/ui/exchanger_dialog_factory.h"
#include "forms/dialog_results.h"

namespace exchangers {
using namespace exchangers::heat_exchanger_form;

CHeatExchangerDlg::CHeatExchangerDlg(QWidget* parent)
    : CHeatExchangerDlg(ProgramExchangerDialogFactory(), parent) {}

CHeatExchangerDlg::CHeatExchangerDlg(ExchangerDialogFactory& dialogs, QWidget* parent)
    : controls::FormDialog(kHeatExchangerForm, QString::fromLatin1(kHeatExchangerCaption), parent),
      m_logic(Form(), dialogs, m_files) {
    setObjectName(QStringLiteral("CHeatExchangerDlg"));
    // The lists and radios choose through the form's option rows.
    controls::QtFormWindow& form = Form();
    form.OnClicked(kFluidDataButton, [this] { m_logic.OnFluidData(); });
    form.OnClicked(kLoadHeButton, [this] { m_logic.OnLoadHe(); });
    form.OnClicked(kHeDataButton, [this] { EndIf(m_logic.OnHeData()); });
    form.OnClicked(kDefinitionOkButton, [this] { EndIf(m_logic.OnOk()); });
    form.OnClicked(kDeleteExchangerButton, [this] { EndIf(m_logic.OnDelete()); });
    form.OnClicked(kDefinitionCancelButton, [this] { reject(); });
}

CHeatExchangerDlg::~CHeatExchangerDlg() = default;

int CHeatExchangerDlg::Define(components::CHeatExchanger* exchanger, cycle::CExchangerList& exchangers,
                              bool parametric, const std::vector<framework::DiameterEntry>& sizes) {
    OpenDefine(exchanger, exchangers, parametric, sizes);
    return runModal();
}

int CHeatExchangerDlg::Modify(components::CHeatExchanger* exchanger, cycle::CExchangerList& exchangers,
                              std::string* evaporatorName, std::string* condenserName, int, bool parametric,
                              const std::vector<framework::DiameterEntry>& sizes) {
    OpenModify(exchanger, exchangers, evaporatorName, condenserName, parametric, sizes);
    return runModal();
}

void CHeatExchangerDlg::OpenDefine(components::CHeatExchanger* exchanger, cycle::CExchangerList& exchangers,
                                   bool parametric, const std::vector<framework::DiameterEntry>& sizes) {
    m_logic.Enter(exchanger, &exchangers, nullptr, nullptr, 0, parametric, &sizes);
    m_logic.OnInitDialog();
}

void CHeatExchangerDlg::OpenModify(components::CHeatExchanger* exchanger, cycle::CExchangerList& exchangers,
                                   std::string* evaporatorName, std::string* condenserName, bool parametric,
                                   const std::vector<framework::DiameterEntry>& sizes) {
    m_logic.Enter(exchanger, &exchangers, evaporatorName, condenserName, 1, parametric, &sizes);
    m_logic.OnInitDialog();
}

std::string CHeatExchangerDlg::helpTopic() const { return kHeatExchangerHelpTopic; }

void CHeatExchangerDlg::EndIf(bool ended) {
    if (ended)
        done(forms::kIdOk);
}

}  // namespace exchangers
