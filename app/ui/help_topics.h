#pragma once

// Help pages. A topic is named as the dialogs name it, "::/5.htm", and shown
// from the data folder's help/ folder ("<data>/help/5.htm") through the
// installed HelpViewer. Pages exist only for the program's own title: while
// PROGRAMTITLE is anything but "Calyx" no topic opens.

#include <string>

namespace ui {

// The folder that holds the pages; the start-up sets it to "<data>/help".
// Until then no topic opens.
void setHelpFolder(const std::string& folder);
const std::string& helpFolder();

// The page of the topic, when it exists and help is on for the current
// program title; nothing otherwise. Returns whether a page was opened.
bool showHelpTopic(const std::string& topic);

}  // namespace ui
