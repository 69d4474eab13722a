// One of two test files, with isolation_probe_first_test.cpp, that give their
// helpers the same names in each way of opening an anonymous namespace that
// the build names after the file. Each helper takes the argument the other
// file's overload would match better: were the two files' namespaces one, the
// later file's calls would reach the earlier file's helpers and see their value.
#include "isolation_probe.h"

#include <gtest/gtest.h>

// clang-format off
namespace calyx::testing { namespace {
// clang-format on

int sameLineValue(long) { return kSecondProbeValue; }

TEST(IsolationProbeSecondTest, AnonymousNamespaceOnTheLineOfANamedOne) {
    EXPECT_EQ(sameLineValue(1), kSecondProbeValue);
}

}  // namespace
}  // namespace calyx::testing

namespace /* written with a comment */ {

int commentedValue(long) { return calyx::testing::kSecondProbeValue; }

TEST(IsolationProbeSecondTest, AnonymousNamespaceWithAComment) {
    EXPECT_EQ(commentedValue(1), calyx::testing::kSecondProbeValue);
}

}  // namespace

// clang-format off
namespace
{
// clang-format on

int nextLineValue(long) { return calyx::testing::kSecondProbeValue; }

TEST(IsolationProbeSecondTest, AnonymousNamespaceBraceOnTheNextLine) {
    EXPECT_EQ(nextLineValue(1), calyx::testing::kSecondProbeValue);
}

}  // namespace

namespace {

struct NaturallyAligned {
    char c;
    int i;
};

TEST(IsolationProbeSecondTest, NothingTheFirstFileSwitchedOnOrDefinedReachesIt) {
    EXPECT_EQ(sizeof(NaturallyAligned), 2 * sizeof(int)) << "the first file's packing reached this one";
#if defined(CALYX_PROBE_DIGRAPH_DEFINED) || defined(CALYX_PROBE_COMMENT_DEFINED) || \
    defined(CALYX_PROBE_SKIPPED_UNDEF)
    ADD_FAILURE() << "a macro the first file defined reached this one";
#endif
}

}  // namespace
