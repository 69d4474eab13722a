#pragma once

// STAND-IN for the catalogue start-up of the components (materials,
// insulations) and the correlations catalogue, until those subsystems
// provide them: it creates nothing, so every step succeeds.

#include "app/shell/startup.h"

namespace shell {

class StandInCatalogues : public CatalogueStartup {
public:
    void LoadMaterialCatalogues(const std::filesystem::path&) override {}
    void LoadCorrelations(const std::filesystem::path&) override {}
    void Release() override {}
};

}  // namespace shell
