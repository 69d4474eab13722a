// Build tool: writes the binary correlations catalogue from its readable table.
//   calyx_correlations_writer <correlations.txt> <correlations.cor>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "components/correlations_database.h"
#include "components/correlations_table.h"
#include "platform/atomic_file.h"
#include "platform/user_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <correlations.txt> <correlations.cor>\n", argv[0]);
        return 2;
    }
    platform::ignoreFileSizeSignal();
    try {
        const platform::UserFile table = platform::readUserFile(argv[1], platform::kLargestUserDataFile);
        if (!table.wasRead())
            throw std::runtime_error("cannot read the table: " + table.reason);
        const components::CCorrelationsDatabase catalogue = components::ParseCorrelationTable(table.bytes);
        const std::filesystem::path target(argv[2]);
        if (target.has_parent_path())
            std::filesystem::create_directories(target.parent_path());
        platform::writeFileAtomically(target, components::EncodeCorrelationsFile(catalogue));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], error.what());
        return 1;
    }
    return 0;
}
