#pragma once

// The typing filter of the boxes of standard tube and pipe diameters (the
// coil, accessories and pipes dialogs), without their widgets.

#include <string>

namespace dialogs {

// The outer-diameter box's typing filter: the text and the caret after a
// keystroke left only digits and one decimal point ("," becomes "."), the
// character before the caret judged first, then the whole text. The caret
// is where the first step left it.
struct FilteredText {
    std::string text;
    int caret = 0;
};
FilteredText FilterDiameterText(const std::string& text, int caret);

}  // namespace dialogs
