#pragma once

// The refrigerant names of older files. Older compressor files name some
// refrigerants by their chemical names; they are converted to the names of
// this installation's refrigerant database, which makes itself known through
// the RefrigerantNames interface once it has been loaded.

#include <string>

namespace framework {

class RefrigerantNames {
public:
    virtual ~RefrigerantNames() = default;
    // Whether a refrigerant of exactly that name (case included) is offered.
    virtual bool Contains(const std::string& name) const = 0;
};

// Installs the names (not owned; they must outlive their use). Null, the
// state at start, means that no name is known.
void SetRefrigerantNames(const RefrigerantNames* names);

// "PROPANE" -> "R290(propane)", "BUTANE" -> "R600(butane)", "CO2" ->
// "R744(CO2)", "ISOBUTAN" -> "R600a(isobutane)", "AMMONIA" -> "R717(ammonia)",
// compared exactly; other names stay. The result is that name when the
// installed names contain it, otherwise "R22".
std::string ConvertOldRefrigerantName(const std::string& name);

}  // namespace framework
