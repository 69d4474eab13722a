// A stand-alone exchanger document (".shf"), opened as a window opens it and
// read as a record: refused with the study unchanged, or loaded (perhaps
// without its results) into a study whose own document loads again as
// itself.
#include <memory>

#include "fuzz/component_file_checks.h"
#include "fuzz/moved_studies.h"
#include "studies/stand_alone_corvex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const fuzz::Route route : {fuzz::Route::file, fuzz::Route::archive})
        fuzz::checkLoad(fuzz::bytes(data, size), route, [] { return std::make_unique<studies::CStandAloneCorvex>(); },
                        fuzz::moveStandAloneAway);
    return 0;
}
