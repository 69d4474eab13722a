#pragma once

// Resolves the materials and insulations that a case names but the local
// catalogues lack (a case written on another computer, or before an entry was
// deleted). The check gathers each such name with the case's variables that
// hold it and its values, asks the user once, and then either adds the
// entries to the catalogues, built from the case's values, or makes the case
// use a default entry instead. The catalogue files are not written.
//
// Everything the check refers to (the case's variables, the catalogues and
// their default entries) must outlive it.

#include <span>
#include <string>
#include <vector>

#include "components/material.h"
#include "framework/component.h"

namespace components {

class CMaterialsCheck {
public:
    struct MissingMaterial {
        std::string place;  // where it is used, e.g. "Evaporator 1 HE Tube"
        framework::CStringVariable* nameVariable = nullptr;
        framework::CRealVariable* conductivityVariable = nullptr;
        framework::CRealVariable* roughnessVariable = nullptr;
        const CMaterial* defaultMaterial = nullptr;
    };
    struct MissingInsulation {
        std::string place;
        framework::CStringVariable* nameVariable = nullptr;
        framework::CRealVariable* conductivityVariable = nullptr;
        const CInsulation* defaultInsulation = nullptr;
    };

    CMaterialsCheck(CMaterialList& materials, CInsulationList& insulations);

    void AddMaterial(const std::string& place, framework::CStringVariable& nameVariable,
                     framework::CRealVariable& conductivityVariable, framework::CRealVariable& roughnessVariable,
                     const CMaterial& defaultMaterial);
    void AddInsulation(const std::string& place, framework::CStringVariable& nameVariable,
                       framework::CRealVariable& conductivityVariable, const CInsulation& defaultInsulation);

    bool IsEmpty() const { return m_missingMaterials.empty() && m_missingInsulations.empty(); }

    // The question's text: the lead-in, "Materials:\n" with one line per
    // missing material ("- None.\n" when none), then "Insulations:\n" with one
    // line per missing insulation ("- None." when none).
    std::string BuildQuestion() const;
    // Nothing when empty; otherwise asks Yes/No through the message presenter:
    // Yes AddToLists, No ReplaceWithDefaults.
    void AskAndResolve();
    // Adds an entry named after each missing name, with the case's values; a
    // name added twice keeps the first.
    void AddToLists();
    // Points each case variable set at its default entry's name and values.
    void ReplaceWithDefaults();

    CMaterialList& Materials() const { return m_materials; }
    CInsulationList& Insulations() const { return m_insulations; }
    const std::vector<MissingMaterial>& GetMissingMaterials() const { return m_missingMaterials; }
    const std::vector<MissingInsulation>& GetMissingInsulations() const { return m_missingInsulations; }

private:
    CMaterialList& m_materials;
    CInsulationList& m_insulations;
    std::vector<MissingMaterial> m_missingMaterials;
    std::vector<MissingInsulation> m_missingInsulations;
};

// For each exchanger whose ExchangerType is exactly "Coil", in order: its tube
// material (CoilTubeMaterial, CoilTubeMatThermCond, CoilTubeMatSupRugosity;
// default "Copper") and its fin material (CoilFinMaterial,
// CoilFinMatThermCond, CoilFinMatSupRugosity; default "Aluminium") when the
// materials catalogue lacks them. Places: the name + " HE Tube" / " HE Fin".
// An item whose default entry the user has removed from the catalogue, or
// whose variables the component lacks, is skipped.
void CollectMissingCoilMaterials(CMaterialsCheck& check, std::span<framework::CComponent* const> exchangers);

// For each pipe, in order: its Material (ThermalConductivity, SupRugosity;
// default "Copper") and its Insulation (InsThermalConductivity; default
// "Default") when the catalogues lack them. Place: the name + " Pipe". Skips
// as above.
void CollectMissingPipeMaterials(CMaterialsCheck& check, std::span<framework::CComponent* const> pipes);

}  // namespace components
