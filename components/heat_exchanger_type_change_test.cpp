#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "components/exchanger_types.h"
#include "components/heat_exchanger.h"
#include "components/heat_exchanger_test_data.h"

namespace components {
namespace {

using testing::IntegerRows;
using testing::RealRows;
using testing::TextRows;

// Every variable of the exchanger moved away from its start: parametric ones
// varied, every one with two case values that are neither its value nor
// its default.
constexpr double kDirtyReal = 0.123456;
constexpr int kDirtyInteger = 77;
const std::string kDirtyText = "dirty";
const std::vector<double> kDirtyRealCases = {0.25, 0.5};
const std::vector<int> kDirtyIntegerCases = {71, 72};
const std::vector<std::string> kDirtyTextCases = {"d1", "d2"};
const std::vector<double> kDirtyList = {5.0, 6.0};

void MakeDirty(CHeatExchanger& hx) {
    for (framework::CRealVariable* v : hx.realVariables) {
        v->value = kDirtyReal;
        v->varied = v->parametric;
        v->caseValues = kDirtyRealCases;
    }
    for (framework::CIntegerVariable* v : hx.integerVariables) {
        v->value = kDirtyInteger;
        v->varied = v->parametric;
        v->caseValues = kDirtyIntegerCases;
    }
    for (framework::CStringVariable* v : hx.stringVariables) {
        v->value = kDirtyText;
        v->varied = v->parametric;
        v->caseValues = kDirtyTextCases;
    }
    for (framework::CRealArrayVariable* list : hx.ListsInArchiveOrder())
        list->values = kDirtyList;
}

template <typename T, typename RowT>
T InitOf(const std::vector<RowT>& rows, const std::string& key) {
    for (const RowT& row : rows) {
        if (key == row.key)
            return row.init;
    }
    ADD_FAILURE() << "no table row for " << key;
    return T{};
}

using Value = std::variant<double, int, std::string>;

struct Change {
    const char* name;
    int kind;
    int mode;  // Type before the change
    const char* type;
    const char* flowInput;  // nullptr: left as it was
    std::set<std::string> resetReals, resetIntegers, resetTexts;
    std::map<std::string, Value> derived;  // values set from other values
};

// Reset lists of each kind; derived values from the micro-channel core of
// 22 mm, the default 19 tubes (((19 - 1) x 10 + 18.5) mm) and the default
// finned length 0.5 m (0.5 + 2 x 0.023 + 0.006 m).
std::vector<Change> Changes() {
    const std::set<std::string> selections = {"HTCMonoCorr", "HTCBifCorr", "HTCSecCorr",
                                              "PDMonoCorr",  "PDBifCorr",  "PDSecCorr"};
    auto with = [](std::set<std::string> a, const std::set<std::string>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    std::vector<Change> changes = {
        {"none", 0, 0, "dirty", nullptr, {}, {}, {}, {}},
        {"none above six", 7, 0, "dirty", nullptr, {}, {}, {}, {}},
        {"coil",
         1,
         0,
         "Coil",
         nullptr,
         {"CoilOuterDiameter",      "CoilExchangerWidth",  "CoilLongitSpacing",
          "CoilTransSpacing",       "CoilThickness",       "CoilFinPitch",
          "CoilHeatTransfRef",      "CoilHeatTransfSec",   "CoilPressDropRef",
          "CoilPressDropSec",       "CoilIOPressLosses",   "CoilTubeMatThermCond",
          "CoilTubeMatSupRugosity", "CoilFinMatThermCond", "CoilFinMatSupRugosity",
          "CoilHiddenFinPitch",     "CoilCapTubeDiameter", "CoilCapTubeLength",
          "CoilCapTubeEnhFactor",   "HTCSecLiquid",        "HTCSecVapor"},
         with({"CoilDravelFlow", "CoilCapTubeCheck", "CoilInnerSurface", "CoilFinType", "CoilFinP/D",
               "CoilNumberRows", "CoilNumberTubes", "CoilNumberCirc", "CoilFinDensity"},
              selections),
         {"CoilTubeMaterial", "CoilFinMaterial"},
         {{"HTCSecLiquid", 70.0}, {"HTCSecVapor", 70.0}}},
        {"total area",
         2,
         0,
         "TotArea",
         "FlowRate",
         {"TAHeatTransferArea", "TAPressureDrop", "TAEnhancementFactor", "TAHeatFluxXmin", "TAHeatFluxXmax",
          "TAMassFlowXmax", "TAMassFlowXmin"},
         {"TANPoints", "TANDegree", "TACorrelation"},
         {"TAOptionCorrelation"},
         {}},
        {"micro-channel",
         3,
         0,
         "Corvex",
         nullptr,
         {"CorvexFinnedLength", "CorvexHeatTransferRef", "CorvexHeatTransferAir", "CorvexPressureDropRef",
          "CorvexPressureDropAir", "CorvexFinPitch"},
         {"CorvexCoreDepth", "CorvexTubePortDesign", "CorvexFinSurface", "CorvexInOutConnections",
          "CorvexNumberTubes", "CorvexFinSpacing", "CorvexCircuitPass1", "CorvexCircuitPass2", "CorvexCircuitPass3",
          "CorvexCircuitPass4", "CorvexCircuitPass5", "CorvexNumberofPasses"},
         {"CorvexInletConnDiamID"},
         {{"CorvexCoreWidth", 0.1985},
          {"CorvexCoreDepthValue", 0.022},
          {"CorvexCoreDepth", 0},
          {"CorvexHeaderOD", 0.023},
          {"CorvexHeaderID", 0.0195},
          {"CorvexTubeMajor", 0.019},
          {"CorvexFinDepth", 0.0215},
          {"CorvexCoreLength", 0.552},
          {"CorvexTubePart", InitOf<std::string>(TextRows(), "CorvexTubePart")}}},
        {"plates",
         4,
         0,
         "Plates",
         "FlowRate",
         {"PlateHPCD",
          "PlateVPCD",
          "PlatePD",
          "PlatePP",
          "PlatePressureLoss",
          "PlateHeatTransfRef",
          "PlateHeatTransfSecFluid",
          "PlatePressDropRef",
          "PlatePressDropSec",
          "PlateRefInPortDiameter",
          "PlateRefInPortEnh",
          "PlateRefDistDiameter",
          "PlateRefDistEnh",
          "PlateRefOutPortDiameter",
          "PlateRefOutPortEnh",
          "PlateSecInDiameter",
          "PlateSecInEnhFac",
          "PlateSecOutDiameter",
          "PlateSecOutEnh",
          "HTCSecLiquid",
          "HTCSecVapor"},
         with({"PlateChannelTypeID", "PlateNumberPlates", "CoilDravelFlow", "PlateRefInPort", "PlateRefDist",
               "PlateRefOutPort", "PlateSecInPort", "PlateSecOutPort"},
              selections),
         {},
         {{"HTCSecLiquid", 7000.0}, {"HTCSecVapor", 7000.0}}},
        // Pattern "A": spacings 0.0254 m, tube 0.009525 m, third wall
        // 0.0004064 m smooth, fin surfaces Corrugated and Flat; 3 rows of 38
        // tubes in 6 circuits.
        {"round-tube plate-fin coil",
         5,
         0,
         "CoilDrv",
         nullptr,
         {"CoilDravelFinnedLength", "CoilDravelVertSpacing", "CoilDravelHorzSpacing", "CoilDravelCoreHeight",
          "CoilDravelCoreDepth", "CoilDravelHeatTransferRef", "CoilDravelHeatTransferAir",
          "CoilDravelPresureDropRef", "CoilDravelPressureDropAir", "CoilDravelThicknessTube",
          "CoilDravelFinThickness", "CoilDravelFinPitch"},
         {"CoilDravelNumberRows", "CoilDravelNumberTubes", "CoilDravelNumberCirc", "CoilDravelInactiveTub",
          "CoilDravelSpacing", "CoilDravelFlow", "CoilDravelThicknessType"},
         {"CoilDravelPatternSelected", "CoilDravelOuterDiameter", "CoilDravelTubeMat", "CoilDravelFinMat"},
         {{"CoilDravelVertSpacing", 0.0254},
          {"CoilDravelHorzSpacing", 0.0254},
          {"CoilDravelCoreHeight", 38 * 0.0254},
          {"CoilDravelCoreDepth", 3 * 0.0254},
          {"CoilOuterDiameter", 0.009525},
          {"CoilDravelThicknessTube", 0.0004064},
          {"CoilDravelThicknessType", 0},
          {"CoilDravelInactiveTub", 0},
          {"CoilDravelSurface", std::string("Corrugated")}}},
        {"constant temperature, evaporator",
         6,
         1,
         "ConstTemp",
         "FlowRate",
         {"CTPressureDrop"},
         {},
         {},
         {{"CTTemperature", 278.15}}},
        {"constant temperature, condenser",
         6,
         0,
         "ConstTemp",
         "FlowRate",
         {"CTTemperature", "CTPressureDrop"},
         {},
         {},
         {}},
    };
    return changes;
}

template <typename T>
void ExpectReset(const framework::CScalarVariable<T>& v, const T& init) {
    EXPECT_EQ(v.value, init);
    EXPECT_EQ(v.defaultValue, init);
    EXPECT_FALSE(v.varied);
    EXPECT_EQ(v.caseValues, std::vector<T>(2, init));
}

template <typename T>
void ExpectDirty(const framework::CScalarVariable<T>& v, const T& value, const std::vector<T>& cases) {
    EXPECT_EQ(v.value, value);
    EXPECT_EQ(v.varied, v.parametric);
    EXPECT_EQ(v.caseValues, cases);
}

TEST(HeatExchangerTypeChangeTest, EachKindResetsItsTypeAndDerivesItsGeometry) {
    for (const Change& change : Changes()) {
        SCOPED_TRACE(change.name);
        CHeatExchanger hx("Evaporator");
        MakeDirty(hx);
        hx.FindIntegerVariable("Type")->value = change.mode;
        hx.ChangeExchangerType(change.kind);

        for (const framework::CRealVariable* v : hx.realVariables) {
            SCOPED_TRACE(v->key);
            if (auto it = change.derived.find(v->key); it != change.derived.end()) {
                EXPECT_NEAR(v->value, std::get<double>(it->second), 1e-12);
                if (change.resetReals.count(v->key) != 0) {
                    EXPECT_FALSE(v->varied);
                }
            } else if (change.resetReals.count(v->key) != 0) {
                ExpectReset<double>(*v, InitOf<double>(RealRows(), v->key));
            } else {
                ExpectDirty<double>(*v, kDirtyReal, kDirtyRealCases);
            }
        }
        for (const framework::CIntegerVariable* v : hx.integerVariables) {
            SCOPED_TRACE(v->key);
            if (v->key == "Type")
                continue;
            if (auto it = change.derived.find(v->key); it != change.derived.end())
                EXPECT_EQ(v->value, std::get<int>(it->second));
            else if (change.resetIntegers.count(v->key) != 0)
                ExpectReset<int>(*v, InitOf<int>(IntegerRows(), v->key));
            else
                ExpectDirty<int>(*v, kDirtyInteger, kDirtyIntegerCases);
        }
        for (const framework::CStringVariable* v : hx.stringVariables) {
            SCOPED_TRACE(v->key);
            if (v->key == "ExchangerType")
                EXPECT_EQ(v->value, change.type);
            else if (v->key == "SecFluidFlowInlet" && change.flowInput != nullptr)
                EXPECT_EQ(v->value, change.flowInput);
            else if (auto it = change.derived.find(v->key); it != change.derived.end())
                EXPECT_EQ(v->value, std::get<std::string>(it->second));
            else if (change.resetTexts.count(v->key) != 0)
                ExpectReset<std::string>(*v, InitOf<std::string>(TextRows(), v->key));
            else
                ExpectDirty<std::string>(*v, kDirtyText, kDirtyTextCases);
        }
        for (const framework::CRealArrayVariable* list : hx.ListsInArchiveOrder())
            EXPECT_EQ(list->values, kDirtyList) << list->key;
    }
}

// The table drives the change: each row is found by its key and its kind,
// no kind is taken twice, and the change of its kind makes its type. A type
// added to the table fails here until Changes() says what it resets.
TEST(HeatExchangerTypeChangeTest, EveryTypeOfTheTableIsTheChangeOfItsKind) {
    std::set<int> kinds;
    std::set<std::string> types;
    for (const ExchangerTypeRow& row : ExchangerTypeTable()) {
        SCOPED_TRACE(row.key);
        EXPECT_GT(row.kind, 0);
        EXPECT_TRUE(kinds.insert(row.kind).second) << "kind " << row.kind << " twice";
        EXPECT_EQ(FindExchangerType(row.key), &row);
        EXPECT_EQ(ExchangerTypeOfKind(row.kind), &row);
        CHeatExchanger hx("HE1");
        hx.ChangeExchangerType(row.kind);
        EXPECT_EQ(hx.FindStringVariable("ExchangerType")->value, row.key);
        types.insert(row.key);
    }
    std::set<std::string> changed;
    for (const Change& change : Changes())
        if (change.type != std::string("dirty"))
            changed.insert(change.type);
    EXPECT_EQ(types, changed);
    EXPECT_EQ(FindExchangerType("coil"), nullptr) << "keys compare exactly";
    EXPECT_EQ(FindExchangerType(""), nullptr);
}

TEST(HeatExchangerTypeChangeTest, SecondaryCoefficientDefaultsFollowCoilAndPlates) {
    struct Step {
        int kind;
        double expected;  // W/(m² K), value and default of both coefficients
    };
    const Step steps[] = {{4, 7000.0}, {1, 70.0}, {2, 70.0}, {3, 70.0}, {6, 70.0}, {4, 7000.0}, {6, 7000.0}};
    CHeatExchanger hx("Condenser");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.kind);
        hx.ChangeExchangerType(step.kind);
        for (const char* key : {"HTCSecLiquid", "HTCSecVapor"}) {
            EXPECT_EQ(hx.FindRealVariable(key)->value, step.expected) << key;
            EXPECT_EQ(hx.FindRealVariable(key)->defaultValue, step.expected) << key;
        }
    }
}

}  // namespace
}  // namespace components
