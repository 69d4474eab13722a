#include "auxiliary/kestrel/case_progress.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "testing/temp_folder.h"

namespace auxiliary {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CaseProgressTest : public ::testing::Test {
protected:
    calyx::testing::TempFolder m_temp{"progress"};
    const fs::path m_dir = m_temp.path();
    const std::string m_file = m_temp.file("Cases.rcr");
};

TEST_F(CaseProgressTest, EachCaseReplacesTheCount) {
    CaseProgress progress;
    for (int i = 1; i <= 3; ++i)
        progress.Write(m_file + "   ", 2, i);
    EXPECT_EQ(readFile(m_file), std::string("\x03\0\0\0", 4));
    EXPECT_EQ(progress.fileName(), m_file);
    progress.Write(m_file, 2, 0x01020304);
    EXPECT_EQ(readFile(m_file), std::string("\x04\x03\x02\x01", 4));
    // Nothing but the progress file is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(CaseProgressTest, OtherModesOnlyRemember) {
    CaseProgress progress;
    progress.Write(m_file, 1, 5);
    EXPECT_FALSE(fs::exists(m_file));
    EXPECT_EQ(progress.lastCase(), 5);
}

// The runner deletes the file on abort; the next case creates it again.
TEST_F(CaseProgressTest, DeletedFileComesBack) {
    CaseProgress progress;
    progress.Write(m_file, 2, 1);
    fs::remove(m_file);
    progress.Write(m_file, 2, 2);
    EXPECT_EQ(readFile(m_file), std::string("\x02\0\0\0", 4));
}

TEST_F(CaseProgressTest, UnwritableFolderThrows) {
    CaseProgress progress;
    EXPECT_THROW(progress.Write((m_dir / "missing" / "Cases.rcr").string(), 2, 1), KestrelIoError);
}

}  // namespace
}  // namespace auxiliary
