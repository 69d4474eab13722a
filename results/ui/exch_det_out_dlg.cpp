/*
 * Builds and drives a window that lists one exchanger's results in a grid, plots chosen rows as
 * curves and prints either. The logic object holds the state, that is the zone, the variable, the
 * curves and the scale texts. Handlers pass the user's input to it and then copy its answer back
 * into the widgets through showZoneState, RefreshGraphList or showScales. Results appear once
 * OnUpdate has taken a node from the document; the view then owns that node while the logic works
 * on it through a bare pointer.
 */
#include "results/ui/exch_det_out_dlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "desktop/controls/flex_grid.h"
#include "desktop/controls/numeric_edit.h"
#include "desktop/controls/print_job.h"
#include "desktop/controls/up_down.h"
#include "desktop/ui/dialog_units.h"
#include "desktop/ui/push_button.h"
#include "desktop/ui/qt_text.h"
#include "framework/clipboard.h"
#include "framework/help_topic.h"
#include "framework/result_table.h"
#include "results/ui/exch_det_doc.h"
#include "results/ui/help_key.h"

namespace results {

using ui::DialogUnitsRect;
using ui::PlaceInDialogUnits;

namespace {

// RefreshGraphList fills rows from the top and does not resize the list, so this must not be less
// than the number of curves the logic can hold.
constexpr int kCurveRows = 6;
constexpr int kCurveColumnWidth = 3400;

QPushButton* makeDetailButton(const QString& text, int id, QWidget* parent) {
    auto* button = new ui::PushButton(text, parent);
    button->setObjectName(QStringLiteral("c%1").arg(id));
    return button;
}

// Returns the pointer with its own type, so a control can be created, named and stored in one
// expression. Id 1599 gives the name "c1599", by which findChild can reach the grid.
template <typename Widget>
Widget* named(Widget* widget, int id) {
    widget->setObjectName(QStringLiteral("c%1").arg(id));
    return widget;
}

}  // namespace

CExchDetOutDlg::CExchDetOutDlg(shell::CDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document) {
    setObjectName(QStringLiteral("CExchDetOutDlg"));
    buildControls();
    // m_values is null until buildControls has run, so the logic can be given the grid only after
    // it.
    m_logic.SetValuesGrid(m_values);
    m_logic.SetChartPlaceholders(&m_placeholders);
}

// The graph goes before the controls its chart sits on.
CExchDetOutDlg::~CExchDetOutDlg() { m_logic.LoadResults(nullptr, {}); }

void CExchDetOutDlg::buildControls() {
    const char* zoneTexts[kZoneCount] = {"Refrigerant", "Sec. Fluid", "Wall"};
    const int zoneIds[kZoneCount] = {1468, 1933, 1939};
    const int zoneX[kZoneCount] = {10, 75, 135};
    for (int zone = 0; zone < kZoneCount; ++zone) {
        auto* radio = named(new QRadioButton(QString::fromLatin1(zoneTexts[zone]), this), zoneIds[zone]);
        // Exclusive by hand: a click sets it and clears the other two.
        radio->setAutoExclusive(false);
        PlaceInDialogUnits(radio, zoneX[zone], 8, 58, 10);
        // The signal is clicked, not toggled: setChecked in showZoneState does not emit clicked,
        // so updating the buttons does not call OnZone again.
        connect(radio, &QRadioButton::clicked, this, [this, zone] { OnZone(zone); });
        m_zones[std::size_t(zone)] = radio;
    }
    PlaceInDialogUnits(new QLabel(QStringLiteral("Select Variable:"), this), 10, 25, 60, 10);
    m_variables = named(new QComboBox(this), 1596);
    PlaceInDialogUnits(m_variables, 72, 23, 198, 13);
    // This signal also fires when code changes the list, hence the m_filling test.
    connect(m_variables, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            OnSelectVariable();
    });
    PlaceInDialogUnits(named(new QLabel(this), 1597), 10, 150, 60, 8);

    m_values = named(new controls::CMsflexgrid1(this), 1599);
    PlaceInDialogUnits(m_values, 10, 40, 270, 108);
    connect(m_values, &controls::CMsflexgrid1::DblClick, this, [this] { OnAddGraphic(); });

    auto* add = makeDetailButton(QStringLiteral("Add Graphic  ->"), 1598, this);
    PlaceInDialogUnits(add, 282, 48, 82, 14);
    connect(add, &QPushButton::clicked, this, [this] { OnAddGraphic(); });
    auto* remove = makeDetailButton(QStringLiteral("<-  Delete Graphic"), 1532, this);
    PlaceInDialogUnits(remove, 282, 66, 82, 14);
    connect(remove, &QPushButton::clicked, this, [this] { OnDeleteGraphic(); });
    auto* removeAll = makeDetailButton(QStringLiteral("<<- Delete All"), 1844, this);
    PlaceInDialogUnits(removeAll, 282, 84, 82, 14);
    connect(removeAll, &QPushButton::clicked, this, [this] { OnDeleteAll(); });

    m_curves = named(new controls::CMsflexgrid1(this), 1616);
    PlaceInDialogUnits(m_curves, 366, 40, 162, 80);

    m_chartPlace = named(new QGroupBox(this), 1148);
    PlaceInDialogUnits(m_chartPlace, 10, 160, 356, 140);
    // A frame slightly larger than the chart's: x runs from 8 to 368 around 10 to 366, and y from
    // 156 to 302 around 160 to 300. It stays hidden; OnPrintGraph uses its geometry as the
    // rectangle to capture.
    m_printArea = named(new QGroupBox(this), 1228);
    PlaceInDialogUnits(m_printArea, 8, 156, 360, 146);
    m_printArea->hide();

    // x and y place the edit itself; the label and the up-down are set relative to it. For xMin at
    // 402, the label starts at 379 and the up-down at 436, right where the 34 wide edit ends.
    struct EditPlace {
        ScaleEdit edit;
        int id;
        int upDownId;
        int x;
        int y;
    };
    auto* xGroup = new QGroupBox(QStringLiteral("X Scale"), this);
    PlaceInDialogUnits(xGroup, 376, 126, 152, 34);
    auto* yGroup = new QGroupBox(QStringLiteral("Y Scale"), this);
    PlaceInDialogUnits(yGroup, 376, 164, 152, 34);
    const EditPlace places[] = {{ScaleEdit::xMin, 1600, 1602, 402, 140},
                                {ScaleEdit::xMax, 1601, 1603, 480, 140},
                                {ScaleEdit::yMin, 1604, 1898, 402, 178},
                                {ScaleEdit::yMax, 1754, 1605, 480, 178}};
    for (const EditPlace& place : places) {
        const bool isMin = place.edit == ScaleEdit::xMin || place.edit == ScaleEdit::yMin;
        PlaceInDialogUnits(new QLabel(isMin ? QStringLiteral("Min :") : QStringLiteral("Max :"), this),
                           place.x - 23, place.y + 2, 22, 10);
        auto* edit = named(new controls::CNumericEdit(this), place.id);
        edit->SetMode(0);
        PlaceInDialogUnits(edit, place.x, place.y, 34, 13);
        // The slot is the enum's value. showScales and readScales cast the index back to
        // ScaleEdit, so the four values must stay 0 to 3.
        m_scaleEdits[std::size_t(place.edit)] = edit;
        m_scaleControls.push_back(edit);
        auto* upDown = named(new controls::UpDown(this), place.upDownId);
        PlaceInDialogUnits(upDown, place.x + 34, place.y, 9, 13);
        // The enum is copied into the lambda because `place` is gone by the time the signal fires.
        connect(upDown, &controls::UpDown::deltaPos, this,
                [this, which = place.edit](int delta) { OnScaleSpin(which, delta); });
        m_scaleControls.push_back(upDown);
    }

    m_apply = makeDetailButton(QStringLiteral("Apply Scales"), 1, this);
    m_apply->setDefault(true);
    PlaceInDialogUnits(m_apply, 376, 206, 74, 14);
    connect(m_apply, &QPushButton::clicked, this, [this] { OnApplyScales(); });
    auto* defaults = makeDetailButton(QStringLiteral("Default Scales"), 1861, this);
    PlaceInDialogUnits(defaults, 454, 206, 74, 14);
    connect(defaults, &QPushButton::clicked, this, [this] { OnDefaultScales(); });
    auto* printResults = makeDetailButton(QStringLiteral("Print Results"), 1853, this);
    PlaceInDialogUnits(printResults, 376, 236, 74, 14);
    connect(printResults, &QPushButton::clicked, this, [this] { OnPrintResults(); });
    auto* printGraph = makeDetailButton(QStringLiteral("Print Graph"), 1857, this);
    PlaceInDialogUnits(printGraph, 454, 236, 74, 14);
    connect(printGraph, &QPushButton::clicked, this, [this] { OnPrintGraph(); });
    // These three act on the graph, so they are enabled and disabled with the scale edits. "Print
    // Results" is left out, as it needs only a node.
    m_scaleControls.push_back(m_apply);
    m_scaleControls.push_back(defaults);
    m_scaleControls.push_back(printGraph);

    // Never shown.
    makeDetailButton(QStringLiteral("<<"), 2, this)->hide();
    makeDetailButton(QStringLiteral("Copy to Clipboard"), 1606, this)->hide();

    setMinimumSize(DialogUnitsRect(0, 0, 535, 306).size());
    resize(minimumSize());
    // Comes last because showScales reaches only the controls already in m_scaleControls.
    showScales();
}

void CExchDetOutDlg::OnUpdate() {
    auto* document = dynamic_cast<CExchDetDoc*>(&m_document);
    if (document == nullptr)
        return;
    // The document gives a node up once. An update that finds none keeps the node already held and
    // loads it again.
    if (auto node = document->ReleaseNode())
        m_node = std::move(node);
    m_title = document->GetWindowTitle();
    if (m_node == nullptr)
        return;
    m_logic.LoadResults(m_node.get(), m_title);
    m_curves->SetFixedCols(0);
    m_curves->SetFixedRows(0);
    m_curves->SetCols(1);
    m_curves->SetRows(kCurveRows);
    m_curves->SetColWidth(0, kCurveColumnWidth);
    m_curves->Clear();
    showZoneState();
    showScales();
}

void CExchDetOutDlg::showZoneState() {
    for (int zone = 0; zone < kZoneCount; ++zone) {
        // With auto-exclusion off, clicking the checked button unchecks it; this checks it again.
        m_zones[std::size_t(zone)]->setChecked(zone == m_logic.Zone());
        m_zones[std::size_t(zone)]->setEnabled(m_logic.ZoneTable(zone) != nullptr);
    }
    // Refilling moves the current index: clear reports -1 and the first addItem 0. Without the
    // flag those would go to SelectVariable as if the user had chosen them, before SelectedLabel
    // is read below.
    m_filling = true;
    m_variables->clear();
    for (const std::string& label : m_logic.Labels())
        m_variables->addItem(ui::toQString(label));
    m_variables->setCurrentIndex(m_logic.SelectedLabel());
    m_filling = false;
}

void CExchDetOutDlg::showScales() {
    const bool enabled = m_logic.ScalesEnabled();
    for (QWidget* control : m_scaleControls)
        control->setEnabled(enabled);
    if (!enabled)
        return;
    for (std::size_t k = 0; k < m_scaleEdits.size(); ++k)
        m_scaleEdits[k]->SetModeAndText(0, ui::toQString(m_logic.ScaleText(static_cast<ScaleEdit>(k))));
}

// The logic works on its own copy of the texts, so this has to run before ApplyScales or
// ScaleSpin, or what was typed is not seen.
void CExchDetOutDlg::readScales() {
    for (std::size_t k = 0; k < m_scaleEdits.size(); ++k)
        m_logic.SetScaleText(static_cast<ScaleEdit>(k), ui::toCp1252(m_scaleEdits[k]->text()));
}

controls::CNumericEdit* CExchDetOutDlg::scaleEdit(ScaleEdit edit) const { return m_scaleEdits[std::size_t(edit)]; }

void CExchDetOutDlg::OnZone(int zone) {
    // The click has already changed the button, so even a refused zone needs the refresh to put
    // the check back on the logic's zone.
    if (m_node == nullptr || m_logic.ZoneTable(zone) == nullptr) {
        showZoneState();
        return;
    }
    m_logic.ShowZone(zone);
    showZoneState();
}

// The combo is filled in the order of Labels(), so its index is also the label's.
void CExchDetOutDlg::OnSelectVariable() { m_logic.SelectVariable(m_variables->currentIndex()); }

void CExchDetOutDlg::OnAddGraphic() {
    if (m_logic.AddGraphic(m_values->GetRowSel()))
        RefreshGraphList();
}

void CExchDetOutDlg::OnDeleteGraphic() {
    if (m_curves->GetRowSel() == -1)
        return;
    // The curve is identified by the text of its cell, not by its row. RefreshGraphList writes the
    // legend there unchanged, and altering how it is shown would break the match.
    m_logic.DeleteGraphic(m_curves->GetText());
    RefreshGraphList();
}

void CExchDetOutDlg::OnDeleteAll() {
    m_logic.DeleteAll();
    RefreshGraphList();
}

void CExchDetOutDlg::RefreshGraphList() {
    // After a deletion the list is shorter: going from three curves to two, the old text in row 2
    // would otherwise remain.
    m_curves->Clear();
    const std::vector<GraphEntry>& curves = m_logic.Curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        m_curves->SetRow(int(i));
        m_curves->SetCol(0);
        m_curves->SetCellFlag(true);
        // The colour goes by position, so when the first curve is deleted the second moves up and
        // takes its colour.
        m_curves->SetCellForeColor(charts::CGraph::SeriesColor(int(i)));
        m_curves->SetTextMatrix(int(i), 0, curves[i].legend);
    }
    // The logic rebuilt the graph with the list.
    showScales();
}

void CExchDetOutDlg::OnApplyScales() {
    // Enter can arrive while an edit still has the focus. Moving it away first lets any focus-out
    // handling of that edit run before its text is read.
    m_apply->setFocus();
    if (!m_logic.ScalesEnabled())
        return;
    readScales();
    const std::optional<ScaleEdit> refused = m_logic.ApplyScales();
    // Shown even after a refusal, so the edits match the logic's texts before the focus goes to
    // the refused one.
    showScales();
    if (refused)
        scaleEdit(*refused)->setFocus();
}

void CExchDetOutDlg::OnDefaultScales() {
    if (!m_logic.ScalesEnabled())
        return;
    // The edits are not read first: text typed but not applied is replaced by the logic's when
    // showScales runs.
    const std::optional<ScaleEdit> refused = m_logic.DefaultScales();
    showScales();
    if (refused)
        scaleEdit(*refused)->setFocus();
}

void CExchDetOutDlg::OnScaleSpin(ScaleEdit edit, int delta) {
    if (!m_logic.ScalesEnabled())
        return;
    // All four texts are read so that the step starts from what the edit shows now, applied or
    // not. Only the edit that was spun is written back.
    readScales();
    m_logic.ScaleSpin(edit, delta);
    scaleEdit(edit)->SetModeAndText(0, ui::toQString(m_logic.ScaleText(edit)));
}

void CExchDetOutDlg::OnPrintResults() {
    if (m_node == nullptr)
        return;
    OnActivateView();
    controls::CPrintJob job(m_logic.PrintResultsTitle(), m_logic.PrintSubtitle());
    job.NameStudy(ExchangerDetailLogic::PrintSubtitleOf(m_document.ShownTitle()));
    job.PrintGridReport(*m_values, 1, 1);
}

void CExchDetOutDlg::OnPrintGraph() {
    if (!m_logic.ScalesEnabled())
        return;
    OnActivateView();
    // The print area covers the chart: its picture is what the window shows
    // there.
    QLabel picture(this);
    picture.hide();
    // grab draws the window's visible children, so neither the hidden frame nor this hidden label
    // gets into the picture.
    picture.setPixmap(grab(m_printArea->geometry()));
    picture.setGeometry(m_printArea->geometry());
    // Declared after the label, so the job is destroyed first and the picture outlives it.
    controls::CPrintJob job(m_logic.PrintGraphTitle(), m_logic.PrintSubtitle());
    job.NameStudy(ExchangerDetailLogic::PrintSubtitleOf(m_document.ShownTitle()));
    job.PrintWindow(&picture);
}

void CExchDetOutDlg::CopyGrid() { framework::CopyGridSelectionToClipboard(*m_values); }

bool CExchDetOutDlg::event(QEvent* event) {
    // F1 in the window is its own help, not the main window's.
    if (ClaimHelpKey(event))
        return true;
    return QWidget::event(event);
}

void CExchDetOutDlg::keyPressEvent(QKeyEvent* event) {
    if (IsHelpKey(event)) {
        framework::ShowHelpTopic("::/6.2.2.htm");
        event->accept();
        return;
    }
    // A plain QWidget does not press its default button on Enter as a QDialog does, so the key is
    // turned into "Apply Scales" here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnApplyScales();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace results
