#include "dialogs/exchangers/ui/coil_dialog.h"

#include <QComboBox>
#include <QLineEdit>

#include "desktop/controls/color_frame.h"
#include "desktop/ui/qt_text.h"
#include "dialogs/common/diameter_filter.h"
#include "dialogs/common/ui/catalogue_dlg.h"
#include "dialogs/exchangers/coil_form.h"
#include "dialogs/exchangers/ui/coil_press_loss_dlg.h"
#include "dialogs/exchangers/ui/correlations_dialog.h"

namespace exchangers {
using namespace exchangers::coil_form;

CCoilDialog::CCoilDialog(QWidget* parent)
    : CExchangerTypeDlg(kCoilForm, QString::fromLatin1(kCoilCaption), parent),
      m_logic(Form(), Entry(), m_sizes, *this) {
    setObjectName(QStringLiteral("CCoilDialog"));
    // The framed panels of the two hidden group boxes at the working mode.
    for (const int frame : {kCondenserPanelFrame, kEvaporatorPanelFrame}) {
        QWidget* box = Form().Widget(frame);
        auto* panel = new controls::CColorFrame(box);
        panel->setGeometry(box->rect().adjusted(4, 10, -4, -4));
    }
    // The radios and the fin spacing list choose through the form's option rows.
    for (const FactorArrows& factor : kCoilFactorArrows)
        Form().OnStep(factor.arrows, [this, arrows = factor.arrows](int delta) { m_logic.OnStep(arrows, delta); });
    Form().OnSelectionChanged(kOuterDiameterList, [this] { m_logic.OnDiameterSelected(); });
    for (const int button :
         {kAddTubeMaterialButton, kModifyTubeMaterialButton, kAddFinMaterialButton, kModifyFinMaterialButton})
        Form().OnClicked(button, [this, button] { m_logic.OnMaterials(button); });
    Form().OnClicked(kDefinePressureLossesButton, [this] { m_logic.OnDefinePressureLosses(); });
    Form().OnClicked(kDefineCorrelationsButton, [this] { m_logic.OnDefineCorrelations(); });
    Form().OnClicked(kCoilSaveButton, [this] { m_logic.OnSaveHeatExchanger(Files()); });
    // Only what the user types is filtered; the dialog's own texts are not.
    Form().FilterTyping(kOuterDiameterList, [](std::string& text, int& caret) {
        const dialogs::FilteredText filtered = dialogs::FilterDiameterText(text, caret);
        text = filtered.text;
        caret = filtered.caret;
    });
}

CCoilDialog::~CCoilDialog() = default;

int CCoilDialog::Define(components::CHeatExchanger* exchanger, int hint, std::string* evaporatorName,
                        std::string* condenserName, bool parametric,
                        const std::vector<framework::DiameterEntry>& sizes) {
    m_sizes = sizes;
    return CExchangerTypeDlg::Define(exchanger, hint, evaporatorName, condenserName, parametric);
}

void CCoilDialog::Open(components::CHeatExchanger* exchanger, int hint, std::string* evaporatorName,
                       std::string* condenserName, bool parametric,
                       const std::vector<framework::DiameterEntry>& sizes) {
    m_sizes = sizes;
    CExchangerTypeDlg::Open(exchanger, hint, evaporatorName, condenserName, parametric);
}

std::string CCoilDialog::helpTopic() const { return kCoilHelpTopic; }

void CCoilDialog::OnInitDialog() { m_logic.OnInitDialog(); }

bool CCoilDialog::OnOk() { return m_logic.OnOk(); }

void CCoilDialog::OnCancel() { m_logic.OnCancel(); }

int CCoilDialog::PressureLosses(components::CHeatExchanger& exchanger, int evaporator, bool parametric) {
    CCoilPressLossDlg dialog(this);
    return dialog.Define(&exchanger, evaporator, parametric);
}

int CCoilDialog::Materials(int mode, const std::string& name) {
    dialogs::CMaterialDlg dialog;
    return dialog.Define(mode, name, nullptr);
}

int CCoilDialog::Correlations(components::CHeatExchanger& exchanger) {
    CCorrelationsDialog dialog(this);
    return dialog.Define(&exchanger);
}

}  // namespace exchangers
