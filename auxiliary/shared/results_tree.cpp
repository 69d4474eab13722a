/*
 * Builds a tree of named result nodes in memory and turns it into one binary block for a file.
 * Callers add child nodes, variables and tables, then append values through 1-based positions that
 * the append methods advance. Encode walks the tree depth first from the root, writing counts
 * ahead of most lists. A variable's type picks which of its three value lists is filled, counted
 * and written, so those switches have to agree.
 */
#include "auxiliary/shared/results_tree.h"

#include <stdexcept>

namespace auxiliary {
namespace {

// A fixed-length field as the file stores it: without its trailing blanks,
// then one zero byte.
void writeField(platform::ArchiveWriter& out, std::string_view field) {
    out.writeZeroTerminatedText(trimRight(field));
}

// A name given as 40 characters and stored as 80: the 40, then 40 blanks.
Name80 storedName(std::string_view name) {
    const FixedText<40> given = fixedText<40>(name);
    return fixedText<80>(view(given));
}

// Turns a 1-based position into an element and throws std::out_of_range with the valid range
// otherwise. Position 0 would pass the size test, so the first test has to catch it before the
// subtraction wraps round.
template <typename T>
T& at(std::vector<T>& items, std::int32_t position, const char* what) {
    if (position < 1 || static_cast<std::size_t>(position) > items.size()) {
        throw std::out_of_range(std::string(what) + " position " + std::to_string(position) + " is outside 1.." +
                                std::to_string(items.size()));
    }
    return items[static_cast<std::size_t>(position) - 1];
}

// The switches on type treat whatever is neither real nor integer as text, so an unknown type has
// to be stopped here, before a variable is built.
void checkType(std::int32_t type) {
    if (type != kRealResult && type != kIntegerResult && type != kTextResult) {
        throw std::invalid_argument("result type " + std::to_string(type) + " is not 0, 1 or 2");
    }
}

ResultsVariable makeVariable(std::string_view name, std::string_view description, std::int32_t type,
                             std::int32_t unitKind, std::int32_t plotFlag) {
    checkType(type);
    ResultsVariable variable;
    variable.name = storedName(name);
    variable.description = storedName(description);
    variable.type = type;
    variable.unitKind = unitKind;
    variable.plotFlag = plotFlag;
    return variable;
}

// Callers pass all three forms of a value; the variable's type decides which one is kept and the
// other two are ignored. Texts are held at a fixed width of 80.
void appendValue(ResultsVariable& variable, double real, std::int32_t integer, std::string_view text) {
    switch (variable.type) {
        case kRealResult:
            variable.realValues.push_back(real);
            break;
        case kIntegerResult:
            variable.integerValues.push_back(integer);
            break;
        default:
            variable.textValues.push_back(fixedText<80>(text));
            break;
    }
}

void writeHeader(const ResultsVariable& variable, platform::ArchiveWriter& out) {
    writeField(out, view(variable.name));
    writeField(out, view(variable.description));
    out.writeInt32(variable.type);
    out.writeInt32(variable.unitKind);
    out.writeInt32(variable.plotFlag);
}

// The count comes first, even when it is 0, and the values follow in the order they were appended.
// Numbers are written as they are, texts as trimmed, zero-terminated fields.
void writeValues(const ResultsVariable& variable, platform::ArchiveWriter& out) {
    out.writeInt32(variable.valueCount());
    switch (variable.type) {
        case kRealResult:
            for (double value : variable.realValues) {
                out.writeDouble(value);
            }
            break;
        case kIntegerResult:
            for (std::int32_t value : variable.integerValues) {
                out.writeInt32(value);
            }
            break;
        default:
            for (const Name80& value : variable.textValues) {
                writeField(out, view(value));
            }
            break;
    }
}

void writeTable(const ResultsTable& table, platform::ArchiveWriter& out) {
    // The kind is written only when positive; with kind 0 the table's data starts directly with
    // its name. The sub-table count below is likewise left out when there are none.
    if (table.kind > 0) {
        out.writeInt32(table.kind);
    }
    writeField(out, view(table.name));
    if (table.subTableCount() > 0) {
        out.writeInt32(table.subTableCount());
    }
    if (!table.lines.empty()) {
        // Column by column; each column takes its name and attributes from
        // the last line. A cell that an earlier line lacks has no values.
        const auto& lastLine = table.lines.back();
        out.writeInt32(static_cast<std::int32_t>(lastLine.size()));
        for (std::size_t column = 0; column < lastLine.size(); ++column) {
            writeHeader(lastLine[column], out);
            // For example, with two lines of 2 and 3 cells, column 3 is written as its header, the
            // line count 2, a 0 for the first line, then the count and values of the second line's
            // cell.
            out.writeInt32(table.lineCount());
            for (const auto& line : table.lines) {
                if (column < line.size()) {
                    writeValues(line[column], out);
                } else {
                    out.writeInt32(0);
                }
            }
        }
    }
    // Sub-tables come after the table's own columns, each complete with its own sub-tables before
    // the next begins.
    for (const auto& subTable : table.subTables) {
        writeTable(*subTable, out);
    }
}

// All three counts precede the contents. A node with 2 children and 1 variable gives its name, 2,
// 1, 0, then 1 and the first child's whole section, 2 and the second child's, and last the
// variable.
void writeSection(const ResultsNode& node, platform::ArchiveWriter& out) {
    writeField(out, view(node.name));
    out.writeInt32(node.childCount());
    out.writeInt32(node.variableCount());
    out.writeInt32(node.tableCount());
    std::int32_t position = 1;
    for (const auto& child : node.children) {
        out.writeInt32(position++);
        writeSection(*child, out);
    }
    for (const ResultsVariable& variable : node.variables) {
        ResultsTree::WriteVariable(variable, out);
    }
    for (const auto& table : node.tables) {
        writeTable(*table, out);
    }
}

}  // namespace

// Has to pick the same list as appendValue and writeValues, because the stored count tells how
// many values follow it.
std::int32_t ResultsVariable::valueCount() const {
    switch (type) {
        case kRealResult:
            return static_cast<std::int32_t>(realValues.size());
        case kIntegerResult:
            return static_cast<std::int32_t>(integerValues.size());
        default:
            return static_cast<std::int32_t>(textValues.size());
    }
}

ResultsTree::ResultsTree() { Clear(); }

// Replacing the root drops the whole tree below it, so references obtained earlier from
// AddChildNode, AddTable or AddSubTable must not be used afterwards. The base name is kept.
void ResultsTree::Clear() {
    m_root = ResultsNode();
    m_root.name = storedName("XXXXX");
}

void ResultsTree::SetBaseName(std::string_view baseName) {
    // Trailing blanks are removed so that the extension follows the last character directly: "run
    // " leads to "run.bin".
    m_baseName = std::string(trimRight(view(fixedText<100>(baseName))));
}

std::string ResultsTree::FileName() const {
    std::string name = m_baseName + ".bin";
    if (name.size() > 100) {
        name.resize(100);
    }
    return name;
}

// The child is allocated on its own, so the returned reference stays valid while more children are
// added to the same parent.
ResultsNode& ResultsTree::AddChildNode(std::int32_t attribute, std::string_view name, ResultsNode& parent) {
    auto child = std::make_unique<ResultsNode>();
    child->name = storedName(name);
    child->attribute = attribute;
    parent.children.push_back(std::move(child));
    return *parent.children.back();
}

// Variables are stored by value and may move when the list grows, so later calls reach them by
// position. A bad type throws before the node is changed.
void ResultsTree::AddVariable(std::string_view name, std::int32_t type, std::int32_t unitKind,
                              std::int32_t plotFlag, ResultsNode& node) {
    node.variables.push_back(makeVariable(name, {}, type, unitKind, plotFlag));
}

ResultsTable& ResultsTree::AddTable(std::int32_t kind, std::string_view name, ResultsNode& node) {
    auto table = std::make_unique<ResultsTable>();
    table->name = storedName(name);
    table->kind = kind;
    node.tables.push_back(std::move(table));
    return *node.tables.back();
}

ResultsTable& ResultsTree::AddSubTable(std::int32_t kind, std::string_view name, ResultsTable& table) {
    auto subTable = std::make_unique<ResultsTable>();
    subTable->name = storedName(name);
    subTable->kind = kind;
    table.subTables.push_back(std::move(subTable));
    return *table.subTables.back();
}

// The new line is empty, and the returned count is also its 1-based number, ready to be passed to
// AddTableCell.
std::int32_t ResultsTree::AddTableLine(ResultsTable& table) {
    table.lines.emplace_back();
    return table.lineCount();
}

void ResultsTree::AddTableCell(std::int32_t line, std::string_view name, std::string_view description,
                               std::int32_t type, std::int32_t unitKind, std::int32_t plotFlag,
                               ResultsTable& table) {
    if (line != table.lineCount() || line < 1) {
        throw std::out_of_range("table cell added to line " + std::to_string(line) +
                                ", which is not the last line (" + std::to_string(table.lineCount()) + ")");
    }
    table.lines.back().push_back(makeVariable(name, description, type, unitKind, plotFlag));
}

// The position moves on only after the value is stored, so successive calls fill successive
// variables: 3 fills the third and becomes 4. If the position is out of range, the call throws and
// leaves it unchanged.
void ResultsTree::AppendVariableValue(std::int32_t& position, double real, std::int32_t integer,
                                      std::string_view text, ResultsNode& node) {
    appendValue(at(node.variables, position, "variable"), real, integer, text);
    ++position;
}

// Unlike AddTableCell, this reaches any existing line. Only the cell position advances; the caller
// chooses the line.
void ResultsTree::AppendTableCellValue(std::int32_t line, std::int32_t& cell, double real, std::int32_t integer,
                                       std::string_view text, ResultsTable& table) {
    appendValue(at(at(table.lines, line, "table line"), cell, "table cell"), real, integer, text);
    ++cell;
}

std::string ResultsTree::Encode() const {
    platform::ArchiveWriter out;
    out.writeInt32(0);  // header word: nothing ever sets it
    writeSection(m_root, out);
    return out.take();
}

// Both arguments are evaluated before the call, so the whole content is built in memory before any
// writing starts.
void ResultsTree::WriteFile() const { writeWholeFile(FileName(), Encode()); }

// Layout of a node's variable: header, then one count with its values. Table columns share the
// header but put a line count after it and repeat the count and values for each line.
void ResultsTree::WriteVariable(const ResultsVariable& variable, platform::ArchiveWriter& out) {
    writeHeader(variable, out);
    writeValues(variable, out);
}

}  // namespace auxiliary
