/*
 * Turns the texts of a grid row back into numbers without losing the digits the cells do not show.
 * The constructor keeps the text of each shown value; the readers fetch a row's current texts from
 * the form, compare them by position with the kept ones, and use the remembered number where they
 * match.
 */
#include "forms/coefficient_cells.h"

#include <utility>

#include "forms/field_number.h"
#include "forms/form_window.h"
#include "platform/c_numbers.h"

namespace forms {
namespace {

constexpr int kSignificantDigits = 12;
// A coefficient grid's first column names its rows.
constexpr int kFirstValueColumn = 1;

}  // namespace

std::string FormatCoefficient(double value) { return platform::formatShownGeneral(value, kSignificantDigits); }

CoefficientCells::CoefficientCells(std::vector<double> stored, const std::vector<double>& shown)
    : m_stored(std::move(stored)), m_shown(shown) {
    for (const double value : m_shown)
        m_texts.push_back(FormatCoefficient(value));
}

// Compares texts, not numbers: 1044.1 retyped as "1044.1" counts as unchanged, while "1044.10"
// counts as edited. A cell beyond the shown ones is always edited.
bool CoefficientCells::StillShown(const std::vector<std::string>& texts, std::size_t i) const {
    return i < m_texts.size() && texts[i] == m_texts[i];
}

std::vector<double> CoefficientCells::ValuesOf(const std::vector<std::string>& texts) const {
    std::vector<double> values;
    for (std::size_t i = 0; i < texts.size(); ++i)
        values.push_back(StillShown(texts, i) ? m_shown[i] : ReadTypedText(texts[i]).OrZeroForPreview());
    return values;
}

std::vector<double> CoefficientCells::ShownValues(const FormWindow& form, int grid, int row) const {
    return ValuesOf(form.GridRowTexts(grid, row, kFirstValueColumn));
}

std::vector<double> CoefficientCells::StoredEachOf(
    const std::vector<std::string>& texts, const std::function<double(std::size_t, double)>& toStored) const {
    const std::vector<double> shown = ValuesOf(texts);
    std::vector<double> values;
    // An unchanged cell with no stored value at its index is converted from its remembered shown
    // value, at full precision.
    for (std::size_t i = 0; i < texts.size(); ++i)
        values.push_back(StillShown(texts, i) && i < m_stored.size() ? m_stored[i] : toStored(i, shown[i]));
    return values;
}

std::vector<double> CoefficientCells::StoredEach(const FormWindow& form, int grid, int row,
                                                 const std::function<double(std::size_t, double)>& toStored) const {
    return StoredEachOf(form.GridRowTexts(grid, row, kFirstValueColumn), toStored);
}

std::vector<double> CoefficientCells::StoredEachKept(
    const FormWindow& form, const framework::CVariable& list, std::size_t count,
    const std::function<double(std::size_t, double)>& toStored) const {
    return StoredEachOf(form.Typed().RowTexts(&list, count), toStored);
}

std::vector<double> CoefficientCells::StoredWhole(
    const FormWindow& form, int grid, int row,
    const std::function<std::vector<double>(const std::vector<double>&)>& toStored) const {
    const std::vector<std::string> texts = form.GridRowTexts(grid, row, kFirstValueColumn);
    // Vector equality covers the length too, so a row with an extra or missing cell is converted.
    // One edited cell sends the whole list through toStored, with the unchanged cells entering at
    // their remembered values.
    if (texts == m_texts)
        return m_stored;
    return toStored(ValuesOf(texts));
}

}  // namespace forms
