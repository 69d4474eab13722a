/*
 * Connects the study windows to the real component dialogs. Each call builds a dialog on the
 * stack, forwards its arguments to the dialog's Define or Modify and returns that call's number
 * unchanged. The dialog is destroyed when the call returns, so nothing it holds carries over to
 * the next one. A free function does the same for the micro-channel exchanger of the stand-alone
 * window.
 */
#pragma once

// The component dialogs of the working-cycle and stand-alone exchanger
// windows as the program runs them, in the one target that knows every
// dialog.

#include "components/capillary_tube.h"
#include "components/short_tube.h"
#include "dialogs/compressor/ui/accessories_dialog.h"
#include "dialogs/compressor/ui/capillary_dialog.h"
#include "dialogs/compressor/ui/compressor_def_dlg.h"
#include "dialogs/compressor/ui/short_tube_dialog.h"
#include "dialogs/exchangers/ui/corvex_exchanger_dlg.h"
#include "dialogs/exchangers/ui/heat_exchanger_dlg.h"
#include "dialogs/exchangers/ui/view_modify_exch_dlg.h"
#include "studies/stand_alone_corvex_logic.h"
#include "studies/working_cycle_dialogs.h"

namespace calyx {

// Has no fields, so one instance can serve several windows and needs no reset between calls.
class ProgramWorkingCycleDialogs : public studies::WorkingCycleDialogs {
public:
    // The dialog receives the address of the caller's exchanger, not a copy, so whatever it writes
    // there is in the caller's object at once.
    int DefineExchanger(components::CHeatExchanger& exchanger, cycle::CExchangerList& exchangers, bool parametric,
                        const studies::TubeSizes& tubeSizes) override {
        exchangers::CHeatExchangerDlg dialog;
        return dialog.Define(&exchanger, exchangers, parametric, tubeSizes);
    }
    int ModifyExchanger(components::CHeatExchanger& copy, cycle::CExchangerList& exchangers,
                        const std::string& evaporator, const std::string& condenser, int role, bool parametric,
                        const studies::TubeSizes& tubeSizes) override {
        // The dialog may rename them for its type dialog; the view reads its own.
        std::string evaporatorName = evaporator, condenserName = condenser;
        exchangers::CHeatExchangerDlg dialog;
        return dialog.Modify(&copy, exchangers, &evaporatorName, &condenserName, role, parametric, tubeSizes);
    }
    int ViewModifyExchangers(std::unique_ptr<components::CHeatExchanger>& edited,
                             cycle::CExchangerList& exchangers, std::string& chosenName, bool parametric,
                             const std::string& evaporator, const std::string& condenser,
                             const studies::TubeSizes& tubeSizes) override {
        // Copies again, so a change to these two names ends with the call. The chosen name is
        // passed by its own address and the edited exchanger by reference to its owner, so changes
        // to those do reach the caller.
        std::string evaporatorName = evaporator, condenserName = condenser;
        exchangers::CViewModifyExchDlg dialog;
        return dialog.Define(edited, &exchangers, &chosenName, parametric, &evaporatorName, &condenserName, &tubeSizes);
    }
    int DefineCompressor(components::CCompressor& compressor, cycle::CCompressorList& compressors,
                         bool parametric, const std::string& refrigerant, int mode) override {
        compressor::CCompressorDefDlg dialog;
        return dialog.Define(&compressor, &compressors, parametric, refrigerant, mode);
    }
    int DefineCapillaryTube(components::CCapillaryTube& tube, bool parametric) override {
        compressor::CCapillaryDialog dialog;
        return dialog.Define(&tube, parametric);
    }
    int DefineShortTube(components::CShortTube& tube, bool parametric) override {
        compressor::CShortTubeDialog dialog;
        return dialog.Define(&tube, parametric);
    }
    int DefineAccessories(cycle::CRealCycle& cycle, bool parametric) override {
        compressor::CAccesoriesDefDlg dialog;
        // This dialog takes the flag as a number, 1 for parametric and 0 otherwise.
        return dialog.Define(&cycle, parametric ? 1 : 0);
    }
};

// The micro-channel exchanger dialog's Define for the stand-alone window.
inline int ProgramCorvexExchangerDefine(components::CHeatExchanger& exchanger, int hint, bool parametric) {
    // The hint is forwarded without being looked at; its meaning is settled between the caller and
    // the dialog.
    exchangers::CCorvexExchangerDlg dialog;
    return dialog.Define(&exchanger, hint, nullptr, nullptr, parametric);
}

}  // namespace calyx
