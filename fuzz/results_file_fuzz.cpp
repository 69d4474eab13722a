// The binary results file the solver and the property library write.
#include "framework/calyx_exception.h"
#include "framework/results_set.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"

namespace {

std::string stored(const framework::CResultsSet& set) {
    platform::ArchiveWriter writer;
    set.Store(writer);
    return writer.take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    framework::CResultsSet set;
    set.SetName("before");
    const std::string before = stored(set);
    try {
        set.ReadTemporaryData(fuzz::bytes(data, size));
    } catch (const framework::CCalyxException&) {
        if (stored(set) != before)
            fuzz::fuzzFault("a failed read changed the set");
        return 0;
    }
    // Whatever reads is kept in a study document: its record must load.
    const std::string saved = stored(set);
    framework::CResultsSet again;
    platform::ArchiveReader back(saved);
    try {
        again.Load(back);
    } catch (const platform::ArchiveError&) {
        fuzz::fuzzFault("the record of a results file that read does not load");
    }
    return 0;
}
