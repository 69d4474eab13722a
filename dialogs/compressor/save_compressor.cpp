#include "dialogs/compressor/save_compressor.h"

#include "appcore/component_files.h"
#include "components/compressor.h"

namespace compressor {

void SaveCompressor(components::CCompressor& compressor, const std::function<bool()>& checkAndStore,
                    appcore::DocumentFiles& files) {
    appcore::SaveComponentFile(compressor, checkAndStore, files, appcore::CompressorFileType());
}

}  // namespace compressor
