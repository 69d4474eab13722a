#include "dialogs/exchangers/ui/picture_dialogs.h"

#include <QPixmap>

#include "dialogs/exchangers/picture_dialogs_form.h"
#include "dialogs/exchangers/ui/exchanger_pictures.h"

namespace exchangers {
using namespace exchangers::picture_dialogs_form;

CPictureDialog::CPictureDialog(const forms::Form& form, const char* caption, QWidget* parent)
    : controls::FormDialog(form, QString::fromLatin1(caption), parent) {
    Form().ShowDrawings([](int bitmap, QSize size) { return QPixmap::fromImage(DrawExchangerBitmap(bitmap, size)); });
}

C19mmTubesDialog::C19mmTubesDialog(QWidget* parent) : CPictureDialog(kTubes19Form, kTubes19Caption, parent) {
    setObjectName(QStringLiteral("C19mmTubesDialog"));
}

C27mmTubesDialog::C27mmTubesDialog(QWidget* parent) : CPictureDialog(kTubes27Form, kTubes27Caption, parent) {
    setObjectName(QStringLiteral("C27mmTubesDialog"));
}

CCoreDiagramDlg::CCoreDiagramDlg(QWidget* parent) : CPictureDialog(kCoreDiagramForm, kCoreDiagramCaption, parent) {
    setObjectName(QStringLiteral("CCoreDiagramDlg"));
}

CCoreDepthDiagramDlg::CCoreDepthDiagramDlg(QWidget* parent)
    : CPictureDialog(kCoreDepthForm, kCoreDepthCaption, parent) {
    setObjectName(QStringLiteral("CCoreDepthDiagramDlg"));
}

CDesignGuideDlg::CDesignGuideDlg(QWidget* parent) : CPictureDialog(kDesignGuideForm, kDesignGuideCaption, parent) {
    setObjectName(QStringLiteral("CDesignGuideDlg"));
}

// The owner is the chart's Qt parent only so that the owner's modal run,
// which blocks every window outside its own family, leaves the chart usable;
// the chart stays a window of its own with a minimise box.
CCapabilityChartDlg::CCapabilityChartDlg(QWidget* owner, int* openFlag)
    : CPictureDialog(kCapabilityChartForm, kCapabilityChartCaption, owner), m_openFlag(openFlag) {
    setObjectName(QStringLiteral("CCapabilityChartDlg"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
}

bool CCapabilityChartDlg::OnOk() {
    *m_openFlag = 0;
    // Never shown again: released as soon as the dialog's end closes it.
    setAttribute(Qt::WA_DeleteOnClose);
    return true;
}

void OpenCapabilityChart(QPointer<CCapabilityChartDlg>& chart, int& openFlag, QWidget* owner) {
    if (openFlag == 1 && chart != nullptr) {
        chart->setWindowState((chart->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        chart->showNormal();
        chart->raise();
        chart->activateWindow();
        return;
    }
    openFlag = 1;
    chart = new CCapabilityChartDlg(owner, &openFlag);
    chart->show();
}

void CloseCapabilityChart(QPointer<CCapabilityChartDlg>& chart, int& openFlag) {
    if (openFlag == 1)
        delete chart.data();
    chart = nullptr;
    openFlag = 0;
}

}  // namespace exchangers
