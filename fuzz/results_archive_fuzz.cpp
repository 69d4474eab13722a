// The results set's archive record (a study document's results).
#include "framework/results_set.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"

namespace {

// A set's whole stored record stands in for its state, so the checks below compare everything
// Store writes without knowing the set's fields.
std::string stored(const framework::CResultsSet& set) {
    platform::ArchiveWriter writer;
    set.Store(writer);
    return writer.take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    framework::CResultsSet set;
    // The name makes this set differ from an unnamed one, so a refused Load that had already
    // cleared or renamed it shows up against `before`.
    set.SetName("before");
    const std::string before = stored(set);
    platform::ArchiveReader reader(fuzz::bytes(data, size));
    try {
        set.Load(reader);
    } catch (const platform::ArchiveError&) {
        if (stored(set) != before)
            fuzz::fuzzFault("a failed load changed the set");
        return 0;
    }
    // What loads is saved and loaded again, unchanged.
    const std::string saved = stored(set);
    // Starts without the name "before", so a match can't come from state left over in the first
    // set.
    framework::CResultsSet again;
    platform::ArchiveReader back(saved);
    try {
        again.Load(back);
    } catch (const platform::ArchiveError&) {
        fuzz::fuzzFault("a loaded set's own record does not load");
    }
    if (stored(again) != saved)
        fuzz::fuzzFault("a loaded set's own record loads differently");
    return 0;
}
