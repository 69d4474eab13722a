// A test program for the check of skipped runs' exit codes
// (skipped_run_exit.cmake): a test that skips, one that passes, one that
// fails. The check picks among them with --gtest_filter.
#include <gtest/gtest.h>

namespace {

TEST(SkippedRunProbe, Skips) { GTEST_SKIP() << "skipped on purpose"; }

TEST(SkippedRunProbe, Passes) { SUCCEED(); }

TEST(SkippedRunProbe, Fails) { ADD_FAILURE() << "failed on purpose"; }

}  // namespace
