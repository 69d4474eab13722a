// The table routines over the scripted engine: unit conversions into the
// results tree, and how codes of the point routines end or continue a
// series. The fluid set-up itself goes to the real engine, so these tests
// need the staged fluid files.
#include "thermolink/property_tables.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/path_case.h"
#include "testing/temp_folder.h"
#include "thermolink/scripted_fluid_engine.h"

namespace thermolink {
namespace {

namespace fs = std::filesystem;
using namespace thermolink::testing;

class PropertyTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path fluids = fs::path(CALYX_DATA_DIR) / "bin" / "Fluids_int";
        if (!platform::resolvePathIgnoringCase(fluids, "R134a.idx")) {
            FAIL() << "no staged fluid file for R134a in " << fluids;
        }
        fs::create_directory_symlink(fluids, m_dir / "Fluids_int");
        m_temp.Enter();
        script = Script{};
        text = "R134a";
        text.resize(kErrorTextLength, ' ');
    }

    const auxiliary::ResultsVariable& variable(int position) const {
        return tables.Tree().Root().children.at(0)->variables.at(position - 1);
    }

    PropertyTables tables{kScripted};
    std::string text;
    calyx::testing::TempFolder m_temp{"tables"};
    const fs::path m_dir = m_temp.path();
};

TEST_F(PropertyTablesTest, SaturationValuesAreStoredInSIUnits) {
    int code = -1;
    tables.SaturationTable(1, 250, 250, 10, code, text.data());
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(fs::exists("ResProps.bin"));
    // Point values of the scripted engine (see property_points_test):
    // 250.3 K, 300 and 200 kPa, 300 and 20 kg/m3, 30, 60 and 40 kJ/kg,
    // entropies and heat capacities 3, 4, 9, 8, 15, 12 kJ/(kg K), speeds 305
    // and 206 m/s, viscosities 301 and 202 uPa s, conductivities 303, 204.
    const double expected[] = {250.3, 300e3, 200e3, 300,  20,  30e3, 60e3,   40e3,   3e3, 4e3,
                               9e3,   8e3,   15e3,  12e3, 305, 206,  301e-6, 202e-6, 303, 204};
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(variable(k + 2).realValues.size(), 1u);
        EXPECT_NEAR(variable(k + 2).realValues[0], expected[k], 1e-9 * std::abs(expected[k]));
    }
}

TEST_F(PropertyTablesTest, NegativeCodeKeepsSaturationSeriesGoing) {
    // The second point's bubble-side call reports a warning code: that point
    // keeps the first point's values and the series goes on.
    script.failingCall = "SATT_INT";
    script.failingOccurrence = 3;
    script.failingCode = -3;
    int code = 0;
    tables.SaturationTable(1, 250, 270, 10, code, text.data());
    EXPECT_EQ(code, 0);
    const auto& temperatures = variable(2).realValues;
    ASSERT_EQ(temperatures.size(), 3u);
    EXPECT_NEAR(temperatures[0], 250.3, 1e-9);
    EXPECT_EQ(temperatures[1], temperatures[0]);
    EXPECT_NEAR(temperatures[2], 250.32, 1e-9);
    EXPECT_TRUE(fs::exists("ResProps.bin"));
}

TEST_F(PropertyTablesTest, AnyNonZeroCodeEndsSinglePhaseSeries) {
    for (int failingCode : {-3, 7}) {
        SCOPED_TRACE(failingCode);
        script = Script{};
        script.failingCall = "TPFLSH_INT";
        script.failingOccurrence = 2;
        script.failingCode = failingCode;
        int code = 0;
        tables.SinglePhaseTable(500e3, 300, 320, 10, code, text.data());
        EXPECT_EQ(code, failingCode);
        EXPECT_EQ(text.substr(0, 16), kScriptedMessage);
        EXPECT_FALSE(fs::exists("ResProps.bin"));
        text = "R134a";
        text.resize(kErrorTextLength, ' ');
    }
}

TEST_F(PropertyTablesTest, PositiveCodeEndsSaturationSeries) {
    script.failingCall = "SATPW";
    script.failingOccurrence = 2;
    script.failingCode = 7;
    int code = 0;
    tables.SaturationTable(2, 100e3, 300e3, 100e3, code, text.data());
    EXPECT_EQ(code, 7);
    EXPECT_EQ(text.substr(0, 16), kScriptedMessage);
    EXPECT_FALSE(fs::exists("ResProps.bin"));
}

}  // namespace
}  // namespace thermolink
