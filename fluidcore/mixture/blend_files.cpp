#include "fluidcore/mixture/blend_files.h"

#include "fluidcore/mixture/mixture_error.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace fluidcore::mixture {

namespace {

void putDouble(std::string& s, std::size_t at, double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    for (int k = 0; k < 8; ++k) s[at + k] = static_cast<char>((u >> (8 * k)) & 0xff);
}
double getDouble(const std::string& s, std::size_t at) {
    std::uint64_t u = 0;
    for (int k = 0; k < 8; ++k) u |= std::uint64_t(static_cast<unsigned char>(s[at + k])) << (8 * k);
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}
void putInt(std::string& s, std::size_t at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) s[at + k] = static_cast<char>((v >> (8 * k)) & 0xff);
}
std::uint32_t getInt(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= std::uint32_t(static_cast<unsigned char>(s[at + k])) << (8 * k);
    return v;
}
std::string where(std::size_t need, std::size_t have) {
    char b[120];
    std::snprintf(b, sizeof b, "offset 0x%zx is beyond the end of data at 0x%zx", need, have);
    return b;
}

constexpr std::size_t kLimitOffsets[6] = {21, 30, 39, 48, 57, 66};

}  // namespace

std::string encodeFluidHead(const FluidHeadLimits& l) {
    std::string s(kFluidHeadSize, '\0');
    const double v[6] = {l.L1, l.L2, l.L3, l.L4, l.L5, l.L6};
    for (int k = 0; k < 6; ++k) putDouble(s, kLimitOffsets[k], v[k]);
    return s;
}

FluidHeadLimits decodeFluidHead(const std::string& b) {
    if (b.size() < kFluidHeadSize)
        throw MixtureError(kSetup, "fluid file head: " + where(kFluidHeadSize, b.size()));
    FluidHeadLimits l;
    double* v[6] = {&l.L1, &l.L2, &l.L3, &l.L4, &l.L5, &l.L6};
    for (int k = 0; k < 6; ++k) *v[k] = getDouble(b, kLimitOffsets[k]);
    return l;
}

std::string encodeBlendIdx(const FluidHeadLimits& limits, const nlohmann::json& doc) {
    std::string s = encodeFluidHead(limits);
    s += kBlendBodyMagic;
    const std::string text = doc.dump();
    std::string len(4, '\0');
    putInt(len, 0, static_cast<std::uint32_t>(text.size()));
    return s + len + text;
}

bool isBlendIdx(const std::string& b) {
    const std::size_t m = std::strlen(kBlendBodyMagic);
    return b.size() >= kFluidHeadSize + m && b.compare(kFluidHeadSize, m, kBlendBodyMagic) == 0;
}

nlohmann::json decodeBlendIdx(const std::string& b) {
    const std::size_t m = std::strlen(kBlendBodyMagic);
    if (b.size() < kFluidHeadSize + m) throw MixtureError(kSetup, "blend file: " + where(kFluidHeadSize + m, b.size()));
    if (!isBlendIdx(b)) throw MixtureError(kSetup, "blend file: no blend description after the head");
    const std::size_t at = kFluidHeadSize + m;
    if (b.size() < at + 4) throw MixtureError(kSetup, "blend file: " + where(at + 4, b.size()));
    const std::size_t n = getInt(b, at);
    if (b.size() - (at + 4) < n) throw MixtureError(kSetup, "blend file: " + where(at + 4 + n, b.size()));
    try {
        return nlohmann::json::parse(b.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                     b.begin() + static_cast<std::ptrdiff_t>(at + 4 + n));
    } catch (const nlohmann::json::exception& e) {
        throw MixtureError(kSetup, std::string("blend file: damaged description: ") + e.what());
    }
}

std::string encodeMix(const std::vector<MixEntry>& entries) {
    std::string s(4 + 23 * entries.size(), '\0');
    putInt(s, 0, static_cast<std::uint32_t>(entries.size()));
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].name.size() > 15) throw MixtureError(kBadInput, "component name longer than 15 bytes: " + entries[k].name);
        std::memcpy(&s[4 + 23 * k], entries[k].name.data(), entries[k].name.size());
        putDouble(s, 4 + 23 * k + 15, entries[k].fraction);
    }
    return s;
}

std::vector<MixEntry> decodeMix(const std::string& b) {
    if (b.size() < 4) throw MixtureError(kSetup, "mix file: " + where(4, b.size()));
    const std::int32_t n = static_cast<std::int32_t>(getInt(b, 0));
    if (n < 0 || n > 1000) throw MixtureError(kSetup, "mix file: component count " + std::to_string(n) + " is not plausible");
    std::vector<MixEntry> out;
    for (std::int32_t k = 0; k < n; ++k) {
        const std::size_t at = 4 + 23 * static_cast<std::size_t>(k);
        if (b.size() < at + 23) throw MixtureError(kSetup, "mix file: " + where(at + 23, b.size()));
        MixEntry e;
        const char* p = &b[at];
        e.name.assign(p, strnlen(p, 15));
        e.fraction = getDouble(b, at + 15);
        out.push_back(e);
    }
    return out;
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw MixtureError(kSetup, "cannot open " + path);
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw MixtureError(kSetup, "cannot read " + path);
    return s;
}

void writeWholeFile(const std::string& path, const std::string& bytes) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) throw MixtureError(kSetup, "cannot write " + tmp);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) throw MixtureError(kSetup, "cannot rename " + tmp + " to " + path);
}

}  // namespace fluidcore::mixture
