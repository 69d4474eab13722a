#pragma once

// The cells of a coefficient grid (compressor maps, polynomials). A unit
// conversion leaves binary noise in a coefficient (1044.1 comes back as
// 1044.1000000000267), so a cell shows 12 significant digits and no
// trailing zeros: the noise never reaches the cell, the clipboard or the
// column width. The digits shown are not what is stored: a cell whose text
// is still the one it was shown with gives back the value it was shown from,
// and a list none of whose cells changed gives back its stored values
// exactly, so accepting a dialog in either unit system leaves the
// component's record as it was. An edited cell gives the number typed.
// Point grids are not coefficient grids: they keep the unit kind's decimals.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace framework {
class CVariable;
}

namespace forms {

class FormWindow;

// "%.12g" in the C locale, the exponent as the edits write it
// (platform::formatShownGeneral): "1044.1", "-2.5E-7", "0" (never "-0").
std::string FormatCoefficient(double value);

class CoefficientCells {
public:
    CoefficientCells() = default;
    // `stored`: the list as the component keeps it; `shown`: the values the
    // cells show, in display units, one per cell.
    CoefficientCells(std::vector<double> stored, const std::vector<double>& shown);

    // One text per shown value, in order.
    const std::vector<std::string>& Texts() const { return m_texts; }

    // The cells of a row of a grid (`row` of the form's grid `grid`, from
    // its first column that is not fixed on), in display units: each the
    // value it was shown from while its text is still the one shown at its
    // place, else its text read whole as a number (ReadTypedText: "1,5" is
    // 1.5); 0 for a text that reads as none ("", "1-2"), which the caller's
    // check refuses before it stores or plots
    // (FieldNumber::OrZeroForPreview).
    std::vector<double> ShownValues(const FormWindow& form, int grid, int row) const;
    // The row converted value by value (`toStored` gets the index and the
    // value shown): a cell still showing its text keeps its stored value.
    std::vector<double> StoredEach(const FormWindow& form, int grid, int row,
                                   const std::function<double(std::size_t, double)>& toStored) const;
    // StoredEach of the row the form keeps for a list that no grid shows now
    // (TypedValues::FindRow), as a grid of `count` cells shows it: its first
    // `count` texts, empty cells where it has fewer.
    std::vector<double> StoredEachKept(const FormWindow& form, const framework::CVariable& list, std::size_t count,
                                       const std::function<double(std::size_t, double)>& toStored) const;
    // The row converted as a whole, each value depending on several shown
    // ones (a map for another temperature scale): the stored list while the
    // texts are the ones shown, as many and in order; else `toStored` of the
    // shown values.
    std::vector<double> StoredWhole(
        const FormWindow& form, int grid, int row,
        const std::function<std::vector<double>(const std::vector<double>&)>& toStored) const;

private:
    bool StillShown(const std::vector<std::string>& texts, std::size_t i) const;
    std::vector<double> ValuesOf(const std::vector<std::string>& texts) const;
    std::vector<double> StoredEachOf(const std::vector<std::string>& texts,
                                     const std::function<double(std::size_t, double)>& toStored) const;

    std::vector<double> m_stored;
    std::vector<double> m_shown;
    std::vector<std::string> m_texts;
};

}  // namespace forms
