// Property tables: a series of saturation points over temperatures or
// pressures, or of single-phase points over temperatures at one pressure, for
// a named fluid, stored as a results tree and written as the binary results
// file "ResProps.bin" in the current directory.
//
// Every call starts from a fresh tree and fresh work values, so a library that
// stays loaded gives the same file for the same call. A call that fails
// writes no file, and an earlier file stays as it was.
#pragma once

#include <cstdint>

#include "auxiliary/shared/fluid_setup.h"
#include "auxiliary/shared/results_tree.h"
#include "thermolink/fluid_engine.h"
#include "thermolink/property_points.h"

namespace thermolink {

// Error codes of the tables' own failures; the fluid set-up and the property
// calls report the fluid library's codes.
enum TableError : int {
    kBelowMinimumPressure = 1,
    kAboveMaximumPressure = 2,
    kBelowMinimumTemperature = 3,
    kAboveMaximumTemperature = 4,
    kResultsFileNotWritten = 5,
    kSeriesNotValid = 6,
    kInternalFailure = 9,
};

// Longest series accepted; hosts ask for at most 51 points.
constexpr std::int32_t kMaxSeriesPoints = 100000;

// Points of the series from..to (to >= from) by `step`: (to - from) / step
// truncated, plus one. 1e-9 is added before truncating because whole steps
// often divide to just below an integer in doubles ((333.15 - 253.15) / 20 is
// 3.9999999999999987) and must keep their last point. 0 when a value is not
// finite, the step is not positive or the series is longer than
// kMaxSeriesPoints.
std::int32_t seriesPointCount(double from, double to, double step);

class PropertyTables {
public:
    explicit PropertyTables(const FluidEngine& engine) : m_engine(engine) {}

    // `text` (255 characters) holds the fluid's name in its first 80 on the
    // way in, and on return 255 blanks (success, file written, error code 0)
    // or the message of the failure (error code non-zero, no file).
    // Kind 1: temperature series in K; any other kind: pressure series in Pa.
    void SaturationTable(int kind, double from, double to, double step, int& errorCode, char* text);
    // Temperature series in K at `pressure_Pa`.
    void SinglePhaseTable(double pressure_Pa, double from, double to, double step, int& errorCode, char* text);

    // The tree of the last call.
    const auxiliary::ResultsTree& Tree() const { return m_tree; }

private:
    // Clears the tree and the work values and sets up the fluid named in
    // `text`; false (with the code and text set) when the set-up fails.
    bool Begin(int& errorCode, char* text);
    // Writes the results file; false with code 5 when it cannot be written.
    bool WriteResults(int& errorCode, char* text);

    const FluidEngine& m_engine;
    auxiliary::ResultsTree m_tree;
    auxiliary::FluidSetup m_fluidSetup;
    auxiliary::Name80 m_fluidName = auxiliary::blankText<80>();
    SaturationValues m_saturationPoint{};
    SinglePhaseValues m_singlePhasePoint{};
};

}  // namespace thermolink
