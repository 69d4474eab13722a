#pragma once

// The "Save ..." button of a component dialog (an exchanger, a compressor):
// writes the component being defined to its definition file, which the
// matching "Load" reads back.

#include <functional>
#include <string>

namespace framework {
class CComponent;
}

namespace studies {

class DocumentFiles;

// Where the component file choosers start: LastFileFolder(), or the current
// folder before any file was chosen.
std::string FirstFileFolder();

// What a component's definition file is: the chooser's filter
// ("Exchanger Definition (*.exc);;All files (*)") and the extension (".exc")
// added to a name typed without one.
struct ComponentFileType {
    std::string filter;
    std::string extension;
};

// First the dialog's own Ok checks and stores (`checkAndStore`; false, a
// failed check, ends it with nothing saved), without ending the dialog or
// asking what Ok asks after storing. Then the save chooser, starting at
// LastFileFolder() or, before any file was chosen, in the current folder;
// the extension is added to a name without one, and a file of that name that
// already exists is replaced only after a Yes. The chosen path becomes
// LastFileFolder() and the component is written with CComponent::SaveToFile;
// a failed write shows 5025 and keeps any earlier file. A cancelled chooser
// saves nothing; the stores stay either way.
void SaveComponentFile(framework::CComponent& component, const std::function<bool()>& checkAndStore,
                       DocumentFiles& files, const ComponentFileType& type);

}  // namespace studies
