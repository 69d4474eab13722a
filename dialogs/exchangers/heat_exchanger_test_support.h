#pragma once

// What the tests of the heat-exchanger definition dialog share: the program's
// configuration with every exchanger type switched on, the staged unit
// systems, a factory of nested dialogs that records each call, lets the
// test edit the exchanger and returns the scripted result, and the places
// the micro-channel dialog is opened from.

#include <functional>
#include <string>
#include <vector>

#include "components/heat_exchanger.h"
#include "dialogs/exchangers/heat_exchanger_logic.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "framework/context.h"
#include "framework/settings_files.h"
#include "framework/unit_systems.h"

namespace exchangers::testing {

// Where the micro-channel dialog is opened from: the working cycle's
// definition dialog (hint 2) or the stand-alone study (hint Type + 4), as
// condenser (Type 0) or evaporator.
struct CorvexOpening {
    const char* name;
    int type;
    int hint;
};
inline constexpr CorvexOpening kCorvexOpenings[] = {
    {"working-cycle condenser", 0, 2},
    {"working-cycle evaporator", 1, 2},
    {"stand-alone condenser", 0, 4},
    {"stand-alone evaporator", 1, 5},
};

inline framework::CConfiguration EveryExchangerType() {
    framework::CConfiguration configuration;
    configuration.PROGRAMTITLE = "Calyx";
    configuration.SHOWCONSTANTTEMP = configuration.SHOWTOTALAREA = configuration.CORVEXDRAVEL = 1;
    configuration.COILNORMAL = configuration.COILDRAVEL = configuration.SHOWPLATES = 1;
    return configuration;
}

// The staged unit systems with the system of that index current (0
// International, 1 Imperial).
inline framework::CUnitSystems StagedUnitSystem(int system) {
    framework::CUnitSystems units = fluids::testing::StagedSiUnits();
    units.SetCurrentSystem(system);
    return units;
}

class RecordingExchangerDialogs : public ExchangerDialogFactory {
public:
    struct Call {
        std::string dialog;
        int hint = -1;
        std::string evaporator;  // "(null)" for a null name
        std::string condenser;
        bool parametric = false;
        std::size_t sizes = 0;
    };

    int ConstTemp(components::CHeatExchanger& exchanger, int hint, std::string* evaporator, std::string* condenser,
                  bool parametric) override {
        return Record("ConstTemp", exchanger, hint, evaporator, condenser, parametric, 0);
    }
    int Coil(components::CHeatExchanger& exchanger, int hint, std::string* evaporator, std::string* condenser,
             bool parametric, const std::vector<framework::DiameterEntry>& sizes) override {
        return Record("Coil", exchanger, hint, evaporator, condenser, parametric, sizes.size());
    }
    int Corvex(components::CHeatExchanger& exchanger, int hint, std::string* evaporator, std::string* condenser,
               bool parametric) override {
        return Record("Corvex", exchanger, hint, evaporator, condenser, parametric, 0);
    }
    int CoilDrv(components::CHeatExchanger& exchanger, int hint, std::string* evaporator, std::string* condenser,
                bool parametric) override {
        return Record("CoilDrv", exchanger, hint, evaporator, condenser, parametric, 0);
    }
    int TotArea(components::CHeatExchanger& exchanger, int hint, std::string* evaporator, std::string* condenser,
                bool parametric) override {
        return Record("TotArea", exchanger, hint, evaporator, condenser, parametric, 0);
    }
    int Plates(components::CHeatExchanger& exchanger, int hint, std::string* evaporator, std::string* condenser,
               bool parametric) override {
        return Record("Plates", exchanger, hint, evaporator, condenser, parametric, 0);
    }
    int FluidData(const framework::CComponent& fluid, double& concentration, double& freezingTemperature,
                  int& given) override {
        calls.push_back({"FluidData " + fluid.GetName(), -1, "", "", false, 0});
        fluidShown = {concentration, freezingTemperature, double(given)};
        if (fluidDialog)
            return fluidDialog(fluid, concentration, freezingTemperature, given);
        if (fluidResult == 1) {
            concentration = fluidAnswer[0];
            freezingTemperature = fluidAnswer[1];
            given = int(fluidAnswer[2]);
        }
        return fluidResult;
    }

    // The type dialogs' result and edit.
    int result = 2;
    std::function<void(components::CHeatExchanger&)> edit;
    // The fluid-data dialog's result and, when 1, its values (concentration,
    // freezing temperature, which is given); the values it was shown.
    int fluidResult = 2;
    std::vector<double> fluidAnswer = {0, 0, 0};
    std::vector<double> fluidShown;
    // When set, the fluid-data dialog itself, in place of the result and
    // values above.
    std::function<int(const framework::CComponent&, double&, double&, int&)> fluidDialog;
    std::vector<Call> calls;

private:
    int Record(const char* dialog, components::CHeatExchanger& exchanger, int hint, std::string* evaporator,
               std::string* condenser, bool parametric, std::size_t sizes) {
        calls.push_back({dialog, hint, evaporator != nullptr ? *evaporator : "(null)",
                         condenser != nullptr ? *condenser : "(null)", parametric, sizes});
        if (edit)
            edit(exchanger);
        return result;
    }
};

}  // namespace exchangers::testing
