/*
 * Reads six numbers from the front of a text line, field by field, and gives up on the whole line
 * at the first one missing or malformed.
 */
#include "framework/limits_file_reader.h"

#include <algorithm>

#include "platform/c_numbers.h"

namespace framework {

std::optional<std::array<double, 6>> ParseLimitsLine(const std::string& line) {
    std::array<double, 6> values{};
    std::size_t position = 0;
    for (double& value : values) {
        position = line.find_first_not_of(" \t\r", position);
        if (position == std::string::npos)
            return std::nullopt;
        // The last field may have no blank after it; npos is then cut to the line's length.
        const std::size_t end = std::min(line.find_first_of(" \t\r", position), line.size());
        const std::optional<double> number = platform::parseDoubleStrict(line.substr(position, end - position));
        if (!number)
            return std::nullopt;
        value = *number;
        position = end;
    }
    return values;
}

}  // namespace framework
