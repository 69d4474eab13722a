#include "desktop/ui/seams.h"

#include <cassert>

namespace ui {
namespace {

DialogRunner* g_dialogRunner = nullptr;
FileChooser* g_fileChooser = nullptr;

template <typename T>
T& installed(T* seam) {
    assert(seam != nullptr && "no implementation installed for this seam");
    return *seam;
}

}  // namespace

void setDialogRunner(DialogRunner* runner) { g_dialogRunner = runner; }
void setFileChooser(FileChooser* chooser) { g_fileChooser = chooser; }
DialogRunner& dialogRunner() { return installed(g_dialogRunner); }
FileChooser& fileChooser() { return installed(g_fileChooser); }

int runDialog(QDialog& dialog) { return dialogRunner().run(dialog); }

}  // namespace ui
