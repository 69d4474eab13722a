#include "auxiliary/shared/execution_log.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "auxiliary/shared/file_output.h"
#include "auxiliary/shared/fixed_text.h"
#include "auxiliary/shared/message_table.h"
#include "platform/archive.h"

namespace auxiliary {
namespace {

// Only the first 20 entries are looked at, and at most 5 distinct codes
// are reported.
constexpr std::int32_t kEntriesLookedAt = 20;
constexpr std::size_t kWarningsReported = 5;

bool isError(std::int32_t status) { return status == 2 || status == 3; }
bool hasWarnings(std::int32_t status) { return status == 1 || status == 3; }

// A reported warning: its text, joined directly to its note when it has one.
FixedText<512> warningField(std::int32_t code) {
    FixedText<512> text = blankText<512>();
    MessageTable::GetWarningText(code, text);
    FixedText<255> note;
    std::int32_t found = 0;
    MessageTable::GetSolverTraceText(code, note, found);
    std::string joined(trimRight(view(text)));
    if (found == 1) {
        joined += trimRight(view(note));
    }
    fillField(text, trimRight(joined), true);
    return text;
}

}  // namespace

ExecutionLog::ExecutionLog(ResultsTree& tree, WarningList& warnings) : m_tree(tree), m_warnings(warnings) {}

void ExecutionLog::SetLogName(std::string_view name) {
    m_logName = std::string(trimRight(view(fixedText<100>(name))));
}

std::int32_t ExecutionLog::StatusFor(std::int32_t code) const {
    const bool warned = std::min(m_warnings.Count(), kEntriesLookedAt) > 0;
    if (code == kFinished) {
        return warned ? 1 : 0;
    }
    return warned ? 3 : 2;
}

std::string ExecutionLog::Encode(std::int32_t code, std::string_view errorText) const {
    platform::ArchiveWriter out;
    if (code == kNothingToReport) {
        return out.take();
    }
    const std::int32_t status = StatusFor(code);
    out.writeInt32(status);
    if (isError(status)) {
        FixedText<512> text = blankText<512>();
        if (errorText.empty()) {
            MessageTable::GetErrorText(code, text);
        } else {
            fillField(text, errorText, true);
        }
        out.writeBytes(std::string_view(text.data(), text.size()));
    }
    if (hasWarnings(status)) {
        std::vector<std::int32_t> codes;
        const std::int32_t looked = std::min(m_warnings.Count(), kEntriesLookedAt);
        for (std::int32_t i = 1; i <= looked; ++i) {
            const std::int32_t warningCode = m_warnings.At(i).code;
            if (std::find(codes.begin(), codes.end(), warningCode) == codes.end()) {
                codes.push_back(warningCode);
            }
        }
        codes.resize(std::min(codes.size(), kWarningsReported));
        out.writeInt32(static_cast<std::int32_t>(codes.size()));
        for (std::int32_t warningCode : codes) {
            const FixedText<512> text = warningField(warningCode);
            out.writeBytes(std::string_view(text.data(), text.size()));
        }
    }
    out.writeBytes(m_appendix);
    return out.take();
}

void ExecutionLog::Write(std::int32_t code, std::string_view errorText) {
    if (code == kNothingToReport) {
        return;
    }
    const std::int32_t status = StatusFor(code);
    writeWholeFile(m_logName, Encode(code, errorText));
    if (hasWarnings(status)) {
        WarningList::Clear(m_warnings);
    }
    m_tree.WriteFile();
    if (isError(status)) {
        std::_Exit(kErrorExitCode);
    }
}

}  // namespace auxiliary
