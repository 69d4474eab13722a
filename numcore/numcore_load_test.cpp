// Loads the built library the way the desktop program does: by absolute
// path, resolving the routines by name.
#include "numcore/numcore.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(NumcoreLibrary, LoadsByAbsolutePathAndExportsTheThreeRoutines) {
    void* handle = dlopen(NUMCORE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    const auto fitFn = reinterpret_cast<numcore_csplakm_fn>(dlsym(handle, "csplakm"));
    const auto valueFn = reinterpret_cast<numcore_csplval_fn>(dlsym(handle, "csplval"));
    const auto derivativeFn = reinterpret_cast<numcore_csplder_fn>(dlsym(handle, "csplder"));
    ASSERT_NE(fitFn, nullptr);
    ASSERT_NE(valueFn, nullptr);
    ASSERT_NE(derivativeFn, nullptr);

    const std::vector<double> x = {3.0, 1.0, 2.0};
    const std::vector<double> y = {9.0, 1.0, 4.0};
    std::vector<double> breakpoints(3, 0.0), coefficients(12, 0.0);
    int status = -1;
    fitFn(3, x.data(), y.data(), breakpoints.data(), coefficients.data(), &status);
    EXPECT_EQ(status, 0);
    // Three equally spaced points of x^2 give x^2 back.
    EXPECT_NEAR(valueFn(2.5, 2, breakpoints.data(), coefficients.data()), 6.25, 1e-13);
    EXPECT_NEAR(derivativeFn(1, 2.5, 2, breakpoints.data(), coefficients.data()), 5.0, 1e-13);

    EXPECT_EQ(dlclose(handle), 0);
}

}  // namespace
