/*
 * Keeps one global pointer for each of the dialog runner, file chooser, help viewer and clipboard
 * sink, set by plain setters and handed out as references. A non-null object has to be set before
 * its getter is used; runDialog goes through the same check.
 */
#include "app/ui/seams.h"

#include <cassert>

namespace ui {
namespace {

// Borrowed pointers: nothing here deletes them, so the objects must outlive their use.
DialogRunner* g_dialogRunner = nullptr;
FileChooser* g_fileChooser = nullptr;
HelpViewer* g_helpViewer = nullptr;
ClipboardSink* g_clipboardSink = nullptr;

template <typename T>
T& installed(T* seam) {
    assert(seam != nullptr && "no implementation installed for this seam");
    return *seam;
}

}  // namespace

void setDialogRunner(DialogRunner* runner) { g_dialogRunner = runner; }
void setFileChooser(FileChooser* chooser) { g_fileChooser = chooser; }
void setHelpViewer(HelpViewer* viewer) { g_helpViewer = viewer; }
void setClipboardSink(ClipboardSink* sink) { g_clipboardSink = sink; }
DialogRunner& dialogRunner() { return installed(g_dialogRunner); }
FileChooser& fileChooser() { return installed(g_fileChooser); }
HelpViewer& helpViewer() { return installed(g_helpViewer); }
ClipboardSink& clipboardSink() { return installed(g_clipboardSink); }

int runDialog(QDialog& dialog) { return dialogRunner().run(dialog); }

}  // namespace ui
