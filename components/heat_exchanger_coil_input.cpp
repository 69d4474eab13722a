/*
 * Writes the coil and micro-channel sections of the engine's text input as records in a fixed
 * order. Both writers look variables up by key on the exchanger and let each write its own record,
 * with case values when withCases is set. Switches with no variable of their own are worked out
 * from integer settings. A fin pitch that follows from a density is refreshed just before its
 * record is written, so those two calls must stay in that order.
 */
#include <string>
#include <string_view>
#include <utility>

#include "components/heat_exchanger.h"
#include "components/heat_exchanger_lookup.h"

namespace components {

using detail::PutLine;
using detail::PutSwitch;

void CHeatExchanger::WriteCoil(std::FILE* out, bool withCases) const {
    auto real = [&](std::string_view key) { detail::Real(*this, key).WriteToInput(out, withCases); };
    auto integer = [&](std::string_view key) { detail::Integer(*this, key).WriteToInput(out, withCases); };

    PutLine(out, 3);
    // The flow setting is shared with WriteDravelCoil: 0 is written as 1, and any other value as
    // 2.
    PutSwitch(out, "'Configuracion'", detail::Integer(*this, "CoilDravelFlow").value == 0 ? 1 : 2);

    PutLine(out, "'**** Geometria ****'");
    integer("CoilNumberRows");
    integer("CoilNumberTubes");
    real("CoilExchangerWidth");
    real("CoilTransSpacing");
    real("CoilLongitSpacing");
    integer("CoilNumberCirc");

    PutLine(out, "'***tubos***'");
    real("CoilOuterDiameter");
    real("CoilThickness");
    real("CoilTubeMatThermCond");
    real("CoilTubeMatSupRugosity");
    integer("CoilInnerSurface");

    PutLine(out, "'***Aletas***'");
    integer("CoilFinType");
    real("CoilFinThickness");
    // Exactly one of the two pitches is written, under the same label, so the section keeps its
    // length. Any value but 0 selects the density.
    if (detail::Integer(*this, "CoilFinP/D").value == 0) {
        real("CoilFinPitch");
    } else {
        // Turns fins per inch into metres, so 12 gives 0.0254 / 12 = 0.002117. The result goes to
        // a separate hidden variable, which leaves CoilFinPitch as it was entered.
        SetFinPitchFromDensity("CoilFinDensity", "CoilHiddenFinPitch");
        real("CoilHiddenFinPitch");
    }
    real("CoilFinMatThermCond");

    WriteCorrelations(out, withCases);

    PutLine(out, "'***** Additional Pressure Losses *****'");
    real("CoilIOPressLosses");

    // One set of capillary tubes: at the refrigerant inlet of an evaporator,
    // at the refrigerant outlet of a condenser.
    const bool capillaries = detail::Integer(*this, "CoilCapTubeCheck").value != 0;
    const bool condenser = detail::Integer(*this, "Type").value == 0;
    // At most one entry is true, because the two conditions differ in the condenser flag; with no
    // capillaries both are false.
    const std::pair<const char*, bool> ends[] = {{"'Inlet Capillary Tube'", capillaries && !condenser},
                                                 {"'Outlet Capillary Tube'", capillaries && condenser}};
    for (const auto& [label, present] : ends) {
        PutSwitch(out, label, present ? ".True." : ".False.");
        // An absent end still writes its .False. switch, but none of the three tube records.
        if (!present)
            continue;
        real("CoilCapTubeLength");
        real("CoilCapTubeDiameter");
        real("CoilCapTubeEnhFactor");
    }
}

void CHeatExchanger::WriteCorvex(std::FILE* out, bool withCases) const {
    auto real = [&](std::string_view key) { detail::Real(*this, key).WriteToInput(out, withCases); };
    auto integer = [&](std::string_view key) { detail::Integer(*this, key).WriteToInput(out, withCases); };

    PutLine(out, 5);
    for (const char* key : {"CorvexCoreDepth", "CorvexTubePortDesign", "CorvexNumberTubes"})
        integer(key);
    real("CorvexFinnedLength");
    integer("CorvexRowsDeep");

    // A connection key that names no size writes no connection record.
    const std::string& connection = detail::Text(*this, "CorvexInletConnDiamID").value;
    // The comparison is exact, so "3/8 " with a trailing blank matches nothing.
    for (const InletConnection& entry : inletConnections) {
        if (entry.key == connection) {
            entry.diameter->WriteToInput(out, withCases);
            break;
        }
    }

    for (const char* key : {"CorvexInOutConnections", "CorvexHeaderOrientation", "CorvexFinSurface"})
        integer(key);
    SetFinPitchFromDensity("CorvexFinSpacing", "CorvexFinPitch");
    real("CorvexFinPitch");
    for (const char* key : {"CorvexNumberofPasses", "CorvexCircuitPass1", "CorvexCircuitPass2",
                            "CorvexCircuitPass3", "CorvexCircuitPass4", "CorvexCircuitPass5"})
        integer(key);
    // Only a depth of exactly 2 adds the first row's circuiting; 1 and 3 go straight on to the
    // core width.
    if (detail::Integer(*this, "CorvexRowsDeep").value == 2) {
        for (const char* key : {"CorvexNumberofPassesRow1", "CorvexCircuitPass1Row1", "CorvexCircuitPass2Row1",
                                "CorvexCircuitPass3Row1"})
            integer(key);
    }
    for (const char* key :
         {"CorvexCoreWidth", "CorvexHeaderOD", "CorvexCoreLength", "CorvexCoreDepthValue", "CorvexHeatTransferRef",
          "CorvexHeatTransferAir", "CorvexPressureDropRef", "CorvexPressureDropAir"})
        real(key);
}

}  // namespace components
