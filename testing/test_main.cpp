#include <gtest/gtest.h>

#include "testing/environment_locale.h"
#include "testing/skipped_run.h"

int main(int argc, char** argv) {
    // The C++ global locale stays classic; the C locale follows the
    // environment like a desktop program's does once Qt has started.
    if (!calyx::testing::AdoptEnvironmentLocale())
        return 2;
    ::testing::InitGoogleTest(&argc, argv);
    return calyx::testing::ExitCodeOfRun(RUN_ALL_TESTS());
}
