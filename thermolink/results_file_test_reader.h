// A strict reader of the property tables' results file for the tests: the
// header word, the root's name and counts, and group nodes whose variables
// form one table of columns (no child sections, no tables). Every read is
// bounded; a short or overlong file throws with the offset where it stopped.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/archive.h"

namespace thermolink::testing {

struct Column {
    std::string name, description;
    std::int32_t type = 0, unitKind = 0, plotFlag = 0;
    std::vector<double> reals;
    std::vector<std::string> texts;
    bool operator==(const Column&) const = default;
};

struct Node {
    std::string name;
    std::vector<Column> columns;
    bool operator==(const Node&) const = default;
};

struct ResultsFile {
    std::string title;
    std::vector<Node> nodes;
    bool operator==(const ResultsFile&) const = default;
};

class ResultsFileTestReader {
public:
    static ResultsFile Read(const std::string& bytes) {
        ResultsFileTestReader reader(bytes);
        ResultsFile file;
        reader.int32();  // header word
        file.title = reader.text();
        const std::int32_t nodes = reader.count();
        reader.int32();
        reader.int32();
        for (std::int32_t i = 0; i < nodes; ++i)
            file.nodes.push_back(reader.node());
        if (!reader.m_in.atEnd()) {
            throw std::runtime_error("bytes follow the last node at offset " +
                                     std::to_string(reader.m_in.offset()));
        }
        return file;
    }

private:
    explicit ResultsFileTestReader(const std::string& bytes) : m_in(bytes) {}

    std::int32_t int32() { return m_in.readInt32(); }
    std::int32_t count() {
        const std::int32_t n = int32();
        if (n < 0)
            throw std::runtime_error("negative count at offset " + std::to_string(m_in.offset() - 4));
        return n;
    }
    double real() { return m_in.readDouble(); }
    std::string text() { return m_in.readZeroTerminatedText(); }
    Node node() {
        Node node;
        int32();  // position
        node.name = text();
        const std::int32_t children = int32();
        const std::int32_t variables = count();
        const std::int32_t tables = int32();
        if (children > 0 || tables != 0) {
            throw std::runtime_error("node '" + node.name + "' is not a plain table of columns");
        }
        for (std::int32_t i = 0; i < variables; ++i) {
            Column column;
            column.name = text();
            column.description = text();
            column.type = int32();
            column.unitKind = int32();
            column.plotFlag = int32();
            const std::int32_t values = count();
            for (std::int32_t k = 0; k < values; ++k) {
                switch (column.type) {
                    case 0:
                        column.reals.push_back(real());
                        break;
                    case 2:
                        column.texts.push_back(text());
                        break;
                    default:
                        throw std::runtime_error("column '" + column.name + "' has type " +
                                                 std::to_string(column.type));
                }
            }
            node.columns.push_back(std::move(column));
        }
        return node;
    }

    platform::ArchiveReader m_in;
};

}  // namespace thermolink::testing
