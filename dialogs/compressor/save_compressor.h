#pragma once

// "Save Compressor" of the compressor model dialogs: writes the compressor
// being defined to a compressor definition file ("*.cmp").

#include <functional>

namespace components {
class CCompressor;
}

namespace appcore {
class DocumentFiles;
}

namespace compressor {

// appcore::SaveComponentFile with "Compressor Definition (*.cmp)": the
// dialog's Ok checks and stores first (`checkAndStore`), then the chooser and
// the file. The stores stay after a later Cancel.
void SaveCompressor(components::CCompressor& compressor, const std::function<bool()>& checkAndStore,
                    appcore::DocumentFiles& files);

}  // namespace compressor
