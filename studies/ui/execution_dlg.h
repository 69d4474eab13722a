#pragma once

// "Execution": the modal dialog that runs the solver for a study, shows the
// solved and total cases with a progress bar and an animation, and ends with
// the solved count ("View Solved Cases"), 0 ("Cancel") or -1 (an abort). The
// run itself is CExecutionRunner's; the dialog shows its state. Esc and the
// close box act as "Abort Execution", and only while it is enabled.

#include <QString>
#include <string>

#include "desktop/ui/calyx_dialog.h"
#include "studies/ui/execution_runner.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace controls {
class CAnimatedPicture;
}

namespace studies {

class CExecutionDlg : public ui::CalyxDialog {
    Q_OBJECT
public:
    explicit CExecutionDlg(QWidget* parent = nullptr);

    // Starts the run as soon as the modal loop runs, runs the dialog through
    // the dialog runner and returns its result. `title` names the study as
    // its window does, in UTF-8.
    int Run(const std::string& title, int cases, const QString& program, const std::string& shownName);

    // Shows a state (the runner's on each change).
    void ShowView(const ExecutionView& view);

    CExecutionRunner& Runner() { return m_runner; }
    controls::CAnimatedPicture& Picture() { return *m_picture; }

    std::string helpTopic() const override { return "::/5.7.htm"; }

public slots:
    // Esc and the close box.
    void reject() override;

private:
    CExecutionRunner m_runner;
    QLineEdit* m_solved = nullptr;
    QLabel* m_total = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_view = nullptr;
    QPushButton* m_abort = nullptr;
    QPushButton* m_cancel = nullptr;
    controls::CAnimatedPicture* m_picture = nullptr;
};

}  // namespace studies
