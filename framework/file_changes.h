#pragma once

// Before a save replaces a file: whether the file changed since it was last
// read or written here, and the question that lets the engineer replace it
// or keep the other work. A study window remembers its own file
// (CKnownFile); component files and catalogues, which several windows and
// dialogs that come and go read and write, the program remembers once for
// all of them. A file is remembered by the path the program read or wrote,
// links included: a path that has become a link, a link that leads
// elsewhere now, another file at the path or other bytes in it count as a
// change.
//
// A file that was there but could not be read has one memory, the
// program's, whoever tried to read it: a component dialog closes, and a
// study window whose Open failed keeps the file it showed, yet any later
// save over that file, from any window, asks first. The memory ends where
// the file's bytes become known here, under any of its names: when the
// program remembers a file it read or wrote (RememberProgramFile,
// SaveProgramFile) and when a window does (CKnownFile::Remember), so that
// no caller forgets it by hand.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/atomic_file.h"
#include "platform/file_stamp.h"
#include "platform/trusted_links.h"

namespace framework {

// One file as a window last read or wrote it (never one it could not read:
// the program remembers that, RememberProgramFile).
class CKnownFile {
public:
    // The file at `path` as stamped: by the read that loaded it
    // (platform::readUserFile: the stamp of the very bytes parsed), or by
    // the save that wrote it. The program's memory that it could not read
    // that file, under any of its names, ends.
    void Remember(const std::string& path, const platform::FileStamp& stamp);
    void Forget();
    const std::string& Path() const { return m_path; }
    // The stamp remembered (a default one while none is).
    const platform::FileStamp& Stamp() const { return m_stamp; }

    // Whether `path` names the file remembered (by its own path or another
    // name of the same file) and that file changed since
    // (platform::changedSince at the remembered path). `now`, when given, is
    // a stamp of `path` taken a moment before: where `path` is the
    // remembered path, the bytes it hashed stand for the file's while the
    // path shows the status it took.
    bool ChangedAt(const std::string& path, const platform::FileStamp& now = {}) const;

private:
    std::string m_path;
    platform::FileStamp m_stamp;
};

// A save refused for a reason of the program's own before anything was
// written; what() is the reason ("it is open in another window").
class CSaveRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why the file at a save's path may not be written as things are now (it
// leads to a file another window shows), or nullopt when it may.
using SaveRefusal = std::function<std::optional<std::string>()>;

// Writes `bytes` to the file behind the links at `path`
// (platform::writeFileBehindLinks) unless the engineer keeps another's
// version there. `refusal`, when given, is asked first; a reason throws
// CSaveRefused before any question. `known` is the file as the window last
// read or wrote it; when the file at `path` changed since
// (CKnownFile::ChangedAt), asks
// "<path> has changed since <since>.\nDo you want to replace it?" (Yes/No,
// No the default, a text in UTF-8), and No writes nothing. The file there is
// stamped as the save begins, and that stamp's bytes are the ones the check
// of `known` compares: nothing is read for it where the status of `path`
// vouches for what `known` holds of that path (platform::stampFile), and
// nothing again for the check (platform::changedSince). A question names
// the file the save would replace: behind links that the save follows,
// "<path> (a link to <file>)"; a link that another member put at a data
// folder's file is not followed, and the question names `path`, which the
// save replaces.
// The last check comes once the temporary file is written, flushed and
// closed, just before the rename: `refusal` again (a reason removes the
// temporary file and throws CSaveRefused), then the file against the file
// as it was when the save began (platform::changedSince, which ends with a
// look at the path after any read). A change asks "<path> has changed since
// the save began.\nDo you want to replace it?"; No removes the temporary
// file and leaves the file as the other program wrote it. After a Yes the
// last check runs again against what was there when it asked, so that a
// change while the question is up (a link put at `path` included) is
// refused or asked about too: the rename replaces only what the last check
// passed. Where the file system can exchange two names, a change that
// lands after the last check, before the new file takes the name, is put
// back and the last check runs again (platform::writeFileAtomically).
// `owner` says whose file it is (a user's document, or a file of the data
// folder); `played`, who made the links on the way, as a test plays them
// (platform::fileBehindLinks). The stamp of what was written; nullopt after a No. Throws
// platform::FileError when the file cannot be written.
std::optional<platform::FileStamp> SaveUnlessKept(const std::string& path, std::string_view bytes,
                                                  const CKnownFile& known, const std::string& since,
                                                  const SaveRefusal& refusal = {},
                                                  platform::FileOwner owner = platform::FileOwner::user,
                                                  const platform::PlayedOwners& played = {});

// The program's memory of component files and catalogues, one per path
// (made absolute, not resolved through links): the stamp of the bytes read
// (platform::readUserFile), or that nothing was there. A file of any kind
// that was there but could not be read, a study's too, is remembered by its
// unread stamp; a stamp of bytes read ends the memory that the file, under
// any of its names, could not be read.
void RememberProgramFile(const std::string& path, const platform::FileStamp& stamp);
// Before a save to `path`: when the program remembers the file there as
// one it could not read (under any of its names) and something is there
// now, asks "<path> could not be read: what it holds is unknown.\nDo you
// want to replace it?" (Yes/No, No the default, a text in UTF-8), naming
// the file a save by `owner` would replace as SaveUnlessKept does. True
// when nothing is to be asked or the answer is Yes.
bool MayReplaceUnreadFile(const std::string& path, platform::FileOwner owner = platform::FileOwner::user,
                          const platform::PlayedOwners& played = {});
// SaveUnlessKept with the program's memory of every path that names the
// file at `path` ("since the program read or wrote it"), after
// MayReplaceUnreadFile: a file the program never read or wrote asks only
// when it changes during the save. After a write the program remembers
// what it wrote at `path`, and its memory of the file's other names is
// dropped. `owner` and `played` as for SaveUnlessKept: a component file is
// the user's, a catalogue the data folder's. True when written.
bool SaveProgramFile(const std::string& path, std::string_view bytes,
                     platform::FileOwner owner = platform::FileOwner::user, const platform::PlayedOwners& played = {});
// Forgets every file (a test's fresh start).
void ForgetProgramFiles();

}  // namespace framework
