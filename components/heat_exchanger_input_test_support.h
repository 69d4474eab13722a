#pragma once

// What the exchanger's engine-input tests share: expected lines written by
// hand, a variable's record, and the text a writer produces.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "components/heat_exchanger.h"

namespace components::testing {

using Arrange = std::function<void(CHeatExchanger&)>;
using Writer = void (CHeatExchanger::*)(std::FILE*, bool) const;

// Lines of the engine input, each ended by a line feed.
inline std::string L(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// A variable's record without case values: quoted label, "0", value.
inline std::string R(std::string_view label, std::string_view value) {
    return "'" + std::string(label) + "'\n0\n" + std::string(value) + "\n";
}

inline std::string Written(const CHeatExchanger& hx, Writer writer, bool withCases) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    (hx.*writer)(out, withCases);
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

inline void SetReal(CHeatExchanger& hx, const char* key, double value) { hx.FindRealVariable(key)->value = value; }
inline void SetInteger(CHeatExchanger& hx, const char* key, int value) {
    hx.FindIntegerVariable(key)->value = value;
}
inline void SetText(CHeatExchanger& hx, const char* key, const char* value) {
    hx.FindStringVariable(key)->value = value;
}

}  // namespace components::testing
