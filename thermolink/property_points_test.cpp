// The point routines driven by a scripted fluid engine: order of the engine
// calls, unit conversions, where a failing call stops a point, and the label
// fields. Values from the real engine are checked in thermolink_library_test.
#include "thermolink/property_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "thermolink/property_tables.h"
#include "thermolink/scripted_fluid_engine.h"

namespace thermolink {
namespace {

using namespace thermolink::testing;

// A number the scripted results do not produce, so a value still equal to it was not written.
constexpr double kUntouched = -12345.0;

class PropertyPointsTest : public ::testing::Test {
protected:
    // The script is shared by the whole program; a fresh one keeps recorded calls and planned
    // failures of one test out of the next.
    void SetUp() override { script = Script{}; }
    std::string text = std::string(kErrorTextLength, '#');
};

TEST_F(PropertyPointsTest, SaturationAtTemperatureCallsBubbleThenDewSide) {
    SaturationValues v;
    v.fill(kUntouched);
    // Starting from a non-zero code shows that a successful point ends with 0 rather than leaving
    // the caller's number.
    int code = -7;
    saturationPoint(kScripted, 250.0, 1, v, code, text.data());

    EXPECT_EQ(code, 0);
    // The scripted pressures at 250 K are 300 on the bubble and 200 on the dew side. The list also
    // fixes that sound speed comes before transport on the bubble side and after it on the dew
    // side.
    const std::vector<std::string> expectedCalls{"INFO_INT(0)",  "SATT_INT(250,1)", "SATPALL(300)",
                                                 "SATPW(300)",   "SATPPHI(300)",    "SATT_INT(250,2)",
                                                 "SATPALL(200)", "SATPPHI(200)",    "SATPW(200)"};
    EXPECT_EQ(script.calls, expectedCalls);

    // Liquid side from the bubble pressure 300, vapour side from the dew
    // pressure 200; latent heat from the enthalpies at the dew pressure.
    const SaturationValues expected{
        250.3 - kCelsiusOffset_K, 300, 200, 300, 20, 30, 60, 40, 3, 4, 9, 8, 15, 12, 305, 206, 301, 202, 303, 204};
    // Value 7 shows the choice of pressure: at 200 kPa the enthalpies are 2000 and 6000 J/mol, so
    // the latent heat is 40 kJ/kg, while v[6] - v[5] would give 30.
    for (std::size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(v[i], expected[i]);
    }
}

TEST_F(PropertyPointsTest, SaturationAtPressureGivesTemperaturesInCelsius) {
    SaturationValues v;
    v.fill(kUntouched);
    int code = -7;
    // Kind 2 stands for the kinds other than 1, so 1000 is read as a pressure.
    saturationPoint(kScripted, 1000.0, 2, v, code, text.data());

    EXPECT_EQ(code, 0);
    const std::vector<std::string> expectedCalls{"INFO_INT(0)", "SATPALL(1000)", "SATPPHI(1000)", "SATPW(1000)"};
    EXPECT_EQ(script.calls, expectedCalls);
    EXPECT_DOUBLE_EQ(v[0], 1000.0);
    // The offset is spelled out instead of using the constant, so a change to the constant makes
    // this test fail.
    EXPECT_DOUBLE_EQ(v[1], 251.0 - 273.1499938964844);
    EXPECT_DOUBLE_EQ(v[2], 256.0 - 273.1499938964844);
    EXPECT_DOUBLE_EQ(v[3], 1000.0);  // 10 mol/dm3 x 100 g/mol
    EXPECT_DOUBLE_EQ(v[7], (30000.0 - 10000.0) / kMolarMass);
    // The conductivity must come through as the engine gave it, without the molar mass.
    EXPECT_DOUBLE_EQ(v[19], 1004.0);
}

// A failing call ends the point: later calls are not made, the values of
// that stage keep what they held, the code and text are the engine's.
TEST_F(PropertyPointsTest, FailingCallStopsSaturationPointAtOnce) {
    // Indices written by the first stage: the temperature, the bubble pressure and the liquid
    // values. The latent heat, 7, belongs to the dew stage.
    const std::vector<std::size_t> bubbleSide{0, 1, 3, 5, 8, 10, 12, 14, 16, 18};
    struct Row {
        const char* call;
        int occurrence;
        std::size_t callsMade;  // INFO_INT included
        bool bubbleSideWritten;
    };
    // Occurrence 1 is the bubble side and 2 the dew side, as each routine runs once per side. The
    // failing call is counted too: a first SATPALL failure gives INFO_INT, SATT_INT and SATPALL,
    // so 3.
    const Row rows[] = {
        {"SATT_INT", 1, 2, false}, {"SATPALL", 1, 3, false}, {"SATPW", 1, 4, false},  {"SATPPHI", 1, 5, false},
        {"SATT_INT", 2, 6, true},  {"SATPALL", 2, 7, true},  {"SATPPHI", 2, 8, true}, {"SATPW", 2, 9, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.call) + " #" + std::to_string(row.occurrence));
        // Needed for each row, because recorded calls would otherwise add up and spoil the count.
        script = Script{};
        script.failingCall = row.call;
        script.failingOccurrence = row.occurrence;
        script.failingCode = 5;
        SaturationValues v;
        v.fill(kUntouched);
        int code = 0;
        saturationPoint(kScripted, 250.0, 1, v, code, text.data());

        EXPECT_EQ(code, 5);
        EXPECT_EQ(text.substr(0, 16), kScriptedMessage);
        EXPECT_EQ(script.calls.size(), row.callsMade);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const bool written =
                row.bubbleSideWritten && std::find(bubbleSide.begin(), bubbleSide.end(), i) != bubbleSide.end();
            // Comparing the two truth values checks both directions: a value that should have been
            // written and one that should have been left alone.
            EXPECT_EQ(v[i] != kUntouched, written) << "value " << i;
        }
    }
}

TEST_F(PropertyPointsTest, SinglePhasePointConvertsAndOrdersHeatCapacities) {
    SinglePhaseValues v;
    v.fill(kUntouched);
    int code = -7;
    singlePhasePoint(kScripted, 320.0, 500.0, v, code, text.data());

    EXPECT_EQ(code, 0);
    // Transport gets the molar density 2, although the point reports 200 kg/m3; converting too
    // early would show up here.
    const std::vector<std::string> expectedCalls{"INFO_INT(0)", "SATPALL(500)", "TPFLSH_INT(320,500)",
                                                 "TRNPRP_INT(320,2)"};
    EXPECT_EQ(script.calls, expectedCalls);
    const SinglePhaseValues expected{320.0 - kCelsiusOffset_K, 500, 200, 10, 0.5, 0.4 /* 14th argument: cp */,
                                     0.3 /* 13th: cv */,       150, 11,  0.1};
    for (std::size_t i = 0; i < v.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(v[i], expected[i]);
    }
}

TEST_F(PropertyPointsTest, SinglePhasePointIgnoresSaturationFailure) {
    // The pressure stands for one without saturation: SATPALL fails with code 5, and neither that
    // code nor a stop may reach the caller.
    script.failingCall = "SATPALL";
    script.failingCode = 5;
    SinglePhaseValues v;
    v.fill(kUntouched);
    int code = -7;
    singlePhasePoint(kScripted, 400.0, 9000.0, v, code, text.data());
    EXPECT_EQ(code, 0);
    // Molar mass, failed saturation, flash and transport: the last two still run.
    EXPECT_EQ(script.calls.size(), 4u);
    EXPECT_DOUBLE_EQ(v[1], 9000.0);
}

TEST_F(PropertyPointsTest, SinglePhasePointAtBubbleTemperatureIsRefused) {
    SinglePhaseValues v;
    v.fill(kUntouched);
    // Starts at 0, so the 1 must come from the refusal itself.
    int code = 0;
    singlePhasePoint(kScripted, 250.5, 500.0, v, code, text.data());  // bubble T of 500 kPa
    EXPECT_EQ(code, 1);
    const std::string message = "The temperature is equal to the saturation temperature.";
    // The message has 55 characters, so one zero byte and 199 blanks complete the 255. The text
    // began as '#' characters, so an unfilled tail would be seen.
    EXPECT_EQ(text, message + '\0' + std::string(kErrorTextLength - message.size() - 1, ' '));
    // Molar mass and saturation only; the refusal comes before the flash.
    EXPECT_EQ(script.calls.size(), 2u);
    for (double value : v)
        EXPECT_EQ(value, kUntouched);
}

TEST_F(PropertyPointsTest, FailingFlashOrTransportStopsSinglePhasePoint) {
    // With TRNPRP_INT the flash has already succeeded, yet its results must not appear in the
    // values either.
    for (const char* call : {"TPFLSH_INT", "TRNPRP_INT"}) {
        SCOPED_TRACE(call);
        script = Script{};
        script.failingCall = call;
        script.failingCode = 7;
        SinglePhaseValues v;
        v.fill(kUntouched);
        int code = 0;
        singlePhasePoint(kScripted, 320.0, 500.0, v, code, text.data());
        EXPECT_EQ(code, 7);
        EXPECT_EQ(text.substr(0, 16), kScriptedMessage);
        for (double value : v)
            EXPECT_EQ(value, kUntouched);
    }
}

// Builds the expected bytes of one field: "Temperature" has 11 characters, then come the zero byte
// and 28 blanks, 40 in all.
std::string field(std::string_view text) {
    std::string f(text);
    f.push_back('\0');
    f.resize(kLabelLength, ' ');
    return f;
}

TEST(PropertyLabelsTest, FieldsHoldTextZeroByteAndBlanks) {
    // Filled with '#' so that a character the function fails to write differs from both the zero
    // byte and the blanks.
    std::string labels(20 * kLabelLength, '#'), units(20 * kLabelLength, '#');
    int decimals[20] = {};
    saturationLabels(1, labels.data(), units.data(), decimals);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const std::string label = labels.substr(i * kLabelLength, kLabelLength);
        const std::size_t zero = label.find('\0');
        // This has to be an ASSERT: if no zero byte were found, zero + 1 would wrap round to 0 and
        // the next search would run over the text itself.
        ASSERT_NE(zero, std::string::npos);
        EXPECT_EQ(label.find_first_not_of(' ', zero + 1), std::string::npos);
    }
    EXPECT_EQ(labels.substr(10 * kLabelLength, kLabelLength), field("Cv(l)"));
    EXPECT_EQ(labels.substr(0, kLabelLength), field("Temperature"));
    EXPECT_EQ(units.substr(0, kLabelLength), field("\xB0"
                                                   "C"));
    // The full stop belongs to the expected text; the pressure-given unit further down has none.
    EXPECT_EQ(units.substr(1 * kLabelLength, kLabelLength), field("kPa."));
    EXPECT_EQ(units.substr(3 * kLabelLength, kLabelLength), field("kg/m\xB3"));
    EXPECT_EQ(units.substr(8 * kLabelLength, kLabelLength), field("kJ/kg\xB7"
                                                                  "K"));
    EXPECT_EQ(units.substr(16 * kLabelLength, kLabelLength), field("\xB5"
                                                                   "Pa\xB7"
                                                                   "s"));
    EXPECT_EQ(units.substr(18 * kLabelLength, kLabelLength), field("W/m\xB7"
                                                                   "K"));
    // Entropy, viscosity and conductivity have four decimals, the other values two.
    const int expectedDecimals[20] = {2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4};
    EXPECT_TRUE(std::equal(decimals, decimals + 20, expectedDecimals));

    // The buffers are reused as they are, so a shorter text such as "Pressure" must also blank out
    // what "Temperature" left behind.
    saturationLabels(2, labels.data(), units.data(), decimals);
    EXPECT_EQ(labels.substr(0, kLabelLength), field("Pressure"));
    EXPECT_EQ(labels.substr(1 * kLabelLength, kLabelLength), field("Bubble Temp."));
    EXPECT_EQ(units.substr(2 * kLabelLength, kLabelLength), field("\xB0"
                                                                  "C"));
    EXPECT_EQ(units.substr(0, kLabelLength), field("kPa"));
}

TEST(PropertyLabelsTest, SinglePhaseLabelsNameCpBeforeCv) {
    std::string labels(10 * kLabelLength, '#'), units(10 * kLabelLength, '#');
    int decimals[10] = {};
    singlePhaseLabels(labels.data(), units.data(), decimals);
    // Together with the conversion test above, this ties the labels of values 5 and 6 to the heat
    // capacities stored there.
    EXPECT_EQ(labels.substr(5 * kLabelLength, kLabelLength), field("Cp"));
    EXPECT_EQ(labels.substr(6 * kLabelLength, kLabelLength), field("Cv"));
    EXPECT_EQ(labels.substr(9 * kLabelLength, kLabelLength), field("Thermal Cond."));
    EXPECT_EQ(units.substr(4 * kLabelLength, kLabelLength), field("kJ/kg\xB7"
                                                                  "K"));
    const int expectedDecimals[10] = {2, 2, 2, 2, 4, 4, 4, 2, 4, 4};
    EXPECT_TRUE(std::equal(decimals, decimals + 10, expectedDecimals));
}

TEST(SeriesPointCountTest, TruncatesAfterAllowingForRounding) {
    struct Row {
        double from, to, step;
        std::int32_t points;
    };
    // Both ends count, so a range has one point more than whole steps: 50 / 10 is 5 steps and 6
    // points, and 4.9 steps are cut to 4, giving 5 points. The quotient just under 4 must still
    // count as 4 steps. A zero or negative step, a NaN and a count far too large, here about 5e10,
    // give 0.
    const Row rows[] = {
        {250, 300, 10, 6},
        {300, 300, 10, 1},
        {250, 299, 10, 5},        // 4.9 steps
        {253.15, 333.15, 20, 5},  // divides to 3.9999999999999987
        {100000, 1000000, 18000, 51},
        {250, 300, 0, 0},
        {250, 300, -10, 0},
        {250, std::nan(""), 10, 0},
        {250, 300, 1e-9, 0},  // more points than any host asks for
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + ".." + std::to_string(row.to) + " by " + std::to_string(row.step));
        EXPECT_EQ(seriesPointCount(row.from, row.to, row.step), row.points);
    }
}

}  // namespace
}  // namespace thermolink
