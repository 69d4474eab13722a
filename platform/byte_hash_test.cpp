#include "platform/byte_hash.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::string_view_literals;

// Values of the published FNV-1a 64 test vectors; the bytes 0x00 and 0xFF
// by its definition (each byte, as unsigned, xored in, then times the prime).
TEST(ByteHash, IsFnv1a64) {
    const struct {
        std::string_view bytes;
        std::uint64_t hash;
    } rows[] = {
        {""sv, 0xcbf29ce484222325ull},   {"a"sv, 0xaf63dc4c8601ec8cull},    {"foobar"sv, 0x85944171f73967e8ull},
        {"\0"sv, 0xaf63bd4c8601b7dfull}, {"\xff"sv, 0xaf64724c8602eb6eull},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(std::string(row.bytes)));
        EXPECT_EQ(byteHashOf(row.bytes), row.hash);
    }
}

// A file read in pieces and the same bytes in memory hash alike, wherever
// the pieces end.
TEST(ByteHash, TheSameBytesInAnyPiecesHashAlike) {
    std::string bytes;
    for (int i = 0; i < 300; ++i)
        bytes.push_back(static_cast<char>(i * 37));
    const std::uint64_t whole = byteHashOf(bytes);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{64}, std::size_t{299}}) {
        SCOPED_TRACE(piece);
        ByteHash hash;
        for (std::size_t start = 0; start < bytes.size(); start += piece)
            hash.add(std::string_view(bytes).substr(start, piece));
        hash.add({});
        EXPECT_EQ(hash.value(), whole);
    }
    // One byte changed or moved changes it.
    std::string changed = bytes;
    changed[150] ^= 1;
    EXPECT_NE(byteHashOf(changed), whole);
    std::string swapped = bytes;
    std::swap(swapped[10], swapped[11]);
    EXPECT_NE(byteHashOf(swapped), whole);
}

}  // namespace
}  // namespace platform
