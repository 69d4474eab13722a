#include "auxiliary/kestrel/kestrel_input.h"

#include <string>

namespace auxiliary {

KestrelInputFile KestrelInput::ReadInputFile(RecordReader& reader) {
    KestrelInputFile file;
    file.parametric = std::make_unique<ParametricInput>(reader, 0, 0);
    // Version caption, version text, case-count caption: passed over.
    for (int line = 0; line < 3; ++line)
        file.parametric->ReadLine(100);
    file.caseCount = file.parametric->ReadInteger();
    // Every case keeps its results until the end of the run, so a count far
    // beyond any study (the program writes at most 50) would only exhaust
    // memory after hours of identical cases.
    if (file.caseCount > ParametricInput::kMaxParametricCases)
        throw KestrelInputError("case count " + std::to_string(file.caseCount) + " is above the limit of " +
                                std::to_string(ParametricInput::kMaxParametricCases));
    file.parametric->ReadLine(100);
    file.parameterCount = file.parametric->ReadInteger();
    file.parametric = std::make_unique<ParametricInput>(reader, file.caseCount, file.parameterCount);

    ParametricInput& in = *file.parametric;
    CycleInputs& v = *file.inputs;
    in.ReadTextInput(v.refrigerant);
    in.ReadRealInput(v.condensingTemperature_K);
    in.ReadRealInput(v.condenserPressureDrop_K);
    in.ReadRealInput(v.evaporatingTemperature_K);
    in.ReadRealInput(v.evaporatorPressureDrop_K);
    in.ReadIntegerInput(v.compressorInletOption);
    in.ReadRealInput(v.compressorInletValue);
    in.ReadIntegerInput(v.evaporatorOutletOption);
    in.ReadRealInput(v.evaporatorOutletValue);
    in.ReadIntegerInput(v.expansionValveOption);
    in.ReadRealInput(v.expansionValveValue);
    in.ReadIntegerInput(v.compressorMode);
    switch (v.compressorMode) {
        case 0:
        case 1:
        case 2:
            // Cooling and heating capacity share one solver variable.
            in.ReadRealInput(v.compressorMode == 2 ? v.sweptVolume_m3s : v.capacity_W);
            in.ReadRealArrayInput(v.volumetricEfficiency, 1);
            in.ReadRealArrayInput(v.compressorEfficiency, 1);
            break;
        case 3:
            in.ReadRealInput(v.catalogueSweptVolume_m3s);
            in.ReadTextInput(v.ratingRefrigerant);
            in.ReadRealInput(v.ratingEvaporatingTemperature_K);
            in.ReadRealInput(v.ratingCondensingTemperature_K);
            in.ReadRealInput(v.ratingSubcooling_K);
            in.ReadRealInput(v.ratingSuperheat_K);
            in.ReadRealInput(v.ratingCapacity_W);
            in.ReadRealInput(v.ratingPowerInput_W);
            break;
        default:
            break;
    }
    in.ReadRealInput(v.heatLosses);
    return file;
}

}  // namespace auxiliary
