#pragma once

// Fin spacings and fin densities are counts, of the unit kind that tube,
// pass and circuit counts share and that no unit system converts, whose
// values are fins per inch in every unit system: their controls name that
// unit themselves rather than the count's.

namespace exchangers {

inline constexpr const char* kFinsPerInch = "fins/in";

}  // namespace exchangers
