#include "fluidcore/fluid_file.h"

#include <fstream>
#include <map>

#include "fluidcore/fluid_error.h"
#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/path_case.h"
#include "fluidcore/pure_fluid.h"

namespace fluidcore {

namespace {

constexpr char kIntMarker = 'I';
constexpr char kRealMarker = 'R';

void putInt(platform::ArchiveWriter& out, std::int32_t value) {
    out.writeByte(kIntMarker);
    out.writeInt32(value);
}

void putReal(platform::ArchiveWriter& out, double value) {
    out.writeByte(kRealMarker);
    out.writeDouble(value);
}

// The marker, then the value; a wrong marker means the file is not ours.
template <typename Read>
auto get(platform::ArchiveReader& in, char marker, const std::string& origin, Read read) {
    const std::size_t offset = in.offset();
    try {
        if (in.readByte() != static_cast<std::uint8_t>(marker))
            throw FluidError(ErrorCode::Setup,
                             origin + ": not a fluid file (marker at offset " + std::to_string(offset) + ")");
        return read(in);
    } catch (const platform::ArchiveError& e) {
        throw FluidError(ErrorCode::Setup, origin + ": " + e.what());
    }
}

std::int32_t getInt(platform::ArchiveReader& in, const std::string& origin) {
    return get(in, kIntMarker, origin, [](platform::ArchiveReader& r) { return r.readInt32(); });
}

double getReal(platform::ArchiveReader& in, const std::string& origin) {
    return get(in, kRealMarker, origin, [](platform::ArchiveReader& r) { return r.readDouble(); });
}

}  // namespace

FluidFileHead makeFluidHead(const FluidLimits& limits, const FluidConstants& c, std::size_t bodyLength) {
    FluidFileHead h;
    h.componentCount = c.componentCount;
    h.bodyLength = static_cast<std::int32_t>(bodyLength);
    h.maxTemperature = limits.Tmax;
    h.minSaturationTemperature = limits.TsatMin;
    h.maxPressure_kPa = limits.pmax / 1000.0;
    h.minPressure_kPa = limits.pmin / 1000.0;
    h.maxSaturationTemperature = limits.TsatMax;
    h.minTemperature = limits.Tmin;
    h.constants = {c.Tcrit,   c.pcrit / 1000.0, c.rhoCrit / 1000.0, c.molarMass_kg_mol * 1000.0,
                   c.Ttriple, c.Tnbp,           c.acentricFactor,   c.gasConstant};
    return h;
}

std::string encodeFluidHead(const FluidFileHead& h) {
    platform::ArchiveWriter out;
    putInt(out, h.version);
    putInt(out, h.headSize);
    putInt(out, h.componentCount);
    putInt(out, h.bodyLength);
    for (double v : {h.maxTemperature, h.minSaturationTemperature, h.maxPressure_kPa, h.minPressure_kPa,
                     h.maxSaturationTemperature, h.minTemperature})
        putReal(out, v);
    for (double v : h.constants)
        putReal(out, v);
    return out.take();
}

FluidFileHead decodeFluidHead(std::string_view bytes, const std::string& origin) {
    if (bytes.size() < kFluidHeadSize)
        throw FluidError(ErrorCode::Setup, origin + ": file has " + std::to_string(bytes.size()) +
                                               " bytes, shorter than the " + std::to_string(kFluidHeadSize) +
                                               "-byte head");
    platform::ArchiveReader in(bytes);
    FluidFileHead h;
    h.version = getInt(in, origin);
    h.headSize = getInt(in, origin);
    h.componentCount = getInt(in, origin);
    h.bodyLength = getInt(in, origin);
    for (double* v : {&h.maxTemperature, &h.minSaturationTemperature, &h.maxPressure_kPa, &h.minPressure_kPa,
                      &h.maxSaturationTemperature, &h.minTemperature})
        *v = getReal(in, origin);
    for (double& v : h.constants)
        v = getReal(in, origin);
    if (h.version != kFluidFileVersion)
        throw FluidError(ErrorCode::Setup,
                         origin + ": fluid file version " + std::to_string(h.version) + " is not supported");
    if (h.headSize != static_cast<std::int32_t>(kFluidHeadSize) || h.bodyLength < 0)
        throw FluidError(ErrorCode::Setup, origin + ": damaged head (head size " + std::to_string(h.headSize) +
                                               ", body length " + std::to_string(h.bodyLength) + ")");
    return h;
}

std::string makePureFluidBody(const nlohmann::json& fluidDescription) {
    nlohmann::json body;
    body["format"] = "fluidcore-fluid/1";
    body["model"] = "pure";
    body["fluid"] = withDefaultEosOnly(fluidDescription);
    return body.dump();
}

void writeFluidFile(const std::filesystem::path& path, const FluidFileHead& head, const std::string& body) {
    FluidFileHead h = head;
    h.bodyLength = static_cast<std::int32_t>(body.size());
    platform::writeFileAtomically(path, encodeFluidHead(h) + body);
}

std::unique_ptr<FluidModel> loadFluidModel(const std::string& bodyText, const std::string& origin) {
    nlohmann::json body;
    try {
        body = nlohmann::json::parse(bodyText);
    } catch (const nlohmann::json::exception& e) {
        throw FluidError(ErrorCode::Setup, origin + ": body is not valid JSON (" + e.what() + ")");
    }
    if (!body.is_object() || !body.contains("model") || !body["model"].is_string())
        throw FluidError(ErrorCode::Setup, origin + ": body names no model");
    const std::string model = body["model"].get<std::string>();
    try {
        if (model == "pure") {
            if (!body.contains("fluid"))
                throw FluidError(ErrorCode::Setup, origin + ": body has no fluid");
            return std::make_unique<PureFluid>(parsePureFluid(body["fluid"], origin));
        }
        if (model == "mixture")
            return makeMixtureModel(body, origin);
    } catch (const FluidError& e) {
        if (e.code() == ErrorCode::Setup)
            throw;
        throw FluidError(ErrorCode::Setup, origin + ": " + e.what());
    } catch (const nlohmann::json::exception& e) {
        throw FluidError(ErrorCode::Setup, origin + ": " + e.what());
    }
    throw FluidError(ErrorCode::Setup, origin + ": unknown model '" + model + "'");
}

std::unique_ptr<FluidModel> loadFluidFile(const std::filesystem::path& path) {
    const std::string origin = path.string();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        throw FluidError(ErrorCode::Setup, origin + ": cannot read the fluid file (" + ec.message() + ")");
    if (size > kMaxFluidFileSize)
        throw FluidError(ErrorCode::Setup,
                         origin + ": fluid file of " + std::to_string(size) + " bytes is too large");
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size)))
        throw FluidError(ErrorCode::Setup, origin + ": cannot read the fluid file");
    const FluidFileHead head = decodeFluidHead(bytes, origin);
    const std::size_t bodyEnd = kFluidHeadSize + static_cast<std::size_t>(head.bodyLength);
    if (bodyEnd > bytes.size())
        throw FluidError(ErrorCode::Setup, origin + ": body of " + std::to_string(head.bodyLength) +
                                               " bytes announced, file ends at byte " +
                                               std::to_string(bytes.size()));
    return loadFluidModel(bytes.substr(kFluidHeadSize, static_cast<std::size_t>(head.bodyLength)), origin);
}

std::string fluidFileName(const std::string& id) {
    static const std::map<std::string, std::string> names = {
        // Display names that the program normalises from upper-case files.
        {"R134a", "R134A"},
        {"R152a", "R152A"},
        {"R141b", "R141B"},
        {"R142b", "R142B"},
        {"R143a", "R143A"},
        {"R227ea", "R227EA"},
        {"R236ea", "R236EA"},
        {"R236fa", "R236FA"},
        {"R245ca", "R245CA"},
        {"R245fa", "R245FA"},
        // Names that older documents use, and the same style for the other
        // natural refrigerants.
        {"R290", "R290(propane)"},
        {"R600", "R600(butane)"},
        {"R600a", "R600a(isobutane)"},
        {"R717", "R717(ammonia)"},
        {"R744", "R744(CO2)"},
        {"R718", "R718(water)"},
        {"R170", "R170(ethane)"},
        {"R1270", "R1270(propylene)"},
        {"R1150", "R1150(ethylene)"},
        {"R50", "R50(methane)"},
        {"R601", "R601(pentane)"},
        {"R601a", "R601a(isopentane)"},
        {"R601b", "R601b(neopentane)"},
        {"RC270", "RC270(cyclopropane)"},
        {"RE170", "RE170(DME)"},
        {"R702", "R702(hydrogen)"},
        {"R704", "R704(helium)"},
        {"R720", "R720(neon)"},
        {"R728", "R728(nitrogen)"},
        {"R732", "R732(oxygen)"},
        {"R740", "R740(argon)"},
        {"R744A", "R744A(N2O)"},
        {"R764", "R764(SO2)"}};
    const auto it = names.find(id);
    return it == names.end() ? id : it->second;
}

std::filesystem::path resolveFluidPath(std::string_view field) {
    std::string text(field.substr(0, field.find('\0')));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    while (!text.empty() && text.front() == ' ')
        text.erase(text.begin());
    if (text.empty())
        throw FluidError(ErrorCode::Setup, "no fluid named (empty path)");
    text = platform::toForwardSlashes(text) + ".idx";
    const bool absolute = text.front() == '/';
    const auto found =
        platform::resolvePathIgnoringCase(absolute ? std::filesystem::path("/") : std::filesystem::path("."), text);
    if (!found || !std::filesystem::is_regular_file(*found))
        throw FluidError(ErrorCode::Setup, "no fluid file " + text);
    return *found;
}

}  // namespace fluidcore
