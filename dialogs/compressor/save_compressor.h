#pragma once

// "Save Compressor" of the compressor model dialogs: writes the compressor
// being defined to a compressor definition file ("*.cmp").

#include <functional>

namespace components {
class CCompressor;
}

namespace studies {
class DocumentFiles;
}

namespace compressor {

// studies::SaveComponentFile with "Compressor Definition (*.cmp)": the
// dialog's Ok checks and stores first (`checkAndStore`), then the chooser and
// the file. The stores stay after a later Cancel.
void SaveCompressor(components::CCompressor& compressor, const std::function<bool()>& checkAndStore,
                    studies::DocumentFiles& files);

}  // namespace compressor
