#include "dialogs/exchangers/save_heat_exchanger.h"

#include "appcore/component_files.h"
#include "components/heat_exchanger.h"

namespace exchangers {

void SaveHeatExchanger(components::CHeatExchanger& exchanger, const std::function<bool()>& checkAndStore,
                       appcore::DocumentFiles& files) {
    appcore::SaveComponentFile(exchanger, checkAndStore, files, appcore::ExchangerFileType());
}

}  // namespace exchangers
