#pragma once

// The form of the compressor definition dialog ("Compressor Definition",
// dialog 111): its named controls and its table, in tab order. The dialog's
// template gives its controls no ids of their own; these are ours, and each
// control is the child "c<id>" of the dialog:
//   c1102 title edit
//   c1103-c1105 displacement: caption, edit, unit     c1106-c1108 nominal speed
//   c1109-c1111 oil volume                            c1112-c1114 heat losses
//   c1115-c1117 oil circulation rate
//   c1119 scale-factor edit, c1120 its arrows
//   c1121 "&Constant Efficiencies" and its box c1122   c1123 single point, box c1124
//   c1125 "&Default Efficiencies", box c1126           c1127 detailed, box c1128
//   c1129 "&Load Compressor"   c1 "&Ok"   c2 "Cancel"   c1130 "Delete"

#include <array>

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace compressor::compressor_def_form {

inline constexpr int kTitleEdit = 1102;
inline constexpr int kDisplacementEdit = 1104;
inline constexpr int kNominalSpeedEdit = 1107;
inline constexpr int kOilVolumeEdit = 1110;
inline constexpr int kHeatLossesEdit = 1113;
inline constexpr int kOilCirculationEdit = 1116;
inline constexpr int kScaleFactorEdit = 1119;
inline constexpr int kScaleFactorArrows = 1120;
inline constexpr int kConstantButton = 1121;
inline constexpr int kSinglePointButton = 1123;
inline constexpr int kDefaultButton = 1125;
inline constexpr int kDetailedButton = 1127;
inline constexpr int kLoadCompressorButton = 1129;
inline constexpr int kDeleteButton = 1130;

// The model buttons and their boxes, by the value of `CETipoCompresor`
// (0 constant, 1 single point, 2 default, 3 detailed).
inline constexpr std::array<int, 4> kModelButtons = {kConstantButton, kSinglePointButton, kDefaultButton,
                                                     kDetailedButton};
inline constexpr std::array<int, 4> kModelBoxes = {1122, 1124, 1126, 1128};

inline constexpr const char* kCompressorDefCaption = "Compressor Definition";
inline constexpr const char* kCompressorDefHelpTopic = "::/5.3.htm";

// The five data captions and units are the variables', set when the dialog
// opens; the title and scale-factor captions are the template's.
// clang-format off
inline const forms::Form kCompressorDefForm = {.width = 300, .height = 218, .controls = {
    {.kind = forms::Kind::Frame, .caption = "Compressor Data", .place = {6, 4, 288, 126}},
    {.kind = forms::Kind::RightText, .caption = "Title:", .place = {12, 18, 110, 8}},
    {.id = kTitleEdit, .kind = forms::Kind::Value, .place = {126, 16, 120, 12},
     .key = "name", .binding = forms::Binding::Text},
    {.id = 1103, .kind = forms::Kind::RightText, .caption = "Compressor Displacement:", .place = {12, 34, 110, 8},
     .key = "CompDataDisp"},
    {.id = kDisplacementEdit, .kind = forms::Kind::Value, .place = {126, 32, 50, 12}, .key = "CompDataDisp",
     .unitLabel = 1105},
    {.id = 1106, .kind = forms::Kind::RightText, .caption = "Nominal Speed:", .place = {12, 50, 110, 8},
     .key = "CompDataNomSp"},
    {.id = kNominalSpeedEdit, .kind = forms::Kind::Value, .place = {126, 48, 50, 12}, .key = "CompDataNomSp",
     .unitLabel = 1108},
    {.id = 1109, .kind = forms::Kind::RightText, .caption = "Oil Volume:", .place = {12, 66, 110, 8},
     .key = "CompDataOilVol"},
    {.id = kOilVolumeEdit, .kind = forms::Kind::Value, .place = {126, 64, 50, 12}, .key = "CompDataOilVol",
     .unitLabel = 1111},
    {.id = 1112, .kind = forms::Kind::RightText, .caption = "Heat Losses:", .place = {12, 82, 110, 8},
     .key = "CompDataHeatLos"},
    {.id = kHeatLossesEdit, .kind = forms::Kind::Value, .place = {126, 80, 50, 12}, .key = "CompDataHeatLos",
     .unitLabel = 1114},
    {.id = 1115, .kind = forms::Kind::RightText, .caption = "Oil Circulation Rate (OCR):", .place = {12, 98, 110, 8},
     .key = "CompDataOilCirc"},
    {.id = kOilCirculationEdit, .kind = forms::Kind::Value, .place = {126, 96, 50, 12}, .key = "CompDataOilCirc",
     .unitLabel = 1117},
    {.kind = forms::Kind::RightText, .caption = "Scale Factor :", .place = {12, 114, 110, 8}},
    {.id = kScaleFactorEdit, .kind = forms::Kind::Value, .place = {126, 112, 40, 12}, .key = "CompScaleFactor"},
    {.id = kScaleFactorArrows, .kind = forms::Kind::UpDown, .place = {166, 112, 10, 12}},

    {.kind = forms::Kind::Frame, .caption = "Compressor Efficiencies", .place = {6, 134, 288, 56}},
    {.id = kModelBoxes[0], .kind = forms::Kind::Check, .place = {16, 148, 10, 10}},
    {.id = kConstantButton, .kind = forms::Kind::Button, .caption = "&Constant Efficiencies", .place = {30, 146, 110, 14}},
    {.id = kModelBoxes[1], .kind = forms::Kind::Check, .place = {156, 148, 10, 10}},
    {.id = kSinglePointButton, .kind = forms::Kind::Button, .caption = "&Single Point Adjustment",
     .place = {170, 146, 110, 14}, .hidden = true},
    {.id = kModelBoxes[2], .kind = forms::Kind::Check, .place = {16, 170, 10, 10}},
    {.id = kDefaultButton, .kind = forms::Kind::Button, .caption = "&Default Efficiencies", .place = {30, 168, 110, 14}},
    {.id = kModelBoxes[3], .kind = forms::Kind::Check, .place = {156, 170, 10, 10}},
    {.id = kDetailedButton, .kind = forms::Kind::Button, .caption = "Detailed &Efficiencies", .place = {170, 168, 110, 14},
     .hidden = true},

    {.id = kLoadCompressorButton, .kind = forms::Kind::Button, .caption = "&Load Compressor", .place = {6, 196, 76, 14}},
    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "&Ok", .place = {132, 196, 50, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {188, 196, 50, 14}},
    {.id = kDeleteButton, .kind = forms::Kind::Button, .caption = "Delete", .place = {244, 196, 50, 14}},
}};
// clang-format on

}  // namespace compressor::compressor_def_form
