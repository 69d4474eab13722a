#include <clocale>
#include <locale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // The C++ global locale stays classic; the C locale follows the
    // environment like a desktop program's does once Qt has started.
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
