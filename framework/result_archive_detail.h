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

// Deepest nesting of nodes and tables that an archive or a results file may
// have. The program's own trees are three levels deep; the bound keeps a
// damaged or hostile file from exhausting the stack.
inline constexpr int kMaxResultNesting = 64;

}  // namespace framework::detail
