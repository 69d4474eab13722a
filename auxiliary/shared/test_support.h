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

namespace auxiliary::testing {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "calyx-aux-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string file(std::string_view name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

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
