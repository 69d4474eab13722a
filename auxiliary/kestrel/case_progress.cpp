#include "auxiliary/kestrel/case_progress.h"

#include <string>

#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/working_file.h"

namespace auxiliary {

namespace {

std::string trimRight(std::string text) {
    const auto end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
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

    try {
        platform::writeWorkingFile(m_fileName, bytes);
    } catch (const platform::FileError& failure) {
        throw KestrelIoError(std::string("the progress file: ") + failure.what());
    }
}

}  // namespace auxiliary
