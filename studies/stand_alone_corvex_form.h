/*
 * Describes one window as constant data: ids name its controls, the table places them and ties
 * them to variables by key, and the option rows say what a choice shows, reveals or enables. Seven
 * refrigerant-side edits have no key in their own rows; the chosen working mode's row supplies it,
 * so one edit id stands for different variables in the two modes. The logic reads choices and sets
 * locks through these same ids. A control meant for one mode only must therefore be in that mode's
 * reveals list, and an edit ruled by a radio needs an enabling row.
 */
#pragma once

// The form of a stand-alone micro-channel exchanger window (form 229): its
// named controls and its table, in tab order. The form gives no places: the
// air side is laid out on the left, the refrigerant side on the right, the
// condenser's and the evaporator's controls of the lower block on the same
// places. The options are rows of the table: the working mode shows its own
// variables in the refrigerant side's seven edits and reveals its own
// controls; each radio enables its edit, and the evaporator's subcooling
// box its outlet radios and edits. The radios of one mode only hold no
// choice while the other mode is shown (CStandAloneCorvexFVLogic keeps each
// mode's choices).

#include "forms/form.h"

namespace studies::stand_alone_corvex_form {

// Ids must stay unique within the form, and the table also uses bare numbers: 2055 for the lower
// frame, and 1167, 2054, 2057, 2058, 2060 to 2065, 2068 and 2069 for unit labels. A new constant
// has to avoid those too.
inline constexpr int kStandAloneParametricBox = 2074;
// Both mode radios share the key "Type", 0 for the condenser and 1 for the evaporator. Their
// reveals lists have no id in common; a control in neither list, such as the first and second
// options, belongs to both modes.
inline constexpr int kCondenserModeOption = 1931;
inline constexpr int kEvaporatorModeOption = 1817;
// Unlike the refrigerant list, this list has no key in its row, so the table alone ties it to no
// variable.
inline constexpr int kSecondaryFluidList = 2052;
inline constexpr int kAirInletTemperatureEdit = 2053;
// The values run against the order on the form: this radio comes first but stands for "InletAir"
// 1, while the humidity radio below it stands for 0.
inline constexpr int kWetBulbOption = 1935;
inline constexpr int kWetBulbEdit = 1742;
inline constexpr int kHumidityOption = 1936;
inline constexpr int kHumidityEdit = 2056;
inline constexpr int kAtmosphericPressureEdit = 1744;
inline constexpr int kStandardDensityBox = 2059;
// Two keys here are easily confused: "SecFluidFlowInlet" holds the choice (0 flow rate, 1 face
// velocity), while "SecFluidInletFlow" holds the flow rate typed in the edit.
inline constexpr int kFlowRateOption = 1937;
inline constexpr int kFlowRateEdit = 1745;
inline constexpr int kFaceVelocityOption = 1938;
inline constexpr int kFaceVelocityEdit = 1746;
inline constexpr int kStandAloneRefrigerantList = 1045;
// The first and second options serve both modes, and the captions in the table are the
// condenser's. With the condenser chosen their edits hold CondInletTemp and CondInletSuperheat;
// with the evaporator, EvapOutletSatTemp and EvapOutletSatPress.
inline constexpr int kFirstOption = 1939;
inline constexpr int kFirstEdit = 1747;
inline constexpr int kSecondOption = 1940;
inline constexpr int kSecondEdit = 1748;
// The third line changes its nature with the mode. For the condenser this radio is revealed and
// the edit beside it holds CondInletSatTemp; for the evaporator the plain "Outlet Superheat:" text
// takes its place and the same edit holds EvapSuperheat.
inline constexpr int kInletSatTemperatureOption = 1941;
inline constexpr int kOutletSuperheatText = 2070;
inline constexpr int kThirdEdit = 1749;
inline constexpr int kInletSatPressureOption = 1942;
// Labels the fourth edit in evaporator mode, where it holds EvapMassFlowRate. The condenser's mass
// flow is elsewhere, in the last edit of the lower block.
inline constexpr int kMassFlowText = 2071;
inline constexpr int kFourthEdit = 1750;
// This frame and the "System" frame have the same place and size, so just one may be visible at a
// time; the reveals lists see to that. This one has no caption in the table.
inline constexpr int kCondenserBlockFrame = 2067;
inline constexpr int kSystemFrame = 2073;
// Sits on the line of the condenser's subcooling radio, at 222, 143. Its option row applies to the
// checked value 1 and enables both outlet radios and both their edits, so those edits are named by
// two rows: this one and their own radio's.
inline constexpr int kSolveSubcoolingBox = 2072;
inline constexpr int kSubcoolingOption = 1943;
// Both modes bind this edit to CondSubcooling, but only the condenser reveals it. Its binding
// therefore does not tell whether it is in view.
inline constexpr int kSubcoolingEdit = 1751;
// This unit label has a name because the condenser's reveals list must show and hide it with its
// edit. The other edits stay visible in both modes, so their unit labels are bare numbers in the
// table.
inline constexpr int kSubcoolingUnit = 2066;
// In condenser mode the lower block is a three-way choice under "CondOutlet": 0 subcooling, 1
// outlet temperature, 2 mass flow rate. The evaporator has no subcooling radio, which leaves this
// radio and the next as a pair.
inline constexpr int kLastFirstOption = 1944;
inline constexpr int kLastFirstEdit = 1752;
inline constexpr int kLastSecondOption = 1945;
// Holds CondMassFlowRate for the condenser but EvapOutletCondSatPress for the evaporator, so code
// that reads or locks it must go by the mode shown.
inline constexpr int kLastSecondEdit = 1753;
// The two buttons have no key and no option row names them, so no choice in this table hides or
// disables them.
inline constexpr int kDefineExchangerButton = 1132;
inline constexpr int kLoadExchangerButton = 1133;

// clang-format off
inline const forms::Form kStandAloneCorvexForm = {.width = 419, .height = 281, .controls = {
    {.kind = forms::Kind::Frame, .caption = "Parametrics", .place = {7, 3, 110, 28}},
    {.id = kStandAloneParametricBox, .kind = forms::Kind::Check, .caption = "Enable Parametrics",
     .place = {15, 15, 95, 10}, .key = "Parametrics"},
    {.kind = forms::Kind::Frame, .caption = "Working Mode", .place = {122, 3, 290, 28}},
    {.id = kCondenserModeOption, .kind = forms::Kind::Option, .caption = "Condenser", .place = {150, 15, 70, 10},
     .key = "Type", .value = 0},
    {.id = kEvaporatorModeOption, .kind = forms::Kind::Option, .caption = "Evaporator", .place = {260, 15, 70, 10},
     .key = "Type", .value = 1, .otherValues = true},

    {.kind = forms::Kind::Frame, .caption = "Secondary Fluid", .place = {7, 35, 200, 198}},
    {.kind = forms::Kind::RightText, .caption = "Name:", .place = {12, 50, 60, 8}},
    {.id = kSecondaryFluidList, .kind = forms::Kind::List, .place = {76, 47, 92, 60}},
    {.kind = forms::Kind::Text, .caption = "Inlet Air Dry-bulb Temperature:", .place = {14, 68, 112, 8}},
    {.id = kAirInletTemperatureEdit, .kind = forms::Kind::Value, .place = {132, 66, 40, 12},
     .key = "SecFluidInletTemperature", .unitLabel = 2054},
    {.id = kWetBulbOption, .kind = forms::Kind::Option, .caption = "Inlet Air wet-bulb Temp:",
     .place = {14, 84, 112, 10}, .key = "InletAir", .value = 1},
    {.id = kWetBulbEdit, .kind = forms::Kind::Value, .place = {132, 83, 40, 12}, .key = "SecFluidWetBulbTemp",
     .unitLabel = 2057},
    {.id = kHumidityOption, .kind = forms::Kind::Option, .caption = "Inlet Air Relative Humidity:",
     .place = {14, 100, 112, 10}, .key = "InletAir", .value = 0, .otherValues = true},
    {.id = kHumidityEdit, .kind = forms::Kind::Value, .place = {132, 99, 40, 12}, .key = "SecFluidHumidity",
     .unitLabel = 1167},
    {.kind = forms::Kind::Text, .caption = "Atmospheric Pressure:", .place = {14, 118, 112, 8}},
    {.id = kAtmosphericPressureEdit, .kind = forms::Kind::Value, .place = {132, 116, 40, 12},
     .key = "SecFluidPressure", .unitLabel = 2058},
    {.id = kStandardDensityBox, .kind = forms::Kind::Check, .caption = "Standard Air Density",
     .place = {14, 134, 112, 10}, .key = "StandardConditions"},
    {.kind = forms::Kind::Frame, .caption = "Air flow Rate", .place = {12, 150, 190, 46}},
    {.id = kFlowRateOption, .kind = forms::Kind::Option, .caption = "Volumetric Flow Rate:",
     .place = {18, 163, 106, 10}, .key = "SecFluidFlowInlet", .value = 0},
    {.id = kFlowRateEdit, .kind = forms::Kind::Value, .place = {132, 162, 40, 12}, .key = "SecFluidInletFlow",
     .unitLabel = 2060},
    {.id = kFaceVelocityOption, .kind = forms::Kind::Option, .caption = "Face Velocity:",
     .place = {18, 179, 106, 10}, .key = "SecFluidFlowInlet", .value = 1, .otherValues = true},
    {.id = kFaceVelocityEdit, .kind = forms::Kind::Value, .place = {132, 178, 40, 12},
     .key = "SecFluidInletVelocity", .unitLabel = 2061},

    {.kind = forms::Kind::Frame, .caption = "Internal Fluid", .place = {212, 35, 200, 198}},
    {.kind = forms::Kind::RightText, .caption = "Name:", .place = {216, 50, 40, 8}},
    {.id = kStandAloneRefrigerantList, .kind = forms::Kind::List, .place = {260, 47, 80, 80}, .key = "Refrigerant"},
    {.id = kFirstOption, .kind = forms::Kind::Option, .caption = "Inlet Temperature:", .place = {218, 68, 110, 10},
     .key = "CondInlet", .value = 0},
    {.id = kFirstEdit, .kind = forms::Kind::Value, .place = {330, 67, 40, 12}, .unitLabel = 2062},
    {.id = kSecondOption, .kind = forms::Kind::Option, .caption = "Inlet Superheat:", .place = {218, 84, 110, 10},
     .key = "CondInlet", .value = 1, .otherValues = true},
    {.id = kSecondEdit, .kind = forms::Kind::Value, .place = {330, 83, 40, 12}, .unitLabel = 2063},
    {.id = kInletSatTemperatureOption, .kind = forms::Kind::Option, .caption = "Inlet Saturation Temp:",
     .place = {218, 100, 110, 10}, .key = "CondInletSat", .value = 0},
    {.id = kOutletSuperheatText, .kind = forms::Kind::Text, .caption = "Outlet Superheat:", .place = {230, 101, 98, 8}},
    {.id = kThirdEdit, .kind = forms::Kind::Value, .place = {330, 99, 40, 12}, .unitLabel = 2064},
    {.id = kInletSatPressureOption, .kind = forms::Kind::Option, .caption = "Inlet Saturation Pressure:",
     .place = {218, 116, 110, 10}, .key = "CondInletSat", .value = 1, .otherValues = true},
    {.id = kMassFlowText, .kind = forms::Kind::Text, .caption = "Mass Flow Rate:", .place = {230, 117, 98, 8}},
    {.id = kFourthEdit, .kind = forms::Kind::Value, .place = {330, 115, 40, 12}, .unitLabel = 2065},
    {.id = kCondenserBlockFrame, .kind = forms::Kind::Frame, .place = {216, 132, 192, 64}},
    {.id = kSystemFrame, .kind = forms::Kind::Frame, .caption = "System", .place = {216, 132, 192, 64}},
    {.id = kSolveSubcoolingBox, .kind = forms::Kind::Check, .caption = "Solve for needed Condenser Subcooling ?",
     .place = {222, 143, 180, 10}, .key = "EvapCheckCondSubcooling"},
    {.id = kSubcoolingOption, .kind = forms::Kind::Option, .caption = "Subcooling:", .place = {222, 143, 106, 10},
     .key = "CondOutlet", .value = 0},
    {.id = kSubcoolingEdit, .kind = forms::Kind::Value, .place = {330, 142, 40, 12}, .unitLabel = kSubcoolingUnit},
    {.id = kLastFirstOption, .kind = forms::Kind::Option, .caption = "Outlet Temperature:",
     .place = {222, 159, 106, 10}, .key = "CondOutlet", .value = 1},
    {.id = kLastFirstEdit, .kind = forms::Kind::Value, .place = {330, 158, 40, 12}, .unitLabel = 2068},
    {.id = kLastSecondOption, .kind = forms::Kind::Option, .caption = "Mass Flow Rate", .place = {222, 175, 106, 10},
     .key = "CondOutlet", .value = 2, .otherValues = true},
    {.id = kLastSecondEdit, .kind = forms::Kind::Value, .place = {330, 174, 40, 12}, .unitLabel = 2069},

    {.id = 2055, .kind = forms::Kind::Frame, .place = {7, 238, 405, 36}},
    {.id = kDefineExchangerButton, .kind = forms::Kind::Button, .caption = "Define Heat Exchanger",
     .place = {95, 249, 100, 14}},
    {.id = kLoadExchangerButton, .kind = forms::Kind::Button, .caption = "Load Heat Exchanger",
     .place = {225, 249, 100, 14}},
}, .options = {
    {.choice = {kCondenserModeOption},
     .shows = {{kFirstEdit, "CondInletTemp"}, {kSecondEdit, "CondInletSuperheat"}, {kThirdEdit, "CondInletSatTemp"},
               {kFourthEdit, "CondInletSatPress"}, {kSubcoolingEdit, "CondSubcooling"},
               {kLastFirstEdit, "CondOutletTemp"}, {kLastSecondEdit, "CondMassFlowRate"}},
     .reveals = {kInletSatTemperatureOption, kInletSatPressureOption, kCondenserBlockFrame, kSubcoolingOption,
                 kSubcoolingEdit, kSubcoolingUnit}},
    {.choice = {kEvaporatorModeOption},
     .shows = {{kFirstEdit, "EvapOutletSatTemp"}, {kSecondEdit, "EvapOutletSatPress"}, {kThirdEdit, "EvapSuperheat"},
               {kFourthEdit, "EvapMassFlowRate"}, {kSubcoolingEdit, "CondSubcooling"},
               {kLastFirstEdit, "EvapOutletCondSatTemp"}, {kLastSecondEdit, "EvapOutletCondSatPress"}},
     .reveals = {kOutletSuperheatText, kMassFlowText, kSystemFrame, kSolveSubcoolingBox}},
    {.choice = {kWetBulbOption}, .enables = {kWetBulbEdit}},
    {.choice = {kHumidityOption}, .enables = {kHumidityEdit}},
    {.choice = {kFlowRateOption}, .enables = {kFlowRateEdit}},
    {.choice = {kFaceVelocityOption}, .enables = {kFaceVelocityEdit}},
    {.choice = {kFirstOption}, .enables = {kFirstEdit}},
    {.choice = {kSecondOption}, .enables = {kSecondEdit}},
    {.choice = {kInletSatTemperatureOption}, .enables = {kThirdEdit}},
    {.choice = {kInletSatPressureOption}, .enables = {kFourthEdit}},
    {.choice = {kSubcoolingOption}, .enables = {kSubcoolingEdit}},
    {.choice = {kLastFirstOption}, .enables = {kLastFirstEdit}},
    {.choice = {kLastSecondOption}, .enables = {kLastSecondEdit}},
    {.choice = {kSolveSubcoolingBox, 1}, .enables = {kLastFirstOption, kLastSecondOption, kLastFirstEdit, kLastSecondEdit}},
}};
// clang-format on

}  // namespace studies::stand_alone_corvex_form
