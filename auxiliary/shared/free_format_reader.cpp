/*
 * Parses free-format text into typed targets. Each Read call builds a Statement that scans from
 * its own copy of the reader's position; readList pulls one token per target from next(), and a
 * converter turns value tokens into an integer, real or logical, or fillField lays down a text.
 * Null tokens leave their target alone. When the list is done, finish() moves the reader to the
 * following line, so a statement that throws leaves the reader where it was, while targets already
 * stored keep their new values.
 */
#include "auxiliary/shared/free_format_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/c_numbers.h"

namespace auxiliary {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

bool endsValue(char c) { return isBlank(c) || c == '\n' || c == ',' || c == '/'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A token as it appears in a message: cut, with control bytes shown as '?'.
std::string shown(std::string_view token) {
    constexpr std::size_t kShown = 40;
    std::string text(token.substr(0, kShown));
    // The cast matters where char is signed: without it byte B4 would compare as -76 and be shown
    // as '?'.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
    if (token.size() > kShown) {
        text += "...";
    }
    return text;
}

}  // namespace

void ErrorStop(std::string_view message) {
    std::fflush(stdout);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::exit(kErrorStopExitCode);
}

namespace detail {

// One read statement over the reader's text.
class ReadStatement {
public:
    enum class Kind { kValue, kNull, kEnd };
    struct Token {
        Kind kind = Kind::kNull;
        std::string text;
        bool quoted = false;
        std::size_t line = 0;
    };

    ReadStatement(FreeFormatReader& reader, std::string_view item)
        : m_reader(reader), m_item(item), m_pos(reader.m_next), m_line(reader.m_nextLine) {
        if (m_pos >= text().size()) {
            endOfFile();
        }
    }

    // The next value, null value or the end of the statement (after a slash).
    Token next() {
        // After a slash each further call gives kEnd again. Copies still owed by a repeat count
        // are not lost here, because the slash is not scanned until they are used up.
        if (m_ended) {
            return Token{Kind::kEnd, {}, false, m_line};
        }
        if (m_repeat > 0) {
            --m_repeat;
            return m_repeated;
        }
        const std::string_view s = text();
        for (;;) {
            while (m_pos < s.size() && isBlank(s[m_pos])) {
                ++m_pos;
            }
            if (m_pos >= s.size()) {
                endOfFile();
            }
            const char c = s[m_pos];
            if (c == '\n') {
                ++m_pos;
                ++m_line;
                continue;
            }
            // The first comma after a value closes that value; a further one is a null. "4,,6"
            // gives 4, null, 6, and ",6" gives null, 6. The flag survives line ends, so a comma
            // opening the next line still belongs to the value before it.
            if (c == ',') {
                ++m_pos;
                if (m_separatorPending) {
                    m_separatorPending = false;
                    continue;
                }
                return Token{Kind::kNull, {}, false, m_line};
            }
            if (c == '/') {
                ++m_pos;
                m_ended = true;
                return Token{Kind::kEnd, {}, false, m_line};
            }
            // Set for repeated nulls as well: in "2*,7" the comma closes the two nulls and 7 is
            // the third item.
            m_separatorPending = true;
            return value();
        }
    }

    // Skips the rest of the line the statement stopped on.
    void finish() {
        // Searching from m_pos, not from the statement's first line, drops the rest of the line
        // the last value ended on. Unused copies of a repeat count go with the statement.
        const std::string_view s = text();
        const std::size_t lineEnd = s.find('\n', m_pos);
        if (lineEnd == std::string_view::npos) {
            m_reader.m_next = s.size();
            m_reader.m_nextLine = m_line;
        } else {
            m_reader.m_next = lineEnd + 1;
            m_reader.m_nextLine = m_line + 1;
        }
    }

    // Reports the line the token began on, since a quoted text may have moved m_line further.
    [[noreturn]] void fail(const Token& token, std::string_view expected) const {
        throw FreeFormatError(m_reader.m_fileName + ", line " + std::to_string(token.line) + ": cannot read " +
                              std::string(m_item) + ": \"" + shown(token.text) + "\" is not " +
                              std::string(expected));
    }

private:
    std::string_view text() const { return m_reader.m_contents; }

    [[noreturn]] void endOfFile() const {
        throw FreeFormatError(m_reader.m_fileName + ", line " + std::to_string(m_line) +
                              ": end of file while reading " + std::string(m_item));
    }

    // A value starting at m_pos, with its repeat count if it has one.
    Token value() {
        const std::string_view s = text();
        std::size_t digitsEnd = m_pos;
        while (digitsEnd < s.size() && isDigit(s[digitsEnd])) {
            ++digitsEnd;
        }
        // Digits count as a repeat only when a star follows directly; otherwise m_pos has not
        // moved and single() reads them again as part of the value.
        if (digitsEnd > m_pos && digitsEnd < s.size() && s[digitsEnd] == '*') {
            const std::string_view digits = s.substr(m_pos, digitsEnd - m_pos);
            std::int32_t count = 0;
            const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
            // A count of 0, or one that does not fit 32 signed bits, is refused.
            if (ec != std::errc() || end != digits.data() + digits.size() || count < 1) {
                fail(Token{Kind::kValue, std::string(digits) + "*", false, m_line}, "a repeat count");
            }
            m_pos = digitsEnd + 1;
            Token token{Kind::kNull, {}, false, m_line};
            // With a separator or the end of the text behind the star the copies are nulls, so "3*
            // 5" is three nulls and then 5.
            if (m_pos < s.size() && !endsValue(s[m_pos])) {
                token = single();
            }
            // The first copy is returned now: "3*7" leaves two for next().
            m_repeat = count - 1;
            m_repeated = token;
            return token;
        }
        return single();
    }

    Token single() {
        const std::string_view s = text();
        Token token{Kind::kValue, {}, false, m_line};
        const char quote = s[m_pos];
        if (quote != '\'' && quote != '"') {
            const std::size_t start = m_pos;
            // A slash stops an unquoted text too: ./a gives "." and the slash then ends the
            // statement on the next call.
            while (m_pos < s.size() && !endsValue(s[m_pos])) {
                ++m_pos;
            }
            token.text = std::string(s.substr(start, m_pos - start));
            return token;
        }
        token.quoted = true;
        ++m_pos;
        for (;;) {
            if (m_pos >= s.size()) {
                endOfFile();
            }
            const char c = s[m_pos];
            if (c == quote) {
                if (m_pos + 1 < s.size() && s[m_pos + 1] == quote) {
                    token.text += quote;
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                break;
            }
            if (c == '\r' && m_pos + 1 < s.size() && s[m_pos + 1] == '\n') {
                ++m_pos;  // the line end of a CR LF file is not part of the text
                continue;
            }
            if (c == '\n') {
                ++m_line;
            } else {
                token.text += c;
            }
            ++m_pos;
        }
        // A quoted text must be followed by a separator or the end of the contents. The quotes and
        // the character behind them are put back for the message, so 'ab'c is shown that way.
        if (m_pos < s.size() && !endsValue(s[m_pos])) {
            token.text = std::string(1, quote) + token.text + quote + s[m_pos];
            fail(token, "a text followed by a separator");
        }
        return token;
    }

    FreeFormatReader& m_reader;
    std::string_view m_item;
    std::size_t m_pos;
    std::size_t m_line;
    bool m_separatorPending = false;
    bool m_ended = false;
    std::int32_t m_repeat = 0;
    Token m_repeated;
};

}  // namespace detail

using Statement = detail::ReadStatement;

FreeFormatReader FreeFormatReader::Open(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw FreeFormatError(path + ": cannot open the file for reading");
    }
    std::string contents;
    char buffer[65536];
    // The last, short read sets the fail state but still has bytes to append; gcount() is 0 on the
    // call after it, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        contents.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked per chunk, so an oversized file is given up at most 64 KiB past the limit.
        if (contents.size() > kMaxFileSize) {
            throw FreeFormatError(path + ": the file is larger than " + std::to_string(kMaxFileSize) + " bytes");
        }
    }
    if (in.bad()) {
        throw FreeFormatError(path + ": the file cannot be read");
    }
    return FreeFormatReader(path, std::move(contents));
}

FreeFormatReader::FreeFormatReader(std::string fileName, std::string contents)
    : m_fileName(std::move(fileName)), m_contents(std::move(contents)) {}

namespace {

// Reads `count` values of one statement, converting each value token with
// `store(index, token)`; null values and the values after a slash are left.
template <typename Store>
void readList(std::size_t count, Statement& statement, Store store) {
    // Asks for no token beyond the last target, so the file may end right after the last value. A
    // slash leaves the loop but still reaches finish().
    for (std::size_t i = 0; i < count; ++i) {
        const Statement::Token token = statement.next();
        if (token.kind == Statement::Kind::kEnd) {
            break;
        }
        if (token.kind == Statement::Kind::kValue) {
            store(i, token);
        }
    }
    statement.finish();
}

std::int32_t toInteger(const Statement& statement, const Statement::Token& token) {
    std::string_view digits = token.text;
    // std::from_chars takes a minus sign but no plus.
    if (!token.quoted && !digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end test refuses "12.0", where parsing stops at the point; the error code catches values
    // beyond 32 bits.
    if (token.quoted || digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        statement.fail(token, "an integer");
    }
    return value;
}

double toReal(const Statement& statement, const Statement::Token& token) {
    const platform::RealPrefix scanned = platform::scanFortranReal(token.text);
    if (token.quoted || token.text.empty() || scanned.length != token.text.size()) {
        statement.fail(token, "a real number");
    }
    // A number too large for a double also comes out infinite. It has no letter i, whereas a
    // spelled infinity does and is let through.
    const bool spelledInfinite = token.text.find_first_of("iI") != std::string::npos;
    if (std::isinf(scanned.value) && !spelledInfinite) {
        statement.fail(token, "a real number in range");
    }
    return scanned.value;
}

bool toLogical(const Statement& statement, const Statement::Token& token) {
    std::string_view text = token.text;
    if (!token.quoted && !text.empty() && text.front() == '.') {
        text.remove_prefix(1);
    }
    if (!token.quoted && !text.empty()) {
        if (text.front() == 'T' || text.front() == 't')
            return true;
        if (text.front() == 'F' || text.front() == 'f')
            return false;
    }
    statement.fail(token, "a logical value");
}

}  // namespace

void FreeFormatReader::ReadInteger(std::int32_t& value, std::string_view item) {
    ReadIntegers(std::span<std::int32_t>(&value, 1), item);
}

void FreeFormatReader::ReadReal(double& value, std::string_view item) {
    ReadReals(std::span<double>(&value, 1), item);
}

void FreeFormatReader::ReadLogical(bool& value, std::string_view item) {
    ReadLogicals(std::span<bool>(&value, 1), item);
}

void FreeFormatReader::ReadText(std::span<char> field, std::string_view item) {
    ReadTexts(field, field.size(), item);
}

void FreeFormatReader::ReadIntegers(std::span<std::int32_t> values, std::string_view item) {
    Statement statement(*this, item);
    // The conversion comes before the assignment, so a value that fails leaves its own target as
    // it was.
    readList(values.size(), statement,
             [&](std::size_t i, const Statement::Token& token) { values[i] = toInteger(statement, token); });
}

void FreeFormatReader::ReadReals(std::span<double> values, std::string_view item) {
    Statement statement(*this, item);
    readList(values.size(), statement,
             [&](std::size_t i, const Statement::Token& token) { values[i] = toReal(statement, token); });
}

void FreeFormatReader::ReadLogicals(std::span<bool> values, std::string_view item) {
    Statement statement(*this, item);
    readList(values.size(), statement,
             [&](std::size_t i, const Statement::Token& token) { values[i] = toLogical(statement, token); });
}

void FreeFormatReader::ReadTexts(std::span<char> fields, std::size_t length, std::string_view item) {
    // Guards the division below; ReadText passes its field's size, so an empty field is refused
    // here as well.
    if (length == 0) {
        throw std::invalid_argument("text fields of length 0");
    }
    Statement statement(*this, item);
    // Characters past the last whole field stay untouched: 170 characters at length 80 give two
    // texts and leave 10. The text gets no zero byte, and unquoted numbers are taken as they are
    // written.
    readList(fields.size() / length, statement, [&](std::size_t i, const Statement::Token& token) {
        fillField(fields.subspan(i * length, length), token.text, false);
    });
}

}  // namespace auxiliary
