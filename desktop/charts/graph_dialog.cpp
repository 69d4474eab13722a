/*
 * Connects four numeric edits, their spin buttons and four push buttons to a logic object that
 * holds the graph and decides which scales are accepted. OnInitDialog has to come first, since it
 * opens the logic and fills the edits; while the logic has no graph, spinning and Default Scales
 * do nothing. Numbers travel from the edit texts to the logic and come back as text that the logic
 * formats. An Apply that asks for the defaults runs OnDefaultScales, which calls OnApply a second
 * time under a flag.
 */
#include "desktop/charts/graph_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "desktop/charts/chart_view.h"
#include "desktop/controls/numeric_edit.h"
#include "desktop/controls/print_job.h"
#include "desktop/controls/up_down.h"
#include "desktop/ui/qt_text.h"
#include "forms/typed_numbers.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/settings_files.h"

namespace charts {
namespace {

// Object name of a control: 1152 becomes "c1152", the name by which the tests find the Apply
// button.
QString id(int controlId) { return QStringLiteral("c%1").arg(controlId); }

// The enumerator is the position in m_edits and m_upDowns, so its numeric order has to match the
// id lists in the constructor.
std::size_t Index(ScaleEdit which) { return std::size_t(which); }

QGroupBox* Placeholder(int controlId, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(id(controlId));
    return box;
}

// An area that draws nothing itself: what is printed as the chart or the
// legend, holding the placeholder that the chart or legend covers.
QWidget* PrintArea(int controlId, QWidget* content, QWidget* parent) {
    // Adding the content to the layout makes it a child of the area, whatever parent it was
    // created with.
    auto* area = new QWidget(parent);
    area->setObjectName(id(controlId));
    auto* layout = new QVBoxLayout(area);
    // Without margins the area is as large as its content, so no empty border gets printed.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return area;
}

}  // namespace

// The logic is created before the body runs, so the handlers connected below can rely on m_logic.
// The edits get their modes and texts only in OnInitDialog.
CDialogGraph::CDialogGraph(QWidget* parent) : CalyxDialog(parent), m_logic(std::make_unique<CDialogGraphLogic>()) {
    setObjectName(QStringLiteral("CDialogGraph"));

    QGroupBox* chart = Placeholder(kGraphChartId, this);
    chart->setMinimumSize(480, 300);
    m_chartArea = PrintArea(kGraphChartPrintId, chart, this);
    QGroupBox* legend = Placeholder(kGraphLegendId, this);
    legend->setFixedHeight(56);
    m_legendArea = PrintArea(kGraphLegendPrintId, legend, this);

    // Both lists run X min, X max, Y min, Y max. The ids are written out because 1749, the Y max
    // edit, does not follow on from the other three.
    const int editIds[4] = {1451, 1452, 1453, 1749};
    const int spinIds[4] = {1454, 1455, 1456, 1457};
    for (std::size_t i = 0; i < 4; ++i) {
        m_edits[i] = new controls::CNumericEdit(this);
        m_edits[i]->setObjectName(id(editIds[i]));
        m_edits[i]->setMaximumTextLength(24);
        m_edits[i]->setMinimumWidth(90);
        m_upDowns[i] = new controls::UpDown(this);
        m_upDowns[i]->setObjectName(id(spinIds[i]));
        // Captured by value, so each spin control keeps reporting for its own edit after the loop
        // has ended.
        const ScaleEdit which = ScaleEdit(i);
        connect(m_upDowns[i], &controls::UpDown::deltaPos, this,
                [this, which](int delta) { OnDeltaPos(which, delta); });
    }
    // Lays out one scale's edits and spin controls, which become children of the group. It may be
    // called only after the loop above has filled both arrays.
    auto scaleGroup = [this](const QString& title, ScaleEdit minimum, ScaleEdit maximum) {
        auto* group = new QGroupBox(title, this);
        auto* grid = new QGridLayout(group);
        grid->setHorizontalSpacing(4);
        grid->addWidget(new QLabel(QStringLiteral("Min:"), group), 0, 0);
        grid->addWidget(m_edits[Index(minimum)], 0, 1);
        grid->addWidget(m_upDowns[Index(minimum)], 0, 2);
        grid->addWidget(new QLabel(QStringLiteral("Max:"), group), 1, 0);
        grid->addWidget(m_edits[Index(maximum)], 1, 1);
        grid->addWidget(m_upDowns[Index(maximum)], 1, 2);
        return group;
    };
    QGroupBox* xScale = scaleGroup(QStringLiteral("X Scale"), ScaleEdit::xMin, ScaleEdit::xMax);
    QGroupBox* yScale = scaleGroup(QStringLiteral("Y Scale"), ScaleEdit::yMin, ScaleEdit::yMax);

    QPushButton* apply = makeButton(QStringLiteral("Apply"), id(1152), this);
    QPushButton* defaults = makeButton(QStringLiteral("Default Scales"), id(1227), this);
    QPushButton* print = makeButton(QStringLiteral("Print"), id(1230), this);
    QPushButton* close = makeButton(QStringLiteral("Close"), id(2), this);
    connect(apply, &QPushButton::clicked, this, [this] { OnApply(); });
    connect(defaults, &QPushButton::clicked, this, [this] { OnDefaultScales(); });
    connect(print, &QPushButton::clicked, this, [this] { OnPrint(); });
    // Rejecting ends the dialog with result 0.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QGridLayout;
    buttons->addWidget(apply, 0, 0);
    buttons->addWidget(defaults, 1, 0);
    buttons->addWidget(print, 0, 1);
    buttons->addWidget(close, 1, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(xScale);
    bottom->addWidget(yScale);
    bottom->addStretch();
    bottom->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    // The stretch gives the chart the extra height when the dialog grows; the legend box keeps its
    // fixed height.
    layout->addWidget(m_chartArea, 1);
    layout->addWidget(m_legendArea);
    layout->addLayout(bottom);

    // Each call puts the second widget after the first, so the chain has to be built from front to
    // back.
    setTabOrder(m_edits[0], m_edits[1]);
    setTabOrder(m_edits[1], m_edits[2]);
    setTabOrder(m_edits[2], m_edits[3]);
    setTabOrder(m_edits[3], apply);
    setTabOrder(apply, defaults);
    setTabOrder(defaults, print);
    setTabOrder(print, close);
}

CDialogGraph::~CDialogGraph() = default;

controls::CNumericEdit* CDialogGraph::edit(ScaleEdit which) const { return m_edits[Index(which)]; }

controls::UpDown* CDialogGraph::upDown(ScaleEdit which) const { return m_upDowns[Index(which)]; }

// Says nothing itself: OnDeltaPos ignores a missing number, OnApply reports it.
std::optional<double> CDialogGraph::EditValue(ScaleEdit which) const {
    // Read whole as the edit judges it, never by its leading digits.
    return edit(which)->Number();
}

// The text can hold fewer decimals than the value, and a later Apply reads the text. A Y max of
// 9.4 can be written as "9", and is then applied as 9.
void CDialogGraph::SetEditValue(ScaleEdit which, double value) {
    edit(which)->setText(ui::toQString(m_logic->text(which, value)));
}

bool CDialogGraph::OnInitDialog() {
    DialogPlaceholders placeholders(this);
    const bool opened = m_logic->Open(&placeholders);
    if (opened) {
        for (const ScaleEdit which : {ScaleEdit::xMax, ScaleEdit::xMin, ScaleEdit::yMax, ScaleEdit::yMin}) {
            const std::string text = m_logic->text(which, m_logic->defaultValue(which));
            edit(which)->SetModeAndText(m_logic->editMode(which), ui::toQString(text));
        }
    }
    setWindowTitle(ui::toQString(framework::CurrentConfiguration().PROGRAMTITLE) + QStringLiteral(": Graphics"));
    // Sets result 0 even if the dialog was never shown; the false return then keeps DoModal from
    // running it.
    if (!opened)
        done(0);
    return opened;
}

int CDialogGraph::DoModal() {
    if (!OnInitDialog())
        return 0;
    return runModal();
}

// A negative delta raises the value: X min "0.000" with delta -1 becomes "0.010". The step size
// and the limits are the logic's.
void CDialogGraph::OnDeltaPos(ScaleEdit which, int delta) {
    if (m_logic->graph() == nullptr)
        return;
    // The logic needs the opposite end because a step must not reach it: with X max at 2, X min
    // stays at 1.
    const ScaleEdit other = which == ScaleEdit::xMin   ? ScaleEdit::xMax
                            : which == ScaleEdit::xMax ? ScaleEdit::xMin
                            : which == ScaleEdit::yMin ? ScaleEdit::yMax
                                                       : ScaleEdit::yMin;
    // A step needs both ends of its scale; a text that is no number stays
    // as it is, for Apply or the commit to refuse.
    const std::optional<double> value = EditValue(which);
    const std::optional<double> otherValue = EditValue(other);
    if (!value || !otherValue)
        return;
    SetEditValue(which, m_logic->Spin(which, *value, *otherValue, delta));
}

// Works in three stages: texts the edit refuses, edits without a number, then the logic's check of
// the four values. The first problem found ends the call, so one click reports one problem.
void CDialogGraph::OnApply() {
    // A scale that is no number ("1E", "1E400") is never read by its
    // leading digits.
    for (const ScaleEdit which : {ScaleEdit::xMin, ScaleEdit::xMax, ScaleEdit::yMin, ScaleEdit::yMax}) {
        const std::string refusal = edit(which)->TextRefusal();
        if (refusal.empty())
            continue;
        framework::CurrentPresenter().ShowErrorUtf8(framework::CurrentConfiguration().PROGRAMTITLE, refusal);
        // With the whole text selected, the next key typed replaces it.
        edit(which)->selectAll();
        edit(which)->setFocus();
        return;
    }
    const std::optional<double> xMin = EditValue(ScaleEdit::xMin), xMax = EditValue(ScaleEdit::xMax),
                                yMin = EditValue(ScaleEdit::yMin), yMax = EditValue(ScaleEdit::yMax);
    // An emptied edit holds no number either.
    for (const ScaleEdit which : {ScaleEdit::xMin, ScaleEdit::xMax, ScaleEdit::yMin, ScaleEdit::yMax}) {
        if (EditValue(which))
            continue;
        framework::CurrentPresenter().ShowErrorUtf8(
            framework::CurrentConfiguration().PROGRAMTITLE,
            forms::NotTakenMessage(edit(which)->text().toStdString(), forms::TextCoding::utf8));
        edit(which)->selectAll();
        edit(which)->setFocus();
        return;
    }
    // The loop above returned for any missing number, so all four optionals hold a value here.
    const CDialogGraphLogic::ApplyResult result = m_logic->Apply(*xMin, *xMax, *yMin, *yMax);
    switch (result.status) {
        // The logic has already shown the message; what is left is to lead the user to the edit it
        // names.
        case CDialogGraphLogic::ApplyStatus::invalid:
            edit(result.edit)->selectAll();
            edit(result.edit)->setFocus();
            return;
        case CDialogGraphLogic::ApplyStatus::applied:
            // After a new X range the Y texts are written again from what the graph now holds.
            if (result.rewriteY) {
                SetEditValue(ScaleEdit::yMax, m_logic->graph()->GetYMax());
                SetEditValue(ScaleEdit::yMin, m_logic->graph()->GetYMin());
            }
            return;
        case CDialogGraphLogic::ApplyStatus::restoreDefaults:
            // The defaults hold every point; a failure here must not loop.
            if (!m_restoring)
                OnDefaultScales();
            return;
    }
}

void CDialogGraph::OnDefaultScales() {
    if (m_logic->graph() == nullptr)
        return;
    for (const ScaleEdit which : {ScaleEdit::xMin, ScaleEdit::xMax, ScaleEdit::yMin, ScaleEdit::yMax})
        SetEditValue(which, m_logic->defaultValue(which));
    // If the nested OnApply asks for the defaults too, it sees the flag and returns instead of
    // calling back here. The flag is cleared afterwards so that a later Apply can restore again.
    m_restoring = true;
    OnApply();
    m_restoring = false;
}

// Prints the areas and not the placeholder boxes, since the chart and the legend lie over those.
// With a single series the legend's area is left off the page.
void CDialogGraph::OnPrint() {
    controls::CPrintJob job("Graphics", "");
    if (m_logic->PrintsLegend())
        job.PrintWindowWithLegend(m_chartArea, m_legendArea);
    else
        job.PrintWindow(m_chartArea);
}

}  // namespace charts
