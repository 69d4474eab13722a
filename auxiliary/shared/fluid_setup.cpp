/*
 * Builds the padded fluid path, hands it to the fluid library's set-up call and, once that
 * succeeds, asks the library for the molar mass. The composition is reset first, so it holds after
 * a failed set-up too.
 */
#include "auxiliary/shared/fluid_setup.h"

#include "fluidcore/fluidcore.h"

namespace auxiliary {

static_assert(FluidSetup::kComponentCount == FLUIDCORE_NC);

FixedText<80> FluidSetup::FluidPath(std::string_view refrigerantName) {
    std::string path = "./Fluids_int/";
    // 13 characters plus at most 67 fill the field exactly, so fixedText has nothing left to cut.
    path += trimRight(refrigerantName).substr(0, kMaxNameInPath);
    return fixedText<80>(path);
}

FluidSetup::Result FluidSetup::SetupRefrigerant(std::string_view refrigerantName) {
    m_composition.fill(0.0);
    m_composition[0] = 1.0;

    const FixedText<80> path = FluidPath(refrigerantName);
    Result result;
    int componentCount = 0;
    int errorNumber = 0;
    SETUP_INT(path.data(), static_cast<int>(path.size()), &componentCount, &errorNumber, result.errorText.data(),
              static_cast<int>(result.errorText.size()));
    result.errorNumber = errorNumber;
    if (errorNumber != 0) {
        return result;
    }

    const int component = 1;
    double molarMass = 0, tripleT = 0, boilingT = 0, criticalT = 0, criticalP = 0, criticalD = 0, criticalZ = 0,
           acentric = 0, dipole = 0, gasConstant = 0;
    // Of the ten outputs only the molar mass is kept.
    INFO_INT(&component, &molarMass, &tripleT, &boilingT, &criticalT, &criticalP, &criticalD, &criticalZ, &acentric,
             &dipole, &gasConstant);
    m_molarMass_gPerMol = molarMass;
    return result;
}

}  // namespace auxiliary
