#include "platform/byte_hash.h"

#include <new>

#include <xxhash.h>

namespace platform {

void ByteHash::FreeState::operator()(XXH3_state_s* state) const { XXH3_freeState(state); }

ByteHash::ByteHash() : m_state(XXH3_createState()) {
    if (!m_state)
        throw std::bad_alloc();
    XXH3_64bits_reset(m_state.get());
}

ByteHash::~ByteHash() = default;

void ByteHash::handPending() const {
    if (m_held > 0)
        XXH3_64bits_update(m_state.get(), m_pending, m_held);
    m_held = 0;
}

void ByteHash::addThrough(std::string_view bytes) {
    handPending();
    if (bytes.size() >= sizeof m_pending) {
        XXH3_64bits_update(m_state.get(), bytes.data(), bytes.size());
        return;
    }
    std::copy(bytes.begin(), bytes.end(), m_pending);
    m_held = bytes.size();
}

std::uint64_t ByteHash::value() const {
    handPending();
    return XXH3_64bits_digest(m_state.get());
}

std::uint64_t byteHashOf(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

}  // namespace platform
