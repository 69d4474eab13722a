#pragma once

// The form of the default-efficiencies dialog ("Default Efficiencies",
// dialog 153): its named controls and its table, in tab order. The dialog's
// template gives its controls no ids of their own; these are ours, and each
// control is the child "c<id>" of the dialog:
//   c1581 the caption of `DEType`   c1582 the type list
//   c1583-c1587 the pictures of the five types (bitmaps 167-171), one spot
//   c1 "&Ok"   c2 "Cancel"

#include <array>

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace compressor::comp_def_def_effic_form {

inline constexpr int kDeTypeList = 1582;
// The picture of each position of the type list, in list order.
inline constexpr std::array<int, 5> kDeTypePictures = {1583, 1584, 1585, 1586, 1587};

inline constexpr const char* kDefEfficCaption = "Default Efficiencies";
inline constexpr const char* kDefEfficHelpTopic = "::/5.3.2.htm";

// The five pictures share one place beside the list; each position of the
// list shows its own (by position, not by key), none without a selection.
// clang-format off
inline const forms::Form kDefEfficForm = {.width = 268, .height = 132, .controls = {
    {.id = 1581, .kind = forms::Kind::Text, .caption = "Select Compressor's Type:", .place = {8, 8, 120, 8},
     .key = "DEType"},
    {.id = kDeTypeList, .kind = forms::Kind::ListBox, .place = {8, 20, 118, 60}},
    {.id = kDeTypePictures[0], .kind = forms::Kind::Drawing, .place = {136, 8, 124, 94}, .bitmap = 167},
    {.id = kDeTypePictures[1], .kind = forms::Kind::Drawing, .place = {136, 8, 124, 94}, .bitmap = 168},
    {.id = kDeTypePictures[2], .kind = forms::Kind::Drawing, .place = {136, 8, 124, 94}, .bitmap = 169},
    {.id = kDeTypePictures[3], .kind = forms::Kind::Drawing, .place = {136, 8, 124, 94}, .bitmap = 170},
    {.id = kDeTypePictures[4], .kind = forms::Kind::Drawing, .place = {136, 8, 124, 94}, .bitmap = 171},
    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "&Ok", .place = {136, 110, 60, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {200, 110, 60, 14}},
}, .options = {
    {.choice = {kDeTypeList, 0}, .reveals = {kDeTypePictures[0]}},
    {.choice = {kDeTypeList, 1}, .reveals = {kDeTypePictures[1]}},
    {.choice = {kDeTypeList, 2}, .reveals = {kDeTypePictures[2]}},
    {.choice = {kDeTypeList, 3}, .reveals = {kDeTypePictures[3]}},
    {.choice = {kDeTypeList, 4}, .reveals = {kDeTypePictures[4]}},
}};
// clang-format on

}  // namespace compressor::comp_def_def_effic_form
