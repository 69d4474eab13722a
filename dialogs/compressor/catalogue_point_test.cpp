// The catalogue point's consistency check and the rating conditions' presets,
// in both systems of the staged unit systems. The conditions' values are
// those of the standard list (ARI HT: 280.37 K, 327.5944 K, 8.333333 K,
// 11.11111 K; ASERCOM MT: 263.15 K, 318.15 K, 0 K, 10 K).
#include "dialogs/compressor/catalogue_point.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "auxiliary/shared/unit_kinds.h"
#include "components/rating_conditions.h"
#include "dialogs/compressor/dialog_test_support.h"
#include "framework/context.h"
#include "framework/recording_presenter.h"
#include "framework/unit_systems.h"
#include "platform/c_numbers.h"

namespace compressor {
namespace {

using testing::kImperial;
using testing::kInternational;
using testing::StagedUnits;

TEST(CataloguePointTest, TheTemperaturesComeFirstThenPowerAgainstTwiceTheCapacity) {
    constexpr double kCapacity = 2500.0;
    struct Row {
        const char* name;
        double evaporation_K;
        double condensation_K;
        double power_W;
        int result;
    };
    const Row rows[] = {
        {"a usual point", 280.37, 327.5944, 800.0, 0},
        {"equal temperatures", 300.0, 300.0, 800.0, 0},
        {"evaporation above condensation", 300.0, 299.99, 800.0, 5103},
        {"both wrong: the temperatures first", 300.0, 299.99, 9000.0, 5103},
        {"power exactly twice the capacity", 280.37, 327.5944, 5000.0, 0},
        {"power above twice the capacity", 280.37, 327.5944, 5000.5, 5100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        framework::testing::RecordingPresenter presenter{false};
        framework::ScopedContext context(
            {.unitSystems = const_cast<framework::CUnitSystems*>(&StagedUnits(kInternational)),
             .presenter = &presenter});
        EXPECT_EQ(CheckCataloguePoint(row.evaporation_K, row.condensation_K, kCapacity, row.power_W,
                                      auxiliary::kUnitPower),
                  row.result);
        EXPECT_EQ(presenter.boxes.size(), row.result == 0 ? 0u : 1u);
        if (row.result == 5103) {
            EXPECT_EQ(presenter.boxes.at(0).text,
                      "Condensation Temperature should be great than Evaporation Temperature.");
        }
    }
}

TEST(CataloguePointTest, The5100MessageNamesTwiceTheCapacityInThePowersUnit) {
    for (const int system : {kInternational, kImperial}) {
        SCOPED_TRACE(system);
        const framework::CUnitSystems& units = StagedUnits(system);
        framework::testing::RecordingPresenter presenter{false};
        framework::ScopedContext context(
            {.unitSystems = const_cast<framework::CUnitSystems*>(&units), .presenter = &presenter});
        ASSERT_EQ(CheckCataloguePoint(263.15, 318.15, 1000.0, 2500.0, auxiliary::kUnitPower), 5100);
        ASSERT_EQ(presenter.boxes.size(), 1u);
        // 2000 W in the power's display unit, with its decimals.
        const std::string bound = platform::formatFixed(units.ToDisplay(2000.0, auxiliary::kUnitPower),
                                                        units.GetDecimals(auxiliary::kUnitPower));
        EXPECT_EQ(presenter.boxes[0].text, "Power Input should be less than " + bound + " " +
                                               units.GetUnitName(auxiliary::kUnitPower) + ".");
    }
}

TEST(CataloguePointTest, APresetIsTheConditionsFourValuesAsShownOrNone) {
    std::unique_ptr<components::CRatingConditionsList> conditions;
    ASSERT_EQ(components::BuildRatingConditionsList(conditions), 0);
    struct Row {
        int system;
        const char* name;
        std::array<const char*, 4> texts;
    };
    // International: °C and K; Imperial: °F and °F differences (t[°F] =
    // t[°C] * 1.8 + 32); the staged systems give both kinds two decimals.
    const Row rows[] = {
        {kInternational, "ARI HT", {"7.22", "54.44", "8.33", "11.11"}},
        {kInternational, "asercom mt", {"-10.00", "45.00", "0.00", "10.00"}},
        {kImperial, "ARI HT", {"45.00", "130.00", "15.00", "20.00"}},
        {kImperial, "ASERCOM MT", {"14.00", "113.00", "0.00", "18.00"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.system << " " << row.name);
        const auto presets = ConditionPresets(*conditions, row.name, StagedUnits(row.system));
        ASSERT_TRUE(presets.has_value());
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ((*presets)[i].text, row.texts[i]) << i;
    }
    EXPECT_FALSE(ConditionPresets(*conditions, "ARI", StagedUnits(kInternational)).has_value());
    EXPECT_FALSE(ConditionPresets(*conditions, "", StagedUnits(kInternational)).has_value());
}

}  // namespace
}  // namespace compressor
