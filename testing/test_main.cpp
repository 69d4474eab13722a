#include <gtest/gtest.h>

#include "testing/environment_locale.h"

int main(int argc, char** argv) {
    // The C++ global locale stays classic; the C locale follows the
    // environment like a desktop program's does once Qt has started.
    if (!calyx::testing::AdoptEnvironmentLocale())
        return 2;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
