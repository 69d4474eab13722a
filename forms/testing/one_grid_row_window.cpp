#include "forms/testing/one_grid_row_window.h"

#include "forms/form.h"

namespace forms::testing {
namespace {

const Form kGridForm{100, 100, {{.id = GridRowForm::kGrid, .kind = Kind::Grid}}};

}  // namespace

GridRowForm::GridRowForm(const std::vector<std::string>& texts) : m_window(kGridForm) {
    const int cols = int(texts.size()) + 1;
    m_window.SetGridShape(kGrid, {.rows = kRow + 1, .cols = cols, .fixedRows = 1, .fixedCols = 1});
    for (int col = 1; col < cols; ++col)
        m_window.SetGridText(kGrid, kRow, col, texts[col - 1]);
}

}  // namespace forms::testing
