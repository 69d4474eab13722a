#pragma once

// The data model keeps texts as Windows-1252 bytes; widgets show Unicode.
// toQString and toCp1252 are the only crossing between them. A path is not
// such a text: it crosses as the file system's name (pathToQString,
// pathFromQString).

#include <QString>
#include <string>
#include <string_view>

namespace ui {

// Every byte has a character, so this never fails.
QString toQString(std::string_view cp1252);

// Characters that the code page cannot hold are dropped (a typed or pasted
// character the data files could not store is not replaced by a lookalike).
std::string toCp1252(const QString& text);

// A path as Qt's file classes and the file dialogs take it, and back: the
// file system's bytes (UTF-8 here) unchanged, through QFile::decodeName and
// QFile::encodeName.
QString pathToQString(const std::string& path);
std::string pathFromQString(const QString& path);

}  // namespace ui
