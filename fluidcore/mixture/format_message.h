// Error texts of the blend model with numbers that do not follow the process
// locale, so the C routines report the same text under any locale.
#pragma once

#include <charconv>
#include <initializer_list>
#include <string>

namespace fluidcore::mixture {

// A message with numbers that do not follow the process locale: each "%.Ng"
// (or "%g") of `format` takes the next value, with N significant digits.
inline std::string formatMessage(const char* format, std::initializer_list<double> values) {
    std::string out;
    auto v = values.begin();
    for (const char* p = format; *p; ++p) {
        if (*p == '%' && v != values.end()) {
            int digits = 6;
            const char* q = p + 1;
            if (*q == '.') {
                digits = 0;
                for (++q; *q >= '0' && *q <= '9'; ++q)
                    digits = digits * 10 + (*q - '0');
            }
            if (*q == 'g') {
                char buf[40];
                const auto r = std::to_chars(buf, buf + sizeof buf, *v++, std::chars_format::general, digits);
                out.append(buf, r.ptr);
                p = q;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

}  // namespace fluidcore::mixture
