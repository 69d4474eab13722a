#pragma once

// Copying the selected cells of a result grid to the clipboard as plain text:
// cells separated by tabs, each row ended by a line feed, as spreadsheets on
// the desktop take pasted rows. The desktop program installs a sink over the
// system clipboard.

#include <string>

namespace framework {

class ResultGrid;

class ClipboardSink {
public:
    virtual ~ClipboardSink() = default;
    // Replaces the clipboard's content by the text (Windows-1252 bytes).
    virtual void SetText(const std::string& text) = 0;
};

// Installs the sink (not owned; it must outlive its use). Null, the state at
// start, copies nothing.
void SetClipboardSink(ClipboardSink* sink);

// The clipboard text of a grid's clip (rows parted by carriage returns, or
// CR LF): every row ends with one line feed; an empty clip stays empty.
std::string ClipboardTextOfClip(const std::string& clip);

// The text into the clipboard, when a sink is installed.
void CopyTextToClipboard(const std::string& text);

// The grid's selection (ResultGrid::GetClip) into the clipboard.
void CopyGridSelectionToClipboard(const ResultGrid& grid);

}  // namespace framework
