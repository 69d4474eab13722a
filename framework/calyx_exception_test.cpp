/*
 * Checks that exceptions carry their text and code to a handler for the base class, and that a
 * file exception closes its stream once, however many copies or Close calls there are. Closes are
 * counted in g_closes by the close callback of a custom stream, so a test that reads the counter
 * resets it first.
 */
#include "framework/calyx_exception.h"

#include <cstdio>
#include <cstring>

#include <gtest/gtest.h>

namespace framework {
namespace {

// A stream whose close is counted, to see that a file exception closes the
// stream it took over exactly once.
int g_closes = 0;

std::FILE* CountingStream() {
    cookie_io_functions_t io{};
    // The callback must be a plain function pointer, so the lambda captures nothing and counts in
    // a global.
    io.close = [](void*) {
        ++g_closes;
        return 0;
    };
    return fopencookie(nullptr, "r", io);
}

TEST(CalyxExceptionTest, CarriesMessageAndCode) {
    try {
        throw CCalyxException("The old version of this component cannot be loaded.", kCodeLoadFailed);
    } catch (const CCalyxException& e) {
        EXPECT_EQ(e.GetMessage(), "The old version of this component cannot be loaded.");
        EXPECT_EQ(e.GetCode(), 1);
        EXPECT_STREQ(e.what(), "The old version of this component cannot be loaded.");
    }
}

TEST(CalyxExceptionTest, FileFormIsCaughtAsBaseWithCodeZero) {
    g_closes = 0;
    bool caught = false;
    try {
        throw CCalyxFileException("Suddenly EOF. Cannot read anything else.", CountingStream());
    } catch (const CCalyxException& e) {
        caught = true;
        EXPECT_EQ(e.GetMessage(), "Suddenly EOF. Cannot read anything else.");
        EXPECT_EQ(e.GetCode(), 0);
    }
    EXPECT_TRUE(caught);
    EXPECT_EQ(g_closes, 1) << "the handler's end closes the stream";
}

TEST(CalyxExceptionTest, CloseThenDestroyClosesOnce) {
    g_closes = 0;
    {
        CCalyxFileException e("Temporary File too long.", CountingStream());
        ASSERT_NE(e.GetFile(), nullptr);
        CCalyxFileException copy = e;  // what the exception machinery may do
        e.Close();
        EXPECT_EQ(g_closes, 1);
        EXPECT_EQ(e.GetFile(), nullptr);
        EXPECT_EQ(copy.GetFile(), nullptr) << "copies share the stream";
        // The shared stream is already null here, so neither this call nor the destruction of both
        // objects raises the count above 1.
        copy.Close();
    }
    EXPECT_EQ(g_closes, 1);
}

TEST(CalyxExceptionTest, NullStreamClosesWithoutEffect) {
    g_closes = 0;
    {
        // A null stream must never reach fclose, whose behaviour on null is undefined.
        CCalyxFileException e("Cannot open Temporary File", nullptr);
        e.Close();
        e.Close();
        EXPECT_EQ(e.GetFile(), nullptr);
    }
    EXPECT_EQ(g_closes, 0);
}

}  // namespace
}  // namespace framework
