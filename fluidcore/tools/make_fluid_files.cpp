// Build tool: turns the pure fluids of the project's fluid sources
// (data/fluids/pure/*.json) into the fluid files of the data folder,
// <out>/<NAME>.idx, each with its set-up record. Usage: make_fluid_files
// <fluids folder> <output folder>.
// Exits 1 naming the fluid that failed.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "fluidcore/fluid_file.h"
#include "platform/atomic_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <fluids folder> <output folder>\n", argv[0]);
        return 2;
    }
    platform::ignoreFileSizeSignal();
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
            std::unique_ptr<fluidcore::FluidModel> fluid;
            const std::string body = fluidcore::withSetUpRecord(
                nlohmann::json::parse(fluidcore::makePureFluidBody(description)), file.string(), fluid);
            const auto head = fluidcore::makeFluidHead(fluid->limits(), fluid->constants(), body.size());
            fluidcore::writeFluidFile(out / (fluidcore::fluidFileName(fluid->constants().name) + ".idx"), head,
                                      body);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", file.string().c_str(), e.what());
            return 1;
        }
    }
    return 0;
}
