#include "app/ui/chooser_document_files.h"

#include <QCursor>
#include <QGuiApplication>

#include "app/ui/qt_text.h"
#include "app/ui/seams.h"

namespace studies {

std::string ChooserDocumentFiles::ChooseFileToOpen(const std::string& title, const std::string& folder,
                                                   const std::string& filter) {
    return ui::toCp1252(
        ui::fileChooser().openFile(nullptr, ui::toQString(title), ui::toQString(folder), ui::toQString(filter)));
}

std::string ChooserDocumentFiles::ChooseFileToSave(const std::string& title, const std::string& folder,
                                                   const std::string& name, const std::string& filter) {
    return ui::toCp1252(ui::fileChooser().saveFile(nullptr, ui::toQString(title), ui::toQString(folder),
                                                   ui::toQString(name), ui::toQString(filter)));
}

void ChooserDocumentFiles::BeginWait() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

void ChooserDocumentFiles::EndWait() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace studies
