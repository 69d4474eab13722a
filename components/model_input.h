#pragma once

// Pieces of the components' sections of the engine's input text: fixed lines
// between the variables' own records. Every line ends with a line feed.

#include <cstdio>
#include <string_view>

#include "framework/named_variable.h"

namespace components::detail {

// The text and a line feed.
void WriteLine(std::FILE* out, std::string_view text);

// The variable's record (its WriteToInput); nothing for a null variable.
void WriteRecord(std::FILE* out, const framework::CVariable* variable, bool withCases);

// A switch of the engine: the quoted caption, "0", then ".True." or ".False.".
void WriteSwitch(std::FILE* out, std::string_view quotedCaption, bool on);

}  // namespace components::detail
