#include "fluids/ui/database_loader.h"

#include "fluids/refrigerant_database.h"

namespace fluids {

// The start-up has made binFolder the current folder; the database works
// there, as the programs it starts do.
int DatabaseFluidLoader::LoadFluids(const std::filesystem::path& /*binFolder*/) {
    return theRefrigerantDatabase.LoadFluids();
}

}  // namespace fluids
