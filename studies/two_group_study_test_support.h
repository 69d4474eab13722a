#pragma once

// A small stand-in for the stand-alone exchanger study, for the tests of the
// parametric record and dialog: its exchanger's active variables under
// "Heat Exchanger", then its own under "Internal Fluid", and a case count of
// its own. Its inlet temperature has soft limits inside its hard ones (K):
// hard 250 to 400, soft 270 to 350.

#include <string>
#include <vector>

#include "framework/component.h"

namespace studies::testing {

class TwoGroupStudy : public framework::CComponent {
public:
    explicit TwoGroupStudy(bool exchangerHasVariables, int caseCount = 7)
        : CComponent("Stand-alone"), m_exchanger("Exchanger"), m_caseCount(caseCount) {
        DefineLimitedReal({.key = "InletTemp",
                           .label = "Inlet Temperature",
                           .unit = 1,
                           .init = 300.0,
                           .limits = {.hardMin = 250.0, .hardMax = 400.0, .softMin = 270.0, .softMax = 350.0},
                           .flags = {.parametric = true, .decimals = true, .negative = true}});
        RebuildIndex();
        if (exchangerHasVariables) {
            m_exchanger.DefineReal({.key = "Length",
                                    .label = "Tube Length",
                                    .unit = 2,
                                    .init = 1.0,
                                    .flags = {.parametric = true, .decimals = true}});
            m_exchanger.DefineInteger({.key = "Rows", .label = "Rows", .init = 2, .flags = {.parametric = true}});
            m_exchanger.RebuildIndex();
        }
    }
    void AppendVariablesToGroup(std::vector<framework::ParameterGroup>& groups) const override {
        groups.emplace_back();
        m_exchanger.AppendVariablesToGroup(groups);
        groups.back().caption = "Heat Exchanger";
        groups.emplace_back();
        CComponent::AppendVariablesToGroup(groups);
        groups.back().caption = "Internal Fluid";
    }
    void SetCaseCount(int count) override {
        CComponent::SetCaseCount(count);
        m_exchanger.SetCaseCount(count);
        m_caseCount = count;
    }
    int GetCaseCount() const { return m_caseCount; }

    framework::CComponent& Exchanger() { return m_exchanger; }

private:
    framework::CComponent m_exchanger;
    int m_caseCount;
};

}  // namespace studies::testing
