#include "framework/clipboard.h"

#include "framework/result_grid.h"

namespace framework {
namespace {

ClipboardSink* g_sink = nullptr;

}  // namespace

void SetClipboardSink(ClipboardSink* sink) { g_sink = sink; }

void CopyGridSelectionToClipboard(const ResultGrid& grid) {
    if (g_sink != nullptr)
        g_sink->SetText(grid.GetClip());
}

}  // namespace framework
