#include "framework/execution_log_reader.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "framework/messages.h"
#include "platform/archive.h"
#include "platform/c_numbers.h"
#include "platform/user_file.h"

namespace framework {
namespace {

constexpr std::size_t kLogTextSize = 512;
// A status, an error text, a count and five warnings.
constexpr std::size_t kMaxLogSize = 4 + kLogTextSize + 4 + 5 * kLogTextSize;
constexpr std::int32_t kMaxWarnings = 5;
// The failed-cases record: far more than any run's (at most a line of a few
// hundred bytes per case); a log with a longer one is not read.
constexpr std::size_t kMaxFailedCasesSize = 256 * 1024;
constexpr std::string_view kFailedCasesTag = "\nCalyx failed cases\n";
constexpr std::size_t kFixedFailedCaseFields = 7;
constexpr std::size_t kMaxFailedCallInputs = 3;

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

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

std::optional<int> wholeNumber(std::string_view text) {
    const platform::IntegerPrefix prefix = platform::scanInteger(text);
    if (prefix.length == 0 || prefix.length != text.size() || prefix.value < INT32_MIN || prefix.value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(prefix.value);
}

std::optional<FailedCaseRecord> parseFailedCase(std::string_view line) {
    const std::vector<std::string_view> fields = splitFields(line);
    if (fields.size() < kFixedFailedCaseFields || (fields.size() - kFixedFailedCaseFields) % 2 != 0 ||
        (fields.size() - kFixedFailedCaseFields) / 2 > kMaxFailedCallInputs)
        return std::nullopt;
    FailedCaseRecord record;
    const std::optional<int> caseNumber = wholeNumber(fields[0]);
    const std::optional<int> engineError = wholeNumber(fields[4]);
    if (!caseNumber || *caseNumber < 1 || !engineError)
        return std::nullopt;
    record.caseNumber = *caseNumber;
    record.refrigerant = fields[1];
    record.point = fields[2];
    record.routine = fields[3];
    record.engineError = *engineError;
    record.engineText = fields[5];
    record.solverText = fields[6];
    for (std::size_t i = kFixedFailedCaseFields; i < fields.size(); i += 2) {
        const std::optional<int> kind = wholeNumber(fields[i]);
        const std::optional<double> value = platform::parseDoubleStrict(fields[i + 1]);
        if (!kind || *kind < 0 || !value || !std::isfinite(*value))
            return std::nullopt;
        record.inputs.push_back({*kind, *value});
    }
    return record;
}

// The record after the log's own fields; none when the bytes hold no
// record, or one that is cut or malformed anywhere.
std::vector<FailedCaseRecord> parseFailedCases(std::string_view rest) {
    if (!rest.starts_with(kFailedCasesTag))
        return {};
    rest.remove_prefix(kFailedCasesTag.size());
    std::vector<FailedCaseRecord> cases;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            return {};
        std::optional<FailedCaseRecord> record = parseFailedCase(rest.substr(0, end));
        if (!record)
            return {};
        cases.push_back(std::move(*record));
        rest.remove_prefix(end + 1);
    }
    return cases;
}

}  // namespace

ExecutionLogReport ReadExecutionLog(const std::string& path) {
    ExecutionLogReport report;
    const platform::UserFile file = platform::readUserFile(path, kMaxLogSize + kMaxFailedCasesSize);
    if (file.outcome == platform::UserFileOutcome::absent || file.outcome == platform::UserFileOutcome::unreadable) {
        report.openError = file.errorNumber;
        return report;
    }
    report.opened = true;
    // Nothing beyond the largest log and its record is read: a longer file
    // is no log of the solver's, and reports nothing.
    if (!file.wasRead())
        return report;
    platform::ArchiveReader ar(file.bytes);
    try {
        if (parse(ar, report)) {
            report.result = 0;
            report.failedCases = parseFailedCases(std::string_view(file.bytes).substr(ar.offset()));
        }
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
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::current_path(error);
        if (report.openError == 0 || error)
            ShowErrorMessage(1002);
        else
            ShowOpenFailedMessage(1002, (folder / kExecutionLogName).string(),
                                  std::generic_category().message(report.openError));
        return -1;
    }
    if (report.result == 0 && report.status > 0)
        ShowPlainMessage(report.text);
    return report.result;
}

}  // namespace framework
