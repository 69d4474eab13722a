/*
 * Turns pasted text into grid cells and writes numbers back as short texts. ReadPastedNumbers runs
 * WalkPastedText with a callback that judges each piece in turn and collects cells until the first
 * refusal. The walk itself knows nothing of grid bounds or numbers; it only counts rows and
 * columns. Pieces are views into the pasted text, so they last no longer than it does.
 */
#include "forms/grid_cells.h"

#include <cstdint>
#include <limits>

#include "forms/coefficient_cells.h"
#include "forms/typed_numbers.h"
#include "platform/c_numbers.h"

namespace forms {
namespace {

constexpr const char* kPastBeyondTheGrid =
    "The pasted numbers run past the last row or column: nothing was pasted.";
constexpr const char* kEmptyPastedPiece =
    "The pasted text has an empty cell, which is no number: nothing was pasted.";

}  // namespace

std::string FormatPastedNumber(double x) {
    double scale = 1.0;
    for (int decimals = 0; decimals <= 9; ++decimals, scale *= 10.0) {
        // For 2.5 the products are 2.5, then 25, which is whole, so one decimal is written.
        const double product = x * scale;
        // Outside the 32-bit range the product never equals its truncation.
        if (!(product >= double(std::numeric_limits<std::int32_t>::min()) &&
              product <= double(std::numeric_limits<std::int32_t>::max())))
            continue;
        // The cast is defined only inside the range tested above; a NaN fails that test too and
        // ends in FormatCoefficient.
        if (product == double(static_cast<std::int32_t>(product)))
            return platform::formatShownFixed(x, decimals);
    }
    return FormatCoefficient(x);
}

void WalkPastedText(const std::string& text, int startRow, int startCol,
                    const std::function<void(int row, int col, std::string_view piece)>& write) {
    // Only the end is trimmed: a leading tab still makes an empty first piece.
    const std::size_t last = text.find_last_not_of("\t\r\n");
    if (last == std::string::npos)
        return;
    const std::string_view pasted = std::string_view(text).substr(0, last + 1);
    int row = startRow;
    int col = startCol;
    std::size_t pos = 0;
    while (true) {
        const std::size_t end = pasted.find_first_of("\t\r\n", pos);
        if (end == std::string_view::npos)
            break;
        write(row, col, pasted.substr(pos, end - pos));
        if (pasted[end] == '\t') {
            ++col;
            pos = end + 1;
        } else {
            ++row;
            col = startCol;
            // CR LF must count as one line end, or each such row would be followed by an empty
            // one. From (0, 0), "1\t2\r\n3" gives (0, 0), (0, 1) and (1, 0).
            pos = end + (pasted[end] == '\r' && end + 1 < pasted.size() && pasted[end + 1] == '\n' ? 2 : 1);
        }
    }
    // Never empty, since the trimmed text ends in a character that is no separator.
    write(row, col, pasted.substr(pos));
}

PastedNumbers ReadPastedNumbers(const std::string& text, int startRow, int startCol, int rows, int cols,
                                const std::function<bool(int row, double value)>& holds, TextCoding coding,
                                const std::function<TypedNumber(std::string_view piece)>& read) {
    PastedNumbers pasted;
    WalkPastedText(text, startRow, startCol, [&](int row, int col, std::string_view piece) {
        // The walk cannot be stopped from here, so the pieces after a refusal are passed over and
        // the first message stays.
        if (!pasted.refusal.empty())
            return;
        if (row >= rows || col >= cols) {
            pasted.refusal = kPastBeyondTheGrid;
            return;
        }
        if (piece.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos) {
            pasted.refusal = kEmptyPastedPiece;
            return;
        }
        const TypedNumber typed = read(piece);
        if (!typed.value)
            pasted.refusal = typed.refusal;
        else if (holds && !holds(row, *typed.value))
            pasted.refusal = OutOfRangeMessage(piece, coding);
        else
            pasted.cells.push_back({row, col, *typed.value});
    });
    // Cells taken before the refusal go too: "1\tabc" has already collected the 1.
    if (!pasted.refusal.empty())
        pasted.cells.clear();
    return pasted;
}

}  // namespace forms
