#pragma once

// Test helpers of the result model: a byte builder for binary results files,
// a grid and a combo box that record what the grid operations do, and a small
// results set for documents that store their results.

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/result_grid.h"
#include "framework/result_table.h"
#include "framework/result_variable.h"
#include "framework/results_set.h"

namespace framework::testing {

// Little-endian int32, doubles and zero-terminated texts, as the solver and
// the property library write them.
class ResultsFileBytes {
public:
    ResultsFileBytes& int32(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<char>(u >> (8 * i)));
        return *this;
    }
    ResultsFileBytes& real(double v) {
        std::uint64_t u = 0;
        std::memcpy(&u, &v, sizeof u);
        for (int i = 0; i < 8; ++i)
            m_bytes.push_back(static_cast<char>(u >> (8 * i)));
        return *this;
    }
    // The text and its terminating zero.
    ResultsFileBytes& text(const std::string& t) {
        m_bytes += t;
        m_bytes.push_back('\0');
        return *this;
    }
    ResultsFileBytes& raw(const std::string& bytes) {
        m_bytes += bytes;
        return *this;
    }
    // Column header: name, description, value type, unit kind, plottable.
    ResultsFileBytes& header(const std::string& name, const std::string& description, int type, int unitKind,
                             int plottable) {
        return text(name).text(description).int32(type).int32(unitKind).int32(plottable);
    }
    const std::string& str() const { return m_bytes; }

private:
    std::string m_bytes;
};

// A grid that keeps texts and formats per cell, like the real one: resizing
// keeps the cells that stay, and every access outside the current size
// throws std::out_of_range, so that a test sees any read or write beyond the
// grid.
class RecordingGrid : public ResultGrid {
public:
    struct Cell {
        std::string text;
        std::uint32_t backColor = 0;
        short alignment = -1;  // -1: never set
    };

    int GetRows() const override { return m_rows; }
    void SetRows(int rows) override {
        check(rows >= 0, "SetRows");
        m_rows = rows;
        resize();
    }
    int GetCols() const override { return m_cols; }
    void SetCols(int cols) override {
        check(cols >= 0, "SetCols");
        m_cols = cols;
        resize();
    }
    void SetFixedRows(int rows) override { fixedRows = rows; }
    void SetFixedCols(int cols) override { fixedCols = cols; }
    void SetRow(int row) override {
        check(row >= 0 && row < m_rows, "SetRow");
        m_row = row;
    }
    void SetCol(int col) override {
        check(col >= 0 && col < m_cols, "SetCol");
        m_col = col;
    }
    void SetCellBackColor(std::uint32_t color) override { current().backColor = color; }
    void SetCellAlignment(short alignment) override { current().alignment = alignment; }
    void SetColAlignment(int col, short alignment) override {
        check(col >= 0 && col < m_cols, "SetColAlignment");
        colAlignment[col] = alignment;
    }
    void SetColWidth(int col, int twips) override {
        check(col >= 0 && col < m_cols, "SetColWidth");
        colWidth[col] = twips;
    }
    void SetRowHeight(int row, int twips) override {
        check(row >= 0 && row < m_rows, "SetRowHeight");
        rowHeight[row] = twips;
    }
    std::string GetTextMatrix(int row, int col) const override { return cell(row, col).text; }
    void SetTextMatrix(int row, int col, const std::string& text) override { cell(row, col).text = text; }
    std::string GetClip() const override { return std::string(); }

    const Cell& cell(int row, int col) const {
        check(row >= 0 && row < m_rows && col >= 0 && col < m_cols, "cell");
        return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
    Cell& cell(int row, int col) {
        check(row >= 0 && row < m_rows && col >= 0 && col < m_cols, "cell");
        return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
    std::string text(int row, int col) const { return cell(row, col).text; }
    // All texts of one row.
    std::vector<std::string> row(int r) const {
        std::vector<std::string> texts;
        for (int c = 0; c < m_cols; ++c)
            texts.push_back(text(r, c));
        return texts;
    }
    // All texts of one column.
    std::vector<std::string> column(int c) const {
        std::vector<std::string> texts;
        for (int r = 0; r < m_rows; ++r)
            texts.push_back(text(r, c));
        return texts;
    }

    int fixedRows = -1;
    int fixedCols = -1;
    std::map<int, short> colAlignment;
    std::map<int, int> colWidth;
    std::map<int, int> rowHeight;

private:
    static void check(bool ok, const char* what) {
        if (!ok)
            throw std::out_of_range(std::string("grid access out of range: ") + what);
    }
    Cell& current() { return cell(m_row, m_col); }
    void resize() {
        m_cells.resize(static_cast<std::size_t>(m_rows));
        for (auto& r : m_cells)
            r.resize(static_cast<std::size_t>(m_cols));
    }

    int m_rows = 0;
    int m_cols = 0;
    int m_row = 0;
    int m_col = 0;
    std::vector<std::vector<Cell>> m_cells;
};

class RecordingComboBox : public ResultComboBox {
public:
    void ResetContent() override { entries.clear(); }
    int AddString(const std::string& text) override {
        entries.push_back(text);
        return static_cast<int>(entries.size()) - 1;
    }
    std::vector<std::string> entries{"stale entry"};
};

// A node "Results" holding a detailed table "Summary" of two cases: a COP
// column and a refrigerant column.
inline std::unique_ptr<CResultsSet> TwoCaseResults(const char* name) {
    auto set = std::make_unique<CResultsSet>();
    set->SetName(name);
    auto node = std::make_unique<CResultsNode>();
    node->SetName("Results");
    auto table = std::make_unique<CDetailedResultTable>();
    table->SetName("Summary");
    table->AddColumn(std::make_unique<CRealResultVariable>("COP", "", "COP", true,
                                                           CRealResultVariable::Cases{{3.25}, {2.5}}, 36));
    table->AddColumn(std::make_unique<CStringResultVariable>("Refrigerant", "", "Refrigerant", false,
                                                             CStringResultVariable::Cases{{"R22"}, {"R134a"}}, 0));
    node->GetTables().push_back(std::move(table));
    set->GetNodes().push_back(std::move(node));
    return set;
}

}  // namespace framework::testing
