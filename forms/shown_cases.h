#pragma once

// The cells of a grid row that shows a variable's case values (a parametric
// study's row) or a list's entries (a point grid), and the values they were
// shown from. A cell shows its value with the unit kind's decimals in
// display units; storing that text back would round the engineer's value
// (0.12345 °C shown as "0.12") or send it through the unit twice. So a cell
// whose text is still the one it was shown with gives back the exact value
// it was shown from; any other text is read whole (ReadTypedText: ","
// as the decimal point) and converted to SI.
//
// The cells move with the grid: a case inserted or removed moves the values
// of the cases after it along.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace framework {
class CRealArrayVariable;
class CUnitSystems;
class CVariable;
}  // namespace framework

namespace forms {

class FormWindow;

class ShownCases {
public:
    // No cell shown from a value.
    ShownCases() = default;
    // The variable's case values (a list's entries) and their texts
    // (GetCaseValuesText).
    static ShownCases OfCases(const framework::CVariable& variable, const framework::CUnitSystems& units);
    // One cell showing the variable's value (a parameter just varied shows
    // it in its first case).
    static ShownCases OfValue(const framework::CVariable& variable, const framework::CUnitSystems& units);

    std::size_t Size() const { return m_cells.size(); }
    // The text shown at `index`; empty where none was.
    std::string Text(std::size_t index) const;
    // A cell with no value shown goes in before `index`; the cell at
    // `index` goes. Indexes beyond the cells are ignored.
    void Insert(std::size_t index);
    void Erase(std::size_t index);

    // The case values (a list's entries) of the texts: SetCaseValuesFromText
    // of the texts read whole, then the exact value of each cell whose text
    // is still the one it was shown with. Texts are known to be numbers (the
    // grid refused any other); a text cell stores as typed.
    void Store(framework::CVariable& variable, const std::vector<std::string>& texts,
               const framework::CUnitSystems& units) const;
    // Per cell of a row of a grid (`row` of the form's grid `grid`, from
    // its first column that is not fixed on), in display units of
    // `unitKind`: the value the cell was shown from while its text is still
    // the one shown, else the text read whole (ReadTypedText), so that a
    // preview draws the numbers Store stores; 0 for a text that reads as
    // none, which the caller's check refuses first
    // (FieldNumber::OrZeroForPreview).
    std::vector<double> ShownValues(const FormWindow& form, int grid, int row, int unitKind,
                                    const framework::CUnitSystems& units) const;
    // The same cells as the values a list stores (SI): a cell whose text is
    // still the one shown gives the exact value it was shown from, any other
    // its text read whole in display units of `unitKind`. None (an empty
    // list) when a text reads as no number, which the caller's check refuses
    // first, or the row has no cells: nothing to store.
    std::vector<double> StoredValues(const FormWindow& form, int grid, int row, int unitKind,
                                     const framework::CUnitSystems& units) const;
    // CheckCaseValues of the same numbers that Store stores.
    void Check(const framework::CVariable& variable, const std::vector<std::string>& texts,
               const framework::CUnitSystems& units, std::vector<int>& codes,
               std::vector<std::string>& messages) const;

    // A list's entries from its cells as the form holds them: row `row` of
    // the form's grid `grid`, from its first column that is not fixed on.
    // Each cell gives the value it was shown from while its text is still
    // the one shown, else its text read whole by the form's rule
    // (ReadTypedText) in display units. A row without cells, or with one
    // whose text reads as no number (which Check refuses first), changes
    // nothing.
    void StoreRow(const FormWindow& form, int grid, int row, framework::CRealArrayVariable& list,
                  const framework::CUnitSystems& units) const;
    // The first cell of the row whose number (the one Store stores) the list
    // does not take: the message of the list's limit it is beyond
    // (CLimitedRealArrayVariable::CheckValue, a soft limit as a hard one),
    // or the form's refusal of a text that reads as no number; none when
    // the list takes every cell.
    std::optional<std::string> FirstRefusal(const FormWindow& form, int grid, int row,
                                            const framework::CRealArrayVariable& list,
                                            const framework::CUnitSystems& units) const;
    // Store and FirstRefusal of the row the form keeps for a list that no
    // grid shows now (TypedValues::FindRow), as a grid of `count` cells
    // shows it: its first `count` texts, empty cells where it has fewer.
    void StoreKeptRow(const FormWindow& form, framework::CRealArrayVariable& list, std::size_t count,
                      const framework::CUnitSystems& units) const;
    std::optional<std::string> FirstKeptRefusal(const FormWindow& form, const framework::CRealArrayVariable& list,
                                                std::size_t count, const framework::CUnitSystems& units) const;

private:
    struct Cell {
        bool shown = false;
        std::string text;
        double real = 0.0;
        int integer = 0;
    };
    bool StillShown(const std::vector<std::string>& texts, std::size_t index) const;
    // The cells' values in SI: a cell still showing its case gives that
    // case's value exactly, a typed one its number; none when a typed
    // cell holds no number.
    std::vector<double> SiValues(const std::vector<std::string>& texts, int unitKind,
                                 const framework::CUnitSystems& units) const;
    void StoreListCells(const std::vector<std::string>& texts, framework::CRealArrayVariable& list,
                        const framework::CUnitSystems& units) const;
    std::optional<std::string> FirstListRefusal(const std::vector<std::string>& texts,
                                                const framework::CRealArrayVariable& list,
                                                const framework::CUnitSystems& units) const;

    std::vector<Cell> m_cells;
};

// A text of a number cell as SetCaseValuesFromText reads it: "," becomes
// the decimal point, so that the number read is the one ReadTypedNumber
// took.
std::string CellNumberText(const std::string& text);
// CellNumberText of each text, for CheckCaseValues and SetCaseValuesFromText.
std::vector<std::string> CellNumberTexts(const std::vector<std::string>& texts);

}  // namespace forms
