#pragma once

// The form of the coil dialog ("Coil HE", dialog 191): a finned round-tube
// coil of free geometry with its tube, fins, flow arrangement, working mode,
// enhancement factors and distributor. Its named controls and its table, in
// tab order.

#include <array>

#include "dialogs/exchangers/enhancement_factor.h"
#include "forms/dialog_results.h"
#include "forms/form.h"

namespace exchangers::coil_form {

inline constexpr int kCoilCondenserOption = 1931;
inline constexpr int kCoilEvaporatorOption = 1817;
inline constexpr int kCoCurrentOption = 1940;
inline constexpr int kCounterCurrentOption = 1945;
inline constexpr int kRowsEdit = 1695;
inline constexpr int kTubesPerRowEdit = 1696;
inline constexpr int kWidthEdit = 1697;
inline constexpr int kLongitudinalSpacingEdit = 1748;
inline constexpr int kTransverseSpacingEdit = 1765;
inline constexpr int kCircuitsEdit = 1777;
inline constexpr int kInletCapillaryText = 1655;
inline constexpr int kOutletCapillaryText = 1656;
inline constexpr int kPressureLossFactorEdit = 1806;
inline constexpr int kPressureLossFactorArrows = 1701;
inline constexpr int kDefinePressureLossesButton = 1702;
inline constexpr int kTubeMaterialList = 1703;
inline constexpr int kAddTubeMaterialButton = 1704;
inline constexpr int kModifyTubeMaterialButton = 1705;
inline constexpr int kOuterDiameterList = 1810;
inline constexpr int kOuterDiameterUnit = 1706;
inline constexpr int kTubeThicknessEdit = 1813;
inline constexpr int kTubeThicknessUnit = 1594;
inline constexpr int kInnerSurfaceList = 1816;
inline constexpr int kFinThicknessEdit = 1049;
inline constexpr int kFinSpacingList = 1055;
inline constexpr int kFinSpacingEdit = 1052;
inline constexpr int kFinSpacingUnit = 1614;
inline constexpr int kFinTypeList = 1058;
inline constexpr int kFinMaterialList = 1061;
inline constexpr int kAddFinMaterialButton = 1854;
inline constexpr int kModifyFinMaterialButton = 1858;
inline constexpr int kRefrigerantHeatFactorEdit = 1707;
inline constexpr int kRefrigerantHeatFactorArrows = 1708;
inline constexpr int kAirHeatFactorEdit = 1709;
inline constexpr int kAirHeatFactorArrows = 1710;
inline constexpr int kRefrigerantDropFactorEdit = 1711;
inline constexpr int kRefrigerantDropFactorArrows = 1712;
inline constexpr int kAirDropFactorEdit = 1713;
inline constexpr int kAirDropFactorArrows = 1714;
inline constexpr int kDefineCorrelationsButton = 1715;
inline constexpr int kCoilSaveButton = 1716;
inline constexpr int kCoCurrentPicture = 1698;
inline constexpr int kCounterCurrentPicture = 1699;
inline constexpr int kCoilDimensionPicture = 1700;
inline constexpr int kCoilCondenserPicture = 1966;
inline constexpr int kCoilEvaporatorPicture = 1967;
// Hidden group boxes at the working-mode options, each carrying a framed
// panel; they stay hidden.
inline constexpr int kCondenserPanelFrame = 1739;
inline constexpr int kEvaporatorPanelFrame = 1665;

inline constexpr const char* kCoilCaption = "Coil HE";
inline constexpr const char* kCoilHelpTopic = "::/5.2.4.htm";

inline constexpr std::array<FactorArrows, 5> kCoilFactorArrows = {{
    {kPressureLossFactorArrows, kPressureLossFactorEdit},
    {kRefrigerantHeatFactorArrows, kRefrigerantHeatFactorEdit},
    {kAirHeatFactorArrows, kAirHeatFactorEdit},
    {kRefrigerantDropFactorArrows, kRefrigerantDropFactorEdit},
    {kAirDropFactorArrows, kAirDropFactorEdit},
}};

// The table names the unit labels only where the variable is fixed; the fin
// spacing's variable and unit follow its list (the options below).
// clang-format off
inline const forms::Form kCoilForm = {.width = 510, .height = 338, .controls = {
    // The pictures first, in the order of the dialog's picture list.
    {.id = kCoCurrentPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\Cocurrent.gif",
     .place = {13, 58, 48, 28}},
    {.id = kCounterCurrentPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\Countercurrent.gif",
     .place = {124, 58, 48, 28}},
    {.id = kCoilDimensionPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\Coildimension.gif",
     .place = {168, 112, 80, 62}},
    {.id = kCoilCondenserPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\condensador.gif",
     .place = {13, 15, 30, 24}},
    {.id = kCoilEvaporatorPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\evaporador.gif",
     .place = {129, 15, 30, 24}},

    {.kind = forms::Kind::Frame, .caption = "Working Mode", .place = {7, 4, 246, 40}},
    {.id = kCondenserPanelFrame, .kind = forms::Kind::Frame, .place = {46, 14, 70, 24}},
    {.id = kEvaporatorPanelFrame, .kind = forms::Kind::Frame, .place = {162, 14, 70, 24}},
    {.id = kCoilCondenserOption, .kind = forms::Kind::Option, .caption = "Condenser", .place = {50, 22, 60, 10},
     .key = "Type", .value = 0},
    {.id = kCoilEvaporatorOption, .kind = forms::Kind::Option, .caption = "Evaporator", .place = {166, 22, 60, 10},
     .key = "Type", .value = 1},

    {.kind = forms::Kind::Frame, .caption = "Flow Arrangement", .place = {7, 48, 246, 42}},
    {.id = kCoCurrentOption, .kind = forms::Kind::Option, .caption = "Co-current", .place = {66, 67, 60, 10},
     .key = "CoilDravelFlow", .value = 0},
    {.id = kCounterCurrentOption, .kind = forms::Kind::Option, .caption = "Counter-current",
     .place = {176, 67, 66, 10}, .key = "CoilDravelFlow", .value = 1},

    {.kind = forms::Kind::Frame, .caption = "Geometry", .place = {7, 94, 246, 118}},
    {.kind = forms::Kind::RightText, .caption = "Number of Rows (R):", .place = {13, 108, 96, 8}},
    {.id = kRowsEdit, .kind = forms::Kind::Value, .place = {112, 106, 40, 12},
     .key = "CoilNumberRows", .binding = forms::Binding::Integer},
    {.kind = forms::Kind::RightText, .caption = "Number of Tubes\nper Row (N):", .place = {13, 122, 96, 16}},
    {.id = kTubesPerRowEdit, .kind = forms::Kind::Value, .place = {112, 124, 40, 12},
     .key = "CoilNumberTubes", .binding = forms::Binding::Integer},
    {.kind = forms::Kind::RightText, .caption = "Exchanger Width:", .place = {13, 144, 96, 8}},
    {.id = kWidthEdit, .kind = forms::Kind::Value, .place = {112, 142, 40, 12}, .key = "CoilExchangerWidth",
     .unitLabel = 1677},
    {.kind = forms::Kind::RightText, .caption = "Longit. Spacing (L):", .place = {13, 160, 96, 8}},
    {.id = kLongitudinalSpacingEdit, .kind = forms::Kind::Value, .place = {112, 158, 40, 12},
     .key = "CoilLongitSpacing", .unitLabel = 1664},
    {.kind = forms::Kind::RightText, .caption = "Trans. Spacing (T):", .place = {13, 176, 96, 8}},
    {.id = kTransverseSpacingEdit, .kind = forms::Kind::Value, .place = {112, 174, 40, 12},
     .key = "CoilTransSpacing", .unitLabel = 1679},
    {.kind = forms::Kind::RightText, .caption = "Number of Circuits:", .place = {13, 192, 96, 8}},
    {.id = kCircuitsEdit, .kind = forms::Kind::Value, .place = {112, 190, 40, 12},
     .key = "CoilNumberCirc", .binding = forms::Binding::Integer},

    {.kind = forms::Kind::Frame, .caption = "Input/Output Pressure Losses", .place = {7, 216, 246, 64}},
    {.id = kInletCapillaryText, .kind = forms::Kind::Text, .caption = "Refrigerant Inlet Capillary Tube",
     .place = {13, 228, 150, 8}},
    {.id = kOutletCapillaryText, .kind = forms::Kind::Text, .caption = "Refrigerant Outlet Capillary Tube",
     .place = {13, 240, 150, 8}},
    {.kind = forms::Kind::RightText, .caption = "Pressure Losses EnhF:", .place = {13, 260, 80, 8}},
    {.id = kPressureLossFactorEdit, .kind = forms::Kind::Value, .place = {96, 258, 32, 12},
     .key = "CoilIOPressLosses"},
    {.id = kPressureLossFactorArrows, .kind = forms::Kind::UpDown, .place = {128, 258, 10, 12}},
    {.id = kDefinePressureLossesButton, .kind = forms::Kind::Button, .caption = "Define Pressure Losses",
     .place = {150, 257, 96, 14}},

    {.kind = forms::Kind::Frame, .caption = "Tube Material", .place = {260, 4, 243, 32}},
    {.id = kTubeMaterialList, .kind = forms::Kind::List, .place = {266, 16, 112, 120}},
    {.id = kAddTubeMaterialButton, .kind = forms::Kind::Button, .caption = "Add", .place = {386, 16, 52, 14}},
    {.id = kModifyTubeMaterialButton, .kind = forms::Kind::Button, .caption = "Modify", .place = {444, 16, 52, 14}},

    {.kind = forms::Kind::Frame, .caption = "Size", .place = {260, 40, 243, 48}},
    {.kind = forms::Kind::RightText, .caption = "Outer Diameter:", .place = {266, 54, 64, 8}},
    {.id = kOuterDiameterList, .kind = forms::Kind::EditList, .place = {334, 52, 70, 120}, .numberField = true},
    {.id = kOuterDiameterUnit, .kind = forms::Kind::Text, .place = {408, 54, 30, 8}},
    {.kind = forms::Kind::RightText, .caption = "Thickness:", .place = {266, 70, 64, 8}},
    {.id = kTubeThicknessEdit, .kind = forms::Kind::Value, .place = {334, 68, 50, 12}, .key = "CoilThickness",
     .unitLabel = kTubeThicknessUnit},

    {.kind = forms::Kind::Frame, .caption = "Surface", .place = {260, 92, 243, 30}},
    {.kind = forms::Kind::RightText, .caption = "Inner Surface:", .place = {266, 106, 64, 8}},
    {.id = kInnerSurfaceList, .kind = forms::Kind::List, .place = {334, 104, 70, 60}},

    {.kind = forms::Kind::Frame, .caption = "Fin Data", .place = {260, 126, 243, 86}},
    {.kind = forms::Kind::RightText, .caption = "Thickness:", .place = {266, 140, 64, 8}},
    {.id = kFinThicknessEdit, .kind = forms::Kind::Value, .place = {334, 138, 50, 12}, .key = "CoilFinThickness",
     .unitLabel = 1675},
    {.id = kFinSpacingList, .kind = forms::Kind::List, .place = {266, 154, 64, 60}},
    // The fin pitch or the fin density, as the spacing list says.
    {.id = kFinSpacingEdit, .kind = forms::Kind::Value, .place = {334, 154, 50, 12}},
    {.id = kFinSpacingUnit, .kind = forms::Kind::Text, .place = {386, 156, 30, 8}},
    {.kind = forms::Kind::RightText, .caption = "Type:", .place = {266, 174, 64, 8}},
    {.id = kFinTypeList, .kind = forms::Kind::List, .place = {334, 172, 70, 80}},
    {.kind = forms::Kind::RightText, .caption = "Material:", .place = {266, 192, 64, 8}},
    {.id = kFinMaterialList, .kind = forms::Kind::List, .place = {334, 190, 70, 120}},
    {.id = kAddFinMaterialButton, .kind = forms::Kind::Button, .caption = "Add Fin Material",
     .place = {420, 171, 76, 14}},
    {.id = kModifyFinMaterialButton, .kind = forms::Kind::Button, .caption = "Modify Fin Material",
     .place = {420, 189, 76, 14}},

    {.kind = forms::Kind::Frame, .caption = "Enhancement Factors", .place = {260, 216, 243, 64}},
    {.kind = forms::Kind::Text, .caption = "Refrigerant", .place = {340, 228, 50, 8}},
    {.kind = forms::Kind::Text, .caption = "Air", .place = {412, 228, 40, 8}},
    {.kind = forms::Kind::RightText, .caption = "Heat Transfer:", .place = {266, 244, 68, 8}},
    {.id = kRefrigerantHeatFactorEdit, .kind = forms::Kind::Value, .place = {340, 242, 34, 12},
     .key = "CoilHeatTransfRef"},
    {.id = kRefrigerantHeatFactorArrows, .kind = forms::Kind::UpDown, .place = {374, 242, 10, 12}},
    {.id = kAirHeatFactorEdit, .kind = forms::Kind::Value, .place = {412, 242, 34, 12}, .key = "CoilHeatTransfSec"},
    {.id = kAirHeatFactorArrows, .kind = forms::Kind::UpDown, .place = {446, 242, 10, 12}},
    {.kind = forms::Kind::RightText, .caption = "Pressure Drop:", .place = {266, 260, 68, 8}},
    {.id = kRefrigerantDropFactorEdit, .kind = forms::Kind::Value, .place = {340, 258, 34, 12},
     .key = "CoilPressDropRef"},
    {.id = kRefrigerantDropFactorArrows, .kind = forms::Kind::UpDown, .place = {374, 258, 10, 12}},
    {.id = kAirDropFactorEdit, .kind = forms::Kind::Value, .place = {412, 258, 34, 12}, .key = "CoilPressDropSec"},
    {.id = kAirDropFactorArrows, .kind = forms::Kind::UpDown, .place = {446, 258, 10, 12}},

    {.id = kDefineCorrelationsButton, .kind = forms::Kind::Button, .caption = "Define Correlations",
     .place = {7, 316, 90, 14}},
    {.id = kCoilSaveButton, .kind = forms::Kind::Button, .caption = "Save Heat Exchanger", .place = {103, 316, 90, 14}},
    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "Ok", .place = {393, 316, 50, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {453, 316, 50, 14}},
}, .options = {
    // The working mode and the flow arrangement show no value of their own:
    // their pictures and the distributor's labels follow them.
    {.choice = {kCoilCondenserOption}},
    {.choice = {kCoilEvaporatorOption}},
    {.choice = {kCoCurrentOption}},
    {.choice = {kCounterCurrentOption}},
    // The fins' spacing as a pitch, or as a density (fins per inch, a count)
    // in the same edit; a stored choice the list lacks shows the density.
    {.choice = {kFinSpacingList, 0}, .shows = {{kFinSpacingEdit, "CoilFinPitch"}}},
    {.choice = {kFinSpacingList, 1}, .shows = {{kFinSpacingEdit, "CoilFinDensity", forms::Binding::Integer}}},
    {.choice = {kFinSpacingList, -1}, .shows = {{kFinSpacingEdit, "CoilFinDensity", forms::Binding::Integer}}},
}};
// clang-format on

}  // namespace exchangers::coil_form
