#pragma once

// The readable source of the shipped correlations catalogue. One line per
// record, fields separated by "|":
//   id | name | applicable conditions | default conditions
// A condition is seven masks (decimal, 0x hexadecimal, or "*" for 0xFFFF),
// one per exchanger code position; conditions are separated by ";". The line
// "set <name>" names the set; "#" starts a comment line; blank lines are
// skipped.

#include <stdexcept>
#include <string_view>

#include "components/correlations_database.h"

namespace components {

// A table line that cannot be read; what() names the line.
class CorrelationTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

CCorrelationsDatabase ParseCorrelationTable(std::string_view text);

}  // namespace components
