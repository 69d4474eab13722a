/*
 * Maps a stored refrigerant name through a fixed table, then accepts the outcome only if the
 * installed names, held in a global pointer, contain it.
 */
#include "framework/refrigerant_names.h"

namespace framework {
namespace {

const RefrigerantNames* g_names = nullptr;

struct OldName {
    const char* stored;
    const char* converted;
};

constexpr OldName kOldNames[] = {
    {"PROPANE", "R290(propane)"},     {"BUTANE", "R600(butane)"},   {"CO2", "R744(CO2)"},
    {"ISOBUTAN", "R600a(isobutane)"}, {"AMMONIA", "R717(ammonia)"},
};

}  // namespace

void SetRefrigerantNames(const RefrigerantNames* names) { g_names = names; }

std::string ConvertOldRefrigerantName(const std::string& name) {
    std::string converted = name;
    for (const OldName& old : kOldNames) {
        // Compares the input and not the running result, so a converted name is not converted
        // again.
        if (name == old.stored)
            converted = old.converted;
    }
    if (g_names != nullptr && g_names->Contains(converted))
        return converted;
    return "R22";
}

}  // namespace framework
