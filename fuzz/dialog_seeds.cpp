#include "fuzz/dialog_seeds.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace fuzz::seeds {

namespace {

// A key that names no variable is a mistake of these seeds, not a value to skip.
template <typename Variable>
Variable& found(Variable* variable, const char* key) {
    if (variable == nullptr)
        throw std::logic_error(std::string("no variable ") + key);
    return *variable;
}
void setInteger(framework::CComponent& c, const char* key, int value) {
    found(c.FindIntegerVariable(key), key).SetValue(value);
}
void setReal(framework::CComponent& c, const char* key, double value) {
    found(c.FindRealVariable(key), key).SetValue(value);
}
void setText(framework::CComponent& c, const char* key, const char* value) {
    found(c.FindStringVariable(key), key).SetValue(value);
}

// The total-area dialog's U curves: points over heat flux and mass flow, and
// the polynomials of each option.
void fillTotalAreaCurves(components::CHeatExchanger& hx) {
    setText(hx, "TAOptionCorrelation", "U.vs.Heat Flux");
    setInteger(hx, "TACorrelation", 0);
    setInteger(hx, "TANPoints", 4);
    setInteger(hx, "TANDegree", 2);
    hx.TAHeatFluxPoints->values = {1000, 5000, 12000, 20000};
    hx.TUAHeatFluxPoints->values = {420.5, 610, 805.25, 990};
    hx.TAMassFlowPoints->values = {0.02, 0.05, 0.1, 0.2};
    hx.TUAMassFlowPoints->values = {380, 520, 700, 860};
    hx.TAHeatFluxDegree->values = {350, 0.04, -1.2e-6};
    hx.TAMassFlowDegree->values = {300, 2800, -4500};
    hx.TAConstantDegree->values = {650};
    setReal(hx, "TAHeatTransferArea", 12.5);
}

// What each type's dialog stores besides the type's defaults, and the name
// its seeds have had; a type not listed keeps its defaults, its seeds named
// by its key.
struct TypeSeed {
    const char* key;
    const char* name;
    void (*choose)(components::CHeatExchanger& hx, bool condenser);
};

const TypeSeed kTypeSeeds[] = {
    {components::kCoil, "coil",
     [](components::CHeatExchanger& hx, bool) {
         setInteger(hx, "CoilNumberRows", 3);
         setInteger(hx, "CoilNumberTubes", 16);
         setInteger(hx, "CoilNumberCirc", 4);
         setInteger(hx, "CoilCapTubeCheck", 1);
     }},
    {components::kTotArea, "total_area", [](components::CHeatExchanger& hx, bool) { fillTotalAreaCurves(hx); }},
    {components::kCorvex, "corvex",
     [](components::CHeatExchanger& hx, bool) {
         setText(hx, "CorvexInletConnDiamID", "3/8");
         setInteger(hx, "CorvexNumberofPasses", 2);
     }},
    {components::kPlates, "plates",
     [](components::CHeatExchanger& hx, bool) {
         setText(hx, "SecondaryFluid", "Water");
         setInteger(hx, "PlateNumberPlates", 24);
         setInteger(hx, "PlateChannelTypeID", 1);
     }},
    {components::kCoilDrv, "coil_dravel",
     [](components::CHeatExchanger& hx, bool) {
         setInteger(hx, "CoilDravelNumberRows", 2);
         setInteger(hx, "CoilDravelNumberCirc", 3);
     }},
    {components::kConstTemp, "constant_temperature",
     [](components::CHeatExchanger& hx, bool condenser) {
         setReal(hx, "CTTemperature", condenser ? 318.15 : 268.15);
     }},
};

const TypeSeed* typeSeed(const std::string& key) {
    for (const TypeSeed& seed : kTypeSeeds)
        if (key == seed.key)
            return &seed;
    return nullptr;
}

}  // namespace

std::vector<const components::ExchangerTypeRow*> ExchangerTypesByKind() {
    std::vector<const components::ExchangerTypeRow*> types;
    for (const components::ExchangerTypeRow& type : components::ExchangerTypeTable())
        types.push_back(&type);
    std::sort(types.begin(), types.end(), [](const auto* a, const auto* b) { return a->kind < b->kind; });
    return types;
}

std::string SeedName(const components::ExchangerTypeRow& type) {
    if (const TypeSeed* seed = typeSeed(type.key))
        return seed->name;
    std::string name = type.key;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::unique_ptr<components::CHeatExchanger> DialogExchanger(const std::string& name, int kind, bool condenser) {
    auto hx = std::make_unique<components::CHeatExchanger>(name);
    // The working mode first: the constant-temperature type takes its
    // temperature from it.
    setInteger(*hx, "Type", condenser ? 0 : 1);
    hx->ChangeExchangerType(kind);
    if (const TypeSeed* seed = typeSeed(found(hx->FindStringVariable("ExchangerType"), "ExchangerType").value))
        seed->choose(*hx, condenser);
    return hx;
}

std::unique_ptr<components::CCompressor> DialogCompressor(const std::string& name, int model) {
    auto c = std::make_unique<components::CCompressor>(name);
    setInteger(*c, "CETipoCompresor", model);
    setReal(*c, "CompDataDisp", 2.95e-5);
    setReal(*c, "CompDataNomSp", 58.333333);
    switch (model) {
        case components::kConstantEfficiencies:
            setInteger(*c, "CEConstantCompressor", 1);
            setText(*c, "CERefrigerant", "R410A");
            setText(*c, "CECondition", "EN 12900");
            setReal(*c, "CECompEff", 0.68);
            setReal(*c, "CEVolumetEff", 0.91);
            break;
        case components::kSinglePointAdjustment:
            setInteger(*c, "SPEffComp", 1);
            setText(*c, "SPType", "RecipHerm");
            setText(*c, "SPRefrigerant", "R134a");
            setText(*c, "SPCondition", "ARI HT");
            break;
        case components::kDefaultEfficiencies:
            setText(*c, "DEType", "Screw");
            break;
        default:
            // Both pages of the detailed dialog: points on the isentropic
            // page, a polynomial on the volumetric one, and both maps.
            setInteger(*c, "DECoeff1", 1);
            setInteger(*c, "DECoeff2", 1);
            setInteger(*c, "DEPointsCorr1", 0);
            setInteger(*c, "DEPointsCorr2", 1);
            setText(*c, "DERefrigerant1", "R404A");
            setText(*c, "DERefrigerant2", "R404A");
            c->CompPressureRatio1->values = {1.5, 2.5, 4.0, 6.0, 8.0};
            c->CompPressureRatio2->values = {0.58, 0.66, 0.7, 0.67, 0.61};
            c->VolPressureRatio1->values = {1.5, 3.0, 6.0};
            c->VolPressureRatio2->values = {0.96, 0.9, 0.79};
            c->CompressorPoly->values = {0.42, 0.11, -0.012};
            c->VolumetricPoly->values = {1.02, -0.035, 0.0004};
            c->CompressorARI->values = {1850.5, 36.2, -14.9, 0.31, 0.17, -0.24, 0.0011, -0.0008, 0.0006, 0.0019};
            c->VolumetricARI->values = {0.061, 0.0021, -0.0007, 2.8e-5, 1.1e-5, -1.6e-5, 1e-7, -8e-8, 5e-8, 1.2e-7};
            break;
    }
    return c;
}

void MakeDialogCycle(cycle::CRealCycle& cycle) {
    std::vector<std::string> condensers, evaporators;
    for (const components::ExchangerTypeRow* type : ExchangerTypesByKind()) {
        const int kind = type->kind;
        const bool condenser = kind % 2 == 1;
        const std::string name = (condenser ? "Cond " : "Evap ") + std::to_string(kind);
        cycle.GetExchangers()->AddCopy(*DialogExchanger(name, kind, condenser));
        (condenser ? condensers : evaporators).push_back(name);
    }
    for (int model = components::kConstantEfficiencies; model <= components::kDetailedEfficiencies; ++model)
        cycle.GetCompressors()->AddCopy(*DialogCompressor("Comp " + std::to_string(model), model));
    cycle.SetCurrentCondenser(condensers.front());
    cycle.SetCurrentEvaporator(evaporators.front());
    cycle.SetCurrentCompressor("Comp " + std::to_string(components::kConstantEfficiencies));
    cycle.SetExpansionDevice("RealCycCapTube");

    setInteger(cycle, "AccUsePipes", 1);
    setInteger(cycle, "AccExpValv", 0);
    setInteger(cycle, "AccCompInlet", 0);
    setInteger(cycle, "AccUseLiquidSuct", 1);
    setInteger(cycle, "AccUse4waysvale", 1);
    setReal(cycle, "AccExpValvInletFixedTemp", 311.15);
    setReal(cycle, "AccCompressorInletSuctionTemperature", 283.15);
    components::CLiquidSuctionExchanger& exchanger = *cycle.GetLiquidSuction();
    setInteger(exchanger, "SelectedOption", 1);
    setInteger(exchanger, "LiquidVolume", 1);
    setText(exchanger, "Refrigerant", "R134a");
    components::CFourWayValve& valve = *cycle.GetFourWayValve();
    setInteger(valve, "SelectedOption", 1);
    setInteger(valve, "OptionLeakage", 1);
    setInteger(valve, "NominalSH", 1);
    for (components::CPipe* pipe : {cycle.GetDischargePipe(), cycle.GetLiquidPipe(), cycle.GetSuctionPipe()})
        setReal(*pipe, "Length", 2.5);
}

}  // namespace fuzz::seeds
