#pragma once

// What the helpers of the two isolation probes return
// (isolation_probe_first_test.cpp, isolation_probe_second_test.cpp). Included
// by its bare name: the copy of a test file that the build compiles must
// still find the files beside the test file.

namespace calyx::testing {

inline constexpr int kFirstProbeValue = 20;
inline constexpr int kSecondProbeValue = 200;

}  // namespace calyx::testing
