#pragma once

// The cell rules that the program's grid and the in-memory form share: how a
// pasted text is walked into cells and how a pasted number is written.

#include <functional>
#include <string>
#include <string_view>

namespace ui {

// x with the fewest decimals (0 to 9) for which x * 10^k is a whole number in
// the 32-bit range; ten decimals when there is none.
std::string FormatPastedNumber(double x);

// Walks clipboard text (cells separated by tabs, rows by CR LF, CR or LF)
// from (startRow, startCol) on: each piece is handed to `write` with its
// cell, a new row starting again at startCol. Nothing follows a final line
// end; an empty text writes nothing. The caller drops cells beyond its grid.
void WalkPastedText(const std::string& text, int startRow, int startCol,
                    const std::function<void(int row, int col, std::string_view piece)>& write);

}  // namespace ui
