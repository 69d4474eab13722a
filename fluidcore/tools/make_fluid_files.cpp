// Build tool: turns the pure fluids of the project's fluid sources
// (data/fluids/pure/*.json) into the fluid files of the data folder,
// <out>/<NAME>.idx. Usage: make_fluid_files <fluids folder> <output folder>.
// Exits 1 naming the fluid that failed.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

#include "fluidcore/fluid_data.h"
#include "fluidcore/fluid_file.h"
#include "fluidcore/pure_fluid.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <fluids folder> <output folder>\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path source = fs::path(argv[1]) / "pure";
    const fs::path out = argv[2];
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(source))
        if (e.path().extension() == ".json")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    fs::create_directories(out);
    for (const fs::path& file : files) {
        try {
            std::ifstream in(file);
            const nlohmann::json description = nlohmann::json::parse(in);
            const fluidcore::PureFluid fluid(fluidcore::parsePureFluid(description, file.string()));
            const std::string body = fluidcore::makePureFluidBody(description);
            const auto head = fluidcore::makeFluidHead(fluid.limits(), fluid.constants(), body.size());
            fluidcore::writeFluidFile(out / (fluidcore::fluidFileName(fluid.data().id) + ".idx"), head, body);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", file.string().c_str(), e.what());
            return 1;
        }
    }
    return 0;
}
