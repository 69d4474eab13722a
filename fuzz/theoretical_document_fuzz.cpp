// A theoretical-cycle document (".tcf").
#include <memory>

#include "fuzz/component_file_checks.h"
#include "studies/theoretical_cycle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::checkComponentFile(fuzz::bytes(data, size),
                             [] { return std::make_unique<studies::CTheoreticalCycle>(); });
    return 0;
}
