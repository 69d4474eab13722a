/*
 * Ties the controls of the micro-channel exchanger form to CorvexLogic and opens the further
 * dialogs that logic asks for. The constructor registers handlers on Form(), and they run later,
 * when the user edits, steps or clicks. Calls in the other direction arrive through the private
 * CorvexDialogs base and end in FirstRowCircuiting or ShowPicture. m_pressingDefault is shared by
 * keyPressEvent and TubesTaken, so that a tube count committed during an Enter press can be told
 * from one committed by leaving the edit.
 */
#include "dialogs/exchangers/ui/corvex_exchanger_dlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <memory>

#include "desktop/ui/push_button.h"
#include "dialogs/exchangers/corvex_form.h"
#include "dialogs/exchangers/ui/corvex_circuiting_dlg.h"
#include "dialogs/exchangers/ui/picture_dialogs.h"
#include "forms/dialog_results.h"

namespace exchangers {
using namespace exchangers::corvex_form;

CCorvexExchangerDlg::CCorvexExchangerDlg(QWidget* parent)
    : CExchangerTypeDlg(kCorvexForm, QString::fromLatin1(kCorvexCaption), parent), m_logic(Form(), Entry(), *this) {
    setObjectName(QStringLiteral("CCorvexExchangerDlg"));
    // Turns a handler that takes the logic into a callback without arguments. The handler is
    // captured by value, so the callback stays usable after the constructor's temporaries are
    // gone.
    const auto logic = [this](auto&& handler) { return [this, handler] { handler(m_logic); }; };
    // The radios and the rows-deep list choose through the form's option rows.
    // Texts the dialog sets count as changes too.
    Form().OnTextChanged(kTubesEdit, logic([](CorvexLogic& l) { l.OnTubesChanged(); }));
    // TubesTaken() is called inside the callback, since its answer depends on the key press and
    // focus at the moment of the commit.
    Form().OnCommitted(kTubesEdit, [this] { m_logic.OnTubesCommitted(TubesTaken()); });
    Form().OnTextChanged(kCorvexFinnedLengthEdit, logic([](CorvexLogic& l) { l.OnFinnedLengthChanged(); }));
    for (const int arrows :
         {kFinSpacingArrows, kRefrigerantHeatArrows, kAirHeatArrows, kRefrigerantDropArrows, kAirDropArrows})
        Form().OnStep(arrows, [this, arrows](int delta) { m_logic.OnStep(arrows, delta); });
    Form().OnClicked(kFirstRowButton, logic([](CorvexLogic& l) { l.OnFirstRowCircuiting(); }));
    for (const int button : {kDesignRecommendationsButton, kCoreDiagramButton, kCoreDepthDiagramButton,
                             kView19mmTubesButton, kView27mmTubesButton})
        Form().OnClicked(button, logic([button](CorvexLogic& l) { l.OnPictureButton(button); }));
    Form().OnClicked(kCorvexSaveButton, logic([this](CorvexLogic& l) { l.OnSaveHeatExchanger(Files()); }));
}

CCorvexExchangerDlg::~CCorvexExchangerDlg() = default;

void CCorvexExchangerDlg::OnInitDialog() { m_logic.OnInitDialog(); }

bool CCorvexExchangerDlg::OnOk() { return m_logic.OnOk(); }

void CCorvexExchangerDlg::keyPressEvent(QKeyEvent* event) {
    // The flag must be set before the base class handles the key, because a commit set off by that
    // handling reads it in TubesTaken. It is cleared straight afterwards, so later commits fall
    // back to the focus test.
    m_pressingDefault = ui::IsEnterKey(*event);
    CExchangerTypeDlg::keyPressEvent(event);
    m_pressingDefault = false;
}

CorvexLogic::Taken CCorvexExchangerDlg::TubesTaken() {
    if (m_pressingDefault)
        return CorvexLogic::Taken::ByCommand;
    // A press on a button gives it the focus before the button acts.
    const QWidget* focus = QApplication::focusWidget();
    for (const int button : {forms::kIdOk, kCorvexSaveButton, kFirstRowButton})
        if (focus != nullptr && focus == Form().Widget(button))
            return CorvexLogic::Taken::ByCommand;
    return CorvexLogic::Taken::Left;
}

void CCorvexExchangerDlg::FirstRowCircuiting(components::CHeatExchanger& exchanger) {
    CCorvexCircuitingDlg dialog;
    dialog.Define(&exchanger);
}

void CCorvexExchangerDlg::ShowPicture(int button) {
    std::unique_ptr<CPictureDialog> dialog;
    switch (button) {
        case kDesignRecommendationsButton:
            dialog = std::make_unique<CDesignGuideDlg>();
            break;
        case kCoreDiagramButton:
            dialog = std::make_unique<CCoreDiagramDlg>();
            break;
        case kCoreDepthDiagramButton:
            dialog = std::make_unique<CCoreDepthDiagramDlg>();
            break;
        case kView19mmTubesButton:
            dialog = std::make_unique<C19mmTubesDialog>();
            break;
        case kView27mmTubesButton:
            dialog = std::make_unique<C27mmTubesDialog>();
            break;
        default:
            // Returning here keeps runModal from being called on an empty pointer for a button
            // without a picture.
            return;
    }
    dialog->runModal();
}

}  // namespace exchangers
