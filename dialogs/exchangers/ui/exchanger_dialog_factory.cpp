/*
 * Opens one dialog per call and returns the int that its Define gives. Each dialog is a fresh
 * local object, so nothing kept in it carries over from one opening to the next, and it is
 * destroyed before the caller sees the result. The exchanger, names and other data belong to the
 * caller and must stay alive until Define returns. ProgramExchangerDialogFactory hands out one
 * shared object, which has no data members of its own.
 */
#include "dialogs/exchangers/ui/exchanger_dialog_factory.h"

#include "dialogs/exchangers/ui/coil_dialog.h"
#include "dialogs/exchangers/ui/coil_dravel_dlg.h"
#include "dialogs/exchangers/ui/constant_temp_dlg.h"
#include "dialogs/exchangers/ui/corvex_exchanger_dlg.h"
#include "dialogs/exchangers/ui/plates_dialog.h"
#include "dialogs/exchangers/ui/secondary_fluid_dlg.h"
#include "dialogs/exchangers/ui/tot_area_exchanger_dlg.h"

namespace exchangers {

int ProgramExchangerDialogs::ConstTemp(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                                       std::string* condenserName, bool parametric) {
    CConstantTempDlg dialog;
    return dialog.Define(&exchanger, hint, evaporatorName, condenserName, parametric);
}

int ProgramExchangerDialogs::Coil(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                                  std::string* condenserName, bool parametric,
                                  const std::vector<framework::DiameterEntry>& sizes) {
    CCoilDialog dialog;
    // The coil dialog takes the diameter entries as a further argument, which is why this method's
    // signature differs from those of the other exchanger types.
    return dialog.Define(&exchanger, hint, evaporatorName, condenserName, parametric, sizes);
}

int ProgramExchangerDialogs::Corvex(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                                    std::string* condenserName, bool parametric) {
    CCorvexExchangerDlg dialog;
    return dialog.Define(&exchanger, hint, evaporatorName, condenserName, parametric);
}

int ProgramExchangerDialogs::CoilDrv(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                                     std::string* condenserName, bool parametric) {
    CCoilDravelDlg dialog;
    return dialog.Define(&exchanger, hint, evaporatorName, condenserName, parametric);
}

int ProgramExchangerDialogs::TotArea(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                                     std::string* condenserName, bool parametric) {
    CTotAreaExchangerDlg dialog;
    return dialog.Define(&exchanger, hint, evaporatorName, condenserName, parametric);
}

int ProgramExchangerDialogs::Plates(components::CHeatExchanger& exchanger, int hint, std::string* evaporatorName,
                                    std::string* condenserName, bool parametric) {
    CPlatesDialog dialog;
    return dialog.Define(&exchanger, hint, evaporatorName, condenserName, parametric);
}

int ProgramExchangerDialogs::FluidData(const framework::CComponent& fluid, double& concentration,
                                       double& freezingTemperature, int& temperatureOrConcentration) {
    CSecondaryFluidDlg dialog;
    // This Define takes pointers, so the addresses of the caller's own variables go in. What the
    // dialog writes through them is in place when it returns, with no step here to copy it back.
    return dialog.Define(&fluid, &concentration, &freezingTemperature, &temperatureOrConcentration);
}

ProgramExchangerDialogs& ProgramExchangerDialogFactory() {
    // Built on the first call, once even if several threads make that call together, and kept
    // until the program ends, so a caller may hold on to the reference.
    static ProgramExchangerDialogs dialogs;
    return dialogs;
}

}  // namespace exchangers
