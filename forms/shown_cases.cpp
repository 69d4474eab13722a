/*
 * Remembers, beside the text each cell showed, the full number behind it, so that an unchanged
 * cell is stored and checked with that number and not with what its text reads as. OfCases or
 * OfValue takes this snapshot from a variable, and Insert and Erase keep it in step with the
 * grid's columns. The later calls get the present texts and compare them by position through
 * StillShown: a match uses the kept number, anything else is read as typed. Kept numbers are in
 * the variable's own units and pass through ToDisplay where display units are needed.
 */
#include "forms/shown_cases.h"

#include <algorithm>
#include <optional>

#include "forms/field_number.h"
#include "forms/form_window.h"
#include "framework/list_variable.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"

namespace forms {
namespace {

using RealCases = framework::CScalarVariable<double>;
using IntegerCases = framework::CScalarVariable<int>;
// A list's cells follow the caption column of its grid.
constexpr int kFirstCaseColumn = 1;

}  // namespace

// Replaces every comma and refuses nothing: "1,5" becomes "1.5", and a text that is no number is
// left for the variable to judge.
std::string CellNumberText(const std::string& text) {
    std::string read = text;
    std::replace(read.begin(), read.end(), ',', '.');
    return read;
}

std::vector<std::string> CellNumberTexts(const std::vector<std::string>& texts) {
    std::vector<std::string> read;
    read.reserve(texts.size());
    for (const std::string& text : texts)
        read.push_back(CellNumberText(text));
    return read;
}

ShownCases ShownCases::OfCases(const framework::CVariable& variable, const framework::CUnitSystems& units) {
    ShownCases shown;
    std::vector<std::string> texts;
    variable.GetCaseValuesText(texts, units);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Cell cell{true, texts[i]};
        // The index is tested together with the type, so a text with no value behind it falls
        // through to the last branch, as does a variable of another type. Such a cell keeps its
        // text but is marked not shown: Text gives an empty string for it and StillShown is false.
        if (const auto* real = dynamic_cast<const RealCases*>(&variable); real && i < real->caseValues.size())
            cell.real = real->caseValues[i];
        else if (const auto* whole = dynamic_cast<const IntegerCases*>(&variable);
                 whole && i < whole->caseValues.size())
            cell.integer = whole->caseValues[i];
        else if (const auto* list = dynamic_cast<const framework::CRealArrayVariable*>(&variable);
                 list && i < list->values.size())
            cell.real = list->values[i];
        else
            cell.shown = false;
        shown.m_cells.push_back(std::move(cell));
    }
    return shown;
}

// Snapshots the variable's single value instead of its case values. The result has one cell
// whatever the type, so index 0 exists.
ShownCases ShownCases::OfValue(const framework::CVariable& variable, const framework::CUnitSystems& units) {
    ShownCases shown;
    std::string text;
    if (const auto* real = dynamic_cast<const RealCases*>(&variable))
        shown.m_cells.push_back({true, real->GetValueText(text, units), real->value, 0});
    else if (const auto* whole = dynamic_cast<const IntegerCases*>(&variable))
        shown.m_cells.push_back({true, whole->GetValueText(text, units), 0.0, whole->value});
    else
        shown.m_cells.push_back({});
    return shown;
}

std::string ShownCases::Text(std::size_t index) const {
    return index < m_cells.size() && m_cells[index].shown ? m_cells[index].text : std::string();
}

// An index equal to the size appends; a greater one does nothing. The grid must get the same
// column change, or the texts after it are compared with the wrong cells.
void ShownCases::Insert(std::size_t index) {
    if (index <= m_cells.size())
        m_cells.insert(m_cells.begin() + std::ptrdiff_t(index), Cell{});
}

void ShownCases::Erase(std::size_t index) {
    if (index < m_cells.size())
        m_cells.erase(m_cells.begin() + std::ptrdiff_t(index));
}

// The comparison is of exact text. If 0.123456 was shown as "0.123", the text "0.123" still stands
// for 0.123456, even when retyped, while "0.1230" counts as newly typed.
bool ShownCases::StillShown(const std::vector<std::string>& texts, std::size_t index) const {
    return index < m_cells.size() && index < texts.size() && m_cells[index].shown &&
           texts[index] == m_cells[index].text;
}

void ShownCases::Store(framework::CVariable& variable, const std::vector<std::string>& texts,
                       const framework::CUnitSystems& units) const {
    // In a string variable a comma is part of the text, so the texts go in unaltered and no number
    // is put back.
    if (dynamic_cast<const framework::CStringVariable*>(&variable) != nullptr) {
        variable.SetCaseValuesFromText(texts, units);
        return;
    }
    // All texts go in first and the kept numbers are laid over them after; in the other order the
    // readings of the texts could replace the full numbers. The sizes tested in the loop are those
    // after this call.
    variable.SetCaseValuesFromText(CellNumberTexts(texts), units);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!StillShown(texts, i))
            continue;
        if (auto* real = dynamic_cast<RealCases*>(&variable); real && i < real->caseValues.size())
            real->caseValues[i] = m_cells[i].real;
        else if (auto* whole = dynamic_cast<IntegerCases*>(&variable); whole && i < whole->caseValues.size())
            whole->caseValues[i] = m_cells[i].integer;
        else if (auto* list = dynamic_cast<framework::CRealArrayVariable*>(&variable);
                 list && i < list->values.size())
            list->values[i] = m_cells[i].real;
    }
}

std::vector<double> ShownCases::ShownValues(const FormWindow& form, int grid, int row, int unitKind,
                                            const framework::CUnitSystems& units) const {
    const std::vector<std::string> texts = form.GridRowTexts(grid, row, kFirstCaseColumn);
    std::vector<double> values;
    values.reserve(texts.size());
    // Gives one value for each text, in display units: a kept number is converted, while a typed
    // one is in them already. An unreadable text still yields a value, so later points keep their
    // positions.
    for (std::size_t i = 0; i < texts.size(); ++i)
        values.push_back(StillShown(texts, i) ? units.ToDisplay(m_cells[i].real, unitKind)
                                              : ReadTypedText(texts[i]).OrZeroForPreview());
    return values;
}

// Unlike ShownValues, gives nothing at all when one text cannot be read, and its values are in
// stored units.
std::vector<double> ShownCases::StoredValues(const FormWindow& form, int grid, int row, int unitKind,
                                             const framework::CUnitSystems& units) const {
    return SiValues(form.GridRowTexts(grid, row, kFirstCaseColumn), unitKind, units);
}

// Uses only the real number of a cell, so the snapshot must be of a real variable or a list. An
// empty result means either no texts or an unreadable one: "1", "abc", "3" gives no values, not
// two.
std::vector<double> ShownCases::SiValues(const std::vector<std::string>& texts, int unitKind,
                                         const framework::CUnitSystems& units) const {
    std::vector<double> values;
    values.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (StillShown(texts, i)) {
            // Taken as it is, without a trip through display units that could change its last
            // digits.
            values.push_back(m_cells[i].real);
            continue;
        }
        const std::optional<double> typed = ReadTypedText(texts[i]).Number();
        if (!typed)
            return {};
        values.push_back(units.FromDisplay(*typed, unitKind));
    }
    return values;
}

void ShownCases::Check(const framework::CVariable& variable, const std::vector<std::string>& texts,
                       const framework::CUnitSystems& units, std::vector<int>& codes,
                       std::vector<std::string>& messages) const {
    if (dynamic_cast<const framework::CStringVariable*>(&variable) != nullptr) {
        variable.CheckCaseValues(texts, units, codes, messages);
        return;
    }
    // This first pass judges the texts and fills both vectors; the loop then replaces the outcome
    // for unchanged cells. Otherwise a number of 0.6666 at an upper limit of 0.6666, shown as
    // "0.667", could be refused though nobody touched it.
    variable.CheckCaseValues(CellNumberTexts(texts), units, codes, messages);
    for (std::size_t i = 0; i < texts.size() && i < codes.size(); ++i) {
        if (!StillShown(texts, i))
            continue;
        std::string message;
        // The scalar types check the stored number directly, while a limited list is given its
        // number in display units. A list without limits keeps the outcome of the first pass.
        if (const auto* real = dynamic_cast<const RealCases*>(&variable))
            codes[i] = real->CheckValue(m_cells[i].real, units, message);
        else if (const auto* whole = dynamic_cast<const IntegerCases*>(&variable))
            codes[i] = whole->CheckValue(m_cells[i].integer, units, message);
        else if (const auto* list = dynamic_cast<const framework::CLimitedRealArrayVariable*>(&variable))
            codes[i] = list->CheckValue(units.ToDisplay(m_cells[i].real, variable.unitKind), units, &message);
        else
            continue;
        // Assigned even when the check left it empty, so that no message of the first pass
        // outlives its code.
        messages[i] = std::move(message);
    }
}

void ShownCases::StoreListCells(const std::vector<std::string>& texts, framework::CRealArrayVariable& list,
                                const framework::CUnitSystems& units) const {
    // An empty row, or one with a cell that is no number, leaves the list.
    std::vector<double> values = SiValues(texts, list.unitKind, units);
    if (values.empty())
        return;
    // The whole list is replaced, so its length becomes the number of texts in the row.
    list.values = std::move(values);
}

std::optional<std::string> ShownCases::FirstListRefusal(const std::vector<std::string>& texts,
                                                        const framework::CRealArrayVariable& list,
                                                        const framework::CUnitSystems& units) const {
    // Null for a list without limits; then only a text that cannot be read is refused.
    const auto* limited = dynamic_cast<const framework::CLimitedRealArrayVariable*>(&list);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        double shown = 0.0;
        if (StillShown(texts, i)) {
            // Both branches end in display units, which is what the limit check below takes.
            shown = units.ToDisplay(m_cells[i].real, list.unitKind);
        } else {
            const FieldNumber read = ReadTypedText(texts[i]);
            // The first refusal ends the search, so later cells are not looked at. A row without
            // texts is not refused.
            if (!read.Taken())
                return read.Refusal();
            shown = *read.Number();
        }
        std::string message;
        if (limited != nullptr && limited->CheckValue(shown, units, &message) != framework::kInRange)
            return message;
    }
    return std::nullopt;
}

void ShownCases::StoreRow(const FormWindow& form, int grid, int row, framework::CRealArrayVariable& list,
                          const framework::CUnitSystems& units) const {
    StoreListCells(form.GridRowTexts(grid, row, kFirstCaseColumn), list, units);
}

std::optional<std::string> ShownCases::FirstRefusal(const FormWindow& form, int grid, int row,
                                                    const framework::CRealArrayVariable& list,
                                                    const framework::CUnitSystems& units) const {
    return FirstListRefusal(form.GridRowTexts(grid, row, kFirstCaseColumn), list, units);
}

void ShownCases::StoreKeptRow(const FormWindow& form, framework::CRealArrayVariable& list, std::size_t count,
                              const framework::CUnitSystems& units) const {
    // The same rule as StoreRow, but the texts come from the form's typed texts, asked for by the
    // list's address and a count instead of a grid and row.
    StoreListCells(form.Typed().RowTexts(&list, count), list, units);
}

std::optional<std::string> ShownCases::FirstKeptRefusal(const FormWindow& form,
                                                        const framework::CRealArrayVariable& list,
                                                        std::size_t count,
                                                        const framework::CUnitSystems& units) const {
    return FirstListRefusal(form.Typed().RowTexts(&list, count), list, units);
}

}  // namespace forms
