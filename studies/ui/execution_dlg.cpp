/*
 * Builds the dialog's widgets and keeps them in step with an ExecutionView. State flows one way:
 * the runner signals a change, its View() is fetched afresh, and ShowView copies it into the
 * widgets. Clicks go the other way, either to done() with a result or to the runner's Abort(). Run
 * shows an initial state, queues the start and enters the modal loop, which the polling of the run
 * needs.
 */
#include "studies/ui/execution_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/controls/animated_picture.h"

namespace studies {
namespace {

QLabel* RightLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

CExecutionDlg::CExecutionDlg(QWidget* parent) : CalyxDialog(parent) {
    setObjectName(QStringLiteral("CExecutionDlg"));
    setWindowTitle(QStringLiteral("Execution"));

    m_solved = new QLineEdit(this);
    m_solved->setObjectName(QStringLiteral("c1495"));
    m_solved->setReadOnly(true);
    m_solved->setFixedWidth(70);
    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("c1493"));
    m_total->setMinimumWidth(50);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("c1494"));
    m_progress->setTextVisible(false);
    m_picture = new controls::CAnimatedPicture(this);
    m_picture->setObjectName(QStringLiteral("c1562"));

    m_view = makeButton(QStringLiteral("View Solved Cases"), QStringLiteral("c1"), this);
    m_view->setDefault(true);
    m_abort = makeButton(QStringLiteral("Abort Execution"), QStringLiteral("c2"), this);
    m_cancel = makeButton(QStringLiteral("Cancel"), QStringLiteral("c1132"), this);

    auto* counts = new QGridLayout;
    counts->addWidget(RightLabel(QStringLiteral("Solved Cases:"), this), 0, 0);
    counts->addWidget(m_solved, 0, 1);
    counts->addWidget(RightLabel(QStringLiteral("Total Cases:"), this), 0, 2);
    counts->addWidget(m_total, 0, 3);
    counts->setColumnStretch(4, 1);
    // The picture spans both rows in column 5, pushed to the right by the stretching column 4; the
    // progress bar fills columns 0 to 4 beneath the counts.
    counts->addWidget(m_picture, 0, 5, 2, 1, Qt::AlignRight | Qt::AlignTop);
    counts->addWidget(m_progress, 1, 0, 1, 5);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_view);
    buttons->addWidget(m_abort);
    buttons->addWidget(m_cancel);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(counts);
    layout->addLayout(buttons);

    // The count is read at the click, so 7 solved cases of 10 end the dialog with 7. The button
    // needs a count above 0, which keeps this result distinct from Cancel's 0.
    connect(m_view, &QPushButton::clicked, this, [this] { done(m_runner.ViewSolvedCases()); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(0); });
    // This does not close the dialog: the runner emits finished(-1) once the solver is gone, and
    // that ends it.
    connect(m_abort, &QPushButton::clicked, this, [this] { m_runner.Abort(); });
    connect(&m_runner, &CExecutionRunner::changed, this, [this] { ShowView(m_runner.View()); });
    connect(&m_runner, &CExecutionRunner::finished, this, [this](int result) { done(result); });

    // The animation; without its resource the picture stays empty.
    if (m_picture->LoadFromResource(QStringLiteral("218"), QStringLiteral("GIF")) != 0)
        m_picture->setFixedSize(m_picture->ImageSize());
    else
        m_picture->setFixedSize(32, 32);
    ShowView(MakeExecutionView({}, ExecutionState::Running, 0, 1, true));
    // The empty study name above has made the caption ": Solving ...", so the plain title is put
    // back until Run supplies a name.
    setWindowTitle(QStringLiteral("Execution"));
}

int CExecutionDlg::Run(const std::string& title, int cases, const QString& program, const std::string& shownName) {
    // Start applies the same minimum of 1, so the total does not jump. A range of 0 to 0 would
    // turn the bar into a busy indicator.
    ShowView(MakeExecutionView(title, ExecutionState::Running, 0, std::max(cases, 1), true));
    QTimer::singleShot(0, this, [this, title, cases, program, shownName] {
        m_runner.Start(title, cases, program, shownName);
        ShowView(m_runner.View());
    });
    return runModal();
}

void CExecutionDlg::ShowView(const ExecutionView& view) {
    setWindowTitle(QString::fromUtf8(view.caption));
    m_total->setText(QString::number(view.totalCases));
    // The range goes first because QProgressBar ignores a value outside it. With a count of 12 for
    // 10 cases the bar stops at 10, while the text field still shows 12.
    m_progress->setRange(0, view.totalCases);
    m_progress->setValue(std::clamp(view.solvedCases, 0, view.totalCases));
    m_solved->setText(QString::number(view.solvedCases));
    m_view->setEnabled(view.viewSolvedEnabled);
    m_cancel->setEnabled(view.cancelEnabled);
    m_abort->setEnabled(view.abortEnabled);
    // Changes arrive at each poll of a run, so Play is called only when the picture is not already
    // playing.
    if (view.picturePlaying && !m_picture->IsPlaying())
        m_picture->Play();
    else if (!view.picturePlaying)
        m_picture->Stop();
}

// The base class's reject is not called, so the dialog stays open if the abort question is
// declined.
void CExecutionDlg::reject() {
    if (m_abort->isEnabled())
        m_runner.Abort();
}

}  // namespace studies
