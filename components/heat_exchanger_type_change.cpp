#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "components/coil_pattern.h"
#include "components/exchanger_types.h"
#include "components/heat_exchanger.h"
#include "components/heat_exchanger_lookup.h"
#include "framework/settings_files.h"

namespace components {
namespace {

using Keys = std::initializer_list<std::string_view>;

// Secondary-fluid coefficients (W/(m² K)) of the constant correlation: the
// generic coil starts from an air-side value, the plates from a liquid one.
constexpr double kCoilSecondaryHtc = 70.0;
constexpr double kPlateSecondaryHtc = 7000.0;

constexpr double kConstTempEvaporation = 278.15;  // K

// A new round-tube plate-fin coil: pattern "A" with its third tube wall.
const std::string kFirstPattern = "A";
constexpr std::size_t kDefaultWall = 2;

class TypeReset {
public:
    explicit TypeReset(CHeatExchanger& hx) : m_hx(hx) {}

    void Reals(Keys keys) const {
        for (std::string_view key : keys)
            detail::Real(m_hx, key).ResetToDefault();
    }
    void Integers(Keys keys) const {
        for (std::string_view key : keys)
            detail::Integer(m_hx, key).ResetToDefault();
    }
    void Texts(Keys keys) const {
        for (std::string_view key : keys)
            detail::Text(m_hx, key).ResetToDefault();
    }
    // The new default stays with the variable for later resets.
    void RealWithDefault(std::string_view key, double defaultValue) const {
        framework::CRealVariable& variable = detail::Real(m_hx, key);
        variable.defaultValue = defaultValue;
        variable.ResetToDefault();
    }
    void SetFlowInput(const char* option) const { detail::Text(m_hx, "SecFluidFlowInlet").SetValue(option); }

private:
    CHeatExchanger& m_hx;
};

// The six correlation selections; their default -1 leaves the choice to the
// correlations catalogue the next time the dialog checks them.
void ResetCorrelationSelections(const TypeReset& reset) {
    reset.Integers({"HTCMonoCorr", "HTCBifCorr", "HTCSecCorr", "PDMonoCorr", "PDBifCorr", "PDSecCorr"});
}

void ResetToCoil(CHeatExchanger& hx) {
    const TypeReset reset(hx);
    // The flow input stays as the user left it; the fin thickness is kept too.
    reset.Reals({"CoilOuterDiameter", "CoilExchangerWidth", "CoilLongitSpacing", "CoilTransSpacing",
                 "CoilThickness", "CoilFinPitch", "CoilHeatTransfRef", "CoilHeatTransfSec", "CoilPressDropRef",
                 "CoilPressDropSec", "CoilIOPressLosses", "CoilTubeMatThermCond", "CoilTubeMatSupRugosity",
                 "CoilFinMatThermCond", "CoilFinMatSupRugosity", "CoilHiddenFinPitch", "CoilCapTubeDiameter",
                 "CoilCapTubeLength", "CoilCapTubeEnhFactor"});
    reset.Integers({"CoilDravelFlow", "CoilCapTubeCheck", "CoilInnerSurface", "CoilFinType", "CoilFinP/D",
                    "CoilNumberRows", "CoilNumberTubes", "CoilNumberCirc", "CoilFinDensity"});
    reset.Texts({"CoilTubeMaterial", "CoilFinMaterial"});
    ResetCorrelationSelections(reset);
    reset.RealWithDefault("HTCSecLiquid", kCoilSecondaryHtc);
    reset.RealWithDefault("HTCSecVapor", kCoilSecondaryHtc);
}

void ResetToCorvex(CHeatExchanger& hx) {
    const TypeReset reset(hx);
    // The first-row circuiting, the rows deep and the header orientation stay.
    reset.Reals({"CorvexFinnedLength", "CorvexHeatTransferRef", "CorvexHeatTransferAir", "CorvexPressureDropRef",
                 "CorvexPressureDropAir", "CorvexFinPitch"});
    reset.Integers({"CorvexCoreDepth", "CorvexTubePortDesign", "CorvexFinSurface", "CorvexInOutConnections",
                    "CorvexNumberTubes", "CorvexFinSpacing", "CorvexCircuitPass1", "CorvexCircuitPass2",
                    "CorvexCircuitPass3", "CorvexCircuitPass4", "CorvexCircuitPass5", "CorvexNumberofPasses"});
    reset.Texts({"CorvexInletConnDiamID"});

    double coreWidth = 0.0;
    CHeatExchanger::ComputeCorvexCoreWidth(19, &coreWidth);
    detail::Real(hx, "CorvexCoreWidth").SetValue(coreWidth);

    constexpr int k22mmCore = 1;
    constexpr int kTriangularPorts = 1;
    double coreDepthValue = 0.0;
    int coreDepthSelection = 0;
    double headerOD = 0.0;
    double headerID = 0.0;
    double tubeMajor = 0.0;
    double finDepth = 0.0;
    CHeatExchanger::GetCorvexCoreDimensions(k22mmCore, &coreDepthValue, &coreDepthSelection, &headerOD, &headerID,
                                            &tubeMajor, &finDepth);
    detail::Real(hx, "CorvexCoreDepthValue").SetValue(coreDepthValue);
    detail::Integer(hx, "CorvexCoreDepth").SetValue(coreDepthSelection);
    detail::Real(hx, "CorvexHeaderOD").SetValue(headerOD);
    detail::Real(hx, "CorvexHeaderID").SetValue(headerID);
    detail::Real(hx, "CorvexTubeMajor").SetValue(tubeMajor);
    detail::Real(hx, "CorvexFinDepth").SetValue(finDepth);

    double coreLength = 0.0;
    CHeatExchanger::ComputeCorvexCoreLength(detail::Real(hx, "CorvexFinnedLength").value,
                                            detail::Real(hx, "CorvexHeaderOD").value, &coreLength);
    detail::Real(hx, "CorvexCoreLength").SetValue(coreLength);

    std::string part;
    CHeatExchanger::GetCorvexTubePart(k22mmCore, kTriangularPorts, &part);
    detail::Text(hx, "CorvexTubePart").SetValue(part);
}

void ResetToDravelCoil(CHeatExchanger& hx) {
    const TypeReset reset(hx);
    reset.Reals({"CoilDravelFinnedLength", "CoilDravelVertSpacing", "CoilDravelHorzSpacing", "CoilDravelCoreHeight",
                 "CoilDravelCoreDepth", "CoilDravelHeatTransferRef", "CoilDravelHeatTransferAir",
                 "CoilDravelPresureDropRef", "CoilDravelPressureDropAir", "CoilDravelThicknessTube",
                 "CoilDravelFinThickness", "CoilDravelFinPitch"});
    reset.Integers({"CoilDravelNumberRows", "CoilDravelNumberTubes", "CoilDravelNumberCirc",
                    "CoilDravelInactiveTub", "CoilDravelSpacing", "CoilDravelFlow", "CoilDravelThicknessType"});
    reset.Texts({"CoilDravelPatternSelected", "CoilDravelOuterDiameter", "CoilDravelTubeMat", "CoilDravelFinMat"});

    const framework::CRealVariable* vertSpacing = nullptr;
    const framework::CRealVariable* horizSpacing = nullptr;
    hx.GetPatternSpacings(kFirstPattern, vertSpacing, horizSpacing);
    detail::Real(hx, "CoilDravelVertSpacing").SetValue(vertSpacing->value);
    detail::Real(hx, "CoilDravelHorzSpacing").SetValue(horizSpacing->value);

    const int rows = detail::Integer(hx, "CoilDravelNumberRows").value;
    const int tubesPerRow = detail::Integer(hx, "CoilDravelNumberTubes").value;
    int inactive = 0;
    CHeatExchanger::ComputeTubesPerCircuit(&inactive, rows, detail::Integer(hx, "CoilDravelNumberCirc").value,
                                           tubesPerRow);
    detail::Integer(hx, "CoilDravelInactiveTub").SetValue(inactive);

    double coreHeight = 0.0;
    double coreDepth = 0.0;
    CHeatExchanger::ComputeCoilCoreSize(&coreHeight, &coreDepth, tubesPerRow, rows, vertSpacing->value,
                                        horizSpacing->value);
    detail::Real(hx, "CoilDravelCoreHeight").SetValue(coreHeight);
    detail::Real(hx, "CoilDravelCoreDepth").SetValue(coreDepth);

    const CCoilPattern& pattern = detail::PatternNamed(hx, kFirstPattern);
    detail::Real(hx, "CoilOuterDiameter").SetValue(pattern.outerDiameter->value);

    int index = 0;
    std::vector<framework::ThicknessEntry> walls;
    hx.ListPatternTubeWalls(kFirstPattern, &walls, &index);
    if (walls.size() > kDefaultWall) {
        detail::Real(hx, "CoilDravelThicknessTube").SetValue(walls[kDefaultWall].thickness->value);
        detail::Integer(hx, "CoilDravelThicknessType").SetValue(walls[kDefaultWall].type->value);
    }
    std::vector<framework::KeyLabelPair> finTypes;
    hx.ListPatternFinTypes(kFirstPattern, finTypes, index);
    if (!finTypes.empty())
        detail::Text(hx, "CoilDravelSurface").SetValue(finTypes.front().first);
}

void ResetToTotalArea(CHeatExchanger& hx) {
    const TypeReset reset(hx);
    reset.SetFlowInput("FlowRate");
    // The U curves' points and coefficients are user data and stay.
    reset.Reals({"TAHeatTransferArea", "TAPressureDrop", "TAEnhancementFactor", "TAHeatFluxXmin", "TAHeatFluxXmax",
                 "TAMassFlowXmax", "TAMassFlowXmin"});
    reset.Integers({"TANPoints", "TANDegree", "TACorrelation"});
    reset.Texts({"TAOptionCorrelation"});
}

void ResetToPlates(CHeatExchanger& hx) {
    const TypeReset reset(hx);
    reset.SetFlowInput("FlowRate");
    reset.Reals({"PlateHPCD", "PlateVPCD", "PlatePD", "PlatePP", "PlatePressureLoss", "PlateHeatTransfRef",
                 "PlateHeatTransfSecFluid", "PlatePressDropRef", "PlatePressDropSec", "PlateRefInPortDiameter",
                 "PlateRefInPortEnh", "PlateRefDistDiameter", "PlateRefDistEnh", "PlateRefOutPortDiameter",
                 "PlateRefOutPortEnh", "PlateSecInDiameter", "PlateSecInEnhFac", "PlateSecOutDiameter",
                 "PlateSecOutEnh"});
    reset.Integers({"PlateChannelTypeID", "PlateNumberPlates", "CoilDravelFlow", "PlateRefInPort", "PlateRefDist",
                    "PlateRefOutPort", "PlateSecInPort", "PlateSecOutPort"});
    ResetCorrelationSelections(reset);
    reset.RealWithDefault("HTCSecLiquid", kPlateSecondaryHtc);
    reset.RealWithDefault("HTCSecVapor", kPlateSecondaryHtc);
}

void ResetToConstTemp(CHeatExchanger& hx) {
    const TypeReset reset(hx);
    reset.SetFlowInput("FlowRate");
    if (detail::Integer(hx, "Type").value == 0)
        reset.Reals({"CTTemperature"});
    else
        detail::Real(hx, "CTTemperature").SetValue(kConstTempEvaporation);
    reset.Reals({"CTPressureDrop"});
}

}  // namespace

const std::vector<ExchangerTypeRow>& ExchangerTypeTable() {
    using framework::CConfiguration;
    static const std::vector<ExchangerTypeRow> types = {
        {kConstTemp, "Constant Evap/Cond Temperature", &CConfiguration::SHOWCONSTANTTEMP, 6, ResetToConstTemp},
        {kTotArea, "Total Area", &CConfiguration::SHOWTOTALAREA, 2, ResetToTotalArea},
        {kCorvex, "MX\xB2 Micro-channel", &CConfiguration::CORVEXDRAVEL, 3, ResetToCorvex},
        {kCoil, "Coil", &CConfiguration::COILNORMAL, 1, ResetToCoil},
        {kCoilDrv, "Round tube plate fin", &CConfiguration::COILDRAVEL, 5, ResetToDravelCoil},
        {kPlates, "Plates", &CConfiguration::SHOWPLATES, 4, ResetToPlates},
    };
    return types;
}

const ExchangerTypeRow* FindExchangerType(std::string_view key) {
    for (const ExchangerTypeRow& type : ExchangerTypeTable())
        if (key == type.key)
            return &type;
    return nullptr;
}

const ExchangerTypeRow* ExchangerTypeOfKind(int kind) {
    for (const ExchangerTypeRow& type : ExchangerTypeTable())
        if (kind == type.kind)
            return &type;
    return nullptr;
}

void CHeatExchanger::ChangeExchangerType(int kind) {
    const ExchangerTypeRow* type = ExchangerTypeOfKind(kind);
    if (type == nullptr)
        return;
    detail::Text(*this, "ExchangerType").SetValue(type->key);
    type->resetVariables(*this);
}

}  // namespace components
