/*
 * Turns the program's requests for a file into calls of the installed file chooser, converting
 * texts and paths separately on the way in and the chosen path on the way out. Saving also hands
 * over a check that can refuse a file, and waiting switches the application's cursor.
 */
#include "desktop/ui/chooser_document_files.h"

#include <QCursor>
#include <QGuiApplication>

#include "appcore/chosen_files.h"
#include "desktop/ui/qt_text.h"
#include "desktop/ui/seams.h"

namespace ui {

// Title and filter are the program's texts; folder, name and answer are the
// file system's names.
std::string ChooserDocumentFiles::ChooseFileToOpen(const std::string& title, const std::string& folder,
                                                   const std::string& filter) {
    return ui::pathFromQString(ui::fileChooser().openFile(nullptr, ui::toQString(title), ui::pathToQString(folder),
                                                          ui::toQString(filter)));
}

std::string ChooserDocumentFiles::ChooseFileToSave(const std::string& title, const std::string& folder,
                                                   const std::string& name, const std::string& filter) {
    // The desktop chooser asks this while its dialog is open, and true keeps the dialog there for
    // another choice. It captures this object, which must outlive the saveFile call.
    const SaveVeto refuses = [this](const QString& file) {
        return appcore::SaysSaveRefused(ui::pathFromQString(file),
                                        [this](const std::string& path) { return SaveRefusedAt(path); });
    };
    return ui::pathFromQString(ui::fileChooser().saveFile(nullptr, ui::toQString(title), ui::pathToQString(folder),
                                                          ui::pathToQString(name), ui::toQString(filter), refuses));
}

// Qt stacks override cursors, so each BeginWait needs its own EndWait; after two begins, one end
// still leaves the wait cursor.
void ChooserDocumentFiles::BeginWait() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

void ChooserDocumentFiles::EndWait() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace ui
