#include "auxiliary/kestrel/failed_cases.h"

#include "platform/c_numbers.h"

namespace auxiliary {
namespace {

std::string field(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    const auto end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

}  // namespace

std::string EncodeFailedCases(const std::vector<FailedCase>& cases) {
    if (cases.empty())
        return {};
    std::string record = kFailedCasesTag;
    for (const FailedCase& failed : cases) {
        record += platform::formatInteger(failed.caseNumber);
        for (const std::string* text : {&failed.refrigerant, &failed.point, &failed.routine})
            record += '\t' + field(*text);
        record += '\t' + platform::formatInteger(failed.engineError);
        record += '\t' + field(failed.engineText);
        record += '\t' + field(failed.solverText);
        for (const FailedCallInput& input : failed.inputs)
            record += '\t' + platform::formatInteger(input.unitKind) + '\t' + platform::formatRoundTrip(input.value);
        record += '\n';
    }
    return record;
}

}  // namespace auxiliary
