// The reader of the reference-value tables for the engine's tests (pure
// fluids, transport, blends): CSV with a header line, numbers with '.'
// whatever locale the tests run under. A missing or empty file throws, so a
// wrong path fails the test instead of checking no rows.
#pragma once

#include <charconv>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace fluidcore::testing {

class CsvRow {
public:
    CsvRow(std::shared_ptr<const std::map<std::string, std::size_t>> columns, std::vector<std::string> cells)
        : m_columns(std::move(columns)), m_cells(std::move(cells)) {}

    // The cell's text; empty where the line ends early. Throws for a column
    // the header does not name.
    const std::string& text(const std::string& name) const {
        const auto it = m_columns->find(name);
        if (it == m_columns->end())
            throw std::runtime_error("no column " + name);
        static const std::string empty;
        return it->second < m_cells.size() ? m_cells[it->second] : empty;
    }
    bool has(const std::string& name) const { return !text(name).empty(); }
    // An empty cell gives NaN; a cell that is not a number throws.
    double number(const std::string& name) const {
        const std::string& t = text(name);
        if (t.empty())
            return std::numeric_limits<double>::quiet_NaN();
        double v = 0.0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
        if (r.ec != std::errc() || r.ptr != t.data() + t.size())
            throw std::runtime_error("not a number in column " + name + ": " + t);
        return v;
    }

private:
    std::shared_ptr<const std::map<std::string, std::size_t>> m_columns;
    std::vector<std::string> m_cells;
};

struct CsvTable {
    std::vector<std::string> header;
    std::vector<CsvRow> rows;

    double number(std::size_t row, const std::string& name) const { return rows.at(row).number(name); }
    const std::string& text(std::size_t row, const std::string& name) const { return rows.at(row).text(name); }
};

inline CsvTable readCsv(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    auto split = [](const std::string& l) {
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream is(l);
        while (std::getline(is, cell, ','))
            cells.push_back(cell);
        if (!l.empty() && l.back() == ',')
            cells.emplace_back();
        return cells;
    };
    CsvTable t;
    std::string line;
    if (!std::getline(in, line) || line.empty())
        throw std::runtime_error(path + " has no header line");
    t.header = split(line);
    auto columns = std::make_shared<std::map<std::string, std::size_t>>();
    for (std::size_t i = 0; i < t.header.size(); ++i)
        columns->emplace(t.header[i], i);
    while (std::getline(in, line))
        if (!line.empty())
            t.rows.emplace_back(columns, split(line));
    if (t.rows.empty())
        throw std::runtime_error(path + " has no rows");
    return t;
}

}  // namespace fluidcore::testing
