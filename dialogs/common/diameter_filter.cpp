#include "dialogs/common/diameter_filter.h"

#include <cctype>

namespace dialogs {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsPoint(char c) { return c == '.' || c == ','; }

}  // namespace

FilteredText FilterDiameterText(const std::string& typed, int caret) {
    std::string text = typed;
    if (caret > int(text.size()))
        caret = int(text.size());
    if (caret > 0) {
        const std::size_t at = std::size_t(caret - 1);
        bool keep = IsDigit(text[at]);
        if (IsPoint(text[at])) {
            keep = text.find('.') >= at && text.find('.', at + 1) == std::string::npos;
            text[at] = '.';
        }
        if (!keep) {
            text.erase(at, 1);
            --caret;
        }
    }
    for (std::size_t i = 0; i < text.size();) {
        bool keep = IsDigit(text[i]);
        if (IsPoint(text[i])) {
            keep = text.find('.') >= i && text.find('.', i + 1) == std::string::npos;
            text[i] = '.';
        }
        if (keep)
            ++i;
        else
            text.erase(i, 1);
    }
    return {text, caret > int(text.size()) ? int(text.size()) : caret};
}

}  // namespace dialogs
