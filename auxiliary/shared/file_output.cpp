#include "auxiliary/shared/file_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace auxiliary {

void writeWholeFile(const std::string& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        throw FileWriteError("cannot create '" + path + "': " + std::strerror(errno));
    }
    const std::size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (written != bytes.size()) {
        throw FileWriteError("cannot write '" + path + "': " + std::strerror(writeErrno));
    }
    if (!closed) {
        throw FileWriteError("cannot close '" + path + "': " + std::strerror(errno));
    }
}

}  // namespace auxiliary
