/*
 * Reads a solver's text results from a stream into typed result variables. ReadTheoreticalResults
 * takes four header lines and then ten lines per variable through readLine, and hands the name,
 * kind, flag and split values of each block to makeVariable. A missing line anywhere discards
 * everything read so far, so callers get a full table or nullopt.
 */
#include "framework/theoretical_results_reader.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "platform/c_numbers.h"

namespace framework {

namespace {

// One line: its first 499 characters, without the line end.
bool readLine(std::istream& file, std::string& line) {
    if (!std::getline(file, line))
        return false;
    // The carriage return goes before the cut, so it never counts towards the length limit.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // getline has already consumed the whole line, so the next call starts on the following line
    // even when this one is cut. A value that crosses the limit keeps only its first part.
    if (line.size() > std::size_t(kTheoreticalLineLength))
        line.resize(kTheoreticalLineLength);
    return true;
}

bool startsWithTrue(const std::string& line) {
    static constexpr char kTrue[] = ".true";
    if (line.size() < 5)
        return false;
    // The cast matters because tolower is undefined for negative char values, which bytes above
    // 0x7F can give.
    for (std::size_t i = 0; i < 5; ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != kTrue[i])
            return false;
    return true;
}

// The values between commas; empty ones are skipped.
std::vector<std::string> splitValues(const std::string& line) {
    std::vector<std::string> values;
    std::size_t start = 0;
    while (start <= line.size()) {
        // With no comma left, find returns npos and min turns it into the line's end, so the last
        // value is taken and the loop stops. For "1,,2" the starts are 0, 2 and 3: the second
        // finds its comma at once and adds nothing, giving "1" and "2".
        const std::size_t comma = std::min(line.find(',', start), line.size());
        if (comma > start)
            values.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    return values;
}

std::unique_ptr<CResultVariable> makeVariable(int kind, const std::string& name, bool plottable,
                                                         int unitKind, const std::vector<std::string>& values) {
    switch (kind) {
        case kRealResult: {
            auto variable = std::make_unique<CRealResultVariable>(name, "", name, plottable, unitKind);
            for (const std::string& value : values)
                variable->AddCase(platform::parseDouble(value));
            return variable;
        }
        case kIntegerResult: {
            auto variable =
                std::make_unique<CIntegerResultVariable>(name, "", name, plottable, unitKind);
            for (const std::string& value : values)
                variable->AddCase(platform::parseInt(value));
            return variable;
        }
        case kTextResult: {
            auto variable = std::make_unique<CStringResultVariable>(name, "", name, plottable, unitKind);
            for (const std::string& value : values)
                variable->AddCase(value);
            return variable;
        }
        default:
            return std::make_unique<CStringResultVariable>(name, "", name, false, unitKind);
    }
}

}  // namespace

std::optional<TheoreticalResultsFile> ReadTheoreticalResults(std::istream& file) {
    // What the file can still hold bounds the case count: every case takes
    // at least one character somewhere.
    const std::istream::pos_type start = file.tellg();
    // The size is measured from the caller's position, and the stream is then put back there so
    // the header is read from the same place.
    file.seekg(0, std::ios::end);
    const std::streamoff size = start == std::istream::pos_type(-1) ? 0 : file.tellg() - start;
    file.seekg(start);

    std::string line;
    std::string header[4];
    for (std::string& text : header)
        if (!readLine(file, text))
            return std::nullopt;
    const int variableCount = platform::parseInt(header[1]);
    const int caseCount = platform::parseInt(header[3]);
    if (caseCount < 0 || caseCount > size)
        return std::nullopt;
    TheoreticalResultsFile read;
    read.caseCount = caseCount;
    // N needs no bound of its own: each block uses up ten lines, so an N that is too large runs
    // out of lines and gives nullopt.
    for (int v = 0; v < variableCount; ++v) {
        std::string block[10];
        for (std::string& text : block)
            if (!readLine(file, text))
                return std::nullopt;
        const int kind = platform::parseInt(block[5]);
        auto variable = makeVariable(kind, block[1], startsWithTrue(block[7]), platform::parseInt(block[3]),
                                     splitValues(block[9]));
        // The recorded kind has to match the class makeVariable chose. A block of kind 7 gets the
        // empty text variable and is therefore recorded as kTextResult.
        read.variables.push_back({std::move(variable), kind >= 0 && kind <= 2 ? kind : kTextResult});
    }
    return read;
}

}  // namespace framework
