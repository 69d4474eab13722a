#pragma once

// The one 64-bit hash of bytes: XXH3 (64 bits, no seed) of the system's
// xxHash library. The same bytes give the same value however they are split
// into the pieces added. Different hashes mean different bytes; equal hashes
// mean almost surely equal bytes, never certainly. Not for bytes that
// someone may shape to collide. A value is for this run of the program
// alone: none is written to a file or handed to another program.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

struct XXH3_state_s;

namespace platform {

class ByteHash {
public:
    ByteHash();
    ~ByteHash();
    ByteHash(const ByteHash&) = delete;
    ByteHash& operator=(const ByteHash&) = delete;

    void add(std::string_view bytes) {
        if (bytes.size() > sizeof m_pending - m_held) {
            addThrough(bytes);
            return;
        }
        std::copy(bytes.begin(), bytes.end(), m_pending + m_held);
        m_held += bytes.size();
    }
    std::uint64_t value() const;

private:
    struct FreeState {
        void operator()(XXH3_state_s* state) const;
    };
    // Hands the pending bytes to the library, then `bytes`, or keeps them
    // pending when they are few.
    void addThrough(std::string_view bytes);
    void handPending() const;

    std::unique_ptr<XXH3_state_s, FreeState> m_state;
    // Small pieces (an archive's values, one at a time) go to the library
    // together, where a call for each would cost more than their hash.
    mutable std::size_t m_held = 0;
    char m_pending[1024];
};

std::uint64_t byteHashOf(std::string_view bytes);

}  // namespace platform
