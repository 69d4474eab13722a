#pragma once

// How much of a user's file the program reads at the most.

#include <cstddef>

namespace platform {

// The largest document, component file or catalogue the program reads: the
// loaders refuse a larger one, and a file's stamp never reads more.
inline constexpr std::size_t kLargestUserDataFile = std::size_t{64} << 20;

}  // namespace platform
