/*
 * Serialises a blend document as the body of a fluid file, and packs component names with their
 * fractions into a binary record and back. encodeMix and decodeMix share one layout, a 4-byte
 * count followed by 23 bytes per entry, so a change to one needs the same change in the other.
 */
#include "fluidcore/mixture/blend_files.h"

#include "fluidcore/fluid_error.h"
#include "platform/archive.h"

#include <cstdint>
#include <cstdio>

namespace fluidcore::mixture {

namespace {

std::string where(std::size_t need, std::size_t have) {
    char b[120];
    std::snprintf(b, sizeof b, "offset 0x%zx is beyond the end of data at 0x%zx", need, have);
    return b;
}

}  // namespace

std::string makeBlendBody(const nlohmann::json& blendDocument) {
    // Works on a copy, so the caller's document keeps its own format tag.
    nlohmann::json body = blendDocument;
    body["format"] = "fluidcore-fluid/1";
    body["model"] = "mixture";
    return body.dump();
}

std::string encodeMix(const std::vector<MixEntry>& entries) {
    platform::ArchiveWriter out;
    out.writeUInt32(static_cast<std::uint32_t>(entries.size()));
    for (const MixEntry& entry : entries) {
        if (entry.name.size() > 15)
            throw FluidError(ErrorCode::BadInput, "component name longer than 15 bytes: " + entry.name);
        // The name in a 15-byte field, padded with zero bytes.
        out.writeBytes(entry.name);
        out.writeBytes(std::string(15 - entry.name.size(), '\0'));
        out.writeDouble(entry.fraction);
    }
    return out.take();
}

std::vector<MixEntry> decodeMix(const std::string& b) {
    if (b.size() < 4)
        throw FluidError(ErrorCode::Setup, "mix file: " + where(4, b.size()));
    platform::ArchiveReader in(b);
    const std::int32_t n = in.readInt32();
    if (n < 0 || n > 1000)
        throw FluidError(ErrorCode::Setup, "mix file: component count " + std::to_string(n) + " is not plausible");
    std::vector<MixEntry> out;
    for (std::int32_t k = 0; k < n; ++k) {
        // Entry 1 starts at byte 27 and needs 50 bytes in all; a shorter buffer is rejected before
        // the entry is read.
        const std::size_t at = 4 + 23 * static_cast<std::size_t>(k);
        if (b.size() < at + 23)
            throw FluidError(ErrorCode::Setup, "mix file: " + where(at + 23, b.size()));
        MixEntry e;
        const std::string field = in.readBytes(15);
        // A 15-byte name has no zero byte; find then returns npos and substr keeps the whole
        // field.
        e.name = field.substr(0, field.find('\0'));
        e.fraction = in.readDouble();
        out.push_back(e);
    }
    return out;
}

}  // namespace fluidcore::mixture
