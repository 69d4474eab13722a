#include "fluidcore/mixture/blend_files.h"
#include "fluidcore/mixture/mixture_error.h"

#include <gtest/gtest.h>

#include <cstring>

namespace fluidcore::mixture {
namespace {

TEST(BlendFiles, MixRoundTripAndLayout) {
    const std::vector<MixEntry> in = {{"R32", 0.5}, {"R125", 0.5}, {"R1336mzz(Z)", 0.25}};
    const std::string b = encodeMix(in);
    ASSERT_EQ(b.size(), 4u + 3 * 23);
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(std::string(&b[4], 3), "R32");
    EXPECT_EQ(b[4 + 3], '\0');   // zero-padded to 15 bytes
    double f;
    std::memcpy(&f, &b[4 + 15], 8);
    EXPECT_EQ(f, 0.5);
    const auto out = decodeMix(b);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[2].name, "R1336mzz(Z)");
    EXPECT_EQ(out[2].fraction, 0.25);
    EXPECT_THROW(encodeMix({{"0123456789ABCDEF", 1}}), MixtureError);
    for (size_t cut = 0; cut < b.size(); ++cut) EXPECT_THROW(decodeMix(b.substr(0, cut)), MixtureError) << cut;
}

TEST(BlendFiles, HeadCarriesTheSixLimitsAtTheirOffsets) {
    const FluidHeadLimits l{454.65, 172.52, 66976.0, 0.5, 344.4, 172.52};
    const std::string h = encodeFluidHead(l);
    ASSERT_EQ(h.size(), kFluidHeadSize);
    double v;
    std::memcpy(&v, &h[39], 8);
    EXPECT_EQ(v, 66976.0);
    std::memcpy(&v, &h[48], 8);
    EXPECT_EQ(v, 0.5);
    const FluidHeadLimits r = decodeFluidHead(h);
    EXPECT_EQ(r.L1, 454.65);
    EXPECT_EQ(r.L5, 344.4);
    EXPECT_EQ(r.L6, 172.52);
}

TEST(BlendFiles, IdxBodyRoundTripAndEveryCutFails) {
    const nlohmann::json doc = {{"name", "X"}, {"mass_fractions", {0.5, 0.5}}};
    const std::string b = encodeBlendIdx({1, 2, 3, 4, 5, 6}, doc);
    ASSERT_TRUE(isBlendIdx(b));
    EXPECT_EQ(decodeBlendIdx(b), doc);
    for (size_t cut = 0; cut < b.size(); ++cut) EXPECT_THROW(decodeBlendIdx(b.substr(0, cut)), MixtureError) << cut;
    std::string damaged = b;
    damaged[b.size() - 2] = '#';
    EXPECT_THROW(decodeBlendIdx(damaged), MixtureError);
    try {
        decodeBlendIdx(b.substr(0, 100));
    } catch (const MixtureError& e) {
        EXPECT_STREQ(e.what(), "blend file: offset 0xa0 is beyond the end of data at 0x64");
    }
}

}  // namespace
}  // namespace fluidcore::mixture
