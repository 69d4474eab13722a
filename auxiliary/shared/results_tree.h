// The results tree: named sections, their result variables and tables, filled
// case by case (or point by point) by the solver and the property library and
// written at the end as one binary results file.
//
// Positions are 1-based, as the fillers count them. Names and descriptions
// are given as 40-character texts (longer ones are cut to 40) and stored as
// 80 characters: the 40 given, then 40 blanks. Text values are stored as
// exactly 80 characters. Nothing is ever removed or changed once appended.
//
// Binary results file ("<base>.bin"), a plain little-endian byte stream:
//   int32 0, then the root Section.
//   Section:  ztext name, int32 childCount, variableCount, tableCount;
//             per child: int32 position (1, 2, ...) then the child Section;
//             per variable: Header then Values; then every Table.
//   Header:   ztext name, ztext description, int32 type, unitKind, plotFlag.
//   Values:   int32 count, then count reals (type 0), int32 (type 1) or
//             ztexts (type 2).
//   Table:    int32 kind (only when kind > 0), ztext name,
//             int32 subTableCount (only when > 0),
//             when it has lines: int32 M (cells of the last line), then per
//             column j: Header of cell [last line][j], int32 lineCount and the
//             Values of cell [i][j] for every line i; then every sub-table.
//   ztext:    the field without trailing blanks, then one zero byte.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "auxiliary/shared/file_output.h"
#include "auxiliary/shared/fixed_text.h"
#include "platform/archive.h"

namespace auxiliary {

using Name80 = FixedText<80>;

enum ResultType : std::int32_t { kRealResult = 0, kIntegerResult = 1, kTextResult = 2 };

// A section's variable or a table cell: one list of values that grows by one
// value per case. Only the list that matches `type` is filled.
struct ResultsVariable {
    Name80 name = blankText<80>();
    Name80 description = blankText<80>();  // blank for a section's variable
    std::int32_t type = kRealResult;
    std::int32_t unitKind = 0;  // unit category code, carried unchanged to the file
    std::int32_t plotFlag = 0;
    std::vector<double> realValues;
    std::vector<std::int32_t> integerValues;
    std::vector<Name80> textValues;

    std::int32_t valueCount() const;
};

// Numbered lines of cells plus nested sub-tables.
struct ResultsTable {
    Name80 name = blankText<80>();
    std::int32_t kind = 0;  // written to the file only when greater than 0
    std::vector<std::vector<ResultsVariable>> lines;
    std::vector<std::unique_ptr<ResultsTable>> subTables;

    std::int32_t lineCount() const { return static_cast<std::int32_t>(lines.size()); }
    std::int32_t subTableCount() const { return static_cast<std::int32_t>(subTables.size()); }
};

// A section. Children and tables are held by pointer, so a reference to one
// stays valid while its siblings are added.
struct ResultsNode {
    Name80 name = blankText<80>();
    std::int32_t attribute = 0;  // kept in memory, never written
    std::vector<ResultsVariable> variables;
    std::vector<std::unique_ptr<ResultsNode>> children;
    std::vector<std::unique_ptr<ResultsTable>> tables;

    std::int32_t childCount() const { return static_cast<std::int32_t>(children.size()); }
    std::int32_t variableCount() const { return static_cast<std::int32_t>(variables.size()); }
    std::int32_t tableCount() const { return static_cast<std::int32_t>(tables.size()); }
};

// One tree per program (the solver) or per loaded library. The root is named
// "XXXXX" from the start, so a run that ends before its first case still
// writes a readable file. The base name defaults to "Summary".
class ResultsTree {
public:
    ResultsTree();

    // Back to the state of a new tree (root "XXXXX" with nothing under it);
    // the base name stays. For a library that computes one table per call.
    // References to the removed sections and tables become invalid.
    void Clear();

    ResultsNode& Root() { return m_root; }
    const ResultsNode& Root() const { return m_root; }

    // Base of the results file name; the file is the base without trailing
    // blanks followed by ".bin", cut at 100 characters. A relative name is
    // taken from the process's current directory.
    void SetBaseName(std::string_view baseName);
    std::string FileName() const;

    ResultsNode& AddChildNode(std::int32_t attribute, std::string_view name, ResultsNode& parent);
    void AddVariable(std::string_view name, std::int32_t type, std::int32_t unitKind, std::int32_t plotFlag,
                     ResultsNode& node);
    ResultsTable& AddTable(std::int32_t kind, std::string_view name, ResultsNode& node);
    ResultsTable& AddSubTable(std::int32_t kind, std::string_view name, ResultsTable& table);
    // Appends a line without cells; returns its 1-based number.
    std::int32_t AddTableLine(ResultsTable& table);
    // Appends a cell to `line`, which must be the table's last line.
    void AddTableCell(std::int32_t line, std::string_view name, std::string_view description, std::int32_t type,
                      std::int32_t unitKind, std::int32_t plotFlag, ResultsTable& table);
    // Appends to the variable at `position` the one of `real`, `integer` and
    // `text` that matches its type, then increases `position` by 1.
    void AppendVariableValue(std::int32_t& position, double real, std::int32_t integer, std::string_view text,
                             ResultsNode& node);
    // The same for cell [line][cell]; increases `cell` by 1, leaves `line`.
    void AppendTableCellValue(std::int32_t line, std::int32_t& cell, double real, std::int32_t integer,
                              std::string_view text, ResultsTable& table);

    // The whole tree in the binary results file layout.
    std::string Encode() const;
    // Creates (or empties) FileName() and writes Encode() to it. Throws
    // platform::FileError when the file cannot be created or written; the
    // caller decides what that means (the solver stops, the library returns
    // an error code).
    void WriteFile() const;

    // Appends one variable's header and values to `out`, in the file layout.
    static void WriteVariable(const ResultsVariable& variable, platform::ArchiveWriter& out);

private:
    ResultsNode m_root;
    std::string m_baseName = "Summary";
};

}  // namespace auxiliary
