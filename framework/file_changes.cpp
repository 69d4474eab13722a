#include "framework/file_changes.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "framework/messages.h"
#include "platform/atomic_file.h"
#include "platform/file_stamp.h"

namespace framework {
namespace {

// The key of a file in the program's memory: its path made absolute, so
// that a name relative to the current folder and the full one meet; links
// are not followed, since a link put at the path is a change.
std::string KeyOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

// A file as the program last read or wrote it, or could not read it.
struct ProgramFile {
    std::string path;
    platform::FileStamp stamp;
};

std::map<std::string, ProgramFile>& ProgramFiles() {
    static std::map<std::string, ProgramFile> files;
    return files;
}

// Another's version at `path` is replaced only after a Yes; Return answers
// No.
bool MayReplace(const std::string& path, const std::string& since) {
    return AskYesNoDefaultNoUtf8(path + " has changed since " + since + ".\nDo you want to replace it?") == kIdYes;
}

// The file a save to `path` replaces, as a question names it: `path`, or
// "<path> (a link to <file>)" where the save follows links (as `owner`'s
// saves follow them, `played` telling who made them) to another file.
std::string ReplacedName(const std::string& path, platform::FileOwner owner, const platform::PlayedOwners& played) {
    try {
        const std::filesystem::path file = platform::fileBehindLinks(path, owner, played);
        if (file != path)
            return path + " (a link to " + file.string() + ")";
    } catch (const platform::FileError&) {
        // The save reports the links it cannot follow.
    }
    return path;
}

// Whether the file remembered at `known` is the file at `path` and changed
// since `stamp`; `now`, a stamp of `path` taken a moment before, stands for
// its bytes where `known` is that same path.
bool RememberedChangedAt(const std::string& known, const platform::FileStamp& stamp, const std::string& path,
                         const platform::FileStamp& now = {}) {
    return !known.empty() && platform::sameFile(known, path) &&
           platform::changedSince(stamp, known, known == path ? now : platform::FileStamp{});
}

// Once the bytes of the file at `path` are known here (a stamp of what was
// read or written), the memory that it could not be read ends, under any of
// its names.
void EndUnreadMemory(const std::string& path, const platform::FileStamp& stamp) {
    if (!stamp.hashed)
        return;
    std::erase_if(ProgramFiles(), [&](const auto& entry) {
        return entry.second.stamp.unread && platform::sameFile(entry.second.path, path);
    });
}

}  // namespace

void CKnownFile::Remember(const std::string& path, const platform::FileStamp& stamp) {
    m_path = path;
    m_stamp = stamp;
    EndUnreadMemory(path, stamp);
}

void CKnownFile::Forget() {
    m_path.clear();
    m_stamp = {};
}

bool CKnownFile::ChangedAt(const std::string& path, const platform::FileStamp& now) const {
    return RememberedChangedAt(m_path, m_stamp, path, now);
}

namespace {

// SaveUnlessKept with a memory that says whether the file at `path` changed
// since (`changedSinceKnown`, given the stamp of `path` as the save begins)
// and holds `remembered` of `path` itself (a default stamp: nothing).
std::optional<platform::FileStamp> SaveUnlessChanged(
    const std::string& path, std::string_view bytes,
    const std::function<bool(const platform::FileStamp& now)>& changedSinceKnown,
    const platform::FileStamp& remembered, const std::string& since, const SaveRefusal& refusal,
    platform::FileOwner owner, const platform::PlayedOwners& played) {
    const auto refuseIfSo = [&] {
        if (!refusal)
            return;
        if (const std::optional<std::string> reason = refusal())
            throw CSaveRefused(*reason);
    };
    // Taken first: a change after it, the question's time included, is
    // found before the rename.
    platform::FileStamp accepted = platform::stampFile(path, remembered);
    refuseIfSo();
    if (changedSinceKnown(accepted) && !MayReplace(ReplacedName(path, owner, played), since))
        return std::nullopt;
    // The file the save replaces is settled as it begins: a link put at
    // `path` later is replaced, not followed.
    const std::string replaced = ReplacedName(path, owner, played);
    return platform::writeFileBehindLinks(
        path, bytes,
        [&] {
            // Each pass ends with no change since what was last accepted, a
            // question, or a refusal; a Yes accepts what was there when
            // asked, and the next pass looks again at what the question's
            // time left. The rename replaces only what was accepted.
            for (;;) {
                refuseIfSo();
                if (!platform::changedSince(accepted, path))
                    return platform::RenameVerdict::renameOver(accepted);
                accepted = platform::stampFile(path);
                if (!MayReplace(replaced, "the save began"))
                    return platform::RenameVerdict::abandon();
            }
        },
        owner, played);
}

}  // namespace

std::optional<platform::FileStamp> SaveUnlessKept(const std::string& path, std::string_view bytes,
                                                  const CKnownFile& known, const std::string& since,
                                                  const SaveRefusal& refusal, platform::FileOwner owner,
                                                  const platform::PlayedOwners& played) {
    return SaveUnlessChanged(
        path, bytes, [&](const platform::FileStamp& now) { return known.ChangedAt(path, now); },
        known.Path() == path ? known.Stamp() : platform::FileStamp{}, since, refusal, owner, played);
}

void RememberProgramFile(const std::string& path, const platform::FileStamp& stamp) {
    EndUnreadMemory(path, stamp);
    ProgramFiles()[KeyOf(path)] = {path, stamp};
}

bool MayReplaceUnreadFile(const std::string& path, platform::FileOwner owner, const platform::PlayedOwners& played) {
    for (const auto& [key, known] : ProgramFiles()) {
        if (known.stamp.unread && RememberedChangedAt(known.path, known.stamp, path))
            return AskYesNoDefaultNoUtf8(ReplacedName(path, owner, played) +
                                         " could not be read: what it holds is unknown.\nDo you want to "
                                         "replace it?") == kIdYes;
    }
    return true;
}

bool SaveProgramFile(const std::string& path, std::string_view bytes, platform::FileOwner owner,
                     const platform::PlayedOwners& played) {
    if (!MayReplaceUnreadFile(path, owner, played))
        return false;
    // An unread file was asked about above: what it holds is not another's
    // change since a read.
    const auto changed = [&](const platform::FileStamp& now) {
        for (const auto& [key, known] : ProgramFiles()) {
            if (!known.stamp.unread && RememberedChangedAt(known.path, known.stamp, path, now))
                return true;
        }
        return false;
    };
    const auto here = ProgramFiles().find(KeyOf(path));
    const platform::FileStamp remembered =
        here != ProgramFiles().end() && here->second.path == path ? here->second.stamp : platform::FileStamp{};
    const std::optional<platform::FileStamp> written =
        SaveUnlessChanged(path, bytes, changed, remembered, "the program read or wrote it", {}, owner, played);
    if (!written)
        return false;
    std::erase_if(ProgramFiles(), [&](const auto& entry) { return platform::sameFile(entry.second.path, path); });
    RememberProgramFile(path, *written);
    return true;
}

void ForgetProgramFiles() { ProgramFiles().clear(); }

}  // namespace framework
