#pragma once

// How a test program tells ctest that it skipped: a check registered with
// SKIP_RETURN_CODE gives the code in CALYX_SKIPPED_RUN_EXIT_CODE of the
// program's environment, and the program ends with it when every test it
// ran skipped and none failed. A failure ends with the run's own code, so
// that it never passes as a skip.

#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

namespace calyx::testing {

// The exit code of a run whose RUN_ALL_TESTS gave `result`.
inline int ExitCodeOfRun(int result) {
    const char* code = std::getenv("CALYX_SKIPPED_RUN_EXIT_CODE");
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (result != 0 || code == nullptr || std::string_view(code).empty() || run.skipped_test_count() == 0 ||
        run.successful_test_count() > 0 || run.failed_test_count() > 0)
        return result;
    return std::atoi(code);
}

}  // namespace calyx::testing
