#pragma once

// Before a save replaces a file: whether the file changed since it was last
// read or written here, and the question that lets the engineer replace it
// or keep the other work. A study window remembers its own file; component
// files and catalogues, which several windows read and write, the program
// remembers once for all of them.

#include <string>

#include "platform/file_stamp.h"

namespace framework {

// One file as it was last read or written.
class CKnownFile {
public:
    // The file at `path` as it is now: after a write, or before a read (a
    // change while it is read then counts as a change).
    void Remember(const std::string& path) { Remember(path, platform::stampFile(path)); }
    void Remember(const std::string& path, const platform::FileStamp& stamp);
    void Forget();
    const std::string& Path() const { return m_path; }

    // Before a save to `path`: true when the save may write. Another file
    // than the one remembered, and the one remembered unchanged since
    // (platform::changedSince), may be written; when it changed, asks
    // "<path> has changed since <since>.\nDo you want to replace it?"
    // (Yes/No, a text in UTF-8), and only Yes lets the save write.
    bool MayReplace(const std::string& path, const std::string& since) const;

private:
    std::string m_path;
    platform::FileStamp m_stamp;
};

// The program's memory of component files and catalogues, one per file
// (its path resolved through links and ".."): after a write, or with a
// stamp taken before a read.
void RememberProgramFile(const std::string& path);
void RememberProgramFile(const std::string& path, const platform::FileStamp& stamp);
// CKnownFile::MayReplace with the program's memory of that file: a file the
// program never read or wrote may be written; "since the program read or
// wrote it".
bool MayReplaceProgramFile(const std::string& path);
// Forgets every file (a test's fresh start).
void ForgetProgramFiles();

}  // namespace framework
