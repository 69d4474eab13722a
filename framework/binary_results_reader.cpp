/*
 * Parses the bytes of a binary results file into the tree of nodes, tables, columns and values of
 * a results set. CResultsSet::ReadTemporaryFile loads the bytes and ReadTemporaryData walks them
 * from front to back, with nodes, tables and columns reading their own parts through one shared
 * BinaryResultsReader. That reader holds the position, the remaining element budget and the
 * nesting depth, so reads must follow the file's field order exactly. Counts are checked against
 * the bytes left before their items are read, and what is built is charged to the budget.
 * Malformed input ends in an exception.
 */
#include "framework/binary_results_reader.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

#include "framework/calyx_exception.h"
#include "framework/result_archive_detail.h"
#include "framework/result_table.h"
#include "framework/results_set.h"
#include "platform/archive.h"
#include "platform/path_case.h"
#include "platform/user_file.h"

namespace framework {

namespace {

// No solver run or property table comes near this size; a larger file is not
// one of ours, and reading it whole could exhaust memory.
constexpr std::size_t kMaxResultsFileBytes = 64u << 20;

// Smallest sizes in a results file, for the bound on counts.
constexpr std::size_t kColumnHeaderMinBytes = 1 + 1 + 4 + 4 + 4;
constexpr std::size_t kFileColumnMinBytes = kColumnHeaderMinBytes + 4;  // header and its count
constexpr std::size_t kFileCaseBlockMinBytes = 4;
// Position, the terminator of an empty name, and three counts: 17 bytes.
constexpr std::size_t kGroupNodeMinBytes = 4 + 1 + 4 + 4 + 4;
constexpr std::size_t kFileDetailedTableMinBytes = 4 + 1 + 4 + 4 + 4;
constexpr std::size_t kLeafNodeMinBytes = 1 + 4;
constexpr std::size_t kFileTableMinBytes = 1 + 4;
// A child is its kind followed by a node. A group node needs at least 17 bytes and a leaf 5, so
// the leaf's size is the bound that holds for both.
constexpr std::size_t kChildMinBytes = 4 + kLeafNodeMinBytes;

// Budget of objects and values per byte of the file. The program's own
// files build at most about two elements per byte (the children of a group
// node copied into its one table); the factor leaves room for other shapes
// while a file cannot make the reader allocate without bound.
constexpr std::size_t kElementsPerByte = 16;
// Added to every budget, so a small file is not held to its size alone: 100 bytes get 1600 + 65536
// elements.
constexpr std::size_t kMinimumBudget = 1 << 16;

// An empty text still takes its terminator, so the result is at least 1 and callers can divide by
// it.
std::size_t ValueMinBytes(int valueType) {
    switch (valueType) {
        case kRealResult:
            return 8;
        case kIntegerResult:
            return 4;
        default:
            return 1;
    }
}

// Objects and values of a subtree, as the reader charges them.
std::size_t CountElements(const CResultsNode& node);

// Has to add up as the reading methods charge: 1 for a column, 1 for each case and 1 for each
// value. The 1 + 2n of ReadDetailedColumn is the same sum for n cases of one value. Child nodes
// are counted through the overload below, which calls back here.
std::size_t CountElements(const CResultTable& table) {
    std::size_t count = 1;
    for (const ResultColumn& column : table.GetColumns()) {
        const CResultVariable& variable = *column.variable;
        count += 1 + static_cast<std::size_t>(variable.GetCaseCount());
        for (int i = 0; i < variable.GetCaseCount(); ++i) {
            count += static_cast<std::size_t>(variable.GetValueCount(i));
        }
    }
    if (const auto* detailed = dynamic_cast<const CDetailedResultTable*>(&table)) {
        for (const auto& child : detailed->GetChildNodes()) {
            count += CountElements(*child);
        }
    }
    return count;
}

std::size_t CountElements(const CResultsNode& node) {
    std::size_t count = 1;
    for (const auto& table : node.GetTables()) {
        count += CountElements(*table);
    }
    return count;
}

// Checks a count that was read earlier than the items it counts.
void CheckCount(const BinaryResultsReader& file, std::int32_t count, std::size_t minBytesPerItem) {
    // Dividing the bytes left avoids the overflow that multiplying the count could cause. With 90
    // bytes left and 9 for a child, 10 children pass and 11 fail.
    if (count < 0 || static_cast<std::size_t>(count) > file.Remaining() / minBytesPerItem) {
        BinaryResultsReader::Fail();
    }
}

struct ColumnHeader {
    std::string name;
    std::string description;
    int valueType = 0;
    int unitKind = 0;
    bool plottable = false;
};

// Reads the fields in file order. An unknown value type throws here, so for later calls the
// default branches of ValueMinBytes and ReadValue stand for text only.
ColumnHeader ReadColumnHeader(BinaryResultsReader& file) {
    ColumnHeader header;
    header.name = file.ReadText();
    header.description = file.ReadText();
    header.valueType = file.ReadInt32();
    header.unitKind = file.ReadInt32();
    header.plottable = file.ReadInt32() != 0;
    if (header.valueType != kRealResult && header.valueType != kIntegerResult && header.valueType != kTextResult) {
        // No variable can hold the values that follow, nor can they be sized.
        BinaryResultsReader::Fail();
    }
    return header;
}

std::unique_ptr<CResultVariable> MakeVariable(const ColumnHeader& header) {
    return CreateResultVariable(header.valueType, header.name, header.description, header.name, header.plottable,
                                header.unitKind);
}

// Reads one value of the variable's kind and hands it to `add`.
template <typename AddReal, typename AddInteger, typename AddText>
void ReadValue(BinaryResultsReader& file, int valueType, AddReal addReal, AddInteger addInteger, AddText addText) {
    switch (valueType) {
        case kRealResult:
            addReal(file.ReadDouble());
            break;
        case kIntegerResult:
            addInteger(file.ReadInt32());
            break;
        default:
            addText(file.ReadText());
            break;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Zero-terminated texts from a stream

std::string ReadZeroTerminatedString(std::FILE* file) {
    std::string text;
    for (;;) {
        // Kept as an int so that byte 0xFF is not taken for EOF. The zero is appended before it is
        // tested, so the result includes it: "ab" comes back with size 3.
        const int c = std::fgetc(file);
        if (c == EOF) {
            throw CCalyxFileException(kResultsFileEnded, file);
        }
        text.push_back(static_cast<char>(c));
        if (c == 0) {
            return text;
        }
    }
}

// ---------------------------------------------------------------------------
// BinaryResultsReader

BinaryResultsReader::BinaryResultsReader(std::string_view data) : m_archive(data) {
    // Keeps the multiplication from wrapping; where it would, only the minimum budget remains.
    const std::size_t perByte = data.size() > std::numeric_limits<std::size_t>::max() / kElementsPerByte
                                    ? 0
                                    : data.size() * kElementsPerByte;
    m_budget = perByte + kMinimumBudget;
}

// Truncated data, bad counts, an exhausted budget and too deep nesting all end here and look the
// same to the caller. It always throws, so value-returning readers may end in a call to it.
void BinaryResultsReader::Fail() { throw CCalyxFileException(kResultsFileEnded, nullptr); }

std::int32_t BinaryResultsReader::ReadInt32() {
    try {
        return m_archive.readInt32();
    } catch (const platform::ArchiveError&) {
        Fail();
    }
}

double BinaryResultsReader::ReadDouble() {
    try {
        return m_archive.readDouble();
    } catch (const platform::ArchiveError&) {
        Fail();
    }
}

std::string BinaryResultsReader::ReadZeroTerminatedString() { return ReadText() + '\0'; }

std::string BinaryResultsReader::ReadText() {
    try {
        return m_archive.readZeroTerminatedText();
    } catch (const platform::ArchiveError&) {
        Fail();
    }
}

int BinaryResultsReader::ReadCount(std::size_t minBytesPerItem) {
    // Despite its name, this copy marks the place before the count, and a refused count puts the
    // reader back there before throwing. The bound uses the bytes after the count: 100 left at 8
    // for a double allow at most 12.
    platform::ArchiveReader ahead = m_archive;
    const std::int32_t count = ReadInt32();
    if (count < 0 || static_cast<std::size_t>(count) > Remaining() / minBytesPerItem) {
        m_archive = ahead;
        Fail();
    }
    return count;
}

void BinaryResultsReader::Charge(std::size_t elements) {
    // Compared first because the arithmetic is unsigned: subtracting past zero would wrap to a
    // huge budget.
    if (elements > m_budget) {
        Fail();
    }
    m_budget -= elements;
}

void BinaryResultsReader::Enter() {
    // Groups and their tables can hold further nodes, so reading recurses and this limit bounds
    // the stack. A refused call leaves the depth unchanged.
    if (m_depth >= detail::kMaxResultNesting) {
        Fail();
    }
    ++m_depth;
}

// ---------------------------------------------------------------------------
// Tables

void CResultTable::ReadDetailedColumn(BinaryResultsReader& file) {
    // One count, then one value for each case. A value costs 2, for the case and for the value in
    // it, so 10 values are charged 21 with the column itself.
    const ColumnHeader header = ReadColumnHeader(file);
    const int valueCount = file.ReadCount(ValueMinBytes(header.valueType));
    file.Charge(1 + 2 * static_cast<std::size_t>(valueCount));
    CResultVariable& variable = AddColumn(MakeVariable(header));
    for (int i = 0; i < valueCount; ++i) {
        ReadValue(
            file, header.valueType, [&](double v) { static_cast<CRealResultVariable&>(variable).AddCase(v); },
            [&](int v) { static_cast<CIntegerResultVariable&>(variable).AddCase(v); },
            [&](const std::string& v) { static_cast<CStringResultVariable&>(variable).AddCase(v); });
    }
}

// Each case brings its own value count here. The cases are created before the loop because
// AppendValue addresses them by index. Three cases of 5 values are charged 1 + 3 + 15 = 19.
void CResultTable::ReadCaseColumn(BinaryResultsReader& file) {
    const ColumnHeader header = ReadColumnHeader(file);
    const int caseCount = file.ReadCount(kFileCaseBlockMinBytes);
    file.Charge(1 + static_cast<std::size_t>(caseCount));
    CResultVariable& variable = AddColumn(MakeVariable(header));
    variable.SetCaseCount(caseCount);
    for (int k = 0; k < caseCount; ++k) {
        const int valueCount = file.ReadCount(ValueMinBytes(header.valueType));
        file.Charge(static_cast<std::size_t>(valueCount));
        for (int j = 0; j < valueCount; ++j) {
            ReadValue(
                file, header.valueType,
                [&](double v) { static_cast<CRealResultVariable&>(variable).AppendValue(k, v); },
                [&](int v) { static_cast<CIntegerResultVariable&>(variable).AppendValue(k, v); },
                [&](const std::string& v) { static_cast<CStringResultVariable&>(variable).AppendValue(k, v); });
        }
    }
}

void CResultTable::ReadFromFile(BinaryResultsReader& file) {
    file.Charge(1);
    const std::string name = file.ReadText();
    const int columnCount = file.ReadCount(kFileColumnMinBytes);
    ReadBody(file, name, columnCount);
}

void CResultTable::ReadBody(BinaryResultsReader& file, const std::string& name, int columnCount) {
    // The kind must be set before reading, as ReadLeafFromFile does. With another kind the columns
    // stay unread and the position remains in front of them, so whatever is read next would start
    // in the wrong place.
    if (m_kind != kCycleSummaryNode && m_kind != kDetailedExchangerNode) {
        return;
    }
    m_name = name;
    m_title = name;
    for (int i = 0; i < columnCount; ++i) {
        ReadCaseColumn(file);
    }
}

void CDetailedResultTable::ReadFromFile(BinaryResultsReader& file) {
    file.Charge(1);
    file.ReadInt32();  // position
    const std::string name = file.ReadText();
    file.ReadInt32();  // reserved
    const std::int32_t columnCount = file.ReadInt32();
    const std::int32_t childCount = file.ReadInt32();
    // Checked only after both counts are read, so that the bytes left are those of the columns and
    // children alone.
    CheckCount(file, columnCount, kFileColumnMinBytes);
    CheckCount(file, childCount, kChildMinBytes);
    ReadDetailedBody(file, name, columnCount, childCount);
}

// Columns come before children in the file. A group node's implicit table is given 0 children
// because the group reads them itself.
void CDetailedResultTable::ReadDetailedBody(BinaryResultsReader& file, const std::string& name, int columnCount,
                                            int childCount) {
    SetName(name);
    SetTitle(name);
    for (int i = 0; i < columnCount; ++i) {
        ReadDetailedColumn(file);
    }
    for (int i = 0; i < childCount; ++i) {
        const int childKind = file.ReadInt32();
        m_childNodes.push_back(std::make_unique<CResultsNode>(GetLinkedTable()));
        CResultsNode& child = *m_childNodes.back();
        // ReadFromFile picks the layout by the kind, so it has to be set first.
        child.SetKind(childKind);
        child.ReadFromFile(file);
    }
}

// ---------------------------------------------------------------------------
// Nodes

void CResultsNode::ReadFromFile(BinaryResultsReader& file) {
    if (m_kind == kGroupNode) {
        ReadGroupFromFile(file);
        return;
    }
    // Any kind but the group and the cycle summary, unknown numbers included, is read as a
    // detailed exchanger leaf.
    if (m_kind != kCycleSummaryNode) {
        m_kind = kDetailedExchangerNode;
    }
    ReadLeafFromFile(file);
}

void CResultsNode::ReadLeafFromFile(BinaryResultsReader& file) {
    ResultsNestingScope scope(file);
    file.Charge(1);
    m_name = file.ReadText();
    m_caption = m_name;
    const int tableCount = file.ReadCount(kFileTableMinBytes);
    for (int i = 0; i < tableCount; ++i) {
        m_tables.push_back(std::make_unique<CResultTable>(m_linkedTable));
        CResultTable& table = *m_tables.back();
        table.SetKind(m_kind);
        table.ReadFromFile(file);
    }
}

void CResultsNode::ReadGroupFromFile(BinaryResultsReader& file) {
    ResultsNestingScope scope(file);
    file.Charge(1);
    file.ReadInt32();  // position
    m_name = file.ReadText();
    m_caption = m_name;
    const std::int32_t tableCount = file.ReadInt32();
    const std::int32_t columnCount = file.ReadInt32();
    const std::int32_t childCount = file.ReadInt32();
    m_tables.clear();

    // Without tables of its own the node holds columns directly, and they go into one implicit
    // table under the node's name. Otherwise each table carries its own column count, and the
    // node's columnCount is not used.
    if (tableCount <= 0) {
        CheckCount(file, columnCount, kFileColumnMinBytes);
        CheckCount(file, childCount, kChildMinBytes);
        file.Charge(1);
        auto table = std::make_unique<CDetailedResultTable>(m_linkedTable);
        CDetailedResultTable& implicit = *table;
        m_tables.push_back(std::move(table));
        implicit.ReadDetailedBody(file, m_name, columnCount, 0);
    } else {
        CheckCount(file, tableCount, kFileDetailedTableMinBytes);
        CheckCount(file, childCount, kChildMinBytes);
        for (int i = 0; i < tableCount; ++i) {
            m_tables.push_back(std::make_unique<CDetailedResultTable>(m_linkedTable));
            m_tables.back()->ReadFromFile(file);
        }
    }

    // Read once, after the tables, into a local list; the tables get copies and these originals
    // are freed on return.
    std::vector<std::unique_ptr<CResultsNode>> children;
    for (int i = 0; i < childCount; ++i) {
        const int childKind = file.ReadInt32();
        children.push_back(std::make_unique<CResultsNode>(m_linkedTable));
        CResultsNode& child = *children.back();
        child.SetKind(childKind);
        child.ReadFromFile(file);
    }
    if (children.empty()) {
        return;
    }

    // The node's children belong to every table that brought none of its own.
    std::size_t childElements = 0;
    for (const auto& child : children) {
        childElements += CountElements(*child);
    }
    for (auto& table : m_tables) {
        auto& detailed = static_cast<CDetailedResultTable&>(*table);
        if (detailed.GetChildNodeCount() > 0) {
            continue;
        }
        // Copies use memory without using up bytes of the file, so each table pays again: 3 tables
        // without children and a subtree of 500 elements cost 1500 more. The charge comes before
        // the copying, so a refusal allocates nothing for that table.
        file.Charge(childElements);
        for (const auto& child : children) {
            auto copy = std::make_unique<CResultsNode>();
            copy->CopyFrom(*child);
            detailed.GetChildNodes().push_back(std::move(copy));
        }
    }
}

// ---------------------------------------------------------------------------
// Results set

void CResultsSet::ReadTemporaryData(std::string_view data) {
    BinaryResultsReader file(data);
    file.ReadInt32();  // header word
    std::string title = file.ReadText();
    const std::int32_t nodeCount = file.ReadInt32();
    file.ReadInt32();  // reserved
    file.ReadInt32();  // reserved
    CheckCount(file, nodeCount, kGroupNodeMinBytes);

    // Nodes gather in a local list and reach the set only after the end check, so a failed read
    // leaves its name, title and nodes as they were.
    std::vector<std::unique_ptr<CResultsNode>> nodes;
    for (int i = 0; i < nodeCount; ++i) {
        nodes.push_back(std::make_unique<CResultsNode>(m_inputsTable.get()));
        CResultsNode& node = *nodes.back();
        node.SetKind(kGroupNode);
        node.ReadFromFile(file);
    }
    if (!file.AtEnd()) {
        throw CCalyxFileException(kResultsFileTooLong, nullptr);
    }

    m_name = title;
    m_title = std::move(title);
    // Appended to the nodes the set already has; nothing is cleared.
    for (auto& node : nodes) {
        m_nodes.push_back(std::move(node));
    }
}

void CResultsSet::ReadTemporaryFile(const std::string& path) {
    const std::filesystem::path requested(path);
    std::filesystem::path base = requested.parent_path();
    // A bare file name has no parent path, so the lookup runs in the current directory.
    if (base.empty()) {
        base = ".";
    }
    const std::optional<std::filesystem::path> found =
        platform::resolvePathIgnoringCase(base, requested.filename().string());
    const platform::UserFile file =
        found ? platform::readUserFile(*found, kMaxResultsFileBytes) : platform::UserFile{};
    // Tested before wasRead, so an oversized file gets its own error and not the one for a file
    // that cannot be opened.
    if (file.outcome == platform::UserFileOutcome::tooLarge) {
        throw CCalyxFileException(kResultsFileTooLong, nullptr);
    }
    if (!file.wasRead()) {
        throw CCalyxException(kResultsFileOpenFailed, kCodeWarning);
    }
    ReadTemporaryData(file.bytes);
}

}  // namespace framework
