// One of two test files, with isolation_probe_second_test.cpp, that give their
// helpers the same names in each way of opening an anonymous namespace that
// the build names after the file. Each helper takes the argument the other
// file's overload would match better: were the two files' namespaces one, the
// later file's calls would reach the earlier file's helpers and see their value.
// The file also switches on and defines what the second must not see, in the
// ways a preprocessor line can be written.
#include "isolation_probe.h"

#include <gtest/gtest.h>

// clang-format off
namespace calyx::testing { namespace {
// clang-format on

int sameLineValue(int) { return kFirstProbeValue; }

TEST(IsolationProbeFirstTest, AnonymousNamespaceOnTheLineOfANamedOne) {
    EXPECT_EQ(sameLineValue(1L), kFirstProbeValue);
}

}  // namespace
}  // namespace calyx::testing

namespace /* written with a comment */ {

int commentedValue(int) { return calyx::testing::kFirstProbeValue; }

TEST(IsolationProbeFirstTest, AnonymousNamespaceWithAComment) {
    EXPECT_EQ(commentedValue(1L), calyx::testing::kFirstProbeValue);
}

}  // namespace

// clang-format off
namespace
{
// clang-format on

int nextLineValue(int) { return calyx::testing::kFirstProbeValue; }

TEST(IsolationProbeFirstTest, AnonymousNamespaceBraceOnTheNextLine) {
    EXPECT_EQ(nextLineValue(1L), calyx::testing::kFirstProbeValue);
}

}  // namespace

// clang-format off
#pragma pack(push, 1)
%:define CALYX_PROBE_DIGRAPH_DEFINED 1
#/**/define CALYX_PROBE_COMMENT_DEFINED 1
#define CALYX_PROBE_SKIPPED_UNDEF 1
#if 0
#undef CALYX_PROBE_SKIPPED_UNDEF
#endif
#undef NDEBUG
namespace {
    // clang-format on

    struct PackedInFirst {
        char c;
        int i;
    };

    TEST(IsolationProbeFirstTest, ItsOwnPackingAndMacrosHoldWithinIt) {
        EXPECT_EQ(sizeof(PackedInFirst), 1 + sizeof(int));
        EXPECT_EQ(CALYX_PROBE_DIGRAPH_DEFINED + CALYX_PROBE_COMMENT_DEFINED + CALYX_PROBE_SKIPPED_UNDEF, 3);
    }

}  // namespace
