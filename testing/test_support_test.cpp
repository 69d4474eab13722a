// The shared helpers of the tests: the guard puts a global back however the
// test ends, the temporary folder goes with everything in it and gives the
// current folder back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "testing/row_name.h"
#include "testing/scoped_value.h"
#include "testing/temp_folder.h"

namespace {

std::string g_title = "Calyx";

TEST(TestSupportTest, ScopedValuePutsTheOldValueBack) {
    {
        const calyx::testing::ScopedValue<std::string> title(g_title, "Other");
        EXPECT_EQ(g_title, "Other");
    }
    EXPECT_EQ(g_title, "Calyx");
    // A test that stops at a failed assertion leaves its scope early.
    const auto stopsEarly = [] {
        const calyx::testing::ScopedValue keep(g_title);
        g_title = "Changed";
        return;
    };
    stopsEarly();
    EXPECT_EQ(g_title, "Calyx");
}

TEST(TestSupportTest, TempFolderIsFreshAndGoesWithItsContents) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::path path;
    {
        calyx::testing::TempFolder folder("support");
        path = folder.path();
        EXPECT_TRUE(std::filesystem::is_empty(path));
        EXPECT_NE(path, calyx::testing::TempFolder("support").path());
        std::filesystem::create_directory(path / "bin");
        std::ofstream(folder.file("bin/file.txt")) << "x";
        folder.Enter("bin");
        EXPECT_EQ(std::filesystem::current_path(), path / "bin");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST(TestSupportTest, RowNamesAreUpperCamelCaseLettersAndDigits) {
    EXPECT_EQ(calyx::testing::RowName("a single-case study opens with Case 1, no row"),
              "ASingleCaseStudyOpensWithCase1NoRow");
    EXPECT_EQ(calyx::testing::RowName("condenser outlet 1: liquid receiver \xB0"
                                      "C"),
              "CondenserOutlet1LiquidReceiverC");
}

}  // namespace
