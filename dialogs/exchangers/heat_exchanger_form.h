#pragma once

// The form of the heat-exchanger definition dialog ("Heat Exchanger
// Definition", dialog 115): what every exchanger type shares (title, type,
// secondary fluid and its inlet conditions). Its named controls and its
// table, in tab order, and its options: the type (a coil type takes air
// alone, its flow as a rate or a face velocity; plates take no air; the
// others any fluid and a flow rate), the fluid (air shows its humidity),
// the outlet temperature or the flow given, the flow's kind, and the
// humidity given as relative humidity or wet-bulb temperature.

#include "forms/form.h"

namespace exchangers::heat_exchanger_form {

inline constexpr int kExchangerTitleEdit = 1196;
inline constexpr int kExchangerTypeList = 1272;
inline constexpr int kLoadHeButton = 1271;
inline constexpr int kSecondaryFluidList = 1198;
inline constexpr int kFluidDataButton = 1140;
inline constexpr int kSecInletTemperatureEdit = 1204;
inline constexpr int kSecPressureEdit = 1206;
inline constexpr int kOutletTemperatureOption = 1063;
inline constexpr int kSecOutletTemperatureEdit = 1202;
inline constexpr int kFlowOption = 1832;
inline constexpr int kInletFlowRateLabel = 1281;
inline constexpr int kFlowKindList = 1280;
inline constexpr int kSecFlowEdit = 1203;
inline constexpr int kStandardAirDensityCheck = 1867;
inline constexpr int kInletAirFrame = 1730;
inline constexpr int kRelativeHumidityOption = 1275;
inline constexpr int kHumidityEdit = 1274;
inline constexpr int kWetBulbOption = 1277;
inline constexpr int kWetBulbEdit = 1278;
inline constexpr int kSecInletTemperatureUnit = 1346;
inline constexpr int kSecOutletTemperatureUnit = 1347;
inline constexpr int kSecPressureUnit = 1349;
inline constexpr int kSecFlowUnit = 1348;
inline constexpr int kHumidityUnit = 1276;
inline constexpr int kWetBulbUnit = 1279;
inline constexpr int kHeDataButton = 1882;
inline constexpr int kDefinitionOkButton = 1176;
inline constexpr int kDefinitionCancelButton = 1014;
inline constexpr int kDeleteExchangerButton = 1158;

// The entries the options name: the types' labels (components/exchanger_types.h),
// the fluids without a brine's data, and the flow's kinds.
inline constexpr const char* kConstantTemperatureLabel = "Constant Evap/Cond Temperature";
inline constexpr const char* kTotalAreaLabel = "Total Area";
inline constexpr const char* kCoilLabel = "Coil";
inline constexpr const char* kRoundTubeLabel = "Round tube plate fin";
inline constexpr const char* kMicroChannelLabel = "MX\xB2 Micro-channel";
inline constexpr const char* kPlatesLabel = "Plates";
inline constexpr const char* kAirFluid = "Air";
inline constexpr const char* kWaterFluid = "Water";
inline constexpr const char* kFlowRateLabel = "Flow Rate";
inline constexpr const char* kFaceVelocityLabel = "Face Velocity";

inline constexpr const char* kHeatExchangerCaption = "Heat Exchanger Definition";
inline constexpr const char* kHeatExchangerHelpTopic = "::/5.2.htm";

// clang-format off
inline const forms::Form kHeatExchangerForm = {.width = 300, .height = 246, .controls = {
    {.kind = forms::Kind::Frame, .place = {7, 3, 286, 44}},
    {.kind = forms::Kind::RightText, .caption = "Title:", .place = {14, 15, 68, 8}},
    {.id = kExchangerTitleEdit, .kind = forms::Kind::Value, .place = {86, 13, 200, 12}, .key = "name",
     .binding = forms::Binding::Text},
    {.kind = forms::Kind::RightText, .caption = "Type:", .place = {14, 31, 68, 8}},
    {.id = kExchangerTypeList, .kind = forms::Kind::List, .place = {86, 29, 140, 100}},
    {.id = kLoadHeButton, .kind = forms::Kind::Button, .caption = "&Load HE", .place = {232, 28, 54, 14}},
    {.kind = forms::Kind::Frame, .place = {7, 50, 286, 62}},
    {.kind = forms::Kind::RightText, .caption = "Secondary Fluid:", .place = {14, 62, 68, 8}},
    {.id = kSecondaryFluidList, .kind = forms::Kind::List, .place = {86, 60, 140, 120}},
    {.id = kFluidDataButton, .kind = forms::Kind::Button, .caption = "&Fluid Data", .place = {232, 59, 54, 14}},
    {.kind = forms::Kind::RightText, .caption = "Inlet Temperature:", .place = {14, 79, 68, 8}},
    {.id = kSecInletTemperatureEdit, .kind = forms::Kind::Value, .place = {86, 77, 50, 12},
     .key = "SecFluidInletTemperature", .unitLabel = kSecInletTemperatureUnit},
    {.kind = forms::Kind::RightText, .caption = "Inlet Pressure:", .place = {14, 95, 68, 8}},
    {.id = kSecPressureEdit, .kind = forms::Kind::Value, .place = {86, 93, 50, 12}, .key = "SecFluidPressure",
     .unitLabel = kSecPressureUnit},
    {.kind = forms::Kind::Frame, .place = {7, 115, 286, 50}},
    {.id = kOutletTemperatureOption, .kind = forms::Kind::Option, .caption = "Outlet Temperature:",
     .place = {14, 127, 92, 10}, .key = "OutletFlow", .value = 0},
    {.id = kSecOutletTemperatureEdit, .kind = forms::Kind::Value, .place = {110, 126, 50, 12},
     .key = "SecFluidOutletTemperature", .unitLabel = kSecOutletTemperatureUnit},
    {.id = kFlowOption, .kind = forms::Kind::Option, .place = {14, 146, 10, 10}, .key = "OutletFlow", .value = 1},
    {.id = kInletFlowRateLabel, .kind = forms::Kind::Text, .caption = "Inlet Flow Rate:", .place = {26, 147, 80, 8}},
    {.id = kFlowKindList, .kind = forms::Kind::List, .place = {26, 144, 80, 60}},
    {.id = kSecFlowEdit, .kind = forms::Kind::Value, .place = {110, 144, 50, 12}, .key = "SecFluidInletFlow",
     .unitLabel = kSecFlowUnit, .unitWidth = 28},
    {.id = kStandardAirDensityCheck, .kind = forms::Kind::Check, .caption = "Standard Air Density",
     .place = {200, 145, 88, 10}},
    {.id = kInletAirFrame, .kind = forms::Kind::Frame, .caption = "Inlet Air", .place = {7, 168, 286, 48}},
    {.id = kRelativeHumidityOption, .kind = forms::Kind::Option, .caption = "Relative Humidity:",
     .place = {14, 181, 98, 10}, .key = "InletAir", .value = 0},
    {.id = kHumidityEdit, .kind = forms::Kind::Value, .place = {116, 180, 50, 12}, .key = "SecFluidHumidity",
     .unitLabel = kHumidityUnit},
    {.id = kWetBulbOption, .kind = forms::Kind::Option, .caption = "Wet-bulb Temperature:", .place = {14, 198, 98, 10},
     .key = "InletAir", .value = 1, .otherValues = true},
    {.id = kWetBulbEdit, .kind = forms::Kind::Value, .place = {116, 197, 50, 12}, .key = "SecFluidWetBulbTemp",
     .unitLabel = kWetBulbUnit},
    {.id = kHeDataButton, .kind = forms::Kind::Button, .caption = "&HE data", .place = {7, 224, 54, 14}},
    // Enter presses "&Ok" while it is shown: a new exchanger hides it.
    {.id = kDefinitionOkButton, .kind = forms::Kind::DefaultButton, .caption = "&Ok", .place = {179, 224, 54, 14}},
    {.id = kDefinitionCancelButton, .kind = forms::Kind::Button, .caption = "Cancel", .place = {239, 224, 54, 14}},
    {.id = kDeleteExchangerButton, .kind = forms::Kind::Button, .caption = "&Delete", .place = {67, 224, 54, 14}},
}, .options = {
    // The type, by its label (the configuration leaves some out): a coil
    // type's flow is a rate or a face velocity, as its kind says, and its
    // fluid air, which the type's choice selects; plates offer no air, so
    // never its humidity; the other types take any fluid and a flow rate.
    {.choice = {kExchangerTypeList, 0, kConstantTemperatureLabel}, .shows = {{kSecFlowEdit, "SecFluidInletFlow"}}, .enables = {kSecondaryFluidList, kFluidDataButton}, .reveals = {kInletFlowRateLabel, kInletAirFrame, kRelativeHumidityOption, kHumidityEdit, kHumidityUnit, kWetBulbOption, kWetBulbEdit, kWetBulbUnit}},
    {.choice = {kExchangerTypeList, 0, kTotalAreaLabel}, .shows = {{kSecFlowEdit, "SecFluidInletFlow"}}, .enables = {kSecondaryFluidList, kFluidDataButton}, .reveals = {kInletFlowRateLabel, kInletAirFrame, kRelativeHumidityOption, kHumidityEdit, kHumidityUnit, kWetBulbOption, kWetBulbEdit, kWetBulbUnit}},
    {.choice = {kExchangerTypeList, 0, kMicroChannelLabel}, .reveals = {kFlowKindList, kInletAirFrame, kRelativeHumidityOption, kHumidityEdit, kHumidityUnit, kWetBulbOption, kWetBulbEdit, kWetBulbUnit}},
    {.choice = {kExchangerTypeList, 0, kCoilLabel}, .reveals = {kFlowKindList, kInletAirFrame, kRelativeHumidityOption, kHumidityEdit, kHumidityUnit, kWetBulbOption, kWetBulbEdit, kWetBulbUnit}},
    {.choice = {kExchangerTypeList, 0, kRoundTubeLabel}, .reveals = {kFlowKindList, kInletAirFrame, kRelativeHumidityOption, kHumidityEdit, kHumidityUnit, kWetBulbOption, kWetBulbEdit, kWetBulbUnit}},
    {.choice = {kExchangerTypeList, 0, kPlatesLabel}, .shows = {{kSecFlowEdit, "SecFluidInletFlow"}}, .enables = {kSecondaryFluidList, kFluidDataButton}, .reveals = {kInletFlowRateLabel}},
    // The fluid: air's humidity, a brine's data.
    {.choice = {kSecondaryFluidList, 0, kAirFluid}, .reveals = {kInletAirFrame, kRelativeHumidityOption, kHumidityEdit, kHumidityUnit, kWetBulbOption, kWetBulbEdit, kWetBulbUnit, kStandardAirDensityCheck}},
    {.choice = {kSecondaryFluidList, 0, kWaterFluid}},
    {.choice = {kSecondaryFluidList, forms::kOtherEntries}, .enables = {kFluidDataButton}},
    // The outlet temperature given, or the flow (of air at standard density
    // or not).
    {.choice = {kOutletTemperatureOption}, .enables = {kSecOutletTemperatureEdit}},
    {.choice = {kFlowOption}, .enables = {kFlowKindList, kSecFlowEdit}, .reveals = {kStandardAirDensityCheck}},
    {.choice = {kFlowKindList, 0, kFlowRateLabel}, .shows = {{kSecFlowEdit, "SecFluidInletFlow"}}},
    {.choice = {kFlowKindList, 1, kFaceVelocityLabel}, .shows = {{kSecFlowEdit, "SecFluidInletVelocity"}}},
    // The air's humidity.
    {.choice = {kRelativeHumidityOption}, .enables = {kHumidityEdit}},
    {.choice = {kWetBulbOption}, .enables = {kWetBulbEdit}},
}};
// clang-format on

}  // namespace exchangers::heat_exchanger_form
