/*
 * Derives heat exchanger dimensions from counts, spacings and core choices, and writes one
 * enhancement factor record. The sizing functions are static: they work on plain numbers, hand
 * results back through pointers and touch no exchanger state. SetFinPitchFromDensity instead works
 * on the exchanger's own variables, found by key, and carries a fin density over into a fin pitch,
 * case values included.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "components/heat_exchanger.h"
#include "components/heat_exchanger_lookup.h"

namespace components {
namespace {

constexpr double kMetresPerInch = 0.0254;

// One fin pitch (m) from a fin density (fins per inch); nothing for a
// density that would divide by zero or give a negative pitch.
bool PitchFromDensity(int density, double* pitch) {
    // At 12 fins per inch the pitch is 0.0254 / 12, about 0.00212 m. On a false return *pitch
    // keeps its old content, so a caller can preload a fallback.
    if (density <= 0)
        return false;
    *pitch = kMetresPerInch / density;
    return true;
}

}  // namespace

// Shares the tubes out over the circuits: 3 rows of 38 over 4 circuits are 114 tubes, 28 per
// circuit with 2 left over. Zero circuits gives 0 for both results instead of dividing by zero.
int CHeatExchanger::ComputeTubesPerCircuit(int* remainder, int rows, int circuits, int tubesPerRow) {
    if (circuits == 0) {
        *remainder = 0;
        return 0;
    }
    // 64 bits: the product of two ints read from a file may not fit in one.
    const std::int64_t tubes = std::int64_t{rows} * tubesPerRow;
    *remainder = static_cast<int>(tubes % circuits);
    return static_cast<int>(tubes / circuits);
}

void CHeatExchanger::ComputeCoilCoreSize(double* coreHeight, double* coreDepth, int tubesPerRow, int rows,
                                         double vertSpacing, double horizSpacing) {
    *coreHeight = tubesPerRow * vertSpacing;
    *coreDepth = rows * horizSpacing;
}

void CHeatExchanger::GetCorvexCoreDimensions(int choice, double* coreDepthValue, int* coreDepthSelection,
                                             double* headerOD, double* headerID, double* tubeMajor,
                                             double* finDepth) {
    if (choice == 1) {  // "22 mm"
        *coreDepthValue = 0.022;
        *coreDepthSelection = 0;
        *headerOD = 0.023;
        *headerID = 0.0195;
        *tubeMajor = 0.019;
        *finDepth = 0.0215;
    } else {  // "30 mm"
        *coreDepthValue = 0.03;
        *coreDepthSelection = 1;
        *headerOD = 0.031;
        *headerID = 0.0275;
        *tubeMajor = 0.027;
        *finDepth = 0.0295;
    }
}

void CHeatExchanger::ComputeCorvexCoreLength(double finnedLength, double headerOD, double* coreLength) {
    *coreLength = finnedLength + 2.0 * headerOD + 0.006;
}

// The sum is in millimetres until the final division: 19 tubes give 18 x 10 + 18.5 = 198.5 mm, or
// 0.1985 m.
void CHeatExchanger::ComputeCorvexCoreWidth(int tubeCount, double* coreWidth) {
    *coreWidth = ((tubeCount - 1.0) * 10.0 + 18.5) / 1000.0;
}

void CHeatExchanger::GetCorvexTubePart(int choice, int design, std::string* part) {
    if (choice != 1)
        *part = kTubePartCore30;
    else if (design == 1)
        *part = kTubePartCore22Triangular;
    else
        *part = kTubePartCore22Other;
}

void CHeatExchanger::SetFinPitchFromDensity(const std::string& densityKey, const std::string& pitchKey) const {
    const framework::CIntegerVariable& density = detail::Integer(*this, densityKey);
    framework::CRealVariable& pitch = detail::Real(*this, pitchKey);

    double newPitch = 0.0;
    // This has to run before the case loop, whose fallback reads the updated pitch.value.
    if (PitchFromDensity(density.value, &newPitch))
        pitch.SetValue(newPitch);
    if (pitch.parametric)
        pitch.varied = density.varied;
    if (density.parametric) {
        std::vector<double> cases;
        cases.reserve(density.caseValues.size());
        for (std::size_t i = 0; i < density.caseValues.size(); ++i) {
            // A case density of 0 or less keeps the old case pitch, or the current pitch past the
            // end of the old list. Density 10 with cases {0, 20, -5} and old pitches {0.003,
            // 0.004} gives {0.003, 0.00127, 0.00254}.
            double casePitch = i < pitch.caseValues.size() ? pitch.caseValues[i] : pitch.value;
            PitchFromDensity(density.caseValues[i], &casePitch);
            cases.push_back(casePitch);
        }
        pitch.caseValues = std::move(cases);
    }
}

// The factor's key depends on the exchanger type, compared case-sensitively; for a type other than
// plates or coil nothing is written.
void CHeatExchanger::WriteEnhancementFactor(std::FILE* out, bool withCases, const std::string& exchangerType,
                                            const std::string& plateKey, const std::string& coilKey) const {
    if (exchangerType == kPlates)
        detail::Real(*this, plateKey).WriteToInput(out, withCases);
    else if (exchangerType == kCoil)
        detail::Real(*this, coilKey).WriteToInput(out, withCases);
}

}  // namespace components
