// The one exception type of the blend model. `code` is the error number of
// the C interface (positive; 7 for a failed iteration, 5 above the critical
// point, ...), the text says what failed with the state reached.
#ifndef FLUIDCORE_MIXTURE_MIXTURE_ERROR_H
#define FLUIDCORE_MIXTURE_MIXTURE_ERROR_H

#include <charconv>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace fluidcore::mixture {

enum ErrorCode {
    kBelowTmin = 1,
    kAboveTmax = 2,
    kBelowPmin = 3,
    kAbovePmax = 4,
    kAboveCritical = 5,
    kBadInput = 6,
    kNoConvergence = 7,
    kOutOfRange = 8,
    kNotAvailable = 9,
    kSetup = 100,
};

class MixtureError : public std::runtime_error {
public:
    MixtureError(int code, const std::string& text) : std::runtime_error(text), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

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
                for (++q; *q >= '0' && *q <= '9'; ++q) digits = digits * 10 + (*q - '0');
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

#endif
