#pragma once

// Byte layout of the framework's document archives (study documents, component
// files, catalogues): little-endian integers of 1, 2, 4 and 8 bytes, IEEE
// doubles (8 bytes) and floats (4 bytes), one-byte flags and counted texts.
//
// A counted text is its length followed by its bytes, without terminator:
//   length < 255            one byte
//   255 <= length < 65534   the byte 0xFF, then a 16-bit length
//   length >= 65534         the byte 0xFF, the 16-bit value 0xFFFF, then a
//                           32-bit length
// The 16-bit value 0xFFFE is not a length: older archives use it to mark a
// wide-character text, which these archives never hold, so the reader refuses it.
//
// A zero-terminated text (the solver's results files) is its bytes followed by
// one zero byte.
//
// Texts are bytes (Windows-1252 in every file of the program); no conversion
// happens here.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// Thrown by ArchiveReader when the data ends before a value or when a counted
// text claims more bytes than remain. The message names what was being read,
// the offset (decimal and hex) and how many bytes were needed and remained,
// e.g. "unexpected end of archive reading a 32-bit integer at offset 6 (0x6):
// 4 bytes needed, 2 remain".
class ArchiveError : public std::runtime_error {
public:
    ArchiveError(std::string_view item, std::size_t offset, std::size_t needed, std::size_t remaining);
    // For a malformed value that is not a matter of length.
    ArchiveError(std::string_view item, std::size_t offset, std::string_view problem);

    std::size_t offset() const { return m_offset; }  // where the failing read began
    std::size_t needed() const { return m_needed; }  // 0 for a malformed value
    std::size_t remaining() const { return m_remaining; }

private:
    std::size_t m_offset = 0;
    std::size_t m_needed = 0;
    std::size_t m_remaining = 0;
};

// Appends values to a byte buffer: either its own (see bytes(), take()) or a
// std::string / std::vector<uint8_t> given at construction, which must outlive
// the writer; or hands them to a sink and keeps none. Writing never fails
// except for std::bad_alloc, and for texts of 4 GiB or more
// (std::length_error).
class ArchiveWriter {
public:
    // What a sink is given: the bytes of each value in the order written.
    using Sink = std::function<void(std::string_view bytes)>;

    ArchiveWriter();
    explicit ArchiveWriter(std::string& target);
    explicit ArchiveWriter(std::vector<std::uint8_t>& target);
    // Every byte goes to `sink` as it is written (a digest of a record
    // without the record); bytes() is then empty and size() counts them.
    explicit ArchiveWriter(Sink sink);
    // Not copyable: a copy would go on writing into the original's buffer.
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    void writeByte(std::uint8_t value);
    void writeFlag(bool value);  // one byte, 0 or 1
    void writeInt16(std::int16_t value);
    void writeUInt16(std::uint16_t value);
    void writeInt32(std::int32_t value);
    void writeUInt32(std::uint32_t value);
    void writeInt64(std::int64_t value);
    void writeUInt64(std::uint64_t value);
    void writeFloat(float value);           // 4-byte IEEE, bit pattern kept (NaN payloads too)
    void writeDouble(double value);         // 8-byte IEEE, bit pattern kept
    void writeText(std::string_view text);  // counted text, shortest length form
    // The text's bytes, then one zero byte. A zero byte inside the text would
    // end it early for a reader; the caller's texts hold none.
    void writeZeroTerminatedText(std::string_view text);
    void writeBytes(std::span<const std::uint8_t> bytes);  // raw, no length
    void writeBytes(std::string_view bytes);

    // The bytes written so far, whatever the target.
    std::string_view bytes() const;
    std::size_t size() const;
    // Moves the own buffer out and leaves it empty; with an outside target it
    // returns a copy of that target's bytes.
    std::string take();

private:
    void append(const void* data, std::size_t count);
    template <typename T>
    void writeLittleEndian(T value);

    std::string m_own;
    std::variant<std::string*, std::vector<std::uint8_t>*, Sink> m_target;
    std::size_t m_sunk = 0;
};

// Reads values from a byte range that it does not own and that must outlive it.
// Every read is bounded: it throws ArchiveError and leaves the position
// unchanged when the range ends before the value.
class ArchiveReader {
public:
    explicit ArchiveReader(std::span<const std::uint8_t> data);
    explicit ArchiveReader(std::string_view data);
    // A temporary buffer would be gone before the first read.
    explicit ArchiveReader(std::string&&) = delete;

    std::uint8_t readByte();
    bool readFlag();  // any non-zero byte is true
    std::int16_t readInt16();
    std::uint16_t readUInt16();
    std::int32_t readInt32();
    std::uint32_t readUInt32();
    std::int64_t readInt64();
    std::uint64_t readUInt64();
    float readFloat();
    double readDouble();
    // Reads a counted text in any of its three length forms (also a longer form
    // than needed). The length is checked against the remaining bytes before
    // anything is allocated; a failed read leaves the position where it was.
    std::string readText();
    // The bytes before the next zero byte; the zero byte is consumed but not
    // returned. Throws when no zero byte remains.
    std::string readZeroTerminatedText();
    std::string readBytes(std::size_t count);  // raw, exactly count bytes
    void skip(std::size_t count);

    // The file the bytes were read from, when the caller names one (a record
    // of an older format may take its name from it); empty otherwise.
    void setSourcePath(std::string path) { m_sourcePath = std::move(path); }
    const std::string& sourcePath() const { return m_sourcePath; }

    std::size_t offset() const { return m_offset; }
    std::size_t size() const { return m_data.size(); }
    std::size_t remaining() const { return m_data.size() - m_offset; }
    bool atEnd() const { return m_offset == m_data.size(); }

private:
    // Checks that count bytes remain at offset `at`; item names the value for
    // the error message.
    void require(std::size_t at, std::size_t count, std::string_view item) const;
    template <typename T>
    T readLittleEndian(std::string_view item);

    std::string_view m_data;
    std::size_t m_offset = 0;
    std::string m_sourcePath;
};

}  // namespace platform
