#pragma once

// The form of the capillary-tube dialog ("Capillary Tube Definition", dialog
// 222): its named controls and its table, in tab order. The dialog's
// template gives its controls no ids of their own; these are ours, and each
// control is the child "c<id>" of the dialog:
//   c2201 diameter edit           c2202 its unit
//   c2203 length edit             c2204 its unit
//   c2205 number-of-tubes edit
//   c2206 "Copper"                c2207 "Aluminium"
//   c2208 the untitled roughness radio
//   c2209 roughness edit          c2210 its unit
//   c2211 "Adiabatic"             c2212 "Diabatic ( Suction Line <-> Capillary Tube )"
//   c2213 initial-adiabatic-length edit   c2214 its unit
//   c2215 heat-exchange-length edit       c2216 its unit
//   c2217 method list             c1 "Ok", c2 "Cancel"

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace compressor::capillary_form {

inline constexpr int kCapDiameterEdit = 2201;
inline constexpr int kCapDiameterUnit = 2202;
inline constexpr int kCapLengthEdit = 2203;
inline constexpr int kCapLengthUnit = 2204;
inline constexpr int kNumberTubesEdit = 2205;
inline constexpr int kCopperOption = 2206;
inline constexpr int kAluminiumOption = 2207;
inline constexpr int kOwnRoughnessOption = 2208;
inline constexpr int kRoughnessEdit = 2209;
inline constexpr int kRoughnessUnit = 2210;
inline constexpr int kAdiabaticOption = 2211;
inline constexpr int kDiabaticOption = 2212;
inline constexpr int kInitialLengthEdit = 2213;
inline constexpr int kInitialLengthUnit = 2214;
inline constexpr int kHeatExLengthEdit = 2215;
inline constexpr int kHeatExLengthUnit = 2216;
inline constexpr int kCapMethodList = 2217;

inline constexpr const char* kCapillaryCaption = "Capillary Tube Definition";
inline constexpr const char* kCapillaryHelpTopic = "::/5.5.1.htm";

// The roughness that "Copper" and "Aluminium" store (m), with their codes of
// `CapTubeRugosityDef`; code 0 is the typed roughness.
inline constexpr double kCopperRoughness = 1.52e-6;
inline constexpr double kAluminiumRoughness = 3e-5;
inline constexpr int kOwnRoughness = 0;
inline constexpr int kCopperRoughnessCode = 1;
inline constexpr int kAluminiumRoughnessCode = 2;

// The captions are the template's: the variables' labels ("Capillary Tube
// Diameter") name them only in the limit messages. The roughness options
// are one group: the untitled one shows the roughness typed, "Copper" and
// "Aluminium" their own (derived: what was typed is kept for the untitled
// one, neither judged nor stored while a material holds); a code that no
// option has leaves all three clear and the typed roughness in use. The
// diabatic option is created disabled and never enabled.
// clang-format off
inline const forms::Form kCapillaryForm = {.width = 262, .height = 236, .controls = {
    {.kind = forms::Kind::Frame, .caption = "Capillary Tube", .place = {7, 5, 248, 202}},
    {.kind = forms::Kind::Frame, .caption = "Geometric Data", .place = {14, 16, 234, 96}},
    {.kind = forms::Kind::RightText, .caption = "Diameter:", .place = {16, 32, 98, 8}},
    {.id = kCapDiameterEdit, .kind = forms::Kind::Value, .place = {118, 30, 56, 12}, .key = "CapTubeDiameter",
     .unitLabel = kCapDiameterUnit},
    {.kind = forms::Kind::RightText, .caption = "Length:", .place = {16, 48, 98, 8}},
    {.id = kCapLengthEdit, .kind = forms::Kind::Value, .place = {118, 46, 56, 12}, .key = "CapTubeLength",
     .unitLabel = kCapLengthUnit},
    {.kind = forms::Kind::RightText, .caption = "Number of Tubes:", .place = {16, 64, 98, 8}},
    {.id = kNumberTubesEdit, .kind = forms::Kind::Value, .place = {118, 62, 56, 12}, .key = "NumberTubes",
     .binding = forms::Binding::Integer},
    {.kind = forms::Kind::RightText, .caption = "Absolute Roughness:", .place = {16, 81, 98, 8}},
    {.id = kCopperOption, .kind = forms::Kind::Option, .caption = "Copper", .place = {118, 80, 50, 10},
     .key = "CapTubeRugosityDef", .value = kCopperRoughnessCode},
    {.id = kAluminiumOption, .kind = forms::Kind::Option, .caption = "Aluminium", .place = {172, 80, 60, 10},
     .key = "CapTubeRugosityDef", .value = kAluminiumRoughnessCode},
    {.id = kOwnRoughnessOption, .kind = forms::Kind::Option, .place = {118, 96, 10, 10}, .key = "CapTubeRugosityDef",
     .value = kOwnRoughness},
    {.id = kRoughnessEdit, .kind = forms::Kind::Value, .place = {130, 94, 56, 12}, .key = "CapTubeRugosity",
     .unitLabel = kRoughnessUnit},
    {.id = kAdiabaticOption, .kind = forms::Kind::Option, .caption = "Adiabatic", .place = {20, 120, 100, 10},
     .key = "Type", .value = 0},
    {.id = kDiabaticOption, .kind = forms::Kind::Option, .caption = "Diabatic ( Suction Line <-> Capillary Tube )",
     .place = {20, 133, 200, 10}, .key = "Type", .value = 1, .otherValues = true},
    {.kind = forms::Kind::RightText, .caption = "Initial Adiabatic Length:", .place = {16, 152, 98, 8}},
    {.id = kInitialLengthEdit, .kind = forms::Kind::Value, .place = {118, 150, 56, 12}, .key = "CapTubeInitialLength",
     .unitLabel = kInitialLengthUnit},
    {.kind = forms::Kind::RightText, .caption = "Heat Exchange Length:", .place = {16, 168, 98, 8}},
    {.id = kHeatExLengthEdit, .kind = forms::Kind::Value, .place = {118, 166, 56, 12}, .key = "CapTubeHeatExLength",
     .unitLabel = kHeatExLengthUnit},
    {.kind = forms::Kind::RightText, .caption = "Calculation Method:", .place = {16, 186, 98, 8}},
    {.id = kCapMethodList, .kind = forms::Kind::List, .place = {118, 184, 120, 60}},
    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "Ok", .place = {72, 215, 50, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {140, 215, 50, 14}},
}, .options = {
    // No roughness option chosen: the roughness typed; the materials' rows
    // come after this one, and win while they hold.
    {.choice = {kOwnRoughnessOption, 0}, .shows = {{kRoughnessEdit, "CapTubeRugosity"}}},
    {.choice = {kCopperOption}, .shows = {{kRoughnessEdit}}, .derives = {kRoughnessEdit}},
    {.choice = {kAluminiumOption}, .shows = {{kRoughnessEdit}}, .derives = {kRoughnessEdit}},
    {.choice = {kOwnRoughnessOption}, .shows = {{kRoughnessEdit, "CapTubeRugosity"}}, .enables = {kRoughnessEdit, kRoughnessUnit}},
    {.choice = {kAdiabaticOption}},
    {.choice = {kDiabaticOption}, .enables = {kInitialLengthEdit, kInitialLengthUnit, kHeatExLengthEdit, kHeatExLengthUnit}},
}};
// clang-format on

}  // namespace compressor::capillary_form
