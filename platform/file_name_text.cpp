/*
 * Forwards to the cp1252 conversions; only the way from file name to text loses characters.
 */
#include "platform/file_name_text.h"

#include "platform/cp1252.h"

namespace platform {

std::string fileNameOfText(std::string_view cp1252Text) { return cp1252ToUtf8(cp1252Text); }

std::string textOfFileName(std::string_view fileName) { return utf8ToCp1252Dropping(fileName); }

}  // namespace platform
