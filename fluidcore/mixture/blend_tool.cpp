// Writes the fluid files of every blend that the fluid data set can model:
// <out>/<NAME>.idx and <out>/<NAME>.mix.
//   blend_tool <fluid data folder> <output folder>
#include "fluidcore/mixture/blend_files.h"
#include "fluidcore/mixture/mixture_error.h"
#include "fluidcore/mixture/mixture_fluid.h"

#include <cstdio>
#include <exception>

using namespace fluidcore::mixture;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: blend_tool <fluid data folder> <output folder>\n");
        return 2;
    }
    const std::string dataDir = argv[1], outDir = argv[2];
    int failures = 0;
    try {
        for (const std::string& name : modelableBlends(dataDir)) {
            try {
                const nlohmann::json doc = buildBlendDocument(dataDir, name);
                const MixtureFluid fluid(doc);   // the file is written only for a blend that sets up
                const BlendLimits& l = fluid.limits();
                FluidHeadLimits head{l.Tmax_K, l.Tmin_K, l.pmax_Pa / 1000, l.pmin_Pa / 1000, l.TmaxSaturation_K, l.Tmin_K};
                writeWholeFile(outDir + "/" + name + ".idx", encodeBlendIdx(head, doc));
                std::vector<MixEntry> mix;
                const BlendDescription& d = fluid.description();
                for (size_t i = 0; i < d.componentNames.size(); ++i) mix.push_back({d.componentNames[i], d.massFractions[i]});
                writeWholeFile(outDir + "/" + name + ".mix", encodeMix(mix));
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
