#pragma once

// The real refrigerant database of three staged fluids (R22, R134A, R410A),
// built once per test program in a fresh bin/ with the staged limits program
// and property library. Names in the database's order: R134a, R22, R410A.

#include <filesystem>
#include <memory>
#include <string>

#include "fluids/refrigerant_database.h"
#include "framework/unit_systems.h"
#include "testing/temp_folder.h"

namespace studies::testing {

inline const fluids::CRefrigerantDatabase& StagedRefrigerants() {
    static const auto database = [] {
        namespace fs = std::filesystem;
        auto db = std::make_unique<fluids::CRefrigerantDatabase>();
        const fs::path staged = fs::path(CALYX_DATA_DIR) / "bin";
        int loaded = -1;
        {
            calyx::testing::TempFolder bin("staged-refrigerants");
            fs::create_directories(bin.path() / "Fluids_int");
            for (const char* name : {"limites", "libthermolink.so", "libfluidcore.so"})
                fs::create_symlink(staged / name, bin.path() / name);
            for (const char* name : {"R22.idx", "R134A.idx", "R410A.idx", "R410A.mix"})
                fs::copy_file(staged / "Fluids_int" / name, bin.path() / "Fluids_int" / name);
            bin.Enter();
            loaded = db->LoadFluids();
        }
        if (loaded != 0)
            db->Clear();
        return db;
    }();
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

}  // namespace studies::testing
