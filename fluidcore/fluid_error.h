// The engine's one exception type: an error number (the values of the
// FLUIDCORE_ERR_* constants of fluidcore.h) and a text that says what failed,
// where and with which inputs.
#pragma once

#include <stdexcept>
#include <string>

namespace fluidcore {

enum class ErrorCode : int {
    BelowTmin = 1,
    AboveTmax = 2,
    BelowPmin = 3,
    AbovePmax = 4,
    AboveCritical = 5,
    BadInput = 6,
    NoConvergence = 7,
    OutOfRange = 8,
    NotAvailable = 9,
    Internal = 10,
    Setup = 100,
    NoFluid = 101,
};

class FluidError : public std::runtime_error {
public:
    FluidError(ErrorCode code, const std::string& text) : std::runtime_error(text), m_code(code) {}
    ErrorCode code() const { return m_code; }

private:
    ErrorCode m_code;
};

}  // namespace fluidcore
