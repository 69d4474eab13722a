/*
 * Writes an exchanger's section of the engine's input as lines of text in a fixed order.
 * WriteModelInput is the entry point: it puts out the mode, the name and the secondary fluid, then
 * hands over to the writer of the selected exchanger type. Variables are looked up by key and
 * write their own records, while codes that exist only in the input go through PutLine and
 * PutSwitch. The methods are const and share nothing but the exchanger's variables and the output
 * stream, so the order of the calls is the order of the text.
 */
#include <string>
#include <string_view>

#include "components/heat_exchanger.h"
#include "components/heat_exchanger_lookup.h"

namespace components {
namespace {

using detail::PutLine;
using detail::PutSwitch;

// The engine's input is Windows-1252: the accented letter is the single byte
// 0xF3.
constexpr std::string_view kFreezingTemperatureLabel = "'Temperatura de congelaci\xF3n'";
constexpr std::string_view kTrue = ".True.";
constexpr std::string_view kFalse = ".False.";

// Working mode after "'Tipo Intercambiador'".
constexpr int kModeCondenser = 2;
constexpr int kModeEvaporator = 1;

// Boundary condition after "'Condicion de contorno'".
constexpr int kInletFlowGiven = 1;
constexpr int kOutletTemperatureGiven = 2;
constexpr int kFaceVelocityGiven = 3;

// One group of the correlations block: its selection, the enhancement factor
// of the plates and of the generic coil, and the constants of the constant
// correlation (selection 0).
struct CorrelationGroup {
    // The strings are variable keys, looked up when the block is written, so a misspelt key is not
    // caught by the compiler.
    const char* selection;
    const char* plateFactor;
    const char* coilFactor;
    // A nullptr marks an unused second slot and is skipped when writing.
    const char* constants[2];
};

// The order of the rows is the order of the groups in the output. The HTCMonoCorr and HTCBifCorr
// groups share their factor keys, as do PDMonoCorr and PDBifCorr, so the same refrigerant factor
// is written twice on purpose of the table: once per group.
const CorrelationGroup kCorrelationGroups[] = {
    {"HTCSecCorr", "PlateHeatTransfSecFluid", "CoilHeatTransfSec", {"HTCSecLiquid", "HTCSecVapor"}},
    {"PDSecCorr", "PlatePressDropSec", "CoilPressDropSec", {"PDSecLiquid", nullptr}},
    {"HTCMonoCorr", "PlateHeatTransfRef", "CoilHeatTransfRef", {"HTCMonoLiquid", "HTCMonoVapor"}},
    {"PDMonoCorr", "PlatePressDropRef", "CoilPressDropRef", {"PDMonoLiquid", "PDMonoVapor"}},
    {"HTCBifCorr", "PlateHeatTransfRef", "CoilHeatTransfRef", {"HTCBifLiquid", nullptr}},
    {"PDBifCorr", "PlatePressDropRef", "CoilPressDropRef", {"PDBifLiquid", nullptr}},
};

// A port of the plate exchanger: present, it writes ".True." and the records
// of its diameter and enhancement factor; absent, ".False." alone.
struct PlatePort {
    const char* label;
    bool present;
    const char* diameter;
    const char* factor;
};

}  // namespace

// Type 0 is written as mode 2 and any other value as mode 1. An ExchangerType that matches none of
// the names still gets the common head, followed by no model section.
void CHeatExchanger::WriteModelInput(std::FILE* out, bool withCases) const {
    PutSwitch(out, "'Tipo Intercambiador'",
              detail::Integer(*this, "Type").value == 0 ? kModeCondenser : kModeEvaporator);
    GetNameVariable()->WriteToInput(out, withCases);
    PutLine(out, "'**** Fluido Secundario ****'");
    WriteSecondaryFluid(out, withCases);
    PutLine(out, "'Tipo Modelo'");
    PutLine(out, "0");
    const std::string& type = detail::Text(*this, "ExchangerType").value;
    if (type == kCoilDrv)
        WriteDravelCoil(out, withCases);
    else if (type == kCorvex)
        WriteCorvex(out, withCases);
    else if (type == kTotArea)
        WriteTotalArea(out, withCases);
    else if (type == kPlates)
        WritePlates(out, withCases);
    else if (type == kConstTemp)
        WriteConstantTemperature(out, withCases);
    else if (type == kCoil)
        WriteCoil(out, withCases);
}

// Writes the fluid, its inlet state and one boundary condition. Air and water have a fixed form;
// any other name is treated as a brine, described by either its freezing temperature or its
// concentration.
void CHeatExchanger::WriteSecondaryFluid(std::FILE* out, bool withCases) const {
    auto record = [&](std::string_view key) { detail::Real(*this, key).WriteToInput(out, withCases); };
    const framework::CStringVariable& fluid = detail::Text(*this, "SecondaryFluid");
    fluid.WriteToInput(out, withCases);
    // The comparison is case-sensitive, so "air" would go down the brine path.
    const bool air = fluid.value == "Air";
    if (air || fluid.value == "Water") {
        PutSwitch(out, "'Opcion Fluido'", 1);
        PutSwitch(out, kFreezingTemperatureLabel, 0);
        if (air) {
            const framework::CIntegerVariable& inletAir = detail::Integer(*this, "InletAir");
            inletAir.WriteToInput(out, withCases);
            // The inlet humidity is given in one of two ways, and the InletAir record just written
            // tells the reader which one follows.
            record(inletAir.value == 0 ? "SecFluidHumidity" : "SecFluidWetBulbTemp");
        }
    } else if (detail::Integer(*this, "SFTempConc").value == 0) {  // a brine of fixed freezing temperature
        PutSwitch(out, "'Opcion Fluido'", 1);
        record("SFFreezingTemperature");
    } else {  // a brine of fixed concentration
        PutSwitch(out, "'Opcion Fluido'", 2);
        record("SFConcentration");
    }
    record("SecFluidInletTemperature");
    record("SecFluidPressure");

    // With the outlet temperature given, the block ends here; neither a flow record nor the
    // standard conditions switch follows, even for air.
    if (detail::Integer(*this, "OutletFlow").value == 0) {
        PutSwitch(out, "'Condicion de contorno'", kOutletTemperatureGiven);
        record("SecFluidOutletTemperature");
        return;
    }
    // Any text other than "FlowRate" selects the face velocity, so this branch has no unhandled
    // case.
    if (detail::Text(*this, "SecFluidFlowInlet").value == "FlowRate") {
        PutSwitch(out, "'Condicion de contorno'", kInletFlowGiven);
        record("SecFluidInletFlow");
    } else {
        PutSwitch(out, "'Condicion de contorno'", kFaceVelocityGiven);
        record("SecFluidInletVelocity");
    }
    if (air)
        PutSwitch(out, "'Standard Conditions'",
                  detail::Integer(*this, "StandardConditions").value == 0 ? kFalse : kTrue);
}

// Each group gives its selection, then the factor that fits the exchanger type, then the constants
// if the selection is 0. Types other than plates and coil get no factor records.
void CHeatExchanger::WriteCorrelations(std::FILE* out, bool withCases) const {
    PutLine(out, "'******Correlaciones******'");
    const std::string& type = detail::Text(*this, "ExchangerType").value;
    const bool air = detail::Text(*this, "SecondaryFluid").value == "Air";
    for (const CorrelationGroup& group : kCorrelationGroups) {
        const framework::CIntegerVariable& selection = detail::Integer(*this, group.selection);
        selection.WriteToInput(out, withCases);
        WriteEnhancementFactor(out, withCases, type, group.plateFactor, group.coilFactor);
        // Any nonzero selection skips the constants, including the -1 of a group where nothing has
        // been chosen.
        if (selection.value != 0)
            continue;
        for (const char* constant : group.constants) {
            // The wet-surface coefficient applies to air only.
            if (constant == nullptr || (std::string_view(constant) == "HTCSecVapor" && !air))
                continue;
            detail::Real(*this, constant).WriteToInput(out, withCases);
        }
    }
}

void CHeatExchanger::WriteConstantTemperature(std::FILE* out, bool withCases) const {
    PutLine(out, 7);
    detail::Real(*this, "CTTemperature").WriteToInput(out, withCases);
    detail::Real(*this, "CTPressureDrop").WriteToInput(out, withCases);
}

// Writes the area and pressure drop, then how U is correlated, then the data as points or as a
// polynomial. The option text decides both the correlation code and which lists are written, so a
// new option needs a branch in each place.
void CHeatExchanger::WriteTotalArea(std::FILE* out, bool withCases) const {
    PutLine(out, 1);
    detail::Real(*this, "TAHeatTransferArea").WriteToInput(out, withCases);
    detail::Real(*this, "TAPressureDrop").WriteToInput(out, withCases);

    const std::string& option = detail::Text(*this, "TAOptionCorrelation").value;
    PutLine(out,
            "'Tipo de "
            "Correlacion'(1=U.vs.HeatFlux;2=U.vs.Re;3=U.vs.Sec.FluidMassFlow)");
    PutLine(out, "0");
    // "Constant" and "UHeatFlux" share code 1. An unknown option writes no code, leaving the "0"
    // line above as the last one before the enhancement factor.
    if (option == "Constant" || option == "UHeatFlux")
        PutLine(out, 1);
    else if (option == "UMassFlow")
        PutLine(out, 3);
    detail::Real(*this, "TAEnhancementFactor").WriteToInput(out, withCases);

    PutLine(out, "'Puntos o Polinomio'(1=Puntos;2=Polinomios;");
    PutLine(out, "0");
    // Values other than 0 and 1 write nothing after the heading and its "0" line.
    const int givenAs = detail::Integer(*this, "TACorrelation").value;
    if (givenAs == 0) {  // points
        PutLine(out, 1);
        // The count comes from its own variable and not from the length of the lists written
        // below, so the two have to be kept in step elsewhere.
        detail::Integer(*this, "TANPoints").WriteToInput(out, withCases);
        if (option == "UHeatFlux") {
            TAHeatFluxPoints->WriteToInput(out, withCases);
            TUAHeatFluxPoints->WriteToInput(out, withCases);
        } else if (option == "UMassFlow") {
            TAMassFlowPoints->WriteToInput(out, withCases);
            TUAMassFlowPoints->WriteToInput(out, withCases);
        }
    } else if (givenAs == 1) {  // polynomial
        PutLine(out, 2);
        PutLine(out, "'Numero de Coeficientes del Polinomio'");
        // A long long: a degree read from a file may be the largest int.
        const std::string count =
            std::to_string(static_cast<long long>(detail::Integer(*this, "TANDegree").value) + 1);
        // A polynomial of degree n has n + 1 coefficients, so degree 3 announces 4. The count is
        // the degree's, not the length of the list.
        if (option == "UHeatFlux") {
            PutLine(out, "0");
            PutLine(out, count);
            TAHeatFluxDegree->WriteToInput(out, withCases);
        } else if (option == "UMassFlow") {
            PutLine(out, "0");
            PutLine(out, count);
            TAMassFlowDegree->WriteToInput(out, withCases);
        } else if (option == "Constant") {
            PutLine(out, "0");
            // A constant has a single coefficient whatever TANDegree holds, so count is not used
            // here.
            PutLine(out, 1);
            TAConstantDegree->WriteToInput(out, withCases);
        }
    }
}

// Writes the flow arrangement, the plate geometry, the correlations and the pressure loss factor,
// then six port entries in a fixed order.
void CHeatExchanger::WritePlates(std::FILE* out, bool withCases) const {
    auto flag = [&](std::string_view key) { return detail::Integer(*this, key).value != 0; };
    PutLine(out, 2);
    // The plates take their flow arrangement from the CoilDravelFlow variable: nonzero gives code
    // 2, zero gives code 1.
    PutSwitch(out, "'Configuracion'", flag("CoilDravelFlow") ? 2 : 1);

    PutLine(out, "'***** Geometria *****'");
    for (const char* key : {"PlateVPCD", "PlateHPCD", "PlatePD", "PlatePP"})
        detail::Real(*this, key).WriteToInput(out, withCases);
    detail::Integer(*this, "PlateChannelTypeID").WriteToInput(out, withCases);
    detail::Integer(*this, "PlateNumberPlates").WriteToInput(out, withCases);

    WriteCorrelations(out, withCases);
    detail::Real(*this, "PlatePressureLoss").WriteToInput(out, withCases);

    // The distributor orifice sits at the refrigerant inlet of an evaporator
    // and at the refrigerant outlet of a condenser.
    const bool condenser = !flag("Type");
    const bool distributor = flag("PlateRefDist");
    // The two distributor rows share their keys but have opposite conditions on the mode, so at
    // most one of them is present. A condenser with a distributor writes ".False." for the inlet
    // orifice and ".True." with the records for the outlet one.
    const PlatePort ports[] = {
        {"'Inlet Port'", flag("PlateRefInPort"), "PlateRefInPortDiameter", "PlateRefInPortEnh"},
        {"'Inlet Distributor Orifice'", !condenser && distributor, "PlateRefDistDiameter", "PlateRefDistEnh"},
        {"'Outlet Port'", flag("PlateRefOutPort"), "PlateRefOutPortDiameter", "PlateRefOutPortEnh"},
        {"'Outlet Distributor Orifice'", condenser && distributor, "PlateRefDistDiameter", "PlateRefDistEnh"},
        {"'Inlet Secondary Fluid Port'", flag("PlateSecInPort"), "PlateSecInDiameter", "PlateSecInEnhFac"},
        {"'Outlet Secondary Fluid Port'", flag("PlateSecOutPort"), "PlateSecOutDiameter", "PlateSecOutEnh"},
    };
    for (const PlatePort& port : ports) {
        PutSwitch(out, port.label, port.present ? kTrue : kFalse);
        if (!port.present)
            continue;
        detail::Real(*this, port.diameter).WriteToInput(out, withCases);
        detail::Real(*this, port.factor).WriteToInput(out, withCases);
    }
}

}  // namespace components
