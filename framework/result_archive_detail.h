#pragma once

// Bounded reading of the counts in result archives, shared by the result
// variables, tables, nodes and sets.

#include <cstddef>

namespace platform {
class ArchiveReader;
}  // namespace platform

namespace framework::detail {

// Reads an int32 count and refuses (platform::ArchiveError) a negative one or
// one that the remaining bytes cannot hold when every item takes at least
// minBytesPerItem bytes. item names the count in the error message.
int ReadArchiveCount(platform::ArchiveReader& ar, std::size_t minBytesPerItem, const char* item);

// Deepest nesting of nodes that an archive record or a results file may
// have, counted the same way in both (a node and its tables are one level),
// so that whatever a results file gives can be saved and loaded again. The
// program's own trees are three levels deep; the bound keeps a damaged or
// hostile file from exhausting the stack.
inline constexpr int kMaxResultNesting = 64;

}  // namespace framework::detail
