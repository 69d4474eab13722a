/*
 * Pins the component table's byte layout, its round trip and the input it refuses, and checks that
 * a blend body keeps its name and gains the model mark.
 */
#include "fluidcore/mixture/blend_files.h"
#include "fluidcore/fluid_error.h"

#include <gtest/gtest.h>

#include <cstring>

namespace fluidcore::mixture {
namespace {

TEST(BlendFiles, MixRoundTripAndLayout) {
    const std::vector<MixEntry> in = {{"R32", 0.5}, {"R125", 0.5}, {"R1336mzz(Z)", 0.25}};
    const std::string b = encodeMix(in);
    // A record is 15 + 8 = 23 bytes, so three make 4 + 69 = 73.
    ASSERT_EQ(b.size(), 4u + 3 * 23);
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(std::string(&b[4], 3), "R32");
    EXPECT_EQ(b[4 + 3], '\0');  // zero-padded to 15 bytes
    double f;
    // Offset 19 is unaligned for a double, hence the copy.
    std::memcpy(&f, &b[4 + 15], 8);
    EXPECT_EQ(f, 0.5);
    const auto out = decodeMix(b);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[2].name, "R1336mzz(Z)");
    EXPECT_EQ(out[2].fraction, 0.25);
    EXPECT_THROW(encodeMix({{"0123456789ABCDEF", 1}}), FluidError);
    // A cut on a record boundary, such as 27, must fail too, because the count still promises
    // three.
    for (size_t cut = 0; cut < b.size(); ++cut)
        EXPECT_THROW(decodeMix(b.substr(0, cut)), FluidError) << cut;
}

TEST(BlendFiles, BodyIsMarkedAsMixtureModel) {
    const nlohmann::json doc = {{"name", "X"}, {"mass_fractions", {0.5, 0.5}}};
    const nlohmann::json body = nlohmann::json::parse(makeBlendBody(doc));
    EXPECT_EQ(body.at("model"), "mixture");
    EXPECT_EQ(body.at("name"), "X");
}

}  // namespace
}  // namespace fluidcore::mixture
