#pragma once

// The four-way valve that reverses a heat pump. Its effect is a constant
// superheat added to the suction gas (SelectedOption 0) or follows from its
// nominal data at a rating point (SelectedOption 1). The defaults of the
// rating point are those of the rating condition "ARI HT".
//
// The key NominalSH names both an integer (the switch) and a real (the
// value); each lives in its own set.

#include <cstdio>
#include <string>

#include "framework/component.h"

namespace components {

class CFourWayValve : public framework::CComponent {
public:
    explicit CFourWayValve(const std::string& name);

    void WriteModelInput(std::FILE* out, bool withCases) const override;
    void DefineRealVariables() override;
    void DefineIntegerVariables() override;
    void DefineStringVariables() override;
};

}  // namespace components
