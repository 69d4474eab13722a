#include "forms/grid_cells.h"

#include <cstdint>
#include <limits>

#include "forms/typed_numbers.h"
#include "platform/c_numbers.h"

namespace forms {

std::string FormatPastedNumber(double x) {
    double scale = 1.0;
    for (int decimals = 0; decimals <= 9; ++decimals, scale *= 10.0) {
        const double product = x * scale;
        // Outside the 32-bit range the product never equals its truncation.
        if (!(product >= double(std::numeric_limits<std::int32_t>::min()) &&
              product <= double(std::numeric_limits<std::int32_t>::max())))
            continue;
        if (product == double(static_cast<std::int32_t>(product)))
            return platform::formatShownFixed(x, decimals);
    }
    return platform::formatShownFixed(x, 10);
}

void WalkPastedText(const std::string& text, int startRow, int startCol,
                    const std::function<void(int row, int col, std::string_view piece)>& write) {
    if (text.empty())
        return;
    int row = startRow;
    int col = startCol;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find_first_of("\t\r\n", pos);
        if (end == std::string::npos)
            break;
        write(row, col, std::string_view(text).substr(pos, end - pos));
        if (text[end] == '\t') {
            ++col;
            pos = end + 1;
        } else {
            ++row;
            col = startCol;
            pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
            if (pos == text.size())
                return;  // a final line end: nothing follows it
        }
    }
    write(row, col, std::string_view(text).substr(std::min(pos, text.size())));
}

PastedNumbers ReadPastedNumbers(const std::string& text, int startRow, int startCol, int rows, int cols) {
    PastedNumbers pasted;
    WalkPastedText(text, startRow, startCol, [&](int row, int col, std::string_view piece) {
        if (row >= rows || col >= cols || !pasted.refusal.empty())
            return;
        if (platform::readsOutOfRange(piece)) {
            pasted.refusal = OutOfRangeMessage(piece);
            return;
        }
        pasted.cells.push_back({row, col, platform::parseDouble(piece)});
    });
    if (!pasted.refusal.empty())
        pasted.cells.clear();
    return pasted;
}

}  // namespace forms
