/*
 * Turns the readable unit table into the scrambled file in two separate stages.
 * ParseUnitSystemsTable splits the text into lines, fields and blocks, converts names and labels
 * to Windows-1252 and builds one row of entries per kind. WriteUnitSystemsFile then checks
 * lengths, scrambles each text and number and checks the resulting bytes. Problems found by either
 * stage are thrown as TableError, so no partial table or file text is returned.
 */
#include "framework/tools/unit_systems_table.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace framework::tools {
namespace {

// The result is a view into the caller's text, which must outlive it. Removing '\r' lets tables
// with Windows line ends parse alike.
std::string_view trim(std::string_view text) {
    const char* blanks = " \t\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Empty parts are kept, so "a||b" gives three and an empty text gives one. The callers' field
// counts depend on this, and so does calling front() on the result unchecked.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        parts.push_back(
            trim(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos)
            break;
        start = at + 1;
    }
    return parts;
}

[[noreturn]] void fail(int line, const std::string& problem) {
    throw TableError("line " + std::to_string(line) + ": " + problem);
}

// UTF-8 to Windows-1252 for the Latin-1 range, which both share.
std::string toWindows1252(std::string_view utf8, int line) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            unsigned char next = static_cast<unsigned char>(utf8[i + 1]);
            if ((next & 0xC0) != 0x80)
                fail(line, "invalid UTF-8");
            // Joins the low five bits of the lead byte with the low six of the next. For 0xC3 0xA9
            // that is 0xC0 | 0x29 = 0xE9, the e with an acute accent in both character sets.
            unsigned code = ((c & 0x1Fu) << 6) | (next & 0x3Fu);
            // From 0x80 to 0x9F the two sets differ: Latin-1 has control codes where Windows-1252
            // has mostly printable characters, so copying the code would change its meaning.
            if (code < 0xA0)
                fail(line, "character outside Windows-1252's Latin-1 range");
            out.push_back(static_cast<char>(code));
            // Skips the continuation byte just used; the loop's own increment passes the lead
            // byte.
            ++i;
        } else {
            // Also reached when 0xC2 or 0xC3 is the last byte, with no continuation to read.
            fail(line, "character outside Windows-1252's Latin-1 range");
        }
    }
    return out;
}

// The whole text must be consumed, so "12x" fails, as does a leading '+'. from_chars ignores the
// locale, so the decimal separator is a point on every build machine.
double parseNumber(std::string_view text, int line) {
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        fail(line, "not a number: '" + std::string(text) + "'");
    return value;
}

// Shortest text that reads back as the same double.
std::string roundTrip(double value) {
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out and
    // the error code needs no test.
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Looks at the bytes after scrambling. A label with a space in its plain form is accepted as long
// as no scrambled byte is one of those refused here.
void checkStored(const std::string& stored, const std::string& what) {
    for (unsigned char c : stored) {
        if (c == 0 || c == 0x1A || c == ' ' || (c >= '\t' && c <= '\r'))
            throw TableError(what + " scrambles to a byte the file cannot hold");
    }
}

}  // namespace

// There is no precedence: "1/2*4" goes 1, 0.5, 2. An empty expression or a trailing operator, as
// in "2*", leaves an empty operand, which parseNumber refuses.
double EvaluateFactor(std::string_view expression) {
    double result = 0.0;
    char op = '*';
    bool first = true;
    std::size_t start = 0;
    while (start <= expression.size()) {
        std::size_t at = expression.find_first_of("*/", start);
        std::string_view operand =
            trim(expression.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        // No line number is known here, so 0 is passed; ParseUnitSystemsTable replaces the message
        // with one that has the real line.
        double value = parseNumber(operand, 0);
        if (first) {
            result = value;
            first = false;
        } else if (op == '*') {
            result *= value;
        } else {
            result /= value;
        }
        if (at == std::string_view::npos)
            break;
        op = expression[at];
        start = at + 1;
    }
    return result;
}

UnitSystemsTable ParseUnitSystemsTable(std::string_view text) {
    UnitSystemsTable table;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        // Counted before blank and comment lines are skipped, so that messages give the line an
        // editor shows.
        ++lineNumber;
        line = trim(line);
        if (line.empty() || line.front() == '#')
            continue;

        std::vector<std::string_view> fields = split(line, '|');
        if (fields.front() == "systems") {
            for (std::size_t i = 1; i < fields.size(); ++i)
                table.systemNames.push_back(toWindows1252(fields[i], lineNumber));
            continue;
        }
        if (table.systemNames.empty())
            fail(lineNumber, "the systems line must come first");
        // One field for the kind, one for the magnitude and one block per system: with two systems
        // a row has four fields.
        if (fields.size() != 2 + table.systemNames.size())
            fail(lineNumber, "wrong number of fields");
        int kind = -1;
        // The written file holds no kind numbers, only the rows in order, so a kind's number must
        // equal its row index. A gap, a repeat or a swapped row is refused.
        auto [kindEnd, kindError] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), kind);
        if (kindError != std::errc() || kindEnd != fields[0].data() + fields[0].size() ||
            kind != static_cast<int>(table.kinds.size()))
            fail(lineNumber, "kinds must be numbered 0, 1, 2, ... in order");

        std::string magnitude = toWindows1252(fields[1], lineNumber);
        std::vector<UnitEntry> row;
        for (std::size_t s = 0; s < table.systemNames.size(); ++s) {
            std::vector<std::string_view> parts = split(fields[2 + s], ';');
            if (parts.size() != 4)
                fail(lineNumber, "a system's block is label; decimals; factor; offset");
            UnitEntry entry;
            // Each entry of the row carries the same magnitude name, which is why the writer can
            // take it from the first.
            entry.name = magnitude;
            entry.unit = toWindows1252(parts[0], lineNumber);
            double decimals = parseNumber(parts[1], lineNumber);
            entry.decimals = static_cast<int>(decimals);
            // Comparing with the truncated integer refuses fractions: 2.5 becomes 2 and no longer
            // matches.
            if (entry.decimals != decimals || entry.decimals < 0 || entry.decimals > kUnitMaxDecimals)
                fail(lineNumber, "bad decimals");
            try {
                entry.factor = EvaluateFactor(parts[2]);
            } catch (const TableError&) {
                fail(lineNumber, "bad factor '" + std::string(parts[2]) + "'");
            }
            // An expression such as "1/0" evaluates to infinity without an error, so it is caught
            // here together with zero.
            if (entry.factor == 0.0 || !std::isfinite(entry.factor))
                fail(lineNumber, "the factor must not be 0");
            entry.offset = parseNumber(parts[3], lineNumber);
            row.push_back(std::move(entry));
        }
        table.kinds.push_back(std::move(row));
    }
    if (table.systemNames.empty() || table.kinds.empty())
        throw TableError("the table holds no systems or no kinds");
    return table;
}

std::string WriteUnitSystemsFile(const UnitSystemsTable& table) {
    std::ostringstream out;
    // The two counts are written unscrambled.
    out << table.systemNames.size() << ' ' << table.kinds.size() << '\n';
    for (std::size_t s = 0; s < table.systemNames.size(); ++s) {
        const std::string& name = table.systemNames[s];
        if (name.empty() || name.size() > kUnitTokenMaxLength)
            throw TableError("bad system name '" + name + "'");
        std::string stored = ScrambleUnitText(name, kUnitTextShift);
        checkStored(stored, "system name '" + name + "'");
        // System names share one line and are parted by single spaces, so a scrambled name
        // containing a blank would split in two.
        out << (s ? " " : "") << stored;
    }
    out << '\n';
    for (std::size_t k = 0; k < table.kinds.size(); ++k) {
        // Needs at least one entry in every row. ParseUnitSystemsTable ensures it; a table built
        // in another way must do the same.
        const std::string& magnitude = table.kinds[k].front().name;
        if (magnitude.empty() || magnitude.size() > kUnitMagnitudeMaxLength)
            throw TableError("bad magnitude name of kind " + std::to_string(k));
        std::string stored = ScrambleUnitText(magnitude, kUnitTextShift);
        checkStored(stored, "magnitude of kind " + std::to_string(k));
        out << stored << '\n';
        for (const UnitEntry& entry : table.kinds[k]) {
            if (entry.unit.empty() || entry.unit.size() > kUnitLabelMaxLength)
                throw TableError("bad unit label of kind " + std::to_string(k));
            std::string label = ScrambleUnitText(entry.unit, kUnitTextShift);
            checkStored(label, "unit label of kind " + std::to_string(k));
            out << label << '\n';
            // Decimals, factor and offset go out in this order, one per line, with a different
            // shift from the texts. roundTrip keeps factor and offset exact.
            for (const std::string& number :
                 {std::to_string(entry.decimals), roundTrip(entry.factor), roundTrip(entry.offset)}) {
                std::string storedNumber = ScrambleUnitText(number, kUnitNumberShift);
                checkStored(storedNumber, "number of kind " + std::to_string(k));
                out << storedNumber << '\n';
            }
        }
    }
    return out.str();
}

}  // namespace framework::tools
