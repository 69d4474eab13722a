#pragma once

// The form of a theoretical-cycle window (form 119): its named controls and
// its table, in tab order. The window builds itself from the table, the logic
// binds, stores, enables and locks by it, and the checks find each edit's
// variable in it. The options are rows of the table: each radio enables its
// edits, the catalogue data the catalogue's controls; the conditions list's
// "User Defined" shows the study's rating values in the four rating edits,
// to be typed, and a rating condition its own values there.
//
// Places are the form's, in its dialog units, except where this program's
// font needs more room: the parametric box and the options reach to the next
// control, so that their captions fit.

#include "forms/form.h"

namespace studies::theoretical_cycle_form {

inline constexpr int kParametricBox = 1212;
inline constexpr int kRefrigerantList = 1165;
inline constexpr int kInfoButton = 1264;
inline constexpr int kCondensationTemperatureEdit = 1035;
inline constexpr int kCondenserPressureDropEdit = 1846;
inline constexpr int kEvaporationTemperatureEdit = 1028;
inline constexpr int kEvaporatorPressureDropEdit = 1850;
inline constexpr int kInletFixedTemperatureOption = 1020;
inline constexpr int kInletFixedTemperatureEdit = 1069;
inline constexpr int kInletAdditionalSuperheatOption = 1041;
inline constexpr int kInletAdditionalSuperheatEdit = 1047;
inline constexpr int kOutletFixedTemperatureOption = 1161;
inline constexpr int kOutletFixedTemperatureEdit = 1829;
inline constexpr int kOutletFixedSuperheatOption = 1162;
inline constexpr int kOutletFixedSuperheatEdit = 1160;
inline constexpr int kValveFixedTemperatureOption = 1046;
inline constexpr int kValveFixedTemperatureEdit = 1077;
inline constexpr int kValveSubcoolingOption = 1824;
inline constexpr int kValveSubcoolingEdit = 1834;
inline constexpr int kCoolingCapacityOption = 2082;
inline constexpr int kCoolingCapacityEdit = 2084;
inline constexpr int kHeatingCapacityOption = 2083;
inline constexpr int kHeatingCapacityEdit = 2085;
inline constexpr int kSweptVolumeOption = 1470;
inline constexpr int kSweptVolumeEdit = 2086;
inline constexpr int kCatalogueDataOption = 1888;
inline constexpr int kCatalogueSweptVolumeEdit = 2091;
inline constexpr int kCatalogueRefrigerantList = 1023;
inline constexpr int kConditionsList = 1316;
inline constexpr int kRatingEvaporationTemperatureEdit = 1896;
inline constexpr int kRatingCondensationTemperatureEdit = 1746;
inline constexpr int kRatingSubcoolingEdit = 1335;
inline constexpr int kRatingSuperheatEdit = 1769;
inline constexpr int kCatalogueCapacityEdit = 1336;
inline constexpr int kCataloguePowerInputEdit = 1757;
inline constexpr int kVolumetricEfficiencyEdit = 1884;
inline constexpr int kCompressorEfficiencyEdit = 1297;
inline constexpr int kHeatLossesEdit = 1902;

// The first entry of list 1316: the rating edits are typed.
inline constexpr const char* kUserDefinedCondition = "User Defined";

// clang-format off
inline const forms::Form kTheoreticalCycleForm = {.width = 347, .height = 362, .controls = {
    {.kind = forms::Kind::Frame, .caption = "Refrigerant", .place = {7, 3, 333, 30}},
    {.id = kParametricBox, .kind = forms::Kind::Check, .caption = "Enable Parametric Studies",
     .place = {29, 15, 128, 10}, .key = "TheoCycParametrics"},
    {.kind = forms::Kind::RightText, .caption = "Refrigerant:", .place = {160, 17, 52, 8}},
    {.id = kRefrigerantList, .kind = forms::Kind::List, .place = {216, 15, 70, 79}, .key = "TheoCycRef"},
    {.id = kInfoButton, .kind = forms::Kind::Button, .caption = "&Info", .place = {292, 14, 41, 14}},

    {.kind = forms::Kind::Frame, .place = {7, 35, 165, 55}},
    {.kind = forms::Kind::Text, .caption = "Temperature", .place = {60, 44, 46, 8}},
    {.kind = forms::Kind::Text, .caption = "Pressure Drop", .place = {112, 44, 54, 8}},
    {.kind = forms::Kind::Text, .caption = "Condensation", .place = {12, 57, 50, 8}},
    {.kind = forms::Kind::Text, .caption = "Evaporation", .place = {12, 73, 50, 8}},
    {.id = kCondensationTemperatureEdit, .kind = forms::Kind::Value, .place = {65, 55, 36, 12},
     .key = "TheoCycCondTemp", .unitLabel = 1000},
    {.id = kCondenserPressureDropEdit, .kind = forms::Kind::Value, .place = {116, 55, 36, 12},
     .key = "TheoCycCondPressureDrop", .unitLabel = 1001},
    {.id = kEvaporationTemperatureEdit, .kind = forms::Kind::Value, .place = {65, 71, 36, 12},
     .key = "TheoCycEvapTemp", .unitLabel = 1002},
    {.id = kEvaporatorPressureDropEdit, .kind = forms::Kind::Value, .place = {116, 71, 36, 12},
     .key = "TheoCycEvapPressureDrop", .unitLabel = 1006},

    {.kind = forms::Kind::Frame, .caption = "Compressor Inlet", .place = {175, 35, 165, 55}},
    {.id = kInletFixedTemperatureOption, .kind = forms::Kind::Option, .caption = "Fixed Temperature",
     .place = {181, 47, 103, 10}, .key = "TheoCycCompInlet", .value = 0},
    {.id = kInletFixedTemperatureEdit, .kind = forms::Kind::Value, .place = {286, 47, 36, 12},
     .key = "TheoCycCompInletFixTemp", .unitLabel = 1009,
     .alsoLocks = {kInletFixedTemperatureOption, kInletAdditionalSuperheatOption}},
    {.id = kInletAdditionalSuperheatOption, .kind = forms::Kind::Option,
     .caption = "Additional Superheat (from evap. outlet)", .place = {181, 60, 103, 27},
     .key = "TheoCycCompInlet", .value = 1, .otherValues = true},
    {.id = kInletAdditionalSuperheatEdit, .kind = forms::Kind::Value, .place = {286, 67, 36, 12},
     .key = "TheoCycCompInletAddSH", .unitLabel = 1011,
     .alsoLocks = {kInletFixedTemperatureOption, kInletAdditionalSuperheatOption}},

    {.kind = forms::Kind::Frame, .caption = "Evaporator Outlet", .place = {7, 93, 165, 53}},
    {.id = kOutletFixedTemperatureOption, .kind = forms::Kind::Option, .caption = "Fixed Temperature",
     .place = {15, 106, 94, 10}, .key = "TheoCycEvapOutlet", .value = 0},
    {.id = kOutletFixedTemperatureEdit, .kind = forms::Kind::Value, .place = {111, 104, 36, 12},
     .key = "TheoCycEvapOutletFixTemp", .unitLabel = 1013,
     .alsoLocks = {kOutletFixedTemperatureOption, kOutletFixedSuperheatOption}},
    {.id = kOutletFixedSuperheatOption, .kind = forms::Kind::Option, .caption = "Fixed Superheat (from dew point)",
     .place = {16, 124, 93, 20}, .key = "TheoCycEvapOutlet", .value = 1, .otherValues = true},
    {.id = kOutletFixedSuperheatEdit, .kind = forms::Kind::Value, .place = {111, 126, 36, 12},
     .key = "TheoCycEvapOutletFixSH", .unitLabel = 1016,
     .alsoLocks = {kOutletFixedTemperatureOption, kOutletFixedSuperheatOption}},

    {.kind = forms::Kind::Frame, .caption = "Expansion Valve Inlet", .place = {175, 93, 165, 53}},
    {.id = kValveFixedTemperatureOption, .kind = forms::Kind::Option, .caption = "Fixed Temperature",
     .place = {186, 106, 96, 10}, .key = "TheoCycExpValve", .value = 0},
    {.id = kValveFixedTemperatureEdit, .kind = forms::Kind::Value, .place = {284, 106, 36, 12},
     .key = "TheoCycExpValveFixTemp", .unitLabel = 1018,
     .alsoLocks = {kValveFixedTemperatureOption, kValveSubcoolingOption}},
    {.id = kValveSubcoolingOption, .kind = forms::Kind::Option, .caption = "Subcooling (from bubble point)",
     .place = {186, 124, 96, 20}, .key = "TheoCycExpValve", .value = 1, .otherValues = true},
    {.id = kValveSubcoolingEdit, .kind = forms::Kind::Value, .place = {284, 126, 36, 12},
     .key = "TheoCycExpValveSC", .unitLabel = 1022,
     .alsoLocks = {kValveFixedTemperatureOption, kValveSubcoolingOption}},

    {.kind = forms::Kind::Frame, .caption = "Compressor Definition", .place = {7, 149, 333, 177}},
    {.id = kCoolingCapacityOption, .kind = forms::Kind::Option, .caption = "Cooling Capacity:",
     .place = {15, 164, 78, 10}, .key = "TheoCycCompDeff", .value = 0, .otherValues = true},
    {.id = kCoolingCapacityEdit, .kind = forms::Kind::Value, .place = {94, 163, 40, 14},
     .key = "TheoCoolingCapacity", .unitLabel = 2087,
     .alsoLocks = {kCoolingCapacityOption, kHeatingCapacityOption, kSweptVolumeOption, kCatalogueDataOption}},
    {.id = kHeatingCapacityOption, .kind = forms::Kind::Option, .caption = "Heating Capacity:",
     .place = {15, 185, 78, 10}, .key = "TheoCycCompDeff", .value = 1},
    {.id = kHeatingCapacityEdit, .kind = forms::Kind::Value, .place = {94, 184, 40, 14},
     .key = "TheoHeatingCapacity", .unitLabel = 2088,
     .alsoLocks = {kCoolingCapacityOption, kHeatingCapacityOption, kSweptVolumeOption, kCatalogueDataOption}},
    {.id = kSweptVolumeOption, .kind = forms::Kind::Option, .caption = "Swept Volume:",
     .place = {15, 206, 78, 10}, .key = "TheoCycCompDeff", .value = 2},
    {.id = kSweptVolumeEdit, .kind = forms::Kind::Value, .place = {94, 205, 40, 14},
     .key = "TheoCycVolFlowRate", .unitLabel = 2089,
     .alsoLocks = {kCoolingCapacityOption, kHeatingCapacityOption, kSweptVolumeOption, kCatalogueDataOption}},
    {.id = kCatalogueDataOption, .kind = forms::Kind::Option, .caption = "Compressor Catalogue Data:",
     .place = {15, 226, 150, 10}, .key = "TheoCycCompDeff", .value = 3},
    {.id = 2090, .kind = forms::Kind::RightText, .caption = "Swept Volume:", .place = {180, 231, 66, 8}},
    {.id = kCatalogueSweptVolumeEdit, .kind = forms::Kind::Value, .place = {249, 228, 40, 14},
     .key = "TheoCycCatalogueVolFlowRate", .unitLabel = 2092,
     .alsoLocks = {kCoolingCapacityOption, kHeatingCapacityOption, kSweptVolumeOption, kCatalogueDataOption}},
    {.id = 1025, .kind = forms::Kind::RightText, .caption = "Refrigerant:", .place = {14, 250, 70, 8}},
    {.id = kCatalogueRefrigerantList, .kind = forms::Kind::List, .place = {86, 247, 85, 81},
     .key = "TheoCycCompRef"},
    {.id = 1315, .kind = forms::Kind::RightText, .caption = "Conditions:", .place = {180, 250, 66, 8}},
    {.id = kConditionsList, .kind = forms::Kind::List, .place = {249, 247, 85, 81},
     .key = "TheoCycCompCond"},
    {.id = 1894, .kind = forms::Kind::RightText, .caption = "Evaporation Temp.:", .place = {12, 269, 72, 8}},
    {.id = kRatingEvaporationTemperatureEdit, .kind = forms::Kind::Value, .place = {86, 266, 40, 14},
     .key = "TheoCycCompEvapTemp", .unitLabel = 1304},
    {.id = 1305, .kind = forms::Kind::RightText, .caption = "Condensation Temp.:", .place = {160, 269, 86, 8}},
    {.id = kRatingCondensationTemperatureEdit, .kind = forms::Kind::Value, .place = {249, 266, 40, 14},
     .key = "TheoCycCompCondTemp", .unitLabel = 1306},
    {.id = 1307, .kind = forms::Kind::RightText, .caption = "Subcooling:", .place = {12, 287, 72, 8}},
    {.id = kRatingSubcoolingEdit, .kind = forms::Kind::Value, .place = {86, 284, 40, 14},
     .key = "TheoCycCompSC", .unitLabel = 1308},
    {.id = 1309, .kind = forms::Kind::RightText, .caption = "Superheat:", .place = {160, 287, 86, 8}},
    {.id = kRatingSuperheatEdit, .kind = forms::Kind::Value, .place = {249, 284, 40, 14},
     .key = "TheoCycCompSH", .unitLabel = 1310},
    {.id = 1311, .kind = forms::Kind::RightText, .caption = "Ref. Capacity:", .place = {12, 309, 72, 8}},
    {.id = kCatalogueCapacityEdit, .kind = forms::Kind::Value, .place = {86, 306, 40, 14},
     .key = "TheoCycCompRefCap", .unitLabel = 1312,
     .alsoLocks = {kCoolingCapacityOption, kHeatingCapacityOption, kSweptVolumeOption, kCatalogueDataOption}},
    {.id = 1313, .kind = forms::Kind::RightText, .caption = "Power Input:", .place = {160, 309, 86, 8}},
    {.id = kCataloguePowerInputEdit, .kind = forms::Kind::Value, .place = {249, 306, 40, 14},
     .key = "TheoCycCompPowerInput", .unitLabel = 1314,
     .alsoLocks = {kCoolingCapacityOption, kHeatingCapacityOption, kSweptVolumeOption, kCatalogueDataOption}},

    {.kind = forms::Kind::Frame, .caption = "Volumetric Efficiency", .place = {7, 327, 108, 31}},
    {.id = kVolumetricEfficiencyEdit, .kind = forms::Kind::Value, .place = {36, 338, 40, 14},
     .key = "TheoCycCompVolEff", .unitLabel = 1892,
     .alsoLocks = {kCatalogueDataOption}},
    {.kind = forms::Kind::Frame, .caption = "Compressor Efficiency", .place = {118, 327, 108, 31}},
    {.id = kCompressorEfficiencyEdit, .kind = forms::Kind::Value, .place = {146, 338, 40, 14},
     .key = "TheoCycCompEff", .unitLabel = 1300,
     .alsoLocks = {kCatalogueDataOption}},
    {.kind = forms::Kind::Frame, .caption = "Heat Losses to Ambient", .place = {229, 327, 111, 31}},
    {.id = kHeatLossesEdit, .kind = forms::Kind::Value, .place = {257, 338, 40, 14},
     .key = "TheoCycCompHeatLosses", .unitLabel = 1320},
}, .options = {
    {.choice = {kInletFixedTemperatureOption}, .enables = {kInletFixedTemperatureEdit}},
    {.choice = {kInletAdditionalSuperheatOption}, .enables = {kInletAdditionalSuperheatEdit}},
    {.choice = {kOutletFixedTemperatureOption}, .enables = {kOutletFixedTemperatureEdit}},
    {.choice = {kOutletFixedSuperheatOption}, .enables = {kOutletFixedSuperheatEdit}},
    {.choice = {kValveFixedTemperatureOption}, .enables = {kValveFixedTemperatureEdit}},
    {.choice = {kValveSubcoolingOption}, .enables = {kValveSubcoolingEdit}},
    {.choice = {kCoolingCapacityOption},
     .enables = {kCoolingCapacityEdit, kVolumetricEfficiencyEdit, kCompressorEfficiencyEdit}},
    {.choice = {kHeatingCapacityOption},
     .enables = {kHeatingCapacityEdit, kVolumetricEfficiencyEdit, kCompressorEfficiencyEdit}},
    {.choice = {kSweptVolumeOption}, .enables = {kSweptVolumeEdit, kVolumetricEfficiencyEdit, kCompressorEfficiencyEdit}},
    {.choice = {kCatalogueDataOption},
     .enables = {kCatalogueSweptVolumeEdit, kCatalogueRefrigerantList, kConditionsList,
                 kRatingEvaporationTemperatureEdit, kRatingCondensationTemperatureEdit, kRatingSubcoolingEdit,
                 kRatingSuperheatEdit, kCatalogueCapacityEdit, kCataloguePowerInputEdit}},
    {.choice = {kConditionsList, 0},
     .shows = {{kRatingEvaporationTemperatureEdit, "TheoCycCompEvapTemp"},
               {kRatingCondensationTemperatureEdit, "TheoCycCompCondTemp"}, {kRatingSubcoolingEdit, "TheoCycCompSC"},
               {kRatingSuperheatEdit, "TheoCycCompSH"}},
     .enables = {kRatingEvaporationTemperatureEdit, kRatingCondensationTemperatureEdit, kRatingSubcoolingEdit,
                 kRatingSuperheatEdit}},
    {.choice = {kConditionsList, -1},
     .shows = {{kRatingEvaporationTemperatureEdit, "TheoCycCompEvapTemp"},
               {kRatingCondensationTemperatureEdit, "TheoCycCompCondTemp"}, {kRatingSubcoolingEdit, "TheoCycCompSC"},
               {kRatingSuperheatEdit, "TheoCycCompSH"}}},
    {.choice = {kConditionsList, forms::kOtherEntries},
     .shows = {{kRatingEvaporationTemperatureEdit}, {kRatingCondensationTemperatureEdit}, {kRatingSubcoolingEdit},
               {kRatingSuperheatEdit}},
     .derives = {kRatingEvaporationTemperatureEdit, kRatingCondensationTemperatureEdit, kRatingSubcoolingEdit,
                 kRatingSuperheatEdit}},
}};
// clang-format on

}  // namespace studies::theoretical_cycle_form
