#pragma once

// The form of the round-tube plate-fin coil dialog ("Round Tube Plate Fin
// HE", dialog 151): a coil whose geometry comes from the exchanger's
// coil-pattern catalogue. Its named controls and its table, in tab order.

#include <array>

#include "dialogs/exchangers/enhancement_factor.h"
#include "forms/dialog_results.h"
#include "forms/form.h"

namespace exchangers::coil_dravel_form {

inline constexpr int kDravelCondenserOption = 1317;
inline constexpr int kDravelEvaporatorOption = 1320;
inline constexpr int kDravelCoCurrentOption = 1318;
inline constexpr int kDravelCounterCurrentOption = 1319;
inline constexpr int kPatternList = 1321;
inline constexpr int kDravelRowsEdit = 1322;
inline constexpr int kDravelTubesPerRowEdit = 1323;
inline constexpr int kFinnedLengthEdit = 1324;
inline constexpr int kDravelCircuitsEdit = 1325;
inline constexpr int kVertSpacingEdit = 1330;
inline constexpr int kHorizSpacingEdit = 1326;
inline constexpr int kCoreHeightEdit = 1328;
inline constexpr int kCoreDepthEdit = 1329;
inline constexpr int kInactiveTubesEdit = 1327;
inline constexpr int kDravelOuterDiameterEdit = 1741;
inline constexpr int kTubeWallList = 1165;
inline constexpr int kSurfaceList = 1332;
inline constexpr int kDravelFinSpacingEdit = 1743;
inline constexpr int kDravelFinThicknessList = 1170;
inline constexpr int kDravelRefrigerantHeatEdit = 1535;
inline constexpr int kDravelRefrigerantHeatSpin = 1536;
inline constexpr int kDravelAirHeatEdit = 1761;
inline constexpr int kDravelAirHeatSpin = 1533;
inline constexpr int kDravelRefrigerantDropEdit = 1752;
inline constexpr int kDravelRefrigerantDropSpin = 1537;
inline constexpr int kDravelAirDropEdit = 1773;
inline constexpr int kDravelAirDropSpin = 1534;
inline constexpr int kCapabilityChartButton = 1497;
inline constexpr int kDravelSaveButton = 1930;
inline constexpr int kTubeMaterialText = 1331;

inline constexpr int kFinnedLengthUnit = 1374;
inline constexpr int kVertSpacingUnit = 1375;
inline constexpr int kHorizSpacingUnit = 1377;
inline constexpr int kCoreHeightUnit = 1376;
inline constexpr int kCoreDepthUnit = 1355;
inline constexpr int kDravelOuterDiameterUnit = 1907;
inline constexpr int kTubeWallUnit = 1379;
inline constexpr int kDravelFinSpacingUnit = 1381;
inline constexpr int kDravelFinThicknessUnit = 1903;

// The places of the pictures, in the order of the dialog's picture list.
inline constexpr int kDravelLogoPicture = 1476;
inline constexpr int kDravelDimensionPicture = 1474;
inline constexpr int kDravelCoCurrentPicture = 1475;
inline constexpr int kDravelCounterCurrentPicture = 1462;
inline constexpr int kDravelCondenserPicture = 1966;
inline constexpr int kDravelEvaporatorPicture = 1967;

inline constexpr const char* kCoilDravelCaption = "Round Tube Plate Fin HE";

// An enhancement factor's spin button and the edit it steps.
inline constexpr std::array<FactorArrows, 4> kDravelFactorSpins = {{
    {kDravelRefrigerantHeatSpin, kDravelRefrigerantHeatEdit},
    {kDravelAirHeatSpin, kDravelAirHeatEdit},
    {kDravelRefrigerantDropSpin, kDravelRefrigerantDropEdit},
    {kDravelAirDropSpin, kDravelAirDropEdit},
}};

// clang-format off
inline const forms::Form kCoilDravelForm = {.width = 541, .height = 364, .controls = {
    {.id = kDravelLogoPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\dravel.gif",
     .place = {335, 252, 133, 48}},
    {.id = kDravelDimensionPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\CoilDimension.gif",
     .place = {172, 138, 80, 62}},
    {.id = kDravelCoCurrentPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\Cocurrent.gif",
     .place = {13, 58, 48, 28}},
    {.id = kDravelCounterCurrentPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\CounterCurrent.gif",
     .place = {135, 58, 48, 28}},
    {.id = kDravelCondenserPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\condensador.gif",
     .place = {13, 15, 30, 24}},
    {.id = kDravelEvaporatorPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\evaporador.gif",
     .place = {135, 15, 30, 24}},

    {.kind = forms::Kind::Frame, .caption = "Working Mode", .place = {7, 4, 255, 40}},
    {.id = kDravelCondenserOption, .kind = forms::Kind::Option, .caption = "Condenser", .place = {50, 22, 60, 10},
     .key = "Type", .value = 0},
    {.id = kDravelEvaporatorOption, .kind = forms::Kind::Option, .caption = "Evaporator", .place = {172, 22, 60, 10},
     .key = "Type", .value = 1},

    {.kind = forms::Kind::Frame, .caption = "Flow Arrangement", .place = {7, 48, 255, 42}},
    {.id = kDravelCoCurrentOption, .kind = forms::Kind::Option, .caption = "Co-current", .place = {66, 67, 60, 10},
     .key = "CoilDravelFlow", .value = 0},
    {.id = kDravelCounterCurrentOption, .kind = forms::Kind::Option, .caption = "Counter-current",
     .place = {188, 67, 68, 10}, .key = "CoilDravelFlow", .value = 1},

    {.kind = forms::Kind::Frame, .caption = "Pattern", .place = {7, 94, 255, 30}},
    {.kind = forms::Kind::RightText, .caption = "Fin Pattern:", .place = {13, 108, 60, 8}},
    {.id = kPatternList, .kind = forms::Kind::List, .place = {76, 106, 110, 120}},

    {.kind = forms::Kind::Frame, .caption = "General Dimensions", .place = {7, 128, 255, 178}},
    {.kind = forms::Kind::RightText, .caption = "Number of rows (R):", .place = {13, 142, 96, 8}},
    {.id = kDravelRowsEdit, .kind = forms::Kind::Value, .place = {112, 140, 40, 12},
     .key = "CoilDravelNumberRows", .binding = forms::Binding::Integer},
    {.kind = forms::Kind::RightText, .caption = "Number of Tubes\nper Row (N):", .place = {13, 156, 96, 16}},
    {.id = kDravelTubesPerRowEdit, .kind = forms::Kind::Value, .place = {112, 158, 40, 12},
     .key = "CoilDravelNumberTubes", .binding = forms::Binding::Integer},
    {.kind = forms::Kind::RightText, .caption = "Finned Length:", .place = {13, 178, 96, 8}},
    {.id = kFinnedLengthEdit, .kind = forms::Kind::Value, .place = {112, 176, 40, 12},
     .key = "CoilDravelFinnedLength", .unitLabel = kFinnedLengthUnit},
    {.kind = forms::Kind::RightText, .caption = "Number of Circuits:", .place = {13, 194, 96, 8}},
    {.id = kDravelCircuitsEdit, .kind = forms::Kind::Value, .place = {112, 192, 40, 12},
     .key = "CoilDravelNumberCirc", .binding = forms::Binding::Integer},

    {.kind = forms::Kind::Frame, .caption = "Calculated Values", .place = {13, 210, 243, 90}},
    {.kind = forms::Kind::RightText, .caption = "Vert. Spacing (T):", .place = {19, 226, 90, 8}},
    {.id = kVertSpacingEdit, .kind = forms::Kind::Value, .place = {112, 224, 40, 12},
     .key = "CoilDravelVertSpacing", .unitLabel = kVertSpacingUnit},
    {.kind = forms::Kind::RightText, .caption = "Horiz Spacing (L):", .place = {19, 240, 90, 8}},
    {.id = kHorizSpacingEdit, .kind = forms::Kind::Value, .place = {112, 238, 40, 12}, .key = "CoilDravelHorzSpacing",
     .unitLabel = kHorizSpacingUnit},
    {.kind = forms::Kind::RightText, .caption = "Core Height:", .place = {19, 254, 90, 8}},
    {.id = kCoreHeightEdit, .kind = forms::Kind::Value, .place = {112, 252, 40, 12},
     .key = "CoilDravelCoreHeight", .unitLabel = kCoreHeightUnit},
    {.kind = forms::Kind::RightText, .caption = "Core Depth:", .place = {19, 268, 90, 8}},
    {.id = kCoreDepthEdit, .kind = forms::Kind::Value, .place = {112, 266, 40, 12},
     .key = "CoilDravelCoreDepth", .unitLabel = kCoreDepthUnit},
    {.kind = forms::Kind::RightText, .caption = "Inactive Tubes:", .place = {19, 282, 90, 8}},
    {.id = kInactiveTubesEdit, .kind = forms::Kind::Value, .place = {112, 280, 40, 12},
     .key = "CoilDravelInactiveTub", .binding = forms::Binding::Integer},

    {.kind = forms::Kind::Frame, .caption = "Tube Data", .place = {268, 4, 266, 86}},
    {.kind = forms::Kind::RightText, .caption = "Tube Material:", .place = {274, 18, 70, 8}},
    {.id = kTubeMaterialText, .kind = forms::Kind::Text, .caption = "COPPER", .place = {348, 18, 60, 8}},
    {.kind = forms::Kind::Frame, .caption = "Size", .place = {274, 32, 254, 52}},
    {.kind = forms::Kind::RightText, .caption = "Outer Diameter:", .place = {280, 48, 64, 8}},
    {.id = kDravelOuterDiameterEdit, .kind = forms::Kind::Value, .place = {348, 46, 50, 12},
     .key = "CoilDravelOuterDiameter", .binding = forms::Binding::Text,
     .unitLabel = kDravelOuterDiameterUnit},
    {.kind = forms::Kind::RightText, .caption = "Thickness:", .place = {280, 66, 64, 8}},
    {.id = kTubeWallList, .kind = forms::Kind::List, .place = {348, 64, 90, 80}, .unitLabel = kTubeWallUnit},

    {.kind = forms::Kind::Frame, .caption = "Fin Data", .place = {268, 94, 266, 82}},
    {.kind = forms::Kind::RightText, .caption = "Fin Material:", .place = {374, 108, 54, 8}},
    {.kind = forms::Kind::Text, .caption = "ALUMINIUM", .place = {432, 108, 60, 8}},
    {.kind = forms::Kind::RightText, .caption = "Surface:", .place = {374, 124, 54, 8}},
    {.id = kSurfaceList, .kind = forms::Kind::List, .place = {432, 122, 70, 80}},
    {.kind = forms::Kind::RightText, .caption = "Spacing:", .place = {374, 140, 54, 8}},
    {.id = kDravelFinSpacingEdit, .kind = forms::Kind::Value, .place = {432, 138, 40, 12},
     .key = "CoilDravelSpacing", .binding = forms::Binding::Integer,
     .unitLabel = kDravelFinSpacingUnit},
    {.kind = forms::Kind::RightText, .caption = "Thickness:", .place = {374, 156, 54, 8}},
    {.id = kDravelFinThicknessList, .kind = forms::Kind::List, .place = {432, 154, 56, 80},
     .unitLabel = kDravelFinThicknessUnit},

    {.kind = forms::Kind::Frame, .caption = "Enhancement Factors", .place = {268, 180, 266, 66}},
    {.kind = forms::Kind::Text, .caption = "Refrigerant", .place = {352, 192, 50, 8}},
    {.kind = forms::Kind::Text, .caption = "Air", .place = {432, 192, 40, 8}},
    {.kind = forms::Kind::RightText, .caption = "Heat Transfer:", .place = {274, 208, 74, 8}},
    {.id = kDravelRefrigerantHeatEdit, .kind = forms::Kind::Value, .place = {352, 206, 34, 12},
     .key = "CoilDravelHeatTransferRef"},
    {.id = kDravelRefrigerantHeatSpin, .kind = forms::Kind::UpDown, .place = {386, 206, 10, 12}},
    {.id = kDravelAirHeatEdit, .kind = forms::Kind::Value, .place = {432, 206, 34, 12},
     .key = "CoilDravelHeatTransferAir"},
    {.id = kDravelAirHeatSpin, .kind = forms::Kind::UpDown, .place = {466, 206, 10, 12}},
    {.kind = forms::Kind::RightText, .caption = "Pressure Drop:", .place = {274, 226, 74, 8}},
    {.id = kDravelRefrigerantDropEdit, .kind = forms::Kind::Value, .place = {352, 224, 34, 12},
     .key = "CoilDravelPresureDropRef"},
    {.id = kDravelRefrigerantDropSpin, .kind = forms::Kind::UpDown, .place = {386, 224, 10, 12}},
    {.id = kDravelAirDropEdit, .kind = forms::Kind::Value, .place = {432, 224, 34, 12},
     .key = "CoilDravelPressureDropAir"},
    {.id = kDravelAirDropSpin, .kind = forms::Kind::UpDown, .place = {466, 224, 10, 12}},

    {.id = kCapabilityChartButton, .kind = forms::Kind::Button, .caption = "Fin Die Capability Chart",
     .place = {274, 130, 96, 14}},
    {.id = kDravelSaveButton, .kind = forms::Kind::Button, .caption = "Save Heat Exchanger", .place = {225, 342, 90, 14}},
    {.id = forms::kIdOk, .kind = forms::Kind::Button, .caption = "Ok", .place = {484, 342, 50, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {7, 342, 50, 14}},
}, .options = {
    // The working mode and the flow arrangement show no value of their own,
    // only their pictures. The pattern shows values it works out, which the
    // dialog shows and stores itself.
    {.choice = {kDravelCondenserOption}},
    {.choice = {kDravelEvaporatorOption}},
    {.choice = {kDravelCoCurrentOption}},
    {.choice = {kDravelCounterCurrentOption}},
}};
// clang-format on

}  // namespace exchangers::coil_dravel_form
