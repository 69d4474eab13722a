#include "dialogs/compressor/save_compressor.h"

#include "components/compressor.h"
#include "appcore/component_files.h"

namespace compressor {

void SaveCompressor(components::CCompressor& compressor, const std::function<bool()>& checkAndStore,
                    studies::DocumentFiles& files) {
    studies::SaveComponentFile(compressor, checkAndStore, files, studies::CompressorFileType());
}

}  // namespace compressor
