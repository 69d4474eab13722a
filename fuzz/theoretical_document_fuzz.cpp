// A theoretical-cycle document (".tcf").
#include <memory>

#include "fuzz/component_file_checks.h"
#include "fuzz/moved_studies.h"
#include "studies/theoretical_cycle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::checkLoad(fuzz::bytes(data, size), fuzz::Route::file,
                    [] { return std::make_unique<studies::CTheoreticalCycle>(); }, fuzz::moveTheoreticalAway);
    return 0;
}
