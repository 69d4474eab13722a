#include "studies/ui/theoretical_cycle_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "app/controls/variable_edit.h"
#include "app/results/dialog_units.h"
#include "app/shell/child_frame.h"
#include "app/shell/doc_template.h"
#include "app/shell/document.h"
#include "app/shell/main_frame.h"
#include "app/shell/placeholder_view.h"
#include "app/ui/qt_text.h"
#include "fluids/refrigerant_database.h"
#include "fluids/refrigerant_info_dialog.h"
#include "framework/context.h"
#include "studies/ui/generic_parametrics_dialog.h"

namespace studies {

namespace {

using results::PlaceInDialogUnits;

// The form's size in dialog units.
constexpr int kFormWidth = 347;
constexpr int kFormHeight = 362;

QString ControlName(int id) { return QStringLiteral("c%1").arg(id); }

// An option button whose caption wraps inside its rectangle, as the form's
// two- and three-line options do.
class WrappingRadio : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_RadioButton, option);
        option.text = caption;
        const QRect textRect = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         caption);
    }
};

struct Box {
    const char* caption;
    int x, y, w, h;
};
// The group boxes, drawn beneath the controls.
constexpr Box kBoxes[] = {
    {"Refrigerant", 7, 3, 333, 30},
    {"", 7, 35, 165, 55},
    {"Compressor Inlet", 175, 35, 165, 55},
    {"Evaporator Outlet", 7, 93, 165, 53},
    {"Expansion Valve Inlet", 175, 93, 165, 53},
    {"Compressor Definition", 7, 149, 333, 177},
    {"Volumetric Efficiency", 7, 327, 108, 31},
    {"Compressor Efficiency", 118, 327, 108, 31},
    {"Heat Losses to Ambient", 229, 327, 111, 31},
};

struct Caption {
    int id;  // 0: a text without id
    const char* caption;
    int x, y, w, h;
    bool right;  // right-aligned before its control
};
constexpr Caption kTexts[] = {
    {0, "Refrigerant:", 160, 17, 52, 8, true},          {0, "Temperature", 60, 44, 46, 8, false},
    {0, "Pressure Drop", 112, 44, 54, 8, false},        {0, "Condensation", 12, 57, 50, 8, false},
    {0, "Evaporation", 12, 73, 50, 8, false},           {2090, "Swept Volume:", 180, 231, 66, 8, true},
    {1025, "Refrigerant:", 14, 250, 70, 8, true},       {1315, "Conditions:", 180, 250, 66, 8, true},
    {1894, "Evaporation Temp.:", 12, 269, 72, 8, true}, {1305, "Condensation Temp.:", 160, 269, 86, 8, true},
    {1307, "Subcooling:", 12, 287, 72, 8, true},        {1309, "Superheat:", 160, 287, 86, 8, true},
    {1311, "Ref. Capacity:", 12, 309, 72, 8, true},     {1313, "Power Input:", 160, 309, 86, 8, true},
};

struct Edit {
    int id;
    int x, y, w, h;
};
constexpr Edit kEditPlaces[] = {
    {1035, 65, 55, 36, 12},   {1846, 116, 55, 36, 12},  {1028, 65, 71, 36, 12},   {1850, 116, 71, 36, 12},
    {1069, 286, 47, 36, 12},  {1047, 286, 67, 36, 12},  {1829, 111, 104, 36, 12}, {1160, 111, 126, 36, 12},
    {1077, 284, 106, 36, 12}, {1834, 284, 126, 36, 12}, {2084, 94, 163, 40, 14},  {2085, 94, 184, 40, 14},
    {2086, 94, 205, 40, 14},  {2091, 249, 228, 40, 14}, {1896, 86, 266, 40, 14},  {1746, 249, 266, 40, 14},
    {1335, 86, 284, 40, 14},  {1769, 249, 284, 40, 14}, {1336, 86, 306, 40, 14},  {1757, 249, 306, 40, 14},
    {1884, 36, 338, 40, 14},  {1297, 146, 338, 40, 14}, {1902, 257, 338, 40, 14},
};

struct Option {
    int id;
    const char* caption;
    int x, y, w, h;
};
// Places of the form; the widths reach to the next control, so that the
// captions fit in this program's font.
constexpr Option kOptions[] = {
    {1020, "Fixed Temperature", 181, 47, 103, 10},
    {1041, "Additional Superheat (from evap. outlet)", 181, 60, 103, 27},
    {1161, "Fixed Temperature", 15, 106, 94, 10},
    {1162, "Fixed Superheat (from dew point)", 16, 124, 93, 20},
    {1046, "Fixed Temperature", 186, 106, 96, 10},
    {1824, "Subcooling (from bubble point)", 186, 124, 96, 20},
    {2082, "Cooling Capacity:", 15, 164, 78, 10},
    {2083, "Heating Capacity:", 15, 185, 78, 10},
    {1470, "Swept Volume:", 15, 206, 78, 10},
    {1888, "Compressor Catalogue Data:", 15, 226, 150, 10},
};

}  // namespace

CTheoreticalCycleDlg::CTheoreticalCycleDlg(shell::CDocument& document, const fluids::CRefrigerantDatabase& database,
                                           QWidget* parent)
    : QWidget(parent), m_document(document), m_database(database) {
    setObjectName(QStringLiteral("CTheoreticalCycleDlg"));
    BuildForm();
    m_view = std::make_unique<TheoreticalCycleView>(*this, database);
    m_view->OnInitialUpdate();
}

CTheoreticalCycleDlg::~CTheoreticalCycleDlg() {
    // The edits point into the study, which goes with the logic: they go
    // first, so that a last loss of focus still finds their variables.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        delete child;
}

void CTheoreticalCycleDlg::BuildForm() {
    // The form's 8-point font, which its dialog units are measured in.
    QFont formFont = font();
    formFont.setPointSizeF(8);
    setFont(formFont);
    for (const Box& box : kBoxes) {
        auto* group = new QGroupBox(QString::fromLatin1(box.caption), this);
        // The caption sits on the frame's top edge, as the form draws it.
        group->setStyleSheet(
            QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; "
                           "margin-top: 6px; }"
                           "QGroupBox::title { subcontrol-origin: margin; left: 6px; "
                           "padding: 0 2px; }"));
        PlaceInDialogUnits(group, box.x, box.y, box.w, box.h);
    }
    for (const Caption& text : kTexts) {
        auto* label = new QLabel(QString::fromLatin1(text.caption), this);
        label->setAlignment((text.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        PlaceInDialogUnits(label, text.x, text.y, text.w, text.h);
        if (text.id != 0) {
            label->setObjectName(ControlName(text.id));
            m_labels[text.id] = label;
        }
    }

    auto* box = new QCheckBox(QStringLiteral("Enable Parametric Studies"), this);
    box->setObjectName(ControlName(kParametricBox));
    PlaceInDialogUnits(box, 29, 15, 128, 10);
    m_buttons[kParametricBox] = box;
    connect(box, &QCheckBox::clicked, this, [this] {
        m_view->OnEnableParametrics();
        RefreshCommands();
    });

    auto makeList = [this](int id, int x, int y, int w) {
        auto* list = new QComboBox(this);
        list->setObjectName(ControlName(id));
        list->setEditable(false);
        PlaceInDialogUnits(list, x, y, w, 14);
        m_lists[id] = list;
        return list;
    };
    makeList(kRefrigerantList, 216, 15, 70);
    auto* info = new QPushButton(QStringLiteral("&Info"), this);
    info->setObjectName(ControlName(kInfoButton));
    info->setAutoDefault(false);
    PlaceInDialogUnits(info, 292, 14, 41, 14);
    connect(info, &QPushButton::clicked, this, [this] { m_view->OnRefrigerantInfo(); });
    makeList(kCatalogueRefrigerantList, 86, 247, 85);
    QComboBox* conditions = makeList(kConditionsList, 249, 247, 85);
    connect(conditions, &QComboBox::currentIndexChanged, this, [this] { m_view->OnSelChangeConditions(); });

    for (const Option& option : kOptions) {
        const QString caption = QString::fromLatin1(option.caption);
        QRadioButton* radio = option.h > 10 ? new WrappingRadio(caption, this) : new QRadioButton(caption, this);
        radio->setObjectName(ControlName(option.id));
        // The option rules check and uncheck the buttons of each group.
        radio->setAutoExclusive(false);
        PlaceInDialogUnits(radio, option.x, option.y, option.w, option.h);
        m_buttons[option.id] = radio;
        const int id = option.id;
        connect(radio, &QRadioButton::clicked, this, [this, id] { m_view->OnOption(id); });
    }

    for (const Edit& place : kEditPlaces) {
        auto* edit = new controls::CVariableEdit(this);
        edit->setObjectName(ControlName(place.id));
        edit->setAlignment(Qt::AlignRight);
        PlaceInDialogUnits(edit, place.x, place.y, place.w, place.h);
        m_edits[place.id] = edit;
    }
    // Each unit label beside its edit.
    for (const TheoreticalCycleEdit& edit : TheoreticalCycleEdits()) {
        const Edit* place = nullptr;
        for (const Edit& candidate : kEditPlaces)
            if (candidate.id == edit.id)
                place = &candidate;
        auto* unit = new QLabel(this);
        unit->setObjectName(ControlName(edit.unitLabel));
        PlaceInDialogUnits(unit, place->x + place->w + 2, place->y + (place->h - 8) / 2, 22, 8);
        m_labels[edit.unitLabel] = unit;
    }

    // Tab order: the form's order of the table.
    const int order[] = {1212, 1165, 1264, 1035, 1846, 1028, 1850, 1020, 1069, 1041, 1047, 1161, 1829,
                         1162, 1160, 1046, 1077, 1824, 1834, 2082, 2084, 2083, 2085, 1470, 2086, 1888,
                         2091, 1023, 1316, 1896, 1746, 1335, 1769, 1336, 1757, 1884, 1297, 1902};
    QWidget* previous = nullptr;
    for (int id : order) {
        QWidget* control = id == kInfoButton ? info : Control(id);
        if (previous != nullptr)
            setTabOrder(previous, control);
        previous = control;
    }

    const QSize form = results::DialogUnitsRect(0, 0, kFormWidth, kFormHeight).size();
    setMinimumSize(form);
    resize(form);
}

QSize CTheoreticalCycleDlg::sizeHint() const {
    return results::DialogUnitsRect(0, 0, kFormWidth, kFormHeight).size();
}

QWidget* CTheoreticalCycleDlg::Control(int id) const {
    if (auto it = m_edits.find(id); it != m_edits.end())
        return it->second;
    if (auto it = m_lists.find(id); it != m_lists.end())
        return it->second;
    if (auto it = m_buttons.find(id); it != m_buttons.end())
        return it->second;
    if (auto it = m_labels.find(id); it != m_labels.end())
        return it->second;
    return nullptr;
}

void CTheoreticalCycleDlg::execute(int id) {
    m_view->execute(id);
    // Close deletes the window later; the rest may change what is enabled.
    if (id != kCmdClose)
        RefreshCommands();
}

void CTheoreticalCycleDlg::RefreshCommands() {
    if (auto* frame = qobject_cast<shell::CMainFrame*>(window()))
        frame->RefreshCommands();
}

void CTheoreticalCycleDlg::BindEdit(int id, framework::CRealVariable* variable) {
    m_edits.at(id)->Bind(variable, &framework::CurrentUnitSystems(), controls::kBindReal);
}

void CTheoreticalCycleDlg::StoreEdit(int id) { m_edits.at(id)->StoreValue(); }

std::string CTheoreticalCycleDlg::Text(int id) const {
    if (auto it = m_lists.find(id); it != m_lists.end())
        return it->second->currentIndex() < 0 ? std::string() : ui::toCp1252(it->second->currentText());
    if (auto it = m_edits.find(id); it != m_edits.end())
        return ui::toCp1252(it->second->text());
    if (auto it = m_labels.find(id); it != m_labels.end())
        return ui::toCp1252(it->second->text());
    return {};
}

void CTheoreticalCycleDlg::SetText(int id, const std::string& text) {
    if (auto it = m_edits.find(id); it != m_edits.end())
        it->second->setText(ui::toQString(text));
    else if (auto label = m_labels.find(id); label != m_labels.end())
        label->second->setText(ui::toQString(text));
}

void CTheoreticalCycleDlg::FillList(int id, const std::vector<std::string>& entries, int selected) {
    QComboBox* list = m_lists.at(id);
    const QSignalBlocker blocker(list);
    list->clear();
    for (const std::string& entry : entries)
        list->addItem(ui::toQString(entry));
    list->setCurrentIndex(selected);
}

int CTheoreticalCycleDlg::ListIndex(int id) const { return m_lists.at(id)->currentIndex(); }

bool CTheoreticalCycleDlg::IsChecked(int id) const { return m_buttons.at(id)->isChecked(); }

void CTheoreticalCycleDlg::SetChecked(int id, bool checked) { m_buttons.at(id)->setChecked(checked); }

bool CTheoreticalCycleDlg::IsEnabled(int id) const {
    QWidget* control = Control(id);
    return control != nullptr && control->isEnabled();
}

void CTheoreticalCycleDlg::SetEnabled(int id, bool enabled) {
    if (QWidget* control = Control(id))
        control->setEnabled(enabled);
}

void CTheoreticalCycleDlg::FocusAndSelect(int id) {
    QWidget* control = Control(id);
    if (control == nullptr)
        return;
    control->setFocus();
    if (auto it = m_edits.find(id); it != m_edits.end())
        it->second->selectAll();
}

std::string CTheoreticalCycleDlg::DocumentTitle() const { return m_document.GetTitle(); }

void CTheoreticalCycleDlg::SetDocumentTitle(const std::string& title) {
    for (QWidget* widget = parentWidget(); widget != nullptr; widget = widget->parentWidget())
        if (auto* frame = qobject_cast<shell::CChildFrame*>(widget)) {
            frame->SetDocumentTitle(title);
            return;
        }
    m_document.SetTitle(title);
}

void CTheoreticalCycleDlg::EditParametricStudy(CParametricStudy& record) {
    CGenericParametricsDlg dialog(m_database, framework::CurrentUnitSystems(), this);
    dialog.EditStudy(record);
}

void CTheoreticalCycleDlg::ShowRefrigerantInfo(const std::string& name) {
    fluids::CRefrigerantInfoDlg dialog(m_database, framework::CurrentUnitSystems(), this);
    dialog.ShowRefrigerant(name);
}

void CTheoreticalCycleDlg::CloseWindow() { shell::CloseViewFrame(this); }

void RegisterTheoreticalCycleView(shell::TemplateRegistry& registry) {
    if (shell::CDocTemplate* theoretical = registry.Find("Theoretical"))
        theoretical->SetViewFactory([](shell::CDocument& document) {
            return new CTheoreticalCycleDlg(document, fluids::theRefrigerantDatabase);
        });
}

}  // namespace studies
