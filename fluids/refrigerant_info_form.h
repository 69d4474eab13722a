/*
 * Describes the dialog as a table that code can walk instead of building each control by hand. A
 * caption and its value share a key, and the value names its unit's id through unitLabel, so units
 * have no entries of their own. Places read as left, top, width, height: a caption at 14 that is
 * 126 wide ends at 140, just before the value column at 142. Rows are 12 apart, and a frame must
 * enclose its rows: Map Limits runs from 46 to 132, and its last row ends at 128.
 */
#pragma once

// The form of the refrigerant information dialog (dialog 107): one row per
// item, a caption, the value in the current unit system and its unit, each
// filled from the refrigerant's variable of the row's key. The form gives no
// places; these keep the captions, values and units in three columns.

#include "forms/form.h"

namespace fluids::refrigerant_info_form {

// These three ids have names because RefrigerantInfoLogic hides the row by id; the table uses the
// same constants, so the entries and the hiding stay in step. The row spans 44 to 52 and so
// overlaps the Map Limits frame, which starts at 46. Showing it would mean moving the frames and
// the rows below.
inline constexpr int kAcentricFactorCaption = 1108;
inline constexpr int kAcentricFactorValue = 1109;
// Appears in the table only as the value's unitLabel, yet it is a control in its own right and has
// to be hidden separately.
inline constexpr int kAcentricFactorUnit = 1111;
// The button has a fixed caption and no key, so no variable of the refrigerant is tied to it.
inline constexpr int kInfoOkButton = 1;

// clang-format off
inline const forms::Form kRefrigerantInfoForm = {.width = 270, .height = 212, .controls = {
    {.id = 1836, .kind = forms::Kind::Text, .place = {8, 8, 52, 8}, .key = "name"},
    {.id = 1838, .kind = forms::Kind::Shown, .place = {62, 8, 200, 8}, .key = "name"},
    {.id = 1112, .kind = forms::Kind::Text, .place = {8, 20, 52, 8}, .key = "Composition"},
    {.id = 1114, .kind = forms::Kind::Shown, .place = {62, 20, 200, 8}, .key = "Composition"},
    {.id = 1094, .kind = forms::Kind::Text, .place = {8, 32, 126, 8}, .key = "PesoMolecular"},
    {.id = 1095, .kind = forms::Kind::Shown, .place = {142, 32, 56, 8}, .key = "PesoMolecular", .unitLabel = 1097},
    {.id = kAcentricFactorCaption, .kind = forms::Kind::Text, .place = {8, 44, 126, 8}, .key = "FactorAcentrico"},
    {.id = kAcentricFactorValue, .kind = forms::Kind::Shown, .place = {142, 44, 56, 8}, .key = "FactorAcentrico",
     .unitLabel = kAcentricFactorUnit},

    {.kind = forms::Kind::Frame, .caption = "Map Limits", .place = {6, 46, 258, 86}},
    {.id = 1067, .kind = forms::Kind::Text, .place = {14, 60, 126, 8}, .key = "TempSubEnfriado"},
    {.id = 1071, .kind = forms::Kind::Shown, .place = {142, 60, 56, 8}, .key = "TempSubEnfriado", .unitLabel = 1073},
    {.id = 1075, .kind = forms::Kind::Text, .place = {14, 72, 126, 8}, .key = "TempSobreCalentado"},
    {.id = 1078, .kind = forms::Kind::Shown, .place = {142, 72, 56, 8}, .key = "TempSobreCalentado", .unitLabel = 1079},
    {.id = 1080, .kind = forms::Kind::Text, .place = {14, 84, 126, 8}, .key = "TempMinSaturacion"},
    {.id = 1081, .kind = forms::Kind::Shown, .place = {142, 84, 56, 8}, .key = "TempMinSaturacion", .unitLabel = 1082},
    {.id = 1083, .kind = forms::Kind::Text, .place = {14, 96, 126, 8}, .key = "TempMaxSaturacion"},
    {.id = 1084, .kind = forms::Kind::Shown, .place = {142, 96, 56, 8}, .key = "TempMaxSaturacion", .unitLabel = 1085},
    {.id = 1086, .kind = forms::Kind::Text, .place = {14, 108, 126, 8}, .key = "PressureMin"},
    {.id = 1088, .kind = forms::Kind::Shown, .place = {142, 108, 56, 8}, .key = "PressureMin", .unitLabel = 1089},
    {.id = 1090, .kind = forms::Kind::Text, .place = {14, 120, 126, 8}, .key = "PressureMax"},
    {.id = 1091, .kind = forms::Kind::Shown, .place = {142, 120, 56, 8}, .key = "PressureMax", .unitLabel = 1092},

    {.kind = forms::Kind::Frame, .caption = "Critical Properties", .place = {6, 138, 258, 50}},
    {.id = 1098, .kind = forms::Kind::Text, .place = {14, 152, 126, 8}, .key = "TempCritica"},
    {.id = 1099, .kind = forms::Kind::Shown, .place = {142, 152, 56, 8}, .key = "TempCritica", .unitLabel = 1100},
    {.id = 1101, .kind = forms::Kind::Text, .place = {14, 164, 126, 8}, .key = "PresionCritica"},
    {.id = 1102, .kind = forms::Kind::Shown, .place = {142, 164, 56, 8}, .key = "PresionCritica", .unitLabel = 1104},
    {.id = 1105, .kind = forms::Kind::Text, .place = {14, 176, 126, 8}, .key = "DensidadCritica"},
    {.id = 1106, .kind = forms::Kind::Shown, .place = {142, 176, 56, 8}, .key = "DensidadCritica", .unitLabel = 1107},

    {.id = kInfoOkButton, .kind = forms::Kind::Button, .caption = "Ok", .place = {206, 192, 56, 14}},
}};
// clang-format on

}  // namespace fluids::refrigerant_info_form
