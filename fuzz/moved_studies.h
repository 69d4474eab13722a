// Study documents moved away from their defaults, their members, lists and
// stored results included, for the checks of component_file_checks.h: a
// refused load that wrote back a default, emptied a list or dropped the
// results shows.
#pragma once

#include <initializer_list>
#include <memory>

#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "cycle/real_cycle.h"
#include "framework/results_test_support.h"
#include "fuzz/moved_components.h"
#include "studies/stand_alone_corvex.h"
#include "studies/theoretical_cycle.h"

namespace fuzz {

inline void moveCycleAway(cycle::CRealCycle& cycle) {
    moveAwayFromDefaults(cycle);
    for (framework::CComponent* member :
         std::initializer_list<framework::CComponent*>{cycle.GetDischargePipe(), cycle.GetLiquidPipe(),
                                                       cycle.GetSuctionPipe(), cycle.GetCapillaryTube(),
                                                       cycle.GetShortTube(), cycle.GetLiquidSuction(),
                                                       cycle.GetFourWayValve()})
        moveAwayFromDefaults(*member);
    // Built once: an exchanger's construction is most of a cycle's.
    static const auto exchanger = [] {
        auto hx = std::make_unique<components::CHeatExchanger>("Exchanger");
        moveExchangerAway(*hx);
        return hx;
    }();
    static const auto compressor = [] {
        auto c = std::make_unique<components::CCompressor>("Compressor");
        moveCompressorAway(*c);
        return c;
    }();
    cycle.GetExchangers()->AddCopy(*exchanger);
    cycle.GetCompressors()->AddCopy(*compressor);
    cycle.SetResults(framework::testing::TwoCaseResults("RealCycle"));
}

inline void moveStandAloneAway(studies::CStandAloneCorvex& study) {
    moveAwayFromDefaults(study);
    moveExchangerAway(*study.GetExchanger());
    study.SetResults(framework::testing::TwoCaseResults("StandAlone"));
}

inline void moveTheoreticalAway(studies::CTheoreticalCycle& study) {
    moveAwayFromDefaults(study);
    study.SetResults(framework::testing::TwoCaseResults("TheoreticalCycle"));
}

}  // namespace fuzz
