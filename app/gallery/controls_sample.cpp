#include "app/gallery/controls_sample.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "desktop/controls/edit_grid.h"
#include "desktop/controls/flex_grid.h"
#include "desktop/controls/variable_edit.h"
#include "desktop/ui/push_button.h"
#include "desktop/ui/qt_text.h"
#include "framework/named_variable.h"
#include "framework/unit_systems_fixture.h"

namespace gallery {
namespace {

using framework::testing::kLength;
using framework::testing::kNone;
using framework::testing::kTemperature;

class ControlsSample : public QWidget {
public:
    ControlsSample() {
        setWindowTitle(QStringLiteral("Controls"));
        auto* layout = new QVBoxLayout(this);

        auto* edits = new QGroupBox(QStringLiteral("Edits"), this);
        auto* form = new QGridLayout(edits);
        addEdit(form, 0, &m_evaporating, controls::kBindReal);
        addEdit(form, 1, &m_offset, controls::kBindInteger);
        addEdit(form, 2, &m_length, controls::kBindReal);
        addEdit(form, 3, &m_tubes, controls::kBindInteger);
        addEdit(form, 4, &m_name, controls::kBindText);
        form->setColumnStretch(3, 1);
        layout->addWidget(edits);

        auto* results = new QGroupBox(QStringLiteral("Results"), this);
        auto* resultsLayout = new QVBoxLayout(results);
        auto* grid = new controls::CMsflexgrid1(results);
        grid->setObjectName(QStringLiteral("c1001"));
        fillResults(*grid);
        resultsLayout->addWidget(grid);
        layout->addWidget(results);

        auto* parametric = new QGroupBox(QStringLiteral("Parametric values"), this);
        auto* parametricLayout = new QVBoxLayout(parametric);
        m_editGrid = new controls::CEditGridwithVar(parametric);
        m_editGrid->setObjectName(QStringLiteral("c1002"));
        fillParametric(*m_editGrid);
        parametricLayout->addWidget(m_editGrid);
        layout->addWidget(parametric);

        // The program's push buttons, which take Enter while focused.
        auto* buttons = new QDialogButtonBox(this);
        buttons->addButton(new ui::PushButton(QStringLiteral("OK")), QDialogButtonBox::AcceptRole);
        buttons->addButton(new ui::PushButton(QStringLiteral("Cancel")), QDialogButtonBox::RejectRole);
        layout->addWidget(buttons);
    }

    // The variables are members: they go before the edits do.
    ~ControlsSample() override { controls::UnbindEdits(*this); }

    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        m_editGrid->SetRow(2);
        m_editGrid->SetCol(3);
        m_editGrid->BeginEdit('5');
    }

private:
    void addEdit(QGridLayout* form, int row, framework::CVariable* variable, int kind) {
        auto* edit = new controls::CVariableEdit(this);
        edit->Bind(variable, &m_units, kind);
        edit->setFixedWidth(kind == controls::kBindText ? 220 : 110);
        form->addWidget(new QLabel(ui::toQString(variable->GetCaption()), this), row, 0);
        if (kind == controls::kBindText) {
            form->addWidget(edit, row, 1, 1, 3, Qt::AlignLeft);
            return;
        }
        form->addWidget(edit, row, 1);
        form->addWidget(new QLabel(ui::toQString(variable->GetUnitName(m_units)), this), row, 2);
    }

    void fillResults(controls::CMsflexgrid1& grid) {
        const std::vector<std::vector<std::string>> rows = {
            {"Case",
             "Tevap [\xB0"
             "C]",
             "Capacity [W]", "COP [-]"},
            {"1", "-10.00", "4520.3", "3.21"},
            {"2", "-5.00", "5210.8", "3.64"},
            {"3", "0.00", "5986.1", "4.12"},
        };
        grid.SetRows(int(rows.size()));
        grid.SetCols(int(rows[0].size()));
        for (int col = 0; col < grid.GetCols(); ++col) {
            grid.SetColWidth(col, col == 0 ? 700 : 1500);
            grid.SetColAlignment(col, controls::kAlignRightCenter);
        }
        for (int row = 0; row < grid.GetRows(); ++row)
            for (int col = 0; col < grid.GetCols(); ++col)
                grid.SetTextMatrix(row, col, rows[std::size_t(row)][std::size_t(col)]);
        grid.SetRow(2);
        grid.SetCol(2);
    }

    void fillParametric(controls::CEditGridwithVar& grid) {
        grid.SetRows(3);
        grid.SetCols(5);
        grid.SetColWidth(0, 2200);
        for (int col = 1; col < 5; ++col) {
            grid.SetColWidth(col, 1000);
            grid.SetTextMatrix(0, col, "Case " + std::to_string(col));
        }
        grid.SetTextMatrix(1, 0,
                           "Tevap [\xB0"
                           "C]");
        grid.SetTextMatrix(2, 0, "Tubes");
        const char* values[2][4] = {{"-10.00", "-5.00", "0.00", "5.00"}, {"24", "28", "32", "36"}};
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 4; ++col)
                grid.SetTextMatrix(row + 1, col + 1, values[row][col]);
        grid.AddRowBinding(&m_evaporating, controls::kBindReal);
        grid.AddRowBinding(&m_tubes, controls::kBindInteger);
    }

    framework::CUnitSystems m_units = framework::testing::MakeTestUnits(0);
    framework::CLimitedRealVariable m_evaporating{
        framework::RealDefinition{.key = "Tevap",
                                  .label = "Evaporating Temperature",
                                  .unit = kTemperature,
                                  .init = 263.15,
                                  .limits = {.hardMin = 173.15, .hardMax = 373.15},
                                  .flags = {.parametric = true, .decimals = true, .negative = true}}};
    framework::CIntegerVariable m_offset{framework::IntegerDefinition{
        .key = "Offset", .label = "Row Offset", .unit = kNone, .init = -2, .flags = {.negative = true}}};
    framework::CRealVariable m_length{framework::RealDefinition{
        .key = "TubeLength", .label = "Tube Length", .unit = kLength, .init = 1.2, .flags = {.decimals = true}}};
    framework::CIntegerVariable m_tubes{
        framework::IntegerDefinition{.key = "Tubes", .label = "Number of Tubes", .unit = kNone, .init = 24}};
    framework::CStringVariable m_name{framework::TextDefinition{
        .key = "Name", .label = "Name", .unit = kNone, .init = "Evaporator 1", .flags = {.freeText = true}}};
    controls::CEditGridwithVar* m_editGrid = nullptr;
};

}  // namespace

std::shared_ptr<QWidget> MakeControlsSample() { return std::make_shared<ControlsSample>(); }

}  // namespace gallery
