#include "dialogs/common/diameter_filter.h"

namespace dialogs {

namespace {

bool IsDroppedLetter(char c) { return ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'e' && c != 'E'; }

}  // namespace

FilteredText FilterDiameterText(const std::string& typed, int caret) {
    FilteredText out;
    if (caret > int(typed.size()))
        caret = int(typed.size());
    out.caret = caret;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (IsDroppedLetter(typed[i])) {
            if (int(i) < caret)
                --out.caret;
            continue;
        }
        out.text += typed[i] == ',' ? '.' : typed[i];
    }
    return out;
}

}  // namespace dialogs
