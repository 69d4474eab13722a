// The file of a simple component kind (pipe, tubes, accessories, secondary
// fluid, rating conditions, coil pattern, material, insulation): the first
// byte picks the kind, the rest is the file.
#include <iterator>
#include <memory>

#include "components/capillary_tube.h"
#include "components/coil_pattern.h"
#include "components/four_way_valve.h"
#include "components/liquid_suction_exchanger.h"
#include "components/material.h"
#include "components/pipe.h"
#include "components/rating_conditions.h"
#include "components/secondary_fluid.h"
#include "components/short_tube.h"
#include "fuzz/component_file_checks.h"

namespace {

template <typename Kind>
std::unique_ptr<framework::CComponent> make() {
    return std::make_unique<Kind>("Kind");
}

using Maker = std::unique_ptr<framework::CComponent> (*)();

// In the order of the seeds' first byte.
constexpr Maker kKinds[] = {make<components::CPipe>,
                            make<components::CCapillaryTube>,
                            make<components::CShortTube>,
                            make<components::CFourWayValve>,
                            make<components::CLiquidSuctionExchanger>,
                            make<components::CSecondaryFluid>,
                            make<components::CRatingConditions>,
                            make<components::CCoilPattern>,
                            make<components::CMaterial>,
                            make<components::CInsulation>};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const Maker maker = kKinds[data[0] % std::size(kKinds)];
    fuzz::checkComponentFile(fuzz::bytes(data + 1, size - 1), maker);
    return 0;
}
