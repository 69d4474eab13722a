#pragma once

// The form of the constant-temperature dialog ("Constant Temperature HE",
// dialog 193): its named controls and its table, in tab order. Its options
// are the working mode's radios; what a role changes (its picture, the
// temperature's label and default) is the logic's.

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace exchangers::constant_temp_form {

inline constexpr int kWorkingModeFrame = 1730;
inline constexpr int kCondenserOption = 1731;
inline constexpr int kEvaporatorOption = 1732;
inline constexpr int kTemperatureEdit = 1733;
inline constexpr int kTemperatureLabel = 1734;
inline constexpr int kPressureDropEdit = 1735;
inline constexpr int kTemperatureUnit = 1736;
inline constexpr int kPressureDropUnit = 1737;
inline constexpr int kSaveHeatExchangerButton = 1738;
inline constexpr int kCondenserPicture = 1966;
inline constexpr int kEvaporatorPicture = 1967;

inline constexpr const char* kConstantTempCaption = "Constant Temperature HE";
inline constexpr const char* kConstantTempHelpTopic = "::/5.2.2.htm";
inline constexpr const char* kCondensationLabel = "Condensation Temperature (Bubble):";
inline constexpr const char* kEvaporationLabel = "Evaporation Temperature (Dew):";

// clang-format off
inline const forms::Form kConstantTempForm = {.width = 243, .height = 106, .controls = {
    {.id = kWorkingModeFrame, .kind = forms::Kind::Frame, .caption = "Working Mode", .place = {7, 4, 229, 40}},
    {.id = kCondenserPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\condensador.gif",
     .place = {14, 15, 32, 24}},
    {.id = kCondenserOption, .kind = forms::Kind::Option, .caption = "Condenser", .place = {52, 23, 60, 10},
     .key = "Type", .value = 0},
    {.id = kEvaporatorPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\evaporador.gif",
     .place = {124, 15, 32, 24}},
    {.id = kEvaporatorOption, .kind = forms::Kind::Option, .caption = "Evaporator", .place = {162, 23, 60, 10},
     .key = "Type", .value = 1},
    {.id = kTemperatureLabel, .kind = forms::Kind::RightText, .caption = kCondensationLabel,
     .place = {7, 54, 150, 8}},
    {.id = kTemperatureEdit, .kind = forms::Kind::Value, .place = {160, 52, 44, 12}, .key = "CTTemperature",
     .unitLabel = kTemperatureUnit},
    {.kind = forms::Kind::RightText, .caption = "Estimated Pressure Drop:", .place = {7, 70, 150, 8}},
    {.id = kPressureDropEdit, .kind = forms::Kind::Value, .place = {160, 68, 44, 12}, .key = "CTPressureDrop",
     .unitLabel = kPressureDropUnit},
    {.id = kSaveHeatExchangerButton, .kind = forms::Kind::Button, .caption = "Save Heat Exchanger",
     .place = {74, 86, 94, 14}},
    {.id = forms::kIdOk, .kind = forms::Kind::Button, .caption = "Ok", .place = {186, 86, 50, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {7, 86, 50, 14}},
}, .options = {
    {.choice = {kCondenserOption}},
    {.choice = {kEvaporatorOption}},
}};
// clang-format on

}  // namespace exchangers::constant_temp_form
