#include "dialogs/compressor/save_compressor.h"

#include "components/compressor.h"
#include "studies/save_component_file.h"

namespace compressor {

void SaveCompressor(components::CCompressor& compressor, const std::function<bool()>& checkAndStore,
                    studies::DocumentFiles& files) {
    studies::SaveComponentFile(compressor, checkAndStore, files,
                               {"Compressor Definition (*.cmp);;All files (*)", ".cmp"});
}

}  // namespace compressor
