/*
 * Builds a window in which a radio button on a sketch and a list of cases choose what a grid
 * shows. OnUpdate takes the results node from the document and loads it into m_logic; from then on
 * each handler passes the user's choice to m_logic, which writes the grid, and then calls
 * showRadios. The choice itself is held in m_logic, and the radios are set from it after each
 * change.
 */
#include "results/ui/campana_dlg_fv.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "desktop/controls/flex_grid.h"
#include "desktop/controls/print_job.h"
#include "desktop/ui/dialog_units.h"
#include "desktop/ui/place_window.h"
#include "desktop/ui/push_button.h"
#include "desktop/ui/qt_text.h"
#include "framework/clipboard.h"
#include "framework/help_topic.h"
#include "results/ui/exch_det_doc.h"
#include "results/ui/help_key.h"
#include "results/ui/ph_sketch.h"

namespace results {

using ui::DialogUnitsRect;
using ui::PlaceInDialogUnits;

namespace {

struct StatePointRadio {
    const char* label;
    int x;  // dialog units, in the form
    int y;
};
// Entry i belongs to the id at i in kStatePointRadioIds, and i is also the index given to
// OnStatePoint. The point 1' takes index 1, so from index 2 on the label equals the index.
constexpr StatePointRadio kRadios[11] = {
    {"1", 181, 97}, {"1'", 166, 97}, {"2", 146, 97},  {"3", 128, 97},  {"4", 75, 97},    {"5", 55, 97},
    {"6", 39, 97},  {"7", 39, 140},  {"8", 121, 142}, {"9", 133, 142}, {"10", 146, 142},
};
// Where the sketch lies in the form (dialog units), and where a radio's
// button sits within the radio (pixels).
constexpr int kSketchX = 6;
constexpr int kSketchY = 40;
const QPoint kRadioCentre(7, 8);

// The object name carries the id, by which the button can be found among the parent's children;
// the parent owns the button.
QPushButton* makeButton(const QString& text, int id, QWidget* parent) {
    auto* button = new ui::PushButton(text, parent);
    button->setObjectName(QStringLiteral("c%1").arg(id));
    return button;
}

}  // namespace

CCampanaDlgFV::CCampanaDlgFV(shell::CDocument& document, QWidget* parent) : QWidget(parent), m_document(document) {
    setObjectName(QStringLiteral("CCampanaDlgFV"));

    PlaceInDialogUnits(new QLabel(QStringLiteral("Select Case:"), this), 6, 10, 50, 10);
    m_cases = new QComboBox(this);
    m_cases->setObjectName(QStringLiteral("c1593"));
    PlaceInDialogUnits(m_cases, 58, 8, 70, 13);
    connect(m_cases, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            OnSelectCase();
    });

    PlaceInDialogUnits(new QGroupBox(QStringLiteral("Pressure-Enthalpy Diagram"), this), 3, 28, 206, 140);
    // A hidden label that only marks the sketch's place; showEvent reads that place again.
    m_sketchPlace = new QLabel(this);
    m_sketchPlace->setObjectName(QStringLiteral("c1632"));
    // Only the corner is converted from dialog units; the sketch's size is given in pixels.
    const QRect sketchRect = DialogUnitsRect(kSketchX, kSketchY, 0, 0);
    m_sketchPlace->setGeometry(sketchRect.x(), sketchRect.y(), kSketchWidth, kSketchHeight);
    m_sketchPlace->hide();
    m_sketch = new PhSketch(this);
    ui::PlaceWindowOnControl(m_sketch, m_sketchPlace);

    std::array<QPoint, 11> centres{};
    for (std::size_t i = 0; i < m_radios.size(); ++i) {
        // The sketch writes the point's number beside the button.
        auto* radio = new QRadioButton(this);
        radio->setAccessibleName(QString::fromLatin1(kRadios[i].label));
        radio->setObjectName(QStringLiteral("c%1").arg(kStatePointRadioIds[i]));
        // Exclusive by hand, so that Show All can leave none set.
        radio->setAutoExclusive(false);
        const QRect at = DialogUnitsRect(kRadios[i].x, kRadios[i].y, 0, 0);
        radio->setGeometry(at.x(), at.y(), 16, 16);
        // The radios lie on the sketch and must be above it to be seen and to take the clicks.
        radio->raise();
        // The signal is clicked, not toggled, because setChecked in showRadios does not emit
        // clicked and so cannot call back into OnStatePoint.
        connect(radio, &QRadioButton::clicked, this, [this, i] { OnStatePoint(int(i)); });
        m_radios[i] = radio;
        // The button's centre in the sketch's own coordinates: a radio at (100, 90) and a sketch
        // at (10, 60) give (100 + 7 - 10, 90 + 8 - 60) = (97, 38).
        centres[i] = at.topLeft() + kRadioCentre - sketchRect.topLeft();
    }
    m_sketch->SetPoints(centres);

    auto* showAll = makeButton(QStringLiteral("Show All"), 1607, this);
    PlaceInDialogUnits(showAll, 6, 176, 60, 14);
    connect(showAll, &QPushButton::clicked, this, [this] { OnShowAll(); });
    auto* print = makeButton(QStringLiteral("Print"), 1840, this);
    PlaceInDialogUnits(print, 72, 176, 60, 14);
    connect(print, &QPushButton::clicked, this, [this] { OnPrint(); });
    // Never shown.
    makeButton(QStringLiteral("Copy To ClipBoard"), 1141, this)->hide();
    makeButton(QStringLiteral("<<-"), 2, this)->hide();
    auto* frame = new QLabel(this);
    frame->setObjectName(QStringLiteral("c1575"));
    frame->hide();

    m_grid = new controls::CMsflexgrid1(this);
    m_grid->setObjectName(QStringLiteral("c1171"));
    PlaceInDialogUnits(m_grid, 214, 8, 294, 186);
    // The logic writes to this grid, so it is set here, before OnUpdate can load a node.
    m_logic.SetGrid(m_grid);

    setMinimumSize(DialogUnitsRect(0, 0, 514, 201).size());
    resize(minimumSize());
    showRadios();
}

// Defined here because the header only declares CResultsNode, and the unique_ptr needs the whole
// type to delete it.
CCampanaDlgFV::~CCampanaDlgFV() = default;

void CCampanaDlgFV::showEvent(QShowEvent* event) {
    ui::PlaceWindowOnControl(m_sketch, m_sketchPlace);
    QWidget::showEvent(event);
}

void CCampanaDlgFV::OnUpdate() {
    auto* document = dynamic_cast<CExchDetDoc*>(&m_document);
    if (document == nullptr)
        return;
    // The document gives its node away once. A later update without a new node keeps the one held
    // here and loads it again, which also takes up a changed window title.
    if (auto node = document->ReleaseNode())
        m_node = std::move(node);
    if (m_node == nullptr)
        return;
    // The logic gets a bare pointer, so it must be loaded again whenever m_node is replaced.
    m_logic.LoadResults(m_node.get(), document->GetWindowTitle());
    // Clearing the list and adding the first item change the current index. Without the flag each
    // change would reach OnSelectCase and replace the logic's selected case before setCurrentIndex
    // reads it.
    m_filling = true;
    m_cases->clear();
    for (const std::string& item : m_logic.CaseItems())
        m_cases->addItem(ui::toQString(item));
    m_cases->setCurrentIndex(m_logic.SelectedCase());
    m_filling = false;
    showRadios();
}

void CCampanaDlgFV::showRadios() {
    for (std::size_t i = 0; i < m_radios.size(); ++i) {
        // At most one radio matches. When CheckedRadio is no index of a radio, as after Show All,
        // none is set.
        m_radios[i]->setChecked(int(i) == m_logic.CheckedRadio());
        m_radios[i]->setEnabled(m_logic.HasStatePoint(int(i)));
    }
}

// As the radios are not exclusive, a click on the one already set clears it; showRadios puts it
// back from the logic.
void CCampanaDlgFV::OnStatePoint(int index) {
    m_logic.ChooseStatePoint(index);
    showRadios();
}

void CCampanaDlgFV::OnSelectCase() {
    m_logic.SelectCase(m_cases->currentIndex());
    showRadios();
}

void CCampanaDlgFV::OnShowAll() {
    m_logic.ShowAll();
    showRadios();
}

void CCampanaDlgFV::OnPrint() {
    if (m_node == nullptr)
        return;
    // Comes before the job is made, since the job takes its titles when constructed.
    OnActivateView();
    controls::CPrintJob job(m_logic.PrintTitle(), m_logic.PrintSubtitle());
    job.NameStudy(CycleSummaryLogic::PrintSubtitleOf(m_document.ShownTitle()));
    job.PrintGridReport(*m_grid, 1, 2);
}

void CCampanaDlgFV::CopyGrid() { framework::CopyGridSelectionToClipboard(*m_grid); }

bool CCampanaDlgFV::event(QEvent* event) {
    // F1 in the window is its own help, not the main window's.
    if (ClaimHelpKey(event))
        return true;
    return QWidget::event(event);
}

void CCampanaDlgFV::keyPressEvent(QKeyEvent* event) {
    if (IsHelpKey(event)) {
        framework::ShowHelpTopic("::/6.2.1.htm");
        // An accepted key does not go on to the parent widget.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace results
