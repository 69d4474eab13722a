#pragma once

// The typing filter of the boxes of standard tube and pipe diameters (the
// coil, accessories and pipes dialogs), without their widgets.

#include <string>

namespace dialogs {

// The outer-diameter box's typing filter: the letters that no number and no
// standard size holds go (every letter but "E" and "e"); every other
// character stays where it was typed, so that what the box shows is what OK
// reads ("," becomes the point "."). The caret moves back over what went.
struct FilteredText {
    std::string text;
    int caret = 0;
};
FilteredText FilterDiameterText(const std::string& text, int caret);

}  // namespace dialogs
