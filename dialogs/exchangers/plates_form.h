#pragma once

// The form of the plate exchanger dialog ("Plate Heat Exchanger HE"): the
// working mode and flow arrangement with their drawings, the plate count and
// geometry, the channel type, the inlet/outlet pressure-loss factor with the
// six labels of the losses selected, and the enhancement factors. The ids
// are our own (objectNames "c<id>"); the rows are in tab order, the pictures
// first in the order of the dialog's picture list.

#include <array>

#include "dialogs/exchangers/enhancement_factor.h"
#include "forms/dialog_results.h"
#include "forms/form.h"

namespace exchangers::plates_form {

inline constexpr int kPlatesCoCurrentPicture = 3201;
inline constexpr int kPlatesCounterCurrentPicture = 3202;
inline constexpr int kPlatesDrawingPicture = 3203;
inline constexpr int kPlatesEvaporatorPicture = 3204;
inline constexpr int kPlatesCondenserPicture = 3205;

inline constexpr int kPlatesCondenserOption = 3211;
inline constexpr int kPlatesEvaporatorOption = 3212;
inline constexpr int kPlatesCoCurrentOption = 3213;
inline constexpr int kPlatesCounterCurrentOption = 3214;
inline constexpr int kPlateCountEdit = 3221;
inline constexpr int kPlateHpcdEdit = 3222;
inline constexpr int kPlateHpcdUnit = 3223;
inline constexpr int kPlateVpcdEdit = 3224;
inline constexpr int kPlateVpcdUnit = 3225;
inline constexpr int kPlatePortDiameterEdit = 3226;
inline constexpr int kPlatePortDiameterUnit = 3227;
inline constexpr int kPlatePitchEdit = 3228;
inline constexpr int kPlatePitchUnit = 3229;
inline constexpr int kChannelTypeList = 3230;
inline constexpr int kPlateLossFactorEdit = 3231;
inline constexpr int kPlateLossFactorArrows = 3232;
inline constexpr int kPlateRefHeatEdit = 3233;
inline constexpr int kPlateRefHeatArrows = 3234;
inline constexpr int kPlateSecHeatEdit = 3235;
inline constexpr int kPlateSecHeatArrows = 3236;
inline constexpr int kPlateRefDropEdit = 3237;
inline constexpr int kPlateRefDropArrows = 3238;
inline constexpr int kPlateSecDropEdit = 3239;
inline constexpr int kPlateSecDropArrows = 3240;
inline constexpr int kRefInPortLabel = 3241;
inline constexpr int kRefInDistLabel = 3242;
inline constexpr int kRefOutDistLabel = 3243;
inline constexpr int kRefOutPortLabel = 3244;
inline constexpr int kSecInPortLabel = 3245;
inline constexpr int kSecOutPortLabel = 3246;
inline constexpr int kDefinePlateLossesButton = 3251;
inline constexpr int kDefinePlateCorrelationsButton = 3252;
inline constexpr int kPlatesSaveButton = 3253;

inline constexpr const char* kPlatesCaption = "Plate Heat Exchanger HE";
inline constexpr const char* kPlatesHelpTopic = "::/5.2.5.htm";

// The arrows and the edit each steps.
inline constexpr std::array<FactorArrows, 5> kPlateFactorArrows = {{
    {kPlateLossFactorArrows, kPlateLossFactorEdit},
    {kPlateRefHeatArrows, kPlateRefHeatEdit},
    {kPlateSecHeatArrows, kPlateSecHeatEdit},
    {kPlateRefDropArrows, kPlateRefDropEdit},
    {kPlateSecDropArrows, kPlateSecDropEdit},
}};

// The plate count is an integer, bound by the logic; the other edits name
// their variables.
// clang-format off
inline const forms::Form kPlatesForm = {.width = 481, .height = 246, .controls = {
    {.id = kPlatesCoCurrentPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\platescocutr.gif",
     .place = {13, 60, 48, 28}},
    {.id = kPlatesCounterCurrentPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\platescouncutr.gif",
     .place = {122, 60, 48, 28}},
    {.id = kPlatesDrawingPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\Platestr.gif",
     .place = {13, 128, 64, 64}},
    {.id = kPlatesEvaporatorPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\evaporador.gif",
     .place = {128, 15, 30, 24}},
    {.id = kPlatesCondenserPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\condensador.gif",
     .place = {13, 15, 30, 24}},

    {.kind = forms::Kind::Frame, .caption = "Working Mode", .place = {7, 4, 240, 40}},
    {.id = kPlatesCondenserOption, .kind = forms::Kind::Option, .caption = "Condenser", .place = {48, 22, 60, 10},
     .key = "Type", .value = 0},
    {.id = kPlatesEvaporatorOption, .kind = forms::Kind::Option, .caption = "Evaporator", .place = {163, 22, 60, 10},
     .key = "Type", .value = 1},

    {.kind = forms::Kind::Frame, .caption = "Flow Arrangement", .place = {7, 48, 240, 46}},
    {.id = kPlatesCoCurrentOption, .kind = forms::Kind::Option, .caption = "Co-current", .place = {62, 70, 58, 10},
     .key = "CoilDravelFlow", .value = 0},
    {.id = kPlatesCounterCurrentOption, .kind = forms::Kind::Option, .caption = "Counter-current",
     .place = {172, 70, 66, 10}, .key = "CoilDravelFlow", .value = 1},

    {.kind = forms::Kind::RightText, .caption = "Total number of plates:  (including external)",
     .place = {7, 102, 166, 8}},
    {.id = kPlateCountEdit, .kind = forms::Kind::Value, .place = {176, 100, 40, 12},
     .key = "PlateNumberPlates", .binding = forms::Binding::Integer},

    {.kind = forms::Kind::Frame, .caption = "Geometry", .place = {7, 116, 240, 100}},
    {.kind = forms::Kind::RightText, .caption = "HPCD:", .place = {80, 130, 80, 8}},
    {.id = kPlateHpcdEdit, .kind = forms::Kind::Value, .place = {163, 128, 40, 12}, .key = "PlateHPCD",
     .unitLabel = kPlateHpcdUnit, .unitWidth = 20},
    {.kind = forms::Kind::RightText, .caption = "VPCD:", .place = {80, 146, 80, 8}},
    {.id = kPlateVpcdEdit, .kind = forms::Kind::Value, .place = {163, 144, 40, 12}, .key = "PlateVPCD",
     .unitLabel = kPlateVpcdUnit, .unitWidth = 20},
    {.kind = forms::Kind::RightText, .caption = "Port Diameter(PD):", .place = {80, 162, 80, 8}},
    {.id = kPlatePortDiameterEdit, .kind = forms::Kind::Value, .place = {163, 160, 40, 12}, .key = "PlatePD",
     .unitLabel = kPlatePortDiameterUnit, .unitWidth = 20},
    {.kind = forms::Kind::RightText, .caption = "Plate Pitch(PP):", .place = {80, 178, 80, 8}},
    {.id = kPlatePitchEdit, .kind = forms::Kind::Value, .place = {163, 176, 40, 12}, .key = "PlatePP",
     .unitLabel = kPlatePitchUnit, .unitWidth = 20},
    {.kind = forms::Kind::RightText, .caption = "Channel Type:", .place = {80, 196, 80, 8}},
    {.id = kChannelTypeList, .kind = forms::Kind::List, .place = {163, 194, 40, 60}},

    {.kind = forms::Kind::Frame, .caption = "Input/Output Pressure Losses", .place = {254, 4, 220, 104}},
    {.kind = forms::Kind::RightText, .caption = "Pressure Losses\nEnh. Factor:", .place = {258, 82, 62, 16}},
    {.id = kPlateLossFactorEdit, .kind = forms::Kind::Value, .place = {324, 84, 34, 12}, .key = "PlatePressureLoss"},
    {.id = kPlateLossFactorArrows, .kind = forms::Kind::UpDown, .place = {358, 84, 10, 12}},

    {.kind = forms::Kind::Frame, .caption = "Enhancement Factors", .place = {254, 112, 220, 62}},
    {.kind = forms::Kind::Text, .caption = "Refrigerant", .place = {336, 122, 56, 8}},
    {.kind = forms::Kind::Text, .caption = "Secondary Fluid", .place = {398, 122, 70, 8}},
    {.kind = forms::Kind::RightText, .caption = "Heat Transfer:", .place = {258, 138, 74, 8}},
    {.id = kPlateRefHeatEdit, .kind = forms::Kind::Value, .place = {336, 136, 34, 12}, .key = "PlateHeatTransfRef"},
    {.id = kPlateRefHeatArrows, .kind = forms::Kind::UpDown, .place = {370, 136, 10, 12}},
    {.id = kPlateSecHeatEdit, .kind = forms::Kind::Value, .place = {398, 136, 34, 12},
     .key = "PlateHeatTransfSecFluid"},
    {.id = kPlateSecHeatArrows, .kind = forms::Kind::UpDown, .place = {432, 136, 10, 12}},
    {.kind = forms::Kind::RightText, .caption = "Pressure Drop:", .place = {258, 156, 74, 8}},
    {.id = kPlateRefDropEdit, .kind = forms::Kind::Value, .place = {336, 154, 34, 12}, .key = "PlatePressDropRef"},
    {.id = kPlateRefDropArrows, .kind = forms::Kind::UpDown, .place = {370, 154, 10, 12}},
    {.id = kPlateSecDropEdit, .kind = forms::Kind::Value, .place = {398, 154, 34, 12}, .key = "PlatePressDropSec"},
    {.id = kPlateSecDropArrows, .kind = forms::Kind::UpDown, .place = {432, 154, 10, 12}},

    {.id = kRefInPortLabel, .kind = forms::Kind::Text, .caption = "--> Refrigerant Inlet Port",
     .place = {262, 16, 206, 8}},
    {.id = kRefInDistLabel, .kind = forms::Kind::Text, .caption = "--> Refrigerant Inlet Distributor Orifice",
     .place = {262, 26, 206, 8}},
    {.id = kRefOutDistLabel, .kind = forms::Kind::Text, .caption = "--> Refrigerant Outlet Distributor Orifice",
     .place = {262, 36, 206, 8}},
    {.id = kRefOutPortLabel, .kind = forms::Kind::Text, .caption = "--> Refrigerant Outlet Port",
     .place = {262, 46, 206, 8}},
    {.id = kSecInPortLabel, .kind = forms::Kind::Text, .caption = "--> Sec. Fluid Inlet Port",
     .place = {262, 56, 206, 8}},
    {.id = kSecOutPortLabel, .kind = forms::Kind::Text, .caption = "--> Sec. Fluid Outlet Port",
     .place = {262, 66, 206, 8}},

    {.id = kDefinePlateLossesButton, .kind = forms::Kind::Button, .caption = "Define Pressure Losses",
     .place = {376, 83, 92, 14}},
    {.id = kDefinePlateCorrelationsButton, .kind = forms::Kind::Button, .caption = "Define Correlations",
     .place = {254, 182, 92, 14}},
    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "Ok", .place = {370, 226, 50, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {424, 226, 50, 14}},
    {.id = kPlatesSaveButton, .kind = forms::Kind::Button, .caption = "Save Heat Exchanger",
     .place = {7, 226, 92, 14}},
}, .options = {
    // The working mode and the flow arrangement show no value of their own:
    // their pictures and the distributor's label follow them.
    {.choice = {kPlatesCondenserOption}},
    {.choice = {kPlatesEvaporatorOption}},
    {.choice = {kPlatesCoCurrentOption}},
    {.choice = {kPlatesCounterCurrentOption}},
}};
// clang-format on

}  // namespace exchangers::plates_form
