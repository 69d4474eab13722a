#include "platform/link_walk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Links of every kind, walked as the system opens them: the walk ends at
// the file the open reaches, at the missing file a dangling link names, and
// at a link still where the open gives up (ELOOP). Each link of a chain is
// in a folder of its own, every other one relative to it.
TEST(LinkWalkTest, EndsWhereTheSystemsOpenEnds) {
    struct Row {
        std::string name;
        std::function<fs::path(const fs::path& temp)> make;  // gives the path walked
        int links;                                           // asked about on the way
    };
    const auto chain = [](int links) {
        return [links](const fs::path& temp) {
            std::ofstream(temp / "file") << "x";
            fs::path next = temp / "file";
            for (int k = links; k > 0; --k) {
                const fs::path folder = temp / ("d" + std::to_string(k));
                fs::create_directory(folder);
                fs::create_symlink(k % 2 == 0 ? next : ".." / next.lexically_relative(temp), folder / "link");
                next = folder / "link";
            }
            return next;
        };
    };
    std::vector<Row> rows;
    for (const int links : {0, 1, 2, 39, 40, 41, 60})
        rows.push_back({"a chain of " + std::to_string(links), chain(links), std::min(links, 40)});
    rows.push_back({"a loop of two",
                    [](const fs::path& temp) {
                        fs::create_symlink("b", temp / "a");
                        fs::create_symlink("a", temp / "b");
                        return temp / "a";
                    },
                    40});
    rows.push_back({"a link to itself",
                    [](const fs::path& temp) {
                        fs::create_symlink("self", temp / "self");
                        return temp / "self";
                    },
                    40});
    rows.push_back({"a dangling link to a missing folder",
                    [](const fs::path& temp) {
                        fs::create_symlink("gone/file", temp / "dangling");
                        return temp / "dangling";
                    },
                    1});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder temp("link-walk");
        const fs::path path = row.make(temp.path());
        int asked = 0;
        const LinkWalk walk = walkLinks(path, [&](const fs::path& link) {
            EXPECT_TRUE(fs::is_symlink(link)) << link;
            ++asked;
            return true;
        });
        EXPECT_EQ(asked, row.links);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        const int error = errno;
        if (fd >= 0) {
            struct stat opened {};
            struct stat walked {};
            ASSERT_EQ(::fstat(fd, &opened), 0);
            ::close(fd);
            EXPECT_EQ(walk.end, LinkWalk::End::file);
            ASSERT_EQ(::lstat(walk.at.c_str(), &walked), 0) << walk.at;
            EXPECT_EQ(walked.st_ino, opened.st_ino);
            EXPECT_EQ(walked.st_dev, opened.st_dev);
        } else if (error == ELOOP) {
            EXPECT_EQ(walk.end, LinkWalk::End::tooManyLinks);
            EXPECT_TRUE(fs::is_symlink(walk.at)) << walk.at;
        } else {
            EXPECT_EQ(error, ENOENT);
            EXPECT_EQ(walk.end, LinkWalk::End::file);
            EXPECT_EQ(walk.at, temp.path() / "gone" / "file");
        }
        // Asked nothing, the walk ends where it did.
        const LinkWalk unasked = walkLinks(path);
        EXPECT_EQ(unasked.end, walk.end);
        EXPECT_EQ(unasked.at, walk.at);
    }
}

// A link the walk may not follow ends it there, the links before it
// followed, those after it not looked at.
TEST(LinkWalkTest, ARefusedLinkEndsTheWalk) {
    calyx::testing::TempFolder temp("link-walk");
    std::ofstream(temp.path() / "file") << "x";
    fs::create_symlink("file", temp.path() / "third");
    fs::create_symlink(temp.path() / "third", temp.path() / "second");
    fs::create_symlink("second", temp.path() / "first");
    std::vector<fs::path> asked;
    const LinkWalk walk = walkLinks(temp.path() / "first", [&](const fs::path& link) {
        asked.push_back(link);
        return link.filename() != "second";
    });
    EXPECT_EQ(walk.end, LinkWalk::End::refused);
    EXPECT_EQ(walk.at, temp.path() / "second");
    EXPECT_EQ(asked, (std::vector<fs::path>{temp.path() / "first", temp.path() / "second"}));
}

}  // namespace
}  // namespace platform
