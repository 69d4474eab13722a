#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "auxiliary/kestrel/parametric_input.h"

namespace auxiliary {

// The solver's inputs, SI throughout (K, temperature differences in K, W,
// m3/s, fractions). Texts are blank-padded to 80 characters.
struct CycleInputs {
    static constexpr std::size_t kCoefficients = 20;

    std::string refrigerant = std::string(80, ' ');
    double condensingTemperature_K = 0.0;
    double condenserPressureDrop_K = 0.0;
    double evaporatingTemperature_K = 0.0;
    double evaporatorPressureDrop_K = 0.0;
    // 1: the value is a superheat added to the evaporator outlet; other: the
    // compressor inlet temperature.
    std::int32_t compressorInletOption = 0;
    double compressorInletValue = 0.0;
    // 1: superheat over the evaporating temperature; other: the temperature.
    std::int32_t evaporatorOutletOption = 0;
    double evaporatorOutletValue = 0.0;
    // 1: subcooling below the condensing temperature; other: the temperature.
    std::int32_t expansionValveOption = 0;
    double expansionValveValue = 0.0;
    // 0 cooling capacity, 1 heating capacity, 2 swept volume, 3 catalogue.
    std::int32_t compressorMode = 0;
    double capacity_W = 0.0;
    double sweptVolume_m3s = 0.0;
    std::vector<double> volumetricEfficiency = std::vector<double>(kCoefficients, 0.0);
    std::vector<double> compressorEfficiency = std::vector<double>(kCoefficients, 0.0);
    double catalogueSweptVolume_m3s = 0.0;
    std::string ratingRefrigerant = std::string(80, ' ');
    double ratingEvaporatingTemperature_K = 0.0;
    double ratingCondensingTemperature_K = 0.0;
    double ratingSubcooling_K = 0.0;
    double ratingSuperheat_K = 0.0;
    double ratingCapacity_W = 0.0;
    double ratingPowerInput_W = 0.0;
    double heatLosses = 0.0;
};

// The whole input file: header, the items in file order, and the per-case
// values that ApplyCase stores into `inputs` before each case.
struct KestrelInputFile {
    int caseCount = 0;
    int parameterCount = 0;
    // Owned separately so that the parametric references into it stay valid.
    std::unique_ptr<CycleInputs> inputs = std::make_unique<CycleInputs>();
    std::unique_ptr<ParametricInput> parametric;
};

class KestrelInput {
public:
    // Reads the file through `reader`: three header lines passed over, the
    // case count, one line passed over, the parameter count, then the items.
    // Throws on anything unreadable (the program's error stop).
    static KestrelInputFile ReadInputFile(RecordReader& reader);
};

}  // namespace auxiliary
