#pragma once

// A byte builder for expected archive records in the tests: little-endian
// integers and counted texts, written independently of the archive writer.

#include <cstdint>
#include <string>

namespace framework::testing {

class RecordBytes {
public:
    RecordBytes& byte(std::uint8_t b) {
        m_bytes.push_back(static_cast<char>(b));
        return *this;
    }
    RecordBytes& int32(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            byte(static_cast<std::uint8_t>(u >> (8 * i)));
        return *this;
    }
    RecordBytes& text(const std::string& t) {
        if (t.size() < 255) {
            byte(static_cast<std::uint8_t>(t.size()));
        } else if (t.size() < 65534) {
            byte(0xFF).byte(static_cast<std::uint8_t>(t.size())).byte(static_cast<std::uint8_t>(t.size() >> 8));
        } else {
            byte(0xFF).byte(0xFF).byte(0xFF).int32(static_cast<std::int32_t>(t.size()));
        }
        m_bytes += t;
        return *this;
    }
    const std::string& str() const { return m_bytes; }

private:
    std::string m_bytes;
};

}  // namespace framework::testing
