#include "fluids/ui/database_loader.h"

#include <QCoreApplication>
#include <memory>

#include "fluids/ui/fluid_load_wait_window.h"

namespace fluids {

DatabaseFluidLoader::DatabaseFluidLoader(std::chrono::milliseconds otherCopyLimit,
                                         std::chrono::milliseconds limitesLimit)
    : m_otherCopyLimit(otherCopyLimit), m_limitesLimit(limitesLimit) {}

// The start-up has made binFolder the current folder; the database works
// there, as the programs it starts do. The window goes with the load, before
// the start-up shows a failure.
int DatabaseFluidLoader::LoadFluids(const std::filesystem::path& binFolder) {
    std::unique_ptr<FluidLoadWaitWindow> window;
    FluidLoadWaits waits;
    waits.otherCopyLimit = m_otherCopyLimit;
    waits.limitesLimit = m_limitesLimit;
    waits.waiting = [&](FluidLoadWaits::For what, std::chrono::milliseconds waited,
                        std::chrono::milliseconds limit) {
        if (waited >= kFluidLoadWaitShownAfter) {
            if (!window)
                window = std::make_unique<FluidLoadWaitWindow>(binFolder);
            window->ShowWait(what, waited, limit);
        }
        QCoreApplication::processEvents();
    };
    return theRefrigerantDatabase.LoadFluids(waits);
}

}  // namespace fluids
