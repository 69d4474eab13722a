#pragma once

// The liquid-to-suction exchanger that subcools the liquid line by heating
// the suction gas. Its effect is a constant extra subcooling
// (SelectedOption 0), a conductance UA (1) or the exchanger's capacity at a
// rating point (2); the defaults of the rating point are those of the rating
// condition "ARI HT".
//
// The key LiquidVolume names both an integer (the switch: a liquid volume is
// declared) and a real (the volume); each lives in its own set.

#include <cstdio>
#include <string>

#include "framework/component.h"

namespace components {

class CLiquidSuctionExchanger : public framework::CComponent {
public:
    explicit CLiquidSuctionExchanger(const std::string& name);

    void WriteModelInput(std::FILE* out, bool withCases) const override;
    void DefineRealVariables() override;
    void DefineIntegerVariables() override;
    void DefineStringVariables() override;
};

}  // namespace components
