#pragma once

// The form of the plate pressure-loss dialog ("Plate Heat Exchanger Pressure
// Losses"): which inlet and outlet losses of a plate exchanger count, each
// with the diameter of its opening and an enhancement factor. Six rows of a
// check box, a diameter edit with its unit, a factor edit and its arrows;
// the two distributor-orifice rows show the same two variables, only the
// one of the working mode (an evaporator's inlet, a condenser's outlet) can
// be ticked. The check boxes name no variable: the logic writes the five
// selection flags; each box opens its row (the options). The ids are our
// own (objectNames "c<id>"), in tab order.

#include <array>

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace exchangers::plate_press_loss_form {

inline constexpr int kLossRefInPortBox = 3101;
inline constexpr int kLossRefInPortDiameter = 3102;
inline constexpr int kLossRefInPortUnit = 3103;
inline constexpr int kLossRefInPortFactor = 3104;
inline constexpr int kLossRefInPortArrows = 3105;
inline constexpr int kLossRefInDistBox = 3111;
inline constexpr int kLossRefInDistDiameter = 3112;
inline constexpr int kLossRefInDistUnit = 3113;
inline constexpr int kLossRefInDistFactor = 3114;
inline constexpr int kLossRefInDistArrows = 3115;
inline constexpr int kLossRefOutDistBox = 3121;
inline constexpr int kLossRefOutDistDiameter = 3122;
inline constexpr int kLossRefOutDistUnit = 3123;
inline constexpr int kLossRefOutDistFactor = 3124;
inline constexpr int kLossRefOutDistArrows = 3125;
inline constexpr int kLossRefOutPortBox = 3131;
inline constexpr int kLossRefOutPortDiameter = 3132;
inline constexpr int kLossRefOutPortUnit = 3133;
inline constexpr int kLossRefOutPortFactor = 3134;
inline constexpr int kLossRefOutPortArrows = 3135;
inline constexpr int kLossSecInPortBox = 3141;
inline constexpr int kLossSecInPortDiameter = 3142;
inline constexpr int kLossSecInPortUnit = 3143;
inline constexpr int kLossSecInPortFactor = 3144;
inline constexpr int kLossSecInPortArrows = 3145;
inline constexpr int kLossSecOutPortBox = 3151;
inline constexpr int kLossSecOutPortDiameter = 3152;
inline constexpr int kLossSecOutPortUnit = 3153;
inline constexpr int kLossSecOutPortFactor = 3154;
inline constexpr int kLossSecOutPortArrows = 3155;

inline constexpr const char* kPlatePressLossCaption = "Plate Heat Exchanger Pressure Losses";
inline constexpr const char* kPlatePressLossHelpTopic = "::/5.2.5.1.htm";

// One row: its check box, the flag it writes, and its controls.
struct LossRow {
    int box;
    const char* flag;
    int diameter;
    int unit;
    int factor;
    int arrows;
};

// In the order the rows are shown.
inline constexpr std::array<LossRow, 6> kLossRows = {{
    {kLossRefInPortBox, "PlateRefInPort", kLossRefInPortDiameter, kLossRefInPortUnit, kLossRefInPortFactor,
     kLossRefInPortArrows},
    {kLossRefInDistBox, "PlateRefDist", kLossRefInDistDiameter, kLossRefInDistUnit, kLossRefInDistFactor,
     kLossRefInDistArrows},
    {kLossRefOutDistBox, "PlateRefDist", kLossRefOutDistDiameter, kLossRefOutDistUnit, kLossRefOutDistFactor,
     kLossRefOutDistArrows},
    {kLossRefOutPortBox, "PlateRefOutPort", kLossRefOutPortDiameter, kLossRefOutPortUnit, kLossRefOutPortFactor,
     kLossRefOutPortArrows},
    {kLossSecInPortBox, "PlateSecInPort", kLossSecInPortDiameter, kLossSecInPortUnit, kLossSecInPortFactor,
     kLossSecInPortArrows},
    {kLossSecOutPortBox, "PlateSecOutPort", kLossSecOutPortDiameter, kLossSecOutPortUnit, kLossSecOutPortFactor,
     kLossSecOutPortArrows},
}};

namespace detail {

// A row at height y: the box, the diameter with its unit, the factor with
// its arrows, under the column titles "Diameter" and "Enhancement Factor".
inline std::array<forms::FormControl, 4> LossRowControls(const LossRow& row, const char* caption, int y,
                                                         const char* diameterKey, const char* factorKey) {
    return {{
        {.id = row.box, .kind = forms::Kind::Check, .caption = caption, .place = {25, y + 1, 86, 10}},
        {.id = row.diameter,
         .kind = forms::Kind::Value,
         .place = {114, y, 44, 12},
         .key = diameterKey,
         .unitLabel = row.unit,
         .unitWidth = 20},
        {.id = row.factor, .kind = forms::Kind::Value, .place = {200, y, 34, 12}, .key = factorKey},
        {.id = row.arrows, .kind = forms::Kind::UpDown, .place = {234, y, 10, 12}},
    }};
}

inline forms::Form PlatePressLossForm() {
    forms::Form form{.width = 276, .height = 228};
    const auto add = [&form](const std::array<forms::FormControl, 4>& controls) {
        form.controls.insert(form.controls.end(), controls.begin(), controls.end());
    };
    const auto frame = [&form](const char* caption, forms::Place place) {
        form.controls.push_back({.kind = forms::Kind::Frame, .caption = caption, .place = place});
    };
    const auto text = [&form](const char* caption, forms::Place place) {
        form.controls.push_back({.kind = forms::Kind::Text, .caption = caption, .place = place});
    };
    text("Diameter", {114, 6, 60, 8});
    text("Enhancement Factor", {196, 6, 74, 8});
    frame("Refrigerant", {7, 16, 256, 116});
    frame("Inlet", {13, 26, 244, 46});
    add(LossRowControls(kLossRows[0], "Port:", 38, "PlateRefInPortDiameter", "PlateRefInPortEnh"));
    add(LossRowControls(kLossRows[1], "Distributor Orifice:", 54, "PlateRefDistDiameter", "PlateRefDistEnh"));
    frame("Outlet", {13, 78, 244, 46});
    add(LossRowControls(kLossRows[2], "Distributor Orifice:", 90, "PlateRefDistDiameter", "PlateRefDistEnh"));
    add(LossRowControls(kLossRows[3], "Port:", 106, "PlateRefOutPortDiameter", "PlateRefOutPortEnh"));
    frame("Secondary Fluid", {7, 136, 256, 66});
    frame("Inlet", {13, 146, 244, 24});
    add(LossRowControls(kLossRows[4], "Port:", 154, "PlateSecInDiameter", "PlateSecInEnhFac"));
    frame("Outlet", {13, 172, 244, 24});
    add(LossRowControls(kLossRows[5], "Port:", 180, "PlateSecOutDiameter", "PlateSecOutEnh"));
    form.controls.push_back(
        {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "Ok", .place = {159, 208, 50, 14}});
    form.controls.push_back(
        {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {213, 208, 50, 14}});
    for (const LossRow& row : kLossRows)
        form.options.push_back(
            {.choice = {row.box, 1}, .enables = {row.diameter, row.unit, row.factor, row.arrows}});
    return form;
}

}  // namespace detail

inline const forms::Form kPlatePressLossForm = detail::PlatePressLossForm();

}  // namespace exchangers::plate_press_loss_form
