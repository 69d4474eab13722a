// Exchangers and compressors moved away from their defaults, lists of reals
// included, for the checks of component_file_checks.h.
#pragma once

#include <initializer_list>

#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "fuzz/component_file_checks.h"

namespace fuzz {

inline void moveExchangerAway(components::CHeatExchanger& hx) {
    moveAwayFromDefaults(hx);
    for (framework::CRealArrayVariable* list : hx.ListsInArchiveOrder())
        list->values = {0.75, 1.5};
}

inline void moveCompressorAway(components::CCompressor& c) {
    moveAwayFromDefaults(c);
    for (framework::CRealArrayVariable* list : std::initializer_list<framework::CRealArrayVariable*>{
             c.CompPressureRatio1.get(), c.CompPressureRatio2.get(), c.VolPressureRatio1.get(),
             c.VolPressureRatio2.get(), c.CompressorPoly.get(), c.VolumetricPoly.get(), c.CompressorARI.get(),
             c.VolumetricARI.get()})
        list->values = {0.75, 1.5};
}

}  // namespace fuzz
