/*
 * Builds the two windows in which a series of fluid property points is set up, and carries out on
 * Qt controls what the study logic asks for. The logic knows controls by number only: the Make
 * functions enter each edit, label and radio button in a map under its id, and the base class
 * looks it up there. A derived constructor makes its controls first, then the study, hands the
 * study to the base, lets it fill the form, and connects the signals last. Calculate runs from the
 * command to the logic, which comes back through OpenResults with the table.
 */
#include "fluids/ui/property_study_dlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "appcore/command_ids.h"
#include "desktop/controls/edit_grid.h"
#include "desktop/controls/form_list.h"
#include "desktop/controls/variable_edit.h"
#include "desktop/shell/doc_template.h"
#include "desktop/shell/document.h"
#include "desktop/shell/view_frame.h"
#include "desktop/ui/push_button.h"
#include "desktop/ui/qt_text.h"
#include "fluids/refrigerant_database.h"
#include "fluids/ui/refrigerant_info_dlg.h"
#include "framework/context.h"
#include "results/ui/results_opener.h"

namespace fluids {
namespace {

// The name by which a control can be found from outside the class: id 1003 becomes "c1003".
QString ControlName(int id) { return QStringLiteral("c%1").arg(id); }

// A caption, an edit and its unit on one row of the form.
void AddEditRow(QGridLayout* grid, int row, QWidget* caption, QWidget* edit, QWidget* unit) {
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(unit, row, 2);
}

// The unit column takes all spare width, so the captions and edits keep their places when the
// window widens. The grid has no parent until the caller adds it to a layout.
QGridLayout* EditGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setColumnMinimumWidth(0, 130);
    grid->setColumnMinimumWidth(2, 60);
    grid->setColumnStretch(2, 1);
    return grid;
}

// "Refrigerant:", the list and the Info button on one line.
QHBoxLayout* RefrigerantLine(QWidget* parent, QComboBox* list, QPushButton* info) {
    // Only the list stretches; the caption and the button keep their natural width.
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(QStringLiteral("Refrigerant:"), parent));
    line->addWidget(list, 1);
    line->addWidget(info);
    return line;
}

}  // namespace

CPropertyStudyDlg::CPropertyStudyDlg(shell::CDocument& document, const CRefrigerantDatabase& database,
                                     PropertyTables* tables, QWidget* parent)
    : QWidget(parent), m_document(document), m_database(database) {
    // Without tables from the caller the window makes and owns its own. m_tables points at
    // whichever is in use, and is set here because the derived constructors pass Tables() to their
    // study.
    if (tables == nullptr) {
        m_ownTables = std::make_unique<ThermolinkTables>();
        tables = m_ownTables.get();
    }
    m_tables = tables;
    // Every way to close the window (Esc, the close box, the toolbar's Close,
    // Close All, Exit) asks before typed inputs go.
    m_document.SetCloseQuestion([this] { return Logic().ConfirmClose(m_document.ShownTitle()); });
}

// The body runs while the study and the edits both still exist. The members, the study among them,
// go right after it, and the edits only later, when QWidget deletes its children.
CPropertyStudyDlg::~CPropertyStudyDlg() {
    // The question holds this window's pointer, and the document can outlive the window.
    m_document.SetCloseQuestion({});
    controls::UnbindEdits(*this);
}

// Like the other lookups by id, this throws std::out_of_range for an id that no Make function has
// entered.
std::string CPropertyStudyDlg::EditText(int id) const { return ui::toCp1252(m_edits.at(id)->text()); }

forms::ShownText CPropertyStudyDlg::Shown(int id) const { return m_edits.at(id)->Shown(); }

void CPropertyStudyDlg::ShowTyped(int id, const forms::ShownText& shown, const std::string& text) {
    m_edits.at(id)->ShowTyped(shown, ui::toQString(text));
}

bool CPropertyStudyDlg::handles(int id) const {
    return id == appcore::cmd::kCalculate || id == appcore::cmd::kToolCalculate || id == appcore::cmd::kToolClose;
}

// Calculate is not greyed out while an input is wrong; the study refuses the input when the
// command runs.
bool CPropertyStudyDlg::isEnabled(int id) const { return handles(id); }

// The menu's and the toolbar's Calculate have separate ids and one effect. An id that handles()
// does not name does nothing.
void CPropertyStudyDlg::execute(int id) {
    if (id == appcore::cmd::kCalculate || id == appcore::cmd::kToolCalculate)
        Logic().OnCalculate();
    else if (id == appcore::cmd::kToolClose)
        shell::CloseViewFrame(this);
}

void CPropertyStudyDlg::FillRefrigerants(const std::vector<std::string>& names, int selected) {
    // Clearing the list and adding its first entry both move the current index, so without the
    // blocker a refill would reach the study as several changes of refrigerant.
    const QSignalBlocker blocker(m_refrigerants);
    m_refrigerants->clear();
    for (const std::string& name : names)
        m_refrigerants->addItem(ui::toQString(name));
    // The row within names; -1 leaves nothing selected, which RefrigerantText reports as an empty
    // string.
    m_refrigerants->setCurrentIndex(selected);
    m_refrigerants->FitPopupToEntries();
}

std::string CPropertyStudyDlg::RefrigerantText() const {
    return m_refrigerants->currentIndex() < 0 ? std::string() : ui::toCp1252(m_refrigerants->currentText());
}

// setChecked emits toggled but not clicked, so a change made by the study does not come back to it
// through OnSeriesClicked.
void CPropertyStudyDlg::CheckRadios(int checked, int unchecked) {
    m_radios.at(checked)->setChecked(true);
    m_radios.at(unchecked)->setChecked(false);
}

// The edit holds on to a variable that the study owns, which is why the destructor unbinds the
// edits. Binding again points the same edit at another variable, as when the series changes.
void CPropertyStudyDlg::BindEdit(int id, framework::CLimitedRealVariable* variable) {
    m_edits.at(id)->Bind(variable, &framework::CurrentUnitSystems(), controls::kBindReal);
}

forms::FieldNumber CPropertyStudyDlg::ReadNumber(int id) const { return m_edits.at(id)->ReadNumber(); }

int CPropertyStudyDlg::TestLimits(int id, bool parametric, std::string& message) const {
    return m_edits.at(id)->TestLimits(message, parametric);
}

// With the refused text selected, the next key typed replaces it.
void CPropertyStudyDlg::FocusAndSelect(int id) {
    controls::CVariableEdit* edit = m_edits.at(id);
    edit->setFocus();
    edit->selectAll();
}

// Reaches only labels made by MakeStatic. The superheated window's captions are plain labels
// without an id and stay as they were built.
void CPropertyStudyDlg::SetStaticText(int id, const std::string& text) {
    m_statics.at(id)->setText(ui::toQString(text));
}

void CPropertyStudyDlg::FocusControl(int id) { m_edits.at(id)->setFocus(); }

// The owner taken from the document ties the results window to this one: over "Saturation1" it is
// titled "Results - Saturation1".
void CPropertyStudyDlg::OpenResults(const std::function<void(framework::CResultsSet&)>& fill) {
    results::OpenResultsWindow(fill, results::OwnerOf(m_document));
}

QComboBox* CPropertyStudyDlg::MakeRefrigerantList(int id) {
    // A form's list: the wheel over it judges the edit being typed in first.
    m_refrigerants = new controls::FormList(this);
    m_refrigerants->setObjectName(ControlName(id));
    m_refrigerants->setEditable(false);
    m_refrigerants->setMinimumWidth(160);
    return m_refrigerants;
}

QPushButton* CPropertyStudyDlg::MakeInfoButton(int id) {
    auto* button = new ui::PushButton(QStringLiteral("&Info"), this);
    button->setObjectName(ControlName(id));
    connect(button, &QPushButton::clicked, this, [this] { ShowInfo(); });
    return button;
}

// The map's pointers own nothing; the edit is deleted as a child of the window. Each id must be
// used once, since a second edit under it would replace the first in the map.
controls::CVariableEdit* CPropertyStudyDlg::MakeEdit(int id) {
    auto* edit = new controls::CVariableEdit(this);
    edit->setObjectName(ControlName(id));
    edit->setMinimumWidth(90);
    edit->setAlignment(Qt::AlignRight);
    m_edits[id] = edit;
    return edit;
}

// A label made without text stays empty until the study sets it through SetStaticText.
QLabel* CPropertyStudyDlg::MakeStatic(int id, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setObjectName(ControlName(id));
    m_statics[id] = label;
    return label;
}

// Radio buttons under one parent exclude each other by themselves, so no button group is needed.
QRadioButton* CPropertyStudyDlg::MakeRadio(int id, const QString& text) {
    auto* radio = new QRadioButton(text, this);
    radio->setObjectName(ControlName(id));
    m_radios[id] = radio;
    return radio;
}

// Listens to every change of the index, by the user or by code, unless the signals are blocked as
// in FillRefrigerants.
void CPropertyStudyDlg::ConnectRefrigerantList() {
    connect(m_refrigerants, &QComboBox::currentIndexChanged, this, [this] { Logic().OnRefrigerantChanged(); });
}

// The selection and the unit systems are read at each click, so the dialog follows the list.
void CPropertyStudyDlg::ShowInfo() {
    CRefrigerantInfoDlg dialog(m_database, framework::CurrentUnitSystems());
    dialog.ShowRefrigerant(RefrigerantText());
}

// --- saturation ---

CSaturationFV::CSaturationFV(shell::CDocument& document, const CRefrigerantDatabase& database,
                             PropertyTables* tables, QWidget* parent)
    : CPropertyStudyDlg(document, database, tables, parent) {
    setObjectName(QStringLiteral("CSaturationFV"));
    QComboBox* list = MakeRefrigerantList(SaturationLogic::kRefrigerantList);
    QPushButton* info = MakeInfoButton(SaturationLogic::kInfo);
    QRadioButton* byTemperature =
        MakeRadio(SaturationLogic::kTemperatureRadio, QStringLiteral("Saturation Properties vs Temperature"));
    QRadioButton* byPressure =
        MakeRadio(SaturationLogic::kPressureRadio, QStringLiteral("Saturation Properties vs Pressure"));
    controls::CVariableEdit* initial = MakeEdit(SaturationLogic::kInitialEdit);
    // An ordinary variable name: C++ gives "final" a special meaning only in class and virtual
    // function declarations.
    controls::CVariableEdit* final = MakeEdit(SaturationLogic::kFinalEdit);
    controls::CVariableEdit* step = MakeEdit(SaturationLogic::kStepEdit);

    // The first two captions and all three units change with the series, so they start empty.
    // "Step size:" serves both series and is set here.
    auto* grid = EditGrid();
    AddEditRow(grid, 0, MakeStatic(SaturationLogic::kInitialLabel), initial,
               MakeStatic(SaturationLogic::kInitialUnit));
    AddEditRow(grid, 1, MakeStatic(SaturationLogic::kFinalLabel), final, MakeStatic(SaturationLogic::kFinalUnit));
    AddEditRow(grid, 2, MakeStatic(SaturationLogic::kStepLabel, QStringLiteral("Step size:")), step,
               MakeStatic(SaturationLogic::kStepUnit));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addLayout(RefrigerantLine(this, list, info));
    layout->addWidget(byTemperature);
    layout->addWidget(byPressure);
    layout->addLayout(grid);
    layout->addStretch();
    // Each call puts its second widget right after its first, so the pairs must form one chain
    // from the list down to the step.
    setTabOrder(list, info);
    setTabOrder(info, byTemperature);
    setTabOrder(byTemperature, byPressure);
    setTabOrder(byPressure, initial);
    setTabOrder(initial, final);
    setTabOrder(final, step);

    // The study works on this window while the constructor still runs. That holds because the
    // functions it calls are overridden in the base class, which is complete by now.
    auto study = std::make_unique<SaturationLogic>(database, *this, Tables());
    // The typed pointer is taken before the move, which leaves the local one empty.
    m_study = study.get();
    AdoptStudy(std::move(study));
    // Fills the form by id, so each control it touches must have been made above.
    m_study->OnInitialUpdate();
    ConnectRefrigerantList();
    for (QRadioButton* radio : {byTemperature, byPressure}) {
        // Captured by value below, because the loop's variables are gone by the time of a click.
        const int id =
            radio == byTemperature ? SaturationLogic::kTemperatureRadio : SaturationLogic::kPressureRadio;
        connect(radio, &QRadioButton::clicked, this, [this, id] { m_study->OnSeriesClicked(id); });
    }
}

CSaturationFV::~CSaturationFV() = default;

// --- superheated ---

CSuperheatFV::CSuperheatFV(shell::CDocument& document, const CRefrigerantDatabase& database, PropertyTables* tables,
                           QWidget* parent)
    : CPropertyStudyDlg(document, database, tables, parent) {
    setObjectName(QStringLiteral("CSuperheatFV"));
    QComboBox* list = MakeRefrigerantList(SuperheatLogic::kRefrigerantList);
    QPushButton* info = MakeInfoButton(SuperheatLogic::kInfo);
    controls::CVariableEdit* pressure = MakeEdit(SuperheatLogic::kPressureEdit);
    controls::CVariableEdit* initial = MakeEdit(SuperheatLogic::kInitialEdit);
    controls::CVariableEdit* final = MakeEdit(SuperheatLogic::kFinalEdit);
    controls::CVariableEdit* step = MakeEdit(SuperheatLogic::kStepEdit);

    // The captions never change here, so only the units get ids for the study to write to.
    auto* grid = EditGrid();
    AddEditRow(grid, 0, new QLabel(QStringLiteral("Pressure:"), this), pressure,
               MakeStatic(SuperheatLogic::kPressureUnit));
    AddEditRow(grid, 1, new QLabel(QStringLiteral("Initial Temperature:"), this), initial,
               MakeStatic(SuperheatLogic::kInitialUnit));
    AddEditRow(grid, 2, new QLabel(QStringLiteral("Final Temperature:"), this), final,
               MakeStatic(SuperheatLogic::kFinalUnit));
    AddEditRow(grid, 3, new QLabel(QStringLiteral("Step size:"), this), step,
               MakeStatic(SuperheatLogic::kStepUnit));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addLayout(RefrigerantLine(this, list, info));
    layout->addLayout(grid);
    layout->addStretch();
    setTabOrder(list, info);
    setTabOrder(info, pressure);
    setTabOrder(pressure, initial);
    setTabOrder(initial, final);
    setTabOrder(final, step);

    // The same order as in the saturation window: make, adopt, fill, then connect. There is one
    // series, so there are no radio buttons to connect.
    auto study = std::make_unique<SuperheatLogic>(database, *this, Tables());
    m_study = study.get();
    AdoptStudy(std::move(study));
    m_study->OnInitialUpdate();
    ConnectRefrigerantList();
}

CSuperheatFV::~CSuperheatFV() = default;

// The factories give no tables, so each window they make creates its own. The new view has no
// parent; it belongs to whoever asked the template for it.
void RegisterPropertyViews(shell::TemplateRegistry& registry, const CRefrigerantDatabase& database) {
    registry.Get("Saturation").SetViewFactory([&database](shell::CDocument& document) {
        return new CSaturationFV(document, database);
    });
    registry.Get("Superheated").SetViewFactory([&database](shell::CDocument& document) {
        return new CSuperheatFV(document, database);
    });
}

}  // namespace fluids
