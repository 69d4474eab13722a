#pragma once

// The picture dialogs of the exchanger dialogs (picture_dialogs_form.h): five
// modal design aids of the micro-channel dialog, each run once by its opener
// through the dialog runner (its "Ok" ends it as Cancel does; the result is
// not used), and the modeless fin-die capability chart that the round-tube
// coil dialog keeps open beside itself.
//
// The chart and its owner share the owner's chart-open flag: the owner sets
// it to 1 when it makes the chart; the chart's "Ok" sets it to 0 and deletes
// the chart at once; its close box and Escape only hide it, the flag staying
// 1, so that the owner's next request shows the same window again. An owner
// keeps the chart in a QPointer (null once "Ok" deleted it) and needs only
// the two functions below:
//
//   int m_chartOpen = 0;
//   QPointer<CCapabilityChartDlg> m_chart;
//   ...  OpenCapabilityChart(m_chart, m_chartOpen, this);     // its button
//   ~Owner() { CloseCapabilityChart(m_chart, m_chartOpen); }

#include <QPointer>

#include "desktop/controls/form_dialog.h"

namespace exchangers {

// A dialog showing one drawing of picture_dialogs_form.h.
class CPictureDialog : public controls::FormDialog {
    Q_OBJECT
public:
    CPictureDialog(const forms::Form& form, const char* caption, QWidget* parent = nullptr);
};

class C19mmTubesDialog : public CPictureDialog {
    Q_OBJECT
public:
    explicit C19mmTubesDialog(QWidget* parent = nullptr);
};

class C27mmTubesDialog : public CPictureDialog {
    Q_OBJECT
public:
    explicit C27mmTubesDialog(QWidget* parent = nullptr);
};

class CCoreDiagramDlg : public CPictureDialog {
    Q_OBJECT
public:
    explicit CCoreDiagramDlg(QWidget* parent = nullptr);
};

class CCoreDepthDiagramDlg : public CPictureDialog {
    Q_OBJECT
public:
    explicit CCoreDepthDiagramDlg(QWidget* parent = nullptr);
};

class CDesignGuideDlg : public CPictureDialog {
    Q_OBJECT
public:
    explicit CDesignGuideDlg(QWidget* parent = nullptr);
};

// The fin-die capability chart: a window of its own with a minimise box,
// which the owner's modal run does not block (it stays usable beside the
// owner). `openFlag` is the owner's chart-open flag, which must outlive the
// chart or be its owner's member (the owner deletes the chart first).
class CCapabilityChartDlg : public CPictureDialog {
    Q_OBJECT
public:
    CCapabilityChartDlg(QWidget* owner, int* openFlag);

protected:
    bool OnOk() override;

private:
    int* m_openFlag;
};

// The owner's request for the chart: while the flag is 1 and the chart still
// exists, restores it (shown as normal, raised and activated, as far as the
// window system lets a program activate a window); otherwise sets the flag to
// 1 and shows a new chart for `owner`.
void OpenCapabilityChart(QPointer<CCapabilityChartDlg>& chart, int& openFlag, QWidget* owner);
// The owner going: deletes the chart while the flag is 1, and leaves the
// flag 0.
void CloseCapabilityChart(QPointer<CCapabilityChartDlg>& chart, int& openFlag);

}  // namespace exchangers
