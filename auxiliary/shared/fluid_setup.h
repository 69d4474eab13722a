// Making a refrigerant the fluid library's current fluid.
//
// The fluid library holds one current fluid per process; every property call
// of the solver and of the property library works on it. SetupRefrigerant
// loads the fluid file "./Fluids_int/<name>" (the library appends the
// extension and matches the folder and file names without regard to case),
// resets the composition that every later property call passes, and keeps
// the fluid's molar mass for the conversions between per-mole and
// per-kilogram values. Single-threaded use only.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "auxiliary/shared/fixed_text.h"

namespace auxiliary {

class FluidSetup {
public:
    static constexpr int kComponentCount = 20;
    // "./Fluids_int/" takes 13 of the path's 80 characters.
    static constexpr std::size_t kMaxNameInPath = 67;

    struct Result {
        std::int32_t errorNumber = 0;                 // 0: the fluid is current
        FixedText<255> errorText = blankText<255>();  // the fluid library's text, blank-padded
        bool ok() const { return errorNumber == 0; }
    };

    // "./Fluids_int/" followed by the name without its trailing blanks, of
    // which at most the first 67 characters are kept, blank-padded to 80.
    static FixedText<80> FluidPath(std::string_view refrigerantName);

    // Resets the composition to (1, 0, ..., 0), sets up the fluid of
    // FluidPath(refrigerantName) and, on success, takes its molar mass. A
    // failure returns the fluid library's error number and text unchanged;
    // the molar mass then keeps its earlier value. Nothing is logged and the
    // process never ends here: each caller decides what a failure means.
    Result SetupRefrigerant(std::string_view refrigerantName);

    // The 20 mole fractions that every property call passes: a blend is
    // handled by the fluid library as the single fluid its file describes.
    const std::array<double, kComponentCount>& Composition() const { return m_composition; }

    // Molar mass of the current fluid, g/mol; 0 before the first successful
    // set-up.
    double MolarMass_gPerMol() const { return m_molarMass_gPerMol; }

private:
    std::array<double, kComponentCount> m_composition{1.0};
    double m_molarMass_gPerMol = 0.0;
};

}  // namespace auxiliary
