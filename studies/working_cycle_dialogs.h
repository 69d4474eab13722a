#pragma once

// The component dialogs that a working-cycle window opens, as its logic
// reaches them: one entry per dialog, widget-free, so that the logic is
// tested with a recording implementation. The program's implementation
// (app/working_cycle_dialogs.h) runs the real dialogs.
//
// Every entry returns the dialog's result, forms::kIdOk or forms::kIdCancel, and
// edits the objects it is given in place; none adds to or replaces in a list
// unless its Delete says so.

#include <memory>
#include <string>
#include <vector>

#include "forms/dialog_results.h"
#include "framework/comparison_predicates.h"

namespace components {
class CCapillaryTube;
class CCompressor;
class CHeatExchanger;
class CShortTube;
}  // namespace components

namespace cycle {
class CCompressorList;
class CExchangerList;
class CRealCycle;
}  // namespace cycle

namespace studies {

// The roles of ModifyExchanger and of an exchanger's integer "Type".
inline constexpr int kCondenserRole = 0;
inline constexpr int kEvaporatorRole = 1;

// The modes of DefineCompressor.
inline constexpr int kAddCompressor = 0;
inline constexpr int kModifyCompressor = 1;

using TubeSizes = std::vector<framework::DiameterEntry>;

class WorkingCycleDialogs {
public:
    virtual ~WorkingCycleDialogs() = default;

    // Defines a new exchanger in place (the dialog checks its title against
    // the list); Cancel restores the exchanger as it came. The exchanger is
    // not added to the list.
    virtual int DefineExchanger(components::CHeatExchanger& exchanger, cycle::CExchangerList& exchangers,
                                bool parametric, const TubeSizes& tubeSizes) = 0;
    // Edits a copy of a list member in place; Cancel restores the copy. The
    // dialog's Delete removes the member of the copy's name from the list
    // and ends with forms::kIdOk. The two names serve only Delete's checks;
    // role is the exchanger's Type, kept but not used.
    virtual int ModifyExchanger(components::CHeatExchanger& copy, cycle::CExchangerList& exchangers,
                                const std::string& evaporator, const std::string& condenser, int role,
                                bool parametric, const TubeSizes& tubeSizes) = 0;
    // Lists the exchangers. Its Modify puts a new copy of the chosen member
    // into `edited` (which stays empty until then), runs ModifyExchanger's
    // dialog on it and, on OK, stores the chosen member's (old) name in
    // `chosenName` and ends with forms::kIdOk. An OK may come without a copy.
    virtual int ViewModifyExchangers(std::unique_ptr<components::CHeatExchanger>& edited,
                                     cycle::CExchangerList& exchangers, std::string& chosenName, bool parametric,
                                     const std::string& evaporator, const std::string& condenser,
                                     const TubeSizes& tubeSizes) = 0;
    // Edits the compressor in place (kAddCompressor or kModifyCompressor);
    // the compressor is not added to the list. In modify mode the dialog's
    // Delete removes the member of the compressor's name and ends with
    // forms::kIdCancel.
    virtual int DefineCompressor(components::CCompressor& compressor, cycle::CCompressorList& compressors,
                                 bool parametric, const std::string& refrigerant, int mode) = 0;
    // Edit the cycle's own tubes in place.
    virtual int DefineCapillaryTube(components::CCapillaryTube& tube, bool parametric) = 0;
    virtual int DefineShortTube(components::CShortTube& tube, bool parametric) = 0;
    // Edits the cycle's accessory variables, pipes, liquid-to-suction
    // exchanger and four-way valve in place.
    virtual int DefineAccessories(cycle::CRealCycle& cycle, bool parametric) = 0;
};

}  // namespace studies
