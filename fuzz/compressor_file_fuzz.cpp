// A compressor file, of the current layout or of version 2.15.
#include <memory>

#include "components/compressor.h"
#include "fuzz/component_file_checks.h"
#include "fuzz/moved_components.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::checkLoad(fuzz::bytes(data, size), fuzz::Route::file,
                    [] { return std::make_unique<components::CCompressor>("Compressor"); }, fuzz::moveCompressorAway);
    return 0;
}
