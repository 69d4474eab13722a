#pragma once

// Result tables and result nodes: the tree of calculated results. A results
// set holds nodes, a node holds tables, a table holds result variables as its
// columns.
//
// Node kinds: 0 a group (one section of results; its tables are detailed
// tables, which may hold child nodes with per-case detail), 1 a cycle summary
// (one plain table per state point), 2 a detailed exchanger (plain tables).
//
// A table may point to a linked table owned elsewhere (the inputs table of a
// parametric run), whose rows the case grid shows under the table's own.
// Links are never owned, never stored in archives and never followed for
// deletion.
//
// Grid operations write through the ResultGrid interface; the texts come
// from the variables with the unit systems passed in (the current ones of
// framework/context.h by default). They never read or write outside the
// grid or the data: a case, table or row that an operation expects but the
// data lacks is shown as "-" or left out.

#include <memory>
#include <string>
#include <vector>

#include "framework/context.h"
#include "framework/result_grid.h"
#include "framework/result_variable.h"
#include "framework/unit_systems.h"

namespace platform {
class ArchiveReader;
class ArchiveWriter;
}  // namespace platform

namespace framework {

class BinaryResultsReader;
class CResultsNode;

inline constexpr int kGroupNode = 0;
inline constexpr int kCycleSummaryNode = 1;
inline constexpr int kDetailedExchangerNode = 2;

// Number of state points that the summary grid of a cycle shows.
inline constexpr int kStatePointCount = 11;

// One column of a table: the variable (owned, never null) and its value kind,
// which is the variable's.
struct ResultColumn {
    std::unique_ptr<CResultVariable> variable;
    int valueKind = kRealResult;
};

class CResultTable {
public:
    explicit CResultTable(CResultTable* linkedTable = nullptr);
    virtual ~CResultTable();

    CResultTable(const CResultTable&) = delete;
    CResultTable& operator=(const CResultTable&) = delete;

    std::vector<ResultColumn>& GetColumns() { return m_columns; }
    const std::vector<ResultColumn>& GetColumns() const { return m_columns; }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    // Appends a column holding the variable; its kind is the variable's.
    CResultVariable& AddColumn(std::unique_ptr<CResultVariable> variable);
    // The case count of the first column's variable; 0 without columns.
    int GetCaseCount() const;
    // A failed case: the table has columns and none holds a value in case
    // caseIndex. The solver stores a case whose property calls failed like
    // any other; the program drops its values (ClearCase), so that no
    // number of it is ever shown, plotted or saved as a result.
    bool IsFailedCase(int caseIndex) const;
    // Drops every value of the case in each column (and, for a detailed
    // table, in its child nodes).
    virtual void ClearCase(int caseIndex);

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    CResultTable* GetLinkedTable() const { return m_linkedTable; }
    // The link of this table and of everything nested in it (a detailed
    // table's child nodes and their tables, at every depth).
    virtual void SetLinkedTable(CResultTable* table) { m_linkedTable = table; }
    std::string GetName() const { return m_name; }
    std::string GetTitle() const { return m_title; }
    void SetName(const std::string& name) { m_name = name; }
    void SetTitle(const std::string& title) { m_title = title; }

    // Binary results file: name and column count, then ReadBody.
    virtual void ReadFromFile(BinaryResultsReader& file);
    // For kinds 1 and 2: name and title from `name`, then columnCount columns
    // of case blocks. Any other kind reads nothing.
    virtual void ReadBody(BinaryResultsReader& file, const std::string& name, int columnCount);

    // Archive record: name, title, kind, column count, then per column its
    // value kind and the variable's record. A value kind other than 0, 1 or
    // 2 is refused (platform::ArchiveError): the record after it cannot be
    // sized. The loaded table has no link. A failed load changes nothing.
    // depth is the record's nesting level, for the bound on nesting.
    virtual void LoadFromArchive(platform::ArchiveReader& ar, int depth = 0);
    virtual void SaveToArchive(platform::ArchiveWriter& ar) const;
    // Name, title, kind and link of other, and deep copies of its columns
    // appended to the own. A detailed table copied through this copies the
    // table part only.
    virtual void CopyFrom(const CResultTable& other);

    // Properties grid: three columns "Properties", "Units" and one value
    // column, one row per variable under a header row.
    void SetupPropertiesGrid(ResultGrid& grid) const;
    // Label and unit of variable r-1 in rows r = 1 .. Rows-1, on button face.
    void FillPropertiesColumns(ResultGrid& grid, const CUnitSystems& units = CurrentUnitSystems()) const;
    // In grid columns firstColumn .. firstColumn+columnCount-1: the title in
    // row 0 and each variable's first value of case caseIndex (or "-") below.
    void FillCaseValues(ResultGrid& grid, int firstColumn, int caseIndex, int columnCount,
                        const CUnitSystems& units = CurrentUnitSystems()) const;
    // The labels of the plottable variables, in column order.
    void FillComboBox(ResultComboBox& combo) const;
    // Case grid: one row per variable (label, unit, first value of every case);
    // the header of a failed case reads "Case n (failed)".
    void SetupCaseGrid(ResultGrid& grid) const;
    void FillCaseGrid(ResultGrid& grid, int firstRow, const CUnitSystems& units = CurrentUnitSystems()) const;
    void AutoSizeCaseGridColumns(ResultGrid& grid) const;
    // The whole case grid, with the linked table's rows under a separator
    // row. Does nothing for a table without columns.
    void ShowCasesInGrid(ResultGrid& grid, const CUnitSystems& units = CurrentUnitSystems()) const;
    // One row per case, one column per value position (the profile of a
    // quantity along an exchanger).
    static void ShowVariableInGrid(ResultGrid& grid, const CResultVariable& variable,
                                   const CUnitSystems& units = CurrentUnitSystems());

protected:
    // Reads the table part of the record into `into` (a fresh table) without
    // touching this one.
    static void LoadTablePart(platform::ArchiveReader& ar, CResultTable& into);
    void SaveTablePart(platform::ArchiveWriter& ar) const;
    // Takes over name, title, kind and columns of `from`.
    void TakeTablePart(CResultTable& from);
    // Reads one column of case blocks (leaf tables of a results file).
    void ReadCaseColumn(BinaryResultsReader& file);
    // Reads one column of one value per case (detailed tables).
    void ReadDetailedColumn(BinaryResultsReader& file);

private:
    std::string m_name;
    std::string m_title;
    int m_kind = 0;
    CResultTable* m_linkedTable = nullptr;
    std::vector<ResultColumn> m_columns;
};

class CDetailedResultTable : public CResultTable {
public:
    explicit CDetailedResultTable(CResultTable* linkedTable = nullptr);
    ~CDetailedResultTable() override;

    std::vector<std::unique_ptr<CResultsNode>>& GetChildNodes() { return m_childNodes; }
    const std::vector<std::unique_ptr<CResultsNode>>& GetChildNodes() const { return m_childNodes; }
    int GetChildNodeCount() const { return static_cast<int>(m_childNodes.size()); }

    // Position word, name, reserved word, column count and child count, then
    // ReadDetailedBody.
    void ReadFromFile(BinaryResultsReader& file) override;
    // Name and title from `name`, columnCount columns of one value per case,
    // then childCount child nodes (each: kind, then the node).
    void ReadDetailedBody(BinaryResultsReader& file, const std::string& name, int columnCount, int childCount);

    // The table record, then the child count and the child nodes' records.
    void LoadFromArchive(platform::ArchiveReader& ar, int depth = 0) override;
    void SaveToArchive(platform::ArchiveWriter& ar) const override;

    using CResultTable::CopyFrom;
    // The table part, then deep copies of the child nodes (without link).
    void CopyFrom(const CDetailedResultTable& other);

    // The own link and the child nodes' (which hand it to their tables).
    void SetLinkedTable(CResultTable* table) override;
    void ClearCase(int caseIndex) override;

private:
    std::vector<std::unique_ptr<CResultsNode>> m_childNodes;
};

class CResultsNode {
public:
    explicit CResultsNode(CResultTable* linkedTable = nullptr);
    ~CResultsNode();

    CResultsNode(const CResultsNode&) = delete;
    CResultsNode& operator=(const CResultsNode&) = delete;

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    int GetTableCount() const { return static_cast<int>(m_tables.size()); }
    std::vector<std::unique_ptr<CResultTable>>& GetTables() { return m_tables; }
    const std::vector<std::unique_ptr<CResultTable>>& GetTables() const { return m_tables; }
    std::string GetName() const { return m_name; }
    std::string GetCaption() const { return m_caption; }
    void SetName(const std::string& name) { m_name = name; }
    void SetCaption(const std::string& caption) { m_caption = caption; }

    CResultTable* GetLinkedTable() const { return m_linkedTable; }
    // Stores the link and hands it to every table of the node.
    void SetLinkedTable(CResultTable* table);

    // Archive record: name, caption, kind, table count, then each table's
    // record (detailed tables in a kind-0 node). A failed load changes nothing.
    void Store(platform::ArchiveWriter& ar) const;
    void Load(platform::ArchiveReader& ar, int depth = 0);
    // Drops every value of the case in each table.
    void ClearCase(int caseIndex);
    // Replaces the tables by deep copies (detailed tables in a kind-0 node).
    void CopyTablesFrom(const std::vector<std::unique_ptr<CResultTable>>& tables);
    // Name, caption, kind and link (shared, not copied) of other, then its tables.
    void CopyFrom(const CResultsNode& other);

    // Binary results file: a group node for kind 0, a leaf node for kind 1;
    // any other kind becomes 2 and reads a leaf node.
    void ReadFromFile(BinaryResultsReader& file);
    void ReadLeafFromFile(BinaryResultsReader& file);

    // Header of the state-point grid: "Properties", "Units" and one column
    // per table, one row per variable of the first table.
    void SetupGridHeader(ResultGrid& grid) const;
    // The state points of one case side by side: one column per table (at
    // most eleven), one row per property.
    void FillStatePointGrid(ResultGrid& grid, int caseIndex,
                            const CUnitSystems& units = CurrentUnitSystems()) const;

private:
    void ReadGroupFromFile(BinaryResultsReader& file);

    std::string m_name;
    std::string m_caption;
    int m_kind = kGroupNode;
    std::vector<std::unique_ptr<CResultTable>> m_tables;
    CResultTable* m_linkedTable = nullptr;
};

// RowHeight of every row of the grid.
void SetGridRowHeights(int height, ResultGrid& grid);
// For columns firstColumn .. lastColumn-1 (and below Cols): the alignment,
// and the width extraWidth + 100 twips per character of the longest text
// (10 characters when the longest has at most one).
void AutoSizeGridColumns(int firstColumn, int lastColumn, int extraWidth, short alignment, ResultGrid& grid);

}  // namespace framework
