#include "framework/execution_log_reader.h"

#include <fstream>

#include "framework/messages.h"
#include "platform/archive.h"

namespace framework {
namespace {

constexpr std::size_t kLogTextSize = 512;
// A status, an error text, a count and five warnings.
constexpr std::size_t kMaxLogSize = 4 + kLogTextSize + 4 + 5 * kLogTextSize;
constexpr std::int32_t kMaxWarnings = 5;

// A 512-byte field: the text up to the first zero byte or over all of it.
std::string readLogText(platform::ArchiveReader& ar) {
    std::string field = ar.readBytes(kLogTextSize);
    const std::size_t end = field.find('\0');
    if (end != std::string::npos)
        field.resize(end);
    return field;
}

// Fills report.status and report.text; throws platform::ArchiveError when the
// log ends early.
bool parse(platform::ArchiveReader& ar, ExecutionLogReport& report) {
    const std::int32_t status = ar.readInt32();
    if (status < 0 || status > 3)
        return false;
    std::string text;
    if (status == 2 || status == 3)
        text = readLogText(ar);
    if (status == 1 || status == 3) {
        text += text.empty() ? "Warnings: \n" : "\nWarnings: \n";
        const std::int32_t count = ar.readInt32();
        if (count < 1 || count > kMaxWarnings)
            return false;
        for (std::int32_t i = 0; i < count; ++i)
            text += "- " + readLogText(ar) + "\n";
    }
    report.status = status;
    report.text = std::move(text);
    return true;
}

}  // namespace

ExecutionLogReport ReadExecutionLog(const std::string& path) {
    ExecutionLogReport report;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return report;
    report.opened = true;
    // The reader never looks past the fields it expects, so nothing beyond
    // the largest log is read.
    std::string bytes(kMaxLogSize, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    platform::ArchiveReader ar(bytes);
    try {
        if (parse(ar, report))
            report.result = 0;
    } catch (const platform::ArchiveError&) {
        // A log that ends inside a field reports nothing, not part of a text.
        report.result = -1;
        report.text.clear();
    }
    return report;
}

int ShowExecutionLogWarnings() {
    const ExecutionLogReport report = ReadExecutionLog(kExecutionLogName);
    if (!report.opened) {
        ShowErrorMessage(1002);
        return -1;
    }
    if (report.result == 0 && report.status > 0)
        ShowPlainMessage(report.text);
    return report.result;
}

}  // namespace framework
