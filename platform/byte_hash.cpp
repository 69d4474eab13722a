#include "platform/byte_hash.h"

namespace platform {

void ByteHash::add(std::string_view bytes) {
    for (const char byte : bytes) {
        m_value ^= static_cast<unsigned char>(byte);
        m_value *= 0x100000001b3ull;
    }
}

std::uint64_t byteHashOf(std::string_view bytes) {
    ByteHash hash;
    hash.add(bytes);
    return hash.value();
}

}  // namespace platform
