#pragma once

// The form of the total-area exchanger dialog ("Total Area HE", dialog 106):
// its named controls and its table, in tab order. The dialog has no control
// ids of its own history, so these are ours; each control's objectName is
// "c<id>":
//   c3101 "Working Mode" group       c3102 "Condenser"    c3103 its picture
//   c3104 "Evaporator"               c3105 its picture
//   c3106 area caption               c3107 area edit      c3108 its unit
//   c3109 pressure-drop caption      c3110 its edit       c3111 its unit
//   c3112 option caption             c3113 option list
//   c3114 enhancement caption        c3115 its edit       c3116 its arrows
//   c3117 "Calculation of Heat Transfer Coefficient" group
//   c3118 "Define correlation by points"
//   c3119 points caption             c3120 points edit    c3121 its arrows
//   c3122 points grid
//   c3123 "Define correlation by polynomial coefficients"
//   c3124 "f(x)=a0+a1·x+a2·x²+..."
//   c3125 degree caption             c3126 degree edit    c3127 its arrows
//   c3128 coefficient grid           c3135 the units of its coefficients
//   c3129 X min caption              c3130 X min edit
//   c3131 X max caption              c3132 X max edit
//   c3133 "Plot Graph"               c3134 "Save Exchanger"
//   c1 "&Ok" (default)               c2 "Cancel"

#include <vector>

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace exchangers::tot_area_exchanger_form {

inline constexpr int kTotAreaModeFrame = 3101;
inline constexpr int kTotAreaCondenserOption = 3102;
inline constexpr int kTotAreaCondenserPicture = 3103;
inline constexpr int kTotAreaEvaporatorOption = 3104;
inline constexpr int kTotAreaEvaporatorPicture = 3105;
inline constexpr int kTotAreaAreaCaption = 3106;
inline constexpr int kTotAreaAreaEdit = 3107;
inline constexpr int kTotAreaAreaUnit = 3108;
inline constexpr int kTotAreaPressureDropCaption = 3109;
inline constexpr int kTotAreaPressureDropEdit = 3110;
inline constexpr int kTotAreaPressureDropUnit = 3111;
inline constexpr int kTotAreaOptionCaption = 3112;
inline constexpr int kTotAreaOptionList = 3113;
inline constexpr int kTotAreaFactorCaption = 3114;
inline constexpr int kTotAreaFactorEdit = 3115;
inline constexpr int kTotAreaFactorArrows = 3116;
inline constexpr int kTotAreaCorrelationFrame = 3117;
inline constexpr int kTotAreaByPointsOption = 3118;
inline constexpr int kTotAreaPointsCaption = 3119;
inline constexpr int kTotAreaPointsEdit = 3120;
inline constexpr int kTotAreaPointsArrows = 3121;
inline constexpr int kTotAreaPointsGrid = 3122;
inline constexpr int kTotAreaByPolynomialOption = 3123;
inline constexpr int kTotAreaPolynomialText = 3124;
inline constexpr int kTotAreaDegreeCaption = 3125;
inline constexpr int kTotAreaDegreeEdit = 3126;
inline constexpr int kTotAreaDegreeArrows = 3127;
inline constexpr int kTotAreaCoefficientGrid = 3128;
inline constexpr int kTotAreaXMinCaption = 3129;
inline constexpr int kTotAreaXMinEdit = 3130;
inline constexpr int kTotAreaXMaxCaption = 3131;
inline constexpr int kTotAreaXMaxEdit = 3132;
inline constexpr int kTotAreaPlotButton = 3133;
inline constexpr int kTotAreaSaveButton = 3134;
inline constexpr int kTotAreaCoefficientNote = 3135;

inline constexpr const char* kTotAreaCaption = "Total Area HE";
inline constexpr const char* kTotAreaHelpTopic = "::/5.2.3.htm";

// What U against a quantity offers: both modes, and what each mode shows.
inline const std::vector<int> kTotAreaModeControls = {
    kTotAreaByPointsOption, kTotAreaByPolynomialOption, kTotAreaPointsEdit,      kTotAreaPointsArrows,
    kTotAreaPointsGrid,     kTotAreaDegreeEdit,         kTotAreaDegreeArrows,    kTotAreaCoefficientGrid,
    kTotAreaXMinEdit,       kTotAreaXMaxEdit};

// The captions of the keyed texts are the variables' own ("<label>:"), set
// when the dialog opens; the X range captions are always those of the heat-
// flux variables. The X range edits show the range of the option chosen (the
// options below), so their rows name no key.
// clang-format off
inline const forms::Form kTotAreaExchangerForm = {.width = 330, .height = 312, .controls = {
    {.id = kTotAreaModeFrame, .kind = forms::Kind::Frame, .caption = "Working Mode", .place = {7, 4, 316, 40}},
    {.id = kTotAreaCondenserPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\condensador.gif",
     .place = {16, 15, 32, 24}},
    {.id = kTotAreaCondenserOption, .kind = forms::Kind::Option, .caption = "Condenser", .place = {54, 23, 70, 10},
     .key = "Type", .value = 0},
    {.id = kTotAreaEvaporatorPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\evaporador.gif",
     .place = {172, 15, 32, 24}},
    {.id = kTotAreaEvaporatorOption, .kind = forms::Kind::Option, .caption = "Evaporator", .place = {210, 23, 70, 10},
     .key = "Type", .value = 1},

    {.id = kTotAreaAreaCaption, .kind = forms::Kind::RightText, .place = {7, 54, 112, 8}, .key = "TAHeatTransferArea"},
    {.id = kTotAreaAreaEdit, .kind = forms::Kind::Value, .place = {123, 52, 56, 12}, .key = "TAHeatTransferArea",
     .unitLabel = kTotAreaAreaUnit},
    {.id = kTotAreaPressureDropCaption, .kind = forms::Kind::RightText, .place = {7, 70, 112, 8},
     .key = "TAPressureDrop"},
    {.id = kTotAreaPressureDropEdit, .kind = forms::Kind::Value, .place = {123, 68, 56, 12}, .key = "TAPressureDrop",
     .unitLabel = kTotAreaPressureDropUnit},
    {.id = kTotAreaOptionCaption, .kind = forms::Kind::RightText, .place = {7, 86, 112, 8},
     .key = "TAOptionCorrelation"},
    {.id = kTotAreaOptionList, .kind = forms::Kind::List, .place = {123, 84, 130, 60}},
    {.id = kTotAreaFactorCaption, .kind = forms::Kind::RightText, .place = {7, 102, 112, 8},
     .key = "TAEnhancementFactor"},
    {.id = kTotAreaFactorEdit, .kind = forms::Kind::Value, .place = {123, 100, 36, 12}, .key = "TAEnhancementFactor"},
    {.id = kTotAreaFactorArrows, .kind = forms::Kind::UpDown, .place = {159, 100, 10, 12}},

    {.id = kTotAreaCorrelationFrame, .kind = forms::Kind::Frame, .caption = "Calculation of Heat Transfer Coefficient",
     .place = {7, 118, 316, 166}},
    {.id = kTotAreaByPointsOption, .kind = forms::Kind::Option, .caption = "Define correlation by points",
     .place = {14, 131, 150, 10}, .key = "TACorrelation", .value = 0},
    {.id = kTotAreaPointsCaption, .kind = forms::Kind::RightText, .place = {170, 132, 100, 8}, .key = "TANPoints"},
    {.id = kTotAreaPointsEdit, .kind = forms::Kind::Value, .place = {274, 130, 28, 12},
     .key = "TANPoints", .binding = forms::Binding::Integer, .laysOut = true},
    {.id = kTotAreaPointsArrows, .kind = forms::Kind::UpDown, .place = {302, 130, 10, 12}},
    {.id = kTotAreaPointsGrid, .kind = forms::Kind::Grid, .place = {14, 146, 302, 34}},
    {.id = kTotAreaByPolynomialOption, .kind = forms::Kind::Option,
     .caption = "Define correlation by polynomial coefficients", .place = {14, 187, 170, 10},
     .key = "TACorrelation", .value = 1},
    {.id = kTotAreaPolynomialText, .kind = forms::Kind::Text, .caption = "f(x)=a0+a1\xB7x+a2\xB7x\xB2+...",
     .place = {26, 199, 140, 8}},
    {.id = kTotAreaDegreeCaption, .kind = forms::Kind::RightText, .place = {170, 188, 100, 8}, .key = "TANDegree"},
    {.id = kTotAreaDegreeEdit, .kind = forms::Kind::Value, .place = {274, 186, 28, 12},
     .key = "TANDegree", .binding = forms::Binding::Integer, .laysOut = true},
    {.id = kTotAreaDegreeArrows, .kind = forms::Kind::UpDown, .place = {302, 186, 10, 12}},
    {.id = kTotAreaCoefficientGrid, .kind = forms::Kind::Grid, .place = {14, 210, 302, 34}},
    {.id = kTotAreaCoefficientNote, .kind = forms::Kind::Text, .place = {14, 247, 302, 8}},
    {.id = kTotAreaXMinCaption, .kind = forms::Kind::RightText, .place = {14, 264, 56, 8}, .key = "TAHeatFluxXmin"},
    {.id = kTotAreaXMinEdit, .kind = forms::Kind::Value, .place = {74, 262, 56, 12}},
    {.id = kTotAreaXMaxCaption, .kind = forms::Kind::RightText, .place = {170, 264, 56, 8}, .key = "TAHeatFluxXmax"},
    {.id = kTotAreaXMaxEdit, .kind = forms::Kind::Value, .place = {230, 262, 56, 12}},

    {.id = kTotAreaPlotButton, .kind = forms::Kind::Button, .caption = "Plot Graph", .place = {7, 292, 60, 14}},
    {.id = kTotAreaSaveButton, .kind = forms::Kind::Button, .caption = "Save Exchanger", .place = {73, 292, 70, 14}},
    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "&Ok", .place = {209, 292, 54, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {269, 292, 54, 14}},
}, .options = {
    // The working mode: its pictures only.
    {.choice = {kTotAreaCondenserOption}},
    {.choice = {kTotAreaEvaporatorOption}},
    // U's option (the entries are the exchanger's option labels): a
    // constant is a0 alone, by its polynomial, over no X range of its own;
    // against heat flux or mass flow, points (X and U) or a polynomial,
    // each option with its own lists and X range.
    {.choice = {kTotAreaOptionList, 0, "Constant"},
     .shows = {{kTotAreaXMinEdit}, {kTotAreaXMaxEdit}},
     .grids = {{kTotAreaCoefficientGrid, "TAConstantDegree"}},
     .enables = {kTotAreaCoefficientGrid}},
    {.choice = {kTotAreaOptionList, 0, "U. vs. Heat Flux"},
     .shows = {{kTotAreaXMinEdit, "TAHeatFluxXmin"}, {kTotAreaXMaxEdit, "TAHeatFluxXmax"}},
     .grids = {{kTotAreaPointsGrid, "TAHeatFluxPoints"}, {kTotAreaPointsGrid, "TUAHeatFluxPoints"},
               {kTotAreaCoefficientGrid, "TAHeatFluxDegree"}},
     .enables = kTotAreaModeControls},
    {.choice = {kTotAreaOptionList, 0, "U. vs. Sec. Fluid Mass Flow"},
     .shows = {{kTotAreaXMinEdit, "TAMassFlowXmin"}, {kTotAreaXMaxEdit, "TAMassFlowXmax"}},
     .grids = {{kTotAreaPointsGrid, "TAMassFlowPoints"}, {kTotAreaPointsGrid, "TUAMassFlowPoints"},
               {kTotAreaCoefficientGrid, "TAMassFlowDegree"}},
     .enables = kTotAreaModeControls},
    // The mode: by points, or by the polynomial with its X range.
    {.choice = {kTotAreaByPointsOption}, .enables = {kTotAreaPointsEdit, kTotAreaPointsArrows, kTotAreaPointsGrid}},
    {.choice = {kTotAreaByPolynomialOption},
     .enables = {kTotAreaDegreeEdit, kTotAreaDegreeArrows, kTotAreaCoefficientGrid, kTotAreaXMinEdit,
                 kTotAreaXMaxEdit}},
}};
// clang-format on

}  // namespace exchangers::tot_area_exchanger_form
