#include "framework/calyx_exception.h"

#include <utility>

namespace framework {

CCalyxException::CCalyxException(std::string message, int code) : m_message(std::move(message)), m_code(code) {}

// Shared by every copy of one file exception, so that the stream is closed
// exactly once.
struct CCalyxFileException::OpenFile {
    std::FILE* stream = nullptr;

    void close() {
        if (stream != nullptr) {
            std::fclose(stream);
            stream = nullptr;
        }
    }
    ~OpenFile() { close(); }
};

CCalyxFileException::CCalyxFileException(std::string message, std::FILE* file)
    : CCalyxException(std::move(message), kCodeWarning), m_file(std::make_shared<OpenFile>()) {
    m_file->stream = file;
}

void CCalyxFileException::Close() const { m_file->close(); }

std::FILE* CCalyxFileException::GetFile() const { return m_file->stream; }

}  // namespace framework
