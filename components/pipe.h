#pragma once

// One refrigerant line of a working cycle ("Suction", "Liquid", "Discharge"):
// tube, insulation, heat exchange with the surroundings, the fittings on it
// and an extra temperature change applied on the line. A pipe writes no
// section of the engine's input text.

#include <string>
#include <vector>

#include "framework/component.h"

namespace components {

class CPipe : public framework::CComponent {
public:
    explicit CPipe(const std::string& name);

    // Totals the loss values of the fittings in use (use flag exactly 1) into
    // Perdidas: count × the loss of one fitting, interpolated in the fittings
    // table at the outer diameter, which is clamped to the table's range.
    void ComputeFittingsLoss();

    // The index without InsulationThickness while Insulation is "none" and
    // without AirVelocity unless ExtHeatTransf is "Forced convection"
    // (exact comparisons).
    void GetActiveVariables(std::vector<framework::VariableEntry>& out) const override;
    void DefineRealVariables() override;
    void DefineIntegerVariables() override;
    void DefineStringVariables() override;
    void DefineTables() override;

private:
    // Row 0: outer diameters of the standard tube sizes, mm. Rows 1 to 6: the
    // loss of one globe valve, angle valve, short-radius bend, long-radius
    // bend, tee with line flow and tee with branch flow at those diameters.
    std::vector<std::vector<double>> m_fittings;
};

}  // namespace components
