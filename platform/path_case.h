#pragma once

// File names whose case differs between writer and reader: the program writes
// "Summary.bin" and opens "summary.bin", a folder is "Fluids_int" on disk and
// "FLUIDS_INT" in a path. On a case-sensitive file system such names are found
// through the real directory entries. Use this only where names are known to
// differ in case; everywhere else paths are taken as they are.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Resolves `relative` below `base`, one component at a time, against the
// entries that exist on disk. Components are separated by '/' or '\\'; empty
// components and "." are skipped (so leading separators do not make the path
// absolute), ".." steps up as it is. For each component an entry of exactly
// that name wins; otherwise the first entry, in byte order of the names, that
// equals it ignoring ASCII case (bytes above 0x7F must match exactly).
// Entries count as they are, so a symbolic link is found even when dangling.
// Returns base joined with the names found on disk, or nullopt when a
// component has no match or a folder cannot be listed. An empty `relative`
// gives base itself when it exists. Never throws except std::bad_alloc.
std::optional<std::filesystem::path> resolvePathIgnoringCase(const std::filesystem::path& base,
                                                             std::string_view relative);

// A path written with Windows separators in the form used here: every '\\'
// becomes '/' (".\\x\\y" -> "./x/y"). Nothing else changes.
std::string toForwardSlashes(std::string_view path);

}  // namespace platform
