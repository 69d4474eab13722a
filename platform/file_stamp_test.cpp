#include "platform/file_stamp.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/file_steps.h"
#include "platform/testing/step_observer.h"
#include "platform/user_file.h"
#include "platform/user_file_limit.h"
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

// A file of `size` bytes that takes no room on the disk (its bytes read as
// zeros), as `truncate -s` makes it.
void makeSparse(const fs::path& path, std::uintmax_t size) {
    put(path, "");
    fs::resize_file(path, size);
}

constexpr std::uintmax_t k64GiB = std::uintmax_t{64} << 30;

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
        {"replaced by a rename with the same bytes: another file", true,
         [](const fs::path& f) { writeFileAtomically(f, "study v1"); }, true},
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
        {"grown to 64 GiB", true, [](const fs::path& f) { fs::resize_file(f, k64GiB); }, true},
        {"replaced by a link to a file with the same bytes", true,
         [](const fs::path& f) {
             put(f.parent_path() / "other.tcf", "study v1");
             fs::remove(f);
             fs::create_symlink("other.tcf", f);
         },
         true},
        {"replaced by a link to another name of it", true,
         [](const fs::path& f) {
             fs::create_hard_link(f, f.parent_path() / "other.tcf");
             fs::remove(f);
             fs::create_symlink("other.tcf", f);
         },
         true},
        {"removed", true, [](const fs::path& f) { fs::remove(f); }, false},
        {"a folder in its place, which a save refuses", true,
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directory(f);
         },
         false},
        {"made where there was none", false, [](const fs::path& f) { put(f, "other"); }, true},
        {"a link made where there was none", false,
         [](const fs::path& f) { fs::create_symlink(f.parent_path() / "elsewhere.tcf", f); }, true},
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
        // The same with the bytes of a stamp taken a moment before.
        EXPECT_EQ(changedSince(stamp, file, stampFile(file)), row.changed);
    }
}

// A stamp of the path taken a moment before stands for the bytes there
// while the path shows the very status it took: they are not read again.
// Once anything the status shows has moved, the file is read.
TEST(FileStamp, AStampJustTakenStandsForTheBytesWhileThePathShowsItsStatus) {
    const auto nothing = [](const fs::path&) {};
    struct Row {
        const char* name;
        std::function<void(const fs::path&)> before;  // before the stamp is taken
        std::function<void(const fs::path&)> after;   // after it
        bool changed;
        bool read;
    };
    const Row rows[] = {
        {"written again with the same bytes", [](const fs::path& f) { put(f, "study v1"); }, nothing, false, false},
        {"written in place with other bytes", [](const fs::path& f) { put(f, "study v2"); }, nothing, true, false},
        {"touched after the stamp was taken", nothing, [](const fs::path& f) { setTimes(f, 1000000000); }, false,
         true},
        {"written in place after the stamp was taken", nothing,
         [](const fs::path& f) {
             put(f, "study v2");
             setTimes(f, 1000000000);
         },
         true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("file-stamp");
        const fs::path file = folder.path() / "a.tcf";
        put(file, "study v1");
        const FileStamp earlier = stampFile(file);
        ASSERT_FALSE(earlier.timesVouch) << "written just now: the comparison must read or take the bytes";
        row.before(file);
        const FileStamp taken = stampFile(file);
        row.after(file);
        int pieces = 0;
        const testing::ScopedStepObserver count(
            [&](FileStep step, const fs::path&) { pieces += step == FileStep::pieceRead; });
        EXPECT_EQ(changedSince(earlier, file, taken), row.changed);
        EXPECT_EQ(pieces > 0, row.read);
    }
    // Nothing taken: the file is read.
    calyx::testing::TempFolder folder("file-stamp");
    const fs::path file = folder.path() / "a.tcf";
    put(file, "study v1");
    const FileStamp earlier = stampFile(file);
    int pieces = 0;
    const testing::ScopedStepObserver count(
        [&](FileStep step, const fs::path&) { pieces += step == FileStep::pieceRead; });
    EXPECT_FALSE(changedSince(earlier, file, FileStamp{}));
    EXPECT_GT(pieces, 0);
}

// A file opened through a link stays unchanged while the link leads to the
// same file with the same bytes.
TEST(FileStamp, AStampThroughALinkHoldsWhileTheLinkLeadsToTheSameBytes) {
    struct Row {
        const char* name;
        std::function<void(const fs::path& dir)> meanwhile;
        bool changed;
    };
    const Row rows[] = {
        {"left alone", [](const fs::path&) {}, false},
        {"the file behind written again alike", [](const fs::path& d) { put(d / "plant.tcf", "one"); }, false},
        {"the file behind written in place", [](const fs::path& d) { put(d / "plant.tcf", "two"); }, true},
        {"the file behind replaced by a rename",
         [](const fs::path& d) { writeFileAtomically(d / "plant.tcf", "two"); }, true},
        {"the link led to another file with the same bytes",
         [](const fs::path& d) {
             put(d / "copy.tcf", "one");
             fs::remove(d / "current.tcf");
             fs::create_symlink("copy.tcf", d / "current.tcf");
         },
         true},
        {"the link led to another name of the same file",
         [](const fs::path& d) {
             fs::create_hard_link(d / "plant.tcf", d / "hard.tcf");
             fs::remove(d / "current.tcf");
             fs::create_symlink("hard.tcf", d / "current.tcf");
         },
         false},
        {"the link replaced by the file itself",
         [](const fs::path& d) {
             fs::remove(d / "current.tcf");
             fs::copy_file(d / "plant.tcf", d / "current.tcf");
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("file-stamp");
        put(folder.path() / "plant.tcf", "one");
        fs::create_symlink("plant.tcf", folder.path() / "current.tcf");
        const FileStamp stamp = stampFile(folder.path() / "current.tcf");
        ASSERT_TRUE(stamp.present);
        EXPECT_TRUE(stamp.link);
        row.meanwhile(folder.path());
        EXPECT_EQ(changedSince(stamp, folder.path() / "current.tcf"), row.changed);
    }
}

// A file larger than any the loaders take is stamped without reading it;
// one at the limit is read whole. Nothing but a regular file is opened: a
// pipe without a writer would stop the program.
TEST(FileStamp, ReadsNoFileLargerThanTheLoadersTakeNorAnythingButAFile) {
    calyx::testing::TempFolder folder("file-stamp");
    const fs::path dir = folder.path();
    makeSparse(dir / "big.tcf", k64GiB);
    makeSparse(dir / "over.tcf", kLargestUserDataFile + 1);
    makeSparse(dir / "limit.tcf", kLargestUserDataFile);
    ASSERT_EQ(::mkfifo((dir / "pipe.tcf").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.tcf");
    const struct {
        const char* name;
        bool regular;
        bool hashed;
    } rows[] = {
        {"big.tcf", true, false},   {"over.tcf", true, false},  {"limit.tcf", true, true},
        {"pipe.tcf", false, false}, {"zero.tcf", false, false},
    };
    std::uintmax_t piecesRead = 0;
    const testing::ScopedStepObserver count(
        [&](FileStep step, const fs::path&) { piecesRead += step == FileStep::pieceRead; });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        piecesRead = 0;
        const FileStamp stamp = stampFile(dir / row.name);
        EXPECT_TRUE(stamp.present);
        EXPECT_EQ(stamp.regular, row.regular);
        EXPECT_EQ(stamp.hashed, row.hashed);
        EXPECT_EQ(piecesRead > 0, row.hashed) << "a file too large, or no file, is not read";
        EXPECT_FALSE(changedSince(stamp, dir / row.name));
    }
    // A file grown beyond any the loaders take is changed by its size alone.
    put(dir / "small.tcf", "study");
    const FileStamp small = stampFile(dir / "small.tcf");
    fs::resize_file(dir / "small.tcf", k64GiB);
    piecesRead = 0;
    EXPECT_TRUE(changedSince(small, dir / "small.tcf"));
    EXPECT_EQ(piecesRead, 0u);
    // Unchanged times stand for a file too large to read, new ones do not.
    const FileStamp big = stampFile(dir / "big.tcf");
    setTimes(dir / "big.tcf", 1000000000);
    EXPECT_TRUE(changedSince(big, dir / "big.tcf"));
}

// The bytes read for a stamp are what the file held only if nothing wrote
// it meanwhile: a write while it is read, with the size kept and the times
// it leaves, must not let those times pass for the bytes read.
TEST(FileStamp, AFileWrittenWhileItIsStampedCountsAsChanged) {
    calyx::testing::TempFolder folder("file-stamp");
    const fs::path file = folder.path() / "a.tcf";
    put(file, "study v1");
    bool written = false;
    const testing::ScopedStepObserver writeOnce([&](FileStep step, const fs::path& at) {
        if (step != FileStep::pieceRead || written || at != file)
            return;
        written = true;
        put(file, "study v2");
    });
    const FileStamp stamp = stampFile(file);
    ASSERT_TRUE(written);
    EXPECT_TRUE(changedSince(stamp, file));
}

// A change that lands while the file is read for the comparison, after
// the bytes were read, is after the open too: the bytes read are the old
// ones, and only a second look at the path shows what is there now.
TEST(FileStamp, AChangeWhileTheFileIsComparedCountsAsChanged) {
    struct Row {
        const char* name;
        std::function<void(const fs::path&)> meanwhile;
        bool changed;
    };
    const Row rows[] = {
        {"left alone", [](const fs::path&) {}, false},
        {"replaced by a rename with the same bytes", [](const fs::path& f) { writeFileAtomically(f, "study v1"); },
         true},
        {"replaced by a rename", [](const fs::path& f) { writeFileAtomically(f, "study v2"); }, true},
        {"grown", [](const fs::path& f) { std::ofstream(f, std::ios::app) << "+"; }, true},
        {"replaced by a link to a file with the same bytes",
         [](const fs::path& f) {
             put(f.parent_path() / "other.tcf", "study v1");
             fs::remove(f);
             fs::create_symlink("other.tcf", f);
         },
         true},
        {"removed", [](const fs::path& f) { fs::remove(f); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("file-stamp");
        const fs::path file = folder.path() / "a.tcf";
        put(file, "study v1");
        const FileStamp stamp = stampFile(file);
        ASSERT_FALSE(stamp.timesVouch) << "written just now: the comparison reads the file";
        bool reached = false;
        const testing::ScopedStepObserver other([&](FileStep step, const fs::path& at) {
            if (step != FileStep::pieceRead || reached || at != file)
                return;
            reached = true;
            row.meanwhile(file);
        });
        EXPECT_EQ(changedSince(stamp, file), row.changed);
        EXPECT_TRUE(reached);
    }
}

// A file that grows while it is compared is read no further than one byte
// past the size it was stamped with, which already tells it changed: the
// comparison reads as many pieces as the stamp did, and one more at most.
TEST(FileStamp, AFileGrowingWhileItIsComparedIsReadNoFurtherThanOneBytePastItsStamp) {
    calyx::testing::TempFolder folder("file-stamp");
    const fs::path file = folder.path() / "a.tcf";
    put(file, std::string(std::size_t{1} << 20, 'x'));
    std::uintmax_t piecesRead = 0;
    bool growAtNextPiece = false;
    const testing::ScopedStepObserver count([&](FileStep step, const fs::path&) {
        if (step != FileStep::pieceRead)
            return;
        ++piecesRead;
        if (std::exchange(growAtNextPiece, false))
            fs::resize_file(file, k64GiB);
    });
    const FileStamp stamp = stampFile(file);
    ASSERT_TRUE(stamp.hashed);
    ASSERT_FALSE(stamp.timesVouch) << "written just now: the comparison reads the file";
    const std::uintmax_t piecesStamped = piecesRead;
    piecesRead = 0;
    growAtNextPiece = true;
    EXPECT_TRUE(changedSince(stamp, file));
    EXPECT_FALSE(growAtNextPiece) << "grown at the comparison's first piece";
    EXPECT_LE(piecesRead, piecesStamped + 1);
}

// A file system's clock moves in steps (two seconds on FAT): a file written
// again within the step keeps the times of the first write, whatever its
// bytes. Times taken so shortly after a write vouch for nothing, and the
// comparison reads the bytes. The file's times are put into the stamp as
// such a clock would have left them.
TEST(FileStamp, TimesTakenWithinAClockStepOfAWriteDoNotVouchForTheBytes) {
    struct Row {
        const char* name;
        const char* writtenAgain;
        bool changed;
    };
    const Row rows[] = {
        {"other bytes of the same size", "study v2", true},
        {"the same bytes", "study v1", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("file-stamp");
        const fs::path file = folder.path() / "a.tcf";
        put(file, "study v1");
        FileStamp stamp = stampFile(file);
        put(file, row.writtenAgain);
        struct stat now {};
        ASSERT_EQ(::stat(file.c_str(), &now), 0);
        ASSERT_EQ(now.st_ino, stamp.inode);
        stamp.modified_ns = std::int64_t{now.st_mtim.tv_sec} * 1000000000 + now.st_mtim.tv_nsec;
        stamp.changed_ns = std::int64_t{now.st_ctim.tv_sec} * 1000000000 + now.st_ctim.tv_nsec;
        EXPECT_EQ(changedSince(stamp, file), row.changed);
    }
}

// What a save put in place is known from the save itself: a write that
// lands after the rename, before or after the folder is flushed, is
// another's, even with the same size.
TEST(FileStamp, ASavesStampIsWhatItWroteNotWhatFollowedIt) {
    for (const FileStep step : {FileStep::renamed, FileStep::folderFlushed}) {
        SCOPED_TRACE(static_cast<int>(step));
        calyx::testing::TempFolder folder("file-stamp");
        const fs::path file = folder.path() / "a.tcf";
        put(file, "study v0");
        const testing::ScopedStepObserver other([&](FileStep reached, const fs::path&) {
            if (reached == step)
                put(file, "study v2");
        });
        const std::optional<FileStamp> stamp = writeFileAtomically(file, "study v1");
        ASSERT_TRUE(stamp.has_value());
        EXPECT_TRUE(changedSince(*stamp, file));
    }
    calyx::testing::TempFolder folder("file-stamp");
    const fs::path file = folder.path() / "a.tcf";
    const std::optional<FileStamp> stamp = writeFileAtomically(file, "study v1");
    ASSERT_TRUE(stamp.has_value());
    EXPECT_FALSE(changedSince(*stamp, file)) << "the save's own bytes";
    EXPECT_EQ(stamp->contentHash, stampFile(file).contentHash);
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
    // A pipe is the same under its names too.
    ASSERT_EQ(::mkfifo((dir / "pipe.tcf").c_str(), 0600), 0);
    fs::create_symlink("pipe.tcf", dir / "to-pipe.tcf");
    EXPECT_TRUE(sameFile(dir / "pipe.tcf", dir / "to-pipe.tcf"));
    EXPECT_FALSE(sameFile(dir / "pipe.tcf", dir / "a.tcf"));
}

// The status alone stands for the file stamped only while it is that very
// file (the same identity, size and times, no link put in its place) and
// the stamp's times vouch for its bytes (a read well after its last write):
// one look at the path, nothing read. Anything else must read the bytes.
TEST(FileStamp, TheStatusAloneVouchesOnlyForTheVeryFileStampedWhoseTimesVouch) {
    struct Row {
        const char* name;
        bool timesVouch;
        std::function<void(const fs::path&)> meanwhile;
        bool vouches;
    };
    const Row rows[] = {
        {"unchanged", true, {}, true},
        {"unchanged, stamped within a clock step of its write", false, {}, false},
        {"touched", true, [](const fs::path& file) { setTimes(file, 1000000001); }, false},
        {"written again in place, the same size", true, [](const fs::path& file) { put(file, "study v2"); }, false},
        {"replaced by a rename", true,
         [](const fs::path& file) {
             put(file.parent_path() / "new.tcf", "study v1");
             fs::rename(file.parent_path() / "new.tcf", file);
         },
         false},
        {"a link to it put in its place", true,
         [](const fs::path& file) {
             fs::rename(file, file.parent_path() / "moved.tcf");
             fs::create_symlink("moved.tcf", file);
         },
         false},
        {"removed", true, [](const fs::path& file) { fs::remove(file); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("file-stamp");
        const fs::path file = folder.path() / "a.tcf";
        put(file, "study v1");
        // Written long ago, as far as its modification time goes, so that a
        // write within the clock's step still shows; stamped by a read long
        // after the write, or within the step.
        setTimes(file, 1000000000);
        FileStamp stamp = readUserFile(file, kLargestUserDataFile).stamp;
        ASSERT_TRUE(stamp.hashed);
        stamp.timesVouch = row.timesVouch;
        if (row.meanwhile)
            row.meanwhile(file);
        int statuses = 0;
        int pieces = 0;
        const testing::ScopedStepObserver count([&](FileStep step, const fs::path&) {
            statuses += step == FileStep::statusTaken;
            pieces += step == FileStep::pieceRead;
        });
        EXPECT_EQ(statusVouchesFor(stamp, file), row.vouches);
        EXPECT_LE(statuses, 1);
        EXPECT_EQ(pieces, 0);
    }
}

// A stamp taken where a remembered one may still stand is that one, nothing
// read, while the status vouches for it; else the file is read and stamped
// as it is.
TEST(FileStamp, AStampTakesTheRememberedOneOnlyWhereTheStatusVouchesForIt) {
    struct Row {
        const char* name;
        bool timesVouch;
        const char* meanwhile;  // written in place, if anything
        bool remembered;
    };
    const Row rows[] = {
        {"unchanged", true, nullptr, true},
        {"unchanged, remembered within a clock step of its write", false, nullptr, false},
        {"written again in place, the same size", true, "study v2", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("file-stamp");
        const fs::path file = folder.path() / "a.tcf";
        put(file, "study v1");
        setTimes(file, 1000000000);
        FileStamp remembered = readUserFile(file, kLargestUserDataFile).stamp;
        remembered.timesVouch = row.timesVouch;
        if (row.meanwhile != nullptr)
            put(file, row.meanwhile);
        int pieces = 0;
        FileStamp stamp;
        {
            const testing::ScopedStepObserver count(
                [&](FileStep step, const fs::path&) { pieces += step == FileStep::pieceRead; });
            stamp = stampFile(file, remembered);
        }
        EXPECT_EQ(pieces == 0, row.remembered);
        const FileStamp read = stampFile(file);
        EXPECT_EQ(stamp.contentHash, read.contentHash);
        EXPECT_EQ(stamp.changed_ns, read.changed_ns);
        EXPECT_EQ(stamp.timesVouch, row.remembered || read.timesVouch);
    }
}

}  // namespace
}  // namespace platform
