#pragma once

// Help topics. Every dialog and view answers F1 with its own topic, written
// "::/<page>" (e.g. "::/5.htm"); the page is <data>/help/<page>, and the
// program runs in <data>/bin, so that is ../help/<page> from the current
// folder. Help is offered only while the configured program title is "Calyx".

#include <filesystem>
#include <string>

namespace framework {

// The contents page, which the Help command opens and which stands in for a
// topic without a page of its own.
inline constexpr const char* kHelpContentsTopic = "::/4.htm";

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Shows the page, an existing file given by absolute path.
    virtual void OpenPage(const std::filesystem::path& page) = 0;
    // Shows the contents page with a one-line note that `topic` has no page.
    // The contents path is absolute, or empty when the current folder is
    // unknown; the file itself may be missing when no help is installed.
    virtual void OpenContentsInstead(const std::filesystem::path& contents, const std::string& topic) = 0;
};

// Installs the viewer (not owned; it must outlive its use). Null, the state
// at start, shows nothing.
void SetHelpViewer(HelpViewer* viewer);

// The page of a topic: <current folder>/../help/<page>, normalised; empty for
// a topic that is not "::/" followed by a plain file name.
std::filesystem::path HelpPagePath(const std::string& topic);

// While PROGRAMTITLE is "Calyx": opens the topic's page in the installed
// viewer, or the contents page with a note when the topic has no page (a
// missing file, or a topic that names nothing inside the help folder).
// Under any other title nothing happens.
void ShowHelpTopic(const std::string& topic);

}  // namespace framework
