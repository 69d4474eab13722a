#include "platform/working_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/atomic_file.h"

namespace platform {

namespace {

constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY;

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
}

// A name beside `path` that no other writer picks: this process's id and a
// counter. The working files' names are short, so the name always fits.
std::filesystem::path besideName(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".new-%lx-%x", static_cast<unsigned long>(::getpid()),
                  counter.fetch_add(1));
    return folderOf(path) / ("." + path.filename().string() + suffix);
}

}  // namespace

void openToFolderWriters(int fd, const std::filesystem::path& folder) {
    struct stat folderStatus {};
    struct stat fileStatus {};
    if (::stat(folder.c_str(), &folderStatus) != 0 || ::fstat(fd, &fileStatus) != 0)
        return;
    mode_t mode = fileStatus.st_mode & 07777;
    mode |= S_IRUSR | S_IWUSR;
    if ((folderStatus.st_mode & S_IWGRP) != 0) {
        mode |= S_IRGRP | S_IWGRP;
        // Made in a folder without the set-group-ID bit, the file has its
        // maker's group, which another writer of the folder need not share.
        if (fileStatus.st_gid != folderStatus.st_gid)
            (void)::fchown(fd, static_cast<uid_t>(-1), folderStatus.st_gid);
    }
    if ((folderStatus.st_mode & S_IWOTH) != 0)
        mode |= S_IROTH | S_IWOTH;
    if (mode != (fileStatus.st_mode & 07777))
        (void)::fchmod(fd, mode);
}

void writeWorkingFile(const std::filesystem::path& path, std::string_view bytes) {
    if (!path.has_filename())
        throw FileError(path, "naming the file", EISDIR);
    const std::filesystem::path folder = folderOf(path);
    std::filesystem::path beside;
    int fd = -1;
    // A name left by a process of the same id that was killed is passed by.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        beside = besideName(path);
        fd = ::open(beside.c_str(), kNewFileFlags, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (fd < 0)
        throw FileError(path, "creating the new file \"" + beside.string() + "\"", errno);
    Descriptor file(fd);
    const auto fail = [&](std::string_view step, int errorNumber) {
        ::close(file.release());
        ::unlink(beside.c_str());
        throw FileError(path, step, errorNumber);
    };
    openToFolderWriters(file.get(), folder);
    if (!writeAll(file.get(), bytes))
        fail("writing the new file", errno);
    if (::close(file.release()) != 0) {
        const int error = errno;
        ::unlink(beside.c_str());
        throw FileError(path, "closing the new file", error);
    }
    if (::rename(beside.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(beside.c_str());
        throw FileError(path, "renaming the new file over it", error);
    }
}

Descriptor createWorkingFile(const std::filesystem::path& path) {
    if (!path.has_filename())
        throw FileError(path, "naming the file", EISDIR);
    // Whatever is there goes first: O_EXCL then makes the file this
    // program's own, not one another user made or a link put in its place.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        // unlink says EISDIR on Linux for a folder, EPERM elsewhere.
        struct stat status {};
        const int error = errno;
        const bool folder = ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
        throw FileError(path, "removing the old file", folder ? EISDIR : error);
    }
    Descriptor file(::open(path.c_str(), kNewFileFlags, 0666));
    if (file.get() < 0)
        throw FileError(path, "creating the file", errno);
    openToFolderWriters(file.get(), folderOf(path));
    return Descriptor(file.release());
}

}  // namespace platform
