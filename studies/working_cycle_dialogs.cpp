/*
 * Answers every request for a component dialog with a plain message and a cancel. Each entry
 * passes its subject to ShowDialogNotAvailable and returns that result, leaving the objects it was
 * given untouched, so a caller that acts only on OK keeps its cycle and lists as they were.
 */
#include "studies/working_cycle_dialogs.h"

#include "framework/messages.h"

namespace studies {

// The argument is the start of the sentence: "The short tube definition" is shown as "The short
// tube definition is not available yet."
int ShowDialogNotAvailable(const std::string& dialog) {
    framework::ShowPlainMessage(dialog + " is not available yet.");
    return kDialogCancel;
}

int StandInWorkingCycleDialogs::DefineExchanger(components::CHeatExchanger&, CExchangerList&, bool,
                                                const TubeSizes&) {
    return ShowDialogNotAvailable("The heat exchanger definition");
}

int StandInWorkingCycleDialogs::ModifyExchanger(components::CHeatExchanger&, CExchangerList&, const std::string&,
                                                const std::string&, int, bool, const TubeSizes&) {
    return ShowDialogNotAvailable("The heat exchanger definition");
}

// The copy pointer and the chosen name stay as the caller passed them, so the caller must look at
// the result before using either.
int StandInWorkingCycleDialogs::ViewModifyExchangers(std::unique_ptr<components::CHeatExchanger>&,
                                                     CExchangerList&, std::string&, bool, const std::string&,
                                                     const std::string&, const TubeSizes&) {
    return ShowDialogNotAvailable("The heat exchanger list");
}

int StandInWorkingCycleDialogs::DefineCompressor(components::CCompressor&, CCompressorList&, bool,
                                                 const std::string&, int) {
    return ShowDialogNotAvailable("The compressor definition");
}

int StandInWorkingCycleDialogs::DefineCapillaryTube(components::CCapillaryTube&, bool) {
    return ShowDialogNotAvailable("The capillary tube definition");
}

int StandInWorkingCycleDialogs::DefineShortTube(components::CShortTube&, bool) {
    return ShowDialogNotAvailable("The short tube definition");
}

int StandInWorkingCycleDialogs::DefineAccessories(CRealCycle&, bool) {
    return ShowDialogNotAvailable("The accessories definition");
}

}  // namespace studies
