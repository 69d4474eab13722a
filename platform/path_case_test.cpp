#include "platform/path_case.h"
#include "testing/temp_folder.h"

#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

class PathCase : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_base / "Fluids_int");
        fs::create_directories(m_base / "conf");
        touch("Fluids_int/R134A.idx");
        touch("Fluids_int/R22.idx");
        touch("summary.bin");
        touch("Summary.Bin");
        touch("SUMMARY.BIN");
        touch("\xC3\x9C.txt");  // U+00DC in UTF-8
    }

    void touch(const std::string& relative) { std::ofstream(m_base / relative) << "x"; }

    calyx::testing::TempFolder m_temp{"path-case"};
    const fs::path m_base = m_temp.path();
};

TEST_F(PathCase, ResolvesAgainstRealEntries) {
    struct Row {
        const char* relative;
        std::optional<const char*> found;  // below the base
    };
    const Row rows[] = {
        {"Fluids_int/R134A.idx", "Fluids_int/R134A.idx"},
        {"FLUIDS_INT\\r134a.idx", "Fluids_int/R134A.idx"},
        {".\\fluids_int\\R134a.IDX", "Fluids_int/R134A.idx"},
        {"fluids_int//./r22.IDX", "Fluids_int/R22.idx"},
        {"/fluids_int/r22.idx", "Fluids_int/R22.idx"},
        {"FLUIDS_INT", "Fluids_int"},
        {"fluids_int/../CONF", "Fluids_int/../conf"},
        {"summary.bin", "summary.bin"},  // exact name wins
        {"Summary.Bin", "Summary.Bin"},
        {"SuMmArY.bIn", "SUMMARY.BIN"},  // else the first in byte order
        {"fluids_int/R134.idx", std::nullopt},
        {"nothere/R22.idx", std::nullopt},
        {"Fluids_int/R22.idx/more", std::nullopt},
        {"\xC3\xBC.txt", std::nullopt},  // only ASCII letters fold
        {"\xC3\x9C.TXT", "\xC3\x9C.txt"},
        {"", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.relative);
        const std::optional<fs::path> resolved = resolvePathIgnoringCase(m_base, row.relative);
        if (!row.found) {
            EXPECT_EQ(resolved, std::nullopt);
        } else {
            ASSERT_TRUE(resolved.has_value());
            const fs::path expected = (*row.found)[0] != 0 ? m_base / *row.found : m_base;
            EXPECT_EQ(resolved->lexically_normal(), expected.lexically_normal());
            EXPECT_TRUE(fs::exists(*resolved));
        }
    }
}

TEST_F(PathCase, MissingOrUnlistableBaseGivesNothing) {
    EXPECT_EQ(resolvePathIgnoringCase(m_base / "absent", ""), std::nullopt);
    EXPECT_EQ(resolvePathIgnoringCase(m_base / "absent", "x"), std::nullopt);
    EXPECT_EQ(resolvePathIgnoringCase(m_base / "summary.bin", "x"), std::nullopt);
}

TEST(PathSeparators, BackslashesBecomeSlashes) {
    EXPECT_EQ(toForwardSlashes(".\\x\\y"), "./x/y");
    EXPECT_EQ(toForwardSlashes("..\\help\\help.chm"), "../help/help.chm");
    EXPECT_EQ(toForwardSlashes(".\\conf\\Preferences.bin"), "./conf/Preferences.bin");
    EXPECT_EQ(toForwardSlashes("a/b"), "a/b");
    EXPECT_EQ(toForwardSlashes(""), "");
}

}  // namespace
}  // namespace platform
