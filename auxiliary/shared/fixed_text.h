// Fixed-length, blank-padded text fields.
//
// The auxiliary programs exchange texts with the main program and with the
// fluid library as fields of a fixed number of single-byte (Windows-1252)
// characters, padded on the right with blanks: 80 for names and paths, 255
// for the fluid library's error texts and notes, 512 for log texts. These
// helpers keep that convention in one place.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace auxiliary {

template <std::size_t N>
using FixedText = std::array<char, N>;

// A field of N blanks.
template <std::size_t N>
FixedText<N> blankText() {
    FixedText<N> field;
    field.fill(' ');
    return field;
}

// `text` cut to N characters or padded with blanks to N.
template <std::size_t N>
FixedText<N> fixedText(std::string_view text) {
    FixedText<N> field = blankText<N>();
    std::copy_n(text.begin(), std::min(text.size(), N), field.begin());
    return field;
}

template <std::size_t N>
std::string_view view(const FixedText<N>& field) {
    return std::string_view(field.data(), N);
}

// `text` without its trailing blanks (only ' ' counts as a blank, as in the
// fixed-field convention; a zero byte is kept).
inline std::string_view trimRight(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Writes `text` from the first character of `field`, then one zero byte when
// `zeroByte` is set, then blanks to the end. A text that fills the field is
// cut and gets no zero byte.
inline void fillField(std::span<char> field, std::string_view text, bool zeroByte) {
    const std::size_t n = std::min(text.size(), field.size());
    std::copy_n(text.begin(), n, field.begin());
    std::size_t pos = n;
    if (zeroByte && pos < field.size()) {
        field[pos++] = '\0';
    }
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(pos), field.end(), ' ');
}

}  // namespace auxiliary
