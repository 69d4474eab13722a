// A component's archive record (component files and the components of a
// study document).
#include "auxiliary/shared/unit_kinds.h"
#include "framework/calyx_exception.h"
#include "framework/component.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"

namespace {

using namespace framework;

// A component with a variable of each kind the records carry.
class FuzzComponent : public CComponent {
public:
    FuzzComponent() : CComponent("Fuzz") {
        DefineRealVariables();
        DefineIntegerVariables();
        DefineStringVariables();
        RebuildIndex();
    }
    void DefineRealVariables() override {
        CComponent::DefineRealVariables();
        AddVariable(std::make_unique<CLimitedRealVariable>(
            RealDefinition{.key = "EvapTemp",
                           .label = "Evaporation Temperature",
                           .unit = auxiliary::kUnitTemperature,
                           .init = 273.15,
                           .limits = {.hardMin = 200.0, .hardMax = 330.0, .softMin = 230.0, .softMax = 300.0},
                           .flags = {.parametric = true, .decimals = true, .negative = true}}));
        AddVariable(std::make_unique<CRealVariable>(RealDefinition{.key = "Area",
                                                                   .label = "Area",
                                                                   .unit = auxiliary::kUnitArea,
                                                                   .init = 2.5,
                                                                   .flags = {.decimals = true}}));
    }
    void DefineIntegerVariables() override {
        CComponent::DefineIntegerVariables();
        AddVariable(std::make_unique<CIntegerVariable>(
            IntegerDefinition{.key = "Passes", .label = "Passes", .init = 2, .flags = {.parametric = true}}));
    }
    void DefineStringVariables() override {
        CComponent::DefineStringVariables();
        AddVariable(
            std::make_unique<CStringVariable>(TextDefinition{.key = "Fluid", .label = "Fluid", .init = "R134a"}));
    }
};

std::string saved(const CComponent& c) {
    platform::ArchiveWriter writer;
    c.SaveToArchive(writer);
    return writer.take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzComponent component;
    const std::string before = saved(component);
    platform::ArchiveReader reader(fuzz::bytes(data, size));
    try {
        component.LoadFromArchive(reader);
    } catch (const platform::ArchiveError&) {
        if (saved(component) != before)
            fuzz::fuzzFault("a failed load changed the component");
        return 0;
    } catch (const CCalyxException&) {
        return 0;  // a record of an older format, refused (its version is kept)
    }
    // What loads is saved and loaded again, unchanged.
    const std::string record = saved(component);
    FuzzComponent again;
    platform::ArchiveReader back(record);
    try {
        again.LoadFromArchive(back);
    } catch (const std::exception&) {
        fuzz::fuzzFault("a loaded component's own record does not load");
    }
    if (saved(again) != record)
        fuzz::fuzzFault("a loaded component's own record loads differently");
    return 0;
}
