#include <algorithm>
#include <string>
#include <string_view>

#include "components/heat_exchanger.h"
#include "components/heat_exchanger_lookup.h"

namespace components {
namespace {

constexpr std::string_view kCondensationLabel = "Condensation Temperature (Buble)";
constexpr std::string_view kEvaporationLabel = "Evaporation Temperature (Dew)";

// The keys a type admits whatever its options.
constexpr std::string_view kCoilDrvKeys[] = {
    "CoilDravelNumberCirc",      "CoilDravelNumberTubes",    "CoilDravelNumberRows",
    "CoilDravelFinnedLength",    "CoilDravelSpacing",        "CoilDravelHeatTransferRef",
    "CoilDravelHeatTransferAir", "CoilDravelPresureDropRef", "CoilDravelPressureDropAir"};
constexpr std::string_view kCorvexKeys[] = {"CorvexFinSpacing",      "CorvexFinnedLength",
                                            "CorvexHeatTransferRef", "CorvexHeatTransferAir",
                                            "CorvexPressureDropRef", "CorvexPressureDropAir"};
constexpr std::string_view kTotAreaKeys[] = {"TAHeatTransferArea", "TAPressureDrop", "TAEnhancementFactor"};
constexpr std::string_view kPlatesKeys[] = {
    "PlateNumberPlates",       "PlateHPCD",         "PlateVPCD",        "PlatePD", "PlatePP", "PlateHeatTransfRef",
    "PlateHeatTransfSecFluid", "PlatePressDropRef", "PlatePressDropSec"};
constexpr std::string_view kCoilKeys[] = {
    "CoilNumberRows",    "CoilNumberTubes",   "CoilExchangerWidth", "CoilLongitSpacing", "CoilTransSpacing",
    "CoilNumberCirc",    "CoilOuterDiameter", "CoilThickness",      "CoilFinThickness",  "CoilHeatTransfRef",
    "CoilHeatTransfSec", "CoilPressDropRef",  "CoilPressDropSec"};
constexpr std::string_view kConstTempKeys[] = {"CTTemperature", "CTPressureDrop"};
constexpr std::string_view kPortFlagKeys[] = {"PlateRefInPort", "PlateRefDist", "PlateRefOutPort", "PlateSecInPort",
                                              "PlateSecOutPort"};

template <std::size_t N>
bool Among(const std::string_view (&keys)[N], std::string_view key) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

class ActiveRules {
public:
    explicit ActiveRules(const CHeatExchanger& hx) : m_hx(hx) {}

    bool Admits(std::string_view key) const { return AdmitsSecondaryFluid(key) || AdmitsOfType(key); }

private:
    int IntegerValue(std::string_view key) const { return detail::Integer(m_hx, key).value; }
    const std::string& TextValue(std::string_view key) const { return detail::Text(m_hx, key).value; }

    bool AdmitsSecondaryFluid(std::string_view key) const {
        if (key == "SecFluidInletTemperature" || key == "SecFluidPressure")
            return true;
        const bool flowGiven = IntegerValue("OutletFlow") != 0;
        if (key == "SecFluidOutletTemperature")
            return !flowGiven;
        if (key == "SecFluidInletFlow")
            return flowGiven && TextValue("SecFluidFlowInlet") == "FlowRate";
        if (key == "SecFluidInletVelocity")
            return flowGiven && TextValue("SecFluidFlowInlet") == "InletVeloc";
        const bool air = TextValue("SecondaryFluid") == "Air";
        if (key == "SecFluidHumidity")
            return air && IntegerValue("InletAir") == 0;
        if (key == "SecFluidWetBulbTemp")
            return air && IntegerValue("InletAir") != 0;
        return false;
    }

    bool AdmitsOfType(std::string_view key) const {
        const std::string& type = TextValue("ExchangerType");
        if (type == kCoilDrv)
            return Among(kCoilDrvKeys, key);
        if (type == kCorvex)
            return Among(kCorvexKeys, key);
        if (type == kTotArea)
            return Among(kTotAreaKeys, key);
        if (type == kPlates)
            return AdmitsPlates(key);
        if (type == kCoil)
            return AdmitsCoil(key);
        if (type == kConstTemp)
            return Among(kConstTempKeys, key);
        return false;
    }

    bool AdmitsPlates(std::string_view key) const {
        if (Among(kPlatesKeys, key))
            return true;
        if (key == "PlateRefDistDiameter")
            return IntegerValue("PlateRefDist") == 1;
        if (key == "PlatePressureLoss")
            return std::any_of(std::begin(kPortFlagKeys), std::end(kPortFlagKeys),
                               [this](std::string_view flag) { return IntegerValue(flag) == 1; });
        return false;
    }

    bool AdmitsCoil(std::string_view key) const {
        if (Among(kCoilKeys, key))
            return true;
        if (key == "CoilFinPitch")
            return IntegerValue("CoilFinP/D") == 0;
        if (key == "CoilFinDensity")
            return IntegerValue("CoilFinP/D") == 1;
        if (key == "CoilIOPressLosses" || key == "CoilCapTubeDiameter" || key == "CoilCapTubeLength")
            return IntegerValue("CoilCapTubeCheck") == 1;
        return false;
    }

    const CHeatExchanger& m_hx;
};

}  // namespace

void CHeatExchanger::GetActiveVariables(std::vector<framework::VariableEntry>& out) const {
    std::vector<framework::VariableEntry>().swap(out);
    const ActiveRules rules(*this);
    const bool constantTemperature = detail::Text(*this, "ExchangerType").value == kConstTemp;
    for (const framework::VariableEntry& entry : GetIndex()) {
        const std::string& key = entry.variable->key;
        if (!rules.Admits(key))
            continue;
        // Set on the variable itself: its range messages and its engine
        // record name the working mode too.
        if (constantTemperature && key == "CTTemperature")
            entry.variable->SetLabel(
                std::string(detail::Integer(*this, "Type").value == 0 ? kCondensationLabel : kEvaporationLabel));
        out.push_back(entry);
    }
    std::sort(out.begin(), out.end(), [](const framework::VariableEntry& a, const framework::VariableEntry& b) {
        return a.variable->label < b.variable->label;
    });
}

}  // namespace components
