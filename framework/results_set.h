#pragma once

// The results of one calculation: a name, a title, the top-level result
// nodes and, for a parametric run, an inputs table (one result variable per
// varied input, one case per calculated case) that the case grids show under
// the results.
//
// Every link of a node or table of the set points to the set's own inputs
// table or is absent, never to a table that another set owns.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/result_table.h"

namespace platform {
class ArchiveReader;
class ArchiveWriter;
}  // namespace platform

namespace framework {

class CResultsSet {
public:
    CResultsSet();
    virtual ~CResultsSet();

    CResultsSet(const CResultsSet&) = delete;
    CResultsSet& operator=(const CResultsSet&) = delete;

    // Deletes the nodes and empties name and title; the inputs table stays.
    void Clear();

    void SetName(const std::string& name) { m_name = name; }
    std::string GetName() const { return m_name; }
    std::string GetTitle() const { return m_title; }
    std::vector<std::unique_ptr<CResultsNode>>& GetNodes() { return m_nodes; }
    const std::vector<std::unique_ptr<CResultsNode>>& GetNodes() const { return m_nodes; }

    // Cases of the first column of the first table of the first node; 0 when
    // any of them is missing.
    int GetCaseCount() const;
    // Whether the first table of the first node holds no value in the case
    // (CResultTable::IsFailedCase): a case the solver failed in.
    bool IsFailedCase(int caseIndex) const;
    // Drops every value of the case in every node, table and nested node, so
    // that it reads as failed everywhere; the inputs table keeps the case's
    // inputs.
    void ClearCase(int caseIndex);

    CDetailedResultTable* GetInputsTable() const { return m_inputsTable.get(); }
    // Replaces the inputs table by a deep copy of `table` (none for null; the
    // caller keeps its table) and links every node to it.
    void SetInputsTable(const CDetailedResultTable* table);

    // CopyFrom, then SetInputsTable(other's): an exact copy that owns its
    // inputs table and links to it.
    void Assign(const CResultsSet& other);
    // Name and title of other, and copies of its nodes appended to the own
    // (linked to this set's own inputs table, or unlinked without one).
    virtual void CopyFrom(const CResultsSet& other);

    // Archive record: name, title, int32 inputs flag (1 with an inputs
    // table, then its record), int32 node count and the node records.
    void Store(platform::ArchiveWriter& ar) const;
    // Reads the record, which must end the archive. Any failure (short or
    // damaged data, or bytes after the record) throws platform::ArchiveError
    // and leaves the set as it was. On success name and title are replaced,
    // the inputs table is replaced (or removed for a flag other than 1), the
    // loaded nodes are appended without links, and nodes already held lose
    // their links when the inputs table goes.
    void Load(platform::ArchiveReader& ar);

    // Reads a binary results file (see binary_results_reader.h). The name is
    // looked up without regard to case when no entry has it exactly (the
    // solver writes "Summary.bin", the program reads "summary.bin"). On
    // success the set's name and title become the file's title and the
    // file's nodes (kind 0) are appended, linked to the current inputs
    // table. Failures throw CCalyxException kResultsFileOpenFailed (not the
    // file form) when the file cannot be opened, CCalyxFileException
    // kResultsFileEnded when the data ends early or is malformed, and
    // CCalyxFileException kResultsFileTooLong when bytes follow the last
    // node; a failed read leaves the set as it was.
    void ReadTemporaryFile(const std::string& path);
    // The same for the contents of a file already in memory.
    void ReadTemporaryData(std::string_view data);

private:
    std::string m_name;
    std::string m_title;
    std::vector<std::unique_ptr<CResultsNode>> m_nodes;
    std::unique_ptr<CDetailedResultTable> m_inputsTable;
};

}  // namespace framework
