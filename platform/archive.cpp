/*
 * Encodes and decodes a stream of little-endian numbers, raw bytes and text. Each write ends in
 * append, which hands the bytes to a string, a byte vector or a sink callback. The reader moves
 * one offset over a view of the data and checks the remaining length before it takes anything; a
 * read that throws leaves the offset where it was. The stream carries no type marks, so values
 * must be read in the order and widths they were written.
 */
#include "platform/archive.h"

#include <bit>
#include <charconv>
#include <limits>
#include <utility>

namespace platform {

namespace {

// Two hex digits per byte hold the largest size_t, so to_chars has room for any offset. It writes
// no terminator, hence the string built from the range. 255 gives "255 (0xff)".
std::string describeOffset(std::size_t offset) {
    char hex[2 * sizeof(std::size_t)];
    const auto end = std::to_chars(hex, hex + sizeof hex, offset, 16).ptr;
    return std::to_string(offset) + " (0x" + std::string(hex, end) + ")";
}

std::string plural(std::size_t count, const char* noun) {
    return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

// Escape values of the text length prefix. A length byte of 0xFF says that a 16-bit length
// follows, and 0xFFFF there says that a 32-bit one follows. The reader refuses 0xFFFE as a
// wide-character text, so it must not be written as a length.
constexpr std::uint8_t kLongLength8 = 0xFF;
constexpr std::uint16_t kWideMarker16 = 0xFFFE;
constexpr std::uint16_t kLongLength16 = 0xFFFF;

}  // namespace

ArchiveError::ArchiveError(std::string_view item, std::size_t offset, std::size_t needed, std::size_t remaining)
    : std::runtime_error("unexpected end of archive reading " + std::string(item) + " at offset " +
                         describeOffset(offset) + ": " + plural(needed, "byte") + " needed, " +
                         std::to_string(remaining) + (remaining == 1 ? " remains" : " remain")),
      m_offset(offset),
      m_needed(needed),
      m_remaining(remaining) {}

// For bytes that are present but unusable, so there are no byte counts to record.
ArchiveError::ArchiveError(std::string_view item, std::size_t offset, std::string_view problem)
    : std::runtime_error("malformed archive reading " + std::string(item) + " at offset " + describeOffset(offset) +
                         ": " + std::string(problem)),
      m_offset(offset) {}

// ---------------------------------------------------------------- writer

ArchiveWriter::ArchiveWriter() : m_target(&m_own) {}
// Only a pointer is kept, so the target must outlive the writer. Writes go after whatever the
// target already holds.
ArchiveWriter::ArchiveWriter(std::string& target) : m_target(&target) {}
ArchiveWriter::ArchiveWriter(std::vector<std::uint8_t>& target) : m_target(&target) {}
ArchiveWriter::ArchiveWriter(Sink sink) : m_target(std::move(sink)) {}

void ArchiveWriter::append(const void* data, std::size_t count) {
    const auto* bytes = static_cast<const char*>(data);
    if (auto* text = std::get_if<std::string*>(&m_target)) {
        (*text)->append(bytes, count);
    } else if (auto* sink = std::get_if<Sink>(&m_target)) {
        (*sink)(std::string_view(bytes, count));
        // Counted after the call, so a piece whose sink throws is not included. The view handed
        // over covers the caller's buffer, so a sink that keeps the bytes must copy them.
        m_sunk += count;
    } else {
        auto* vec = std::get<std::vector<std::uint8_t>*>(m_target);
        vec->insert(vec->end(), reinterpret_cast<const std::uint8_t*>(bytes),
                    reinterpret_cast<const std::uint8_t*>(bytes) + count);
    }
}

// Takes the low byte first by shifting, so the result doesn't depend on the host's byte order:
// 0x1234 is written as 34 12.
template <typename T>
void ArchiveWriter::writeLittleEndian(T value) {
    using U = std::make_unsigned_t<T>;
    auto v = static_cast<U>(value);
    std::uint8_t buffer[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        buffer[i] = static_cast<std::uint8_t>(v & 0xFF);
        if constexpr (sizeof(T) > 1)
            v = static_cast<U>(v >> 8);
    }
    append(buffer, sizeof(T));
}

void ArchiveWriter::writeByte(std::uint8_t value) { append(&value, 1); }
void ArchiveWriter::writeFlag(bool value) { writeByte(value ? 1 : 0); }
void ArchiveWriter::writeInt16(std::int16_t value) { writeLittleEndian(value); }
void ArchiveWriter::writeUInt16(std::uint16_t value) { writeLittleEndian(value); }
void ArchiveWriter::writeInt32(std::int32_t value) { writeLittleEndian(value); }
void ArchiveWriter::writeUInt32(std::uint32_t value) { writeLittleEndian(value); }
void ArchiveWriter::writeInt64(std::int64_t value) { writeLittleEndian(value); }
void ArchiveWriter::writeUInt64(std::uint64_t value) { writeLittleEndian(value); }
// Reals travel as their bit patterns, so no rounding takes place and negative zero keeps its sign.
void ArchiveWriter::writeFloat(float value) { writeLittleEndian(std::bit_cast<std::uint32_t>(value)); }
void ArchiveWriter::writeDouble(double value) { writeLittleEndian(std::bit_cast<std::uint64_t>(value)); }

// Uses the shortest prefix that fits. 254 bytes take the single byte FE, 255 take FF FF 00, and
// 65534 take FF FF FF FE FF 00 00, because 0xFFFE is reserved in the 16-bit field.
void ArchiveWriter::writeText(std::string_view text) {
    const std::size_t length = text.size();
    if (length < kLongLength8) {
        writeByte(static_cast<std::uint8_t>(length));
    } else if (length < kWideMarker16) {
        writeByte(kLongLength8);
        writeUInt16(static_cast<std::uint16_t>(length));
    } else {
        // Checked before the first prefix byte goes out, so a refused text adds nothing to the
        // target.
        if (length > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("archive text longer than 4 GiB");
        writeByte(kLongLength8);
        writeUInt16(kLongLength16);
        writeUInt32(static_cast<std::uint32_t>(length));
    }
    append(text.data(), length);
}

// The text must hold no zero byte itself, or reading it back would stop there.
void ArchiveWriter::writeZeroTerminatedText(std::string_view text) {
    append(text.data(), text.size());
    writeByte(0);
}

void ArchiveWriter::writeBytes(std::span<const std::uint8_t> bytes) { append(bytes.data(), bytes.size()); }
void ArchiveWriter::writeBytes(std::string_view bytes) { append(bytes.data(), bytes.size()); }

// The view points into the target, so a later write may invalidate it. A sink keeps nothing to
// view and gives an empty result.
std::string_view ArchiveWriter::bytes() const {
    if (auto* const* text = std::get_if<std::string*>(&m_target))
        return **text;
    if (std::holds_alternative<Sink>(m_target))
        return {};
    const auto* vec = std::get<std::vector<std::uint8_t>*>(m_target);
    return {reinterpret_cast<const char*>(vec->data()), vec->size()};
}

// A sink has its own counter, as bytes() is empty for it. For a caller's string or vector the size
// includes what was there before the first write.
std::size_t ArchiveWriter::size() const { return std::holds_alternative<Sink>(m_target) ? m_sunk : bytes().size(); }

// Only the writer's own buffer is moved out; a caller's target is copied and left as it was.
std::string ArchiveWriter::take() {
    if (auto* const* text = std::get_if<std::string*>(&m_target); text && *text == &m_own) {
        std::string result = std::move(m_own);
        // A moved-from string has an unspecified value, so clearing it is what lets the writer
        // start again from empty.
        m_own.clear();
        return result;
    }
    return std::string(bytes());
}

// ---------------------------------------------------------------- reader

ArchiveReader::ArchiveReader(std::span<const std::uint8_t> data)
    : m_data(reinterpret_cast<const char*>(data.data()), data.size()) {}
// The data is borrowed and must outlive the reader.
ArchiveReader::ArchiveReader(std::string_view data) : m_data(data) {}

// Compares count with what is left, since at + count could wrap for a huge count. This needs at to
// be no greater than the data size. With 10 bytes, asking for 4 at offset 8 leaves 2 and throws.
void ArchiveReader::require(std::size_t at, std::size_t count, std::string_view item) const {
    const std::size_t left = m_data.size() - at;
    if (count > left)
        throw ArchiveError(item, at, count, left);
}

template <typename T>
T ArchiveReader::readLittleEndian(std::string_view item) {
    require(m_offset, sizeof(T), item);
    using U = std::make_unsigned_t<T>;
    U v = 0;
    // Goes from the last byte down, so the most significant comes first: 34 12 gives 0x12, then
    // 0x1234.
    for (std::size_t i = sizeof(T); i-- > 0;) {
        if constexpr (sizeof(T) > 1)
            v = static_cast<U>(v << 8);
        // The cast to an unsigned byte keeps a negative char from sign-extending over the bits
        // already gathered.
        v = static_cast<U>(v | static_cast<std::uint8_t>(m_data[m_offset + i]));
    }
    m_offset += sizeof(T);
    return static_cast<T>(v);
}

std::uint8_t ArchiveReader::readByte() { return readLittleEndian<std::uint8_t>("a byte"); }
// Any non-zero byte counts as true, though writeFlag produces only 0 and 1.
bool ArchiveReader::readFlag() { return readLittleEndian<std::uint8_t>("a flag") != 0; }
std::int16_t ArchiveReader::readInt16() { return readLittleEndian<std::int16_t>("a 16-bit integer"); }
std::uint16_t ArchiveReader::readUInt16() { return readLittleEndian<std::uint16_t>("a 16-bit integer"); }
std::int32_t ArchiveReader::readInt32() { return readLittleEndian<std::int32_t>("a 32-bit integer"); }
std::uint32_t ArchiveReader::readUInt32() { return readLittleEndian<std::uint32_t>("a 32-bit integer"); }
std::int64_t ArchiveReader::readInt64() { return readLittleEndian<std::int64_t>("a 64-bit integer"); }
std::uint64_t ArchiveReader::readUInt64() { return readLittleEndian<std::uint64_t>("a 64-bit integer"); }

float ArchiveReader::readFloat() { return std::bit_cast<float>(readLittleEndian<std::uint32_t>("a 4-byte real")); }

double ArchiveReader::readDouble() {
    return std::bit_cast<double>(readLittleEndian<std::uint64_t>("an 8-byte real"));
}

// Mirrors writeText, widening the length while it meets an escape value: FF 2C 01 announces 0x012C
// = 300 bytes.
std::string ArchiveReader::readText() {
    // The prefix reads below move the offset one by one, so the start is kept for restoring it.
    const std::size_t start = m_offset;
    try {
        std::size_t length = readLittleEndian<std::uint8_t>("the length of a text");
        if (length == kLongLength8) {
            length = readLittleEndian<std::uint16_t>("the length of a text");
            if (length == kWideMarker16)
                throw ArchiveError("a text", start, "wide-character texts are not supported");
            if (length == kLongLength16)
                length = readLittleEndian<std::uint32_t>("the length of a text");
        }
        const std::size_t body = m_offset;
        const std::size_t left = m_data.size() - body;
        // Tested before the string is built, so a damaged length can't cause a huge allocation.
        // The error gives the offset of the body, not of the prefix.
        if (length > left)
            throw ArchiveError("a text of " + plural(length, "byte"), body, length, left);
        m_offset += length;
        return std::string(m_data.substr(body, length));
    } catch (...) {
        // Puts the whole text back, prefix included, whichever step threw.
        m_offset = start;
        throw;
    }
}

std::string ArchiveReader::readZeroTerminatedText() {
    const std::size_t zero = m_data.find('\0', m_offset);
    if (zero == std::string_view::npos) {
        // At least one more byte, the terminator, would be needed.
        throw ArchiveError("a zero-terminated text", m_offset, remaining() + 1, remaining());
    }
    std::string text(m_data.substr(m_offset, zero - m_offset));
    // Steps past the terminator, which is not returned. A zero byte right at the offset gives an
    // empty text and moves on by one.
    m_offset = zero + 1;
    return text;
}

// A count of 0 succeeds even at the end of the data.
std::string ArchiveReader::readBytes(std::size_t count) {
    require(m_offset, count, "raw bytes");
    std::string result(m_data.substr(m_offset, count));
    m_offset += count;
    return result;
}

// Makes the same check as a read, so the offset can't pass the end and the subtraction in require
// stays valid.
void ArchiveReader::skip(std::size_t count) {
    require(m_offset, count, "skipped bytes");
    m_offset += count;
}

}  // namespace platform
