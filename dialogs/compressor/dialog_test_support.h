#pragma once

// What the tests of the compressor and accessory dialogs share: the staged
// unit systems with either system current, and a component's record.

#include <memory>
#include <string>

#include "components/catalogues_startup.h"
#include "components/material.h"
#include "framework/component.h"
#include "framework/named_variable.h"
#include "framework/unit_systems.h"
#include "platform/archive.h"

namespace compressor::testing {

inline constexpr int kInternational = 0;
inline constexpr int kImperial = 1;

// The staged unit systems (data/bin/conf/UnitSystem.bin) with the system
// current, loaded once per system.
inline const framework::CUnitSystems& StagedUnits(int system) {
    static const framework::CUnitSystems systems[] = {
        [] {
            framework::CUnitSystems u;
            u.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
            u.SetCurrentSystem(kInternational);
            return u;
        }(),
        [] {
            framework::CUnitSystems u;
            u.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
            u.SetCurrentSystem(kImperial);
            return u;
        }(),
    };
    return systems[system];
}

// The bytes of the component's record: equal records, equal components.
inline std::string Record(const framework::CComponent& component) {
    platform::ArchiveWriter writer;
    component.SaveToArchive(writer);
    return std::string(writer.bytes());
}

// Gives a limited real variable of the component a soft maximum (SI), so
// that a value between it and the hard maximum is asked about.
inline void SetSoftMaximum(const framework::CComponent& component, const char* key, double softMax) {
    auto& variable = dynamic_cast<framework::CLimitedRealVariable&>(*component.FindRealVariable(key));
    variable.SetSoftMaximum(softMax);
}

// The catalogues with their default entries, to be made the program's.
inline std::unique_ptr<components::CMaterialList> DefaultMaterials() {
    auto list = std::make_unique<components::CMaterialList>("Materials List");
    components::AddDefaultMaterials(*list);
    return list;
}

inline std::unique_ptr<components::CInsulationList> DefaultInsulations() {
    auto list = std::make_unique<components::CInsulationList>("Insulations List");
    components::AddDefaultInsulations(*list);
    return list;
}

}  // namespace compressor::testing
