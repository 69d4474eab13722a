/*
 * Turns a grid's clip into line-feed text and hands it to the installed sink, if there is one.
 */
#include "framework/clipboard.h"

#include "framework/result_grid.h"

namespace framework {
namespace {

ClipboardSink* g_sink = nullptr;

}  // namespace

void SetClipboardSink(ClipboardSink* sink) { g_sink = sink; }

std::string ClipboardTextOfClip(const std::string& clip) {
    std::string text;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        // A CR before an LF is dropped, a lone CR becomes an LF: "a\rb\r\nc" ends as "a\nb\nc\n".
        if (clip[i] != '\r')
            text += clip[i];
        else if (i + 1 >= clip.size() || clip[i + 1] != '\n')
            text += '\n';
    }
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    return text;
}

void CopyTextToClipboard(const std::string& text) {
    if (g_sink != nullptr)
        g_sink->SetText(text);
}

void CopyGridSelectionToClipboard(const ResultGrid& grid) { CopyTextToClipboard(ClipboardTextOfClip(grid.GetClip())); }

}  // namespace framework
