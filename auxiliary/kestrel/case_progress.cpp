#include "auxiliary/kestrel/case_progress.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "platform/archive.h"

namespace auxiliary {

namespace {

std::string trimRight(std::string text) {
    const auto end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

[[noreturn]] void fail(const std::string& name, const char* what) {
    throw KestrelIoError("cannot write the progress file \"" + name + "\": " + what + ": " + std::strerror(errno));
}

}  // namespace

void CaseProgress::Write(const std::string& fileName, int mode, std::int32_t caseNumber) {
    m_fileName = trimRight(fileName);
    m_lastCase = caseNumber;
    if (mode != 2)
        return;

    platform::ArchiveWriter encoded;
    encoded.writeInt32(caseNumber);
    const std::string bytes = encoded.take();

    const std::string temporary = m_fileName + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        fail(m_fileName, "create");
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    const int writeErrno = errno;
    if (::close(fd) != 0 || written != static_cast<ssize_t>(bytes.size())) {
        if (written != static_cast<ssize_t>(bytes.size()))
            errno = writeErrno;
        ::unlink(temporary.c_str());
        fail(m_fileName, "write");
    }
    if (std::rename(temporary.c_str(), m_fileName.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temporary.c_str());
        errno = renameErrno;
        fail(m_fileName, "rename");
    }
}

}  // namespace auxiliary
