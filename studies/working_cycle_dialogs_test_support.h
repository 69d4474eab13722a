/*
 * Lets a test play the user of the component dialogs. The test sets the hooks and the result, runs
 * the window's logic, then reads the calls in the order they came. All entries share one log and
 * one result, and an entry without a hook simply returns that result.
 */
#pragma once

// A WorkingCycleDialogs for the tests of the working-cycle window: each entry
// records its call, runs the test's edit of the objects it was given
// (rename, change Type, delete from the list) and returns the scripted
// result.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "cycle/real_cycle.h"
#include "studies/working_cycle_dialogs.h"

namespace studies::testing {

using components::CCompressor;
using components::CHeatExchanger;

// The component dialogs: each records its call and runs the test's edit,
// then returns the scripted result.
class RecordingDialogs : public WorkingCycleDialogs {
public:
    int DefineExchanger(CHeatExchanger& exchanger, cycle::CExchangerList&, bool parametric,
                        const TubeSizes& tubeSizes) override {
        calls.push_back("DefineExchanger");
        // Only this entry keeps the parametric flag and the number of tube sizes; the others
        // ignore them, so both fields tell of the last DefineExchanger call.
        lastParametric = parametric;
        tubeRows = tubeSizes.size();
        // Calling an empty std::function throws, so a hook that the test left unset is skipped.
        if (defineExchanger)
            defineExchanger(exchanger);
        return result;
    }
    int ModifyExchanger(CHeatExchanger& copy, cycle::CExchangerList& exchangers, const std::string& evaporator,
                        const std::string& condenser, int role, bool, const TubeSizes&) override {
        // Logged before the hook runs, so a rename there does not change the entry. A copy "C1"
        // with evaporator "E1", condenser "C1" and role 0 gives "ModifyExchanger C1 E1/C1 0".
        calls.push_back("ModifyExchanger " + copy.GetName() + " " + evaporator + "/" + condenser + " " +
                        std::to_string(role));
        if (modifyExchanger)
            modifyExchanger(copy, exchangers);
        return result;
    }
    int ViewModifyExchangers(std::unique_ptr<CHeatExchanger>& edited, cycle::CExchangerList& exchangers,
                             std::string& chosen, bool, const std::string&, const std::string&,
                             const TubeSizes&) override {
        calls.push_back("ViewModifyExchangers");
        // Without a hook the pointer and the name stay as they came, which with the default result
        // plays an OK that brings no copy.
        if (viewModify)
            viewModify(edited, exchangers, chosen);
        return result;
    }
    int DefineCompressor(CCompressor& compressor, cycle::CCompressorList& compressors, bool,
                         const std::string& refrigerant, int mode) override {
        // The mode is logged as its number: refrigerant "R22" in kModifyCompressor gives
        // "DefineCompressor R22 1".
        calls.push_back("DefineCompressor " + refrigerant + " " + std::to_string(mode));
        if (defineCompressor)
            defineCompressor(compressor, compressors);
        return result;
    }
    int DefineCapillaryTube(components::CCapillaryTube& tube, bool) override {
        calls.push_back("DefineCapillaryTube");
        if (defineCapillaryTube)
            defineCapillaryTube(tube);
        return result;
    }
    // The one entry without a hook: a test can see the call but not edit the tube.
    int DefineShortTube(components::CShortTube&, bool) override {
        calls.push_back("DefineShortTube");
        return result;
    }
    int DefineAccessories(cycle::CRealCycle& cycle, bool) override {
        calls.push_back("DefineAccessories");
        if (defineAccessories)
            defineAccessories(cycle);
        return result;
    }

    // Read after the hook has run, so a hook may still change the result of its own call. The
    // value then stays for later calls until it is set again.
    int result = forms::kIdOk;
    std::vector<std::string> calls;
    bool lastParametric = false;
    std::size_t tubeRows = 0;
    std::function<void(CHeatExchanger&)> defineExchanger;
    std::function<void(CHeatExchanger&, cycle::CExchangerList&)> modifyExchanger;
    std::function<void(std::unique_ptr<CHeatExchanger>&, cycle::CExchangerList&, std::string&)> viewModify;
    std::function<void(CCompressor&, cycle::CCompressorList&)> defineCompressor;
    std::function<void(cycle::CRealCycle&)> defineAccessories;
    std::function<void(components::CCapillaryTube&)> defineCapillaryTube;
};

}  // namespace studies::testing
