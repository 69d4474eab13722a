#pragma once

// The cell rules that the program's grid and the in-memory form share: how a
// pasted text is walked into cells and how a pasted number is written.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/typed_numbers.h"

namespace forms {

// x with the fewest decimals (0 to 9) for which x * 10^k is a whole number in
// the 32-bit range; when there is none, x to 12 significant digits with the
// edits' exponent ("0.333333333333", "1.5E-12", "3000000000"), so that no
// pasted digit that counts is rounded away.
std::string FormatPastedNumber(double x);

// Walks clipboard text (cells separated by tabs, rows by CR LF, CR or LF)
// from (startRow, startCol) on: each piece is handed to `write` with its
// cell, a new row starting again at startCol. The line ends and tabs that
// end the text are no pieces (a sheet's copy ends its rows so); an empty
// text writes nothing.
void WalkPastedText(const std::string& text, int startRow, int startCol,
                    const std::function<void(int row, int col, std::string_view piece)>& write);

// One cell of a paste and the number its piece reads as (ReadTypedNumber:
// "," as the decimal point).
struct PastedNumber {
    int row = 0;
    int col = 0;
    double value = 0.0;
};
// The cells a paste writes into a grid of `rows` x `cols` (WalkPastedText
// from (startRow, startCol)), in order. A paste is taken whole or not at
// all: a piece that is not one number whole ("abc", "45 °C", "1E2.5"), that
// reads as a number out of range ("1e400", "1e-400"), or whose number its
// cell cannot hold (`holds` false, "1E306" in a kPa cell), an empty piece
// (a sheet's empty cell: no number, and no 0 the engineer never saw), or a
// piece beyond the last row or column refuses the whole paste: no cells,
// and the message that says so, quoting the piece.
//
// `text` is in `coding`, and `read` reads a piece: ReadTypedNumber a piece
// of the model's code page; a widget gives the clipboard's text in UTF-8,
// as pasted, with a reading of its own that quotes a refused piece in UTF-8
// (every character kept).
struct PastedNumbers {
    std::vector<PastedNumber> cells;
    std::string refusal;  // in the text's coding; empty when the paste is taken
};
PastedNumbers ReadPastedNumbers(const std::string& text, int startRow, int startCol, int rows, int cols,
                                const std::function<bool(int row, double value)>& holds = {},
                                TextCoding coding = TextCoding::cp1252,
                                const std::function<TypedNumber(std::string_view piece)>& read = ReadTypedNumber);

}  // namespace forms
