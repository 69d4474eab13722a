#pragma once

// Shared by the exchanger's operations in their separate files: variables
// found by key (every key the operations name is defined by the exchanger,
// so a miss is a programming error) and the literal lines of the engine
// input text.

#include <cassert>
#include <cstdio>
#include <string>
#include <string_view>

#include "components/heat_exchanger.h"

namespace components {
class CCoilPattern;
}

namespace components::detail {

// The coil pattern named by the whole text, case ignored; the first pattern
// ("A") when none is.
const CCoilPattern& PatternNamed(const CHeatExchanger& hx, const std::string& name);

inline framework::CRealVariable& Real(const CHeatExchanger& hx, std::string_view key) {
    framework::CRealVariable* variable = hx.FindRealVariable(key);
    assert(variable != nullptr && "the exchanger defines every real it names");
    return *variable;
}

inline framework::CIntegerVariable& Integer(const CHeatExchanger& hx, std::string_view key) {
    framework::CIntegerVariable* variable = hx.FindIntegerVariable(key);
    assert(variable != nullptr && "the exchanger defines every integer it names");
    return *variable;
}

inline framework::CStringVariable& Text(const CHeatExchanger& hx, std::string_view key) {
    framework::CStringVariable* variable = hx.FindStringVariable(key);
    assert(variable != nullptr && "the exchanger defines every text it names");
    return *variable;
}

// One line of the engine input: the text and a line feed.
inline void PutLine(std::FILE* out, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), out);
    std::fputc('\n', out);
}

inline void PutLine(std::FILE* out, int value) { PutLine(out, std::to_string(value)); }

// A switch: its label line, "0", and the value line.
inline void PutSwitch(std::FILE* out, std::string_view label, std::string_view value) {
    PutLine(out, label);
    PutLine(out, "0");
    PutLine(out, value);
}

inline void PutSwitch(std::FILE* out, std::string_view label, int value) {
    PutSwitch(out, label, std::to_string(value));
}

}  // namespace components::detail
