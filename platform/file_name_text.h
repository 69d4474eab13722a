#pragma once

// A path is the file system's name (UTF-8 here); a title, a component's name
// and every text stored inside a file are Windows-1252 (cp1252.h). These two
// cross between them where one is made from the other: a file name offered
// for a study titled "MX\xB2 Component1", the title of a window that shows
// the file it was opened from.

#include <string>
#include <string_view>

namespace platform {

// The file name that shows the text: "MX\xB2 Component1" gives the UTF-8
// "MX² Component1". Never fails.
std::string fileNameOfText(std::string_view cp1252Text);

// The text that shows the file name, as a title or a name stored in a file:
// characters the code page lacks are dropped ("Цикл.rcf" gives ".rcf"), as
// they are from a typed text, and so are bytes that begin no well-formed
// UTF-8 sequence. The path itself is never made from this text.
std::string textOfFileName(std::string_view fileName);

}  // namespace platform
