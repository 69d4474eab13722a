#pragma once

// "Save Heat Exchanger" of the exchanger-type dialogs: writes the exchanger
// being defined to an exchanger definition file ("*.exc") that "&Load HE"
// reads back.

#include <functional>

namespace components {
class CHeatExchanger;
}

namespace appcore {
class DocumentFiles;
}

namespace exchangers {

// First the dialog's own Ok checks and stores (`checkAndStore`; false, a
// failed check, ends it with nothing saved), without ending the dialog or
// asking what Ok asks after storing. Then the save chooser ("Exchanger
// Definition (*.exc)" or all files) in the folder of the last chosen file
// or, before any file was chosen, the current folder, offering the
// exchanger's name with ".exc"; ".exc" is added to a name without extension,
// and a file of that name that already exists is replaced only after a Yes.
// The chosen path becomes appcore::LastFileFolder() and the exchanger's
// file bytes are written behind the links there, asking first where
// another's work would be replaced (appcore::SaveComponentFile); a failed
// write shows 5025 with the file and the system's reason and keeps any
// earlier file. A cancelled chooser saves nothing; the stores stay either
// way.
void SaveHeatExchanger(components::CHeatExchanger& exchanger, const std::function<bool()>& checkAndStore,
                       appcore::DocumentFiles& files);

}  // namespace exchangers
