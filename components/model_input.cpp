#include "components/model_input.h"

namespace components::detail {

void WriteLine(std::FILE* out, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fputc('\n', out);
}

void WriteRecord(std::FILE* out, const framework::CVariable* variable, bool withCases) {
    if (variable != nullptr)
        variable->WriteToInput(out, withCases);
}

void WriteSwitch(std::FILE* out, std::string_view quotedCaption, bool on) {
    WriteLine(out, quotedCaption);
    WriteLine(out, "0");
    WriteLine(out, on ? ".True." : ".False.");
}

}  // namespace components::detail
