// A working-cycle document of the oldest layout, after its "Version 2.15"
// marker (which the target puts before the input, so that every input reaches
// that reader), opened as a window opens it and read as a record: refused
// with the cycle unchanged, or converted into a cycle of version 2.15 that
// saves and loads again as itself. The conversion refuses whatever it cannot
// read: nothing is cut short.
#include <memory>
#include <string>

#include "cycle/real_cycle.h"
#include "fuzz/component_file_checks.h"
#include "fuzz/moved_studies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ArchiveWriter marker;
    marker.writeText(framework::CComponent::kLegacyMarker);
    const std::string file = marker.take() + std::string(fuzz::bytes(data, size));
    for (const fuzz::Route route : {fuzz::Route::file, fuzz::Route::archive}) {
        const auto checked = fuzz::checkLoad(
            file, route, [] { return std::make_unique<cycle::CRealCycle>(); }, fuzz::moveCycleAway);
        if (checked.outcome == fuzz::Outcome::cutShort)
            fuzz::fuzzFault("an old cycle file escaped the conversion's refusal");
        if (checked.loaded && checked.loaded->GetVersion() != "2.15")
            fuzz::fuzzFault("a converted old cycle file did not set the version 2.15");
    }
    return 0;
}
