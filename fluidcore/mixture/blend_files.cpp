#include "fluidcore/mixture/blend_files.h"

#include "fluidcore/fluid_error.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace fluidcore::mixture {

namespace {

void putDouble(std::string& s, std::size_t at, double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int k = 0; k < 8; ++k)
        s[at + k] = static_cast<char>((u >> (8 * k)) & 0xff);
}
double getDouble(const std::string& s, std::size_t at) {
    std::uint64_t u = 0;
    for (int k = 0; k < 8; ++k)
        u |= std::uint64_t(static_cast<unsigned char>(s[at + k])) << (8 * k);
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}
void putInt(std::string& s, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        s[at + k] = static_cast<char>((v >> (8 * k)) & 0xff);
}
std::uint32_t getInt(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k)
        v |= std::uint32_t(static_cast<unsigned char>(s[at + k])) << (8 * k);
    return v;
}
std::string where(std::size_t need, std::size_t have) {
    char b[120];
    std::snprintf(b, sizeof b, "offset 0x%zx is beyond the end of data at 0x%zx", need, have);
    return b;
}

}  // namespace

std::string makeBlendBody(const nlohmann::json& blendDocument) {
    nlohmann::json body = blendDocument;
    body["format"] = "fluidcore-fluid/1";
    body["model"] = "mixture";
    return body.dump();
}

std::string encodeMix(const std::vector<MixEntry>& entries) {
    std::string s(4 + 23 * entries.size(), '\0');
    putInt(s, 0, static_cast<std::uint32_t>(entries.size()));
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].name.size() > 15)
            throw FluidError(ErrorCode::BadInput, "component name longer than 15 bytes: " + entries[k].name);
        std::memcpy(&s[4 + 23 * k], entries[k].name.data(), entries[k].name.size());
        putDouble(s, 4 + 23 * k + 15, entries[k].fraction);
    }
    return s;
}

std::vector<MixEntry> decodeMix(const std::string& b) {
    if (b.size() < 4)
        throw FluidError(ErrorCode::Setup, "mix file: " + where(4, b.size()));
    const std::int32_t n = static_cast<std::int32_t>(getInt(b, 0));
    if (n < 0 || n > 1000)
        throw FluidError(ErrorCode::Setup, "mix file: component count " + std::to_string(n) + " is not plausible");
    std::vector<MixEntry> out;
    for (std::int32_t k = 0; k < n; ++k) {
        const std::size_t at = 4 + 23 * static_cast<std::size_t>(k);
        if (b.size() < at + 23)
            throw FluidError(ErrorCode::Setup, "mix file: " + where(at + 23, b.size()));
        MixEntry e;
        const char* p = &b[at];
        e.name.assign(p, strnlen(p, 15));
        e.fraction = getDouble(b, at + 15);
        out.push_back(e);
    }
    return out;
}

}  // namespace fluidcore::mixture
