// A working-cycle document of the oldest layout, after its "Version 2.15"
// marker (which the target puts before the input, so that every input reaches
// that reader): refused with the cycle unchanged, or converted into a cycle
// that saves and loads again as itself.
#include <string>

#include "framework/calyx_exception.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"
#include "studies/real_cycle.h"

namespace {

std::string saved(const studies::CRealCycle& cycle) {
    platform::ArchiveWriter writer;
    cycle.SaveToArchive(writer);
    return writer.take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ArchiveWriter marker;
    marker.writeText(framework::CComponent::kLegacyMarker);
    const std::string file = marker.take() + std::string(fuzz::bytes(data, size));

    studies::CRealCycle cycle;
    const std::string before = saved(cycle);
    platform::ArchiveReader reader(file);
    try {
        cycle.LoadFromArchive(reader);
    } catch (const framework::CCalyxException&) {
        if (saved(cycle) != before || cycle.GetVersion() != framework::CComponent::kCurrentVersion)
            fuzz::fuzzFault("a refused old cycle file changed the cycle");
        return 0;
    }
    if (cycle.GetVersion() != "2.15")
        fuzz::fuzzFault("a converted old cycle file did not set the version 2.15");
    const std::string document = saved(cycle);
    studies::CRealCycle again;
    platform::ArchiveReader back(document);
    try {
        again.LoadFromArchive(back);
    } catch (const std::exception&) {
        fuzz::fuzzFault("a converted cycle's own document does not load");
    }
    if (saved(again) != document)
        fuzz::fuzzFault("a converted cycle's own document loads differently");
    return 0;
}
