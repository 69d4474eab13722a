#include "framework/file_changes.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "framework/messages.h"

namespace framework {
namespace {

// The key of a file in the program's memory: its path resolved as far as it
// exists, so that a name relative to the current folder and the full one
// meet.
std::string KeyOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return path;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
    return error ? absolute.string() : resolved.string();
}

std::map<std::string, CKnownFile>& ProgramFiles() {
    static std::map<std::string, CKnownFile> files;
    return files;
}

}  // namespace

void CKnownFile::Remember(const std::string& path, const platform::FileStamp& stamp) {
    m_path = path;
    m_stamp = stamp;
}

void CKnownFile::Forget() {
    m_path.clear();
    m_stamp = {};
}

bool CKnownFile::MayReplace(const std::string& path, const std::string& since) const {
    if (m_path.empty() || !platform::sameFile(m_path, path) || !platform::changedSince(m_stamp, path))
        return true;
    return AskYesNoUtf8(path + " has changed since " + since + ".\nDo you want to replace it?") == kIdYes;
}

void RememberProgramFile(const std::string& path) { RememberProgramFile(path, platform::stampFile(path)); }

void RememberProgramFile(const std::string& path, const platform::FileStamp& stamp) {
    ProgramFiles()[KeyOf(path)].Remember(path, stamp);
}

bool MayReplaceProgramFile(const std::string& path) {
    const auto known = ProgramFiles().find(KeyOf(path));
    return known == ProgramFiles().end() || known->second.MayReplace(path, "the program read or wrote it");
}

void ForgetProgramFiles() { ProgramFiles().clear(); }

}  // namespace framework
