#include "platform/byte_hash.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

namespace platform {
namespace {

// `count` bytes of the pattern i * 37 (mod 256).
std::string Pattern(std::size_t count) {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i)
        bytes.push_back(static_cast<char>(i * 37));
    return bytes;
}

// XXH3 with 64 bits and no seed, as xxhash.h (0.8.1) defines it, computed
// apart from this code: the empty input's value is the avalanche of the
// default secret's words at 56 and 64. A row for each way of its lengths:
// 0, 1 to 3, 4 to 8, 9 to 16, 17 to 128, 129 to 240, and longer (one block
// of 1,024 bytes, and more than one).
TEST(ByteHash, IsXxh3With64Bits) {
    const struct {
        std::string bytes;
        std::uint64_t hash;
    } rows[] = {
        {"", 0x2D06800538D394C2ull},
        {"a", 0xE6C632B61E964E1Full},
        {"abc", 0x78AF5F94892F3950ull},
        {"foobar", 0xD78FDA63144C5C84ull},
        {"0123456789abcdef", 0x64439946D8FA212Dull},
        {Pattern(100), 0x2683DFD767E27CAEull},
        {Pattern(200), 0x00CCCE1A50C86A89ull},
        {Pattern(241), 0x8A70955E58EC2034ull},
        {Pattern(1024), 0xF021D720339D4817ull},
        {Pattern(1025), 0x043843BA9A525E29ull},
        {Pattern(3000), 0xD5B51AC7655AAC1Bull},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes.size());
        EXPECT_EQ(byteHashOf(row.bytes), row.hash);
        ByteHash hash;
        hash.add(row.bytes);
        EXPECT_EQ(hash.value(), row.hash);
    }
}

// A file read in pieces and the same bytes in memory hash alike, wherever
// the pieces end.
TEST(ByteHash, TheSameBytesInAnyPiecesHashAlike) {
    const std::string bytes = Pattern(3000);
    const std::uint64_t whole = byteHashOf(bytes);
    for (const std::size_t piece : {1, 7, 64, 255, 256, 1024, 2999}) {
        SCOPED_TRACE(piece);
        ByteHash hash;
        for (std::size_t start = 0; start < bytes.size(); start += piece)
            hash.add(std::string_view(bytes).substr(start, piece));
        hash.add({});
        EXPECT_EQ(hash.value(), whole);
    }
    // value() leaves the hash to go on.
    ByteHash hash;
    for (std::size_t start = 0; start < bytes.size(); start += 7) {
        hash.add(std::string_view(bytes).substr(start, 7));
        if (start == 1498) {
            EXPECT_EQ(hash.value(), byteHashOf(std::string_view(bytes).substr(0, 1505)));
        }
    }
    EXPECT_EQ(hash.value(), whole);
    // One byte changed or moved changes it.
    std::string changed = bytes;
    changed[1500] ^= 1;
    EXPECT_NE(byteHashOf(changed), whole);
    std::string swapped = bytes;
    std::swap(swapped[10], swapped[11]);
    EXPECT_NE(byteHashOf(swapped), whole);
}

}  // namespace
}  // namespace platform
