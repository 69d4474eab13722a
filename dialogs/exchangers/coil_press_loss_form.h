#pragma once

// The form of the coil pressure-loss dialog ("Pressure Losses", dialog 192):
// the capillary-tube distributor of a coil, on its inlet side (an
// evaporator) and its outlet side (a condenser), both sides over the same
// three variables. Its named controls and its table, in tab order. Only the
// side that applies stores, so the two check boxes name no variable: the
// logic writes `CoilCapTubeCheck` from the one of that side. Each box opens
// its side's values (the options below).

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace exchangers::coil_press_loss_form {

inline constexpr int kInletFrame = 1723;
inline constexpr int kInletCapillaryBox = 1871;
inline constexpr int kInletLengthEdit = 1717;
inline constexpr int kInletLengthUnit = 1718;
inline constexpr int kInletDiameterEdit = 1719;
inline constexpr int kInletDiameterUnit = 1720;
inline constexpr int kInletFactorEdit = 1721;
inline constexpr int kInletFactorArrows = 1722;
inline constexpr int kOutletFrame = 1724;
inline constexpr int kOutletCapillaryBox = 1875;
inline constexpr int kOutletLengthEdit = 1725;
inline constexpr int kOutletLengthUnit = 1726;
inline constexpr int kOutletDiameterEdit = 1766;
inline constexpr int kOutletDiameterUnit = 1727;
inline constexpr int kOutletFactorEdit = 1778;
inline constexpr int kOutletFactorArrows = 1728;

inline constexpr const char* kCoilPressLossCaption = "Pressure Losses";
inline constexpr const char* kCoilPressLossHelpTopic = "::/5.2.4.1.htm";

// clang-format off
inline const forms::Form kCoilPressLossForm = {.width = 331, .height = 108, .controls = {
    {.kind = forms::Kind::Frame, .caption = "Refrigerant", .place = {7, 4, 317, 78}},
    {.id = kInletFrame, .kind = forms::Kind::Frame, .caption = "Inlet", .place = {13, 14, 150, 62}},
    {.id = kInletCapillaryBox, .kind = forms::Kind::Check, .caption = "Capillary Tube", .place = {19, 26, 90, 10}},
    {.kind = forms::Kind::Text, .caption = "Length", .place = {19, 44, 40, 8}},
    {.kind = forms::Kind::Text, .caption = "Diameter", .place = {67, 44, 44, 8}},
    {.kind = forms::Kind::Text, .caption = "EnhF", .place = {117, 44, 30, 8}},
    {.id = kInletLengthEdit, .kind = forms::Kind::Value, .place = {19, 54, 26, 12}, .key = "CoilCapTubeLength",
     .unitLabel = kInletLengthUnit, .unitWidth = 18},
    {.id = kInletDiameterEdit, .kind = forms::Kind::Value, .place = {67, 54, 26, 12}, .key = "CoilCapTubeDiameter",
     .unitLabel = kInletDiameterUnit, .unitWidth = 18},
    {.id = kInletFactorEdit, .kind = forms::Kind::Value, .place = {117, 54, 26, 12}, .key = "CoilCapTubeEnhFactor"},
    {.id = kInletFactorArrows, .kind = forms::Kind::UpDown, .place = {143, 54, 12, 12}},

    {.id = kOutletFrame, .kind = forms::Kind::Frame, .caption = "Outlet", .place = {168, 14, 150, 62}},
    {.id = kOutletCapillaryBox, .kind = forms::Kind::Check, .caption = "Capillary Tube", .place = {174, 26, 90, 10}},
    {.kind = forms::Kind::Text, .caption = "Length", .place = {174, 44, 40, 8}},
    {.kind = forms::Kind::Text, .caption = "Diameter", .place = {222, 44, 44, 8}},
    {.kind = forms::Kind::Text, .caption = "EnhF", .place = {272, 44, 30, 8}},
    {.id = kOutletLengthEdit, .kind = forms::Kind::Value, .place = {174, 54, 26, 12}, .key = "CoilCapTubeLength",
     .unitLabel = kOutletLengthUnit, .unitWidth = 18},
    {.id = kOutletDiameterEdit, .kind = forms::Kind::Value, .place = {222, 54, 26, 12}, .key = "CoilCapTubeDiameter",
     .unitLabel = kOutletDiameterUnit, .unitWidth = 18},
    {.id = kOutletFactorEdit, .kind = forms::Kind::Value, .place = {272, 54, 26, 12}, .key = "CoilCapTubeEnhFactor"},
    {.id = kOutletFactorArrows, .kind = forms::Kind::UpDown, .place = {298, 54, 12, 12}},

    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "Ok", .place = {219, 88, 50, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {274, 88, 50, 14}},
}, .options = {
    {.choice = {kInletCapillaryBox, 1}, .enables = {kInletLengthEdit, kInletLengthUnit, kInletDiameterEdit,
                                                   kInletDiameterUnit, kInletFactorEdit, kInletFactorArrows}},
    {.choice = {kOutletCapillaryBox, 1}, .enables = {kOutletLengthEdit, kOutletLengthUnit, kOutletDiameterEdit,
                                                    kOutletDiameterUnit, kOutletFactorEdit, kOutletFactorArrows}},
}};
// clang-format on

}  // namespace exchangers::coil_press_loss_form
