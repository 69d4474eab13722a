#pragma once

// Real refrigerant databases of staged fluids, built once per test program:
// three fluids (R22, R134A, R410A; names in the database's order: R134a,
// R22, R410A), or R22 with the fluid of the longest name.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fluids/refrigerant_database.h"
#include "framework/unit_systems.h"
#include "testing/temp_folder.h"

namespace fluids::testing {

// A real refrigerant database of the staged fluid files named (a blend's
// ".mix" among them), built in a fresh bin/ with the staged limits program
// and property library; empty when the build fails.
inline std::unique_ptr<fluids::CRefrigerantDatabase> LoadStagedRefrigerants(const std::vector<std::string>& files) {
    namespace fs = std::filesystem;
    auto db = std::make_unique<fluids::CRefrigerantDatabase>();
    const fs::path staged = fs::path(CALYX_DATA_DIR) / "bin";
    int loaded = -1;
    {
        calyx::testing::TempFolder bin("staged-refrigerants");
        fs::create_directories(bin.path() / "Fluids_int");
        for (const char* name : {"limites", "libthermolink.so", "libfluidcore.so"})
            fs::create_symlink(staged / name, bin.path() / name);
        for (const std::string& name : files)
            fs::copy_file(staged / "Fluids_int" / name, bin.path() / "Fluids_int" / name);
        bin.Enter();
        loaded = db->LoadFluids();
    }
    if (loaded != 0)
        db->Clear();
    return db;
}

inline const fluids::CRefrigerantDatabase& StagedRefrigerants() {
    static const auto database = LoadStagedRefrigerants({"R22.idx", "R134A.idx", "R410A.idx", "R410A.mix"});
    return *database;
}

// The database of R22 and the staged fluid with the longest name,
// "RC270(cyclopropane)": the widest entry a refrigerant list may hold.
inline const char* const kLongestRefrigerantName = "RC270(cyclopropane)";
inline const fluids::CRefrigerantDatabase& LongestNamedRefrigerants() {
    static const auto database = LoadStagedRefrigerants({"R22.idx", "RC270(cyclopropane).idx"});
    return *database;
}

// The staged unit systems with the International System current.
inline const framework::CUnitSystems& StagedSiUnits() {
    static const framework::CUnitSystems units = [] {
        framework::CUnitSystems u;
        u.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
        u.SetCurrentSystem(0);
        return u;
    }();
    return units;
}

}  // namespace fluids::testing
