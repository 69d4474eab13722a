// Fluid files (<data>/bin/Fluids_int/<NAME>.idx): a 146-byte head with the
// working limits, read by the limits program without this library, then the
// engine's body, the JSON text of the fluid model.
//
// Head layout (little-endian; each field is preceded by a marker byte, 'I'
// before a 4-byte integer and 'R' before an 8-byte real):
//   offset  0  I  format version (1)
//   offset  5  I  head size (146): the body starts there
//   offset 10  I  number of components
//   offset 15  I  body length in bytes
//   offset 20  R  L1 maximum temperature, K
//   offset 29  R  L2 minimum saturation temperature, K
//   offset 38  R  L3 maximum pressure, kPa
//   offset 47  R  L4 minimum pressure (saturation at L2), kPa
//   offset 56  R  L5 maximum saturation temperature (critical), K
//   offset 65  R  L6 minimum temperature, K
//   offset 74  R  critical temperature K, R critical pressure kPa,
//              R critical density mol/dm3, R molar mass g/mol, R triple-point
//              temperature K, R normal boiling temperature K (0 if none),
//              R acentric factor, R gas constant J/(mol K)   (8 pairs)
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "fluidcore/fluid_model.h"

namespace fluidcore {

constexpr std::size_t kFluidHeadSize = 146;
constexpr std::int32_t kFluidFileVersion = 1;
// Larger fluid files are refused unread.
constexpr std::uintmax_t kMaxFluidFileSize = 64u * 1024u * 1024u;

struct FluidFileHead {
    std::int32_t version = kFluidFileVersion;
    std::int32_t headSize = static_cast<std::int32_t>(kFluidHeadSize);
    std::int32_t componentCount = 1;
    std::int32_t bodyLength = 0;
    // L1 .. L6 in the head's units (K, kPa).
    double maxTemperature = 0.0, minSaturationTemperature = 0.0;
    double maxPressure_kPa = 0.0, minPressure_kPa = 0.0;
    double maxSaturationTemperature = 0.0, minTemperature = 0.0;
    std::array<double, 8> constants{};
};

// The head of a fluid with these limits and constants (SI in, head units out).
FluidFileHead makeFluidHead(const FluidLimits& limits, const FluidConstants& constants, std::size_t bodyLength);

// Exactly kFluidHeadSize bytes.
std::string encodeFluidHead(const FluidFileHead& head);
// Throws FluidError(Setup) when fewer than kFluidHeadSize bytes are given or
// a marker byte is wrong; `origin` names the file in the message.
FluidFileHead decodeFluidHead(std::string_view bytes, const std::string& origin);

// Body of a pure fluid: {"format", "model": "pure", "fluid": <description
// with its default equation only>}.
std::string makePureFluidBody(const nlohmann::json& fluidDescription);

// Head and body of a fluid file written atomically to `path`.
void writeFluidFile(const std::filesystem::path& path, const FluidFileHead& head, const std::string& body);

// Reads a whole fluid file (bounded by kMaxFluidFileSize) and builds its
// model: "pure" gives a PureFluid, "mixture" the blend model. Throws
// FluidError(Setup) naming the file and the problem.
//
// A body may carry its set-up record ("setup", see withSetUpRecord). The
// model then answers constants() and limits() from the record and is set up
// on the first call that needs more (tracing saturation curves takes
// milliseconds per fluid, reading the constants of every fluid must not);
// a set-up that fails then fails that call with FluidError(Setup). Without
// the record the model is set up in full here.
std::unique_ptr<FluidModel> loadFluidFile(const std::filesystem::path& path);
std::unique_ptr<FluidModel> loadFluidModel(const std::string& body, const std::string& origin);

// The body text with its set-up record: the constants and limits of a full
// set-up of the body's model, and what a blend's set-up found by searching
// (mixture::BlendSetUp), numbers in round-trip precision, so that a later
// load gives the same values bit for bit. The record is the body's first
// member, so that a load reads it without parsing the rest. `model`
// receives the model set up on the way (for the file's head). Throws as a
// load does.
std::string withSetUpRecord(nlohmann::json body, const std::string& origin, std::unique_ptr<FluidModel>& model);

// Builds a blend model from a fluid-file body whose "model" is "mixture",
// taking what its set-up record holds instead of searching for it (defined
// in mixture/mixture_fluid_model.cpp).
std::unique_ptr<FluidModel> makeMixtureModel(const nlohmann::json& body, const std::string& origin);
// The record entries of what a blend model's set-up found; empty for any
// other model.
nlohmann::json blendSetUpRecord(const FluidModel& model);

// The file name (without ".idx") under which a fluid of the data set is
// shipped: the names the program displays ("R134A" for R134a, "R290(propane)").
std::string fluidFileName(const std::string& id);

// The fluid file that a blank-padded path field names (".\Fluids_int\R134a"):
// separators '\' become '/', ".idx" is appended and every component is
// matched without regard to case below the current directory (or below "/"
// for an absolute path). Throws FluidError(Setup) when there is no such file.
std::filesystem::path resolveFluidPath(std::string_view pathField);

}  // namespace fluidcore
