// A working-cycle document (".rcf") of the current layouts; inputs that
// begin with the oldest layout's marker reach that reader too (its own
// target, legacy_cycle, reaches it with every input).
#include <memory>

#include "cycle/real_cycle.h"
#include "fuzz/component_file_checks.h"
#include "fuzz/moved_studies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::checkLoad(
        fuzz::bytes(data, size), fuzz::Route::file, [] { return std::make_unique<cycle::CRealCycle>(); },
        fuzz::moveCycleAway);
    return 0;
}
