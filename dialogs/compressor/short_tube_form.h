#pragma once

// The form of the short-tube dialog ("Short tube Definition", dialog 221):
// its named controls and its table, in tab order. The dialog's template
// gives its controls no ids of their own; these are ours, and each control
// is the child "c<id>" of the dialog:
//   c2101 the drawing of the short tube (bitmap 194)
//   c2102 orifice-diameter edit   c2103 its unit
//   c2104 length edit             c2105 its unit
//   c2106 method list             c1 "Ok", c2 "Cancel"

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace compressor::short_tube_form {

inline constexpr int kShortTubePicture = 2101;
inline constexpr int kShortDiameterEdit = 2102;
inline constexpr int kShortDiameterUnit = 2103;
inline constexpr int kShortLengthEdit = 2104;
inline constexpr int kShortLengthUnit = 2105;
inline constexpr int kShortMethodList = 2106;

// The drawing's bitmap: the short tube in its line, with the flow, the
// orifice diameter D and the length L marked.
inline constexpr int kShortTubeBitmap = 194;

inline constexpr const char* kShortTubeCaption = "Short tube Definition";
inline constexpr const char* kShortTubeHelpTopic = "::/5.5.2.htm";

// The captions are the template's; the variables' labels ("Short Tube
// Diameter") name them only in the limit messages.
// clang-format off
inline const forms::Form kShortTubeForm = {.width = 232, .height = 192, .controls = {
    {.kind = forms::Kind::Frame, .caption = "Short Tube", .place = {7, 5, 218, 160}},
    {.id = kShortTubePicture, .kind = forms::Kind::Drawing, .place = {14, 16, 204, 74}, .bitmap = kShortTubeBitmap},
    {.kind = forms::Kind::Frame, .caption = "Geometric Data", .place = {14, 94, 204, 64}},
    {.kind = forms::Kind::RightText, .caption = "Orifice Diameter:", .place = {20, 108, 76, 8}},
    {.id = kShortDiameterEdit, .kind = forms::Kind::Value, .place = {100, 106, 56, 12}, .key = "ShortTubeDiameter",
     .unitLabel = kShortDiameterUnit},
    {.kind = forms::Kind::RightText, .caption = "Length:", .place = {20, 124, 76, 8}},
    {.id = kShortLengthEdit, .kind = forms::Kind::Value, .place = {100, 122, 56, 12}, .key = "ShortTubeLength",
     .unitLabel = kShortLengthUnit},
    {.kind = forms::Kind::RightText, .caption = "Calculation Method:", .place = {20, 140, 76, 8}},
    {.id = kShortMethodList, .kind = forms::Kind::List, .place = {100, 138, 110, 40}},
    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "Ok", .place = {57, 172, 50, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {125, 172, 50, 14}},
}};
// clang-format on

}  // namespace compressor::short_tube_form
