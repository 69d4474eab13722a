/*
 * Lets code that knows just the ExchangerDialogFactory interface open the concrete dialogs, whose
 * classes are not named in this header. A caller gets the shared object from
 * ProgramExchangerDialogFactory() and calls the method for its exchanger type, which returns the
 * dialog's int result.
 */
#pragma once

// The program's ExchangerDialogFactory: each exchanger type's dialog and the
// secondary-fluid dialog, run through the dialog runner.

#include "dialogs/exchangers/heat_exchanger_logic.h"

namespace exchangers {

class ProgramExchangerDialogs : public ExchangerDialogFactory {
public:
    int ConstTemp(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                  std::string* condenserName, bool parametric) override;
    // The signature must match the base class exactly, list of diameter entries included, or
    // override fails to compile.
    int Coil(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
             std::string* condenserName, bool parametric, const std::vector<framework::DiameterEntry>& sizes) override;
    int Corvex(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
               std::string* condenserName, bool parametric) override;
    int CoilDrv(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                std::string* condenserName, bool parametric) override;
    int TotArea(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                std::string* condenserName, bool parametric) override;
    int Plates(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
               std::string* condenserName, bool parametric) override;
    // The last three parameters are non-const references, so the dialog can change the caller's
    // values.
    int FluidData(const framework::CComponent& fluid, double& concentration, double& freezingTemperature,
                  int& temperatureOrConcentration) override;
};

// The one the program's definition dialogs use.
ProgramExchangerDialogs& ProgramExchangerDialogFactory();

}  // namespace exchangers
