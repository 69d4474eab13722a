// Study documents moved away from their defaults, their members, lists and
// stored results included, for the checks of component_file_checks.h: a
// refused load that wrote back a default, emptied a list or dropped the
// results shows.
#pragma once

#include <initializer_list>

#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "framework/results_test_support.h"
#include "fuzz/moved_components.h"
#include "studies/real_cycle.h"
#include "studies/stand_alone_corvex.h"
#include "studies/theoretical_cycle.h"

namespace fuzz {

inline void moveCycleAway(studies::CRealCycle& cycle) {
    moveAwayFromDefaults(cycle);
    for (framework::CComponent* member :
         std::initializer_list<framework::CComponent*>{cycle.GetDischargePipe(), cycle.GetLiquidPipe(),
                                                       cycle.GetSuctionPipe(), cycle.GetCapillaryTube(),
                                                       cycle.GetShortTube(), cycle.GetLiquidSuction(),
                                                       cycle.GetFourWayValve()})
        moveAwayFromDefaults(*member);
    components::CHeatExchanger exchanger("Exchanger");
    moveExchangerAway(exchanger);
    cycle.GetExchangers()->AddCopy(exchanger);
    components::CCompressor compressor("Compressor");
    moveCompressorAway(compressor);
    cycle.GetCompressors()->AddCopy(compressor);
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
