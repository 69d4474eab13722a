#pragma once

#include <string>

#include "auxiliary/kestrel/kestrel_input.h"

namespace auxiliary {

// Reads the solver input file at `path` with the free-format reader. Throws
// (FreeFormatError, KestrelInputError) when the file is missing, a value
// cannot be read as its type, the file ends before the last item, or a
// parametric item is not acceptable; what() names the file and the item.
KestrelInputFile ReadKestrelInputFile(const std::string& path);
// The same for the contents of an input file held in memory; `name` names
// it in what() as the path would.
KestrelInputFile ReadKestrelInputText(const std::string& name, std::string contents);

}  // namespace auxiliary
