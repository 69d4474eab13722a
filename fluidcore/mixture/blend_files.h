// The blend's files in the fluid folder: `<NAME>.idx` (the 146-byte head of
// working limits that the limits program reads, then the blend description)
// and `<NAME>.mix` (component names and nominal mass fractions).
#ifndef FLUIDCORE_MIXTURE_BLEND_FILES_H
#define FLUIDCORE_MIXTURE_BLEND_FILES_H

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace fluidcore::mixture {

constexpr std::size_t kFluidHeadSize = 146;
// Marks a blend body after the head; pure-fluid files carry another body.
constexpr char kBlendBodyMagic[] = "CALYX-BLEND 1\n";

// Working limits of the head: L1 highest superheated temperature K, L2 lowest
// saturation temperature K, L3 highest pressure kPa, L4 lowest pressure kPa,
// L5 highest saturation temperature K, L6 lowest subcooled temperature K.
struct FluidHeadLimits {
    double L1 = 0, L2 = 0, L3 = 0, L4 = 0, L5 = 0, L6 = 0;
};

std::string encodeFluidHead(const FluidHeadLimits& limits);
FluidHeadLimits decodeFluidHead(const std::string& bytes);   // throws MixtureError on short data

// Head + magic + 4-byte length + JSON text.
std::string encodeBlendIdx(const FluidHeadLimits& limits, const nlohmann::json& doc);
// True when the bytes after the head start a blend body.
bool isBlendIdx(const std::string& bytes);
// The description stored in a blend .idx. Throws MixtureError (kSetup) saying
// where the data stopped or what is wrong.
nlohmann::json decodeBlendIdx(const std::string& bytes);

struct MixEntry {
    std::string name;     // at most 15 bytes
    double fraction = 0;  // nominal mass fraction, 0..1
};
std::string encodeMix(const std::vector<MixEntry>& entries);
std::vector<MixEntry> decodeMix(const std::string& bytes);

std::string readWholeFile(const std::string& path);        // throws MixtureError (kSetup)
void writeWholeFile(const std::string& path, const std::string& bytes);   // via a temporary file

}  // namespace fluidcore::mixture

#endif
