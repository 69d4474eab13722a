#include "platform/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/byte_hash.h"
#include "platform/descriptor.h"
#include "platform/file_steps.h"
#include "platform/link_walk.h"
#include "platform/trusted_links.h"
#include "platform/working_file.h"

namespace platform {

namespace {

// The longest file name the file systems of Linux take. The temporary name
// holds as much of the target's name as fits beside its suffix, so that any
// name the folder takes can be written.
constexpr std::size_t kLongestName = 255;

std::string temporaryName(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".tmp-%lx-%x-%llx", static_cast<unsigned long>(::getpid()),
                  counter.fetch_add(1), now & 0xFFFFFFull);
    std::string copy = target.filename().string();
    const std::size_t room = kLongestName - 1 - std::strlen(suffix);
    if (copy.size() > room) {
        // Cut at the start of a character, never inside one.
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(copy[cut]) & 0xC0) == 0x80)
            --cut;
        copy.resize(cut);
    }
    return '.' + copy + suffix;
}

// Makes the rename itself durable. A failure here is not reported: the new
// content is already in place.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A rename with renameat2's `flags`; false, with errno set, when it fails.
bool renameWith(const std::filesystem::path& from, const std::filesystem::path& to, unsigned flags) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0;
}

// The file system (or the kernel) cannot rename with that flag.
bool flagUnsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// Whether the temporary file took the target's place, or the last check is
// to be asked again.
enum class Placed { done, checkAgain };

// What is at a name in place of a regular file, a folder or a link.
std::string notARegularFile(mode_t mode) {
    if (S_ISFIFO(mode))
        return "a pipe (FIFO), not a regular file";
    if (S_ISSOCK(mode))
        return "a socket, not a regular file";
    return "a device, not a regular file";
}

// Another user's link where a file of the data folder was to be found.
std::string othersLink(const std::filesystem::path& link) {
    return "a symbolic link made by another user at " + link.string();
}

// Puts `temporary` (the file `written`) at `target`, replacing only what
// `passed` stamped where the file system can tell: nothing, or the regular
// file that is still the same. Throws FileError when the file cannot be put
// there.
Placed putInPlace(const std::filesystem::path& temporary, const std::filesystem::path& target,
                  const std::optional<FileStamp>& passed, const struct stat& written) {
    const auto fail = [&](std::string_view step, int errorNumber) {
        ::unlink(temporary.c_str());
        throw FileError(target, step, errorNumber);
    };
    struct stat now {};
    const bool there = ::lstat(target.c_str(), &now) == 0;
    if (passed && (!passed->present || !there)) {
        if (renameWith(temporary, target, RENAME_NOREPLACE))
            return Placed::done;
        if (errno == EEXIST)
            return Placed::checkAgain;
        if (!flagUnsupported(errno))
            fail("renaming the temporary file to it", errno);
    } else if (passed && passed->regular && S_ISREG(now.st_mode)) {
        // A write that lands between the check and an exchange goes to the
        // old file, now at the temporary name, where it is found.
        if (renameWith(temporary, target, RENAME_EXCHANGE)) {
            reachFileStep(FileStep::exchanged, target);
            if (!movedFileChanged(*passed, temporary)) {
                ::unlink(temporary.c_str());
                return Placed::done;
            }
            if (!renameWith(temporary, target, RENAME_EXCHANGE))
                throw FileError(
                    target,
                    "putting back the file that changed during the save, left as \"" + temporary.string() + "\"",
                    errno);
            // Another program's rename between the two exchanges would have
            // put its file at the temporary name: it is kept there.
            struct stat back {};
            if (::lstat(temporary.c_str(), &back) != 0 || back.st_dev != written.st_dev ||
                back.st_ino != written.st_ino)
                throw FileError(target,
                                "putting back the file that changed during the save, as another program "
                                "replaced the new one, left as \"" +
                                    temporary.string() + "\"",
                                EAGAIN);
            return Placed::checkAgain;
        }
        if (errno == ENOENT)
            return Placed::checkAgain;
        if (!flagUnsupported(errno))
            fail("exchanging the temporary file with it", errno);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        fail("renaming the temporary file over it", errno);
    return Placed::done;
}

}  // namespace

FileError::FileError(const std::filesystem::path& file, std::string_view step, int errorNumber)
    : std::runtime_error("cannot write \"" + file.string() + "\": " + std::string(step) +
                         " failed: " + std::generic_category().message(errorNumber)),
      m_file(file),
      m_errorNumber(errorNumber),
      m_reason(std::generic_category().message(errorNumber)) {}

FileError::FileError(const std::filesystem::path& file, std::string_view step, int errorNumber,
                     std::string_view met)
    : std::runtime_error("cannot write \"" + file.string() + "\": " + std::string(step) + " failed: " +
                         std::string(met)),
      m_file(file),
      m_errorNumber(errorNumber),
      m_reason(std::string(step) + ": " + std::string(met)) {}

std::optional<FileStamp> writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                             const RenameCheck& mayRename, FileOwner owner) {
    if (!target.has_filename())
        throw FileError(target, "naming the file", EISDIR);
    // The temporary name would fit where the target's cannot: the rename
    // would fail only after the whole file was written.
    if (target.filename().native().size() > kLongestName)
        throw FileError(target, "naming the file", ENAMETOOLONG);
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();

    struct stat old {};
    const bool present = ::lstat(target.c_str(), &old) == 0;
    const bool replacing = present && S_ISREG(old.st_mode);
    if (replacing && owner == FileOwner::user) {
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            throw FileError(target, "checking that the file may be written", EACCES);
        if (::access(target.c_str(), W_OK) != 0)
            throw FileError(target, "checking that the file may be written", errno);
    } else if (present && !replacing && !S_ISLNK(old.st_mode) && !S_ISDIR(old.st_mode)) {
        // A pipe or a device (/dev/zero through a link) is no file to replace.
        throw FileError(target, "checking what is there", ENOTSUP, notARegularFile(old.st_mode));
    }

    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder / temporaryName(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (fd < 0) {
        throw FileError(target, "creating the temporary file \"" + temporary.string() + "\"", errno);
    }
    Descriptor file(fd);

    auto fail = [&](std::string_view step, int errorNumber) {
        ::close(file.release());
        ::unlink(temporary.c_str());
        throw FileError(target, step, errorNumber);
    };

    if (owner == FileOwner::dataFolder) {
        openToFolderWriters(file.get(), folder);
    } else if (replacing) {
        if (::fchmod(file.get(), old.st_mode & 07777) != 0)
            fail("keeping the permissions", errno);
    }
    if (!writeAll(file.get(), bytes))
        fail("writing the temporary file", errno);
    reachFileStep(FileStep::temporaryWritten, target);
    if (::fsync(file.get()) != 0)
        fail("flushing the temporary file", errno);
    reachFileStep(FileStep::temporaryFlushed, target);
    struct stat written {};
    if (::fstat(file.get(), &written) != 0)
        fail("reading the temporary file's status", errno);
    if (::close(file.release()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw FileError(target, "closing the temporary file", error);
    }
    reachFileStep(FileStep::temporaryClosed, target);
    for (Placed placed = Placed::checkAgain; placed == Placed::checkAgain;) {
        RenameVerdict verdict = RenameVerdict::renameOverAnything();
        try {
            if (mayRename)
                verdict = mayRename();
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
        if (!verdict.rename) {
            ::unlink(temporary.c_str());
            return std::nullopt;
        }
        placed = putInPlace(temporary, target, verdict.passed, written);
    }
    reachFileStep(FileStep::renamed, target);
    syncFolder(folder);
    reachFileStep(FileStep::folderFlushed, target);

    FileStamp stamp;
    stamp.present = true;
    stamp.regular = true;
    stamp.device = written.st_dev;
    stamp.inode = written.st_ino;
    stamp.size = bytes.size();
    stamp.modified_ns = static_cast<std::int64_t>(written.st_mtim.tv_sec) * 1000000000 + written.st_mtim.tv_nsec;
    stamp.changed_ns = static_cast<std::int64_t>(written.st_ctim.tv_sec) * 1000000000 + written.st_ctim.tv_nsec;
    stamp.hashed = true;
    stamp.contentHash = byteHashOf(bytes);
    return stamp;
}

std::filesystem::path fileBehindLinks(const std::filesystem::path& path, FileOwner owner, const PlayedOwners& played) {
    FollowLink follow;
    if (owner == FileOwner::dataFolder) {
        const uid_t user = ::geteuid();
        // A folder on the way that another member made a link (conf/ put
        // elsewhere) would have the file made in a folder of another's.
        std::filesystem::path folder;
        for (const std::filesystem::path& part : path.parent_path()) {
            folder /= part;
            if (std::filesystem::is_symlink(folder) && !isTrustedLink(folder, user, played))
                throw FileError(path, "following the links", EACCES, othersLink(folder));
        }
        follow = [user, &played](const std::filesystem::path& link) { return isTrustedLink(link, user, played); };
    }
    const LinkWalk walk = walkLinks(path, follow);
    switch (walk.end) {
        case LinkWalk::End::tooManyLinks:
            throw FileError(path, "following the links", ELOOP);
        case LinkWalk::End::refused:
            // Another member's link at the name is no way to a file: the
            // file is made anew in its place.
            if (walk.at == path)
                return path;
            throw FileError(path, "following the links", EACCES, othersLink(walk.at));
        case LinkWalk::End::file:
        case LinkWalk::End::unreadable:
            break;
    }
    return walk.at;
}

std::optional<FileStamp> writeFileBehindLinks(const std::filesystem::path& path, std::string_view bytes,
                                              const RenameCheck& mayRename, FileOwner owner,
                                              const PlayedOwners& played) {
    const std::filesystem::path file = fileBehindLinks(path, owner, played);
    // The last check looks at `path`; the rename replaces `file`. Links
    // there that changed since the save began (one put at `path` while a
    // question was up and taken away again) would have the check vouch for
    // one file and the rename replace another. Where `path` led nowhere else
    // the rename replaces what is at `path` itself, a link put there too.
    const RenameCheck checkThenLinks = [&] {
        const RenameVerdict verdict = mayRename ? mayRename() : RenameVerdict::renameOverAnything();
        if (!verdict.rename)
            return verdict;
        if (file != path && fileBehindLinks(path, owner, played) != file)
            throw FileError(path, "following the links, which changed during the save", EAGAIN);
        return verdict;
    };
    std::optional<FileStamp> stamp = writeFileAtomically(file, bytes, checkThenLinks, owner);
    if (stamp)
        stamp->link = file != path;
    return stamp;
}

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace platform
