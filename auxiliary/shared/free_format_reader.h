// Free-format (list-directed) reading of the auxiliary programs' text inputs.
//
// Every Read... call is one read statement:
// - it starts at the beginning of the next unread line and takes as many
//   values as it needs from that line and, when they do not suffice, from the
//   following lines (empty lines are passed over);
// - values are separated by a comma or by blanks (blank, tab, CR, line end);
//   two commas with only blanks between them give a null value, and a comma
//   before the first value a null first value: the target keeps what it held;
// - a slash ends the statement early: the remaining targets keep their values;
// - "r*v" stands for r copies of v, "r*" for r null values;
// - texts may be quoted with apostrophes (or double quotes); a doubled quote
//   inside stands for one, and a quoted text may go on over a line end, which
//   is not part of it. An unquoted text ends at a blank, comma, slash or line
//   end. A text goes into a fixed-length field, cut or blank-padded;
// - reals take "E" or "D" exponents ("3.231500E+002", "1.5D+03"); integers are
//   whole numbers with an optional sign, within the 32-bit range; logicals
//   are T or F, optionally after a point, followed by anything (".TRUE.");
// - whatever follows the last value taken on its line is skipped.
// A value that cannot be read as its type, or the end of the file before the
// statement is complete, throws FreeFormatError; nothing later is read.
// Programs end on it with ErrorStop (the language run time's error stop).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "auxiliary/shared/fixed_text.h"

namespace auxiliary {
namespace detail {
class ReadStatement;
}

// A failed read. what() is one line naming the file, the line and the item.
class FreeFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Exit code of the error stop.
inline constexpr int kErrorStopExitCode = 2;

// The stop of a program on a failed read: `message` as one line on stderr,
// nothing else written, exit code 2.
[[noreturn]] void ErrorStop(std::string_view message);

class FreeFormatReader {
public:
    // Larger input files are refused: the programs' inputs are a few KiB.
    static constexpr std::size_t kMaxFileSize = 64u << 20;

    // Reads the whole file. Throws FreeFormatError when it cannot be opened or
    // read, or is larger than kMaxFileSize.
    static FreeFormatReader Open(const std::string& path);

    // A reader over `contents`; `fileName` names it in error messages.
    FreeFormatReader(std::string fileName, std::string contents);

    // One read statement each; `item` names what is read in error messages.
    void ReadInteger(std::int32_t& value, std::string_view item);
    void ReadReal(double& value, std::string_view item);
    void ReadLogical(bool& value, std::string_view item);
    // One text into the field (its size is the text length).
    void ReadText(std::span<char> field, std::string_view item);

    void ReadIntegers(std::span<std::int32_t> values, std::string_view item);
    void ReadReals(std::span<double> values, std::string_view item);
    void ReadLogicals(std::span<bool> values, std::string_view item);
    // Consecutive fields of `length` characters: fields.size() / length texts.
    void ReadTexts(std::span<char> fields, std::size_t length, std::string_view item);

    template <std::size_t N>
    void ReadText(FixedText<N>& field, std::string_view item) {
        ReadText(std::span<char>(field), item);
    }

    const std::string& FileName() const { return m_fileName; }
    // 1-based number of the line the next statement starts on.
    std::size_t NextLine() const { return m_nextLine; }
    bool AtEnd() const { return m_next >= m_contents.size(); }

private:
    friend class detail::ReadStatement;

    std::string m_fileName;
    std::string m_contents;
    std::size_t m_next = 0;      // offset of the next statement's first line
    std::size_t m_nextLine = 1;  // its line number
};

}  // namespace auxiliary
