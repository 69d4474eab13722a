#pragma once

// The catalogues of the components as the start-up creates them from the data
// folder's bin/: the materials and insulations lists with their built-in
// entries ("ListaMateriales.bin", "ListaInsulations.bin") and the
// correlations catalogue ("correlations.cor").

#include "desktop/shell/startup.h"

namespace shell {

class ComponentCatalogues : public CatalogueStartup {
public:
    void LoadMaterialCatalogues(const std::filesystem::path& binFolder) override;
    void LoadCorrelations(const std::filesystem::path& binFolder) override;
    void Release() override;
};

}  // namespace shell
