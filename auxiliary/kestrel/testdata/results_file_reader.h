// Reads a binary results file back into a small tree, for the program tests.
// Only the shapes the main program reads are accepted: tables under a section
// have a kind of at least 1, no lines and sub-tables; sub-tables have kind 0,
// lines and no sub-tables. Every read is bounded; a short file throws.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/archive.h"

namespace auxiliary::testing {

// The type decides which one of the three vectors is filled: 0 for reals, 1 for integers, anything
// else for texts.
struct ReadVariable {
    std::string name;
    std::string description;
    std::int32_t type = 0;
    std::int32_t unitKind = 0;
    std::int32_t plotFlag = 0;
    std::vector<double> reals;
    std::vector<std::int32_t> integers;
    std::vector<std::string> texts;
};

struct ReadTable {
    std::int32_t kind = 0;
    std::string name;
    std::vector<ReadVariable> columns;  // each column holds one value per line
    std::vector<ReadTable> subTables;
};

struct ReadSection {
    std::string name;
    std::vector<ReadSection> children;
    std::vector<ReadVariable> variables;
    std::vector<ReadTable> tables;

    // Returns the first variable of that name and throws when there is none, so a test fails with
    // the section's name in the message. The reference points into this section and is valid only
    // as long as it lives.
    const ReadVariable& variable(const std::string& wanted) const {
        for (const auto& v : variables)
            if (v.name == wanted)
                return v;
        throw std::runtime_error("no variable \"" + wanted + "\" in section " + name);
    }
    const ReadSection& child(const std::string& wanted) const {
        for (const auto& c : children)
            if (c.name == wanted)
                return c;
        throw std::runtime_error("no section \"" + wanted + "\" in " + name);
    }
};

// Reads strictly forward, and Parse is the only way in. Nothing in the layout marks where an
// element ends, so each method must consume exactly the bytes of its element or everything after
// it is misread.
class ResultsFileReader {
public:
    static ReadSection Parse(const std::string& bytes) {
        ResultsFileReader reader(bytes);
        if (reader.i32() != 0)
            throw std::runtime_error("header word is not 0");
        ReadSection root = reader.section();
        // Leftover bytes mean that a count or type was misread or that too much was written, even
        // if the tree itself looks complete.
        if (!reader.m_in.atEnd())
            throw std::runtime_error("data after the root section at offset " +
                                     std::to_string(reader.m_in.offset()));
        return root;
    }

private:
    explicit ResultsFileReader(const std::string& bytes) : m_in(bytes) {}

    std::int32_t i32() { return m_in.readInt32(); }
    double real() { return m_in.readDouble(); }
    std::string ztext() { return m_in.readZeroTerminatedText(); }
    // No list can have more entries than the file has bytes, so a damaged count is refused before
    // it drives a loop. Zero is valid and gives an empty list.
    std::int32_t count() {
        const std::int32_t n = i32();
        if (n < 0 || static_cast<std::size_t>(n) > m_in.size())
            throw std::runtime_error("bad count");
        return n;
    }
    ReadVariable header() {
        ReadVariable v;
        v.name = ztext();
        v.description = ztext();
        v.type = i32();
        v.unitKind = i32();
        v.plotFlag = i32();
        return v;
    }
    // Needs v.type to be set beforehand, as it selects how many bytes each value takes.
    void values(ReadVariable& v) {
        const std::int32_t n = count();
        for (std::int32_t i = 0; i < n; ++i) {
            if (v.type == 0)
                v.reals.push_back(real());
            else if (v.type == 1)
                v.integers.push_back(i32());
            else
                v.texts.push_back(ztext());
        }
    }
    // A section is its name, three counts, then the children, variables and tables in that order.
    // Children are read by recursion, so a whole subtree is consumed before the next sibling.
    ReadSection section() {
        ReadSection s;
        s.name = ztext();
        // The three initialisers run from left to right, which matches the order of the counts in
        // the file.
        const std::int32_t children = count(), variables = count(), tables = count();
        for (std::int32_t i = 1; i <= children; ++i) {
            // Each child is preceded by its position, counted from 1; a mismatch shows at once
            // that the reading has lost its place.
            if (i32() != i)
                throw std::runtime_error("child position out of order");
            s.children.push_back(section());
        }
        for (std::int32_t i = 0; i < variables; ++i) {
            ReadVariable v = header();
            values(v);
            s.variables.push_back(std::move(v));
        }
        for (std::int32_t i = 0; i < tables; ++i) {
            ReadTable t;
            t.kind = i32();
            t.name = ztext();
            const std::int32_t subTables = count();
            for (std::int32_t j = 0; j < subTables; ++j) {
                ReadTable sub;
                sub.name = ztext();
                const std::int32_t columns = count();
                for (std::int32_t c = 0; c < columns; ++c) {
                    ReadVariable column = header();
                    // Unlike a section variable, a column has a line count after its header, and
                    // then each line brings its own value count.
                    const std::int32_t lines = count();
                    for (std::int32_t l = 0; l < lines; ++l) {
                        ReadVariable cell;
                        // Without the column's type the cell would default to 0 and be read as
                        // doubles, losing the place in the file for integer and text columns.
                        cell.type = column.type;
                        values(cell);
                        column.reals.insert(column.reals.end(), cell.reals.begin(), cell.reals.end());
                    }
                    sub.columns.push_back(std::move(column));
                }
                t.subTables.push_back(std::move(sub));
            }
            s.tables.push_back(std::move(t));
        }
        return s;
    }

    platform::ArchiveReader m_in;
};

}  // namespace auxiliary::testing
