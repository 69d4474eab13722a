// The correlations catalogue ("correlations.cor"): refused with the
// catalogue as it was, or read into a catalogue that is written, read again
// and written again as the same bytes.
#include <string>

#include "components/correlations_database.h"
#include "framework/calyx_exception.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    components::CCorrelationsDatabase catalogue;
    components::CCorrelation kept;
    kept.id = 21000;
    kept.name = "Kept before the load";
    kept.applicable.resize(1);
    catalogue.SetContents("Before", {kept});
    const std::string before = components::EncodeCorrelationsFile(catalogue);
    try {
        catalogue.LoadFromBytes(fuzz::bytes(data, size));
    } catch (const framework::CCalyxException&) {
        if (components::EncodeCorrelationsFile(catalogue) != before)
            fuzz::fuzzFault("a refused catalogue changed");
        return 0;
    }
    const std::string written = components::EncodeCorrelationsFile(catalogue);
    components::CCorrelationsDatabase again;
    try {
        again.LoadFromBytes(written);
    } catch (const std::exception&) {
        fuzz::fuzzFault("a loaded catalogue's own file does not load");
    }
    if (components::EncodeCorrelationsFile(again) != written)
        fuzz::fuzzFault("a loaded catalogue's own file loads differently");
    return 0;
}
