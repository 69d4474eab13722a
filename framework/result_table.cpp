/*
 * Builds, copies, clears and archives a tree in which tables hold columns of result variables,
 * nodes hold tables, and detailed tables hold further nodes. Saving and loading walk the tree in
 * the same field order, so a change to one side needs the matching change to the other. A node's
 * kind decides which table class loading and copying create, since the table records carry no
 * class mark. Loads read into temporary objects and hand over the contents after the last read, so
 * a read that throws leaves the target as it was.
 */
#include "framework/result_table.h"

#include <algorithm>
#include <utility>

#include "framework/result_archive_detail.h"
#include "platform/archive.h"

namespace framework {

namespace {

// Smallest archive records, for the bound on counts: a column is its value
// kind and a variable record (three empty texts, flag, unit kind, case
// count); a node or a plain table is two empty texts and two int32; a
// detailed table adds its child count.
constexpr std::size_t kColumnMinBytes = 4 + 3 + 1 + 4 + 4;
// Two empty texts take one length byte each, so a node needs 10 bytes; with 100 bytes left, a
// child count of 11 is refused before the loop starts.
constexpr std::size_t kNodeMinBytes = 2 + 4 + 4;
constexpr std::size_t kTableMinBytes = 2 + 4 + 4;
constexpr std::size_t kDetailedTableMinBytes = kTableMinBytes + 4;

// depth: the node level of the record, from 0 (a node's tables share its
// level), so that the bound is the results file's.
void CheckNesting(const platform::ArchiveReader& ar, int depth) {
    // Depths 0 to 63 pass and 64 throws, before the level's own fields are read.
    if (depth >= detail::kMaxResultNesting) {
        throw platform::ArchiveError("result node", ar.offset(),
                                     "nodes nested deeper than " + std::to_string(detail::kMaxResultNesting));
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// CResultTable

CResultTable::CResultTable(CResultTable* linkedTable) : m_linkedTable(linkedTable) {}

CResultTable::~CResultTable() = default;

CResultVariable& CResultTable::AddColumn(std::unique_ptr<CResultVariable> variable) {
    // Read before the move below, which leaves the parameter null. The variable must not be null
    // on entry. The returned reference is to the heap object, so it survives later growth of the
    // column vector.
    const int kind = variable->GetValueKind();
    m_columns.push_back(ResultColumn{std::move(variable), kind});
    return *m_columns.back().variable;
}

int CResultTable::GetCaseCount() const {
    if (m_columns.empty() || !m_columns.front().variable) {
        return 0;
    }
    return m_columns.front().variable->GetCaseCount();
}

bool CResultTable::IsFailedCase(int caseIndex) const {
    // An index outside the case count is not a failed case, nor is anything in a table without
    // columns, for which all_of below would return true.
    if (m_columns.empty() || caseIndex < 0 || caseIndex >= GetCaseCount()) {
        return false;
    }
    return std::all_of(m_columns.begin(), m_columns.end(), [caseIndex](const ResultColumn& column) {
        return !column.variable || column.variable->GetValueCount(caseIndex) == 0;
    });
}

void CResultTable::ClearCase(int caseIndex) {
    for (ResultColumn& column : m_columns) {
        if (column.variable) {
            column.variable->ClearCase(caseIndex);
        }
    }
}

void CResultTable::SaveTablePart(platform::ArchiveWriter& ar) const {
    ar.writeText(m_name);
    ar.writeText(m_title);
    ar.writeInt32(m_kind);
    ar.writeInt32(static_cast<std::int32_t>(m_columns.size()));
    for (const ResultColumn& column : m_columns) {
        ar.writeInt32(column.valueKind);
        column.variable->SaveToArchive(ar);
    }
}

void CResultTable::SaveToArchive(platform::ArchiveWriter& ar) const { SaveTablePart(ar); }

void CResultTable::LoadTablePart(platform::ArchiveReader& ar, CResultTable& into) {
    into.m_name = ar.readText();
    into.m_title = ar.readText();
    into.m_kind = ar.readInt32();
    const int columnCount = detail::ReadArchiveCount(ar, kColumnMinBytes, "column count of a result table");
    for (int i = 0; i < columnCount; ++i) {
        const std::size_t at = ar.offset();
        const std::int32_t valueKind = ar.readInt32();
        std::unique_ptr<CResultVariable> variable = CreateResultVariable(valueKind, std::string());
        if (!variable) {
            throw platform::ArchiveError("value kind of a result column", at,
                                         "unknown value kind " + std::to_string(valueKind));
        }
        variable->LoadFromArchive(ar);
        into.m_columns.push_back(ResultColumn{std::move(variable), valueKind});
    }
}

void CResultTable::TakeTablePart(CResultTable& from) {
    m_name = std::move(from.m_name);
    m_title = std::move(from.m_title);
    m_kind = from.m_kind;
    m_columns = std::move(from.m_columns);
    // Archives hold no link, so the one set before the load is dropped along with the old columns.
    m_linkedTable = nullptr;
}

void CResultTable::LoadFromArchive(platform::ArchiveReader& ar, int depth) {
    CheckNesting(ar, depth);
    CResultTable loaded;
    LoadTablePart(ar, loaded);
    TakeTablePart(loaded);
}

void CResultTable::CopyFrom(const CResultTable& other) {
    // Needed because the loop appends to m_columns: copying a table onto itself would grow the
    // vector being iterated. Existing columns stay, so copying three columns into a table with two
    // gives five.
    if (&other == this) {
        return;
    }
    m_name = other.m_name;
    m_title = other.m_title;
    m_kind = other.m_kind;
    m_linkedTable = other.m_linkedTable;
    for (const ResultColumn& column : other.m_columns) {
        m_columns.push_back(ResultColumn{column.variable ? column.variable->Clone() : nullptr, column.valueKind});
    }
}

// ---------------------------------------------------------------------------
// CDetailedResultTable

CDetailedResultTable::CDetailedResultTable(CResultTable* linkedTable) : CResultTable(linkedTable) {
    SetKind(kGroupNode);
}

CDetailedResultTable::~CDetailedResultTable() = default;

void CDetailedResultTable::SaveToArchive(platform::ArchiveWriter& ar) const {
    SaveTablePart(ar);
    ar.writeInt32(static_cast<std::int32_t>(m_childNodes.size()));
    for (const auto& child : m_childNodes) {
        child->Store(ar);
    }
}

void CDetailedResultTable::LoadFromArchive(platform::ArchiveReader& ar, int depth) {
    CheckNesting(ar, depth);
    CDetailedResultTable loaded;
    LoadTablePart(ar, loaded);
    const int childCount = detail::ReadArchiveCount(ar, kNodeMinBytes, "child count of a detailed result table");
    for (int i = 0; i < childCount; ++i) {
        auto child = std::make_unique<CResultsNode>();
        // Child nodes lie one level below this table, and Load gives its own depth to its tables:
        // a table at depth 0 has child nodes and their tables at 1, and the next child nodes at 2.
        child->Load(ar, depth + 1);
        loaded.m_childNodes.push_back(std::move(child));
    }
    TakeTablePart(loaded);
    m_childNodes = std::move(loaded.m_childNodes);
}

void CDetailedResultTable::SetLinkedTable(CResultTable* table) {
    CResultTable::SetLinkedTable(table);
    for (auto& child : m_childNodes) {
        child->SetLinkedTable(table);
    }
}

void CDetailedResultTable::ClearCase(int caseIndex) {
    CResultTable::ClearCase(caseIndex);
    for (auto& child : m_childNodes) {
        child->ClearCase(caseIndex);
    }
}

void CDetailedResultTable::CopyFrom(const CDetailedResultTable& other) {
    if (&other == this) {
        return;
    }
    CResultTable::CopyFrom(other);
    for (const auto& child : other.m_childNodes) {
        auto copy = std::make_unique<CResultsNode>();
        copy->CopyFrom(*child);
        // The node copy has just taken over the source's link; clearing it here also clears it in
        // the tables below, while this table keeps the link copied by the base call.
        copy->SetLinkedTable(nullptr);
        m_childNodes.push_back(std::move(copy));
    }
}

// ---------------------------------------------------------------------------
// CResultsNode

CResultsNode::CResultsNode(CResultTable* linkedTable) { SetLinkedTable(linkedTable); }

CResultsNode::~CResultsNode() = default;

void CResultsNode::SetLinkedTable(CResultTable* table) {
    m_linkedTable = table;
    for (auto& t : m_tables) {
        t->SetLinkedTable(table);
    }
}

void CResultsNode::ClearCase(int caseIndex) {
    for (auto& table : m_tables) {
        table->ClearCase(caseIndex);
    }
}

void CResultsNode::Store(platform::ArchiveWriter& ar) const {
    ar.writeText(m_name);
    ar.writeText(m_caption);
    ar.writeInt32(m_kind);
    ar.writeInt32(static_cast<std::int32_t>(m_tables.size()));
    for (const auto& table : m_tables) {
        table->SaveToArchive(ar);
    }
}

void CResultsNode::Load(platform::ArchiveReader& ar, int depth) {
    CheckNesting(ar, depth);
    std::string name = ar.readText();
    std::string caption = ar.readText();
    const int kind = ar.readInt32();
    // A detailed table ends with a child count, so its smallest record is 14 bytes instead of 10,
    // and the bound on the count has to follow the kind just read.
    const std::size_t minTableBytes = kind == kGroupNode ? kDetailedTableMinBytes : kTableMinBytes;
    const int tableCount = detail::ReadArchiveCount(ar, minTableBytes, "table count of a result node");
    std::vector<std::unique_ptr<CResultTable>> tables;
    tables.reserve(static_cast<std::size_t>(tableCount));
    for (int i = 0; i < tableCount; ++i) {
        std::unique_ptr<CResultTable> table;
        if (kind == kGroupNode) {
            table = std::make_unique<CDetailedResultTable>();
        } else {
            table = std::make_unique<CResultTable>();
        }
        table->LoadFromArchive(ar, depth);
        tables.push_back(std::move(table));
    }
    m_name = std::move(name);
    m_caption = std::move(caption);
    m_kind = kind;
    // Tables already in the node stay and the loaded ones follow them: two present and three
    // loaded give five.
    for (auto& table : tables) {
        m_tables.push_back(std::move(table));
    }
}

void CResultsNode::CopyTablesFrom(const std::vector<std::unique_ptr<CResultTable>>& tables) {
    // Without this the clear below would destroy the tables about to be copied.
    if (&tables == &m_tables) {
        return;
    }
    m_tables.clear();
    for (const auto& source : tables) {
        // This node's kind decides, not the source table's class: a detailed table copied into a
        // node of another kind becomes a plain table and loses its child nodes.
        if (m_kind == kGroupNode) {
            auto copy = std::make_unique<CDetailedResultTable>();
            // A plain table in a group node gets the table part only: it
            // has no child nodes to copy.
            if (const auto* detailed = dynamic_cast<const CDetailedResultTable*>(source.get())) {
                copy->CopyFrom(*detailed);
            } else {
                copy->CResultTable::CopyFrom(*source);
            }
            m_tables.push_back(std::move(copy));
        } else {
            auto copy = std::make_unique<CResultTable>();
            copy->CopyFrom(*source);
            m_tables.push_back(std::move(copy));
        }
    }
}

void CResultsNode::CopyFrom(const CResultsNode& other) {
    if (&other == this) {
        return;
    }
    m_name = other.m_name;
    m_caption = other.m_caption;
    m_kind = other.m_kind;
    m_linkedTable = other.m_linkedTable;
    // Has to come after m_kind is set, because CopyTablesFrom chooses the table class from it. The
    // copied tables keep the links of their sources.
    CopyTablesFrom(other.m_tables);
}

}  // namespace framework
