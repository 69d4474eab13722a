#include "platform/working_file.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "testing/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Users without an account: only their numbers matter to the system.
constexpr uid_t kOtherUser = 61001;
constexpr gid_t kOtherGroup = 61001;
constexpr gid_t kSharedGroup = 61100;

// The two ways a working file is made, each writing `bytes` (the second
// writes them into the file it made, as a program writing line by line).
struct Maker {
    const char* name;
    std::function<void(const fs::path&, const std::string&)> make;
};
const Maker kMakers[] = {
    {"written beside and renamed",
     [](const fs::path& path, const std::string& bytes) { writeWorkingFile(path, bytes); }},
    {"removed and made again",
     [](const fs::path& path, const std::string& bytes) {
         const Descriptor file = createWorkingFile(path);
         ASSERT_EQ(::write(file.get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
     }},
};
// Those, and the save of a file the data folder keeps for all its users
// (the preferences, a catalogue), which is made as the working files are.
const Maker kFolderWriters[] = {
    kMakers[0],
    kMakers[1],
    {"saved as the data folder's",
     [](const fs::path& path, const std::string& bytes) {
         writeFileAtomically(path, bytes, {}, FileOwner::dataFolder);
     }},
};

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Octal(mode_t mode) {
    char text[16];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
    return text;
}

struct stat StatusOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// Runs `job` in a child process under the umask `mask`, as user `uid` (its
// group `gid` and the groups `more`) unless uid is -1. The child's answer:
// 0 done, the errno of a FileError, 254 another failure, 255 when it could
// not become the user.
int InChild(uid_t uid, gid_t gid, const std::vector<gid_t>& more, mode_t mask, const std::function<void()>& job) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (uid != static_cast<uid_t>(-1) &&
            (::setgroups(more.size(), more.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            ::_exit(255);
        ::umask(mask);
        try {
            job();
        } catch (const FileError& failure) {
            ::_exit(failure.errorNumber());
        } catch (...) {
            ::_exit(254);
        }
        ::_exit(::testing::Test::HasFailure() ? 254 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 254;
}

constexpr uid_t kThisUser = static_cast<uid_t>(-1);

// Whoever makes the file, it can be read and written by each user who can
// write the folder: the bits of the folder's writers are added to those
// the maker's umask left.
TEST(WorkingFileTest, WhoeverCanWriteTheFolderCanReadAndWriteTheFile) {
    struct Row {
        mode_t folder;
        mode_t mask;
        mode_t file;
    };
    const Row rows[] = {
        {0755, 022, 0644},  // only its owner writes the folder
        {0700, 077, 0600},  //
        {0755, 000, 0666},  // what the umask leaves stays
        {0775, 077, 0660},  // the group writes it
        {0775, 002, 0664},  //
        {0777, 077, 0666},  // everyone writes it
        {0777, 022, 0666},  //
        {0733, 077, 0666},  // writers who may not list it
    };
    for (const Maker& maker : kFolderWriters) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(maker.name) + ", folder " + Octal(row.folder) + ", umask " + Octal(row.mask));
            calyx::testing::TempFolder temp("working");
            const fs::path folder = temp.path() / "bin";
            fs::create_directory(folder);
            ::chmod(folder.c_str(), row.folder);
            const fs::path file = folder / "Limites.txt";
            EXPECT_EQ(InChild(kThisUser, 0, {}, row.mask, [&] { maker.make(file, "new"); }), 0);
            EXPECT_EQ(ReadBytes(file), "new");
            EXPECT_EQ(StatusOf(file).st_mode & 07777, row.file);
        }
    }
}

// A file another user made, whatever its mode, is made anew in a folder
// both may write; a folder whose sticky bit keeps each user's files, or one
// the user may not write, refuses with the system's reason, and then the
// old file stays whole and nothing is left beside it.
TEST(WorkingFileAsOtherUsersTest, AnotherUsersFileIsMadeAnew) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    struct Row {
        const char* name;
        mode_t folder;
        mode_t old;
        int error;       // 0: made anew
        int usersError;  // the same for a user's document saved there
    };
    const Row rows[] = {
        {"private file, shared folder", 0777, 0600, 0, EACCES},
        {"read-only file, shared folder", 0777, 0444, 0, EACCES},
        {"readable file, shared folder", 0777, 0644, 0, EACCES},
        {"shared folder with the sticky bit", 01777, 0666, EPERM, EPERM},
        {"folder the user may not write", 0755, 0666, EACCES, EACCES},
    };
    // A user's document or component keeps to what its owner lets others
    // do, as a write in place would.
    const Maker usersDocument = {"saved as a user's document", [](const fs::path& path, const std::string& bytes) {
                                     writeFileAtomically(path, bytes, {}, FileOwner::user);
                                 }};
    std::vector<std::pair<Maker, int Row::*>> writers;
    for (const Maker& maker : kFolderWriters)
        writers.emplace_back(maker, &Row::error);
    writers.emplace_back(usersDocument, &Row::usersError);
    for (const auto& [maker, expected] : writers) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(maker.name) + ", " + row.name);
            const int error = row.*expected;
            calyx::testing::TempFolder temp("working");
            ::chmod(temp.path().c_str(), 0755);
            const fs::path folder = temp.path() / "bin";
            fs::create_directory(folder);
            ::chmod(folder.c_str(), row.folder);
            const fs::path file = folder / "Refrigerantes.txt";
            std::ofstream(file) << "old";
            ::chmod(file.c_str(), row.old);
            EXPECT_EQ(InChild(kOtherUser, kOtherGroup, {}, 077, [&] { maker.make(file, "new"); }), error);
            EXPECT_EQ(Entries(folder), std::vector<std::string>{"Refrigerantes.txt"});
            EXPECT_EQ(ReadBytes(file), error == 0 ? "new" : "old");
            EXPECT_EQ(StatusOf(file).st_uid, error == 0 ? kOtherUser : 0u);
        }
    }
}

// A folder that the group may write gives the file its group, which the
// maker need not have as its own: each of the group reaches it.
TEST(WorkingFileAsOtherUsersTest, AGroupsFolderGivesTheFileItsGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as a user of a group";
    for (const Maker& maker : kFolderWriters) {
        SCOPED_TRACE(maker.name);
        calyx::testing::TempFolder temp("working");
        ::chmod(temp.path().c_str(), 0755);
        const fs::path folder = temp.path() / "bin";
        fs::create_directory(folder);
        ASSERT_EQ(::chown(folder.c_str(), 0, kSharedGroup), 0);
        ::chmod(folder.c_str(), 0770);
        const fs::path file = folder / "Summary.bin";
        EXPECT_EQ(InChild(kOtherUser, kOtherGroup, {kSharedGroup}, 077, [&] { maker.make(file, "new"); }), 0);
        const struct stat status = StatusOf(file);
        EXPECT_EQ(status.st_gid, kSharedGroup);
        EXPECT_EQ(status.st_mode & 07777, 0660);
    }
}

// What stands at the name is replaced by the file, never followed or
// written through; a folder there refuses with EISDIR and stays.
TEST(WorkingFileTest, WhatStandsAtTheNameIsReplaced) {
    struct Row {
        const char* name;
        std::function<void(const fs::path& file, const fs::path& elsewhere)> put;
        int error;
    };
    const Row rows[] = {
        {"a link to a file elsewhere",
         [](const fs::path& file, const fs::path& elsewhere) { fs::create_symlink(elsewhere, file); }, 0},
        {"a link to nothing", [](const fs::path& file, const fs::path&) { fs::create_symlink("gone", file); }, 0},
        {"a pipe", [](const fs::path& file, const fs::path&) { ::mkfifo(file.c_str(), 0666); }, 0},
        {"a folder", [](const fs::path& file, const fs::path&) { fs::create_directories(file / "inside"); },
         EISDIR},
    };
    for (const Maker& maker : kMakers) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(maker.name) + ", " + row.name);
            calyx::testing::TempFolder temp("working");
            const fs::path folder = temp.path() / "bin";
            fs::create_directory(folder);
            const fs::path elsewhere = temp.path() / "elsewhere";
            std::ofstream(elsewhere) << "kept";
            const fs::path file = folder / "ResProps.bin";
            row.put(file, elsewhere);
            EXPECT_EQ(InChild(kThisUser, 0, {}, 022, [&] { maker.make(file, "new"); }), row.error);
            EXPECT_EQ(Entries(folder), std::vector<std::string>{"ResProps.bin"});
            EXPECT_EQ(ReadBytes(elsewhere), "kept");
            if (row.error == 0) {
                EXPECT_TRUE(S_ISREG(StatusOf(file).st_mode));
                EXPECT_EQ(ReadBytes(file), "new");
            } else {
                EXPECT_TRUE(fs::is_directory(file / "inside"));
            }
        }
    }
}

// A failure names the file and gives the system's reason.
TEST(WorkingFileTest, AFailureNamesTheFileAndTheReason) {
    calyx::testing::TempFolder temp("working");
    const fs::path file = temp.path() / "missing" / "Cases.rcr";
    for (const Maker& maker : kFolderWriters) {
        SCOPED_TRACE(maker.name);
        try {
            maker.make(file, "new");
            ADD_FAILURE() << "made";
        } catch (const FileError& failure) {
            EXPECT_EQ(failure.file(), file);
            EXPECT_EQ(failure.errorNumber(), ENOENT);
            const std::string text = failure.what();
            EXPECT_NE(text.find("\"" + file.string() + "\""), std::string::npos) << text;
            EXPECT_TRUE(text.ends_with(": " + std::generic_category().message(ENOENT))) << text;
        }
    }
}

}  // namespace
}  // namespace platform
