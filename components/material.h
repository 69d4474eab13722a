#pragma once

// The catalogue entries that tubes, fins and pipes name: a material (thermal
// conductivity and surface roughness) and an insulation (thermal
// conductivity), and their two catalogues. Values are SI: W/(m K) and m.

#include <memory>
#include <string>

#include "components/component_list.h"
#include "framework/component.h"

namespace components {

class CMaterial : public framework::CComponent {
public:
    // ThermalConductivity, SupRugosity and MaterialName with their defaults;
    // the index stays empty.
    explicit CMaterial(const std::string& name);

    void DefineRealVariables() override;
    void DefineStringVariables() override;
};

class CInsulation : public framework::CComponent {
public:
    // ThermalConductivity and InsulationName with their defaults; the index
    // stays empty.
    explicit CInsulation(const std::string& name);

    void DefineRealVariables() override;
    void DefineStringVariables() override;
};

class CMaterialList : public CComponentList<CMaterial> {
public:
    using CComponentList<CMaterial>::CComponentList;
};

class CInsulationList : public CComponentList<CInsulation> {
public:
    using CComponentList<CInsulation>::CComponentList;
};

// The program's two catalogues ("Materials List", "Insulations List"),
// created by the start-up (components/catalogues_startup.h) and released when
// the program ends; null before and after.
extern std::unique_ptr<CMaterialList> theMaterialList;
extern std::unique_ptr<CInsulationList> theInsulationList;

}  // namespace components
