// The files of the fluid folder, which the user's data folder may hold in any
// state: the first byte picks the file, the rest is its content.
//   0  a fluid file (".idx"): read by the engine (its head, then its body,
//      set up by a first property call when the body carries its set-up
//      record) and by the limits program (its head, as a "Limites.txt" line);
//      anything the engine refuses is its FluidError, anything the limits
//      program refuses its FreeFormatError.
//   1  a blend's composition file (".mix"), read by the refrigerant
//      database: a composition text, or the fluid counted as pure.
#include <filesystem>
#include <string>

#include "auxiliary/limites/fluid_limits.h"
#include "auxiliary/shared/free_format_reader.h"
#include "fluidcore/fluid_error.h"
#include "fluidcore/fluid_file.h"
#include "fluids/refrigerant_database.h"
#include "fuzz/fuzz_support.h"

namespace {

void readFluidFile(std::string_view bytes) {
    const std::string path = fuzz::inputFile(bytes, "Fluid.idx");
    try {
        const std::unique_ptr<fluidcore::FluidModel> model = fluidcore::loadFluidFile(path);
        const fluidcore::FluidLimits& limits = model->limits();
        model->saturationAtT(0.5 * (limits.TsatMin + limits.TsatMax), fluidcore::SaturationSide::Bubble);
    } catch (const fluidcore::FluidError&) {
    }
    try {
        auxiliary::FluidLimits::FormatLine(auxiliary::FluidLimits::ReadHead(path));
    } catch (const auxiliary::FreeFormatError&) {
    }
}

void readCompositionFile(std::string_view bytes) {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path base = std::filesystem::path(fuzz::scratchPath("data"));
        std::filesystem::create_directories(base / "Fluids_int");
        return base;
    }();
    fuzz::inputFile(bytes, "data/Fluids_int/Blend.mix");
    std::string composition;
    const int kind = fluids::CRefrigerantDatabase::ReadComposition("Blend", composition, folder.string());
    if (kind == 1 ? composition != "Blend (100%)" : kind != 2 || composition.empty())
        fuzz::fuzzFault("a composition file gave neither a blend's composition nor a pure fluid");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view file = fuzz::bytes(data + 1, size - 1);
    if (data[0] % 2 == 0)
        readFluidFile(file);
    else
        readCompositionFile(file);
    return 0;
}
