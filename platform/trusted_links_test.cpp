#include "platform/trusted_links.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "platform/testing/file_bytes.h"
#include "testing/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Another user of the folder, without an account: only the number counts.
constexpr uid_t kOtherUser = 61011;

// A file of the data folder saved where a member put a link: followed only
// through links the saver or the folder's owner made; another member's link
// is replaced at its name, and the file it points at (the saver's private
// file, or nothing) stays as it was. Another member's link reached through
// the saver's own is refused. A document keeps following any link.
TEST(TrustedLinksTest, AFileOfTheDataFolderFollowsOnlyTrustedLinks) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make links of another user's";
    enum class Left { linkReplaced, victimWritten, refused };
    struct Row {
        const char* name;
        // Puts links at bin/Preferences.bin; the saver's file is home/victim.
        std::function<void(const fs::path& bin, const fs::path& home)> put;
        FileOwner owner;
        Left left;
    };
    const auto link = [](const fs::path& to, const fs::path& at, uid_t owner) {
        fs::create_symlink(to, at);
        ASSERT_EQ(::lchown(at.c_str(), owner, static_cast<gid_t>(-1)), 0);
    };
    const Row rows[] = {
        {"the saver's own link",
         [&](const auto& bin, const auto& home) { link(home / "victim", bin / "Preferences.bin", ::geteuid()); },
         FileOwner::dataFolder, Left::victimWritten},
        {"another member's link",
         [&](const auto& bin, const auto& home) { link(home / "victim", bin / "Preferences.bin", kOtherUser); },
         FileOwner::dataFolder, Left::linkReplaced},
        {"another member's relative link",
         [&](const auto& bin, const auto&) { link("../home/victim", bin / "Preferences.bin", kOtherUser); },
         FileOwner::dataFolder, Left::linkReplaced},
        {"another member's dangling link",
         [&](const auto& bin, const auto& home) { link(home / "gone", bin / "Preferences.bin", kOtherUser); },
         FileOwner::dataFolder, Left::linkReplaced},
        {"the folder owner's link",
         [&](const auto& bin, const auto& home) {
             ASSERT_EQ(::chown(bin.c_str(), kOtherUser, static_cast<gid_t>(-1)), 0);
             link(home / "victim", bin / "Preferences.bin", kOtherUser);
         },
         FileOwner::dataFolder, Left::victimWritten},
        {"another member's link behind the saver's own",
         [&](const auto& bin, const auto& home) {
             fs::create_directory(bin / "elsewhere");
             link(home / "victim", bin / "elsewhere" / "planted", kOtherUser);
             link(bin / "elsewhere" / "planted", bin / "Preferences.bin", ::geteuid());
         },
         FileOwner::dataFolder, Left::refused},
        {"another member's link in place of the file's folder",
         [&](const auto& bin, const auto& home) {
             fs::create_directory(home / "private");
             link(home / "private", bin / "conf", kOtherUser);
         },
         FileOwner::dataFolder, Left::refused},
        {"a document behind another's link",
         [&](const auto& bin, const auto& home) { link(home / "victim", bin / "Preferences.bin", kOtherUser); },
         FileOwner::user, Left::victimWritten},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder temp("trusted-links");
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
            writeFileBehindLinks(path, "new", {}, row.owner);
        } catch (const FileError& failure) {
            error = failure.errorNumber();
            EXPECT_EQ(failure.file(), path);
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

// What counts as trusted, link by link.
TEST(TrustedLinksTest, ALinkIsTrustedWhenItsUserOrItsFoldersOwnerMadeIt) {
    calyx::testing::TempFolder temp("trusted-links");
    const fs::path own = temp.path() / "own";
    fs::create_symlink("anywhere", own);
    EXPECT_TRUE(isTrustedLink(own));
    EXPECT_EQ(untrustedLinkOnTheWay(own), std::nullopt);
    std::ofstream(temp.path() / "file") << "x";
    EXPECT_FALSE(isTrustedLink(temp.path() / "file"));
    EXPECT_FALSE(isTrustedLink(temp.path() / "missing"));
    EXPECT_EQ(untrustedLinkOnTheWay(temp.path() / "file"), std::nullopt);
    if (::geteuid() != 0) {
        std::printf("skipped (needs root to make another user's link)\n");
        return;
    }
    const fs::path planted = temp.path() / "planted";
    fs::create_symlink(own, planted);
    ASSERT_EQ(::lchown(planted.c_str(), kOtherUser, static_cast<gid_t>(-1)), 0);
    EXPECT_FALSE(isTrustedLink(planted));
    EXPECT_EQ(untrustedLinkOnTheWay(planted), planted);
    const fs::path toPlanted = temp.path() / "to-planted";
    fs::create_symlink(planted, toPlanted);
    EXPECT_EQ(untrustedLinkOnTheWay(toPlanted), planted);
    ASSERT_EQ(::chown(temp.path().c_str(), kOtherUser, static_cast<gid_t>(-1)), 0);
    EXPECT_TRUE(isTrustedLink(planted));
    EXPECT_EQ(untrustedLinkOnTheWay(toPlanted), std::nullopt);
    ::chown(temp.path().c_str(), ::geteuid(), static_cast<gid_t>(-1));
}

}  // namespace
}  // namespace platform
