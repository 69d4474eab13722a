// A heat exchanger file, of the current layout or of version 2.15.
#include <memory>

#include "components/heat_exchanger.h"
#include "fuzz/component_file_checks.h"
#include "fuzz/moved_components.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::checkLoad(fuzz::bytes(data, size), fuzz::Route::file,
                    [] { return std::make_unique<components::CHeatExchanger>("Exchanger"); }, fuzz::moveExchangerAway);
    return 0;
}
