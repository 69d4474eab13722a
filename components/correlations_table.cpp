#include "components/correlations_table.h"

#include <string>
#include <vector>

namespace components {
namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = s.find(separator, start);
        parts.push_back(
            Trim(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::int32_t ParseNumber(std::string_view token, int line) {
    if (token == "*")
        return 0xFFFF;
    int base = 10;
    if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        base = 16;
        token.remove_prefix(2);
    }
    std::int64_t value = 0;
    if (token.empty())
        throw CorrelationTableError("correlations table, line " + std::to_string(line) + ": a number is missing");
    for (char c : token) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || value > 0x7FFFFFFF)
            throw CorrelationTableError("correlations table, line " + std::to_string(line) + ": \"" +
                                        std::string(token) + "\" is not a number");
        value = value * base + digit;
    }
    if (value > 0x7FFFFFFF)
        throw CorrelationTableError("correlations table, line " + std::to_string(line) + ": number too large");
    return static_cast<std::int32_t>(value);
}

std::vector<CCorrelationCondition> ParseConditions(std::string_view field, int line) {
    std::vector<CCorrelationCondition> conditions;
    if (field.empty())
        return conditions;
    for (std::string_view text : Split(field, ';')) {
        std::vector<std::string_view> tokens;
        for (std::string_view token : Split(text, ' '))
            if (!token.empty())
                tokens.push_back(token);
        if (tokens.size() != kCorrelationCodeCount)
            throw CorrelationTableError("correlations table, line " + std::to_string(line) +
                                        ": a condition needs 7 masks");
        CCorrelationCondition condition;
        for (int i = 0; i < kCorrelationCodeCount; ++i)
            condition.masks[i] = ParseNumber(tokens[i], line);
        conditions.push_back(condition);
    }
    return conditions;
}

}  // namespace

CCorrelationsDatabase ParseCorrelationTable(std::string_view text) {
    std::string setName;
    std::vector<CCorrelation> records;
    int lineNumber = 0;
    for (std::string_view raw : Split(text, '\n')) {
        ++lineNumber;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#')
            continue;
        if (line.substr(0, 4) == "set ") {
            setName = std::string(Trim(line.substr(4)));
            continue;
        }
        const std::vector<std::string_view> fields = Split(line, '|');
        if (fields.size() != 4)
            throw CorrelationTableError("correlations table, line " + std::to_string(lineNumber) +
                                        ": expected id | name | applicable | default");
        CCorrelation record;
        record.id = ParseNumber(fields[0], lineNumber);
        record.name = std::string(fields[1]);
        record.applicable = ParseConditions(fields[2], lineNumber);
        record.defaults = ParseConditions(fields[3], lineNumber);
        records.push_back(std::move(record));
    }
    CCorrelationsDatabase catalogue;
    catalogue.SetContents(std::move(setName), std::move(records));
    return catalogue;
}

}  // namespace components
