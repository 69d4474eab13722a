#pragma once

// Reading of the binary results files that the solver ("Summary.bin") and
// the property library ("ResProps.bin") write: a little-endian byte stream of
// int32, IEEE doubles and zero-terminated texts, without padding.
//
//   file:          int32 header word, text title, int32 N, int32, int32,
//                  then N group nodes; nothing may follow.
//   group node:    int32 position, text name, int32 T, int32 V, int32 K;
//                  T <= 0: one implicit detailed table named after the node
//                  with V detailed columns; T > 0: T detailed tables;
//                  then K children (int32 kind, then the node).
//   detailed table: int32 position, text name, int32, int32 V, int32 K,
//                  V detailed columns, K children.
//   leaf node:     text name, int32 T, T tables.
//   table:         text name, int32 V, V columns.
//   column header: text name, text description, int32 value type (0 real,
//                  1 integer, 2 text), int32 unit kind, int32 plottable.
//   detailed column: header, int32 n, n values (one case per value).
//   column:        header, int32 n cases, per case int32 m and m values.
//   child kind:    0 group node, 1 cycle summary, any other detailed exchanger.
//
// A group node's children are handed, as copies, to every table of the node
// that has no child nodes of its own.
//
// Every count is checked against the bytes that remain before anything is
// built; a negative count (other than T of a group node), an unknown value
// type, nesting deeper than the program's trees can be, or a tree that would
// grow far beyond the size of the file is a format failure, reported as the
// end of data is.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/archive.h"

namespace framework {

// Failure texts of the reader.
inline constexpr const char* kResultsFileOpenFailed = "Cannot open Temporary File";
inline constexpr const char* kResultsFileEnded = "Suddenly EOF. Cannot read anything else.";
inline constexpr const char* kResultsFileTooLong = "Temporary File too long.";

// Reads one text field: every byte up to and including the terminating zero,
// which stays the last character of the result ("AB\0" for 41 42 00). When
// the file ends first, throws CCalyxFileException kResultsFileEnded holding
// the file: the exception takes the stream over and closes it, so the caller
// must not close it again.
std::string ReadZeroTerminatedString(std::FILE* file);

// A bounded cursor over the bytes of one results file. Every read that the
// data cannot satisfy throws CCalyxFileException kResultsFileEnded (without
// stream: the file was read whole and closed before parsing) and leaves the
// position where it was.
class BinaryResultsReader {
public:
    explicit BinaryResultsReader(std::string_view data);

    std::int32_t ReadInt32();
    double ReadDouble();
    // The bytes up to and including the terminating zero.
    std::string ReadZeroTerminatedString();
    // The bytes before the terminating zero (names, titles, text values).
    std::string ReadText();
    // An int32 count that must be >= 0 and at most what the remaining bytes
    // can hold when every item takes at least minBytesPerItem bytes.
    int ReadCount(std::size_t minBytesPerItem);

    bool AtEnd() const { return m_archive.atEnd(); }
    std::size_t Remaining() const { return m_archive.remaining(); }

    // Every object and value built from the file is charged here; a file
    // whose tree would exceed a generous multiple of its size (children
    // copied into many tables) is refused rather than exhausting memory.
    void Charge(std::size_t elements);

    // Nesting of nodes, bounded (a node's tables are at its level).
    void Enter();
    void Leave() { --m_depth; }

    [[noreturn]] static void Fail();

private:
    platform::ArchiveReader m_archive;
    std::size_t m_budget = 0;
    int m_depth = 0;
};

// Enter/Leave for one scope.
class ResultsNestingScope {
public:
    explicit ResultsNestingScope(BinaryResultsReader& reader) : m_reader(reader) { m_reader.Enter(); }
    ~ResultsNestingScope() { m_reader.Leave(); }
    ResultsNestingScope(const ResultsNestingScope&) = delete;
    ResultsNestingScope& operator=(const ResultsNestingScope&) = delete;

private:
    BinaryResultsReader& m_reader;
};

}  // namespace framework
