#include "platform/user_file.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "platform/byte_hash.h"
#include "platform/file_steps.h"
#include "platform/testing/step_observer.h"
#include "platform/testing/unreadable_file.h"
#include "testing/binding_permissions.h"
#include "testing/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string reason(int error) { return std::generic_category().message(error); }

constexpr std::uintmax_t k64GiB = std::uintmax_t{64} << 30;
const std::string kBinary("doc\0\r\n\xFF\x80 end", 12);

// A socket bound at `path` for the lifetime of the object.
class BoundSocket {
public:
    explicit BoundSocket(const fs::path& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string name = path.string();
        EXPECT_LT(name.size(), sizeof address.sun_path) << name;
        name.copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~BoundSocket() { ::close(m_fd); }
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

private:
    int m_fd;
};

// What is at the path, how much the loader takes, and what the read gives.
struct Row {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make;
    std::size_t limit;
    UserFileOutcome outcome;
    int errorNumber;
    std::string reason;  // empty when read
    std::string bytes;   // when read
    bool present;
    bool link;
};

const std::string kPieces = [] {
    std::string bytes;
    for (std::size_t i = 0; i < 2 * kReadPiece + 17; ++i)
        bytes += static_cast<char>('A' + i % 23);
    return bytes;
}();

std::vector<Row> Rows() {
    const auto file = [](const char* name, std::string bytes) {
        return [name, bytes](const fs::path& dir) {
            put(dir / name, bytes);
            return dir / name;
        };
    };
    return {
        {"bytes of every value", file("a.tcf", kBinary), 100, UserFileOutcome::read, 0, "", kBinary, true, false},
        {"empty", file("a.tcf", ""), 100, UserFileOutcome::read, 0, "", "", true, false},
        {"several pieces", file("a.tcf", kPieces), kPieces.size(), UserFileOutcome::read, 0, "", kPieces, true,
         false},
        {"one byte more than the loader takes", file("a.tcf", "0123456789A"), 10, UserFileOutcome::tooLarge, EFBIG,
         reason(EFBIG), "", true, false},
        {"64 GiB",
         [](const fs::path& dir) {
             put(dir / "big.tcf", "");
             fs::resize_file(dir / "big.tcf", k64GiB);
             return dir / "big.tcf";
         },
         kLargestUserDataFile, UserFileOutcome::tooLarge, EFBIG, reason(EFBIG), "", true, false},
        {"nothing there", [](const fs::path& dir) { return dir / "none.tcf"; }, 100, UserFileOutcome::absent,
         ENOENT, reason(ENOENT), "", false, false},
        {"a link to a file",
         [](const fs::path& dir) {
             put(dir / "plant.tcf", "study");
             fs::create_symlink("plant.tcf", dir / "current.tcf");
             return dir / "current.tcf";
         },
         100, UserFileOutcome::read, 0, "", "study", true, true},
        {"a link that leads nowhere: no file yet",
         [](const fs::path& dir) {
             fs::create_symlink("none.tcf", dir / "current.tcf");
             return dir / "current.tcf";
         },
         100, UserFileOutcome::absent, ENOENT, reason(ENOENT), "", true, true},
        {"a loop of links",
         [](const fs::path& dir) {
             fs::create_symlink("b.tcf", dir / "a.tcf");
             fs::create_symlink("a.tcf", dir / "b.tcf");
             return dir / "a.tcf";
         },
         100, UserFileOutcome::unreadable, ELOOP, reason(ELOOP), "", true, true},
        {"a folder",
         [](const fs::path& dir) {
             fs::create_directory(dir / "folder.tcf");
             return dir / "folder.tcf";
         },
         100, UserFileOutcome::unreadable, EISDIR, reason(EISDIR), "", true, false},
        {"a file where a folder should be",
         [](const fs::path& dir) {
             put(dir / "plain", "x");
             return dir / "plain" / "a.tcf";
         },
         100, UserFileOutcome::unreadable, ENOTDIR, reason(ENOTDIR), "", true, false},
        {"a pipe without a writer",
         [](const fs::path& dir) {
             EXPECT_EQ(::mkfifo((dir / "pipe.tcf").c_str(), 0600), 0);
             return dir / "pipe.tcf";
         },
         100, UserFileOutcome::unreadable, ENOTSUP, "Is a named pipe", "", true, false},
        {"a link to a device that never ends",
         [](const fs::path& dir) {
             fs::create_symlink("/dev/zero", dir / "zero.tcf");
             return dir / "zero.tcf";
         },
         kLargestUserDataFile, UserFileOutcome::unreadable, ENOTSUP, "Is a device", "", true, true},
    };
}

TEST(UserFile, ReadsAFileWithinTheLimitAndSaysWhyAnythingElseIsNot) {
    std::uintmax_t piecesRead = 0;
    const testing::ScopedStepObserver count(
        [&](FileStep step, const fs::path&) { piecesRead += step == FileStep::pieceRead; });
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("user-file");
        const fs::path path = row.make(folder.path());
        piecesRead = 0;
        const UserFile file = readUserFile(path, row.limit);
        EXPECT_EQ(file.outcome, row.outcome);
        EXPECT_EQ(file.wasRead(), row.outcome == UserFileOutcome::read);
        EXPECT_EQ(file.errorNumber, row.errorNumber);
        EXPECT_EQ(file.reason, row.reason);
        EXPECT_EQ(file.bytes, row.bytes);
        EXPECT_EQ(file.stamp.present, row.present);
        EXPECT_EQ(file.stamp.link, row.link);
        // The stamp is that of the very bytes read, and only a file that is
        // there but could not be read is marked unread.
        EXPECT_EQ(file.stamp.hashed, file.wasRead());
        if (file.wasRead()) {
            EXPECT_EQ(file.stamp.contentHash, byteHashOf(file.bytes));
            EXPECT_EQ(file.stamp.size, file.bytes.size());
            EXPECT_FALSE(changedSince(file.stamp, path));
        }
        EXPECT_EQ(file.stamp.unread,
                  row.outcome == UserFileOutcome::unreadable || row.outcome == UserFileOutcome::tooLarge);
        if (row.outcome != UserFileOutcome::read) {
            EXPECT_EQ(piecesRead, 0u) << "nothing but a regular file within the limit is read";
        }
    }
}

// A pipe another program holds open and writes, a socket, a file of the
// engineer's that may not be read, a folder that may not be searched, and
// no descriptor left: each is refused at once, with its reason.
TEST(UserFile, RefusesWithoutWaitingWhatCannotBeRead) {
    calyx::testing::TempFolder folder("user-file");
    const fs::path dir = folder.path();

    const BoundSocket socket(dir / "socket.tcf");
    fs::create_directory(dir / "closed");
    put(dir / "closed" / "a.tcf", "study");
    fs::permissions(dir / "closed", fs::perms::owner_write);
    const calyx::testing::BindingPermissions permissions;
    const bool bound = permissions.binding();

    struct Refused {
        std::string name;
        fs::path path;
        int errorNumber;
        std::string reason;
        bool skip;
    };
    std::vector<Refused> rows = {
        {"a socket", dir / "socket.tcf", ENOTSUP, "Is a socket", false},
        {"in a folder that may not be searched", dir / "closed" / "a.tcf", EACCES, reason(EACCES), !bound},
    };
    // A pipe another program holds open with bytes in it among them.
    std::vector<std::unique_ptr<platform::testing::UnreadableFile>> obstacles;
    for (const platform::testing::UnreadableRow& kind : platform::testing::UnreadableRows()) {
        const fs::path path = dir / (std::string(kind.name) + ".tcf");
        obstacles.push_back(std::make_unique<platform::testing::UnreadableFile>(path, kind.kind, "study"));
        rows.push_back({kind.name, path, kind.errorNumber, kind.reason, kind.needsBindingPermissions && !bound});
    }
    for (const Refused& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.skip)
            continue;
        const UserFile file = readUserFile(row.path, kLargestUserDataFile);
        EXPECT_EQ(file.outcome, UserFileOutcome::unreadable);
        EXPECT_EQ(file.errorNumber, row.errorNumber);
        EXPECT_EQ(file.reason, row.reason);
        EXPECT_TRUE(file.bytes.empty());
        EXPECT_TRUE(file.stamp.present) << "something may be there";
        EXPECT_TRUE(file.stamp.unread);
    }
    obstacles.clear();
    fs::permissions(dir / "closed", fs::perms::owner_all);

    // No descriptor left to open the file with.
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &previous), 0);
    std::vector<int> taken{::open("/dev/null", O_RDONLY | O_CLOEXEC)};
    ASSERT_GE(taken[0], 0);
    rlimit few = previous;
    few.rlim_cur = static_cast<rlim_t>(taken[0]) + 8;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
    for (int fd = ::dup(taken[0]); fd >= 0; fd = ::dup(taken[0]))
        taken.push_back(fd);
    const UserFile file = readUserFile(dir / "closed" / "a.tcf", kLargestUserDataFile);
    for (const int fd : taken)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &previous);
    EXPECT_EQ(file.outcome, UserFileOutcome::unreadable);
    EXPECT_EQ(file.errorNumber, EMFILE);
    EXPECT_EQ(file.reason, reason(EMFILE));
    EXPECT_TRUE(file.stamp.unread);
}

// A file's head: its first bytes, however large the file; what is no file
// is refused as a whole read refuses it, a busy pipe without waiting.
TEST(UserFile, AHeadIsTheFirstBytesOfARegularFile) {
    calyx::testing::TempFolder folder("user-file");
    const fs::path dir = folder.path();
    put(dir / "short.idx", "0123");
    put(dir / "pieces.idx", kPieces);
    put(dir / "big.idx", "");
    fs::resize_file(dir / "big.idx", k64GiB);
    fs::create_directory(dir / "folder.idx");
    ASSERT_EQ(::mkfifo((dir / "busy.idx").c_str(), 0600), 0);
    const int writer = ::open((dir / "busy.idx").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "fluid", 5), 5);
    const struct {
        const char* name;
        const char* file;
        std::size_t head;
        UserFileOutcome outcome;
        std::string reason;
        std::string bytes;
    } rows[] = {
        {"longer than its head", "short.idx", 3, UserFileOutcome::read, "", "012"},
        {"as long as its head", "short.idx", 4, UserFileOutcome::read, "", "0123"},
        {"shorter than its head", "short.idx", 146, UserFileOutcome::read, "", "0123"},
        {"a head beyond the first piece", "pieces.idx", kReadPiece + 5, UserFileOutcome::read, "",
         kPieces.substr(0, kReadPiece + 5)},
        {"64 GiB", "big.idx", 8, UserFileOutcome::read, "", std::string(8, '\0')},
        {"nothing there", "none.idx", 146, UserFileOutcome::absent, reason(ENOENT), ""},
        {"a folder", "folder.idx", 146, UserFileOutcome::unreadable, reason(EISDIR), ""},
        {"a pipe with a writer", "busy.idx", 146, UserFileOutcome::unreadable, "Is a named pipe", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const UserFile file = readUserFileHead(dir / row.file, row.head);
        EXPECT_EQ(file.outcome, row.outcome);
        EXPECT_EQ(file.reason, row.reason);
        EXPECT_EQ(file.bytes, row.bytes);
    }
    ::close(writer);
}

// What the program remembers is what it parsed: a file written while it is
// read, or replaced by another file, counts as changed since, and a file
// that grows beyond the limit while it is read is refused.
TEST(UserFile, TheStampIsOfTheBytesReadWhateverHappensWhileTheyAreRead) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> meanwhile;
        UserFileOutcome outcome;
    } rows[] = {
        {"written in place, same size", [](const fs::path& f) { put(f, std::string(kPieces.size(), 'x')); },
         UserFileOutcome::read},
        {"replaced by a rename", [](const fs::path& f) { writeFileAtomically(f, "another's study"); },
         UserFileOutcome::read},
        {"grown beyond the limit", [](const fs::path& f) { std::ofstream(f, std::ios::app) << "+"; },
         UserFileOutcome::tooLarge},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("user-file");
        const fs::path path = folder.path() / "a.tcf";
        put(path, kPieces);
        bool changed = false;
        const testing::ScopedStepObserver once([&](FileStep step, const fs::path& at) {
            if (step == FileStep::pieceRead && !changed && at == path) {
                changed = true;
                row.meanwhile(path);
            }
        });
        const UserFile file = readUserFile(path, kPieces.size());
        ASSERT_TRUE(changed);
        EXPECT_EQ(file.outcome, row.outcome);
        if (file.wasRead()) {
            EXPECT_EQ(file.stamp.contentHash, byteHashOf(file.bytes));
            EXPECT_TRUE(changedSince(file.stamp, path));
        }
    }
}

// A file that was there but could not be read holds what nobody here has
// seen: anything at its path later may be another's work.
TEST(UserFile, AFileThatCouldNotBeReadIsChangedByAnythingThereLater) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> meanwhile;
        bool changed;
    } rows[] = {
        {"left as it was", [](const fs::path&) {}, true},
        {"made a file",
         [](const fs::path& f) {
             fs::remove(f);
             put(f, "another's study");
         },
         true},
        {"removed", [](const fs::path& f) { fs::remove(f); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        calyx::testing::TempFolder folder("user-file");
        const fs::path path = folder.path() / "a.tcf";
        fs::create_directory(path);
        const UserFile file = readUserFile(path, kLargestUserDataFile);
        ASSERT_TRUE(file.stamp.unread);
        row.meanwhile(path);
        EXPECT_EQ(changedSince(file.stamp, path), row.changed);
    }
}

// The stamp before a save is never unread: a file there that cannot be read
// is compared by its status, so that the save's last check asks only about
// a change.
TEST(UserFile, TheStampBeforeASaveIsNeverUnread) {
    calyx::testing::TempFolder folder("user-file");
    const fs::path dir = folder.path();
    fs::create_directory(dir / "folder.tcf");
    put(dir / "over.tcf", "0123456789");
    fs::resize_file(dir / "over.tcf", kLargestUserDataFile + 1);
    for (const char* name : {"folder.tcf", "over.tcf"}) {
        SCOPED_TRACE(name);
        const FileStamp stamp = stampFile(dir / name);
        EXPECT_TRUE(stamp.present);
        EXPECT_FALSE(stamp.unread);
        EXPECT_FALSE(changedSince(stamp, dir / name));
    }
}

}  // namespace
}  // namespace platform
