#include "platform/atomic_file.h"
#include "platform/descriptor.h"
#include "platform/file_steps.h"
#include "platform/testing/file_bytes.h"
#include "platform/testing/step_observer.h"
#include "platform/user_file.h"
#include "testing/binding_permissions.h"
#include "testing/temp_folder.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
protected:
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

    calyx::testing::TempFolder m_temp{"atomic-file"};
    const fs::path m_folder = m_temp.path();
};

const std::string kBinary("doc\0\r\n\xFF\x80 end", 12);

TEST_F(AtomicFile, WritesNewAndReplacesOldLeavingNoTemporary) {
    const fs::path target = m_folder / "Study.cyx";
    writeFileAtomically(target, kBinary);
    EXPECT_EQ(testing::fileBytes(target), kBinary);
    EXPECT_EQ(entries(), std::set<std::string>{"Study.cyx"});

    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    writeFileAtomically(target, "second");
    EXPECT_EQ(testing::fileBytes(target), "second");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    writeFileAtomically(target, "");
    EXPECT_EQ(testing::fileBytes(target), "");
    EXPECT_EQ(entries(), std::set<std::string>{"Study.cyx"});
}

TEST_F(AtomicFile, ReplacesSymbolicLinkNotItsTarget) {
    put(m_folder / "real.bin", "real");
    fs::create_symlink("real.bin", m_folder / "link.bin");
    writeFileAtomically(m_folder / "link.bin", "new");
    EXPECT_FALSE(fs::is_symlink(m_folder / "link.bin"));
    EXPECT_EQ(testing::fileBytes(m_folder / "link.bin"), "new");
    EXPECT_EQ(testing::fileBytes(m_folder / "real.bin"), "real");
}

// Names as long as the folder takes, a character of two bytes at each place
// where the temporary name could cut its copy of the name.
TEST_F(AtomicFile, WritesNamesAsLongAsTheFolderTakes) {
    std::string kaelte;
    while (kaelte.size() + 2 <= 244)
        kaelte += "\xC3\xA4";
    for (const std::string& name :
         {std::string(255, 'a'), "K" + kaelte + ".tcf", kaelte + "x.tcf", kaelte + "xyz"}) {
        SCOPED_TRACE(name.size());
        ASSERT_LE(name.size(), 255u);
        writeFileAtomically(m_folder / name, "long");
        EXPECT_EQ(testing::fileBytes(m_folder / name), "long");
        writeFileAtomically(m_folder / name, "again");
        EXPECT_EQ(testing::fileBytes(m_folder / name), "again");
        EXPECT_EQ(entries(), std::set<std::string>{name});
        fs::remove(m_folder / name);
    }
}

TEST_F(AtomicFile, FileBehindLinksFollowsEveryLink) {
    fs::create_directories(m_folder / "Kälte" / "alt");
    put(m_folder / "Kälte" / "alt" / "Цикл.tcf", "real");
    fs::create_symlink("alt/Цикл.tcf", m_folder / "Kälte" / "relative.tcf");
    fs::create_symlink(m_folder / "Kälte" / "relative.tcf", m_folder / "absolute.tcf");
    fs::create_symlink("missing.tcf", m_folder / "dangling.tcf");
    const struct {
        fs::path path;
        fs::path file;
    } rows[] = {
        {m_folder / "Kälte" / "alt" / "Цикл.tcf", m_folder / "Kälte" / "alt" / "Цикл.tcf"},
        {m_folder / "Kälte" / "relative.tcf", m_folder / "Kälte" / "alt" / "Цикл.tcf"},
        {m_folder / "absolute.tcf", m_folder / "Kälte" / "alt" / "Цикл.tcf"},
        {m_folder / "dangling.tcf", m_folder / "missing.tcf"},
        {m_folder / "new.tcf", m_folder / "new.tcf"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.string());
        EXPECT_EQ(fileBehindLinks(row.path), row.file);
    }
}

TEST_F(AtomicFile, WritesBehindLinksKeepingThem) {
    fs::create_directories(m_folder / "Kälte");
    put(m_folder / "Kälte" / "Цикл.tcf", "old");
    fs::create_symlink("Kälte/Цикл.tcf", m_folder / "current.tcf");
    writeFileBehindLinks(m_folder / "current.tcf", "new");
    EXPECT_TRUE(fs::is_symlink(m_folder / "current.tcf"));
    EXPECT_EQ(testing::fileBytes(m_folder / "Kälte" / "Цикл.tcf"), "new");
    EXPECT_EQ(entries(), (std::set<std::string>{"Kälte", "current.tcf"}));
}

// Targets that are refused before anything is written, each with the
// system's reason, or the step and what it met where the save itself
// refuses: the old content stays, links stay links, no temporary file is
// left. The superuser, who runs these tests in CI, passes every permission
// check: a read-only file must be refused all the same.
TEST_F(AtomicFile, RefusedTargetsChangeNothing) {
    const struct {
        const char* what;
        // Makes the files and gives the path chosen and the file the
        // error names.
        std::function<std::pair<fs::path, fs::path>(const fs::path&)> make;
        int error;
        const char* step;
        const char* met;  // what the save met; empty where the system refused
    } rows[] = {
        {"a read-only file",
         [this](const fs::path& folder) {
             put(folder / "plant.tcf", "old");
             fs::permissions(folder / "plant.tcf",
                             fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             return std::pair{folder / "plant.tcf", folder / "plant.tcf"};
         },
         EACCES, "checking that the file may be written", ""},
        {"a read-only file behind a link",
         [this](const fs::path& folder) {
             put(folder / "plant.tcf", "old");
             fs::permissions(folder / "plant.tcf", fs::perms::owner_read);
             fs::create_symlink("plant.tcf", folder / "current.tcf");
             return std::pair{folder / "current.tcf", folder / "plant.tcf"};
         },
         EACCES, "checking that the file may be written", ""},
        {"a loop of links",
         [](const fs::path& folder) {
             fs::create_symlink("b.tcf", folder / "a.tcf");
             fs::create_symlink("a.tcf", folder / "b.tcf");
             return std::pair{folder / "a.tcf", folder / "a.tcf"};
         },
         ELOOP, "following the links", ""},
        {"a link to itself",
         [](const fs::path& folder) {
             fs::create_symlink("self.tcf", folder / "self.tcf");
             return std::pair{folder / "self.tcf", folder / "self.tcf"};
         },
         ELOOP, "following the links", ""},
        {"a pipe",
         [](const fs::path& folder) {
             EXPECT_EQ(::mkfifo((folder / "plant.tcf").c_str(), 0600), 0);
             return std::pair{folder / "plant.tcf", folder / "plant.tcf"};
         },
         ENOTSUP, "checking what is there", "a pipe (FIFO), not a regular file"},
        {"a pipe behind a link",
         [](const fs::path& folder) {
             EXPECT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
             fs::create_symlink("pipe", folder / "current.tcf");
             return std::pair{folder / "current.tcf", folder / "pipe"};
         },
         ENOTSUP, "checking what is there", "a pipe (FIFO), not a regular file"},
        {"a device behind a link",
         [](const fs::path& folder) {
             fs::create_symlink("/dev/null", folder / "current.tcf");
             return std::pair{folder / "current.tcf", fs::path("/dev/null")};
         },
         ENOTSUP, "checking what is there", "a device, not a regular file"},
        {"a socket",
         [](const fs::path& folder) {
             // Its name stays once the socket is closed.
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const std::string name = (folder / "plant.tcf").string();
             EXPECT_LT(name.size(), sizeof address.sun_path);
             name.copy(address.sun_path, sizeof address.sun_path - 1);
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             ::close(fd);
             return std::pair{folder / "plant.tcf", folder / "plant.tcf"};
         },
         ENOTSUP, "checking what is there", "a socket, not a regular file"},
        {"a name of 256 bytes",
         [](const fs::path& folder) {
             const fs::path path = folder / (std::string(252, 'a') + ".tcf");
             return std::pair{path, path};
         },
         ENAMETOOLONG, "naming the file", ""},
        {"a name of 256 bytes in two-byte letters",
         [](const fs::path& folder) {
             std::string name;
             for (int i = 0; i < 126; ++i)
                 name += "\xD0\xA6";
             const fs::path path = folder / (name + ".tcf");
             return std::pair{path, path};
         },
         ENAMETOOLONG, "naming the file", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path folder = m_folder / row.what;
        fs::create_directory(folder);
        const auto [chosen, named] = row.make(folder);
        std::set<std::string> before;
        for (const auto& entry : fs::directory_iterator(folder))
            before.insert(entry.path().filename().string() + (entry.is_symlink() ? " (link)" : ""));
        try {
            writeFileBehindLinks(chosen, "new");
            ADD_FAILURE() << "written";
        } catch (const FileError& e) {
            EXPECT_EQ(e.errorNumber(), row.error);
            EXPECT_EQ(e.file(), named);
            const std::string system = std::generic_category().message(row.error);
            EXPECT_EQ(e.reason(), *row.met ? std::string(row.step) + ": " + row.met : system);
            EXPECT_EQ(e.what(), "cannot write \"" + named.string() + "\": " + row.step + " failed: " +
                                    (*row.met ? std::string(row.met) : system));
        }
        std::set<std::string> after;
        for (const auto& entry : fs::directory_iterator(folder))
            after.insert(entry.path().filename().string() + (entry.is_symlink() ? " (link)" : ""));
        EXPECT_EQ(after, before);
        if (fs::is_regular_file(folder / "plant.tcf")) {
            EXPECT_EQ(testing::fileBytes(folder / "plant.tcf"), "old");
        }
        EXPECT_FALSE(fs::is_regular_file(folder / "pipe"));
    }
}

// The last check before the rename refuses: the temporary file, written
// and flushed, goes, and the target stays as it was (absent too).
TEST_F(AtomicFile, ARefusedRenameLeavesTheTargetAndNoTemporary) {
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present ? "a file there" : "none there");
        const fs::path target = m_folder / "plant.tcf";
        fs::remove(target);
        if (present)
            put(target, "old");
        int asked = 0;
        const std::optional<FileStamp> written = writeFileBehindLinks(target, "new", [&] {
            ++asked;
            EXPECT_EQ(entries().size(), present ? 2u : 1u) << "the temporary file beside the target";
            return RenameVerdict::abandon();
        });
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(written.has_value());
        EXPECT_EQ(testing::fileBytes(target), present ? std::optional<std::string>("old") : std::nullopt);
        EXPECT_EQ(entries(), present ? std::set<std::string>{"plant.tcf"} : std::set<std::string>{});
    }
}

// The last check looks at the path; the rename replaces the file its links
// led to when the save began. Links changed in between (while the check
// asked, say) would have the check vouch for one file and the rename
// replace another: nothing is written, and the error names the path. A
// link put where there was none is replaced, as any file there would be.
TEST_F(AtomicFile, LinksChangedBeforeTheRenameWriteNothing) {
    const struct {
        const char* what;
        bool linkAtFirst;
        std::function<void(const fs::path& folder)> meanwhile;
        bool written;  // else refused
        const char* plant;
    } rows[] = {
        {"left alone", true, [](const fs::path&) {}, true, "new"},
        {"the link led to another file", true,
         [](const fs::path& folder) {
             fs::remove(folder / "current.tcf");
             fs::create_symlink("other.tcf", folder / "current.tcf");
         },
         false, "old"},
        {"the link replaced by a file", true,
         [this](const fs::path& folder) {
             fs::remove(folder / "current.tcf");
             put(folder / "current.tcf", "another's");
         },
         false, "old"},
        {"a link put where there was a file, which the rename replaces", false,
         [](const fs::path& folder) {
             fs::remove(folder / "current.tcf");
             fs::create_symlink("other.tcf", folder / "current.tcf");
         },
         true, "old"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path folder = m_folder / row.what;
        fs::create_directory(folder);
        put(folder / "plant.tcf", "old");
        put(folder / "other.tcf", "other");
        if (row.linkAtFirst)
            fs::create_symlink("plant.tcf", folder / "current.tcf");
        else
            put(folder / "current.tcf", "old");
        const auto listing = [&] {
            std::set<std::string> names;
            for (const auto& entry : fs::directory_iterator(folder))
                names.insert(entry.path().filename().string());
            return names;
        };
        const std::set<std::string> before = listing();
        std::string failure;
        try {
            const std::optional<FileStamp> written = writeFileBehindLinks(folder / "current.tcf", "new", [&] {
                row.meanwhile(folder);
                return RenameVerdict::renameOverAnything();
            });
            EXPECT_TRUE(written.has_value());
        } catch (const FileError& e) {
            EXPECT_EQ(e.errorNumber(), EAGAIN);
            EXPECT_EQ(e.file(), folder / "current.tcf");
            failure = e.what();
        }
        EXPECT_EQ(failure.empty(), row.written) << failure;
        EXPECT_EQ(testing::fileBytes(folder / "plant.tcf"), row.plant);
        EXPECT_EQ(testing::fileBytes(folder / "other.tcf"), "other");
        if (row.written)
            EXPECT_EQ(testing::fileBytes(folder / "current.tcf"), "new");
        EXPECT_EQ(listing(), before) << "no temporary file";
    }
}

// Where the last check passed a stamp, the rename replaces that file and
// no other: a file put where the check found none, or a write into the
// checked file that lands after the check (before the exchange of names or
// after it, through a descriptor opened earlier), sends the save back to
// the check, which here says No, and the other program's bytes stay.
TEST_F(AtomicFile, TheRenameReplacesOnlyWhatTheLastCheckPassed) {
    const std::string others = "another program's";
    using Change = std::function<void(const fs::path& target, int opened)>;
    const Change writeOpened = [&](const fs::path&, int opened) {
        ASSERT_EQ(::pwrite(opened, others.data(), others.size(), 0), std::ssize(others));
    };
    // As many bytes as before, the modification time put back after (as a
    // copy that keeps times does): only the bytes tell.
    const Change rewriteOpened = [&](const fs::path&, int opened) {
        struct stat before {};
        ASSERT_EQ(::fstat(opened, &before), 0);
        ASSERT_EQ(::pwrite(opened, "OLD", 3, 0), 3);
        const timespec times[] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::futimens(opened, times), 0);
    };
    const struct {
        const char* what;
        bool present;  // a file there as the save begins
        Change afterCheck;
        Change afterExchange;
        std::string left;  // at the target: "new" when the save was written
    } rows[] = {
        {"a file left alone", true, {}, {}, "new"},
        {"no file, none put there", false, {}, {}, "new"},
        {"a file put where there was none",
         false,
         [&](const fs::path& target, int) { put(target, others); },
         {},
         others},
        {"written after the check", true, writeOpened, {}, others},
        {"written after the exchange", true, {}, writeOpened, others},
        {"written again after the exchange, as long and as old as before", true, {}, rewriteOpened, "OLD"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const fs::path target = m_folder / "ListaMateriales.bin";
        fs::remove(target);
        if (row.present)
            put(target, "old");
        const Descriptor opened(row.present ? ::open(target.c_str(), O_WRONLY | O_CLOEXEC) : -1);
        int checks = 0;
        const testing::ScopedStepObserver observer([&](FileStep step, const fs::path&) {
            if (step == FileStep::exchanged && checks == 1 && row.afterExchange)
                row.afterExchange(target, opened.get());
        });
        const std::optional<FileStamp> written = writeFileAtomically(target, "new", [&] {
            if (++checks > 1)
                return RenameVerdict::abandon();
            const FileStamp passed = stampFile(target);
            if (row.afterCheck)
                row.afterCheck(target, opened.get());
            return RenameVerdict::renameOver(passed);
        });
        EXPECT_EQ(checks, row.left == "new" ? 1 : 2);
        EXPECT_EQ(written.has_value(), row.left == "new");
        EXPECT_EQ(testing::fileBytes(target), row.left);
        EXPECT_EQ(entries(), std::set<std::string>{"ListaMateriales.bin"}) << "no temporary file";
    }
}

// Another program's rename over the new file between the exchange and its
// undoing: the changed old file goes back to its name, the other file
// stays under the temporary name, which the error gives, and nothing is
// removed.
TEST_F(AtomicFile, ARenameBetweenTheExchangesLosesNoFile) {
    const fs::path target = m_folder / "ListaMateriales.bin";
    put(target, "old");
    const Descriptor opened(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    const testing::ScopedStepObserver observer([&](FileStep step, const fs::path&) {
        if (step != FileStep::exchanged)
            return;
        ASSERT_EQ(::pwrite(opened.get(), "changed", 7, 0), 7);
        put(m_folder / "third", "a third program's");
        fs::rename(m_folder / "third", target);
    });
    int error = 0;
    std::string message;
    try {
        writeFileAtomically(target, "new", [&] { return RenameVerdict::renameOver(stampFile(target)); });
    } catch (const FileError& e) {
        error = e.errorNumber();
        message = e.what();
    }
    EXPECT_EQ(error, EAGAIN);
    EXPECT_EQ(testing::fileBytes(target), "changed");
    std::set<std::string> names = entries();
    ASSERT_EQ(names.size(), 2u);
    names.erase("ListaMateriales.bin");
    const fs::path kept = m_folder / *names.begin();
    EXPECT_EQ(testing::fileBytes(kept), "a third program's");
    EXPECT_NE(message.find("\"" + kept.string() + "\""), std::string::npos) << message;
}

TEST_F(AtomicFile, MissingFolderIsReported) {
    const fs::path target = m_folder / "absent" / "Preferences.bin";
    try {
        writeFileAtomically(target, "x");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.errorNumber(), ENOENT);
        EXPECT_EQ(e.file(), target);
        const std::string message = e.what();
        EXPECT_EQ(message.rfind("cannot write \"" + target.string() + "\": creating the temporary file \"", 0), 0u)
            << message;
        // The system's reason comes in the process locale's language.
        const std::string reason = "\" failed: " + std::generic_category().message(ENOENT);
        EXPECT_TRUE(message.ends_with(reason)) << message;
    }
    EXPECT_TRUE(entries().empty());
}

TEST_F(AtomicFile, FailedRenameKeepsTargetAndRemovesTemporary) {
    const fs::path target = m_folder / "catalogue";
    fs::create_directory(target);
    put(target / "inside", "kept");
    try {
        writeFileAtomically(target, "x");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.errorNumber(), EISDIR);
        EXPECT_NE(std::string(e.what()).find("renaming the temporary file over it failed"), std::string::npos);
    }
    EXPECT_EQ(entries(), std::set<std::string>{"catalogue"});
    EXPECT_EQ(testing::fileBytes(target / "inside"), "kept");
}

TEST_F(AtomicFile, FailedWriteKeepsOldContent) {
    // A file-size limit makes the write fail part-way, as a full disk would.
    const fs::path target = m_folder / "Materials.cat";
    put(target, "old content");
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    int error = 0;
    try {
        writeFileAtomically(target, std::string(10000, 'n'));
    } catch (const FileError& e) {
        error = e.errorNumber();
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(testing::fileBytes(target), "old content");
    EXPECT_EQ(entries(), std::set<std::string>{"Materials.cat"});
}

TEST_F(AtomicFile, ReadOnlyFolderIsReported) {
    const calyx::testing::BindingPermissions permissions;
    if (!permissions.binding())
        GTEST_SKIP() << "permissions do not bind here";
    const fs::path target = m_folder / "Preferences.bin";
    put(target, "old");
    fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_THROW(writeFileAtomically(target, "new"), FileError);
    fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(testing::fileBytes(target), "old");
    EXPECT_EQ(entries(), std::set<std::string>{"Preferences.bin"});
}

}  // namespace
}  // namespace platform
