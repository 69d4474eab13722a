#pragma once

// Help topics. Every dialog and view answers F1 with its own topic, written
// "::/<page>" (e.g. "::/5.htm"); the page is <data>/help/<page>, and the
// program runs in <data>/bin, so that is ../help/<page> from the current
// folder. Help is offered only while the configured program title is "Calyx".

#include <filesystem>
#include <string>

namespace framework {

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Shows the page, an existing file given by absolute path.
    virtual void OpenPage(const std::filesystem::path& page) = 0;
};

// Installs the viewer (not owned; it must outlive its use). Null, the state
// at start, shows nothing.
void SetHelpViewer(HelpViewer* viewer);

// The page of a topic: <current folder>/../help/<page>, normalised; empty for
// a topic that is not "::/" followed by a plain file name.
std::filesystem::path HelpPagePath(const std::string& topic);

// Opens the topic's page in the installed viewer when PROGRAMTITLE is "Calyx"
// and the page exists; otherwise nothing happens.
void ShowHelpTopic(const std::string& topic);

}  // namespace framework
