#include "auxiliary/shared/file_output.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "auxiliary/shared/fixed_text.h"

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

namespace detail {

void putInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((bits >> shift) & 0xFFu));
    }
}

void putReal(std::string& out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) {
        out.push_back(static_cast<char>((bits >> shift) & 0xFFu));
    }
}

void putZText(std::string& out, std::string_view field) {
    out += trimRight(field);
    out.push_back('\0');
}

}  // namespace detail
}  // namespace auxiliary
