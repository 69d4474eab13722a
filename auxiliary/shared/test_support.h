// Helpers of the tests in this folder: a fresh temporary folder per test, a
// whole-file reader and a little-endian byte builder for expected file
// contents.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "testing/temp_folder.h"

namespace auxiliary::testing {

// A fresh temporary folder per test (testing/temp_folder.h).
using TempDir = calyx::testing::TempFolder;

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Builds expected bytes: little-endian integers and reals, zero-terminated
// texts, raw bytes.
class Bytes {
public:
    Bytes& i32(std::int32_t v) {
        for (int s = 0; s < 32; s += 8)
            m_bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> s) & 0xFF));
        return *this;
    }
    Bytes& real(double v) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int s = 0; s < 64; s += 8)
            m_bytes.push_back(static_cast<char>((bits >> s) & 0xFF));
        return *this;
    }
    Bytes& z(std::string_view text) {
        m_bytes += text;
        m_bytes.push_back('\0');
        return *this;
    }
    Bytes& raw(std::string_view bytes) {
        m_bytes += bytes;
        return *this;
    }
    Bytes& byte(unsigned char b) {
        m_bytes.push_back(static_cast<char>(b));
        return *this;
    }
    const std::string& str() const { return m_bytes; }

private:
    std::string m_bytes;
};

}  // namespace auxiliary::testing
