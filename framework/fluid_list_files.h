#pragma once

// The fluid-list files that the refrigerant database has the limits extractor
// write into the data folder's bin/: "Refrigerantes.txt" (the fluids to
// look at) and "Limites.txt" (their limits). They are rebuilt at every start.

#include <filesystem>

namespace framework {

// Removes binFolder/Limites.txt and binFolder/Refrigerantes.txt; a missing
// file is no error. binFolder is absolute; an empty (the start-up never got
// there) or relative one removes nothing, so the files are never looked for
// in whatever the current folder happens to be. While another copy of the
// program on the folder is building them (it holds their lock), or while
// their lock cannot be held, they stay.
void DeleteFluidListFiles(const std::filesystem::path& binFolder);

}  // namespace framework
