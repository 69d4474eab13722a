// The base of every exception the engine throws: an error number (the values
// of the FLUIDCORE_ERR_* constants of fluidcore.h) and a text that says what
// failed, where and with which inputs. The more specific classes (unusable
// fluid data, transport failures) derive from it and carry their number, so a
// caller that maps FluidError to an error number has mapped them all.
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
