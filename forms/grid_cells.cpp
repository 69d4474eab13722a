#include "forms/grid_cells.h"

#include <cstdint>
#include <limits>

#include "forms/coefficient_cells.h"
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
    // The edits' exponent: "E", no "+", no leading zeros.
    std::string text = FormatCoefficient(x);
    if (const std::size_t e = text.find('e'); e != std::string::npos) {
        std::string exponent = text.substr(e + 1);
        const bool negative = exponent.front() == '-';
        exponent.erase(0, exponent.find_first_not_of("+-0"));
        text = text.substr(0, e) + (negative ? "E-" : "E") + exponent;
    }
    return text;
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

PastedNumbers ReadPastedNumbers(const std::string& text, int startRow, int startCol, int rows, int cols,
                                const std::function<bool(int row, double value)>& holds) {
    PastedNumbers pasted;
    WalkPastedText(text, startRow, startCol, [&](int row, int col, std::string_view piece) {
        if (row >= rows || col >= cols || !pasted.refusal.empty())
            return;
        if (piece.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos) {
            pasted.cells.push_back({row, col, 0.0});
            return;
        }
        const TypedNumber typed = ReadTypedNumber(piece);
        if (!typed.value)
            pasted.refusal = typed.refusal;
        else if (holds && !holds(row, *typed.value))
            pasted.refusal = OutOfRangeMessage(piece);
        else
            pasted.cells.push_back({row, col, *typed.value});
    });
    if (!pasted.refusal.empty())
        pasted.cells.clear();
    return pasted;
}

}  // namespace forms
