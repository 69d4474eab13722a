#pragma once

// The form of the exchanger chooser ("View/Modify Exchanger"): the working
// cycle's exchangers by name, and "Modify" to open the definition dialog on
// a copy of the one chosen. No default button: Enter does nothing. The ids
// are our own (objectNames "c<id>"), in tab order.

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace exchangers::view_modify_exch_form {

inline constexpr int kChooserExchangerList = 3401;
inline constexpr int kChooserModifyButton = 3402;

inline constexpr const char* kViewModifyExchCaption = "View/Modify Exchanger";
inline constexpr const char* kViewModifyExchHelpTopic = "::/5.2.1.htm";

// clang-format off
inline const forms::Form kViewModifyExchForm = {.width = 186, .height = 64, .controls = {
    {.kind = forms::Kind::Frame, .caption = "Select Heat Exchanger", .place = {7, 4, 172, 32}},
    {.id = kChooserExchangerList, .kind = forms::Kind::List, .place = {13, 16, 160, 100}},
    {.id = kChooserModifyButton, .kind = forms::Kind::Button, .caption = "Modify", .place = {75, 43, 50, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {129, 43, 50, 14}},
}};
// clang-format on

}  // namespace exchangers::view_modify_exch_form
