#pragma once

// The capillary tube expansion device: one or more thin tubes, adiabatic or
// diabatic (exchanging heat with the suction line over part of their length),
// computed by one of two methods. The working cycle reaches its variables by
// key, so the index stays empty.

#include <cstdio>
#include <string>
#include <vector>

#include "framework/comparison_predicates.h"
#include "framework/component.h"

namespace components {

class CCapillaryTube : public framework::CComponent {
public:
    explicit CCapillaryTube(const std::string& name);

    // Diameter, length, number of tubes and roughness records, the method
    // code, and for a diabatic tube (Type 1) the two length records.
    void WriteModelInput(std::FILE* out, bool withCases) const override;
    void DefineRealVariables() override;
    void DefineIntegerVariables() override;
    void DefineStringVariables() override;
    void DefineTables() override;

    // The calculation methods: the key is what CapTubeCalcMethodID holds.
    std::vector<framework::KeyLabelPair> calcMethods;
};

}  // namespace components
