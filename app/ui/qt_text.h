#pragma once

// The data model keeps texts as Windows-1252 bytes; widgets show Unicode.
// These two helpers are the only crossing between them.

#include <QString>
#include <string>
#include <string_view>

namespace ui {

// Every byte has a character, so this never fails.
QString toQString(std::string_view cp1252);

// Characters that the code page cannot hold are dropped (a typed or pasted
// character the data files could not store is not replaced by a lookalike).
std::string toCp1252(const QString& text);

}  // namespace ui
