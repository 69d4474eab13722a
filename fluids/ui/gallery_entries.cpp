// The gallery's entries of the fluid properties: the refrigerant information
// dialog in both unit systems, the saturation and superheated windows, and
// the start-up's wait for another copy of the program.

#include <chrono>
#include <memory>

#include "desktop/gallery/gallery.h"
#include "desktop/shell/document.h"
#include "fluids/refrigerant.h"
#include "fluids/refrigerant_database.h"
#include "fluids/staged_refrigerants_test_support.h"
#include "fluids/ui/fluid_load_wait_window.h"
#include "fluids/ui/property_study_dlg.h"
#include "fluids/ui/refrigerant_info_dlg.h"
#include "framework/unit_systems.h"

namespace fluids {
namespace {

using gallery::Shown;

// The information dialog over a refrigerant with R22's published data
// (Kamei et al. 1995), or a blend's composition, in the given unit system.
Shown refrigerantInfo(int system, const std::string& name, const std::string& composition) {
    struct Held {
        framework::CUnitSystems units;
        CRefrigerantDatabase database;
        std::unique_ptr<CRefrigerantInfoDlg> dialog;
    };
    auto held = std::make_shared<Held>();
    held->units.Load(std::string(CALYX_DATA_DIR) + "/bin/conf/UnitSystem.bin");
    held->units.SetCurrentSystem(system);
    held->dialog = std::make_unique<CRefrigerantInfoDlg>(held->database, held->units);
    const CRefrigerant refrigerant(name,
                                   {.maxSuperheatedTemperature = 550.0,
                                    .minSaturationTemperature = 115.73,
                                    .maxPressure = 60e6,
                                    .minPressure = 379.6,
                                    .maxSaturationTemperature = 369.2,
                                    .minSubcooledTemperature = 115.73,
                                    .molarMass = 86.468,
                                    .criticalTemperature = 369.295,
                                    .criticalPressure = 4.99e6,
                                    .criticalDensity = 523.84,
                                    .acentricFactor = 5.0},
                                   composition);
    held->dialog->Fill(refrigerant);
    return {held, held->dialog.get()};
}

// A saturation or superheated window over the staged database of three
// fluids.
Shown propertyStudy(bool saturation) {
    struct Held {
        shell::CCalyxDoc document;
        std::unique_ptr<QWidget> view;
    };
    auto held = std::make_shared<Held>();
    const CRefrigerantDatabase& database = fluids::testing::StagedRefrigerants();
    if (saturation)
        held->view = std::make_unique<CSaturationFV>(held->document, database);
    else
        held->view = std::make_unique<CSuperheatFV>(held->document, database);
    return {held, held->view.get()};
}

// Twelve seconds into the wait for another copy starting on a data folder
// whose name the code page cannot hold.
Shown fluidLoadWait() {
    auto window = std::make_shared<FluidLoadWaitWindow>("/home/engineer/K\u00E4lte \u041F/bin");
    window->ShowWait(FluidLoadWaits::For::OtherCopy, std::chrono::milliseconds(12000), kFluidListWaitLimit);
    return {window, window.get()};
}

const gallery::Registration kEntries({
    {"refrigerant_info_r22_si", {405, 345}, [] { return refrigerantInfo(0, "R22", "R22 (100%)"); }},
    {"refrigerant_info_blend_imperial",
     {405, 345},
     [] { return refrigerantInfo(1, "R407C", "R32 (23.00%) - R125 (25.00%) - R134a (52.00%)"); }},
    {"saturation_study", {420, 260}, [] { return propertyStudy(true); }},
    {"superheated_study", {420, 240}, [] { return propertyStudy(false); }},
    {"fluid_load_wait", {420, 120}, [] { return fluidLoadWait(); }},
});

}  // namespace
}  // namespace fluids
