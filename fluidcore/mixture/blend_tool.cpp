// Writes the fluid files of every blend that the fluid data set can model:
// <out>/<NAME>.idx (the engine's head and the blend body with its set-up
// record) and <out>/<NAME>.mix.
//   blend_tool <fluid data folder> <output folder>
#include "fluidcore/fluid_file.h"
#include "fluidcore/mixture/blend_data.h"
#include "fluidcore/mixture/blend_files.h"
#include "platform/atomic_file.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

// Writes to a sibling `.tmp` file and renames it over the target, so a failed write leaves an
// earlier file at `path` untouched. The sibling name keeps both in one folder, which the rename
// needs to replace the file in one step.
void writeAtomically(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path tmp = path.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so the check after it also sees a late write error such as a
        // full disk; a failed open shows there as well.
        out.close();
        if (!out)
            throw std::runtime_error("cannot write " + tmp.string());
    }
    std::filesystem::rename(tmp, path);
}

}  // namespace

// Returns 0 when all blends were written, 1 when at least one failed, and 2 for wrong arguments or
// an error outside the single blends.
int main(int argc, char** argv) {
    using namespace fluidcore;
    if (argc != 3) {
        std::fprintf(stderr, "usage: blend_tool <fluid data folder> <output folder>\n");
        return 2;
    }
    platform::ignoreFileSizeSignal();
    const std::string dataDir = argv[1];
    const std::filesystem::path outDir = argv[2];
    int failures = 0;
    try {
        std::filesystem::create_directories(outDir);
        for (const std::string& name : mixture::modelableBlends(dataDir)) {
            // Errors are caught per blend, so one that fails is reported and counted while the
            // loop goes on to the next.
            try {
                const nlohmann::json doc = mixture::buildBlendDocument(dataDir, name);
                // The file is written only for a blend that sets up.
                std::unique_ptr<FluidModel> model;
                // This call also fills `model`, which the head below reads for limits and
                // constants. The head needs the finished body's size too, so the body has to come
                // first.
                const std::string body =
                    withSetUpRecord(nlohmann::json::parse(mixture::makeBlendBody(doc)), name, model);
                writeFluidFile(outDir / (name + ".idx"),
                               makeFluidHead(model->limits(), model->constants(), body.size()), body);
                const mixture::BlendDescription d = mixture::descriptionFromDocument(doc);
                std::vector<mixture::MixEntry> mix;
                for (size_t i = 0; i < d.componentNames.size(); ++i)
                    mix.push_back({d.componentNames[i], d.massFractions[i]});
                // Written last, so a blend whose set-up throws gets neither file from this run.
                writeAtomically(outDir / (name + ".mix"), mixture::encodeMix(mix));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "blend %s: %s\n", name.c_str(), e.what());
                ++failures;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
