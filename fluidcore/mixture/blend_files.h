// The blend's files in the fluid folder besides the engine's `.idx` (head +
// body, fluid_file.h): the body text of a blend and `<NAME>.mix`, the
// component names and nominal mass fractions that the program shows.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace fluidcore::mixture {

// The fluid-file body of a blend: its description marked as a mixture model.
std::string makeBlendBody(const nlohmann::json& blendDocument);

struct MixEntry {
    std::string name;     // at most 15 bytes
    double fraction = 0;  // nominal mass fraction, 0..1
};
// Little-endian: 4-byte count, then per component 15 zero-padded name bytes
// and an 8-byte IEEE fraction. Throws FluidError (ErrorCode::BadInput) for a name
// longer than 15 bytes.
std::string encodeMix(const std::vector<MixEntry>& entries);
// Throws FluidError (ErrorCode::Setup) saying where the data stopped.
std::vector<MixEntry> decodeMix(const std::string& bytes);

}  // namespace fluidcore::mixture
