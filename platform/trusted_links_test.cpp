#include "platform/trusted_links.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "platform/testing/file_bytes.h"
#include "platform/testing/scoped_owners.h"
#include "testing/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Other users of the folder, without an account: only the numbers count.
constexpr uid_t kOtherUser = 61011;
constexpr uid_t kFolderOwner = 61012;

// A file of the data folder saved where a member put a link: followed only
// through links the saver or the superuser made; another member's link, the
// folder owner's too (a folder copied with `cp -a` is a member's), is
// replaced at its name, and the file it points at (the saver's private
// file, or nothing) stays as it was. Another member's link reached through
// the saver's own is refused. A document keeps following any link. The
// saver makes every file; those of the other users are played.
TEST(TrustedLinksTest, AFileOfTheDataFolderFollowsOnlyTrustedLinks) {
    enum class Left { linkReplaced, victimWritten, refused };
    struct Row {
        const char* name;
        // Puts links at bin/Preferences.bin; the saver's file is home/victim.
        std::function<void(const fs::path& bin, const fs::path& home)> put;
        FileOwner owner;
        Left left;
        const char* refusedAt;  // in bin/: the link a refusal names
    };
    std::optional<testing::ScopedOwners> owners;
    const auto link = [&](const fs::path& to, const fs::path& at, uid_t owner) {
        fs::create_symlink(to, at);
        owners->give(at, owner);
    };
    const Row rows[] = {
        {"the saver's own link",
         [&](const auto& bin, const auto& home) { link(home / "victim", bin / "Preferences.bin", ::geteuid()); },
         FileOwner::dataFolder, Left::victimWritten, ""},
        {"another member's link",
         [&](const auto& bin, const auto& home) { link(home / "victim", bin / "Preferences.bin", kOtherUser); },
         FileOwner::dataFolder, Left::linkReplaced, ""},
        {"another member's relative link",
         [&](const auto& bin, const auto&) { link("../home/victim", bin / "Preferences.bin", kOtherUser); },
         FileOwner::dataFolder, Left::linkReplaced, ""},
        {"another member's dangling link",
         [&](const auto& bin, const auto& home) { link(home / "gone", bin / "Preferences.bin", kOtherUser); },
         FileOwner::dataFolder, Left::linkReplaced, ""},
        {"the folder owner's link",
         [&](const auto& bin, const auto& home) {
             owners->give(bin, kOtherUser);
             link(home / "victim", bin / "Preferences.bin", kOtherUser);
         },
         FileOwner::dataFolder, Left::linkReplaced, ""},
        {"the folder owner's dangling link",
         [&](const auto& bin, const auto& home) {
             owners->give(bin, kOtherUser);
             link(home / "gone", bin / "Preferences.bin", kOtherUser);
         },
         FileOwner::dataFolder, Left::linkReplaced, ""},
        {"the superuser's link",
         [&](const auto& bin, const auto& home) { link(home / "victim", bin / "Preferences.bin", 0); },
         FileOwner::dataFolder, Left::victimWritten, ""},
        {"another member's link behind the saver's own",
         [&](const auto& bin, const auto& home) {
             fs::create_directory(bin / "elsewhere");
             link(home / "victim", bin / "elsewhere" / "planted", kOtherUser);
             link(bin / "elsewhere" / "planted", bin / "Preferences.bin", ::geteuid());
         },
         FileOwner::dataFolder, Left::refused, "elsewhere/planted"},
        {"another member's link in place of the file's folder",
         [&](const auto& bin, const auto& home) {
             fs::create_directory(home / "private");
             link(home / "private", bin / "conf", kOtherUser);
         },
         FileOwner::dataFolder, Left::refused, "conf"},
        {"a document behind another's link",
         [&](const auto& bin, const auto& home) { link(home / "victim", bin / "Preferences.bin", kOtherUser); },
         FileOwner::user, Left::victimWritten, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder temp("trusted-links");
        owners.emplace();
        const fs::path bin = temp.path() / "bin";
        const fs::path home = temp.path() / "home";
        fs::create_directories(bin);
        fs::create_directories(home);
        const fs::path victim = home / "victim";
        {
            const int fd = ::open(victim.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, "private", 7), 7);
            ::close(fd);
        }
        struct stat before {};
        ASSERT_EQ(::stat(victim.c_str(), &before), 0);
        row.put(bin, home);
        const fs::path path =
            fs::is_symlink(bin / "conf") ? bin / "conf" / "Preferences.bin" : bin / "Preferences.bin";
        int error = 0;
        try {
            writeFileBehindLinks(path, "new", {}, row.owner, owners->played());
        } catch (const FileError& failure) {
            error = failure.errorNumber();
            EXPECT_EQ(failure.file(), path);
            EXPECT_EQ(failure.reason(),
                      "following the links: a symbolic link made by another user at " + (bin / row.refusedAt).string());
        }
        EXPECT_FALSE(fs::exists(home / "gone")) << "made where a dangling link points";
        EXPECT_FALSE(fs::exists(home / "private" / "Preferences.bin")) << "made in another's folder";
        switch (row.left) {
            case Left::linkReplaced:
                EXPECT_EQ(error, 0);
                EXPECT_FALSE(fs::is_symlink(path));
                EXPECT_EQ(testing::fileBytes(path), "new");
                break;
            case Left::victimWritten:
                EXPECT_EQ(error, 0);
                EXPECT_TRUE(fs::is_symlink(path));
                EXPECT_EQ(testing::fileBytes(victim), "new");
                continue;
            case Left::refused:
                EXPECT_EQ(error, EACCES);
                EXPECT_TRUE(fs::is_symlink(path) || !fs::exists(path)) << "nothing written at the name";
                break;
        }
        struct stat after {};
        ASSERT_EQ(::stat(victim.c_str(), &after), 0);
        EXPECT_EQ(testing::fileBytes(victim), "private");
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
    }
}

// What counts as trusted, link by link: who made the link, against the
// user judged for; neither the owner of the link's folder nor that of the
// file it leads to counts. Every maker and owner is played, so that the
// rows hold whoever runs the test, the superuser too.
TEST(TrustedLinksTest, ALinkIsTrustedWhenItsUserOrTheSuperuserMadeIt) {
    constexpr uid_t kUser = 61013;
    constexpr uid_t kSuperuser = 0;
    struct Row {
        const char* name;
        uid_t maker;
        uid_t folderOwner;
        uid_t user;  // judged for
        bool trusted;
    };
    const Row rows[] = {
        {"made by the user", kUser, kUser, kUser, true},
        {"made by the user in another's folder", kUser, kFolderOwner, kUser, true},
        {"made by the superuser", kSuperuser, kFolderOwner, kUser, true},
        {"made by the superuser, for the superuser", kSuperuser, kSuperuser, kSuperuser, true},
        {"made by the folder's owner", kFolderOwner, kFolderOwner, kUser, false},
        {"made by the folder's owner, for the superuser", kFolderOwner, kFolderOwner, kSuperuser, false},
        {"made by another member in the user's folder", kOtherUser, kUser, kUser, false},
        {"made by another member in the superuser's folder", kOtherUser, kSuperuser, kUser, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder temp("trusted-links");
        testing::ScopedOwners owners;
        // The file led to is the user's, in a folder of the link's maker.
        fs::create_directory(temp.path() / "elsewhere");
        std::ofstream(temp.path() / "elsewhere" / "file") << "x";
        owners.give(temp.path() / "elsewhere", row.maker);
        owners.give(temp.path() / "elsewhere" / "file", row.user);
        const fs::path folder = temp.path() / "links";
        fs::create_directory(folder);
        owners.give(folder, row.folderOwner);
        fs::create_symlink(temp.path() / "elsewhere" / "file", folder / "link");
        owners.give(folder / "link", row.maker);
        EXPECT_EQ(isTrustedLink(folder / "link", row.user, owners.played()), row.trusted);
        EXPECT_FALSE(isTrustedLink(temp.path() / "elsewhere" / "file", row.user, owners.played())) << "no link";
        EXPECT_FALSE(isTrustedLink(folder / "missing", row.user, owners.played()));
    }
}

}  // namespace
}  // namespace platform
