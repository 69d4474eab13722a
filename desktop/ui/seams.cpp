/*
 * Holds the installed dialog runner and file chooser in two global pointers and hands callers a
 * wrapper in place of the installed object. A call runs from the wrapper through the pointer to
 * the implementation, with a ModalActivation alive around it. The setters must have run before
 * dialogRunner() or fileChooser() is called.
 */
#include "desktop/ui/seams.h"

#include <cassert>

#include "desktop/ui/modal_activation.h"

namespace ui {
namespace {

DialogRunner* g_dialogRunner = nullptr;
FileChooser* g_fileChooser = nullptr;

template <typename T>
T& installed(T* seam) {
    assert(seam != nullptr && "no implementation installed for this seam");
    return *seam;
}

// What every caller reaches: the installed seam, after which the window
// that opened the run is active again.
class ActivationKeepingRunner : public DialogRunner {
public:
    int run(QDialog& dialog) override {
        // Declared before the call, so that it is destroyed only after the installed runner has
        // returned.
        const ModalActivation keep;
        // Looks the pointer up at each run, so a reference kept from dialogRunner() follows a
        // later setDialogRunner().
        return installed(g_dialogRunner).run(dialog);
    }
};

class ActivationKeepingChooser : public FileChooser {
public:
    QString openFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override {
        const ModalActivation keep;
        return installed(g_fileChooser).openFile(parent, title, folder, filter);
    }
    QString saveFile(QWidget* parent, const QString& title, const QString& folder, const QString& name,
                     const QString& filter, const SaveVeto& refuses) override {
        const ModalActivation keep;
        return installed(g_fileChooser).saveFile(parent, title, folder, name, filter, refuses);
    }
    QString chooseFolder(QWidget* parent, const QString& title, const QString& folder) override {
        const ModalActivation keep;
        return installed(g_fileChooser).chooseFolder(parent, title, folder);
    }
};

}  // namespace

void setDialogRunner(DialogRunner* runner) { g_dialogRunner = runner; }
void setFileChooser(FileChooser* chooser) { g_fileChooser = chooser; }

DialogRunner& dialogRunner() {
    static ActivationKeepingRunner runner;
    // Called only for its assertion, which then points at the code that asked for the seam.
    installed(g_dialogRunner);
    return runner;
}

FileChooser& fileChooser() {
    static ActivationKeepingChooser chooser;
    installed(g_fileChooser);
    return chooser;
}

int runDialog(QDialog& dialog) { return dialogRunner().run(dialog); }

}  // namespace ui
