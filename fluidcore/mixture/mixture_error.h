// The one exception type of the blend model. `code` is the error number of
// the C interface (positive; 7 for a failed iteration, 5 above the critical
// point, ...), the text says what failed with the state reached.
#ifndef FLUIDCORE_MIXTURE_MIXTURE_ERROR_H
#define FLUIDCORE_MIXTURE_MIXTURE_ERROR_H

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

}  // namespace fluidcore::mixture

#endif
