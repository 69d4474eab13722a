#pragma once

// The short tube (orifice tube) expansion device. The working cycle reaches
// its variables by key, so the index stays empty.

#include <cstdio>
#include <string>
#include <vector>

#include "framework/comparison_predicates.h"
#include "framework/component.h"

namespace components {

class CShortTube : public framework::CComponent {
public:
    explicit CShortTube(const std::string& name);

    // The diameter and length records; the method is not written.
    void WriteModelInput(std::FILE* out, bool withCases) const override;
    void DefineRealVariables() override;
    void DefineStringVariables() override;
    void DefineTables() override;

    // The calculation methods: the key is what ShortTubeCalcMethodID holds.
    std::vector<framework::KeyLabelPair> calcMethods;
};

}  // namespace components
