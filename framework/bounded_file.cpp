#include "framework/bounded_file.h"

#include <fstream>

namespace framework::detail {

ReadStatus ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ReadStatus::CannotOpen;
    out.clear();
    char buffer[8192];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        out.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (out.size() > maxBytes)
            return ReadStatus::TooLong;
    }
    if (in.bad())
        return ReadStatus::CannotOpen;
    return ReadStatus::Ok;
}

}  // namespace framework::detail
