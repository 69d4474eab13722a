#pragma once

// Atomic replacement of files that hold user data (documents, component
// files, catalogues, preferences): a failed save must leave the previous
// file as it was. They are read by readUserFile (user_file.h).

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/file_stamp.h"
#include "platform/trusted_links.h"

namespace platform {

// A failed file operation. The message names the operation, the file and the
// system's reason (strerror's text, in the language of the process locale),
// e.g. "cannot write \"/data/a.cyx\": creating the temporary file
// \"/data/.a.cyx.tmp-1a2b3c\" failed: Permission denied", or what the
// operation met where it refused to go on: "cannot write
// \"/data/bin/ListaMateriales.bin\": checking what is there failed: a pipe
// (FIFO), not a regular file".
class FileError : public std::runtime_error {
public:
    // The system failed `step` with `errorNumber`.
    FileError(const std::filesystem::path& file, std::string_view step, int errorNumber);
    // The program refused `step` for what it met there (`met`: "a symbolic
    // link made by another user at /data/bin/x"); `errorNumber` is the
    // errno the refusal stands for (EACCES, ENOTSUP).
    FileError(const std::filesystem::path& file, std::string_view step, int errorNumber, std::string_view met);

    const std::filesystem::path& file() const { return m_file; }
    int errorNumber() const { return m_errorNumber; }  // errno of the failed step
    // Why, for a message that names the file: the step and what it met
    // ("following the links: a symbolic link made by another user at
    // /data/bin/x") where the program refused, else the system's text of
    // errorNumber (strerror's, in the language of the process locale).
    const std::string& reason() const { return m_reason; }

private:
    std::filesystem::path m_file;
    int m_errorNumber = 0;
    std::string m_reason;
};

// Whose file a save writes, which decides how the file is made and what
// it may replace.
enum class FileOwner {
    // A document or component file in the engineer's own folders: a new
    // file gets 0666 less the umask, a replaced one keeps its permission
    // bits, and a file the saver may not write is refused.
    user,
    // A file of the data folder, which every user who may write its folder
    // shares (the preferences, the catalogues): made as the working files
    // are (openToFolderWriters, working_file.h), whoever made the old file
    // and whatever its mode, and replaced wherever the folder lets the
    // rename happen.
    dataFolder,
};

// The last word before a save's rename, once the temporary file is written,
// flushed and closed: whether to rename, and what the rename may replace. A
// check that compared what is at the target with a stamp passes that stamp
// (one not present when it found nothing there): the rename then replaces
// that file and no other (see writeFileAtomically). A check may be asked
// again.
struct RenameVerdict {
    bool rename = false;              // false abandons the save
    std::optional<FileStamp> passed;  // what the rename may replace; none: whatever is there

    static RenameVerdict abandon() { return {}; }
    static RenameVerdict renameOverAnything() { return {true, std::nullopt}; }
    static RenameVerdict renameOver(const FileStamp& passed) { return {true, passed}; }
};
using RenameCheck = std::function<RenameVerdict()>;

// Replaces `target` with `bytes` so that readers see either the old or the
// new content, never a mix: the bytes go to a new temporary file in the same
// folder, which is written, flushed to the disk, closed and then renamed over
// the target; every step is checked. A user's file keeps the permission
// bits of the regular file it replaces, and a new one gets 0666 less the
// umask; a data folder's file is made as FileOwner says. A symbolic link at the
// target is replaced by the file, not followed (see writeFileBehindLinks);
// a folder there fails the rename (EISDIR), and a pipe, device or socket is
// refused with ENOTSUP, the FileError saying which ("a pipe (FIFO), not a
// regular file"). A target name as long as the folder takes (255 bytes) is written
// too; a longer one is refused with ENAMETOOLONG before anything is written.
// A user's existing file that may not be written is refused with EACCES (EROFS on
// a read-only file system), as a write in place would be: the rename would
// replace it all the same, and the superuser passes every permission check,
// so a file without any write permission bit is refused for every user.
// A rename gives the target a new inode: another hard link to the old file
// keeps the old content.
// Where `mayRename` passed a stamp, the rename replaces only the file it
// stamped: where the file system can exchange two names, the new file
// takes the target's name and the old one the temporary's, and an old file
// that changed since it was stamped (a write that landed after the check)
// is put back and the check asked again; where nothing was there, a file
// that appeared since is not replaced and the check is asked again. A file
// system that cannot exchange names renames as without a stamp. A write
// through a descriptor opened before the exchange that lands after the
// comparison goes with the old file, as after any rename.
// Throws FileError when any step fails; the temporary file is then removed and
// the target is left untouched (absent if it was absent). When `mayRename`
// abandons the save the same holds, and nothing is returned.
// What was put in place is stamped from the descriptor that wrote it and
// from `bytes`, never by reading the target again, where another program's
// write that followed the rename would pass for this one: hashed, with the
// identity the rename gave the target, its times vouching for nothing (the
// rename changes them).
std::optional<FileStamp> writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                             const RenameCheck& mayRename = {}, FileOwner owner = FileOwner::user);

// The file that a symbolic link at `path` leads to, through links to links
// (a relative link read from its own folder); `path` itself when it is no
// link. A document or component file the user chose is written there, so
// that the link stays and the file behind it gets the new content. A loop of
// links (or more links than the system follows) throws FileError for `path`
// with ELOOP: no link of the loop may be taken for the file.
// A file of the data folder (FileOwner::dataFolder) is followed only through
// links that this user or the superuser made (isTrustedLink, trusted_links.h,
// as `played` tells who made them): a link another user put at `path`, the
// folder's owner too, is no way to a file, and `path` itself is the file,
// replaced at its name; another user's link further on, which only its own
// folder could replace, or in place of a folder of `path`, throws FileError
// for `path` with EACCES, naming that link ("a symbolic link made by another
// user at /data/bin/x").
std::filesystem::path fileBehindLinks(const std::filesystem::path& path, FileOwner owner = FileOwner::user,
                                      const PlayedOwners& played = {});

// writeFileAtomically on the file behind the links at `path`
// (fileBehindLinks, as `owner` and `played` follow them): how documents, component
// files, catalogues and the settings are saved. The FileError names the file written, which is `path`
// unless links lead elsewhere; the stamp is that of `path`, the links there
// included. When links at `path` led elsewhere as the save began, they are
// followed once more after `mayRename`: if they no longer lead to the file
// being replaced, nothing is written and FileError names `path` with
// EAGAIN (a save started again follows them anew). A link put at a `path`
// that was none is replaced, as writeFileAtomically does.
std::optional<FileStamp> writeFileBehindLinks(const std::filesystem::path& path, std::string_view bytes,
                                              const RenameCheck& mayRename = {}, FileOwner owner = FileOwner::user,
                                              const PlayedOwners& played = {});

// Makes a write beyond the process's file-size limit fail with EFBIG, which
// writeFileAtomically reports like any failed write (temporary file removed,
// target untouched), instead of ending the process with SIGXFSZ. Every
// program that saves files calls it once at its start.
void ignoreFileSizeSignal();

}  // namespace platform
