#include <string>
#include <string_view>

#include "components/catalogues_startup.h"
#include "components/coil_pattern.h"
#include "components/heat_exchanger.h"
#include "components/heat_exchanger_lookup.h"
#include "components/material.h"

namespace components {
namespace {

using detail::PutLine;
using detail::PutSwitch;

// Fin-surface code of the air-side correlations; 0 for any other text.
int SurfaceCode(const std::string& surface) {
    struct Surface {
        std::string_view name;
        int code;
    };
    constexpr Surface kSurfaces[] = {
        {"Flat", 2}, {"Corrugated", 3}, {"QUORLAN", 4}, {"Sinewave", 5}, {"PELLOWAY", 6}};
    for (const Surface& entry : kSurfaces) {
        if (entry.name == surface)
            return entry.code;
    }
    return 0;
}

// Writes the conductivity and roughness records of the tube material, always
// without case values: the materials are not varied. A name the materials
// list lacks (the materials check passes this coil by) takes the catalogue's
// copper, and the standard copper when the catalogue has none either, so the
// engine always gets both records.
void WriteTubeMaterial(std::FILE* out, const std::string& name) {
    const CMaterial* material = nullptr;
    if (theMaterialList != nullptr) {
        material = theMaterialList->Find(name);
        if (material == nullptr)
            material = theMaterialList->Find("Copper");
    }
    CMaterialList standard("Materials List");
    if (material == nullptr) {
        AddDefaultMaterials(standard);
        material = standard.Find("Copper");
    }
    material->FindRealVariable("ThermalConductivity")->WriteToInput(out, false);
    material->FindRealVariable("SupRugosity")->WriteToInput(out, false);
}

}  // namespace

void CHeatExchanger::WriteDravelCoil(std::FILE* out, bool withCases) const {
    auto real = [&](std::string_view key) { detail::Real(*this, key).WriteToInput(out, withCases); };
    auto integer = [&](std::string_view key) { detail::Integer(*this, key).WriteToInput(out, withCases); };

    PutLine(out, 6);
    PutSwitch(out, "'Configuracion'", detail::Integer(*this, "CoilDravelFlow").value == 0 ? 1 : 2);
    const framework::CStringVariable& pattern = detail::Text(*this, "CoilDravelPatternSelected");
    pattern.WriteToInput(out, withCases);

    PutLine(out, "'**** Geometria ****'");
    integer("CoilDravelNumberRows");
    integer("CoilDravelNumberTubes");
    real("CoilDravelFinnedLength");
    real("CoilDravelVertSpacing");
    real("CoilDravelHorzSpacing");
    integer("CoilDravelNumberCirc");

    PutLine(out, "'***tubos***'");
    detail::PatternNamed(*this, pattern.value).outerDiameter->WriteToInput(out, withCases);
    real("CoilDravelThicknessTube");
    integer("CoilDravelThicknessType");
    WriteTubeMaterial(out, detail::Text(*this, "CoilDravelTubeMat").value);

    PutLine(out, "'***Aletas***'");
    PutSwitch(out, "'Tipo Aletas'", 1);
    real("CoilDravelFinThickness");
    SetFinPitchFromDensity("CoilDravelSpacing", "CoilDravelFinPitch");
    real("CoilDravelFinPitch");
    PutSwitch(out, "'Conductivity'", "173.0");  // W/(m K), the fins' aluminium

    // Fixed correlation numbers; the air side follows the fin surface.
    const int surface = SurfaceCode(detail::Text(*this, "CoilDravelSurface").value);
    const bool condenser = detail::Integer(*this, "Type").value == 0;
    PutLine(out, "'***** Correlaciones *****'");
    PutSwitch(out, "'Calculo HTC Secundario'", surface);
    real("CoilDravelHeatTransferAir");
    PutSwitch(out, "'Calculo PD Secundario'", surface);
    real("CoilDravelPressureDropAir");
    PutSwitch(out, "'Calculo HTC Monofasico'", 10);
    PutSwitch(out, "'HTC EnhF'", "1.0");
    PutSwitch(out, "'Calculo PD Monofasico'", 2);
    PutSwitch(out, "'HTC EnhF'", "1.0");
    PutSwitch(out, "'Calculo HTC Bifasico'", condenser ? 4 : 22);
    real("CoilDravelHeatTransferRef");
    PutSwitch(out, "'Calculo PD Bifasico'", 32);
    real("CoilDravelPresureDropRef");

    PutLine(out, "'***** Additional Pressure Losses *****'");
    PutSwitch(out, "'I/O Pressure Losses EnhF'", "1.0");
    PutSwitch(out, "'Inlet Capillary Tube'", ".False.");
    PutSwitch(out, "'Outlet Capillary Tube'", ".False.");
}

}  // namespace components
