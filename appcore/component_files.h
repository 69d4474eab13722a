#pragma once

// A component dialog's definition files (an exchanger's, a compressor's):
// its "Save ..." button writes the component being defined, its "Load"
// reads one back.

#include <functional>
#include <string>

namespace framework {
class CComponent;
}

namespace appcore {

class DocumentFiles;

// What a component's definition file is: the chooser's filter
// ("Exchanger Definition (*.exc);;All files (*)") and the extension (".exc")
// added to a name typed without one; an empty filter and extension: the
// chooser shows every file and the name is kept as typed.
struct ComponentFileType {
    std::string filter;
    std::string extension;
};

// The exchanger definition files ("*.exc") and the compressor definition
// files ("*.cmp"), each chooser listing every file under "All files".
ComponentFileType ExchangerFileType();
ComponentFileType CompressorFileType();

// First the dialog's own Ok checks and stores (`checkAndStore`; false, a
// failed check, ends it with nothing saved), without ending the dialog or
// asking what Ok asks after storing. Then the save chooser in
// ComponentFileFolder(), offering the component's own name
// (OfferedFileName with the type's extension); the answer names the file as
// FileToSave says (extension added, a file of that name replaced only after
// a Yes). The chosen path becomes LastFileFolder() and the component's
// FileBytes are written (behind the links there); a failed write shows 5025
// with the file and the system's reason (framework::ShowSaveFailedMessage)
// and keeps any earlier file. A file the program read (LoadComponentFile)
// or wrote that changed since, one it could not read, or one that changes
// while it is saved, is replaced only after a Yes
// (framework::SaveProgramFile). A cancelled chooser saves nothing; the
// stores stay either way.
void SaveComponentFile(framework::CComponent& component, const std::function<bool()>& checkAndStore,
                       DocumentFiles& files, const ComponentFileType& type);

// Where a file chooser of a component starts: the folder of the last chosen
// file (LastChosenFolder) or, before any file was chosen, the current folder.
std::string ComponentFileFolder();

// The open chooser of a component's "Load": "Open file ..." in
// ComponentFileFolder() with the type's filter. The answer names the file as
// UniqueFileToOpen says (the type's extension added to a name typed without
// one that names no file) and becomes LastFileFolder(). Empty when cancelled
// or when several files match.
std::string ChooseComponentFileToOpen(DocumentFiles& files, const ComponentFileType& type);

// Reads the file (platform::readUserFile) into the component
// (CComponent::LoadFromFileBytes, older formats included). True when it was
// read; a file read with a warning (CCalyxException of code kCodeWarning)
// shows the warning in a plain box and counts as read. A file that is
// absent, cannot be read or is larger than any component file shows 5102
// "Error Loading File." with the file and the system's reason
// (framework::ShowOpenFailedMessage), a damaged one 5102 with the file and
// where its content went wrong (framework::ShowInvalidContentMessage), a
// refused one its text in a plain box; all give false, and what the
// component then holds is not to be used. The program remembers the bytes
// it loaded (framework::RememberProgramFile), and a file that is there but
// could not be read as unread, so that a save over it asks first.
bool LoadComponentFile(framework::CComponent& component, const std::string& path);

}  // namespace appcore
