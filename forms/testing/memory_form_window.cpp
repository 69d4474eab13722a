#include "forms/testing/memory_form_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "forms/coefficient_cells.h"
#include "forms/grid_cells.h"
#include "framework/clipboard.h"
#include "framework/context.h"
#include "framework/messages.h"
#include "framework/named_variable.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace forms::testing {

MemoryFormWindow::MemoryFormWindow(const Form& form) : FormWindow(form) {
    for (const FormControl& row : form.controls) {
        // A picture's caption is its file, not a text it shows.
        if (row.id != 0)
            m_controls[row.id] = Control{.kind = row.kind,
                                         .laysOut = row.laysOut,
                                         .text = row.kind == Kind::Picture ? "" : row.caption,
                                         .shown = !row.hidden};
        if (row.unitLabel != 0)
            m_controls[row.unitLabel] = Control{.kind = Kind::Text};
        // As the program's grid starts: two rows, two columns, one of each fixed.
        if (row.kind == Kind::Grid)
            SetGridShape(row.id, {2, 2, 1, 1});
    }
}

MemoryFormWindow::Control& MemoryFormWindow::At(int id) {
    return const_cast<Control&>(static_cast<const MemoryFormWindow&>(*this).At(id));
}

const MemoryFormWindow::Control& MemoryFormWindow::At(int id) const {
    const auto found = m_controls.find(id);
    if (found != m_controls.end())
        return found->second;
    ADD_FAILURE() << "the form has no control " << id;
    static Control none;
    none = Control{};
    return none;
}

std::string MemoryFormWindow::Text(int id) const {
    const Control& control = At(id);
    if (control.kind == Kind::Grid)
        return GridText(id, control.current.row, control.current.col);
    if (control.kind == Kind::List || control.kind == Kind::ListBox)
        return control.selected < 0 ? std::string() : control.entries[std::size_t(control.selected)];
    return control.text;
}

void MemoryFormWindow::TypeForgettingShown(int id, const std::string& text) {
    TypeKeepingShown(id, text);
    At(id).program = {text, std::nullopt};
}

void MemoryFormWindow::WriteText(int id, const std::string& text) {
    // As the program's form asserts: a number the logic worked out is shown
    // with its value, so that the store never reads a rounded text instead.
    const Control& control = At(id);
    if (IsBareNumber(control.variable, control.binding, text))
        ADD_FAILURE() << "SetText of the number \"" << text << "\" into the edit " << id << " bound to "
                      << control.variable->key << ": show it with ShowNumber and its value";
    TypeForgettingShown(id, text);
}

void MemoryFormWindow::TypeKeepingShown(int id, const std::string& text) {
    Control& control = At(id);
    control.text = text;
    if (control.kind == Kind::EditList)
        control.selected = -1;
}

void MemoryFormWindow::WriteNumber(int id, const ShownText& shown) {
    const Control& control = At(id);
    const bool chosen = (control.kind == Kind::List || control.kind == Kind::EditList) && control.selected >= 0;
    if (!chosen || Text(id) != shown.text)
        TypeKeepingShown(id, shown.text);
    At(id).program = shown;
}

ShownText MemoryFormWindow::Shown(int id) const { return At(id).program; }

bool MemoryFormWindow::IsChecked(int id) const { return At(id).checked; }

void MemoryFormWindow::SetChecked(int id, bool checked) { At(id).checked = checked; }

bool MemoryFormWindow::IsEnabled(int id) const { return At(id).enabled; }

void MemoryFormWindow::SetEnabled(int id, bool enabled) { At(id).enabled = enabled; }

bool MemoryFormWindow::IsShown(int id) const { return At(id).shown; }

void MemoryFormWindow::SetShown(int id, bool shown) { At(id).shown = shown; }

void MemoryFormWindow::FillList(int id, const std::vector<std::string>& entries, int selected) {
    Control& control = At(id);
    control.entries = entries;
    Select(id, selected);
    control.program = {control.text, std::nullopt};
}

int MemoryFormWindow::ListIndex(int id) const { return At(id).selected; }

std::vector<std::string> MemoryFormWindow::ListEntries(int id) const { return At(id).entries; }

void MemoryFormWindow::SetListIndex(int id, int index) { Select(id, index); }

void MemoryFormWindow::Focus(int id) {
    At(id);
    focused = id;
    focusSelectedText = false;
}

void MemoryFormWindow::FocusAndSelect(int id) {
    Focus(id);
    focusSelectedText = true;
}

void MemoryFormWindow::BindEdit(int id, framework::CVariable* variable, Binding binding) {
    Control& control = At(id);
    control.variable = variable;
    control.binding = binding;
    if (variable != nullptr && Binds(*variable, binding)) {
        control.program = ShowVariable(*variable, binding, framework::CurrentUnitSystems());
        control.text = control.program.text;
    }
}

framework::CVariable* MemoryFormWindow::BoundVariable(int id) const { return At(id).variable; }

Binding MemoryFormWindow::EditBinding(int id) const { return At(id).binding; }

void MemoryFormWindow::WriteTyped(int id, const ShownText& shown, const std::string& text) {
    Control& control = At(id);
    control.program = shown;
    control.text = text;
}

void MemoryFormWindow::Store(int id) {
    const Control& control = At(id);
    if (control.variable != nullptr)
        StoreVariableText(*control.variable, control.binding, control.text, framework::CurrentUnitSystems(),
                          control.program);
}

int MemoryFormWindow::TestLimits(int id, bool parametric, std::string& message) const {
    const Control& control = At(id);
    message.clear();
    if (control.variable == nullptr || (control.text.empty() && !control.enabled))
        return framework::kInRange;
    return TestVariableText(*control.variable, control.binding, control.text, framework::CurrentUnitSystems(),
                            parametric, message, control.program);
}

void MemoryFormWindow::Leave(int id) {
    const Control& control = At(id);
    if (control.laysOut || !control.text.empty() || control.variable == nullptr ||
        !Binds(*control.variable, control.binding))
        return;
    WriteNumber(id, ShowVariable(*control.variable, control.binding, framework::CurrentUnitSystems(), true));
}

const std::vector<std::string>& MemoryFormWindow::Entries(int id) const { return At(id).entries; }

void MemoryFormWindow::Select(int id, int index) {
    Control& control = At(id);
    control.selected = index >= 0 && index < int(control.entries.size()) ? index : -1;
    if (control.kind == Kind::EditList)
        control.text = control.selected < 0 ? std::string() : control.entries[std::size_t(control.selected)];
}

std::vector<int> MemoryFormWindow::EnabledOf(const std::vector<int>& ids) const {
    std::vector<int> enabled;
    for (int id : ids)
        if (IsEnabled(id))
            enabled.push_back(id);
    return enabled;
}

MemoryFormWindow::Control& MemoryFormWindow::GridAt(int id) {
    return const_cast<Control&>(static_cast<const MemoryFormWindow&>(*this).GridAt(id));
}

const MemoryFormWindow::Control& MemoryFormWindow::GridAt(int id) const {
    const Control& control = At(id);
    EXPECT_EQ(control.kind, Kind::Grid) << "control " << id << " is no grid";
    return control;
}

GridShape MemoryFormWindow::GridShapeOf(int id) const { return GridAt(id).shape; }

void MemoryFormWindow::SetGridShape(int id, const GridShape& shape) {
    Control& grid = GridAt(id);
    grid.shape = {std::max(shape.rows, 0), std::max(shape.cols, 0), std::max(shape.fixedRows, 0),
                  std::max(shape.fixedCols, 0)};
    std::erase_if(grid.cells, [&rows = grid.shape.rows, &cols = grid.shape.cols](const auto& cell) {
        return cell.first.first >= rows || cell.first.second >= cols;
    });
    grid.widths.resize(std::size_t(grid.shape.cols), -1);
    grid.aligns.resize(std::size_t(grid.shape.cols), GridAlign::General);
    // The current cell stays inside, as the program's grid keeps it.
    auto inside = [](int index, int count) { return std::min(index, std::max(count - 1, 0)); };
    grid.current = {inside(grid.current.row, grid.shape.rows), inside(grid.current.col, grid.shape.cols)};
    grid.selectionEnd = {inside(grid.selectionEnd.row, grid.shape.rows),
                         inside(grid.selectionEnd.col, grid.shape.cols)};
}

std::string MemoryFormWindow::GridText(int id, int row, int col) const {
    const Control& grid = GridAt(id);
    const auto found = grid.cells.find({row, col});
    return found == grid.cells.end() ? std::string() : found->second;
}

void MemoryFormWindow::SetGridText(int id, int row, int col, const std::string& text) {
    Control& grid = GridAt(id);
    if (row >= 0 && col >= 0 && row < grid.shape.rows && col < grid.shape.cols)
        grid.cells[{row, col}] = text;
}

void MemoryFormWindow::SetGridColWidth(int id, int col, int twips) {
    Control& grid = GridAt(id);
    if (col >= 0 && col < grid.shape.cols)
        grid.widths[std::size_t(col)] = twips;
}

void MemoryFormWindow::SetGridColAlignment(int id, int col, GridAlign align) {
    Control& grid = GridAt(id);
    if (col >= 0 && col < grid.shape.cols)
        grid.aligns[std::size_t(col)] = align;
}

GridCell MemoryFormWindow::GridCurrentCell(int id) const { return GridAt(id).current; }

void MemoryFormWindow::SetGridCurrentCell(int id, int row, int col) {
    Control& grid = GridAt(id);
    if (row < 0 || col < 0 || row >= grid.shape.rows || col >= grid.shape.cols)
        return;
    grid.current = {row, col};
    grid.selectionEnd = grid.current;
}

void MemoryFormWindow::BindGridRows(int id, const std::vector<framework::CVariable*>& rows, Binding binding) {
    Control& grid = GridAt(id);
    grid.rowBindings = rows;
    grid.binding = binding;
}

void MemoryFormWindow::CopyGridSelection(int id) {
    const Control& grid = GridAt(id);
    std::string clip;
    const auto [top, bottom] = std::minmax(grid.current.row, grid.selectionEnd.row);
    const auto [left, right] = std::minmax(grid.current.col, grid.selectionEnd.col);
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col)
            clip += GridText(id, row, col) + (col < right ? "\t" : "");
        clip += row < bottom ? "\r" : "";
    }
    clipboard = framework::ClipboardTextOfClip(clip);
    framework::CopyTextToClipboard(clipboard);
}

void MemoryFormWindow::PasteIntoGrid(int id, int unitKind, PasteAs as) {
    const Control& grid = GridAt(id);
    const framework::CUnitSystems& units = framework::CurrentUnitSystems();
    // As the program's grid: a number read as shown must fit its row's
    // variable; one taken as SI must have a value to show.
    const auto holds = [&](int row, double value) {
        if (unitKind >= 0)
            return std::isfinite(units.ToDisplay(value, unitKind));
        const int index = row - grid.shape.fixedRows;
        if (as == PasteAs::Coefficients || index < 0 || index >= int(grid.rowBindings.size()) ||
            grid.rowBindings[std::size_t(index)] == nullptr)
            return true;
        return HoldsShownNumber(*grid.rowBindings[std::size_t(index)], grid.binding, value, units);
    };
    const PastedNumbers pasted = ReadPastedNumbers(clipboard, std::max(grid.selectionEnd.row, grid.shape.fixedRows),
                                                   std::max(grid.selectionEnd.col, grid.shape.fixedCols),
                                                   grid.shape.rows, grid.shape.cols, holds);
    if (!pasted.refusal.empty()) {
        framework::CurrentPresenter().ShowError(framework::CurrentConfiguration().PROGRAMTITLE, pasted.refusal);
        return;
    }
    for (const PastedNumber& cell : pasted.cells) {
        const double shown = unitKind < 0 ? cell.value : units.ToDisplay(cell.value, unitKind);
        SetGridText(id, cell.row, cell.col,
                    as == PasteAs::Coefficients ? FormatCoefficient(shown)
                    : unitKind < 0              ? FormatPastedNumber(shown)
                                                : platform::formatShownNumber(shown, units.GetDecimals(unitKind)));
    }
}

int MemoryFormWindow::GridColWidth(int id, int col) const {
    const Control& grid = GridAt(id);
    return col >= 0 && col < grid.shape.cols ? grid.widths[std::size_t(col)] : -1;
}

GridAlign MemoryFormWindow::GridColAlignment(int id, int col) const {
    const Control& grid = GridAt(id);
    return col >= 0 && col < grid.shape.cols ? grid.aligns[std::size_t(col)] : GridAlign::General;
}

std::vector<framework::CVariable*> MemoryFormWindow::GridRowBindings(int id) const {
    return GridAt(id).rowBindings;
}

void MemoryFormWindow::SelectGridCells(int id, int rowSel, int colSel) {
    Control& grid = GridAt(id);
    if (rowSel >= 0 && colSel >= 0 && rowSel < grid.shape.rows && colSel < grid.shape.cols)
        grid.selectionEnd = {rowSel, colSel};
}

}  // namespace forms::testing
