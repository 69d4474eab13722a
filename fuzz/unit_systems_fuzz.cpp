// The unit-systems file.
#include "framework/unit_systems.h"
#include "fuzz/fuzz_support.h"

// Parses the input as unit systems: a refusal must leave both counts at zero, and a success sends
// 1.0 to display and back for each kind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    framework::CUnitSystems units;
    const bool read = units.Parse(fuzz::bytes(data, size));
    if (!read && (units.GetSystemCount() != 0 || units.GetKindCount() != 0))
        fuzz::fuzzFault("a failed read changed the unit systems");
    if (read) {
        // Every kind of every system converts without leaving the numbers.
        for (int s = 0; s < units.GetSystemCount(); ++s) {
            // The conversions take only a kind, so the system must be made current first.
            units.SetCurrentSystem(s);
            for (int k = 0; k < units.GetKindCount(); ++k)
                (void)units.FromDisplay(units.ToDisplay(1.0, k), k);
        }
    }
    return 0;
}
