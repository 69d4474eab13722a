#pragma once

// The one 64-bit hash of bytes (FNV-1a): the same bytes give the same value
// however they are split into the pieces added. Different hashes mean
// different bytes; equal hashes mean almost surely equal bytes, never
// certainly. Not for bytes that someone may shape to collide.

#include <cstdint>
#include <string_view>

namespace platform {

class ByteHash {
public:
    void add(std::string_view bytes);
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325ull;
};

std::uint64_t byteHashOf(std::string_view bytes);

}  // namespace platform
