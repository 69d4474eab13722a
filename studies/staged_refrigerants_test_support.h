#pragma once

// The real refrigerant database of three staged fluids (R22, R134A, R410A),
// built once per test program in a fresh bin/ with the staged limits program
// and property library. Names in the database's order: R134a, R22, R410A.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "fluids/refrigerant_database.h"
#include "framework/unit_systems.h"

namespace studies::testing {

inline const fluids::CRefrigerantDatabase& StagedRefrigerants() {
    static const auto database = [] {
        namespace fs = std::filesystem;
        auto db = std::make_unique<fluids::CRefrigerantDatabase>();
        const fs::path staged = fs::path(CALYX_DATA_DIR) / "bin";
        const fs::path previous = fs::current_path();
        const fs::path bin = fs::temp_directory_path() / ("calyx_parametric_" + std::to_string(::getpid()));
        fs::remove_all(bin);
        fs::create_directories(bin / "Fluids_int");
        for (const char* name : {"limites", "libthermolink.so", "libfluidcore.so"})
            fs::create_symlink(staged / name, bin / name);
        for (const char* name : {"R22.idx", "R134A.idx", "R410A.idx", "R410A.mix"})
            fs::copy_file(staged / "Fluids_int" / name, bin / "Fluids_int" / name);
        fs::current_path(bin);
        const int loaded = db->LoadFluids();
        fs::current_path(previous);
        fs::remove_all(bin);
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
