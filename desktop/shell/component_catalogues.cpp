/*
 * Passes the start-up's catalogue calls on to the components and turns their load error into the
 * shell's own CatalogueFileError.
 */
#include "desktop/shell/component_catalogues.h"

#include "components/catalogues_startup.h"
#include "components/correlations_database.h"

namespace shell {

void ComponentCatalogues::LoadMaterialCatalogues(const std::filesystem::path& binFolder) {
    try {
        components::LoadMaterialCatalogues(binFolder);
    } catch (const components::CatalogueLoadError& error) {
        throw CatalogueFileError{error.GetMessageCode(), error.File(), error.Reason()};
    }
}

// No error is translated here: whatever the call throws reaches the caller unchanged.
void ComponentCatalogues::LoadCorrelations(const std::filesystem::path& binFolder) {
    components::LoadCorrelationsCatalogue(binFolder);
}

void ComponentCatalogues::Release() {
    components::ReleaseCatalogues();
    components::ReleaseCorrelationsCatalogue();
}

}  // namespace shell
