#include "platform/file_stamp.h"

#include <fstream>
#include <functional>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/atomic_file.h"
#include "testing/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Sets the file's modification time (and access time) to `seconds` since
// the epoch, as a program that keeps times may.
void setTimes(const fs::path& path, long seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(FileStamp, TellsAChangedFileFromOneMerelyTouchedOrWrittenAgainAlike) {
    struct Row {
        const char* name;
        bool presentAtFirst;
        std::function<void(const fs::path&)> meanwhile;
        bool changed;
    };
    const Row rows[] = {
        {"left alone", true, [](const fs::path&) {}, false},
        {"touched", true, [](const fs::path& f) { setTimes(f, 1000000000); }, false},
        {"written again with the same bytes", true, [](const fs::path& f) { put(f, "study v1"); }, false},
        {"replaced by a rename with the same bytes", true,
         [](const fs::path& f) { writeFileAtomically(f, "study v1"); }, false},
        {"replaced by a rename", true, [](const fs::path& f) { writeFileAtomically(f, "study v2"); }, true},
        {"written in place, same size, old times set back", true,
         [](const fs::path& f) {
             struct stat before {};
             ::stat(f.c_str(), &before);
             put(f, "study v2");
             const timespec times[2] = {before.st_atim, before.st_mtim};
             ::utimensat(AT_FDCWD, f.c_str(), times, 0);
         },
         true},
        {"grown", true, [](const fs::path& f) { std::ofstream(f, std::ios::app) << "+"; }, true},
        {"removed", true, [](const fs::path& f) { fs::remove(f); }, false},
        {"made where there was none", false, [](const fs::path& f) { put(f, "other"); }, true},
        {"still none", false, [](const fs::path&) {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("file-stamp");
        const fs::path file = folder.path() / "a.tcf";
        if (row.presentAtFirst)
            put(file, "study v1");
        const FileStamp stamp = stampFile(file);
        EXPECT_EQ(stamp.present, row.presentAtFirst);
        row.meanwhile(file);
        EXPECT_EQ(changedSince(stamp, file), row.changed);
    }
}

TEST(FileStamp, AStampFollowsLinksToTheFileBehind) {
    calyx::testing::TempFolder folder("file-stamp");
    put(folder.path() / "plant.tcf", "one");
    fs::create_symlink("plant.tcf", folder.path() / "current.tcf");
    const FileStamp stamp = stampFile(folder.path() / "current.tcf");
    ASSERT_TRUE(stamp.present);
    EXPECT_FALSE(changedSince(stamp, folder.path() / "current.tcf"));
    writeFileAtomically(folder.path() / "plant.tcf", "two");
    EXPECT_TRUE(changedSince(stamp, folder.path() / "current.tcf"));
}

TEST(FileStamp, SameFileUnderEveryNameOfIt) {
    calyx::testing::TempFolder folder("file-stamp");
    const fs::path dir = folder.path();
    fs::create_directory(dir / "sub");
    put(dir / "a.tcf", "a");
    put(dir / "b.tcf", "b");
    fs::create_symlink(dir / "a.tcf", dir / "link.tcf");
    fs::create_hard_link(dir / "a.tcf", dir / "hard.tcf");
    struct Row {
        fs::path other;
        bool same;
    };
    const Row rows[] = {
        {dir / "a.tcf", true},     {dir / "sub" / ".." / "a.tcf", true},
        {dir / "link.tcf", true},  {dir / "hard.tcf", true},
        {dir / "b.tcf", false},    {dir / "A.tcf", false},
        {dir / "gone.tcf", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.other.string());
        EXPECT_EQ(sameFile(dir / "a.tcf", row.other), row.same);
    }
    EXPECT_TRUE(sameFile(dir / "gone.tcf", dir / "sub" / ".." / "gone.tcf")) << "two names of a file not yet made";
    EXPECT_FALSE(sameFile(dir / "gone.tcf", dir / "other.tcf"));
}

}  // namespace
}  // namespace platform
