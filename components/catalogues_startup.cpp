#include "components/catalogues_startup.h"

#include <memory>

#include "framework/file_changes.h"
#include "framework/messages.h"
#include "platform/archive.h"
#include "platform/user_file.h"

namespace components {
namespace {

struct DefaultMaterial {
    const char* name;
    double thermalConductivity;  // W/(m K)
    double roughness;            // m
};

constexpr DefaultMaterial kDefaultMaterials[] = {
    {"Copper", 339.2, 1.524e-6},
    {"Aluminium", 173.0, 3.048e-5},
    {"Steel", 46.0, 4.572e-5},
    {"Stainless Steel", 21.0, 3.048e-5},
};

struct DefaultInsulation {
    const char* name;
    double thermalConductivity;  // W/(m K)
};

constexpr DefaultInsulation kDefaultInsulations[] = {
    {"Default", 0.035},
    {"Armaflex", 0.04},
    {"none", 0.0},
};

template <typename List, typename Element>
void addOrReplace(List& list, const Element& record) {
    if (list.Contains(record.GetName()))
        list.Replace(record.GetName(), record);
    else
        list.Add(record);
}

template <typename List>
void loadCatalogue(List& list, const std::filesystem::path& file, int messageCode) {
    const platform::UserFile read = platform::readUserFile(file, platform::kLargestUserDataFile);
    switch (read.outcome) {
        case platform::UserFileOutcome::absent:
            break;
        case platform::UserFileOutcome::unreadable:
            // The engineer's catalogue may well be there: said, with the
            // system's reason, and remembered as unread, so that no save
            // writes the defaults over it unasked. The program goes on
            // with the defaults, as the file's owner may put it right.
            framework::ShowOpenFailedMessage(messageCode, file.string(), read.reason);
            break;
        case platform::UserFileOutcome::tooLarge:
            throw CatalogueLoadError(messageCode, file.string(), read.reason);
        case platform::UserFileOutcome::read:
            try {
                list.LoadFromBytes(read.bytes);
            } catch (const platform::ArchiveError& e) {
                throw CatalogueLoadError(messageCode, file.string(), e.what());
            }
            break;
    }
    // What was read, or that nothing was there: a save asks before it
    // replaces what another program wrote there since.
    framework::RememberProgramFile(file.string(), read.stamp);
}

}  // namespace

void AddDefaultMaterials(CMaterialList& list) {
    for (const DefaultMaterial& entry : kDefaultMaterials) {
        CMaterial record(entry.name);
        record.FindRealVariable("ThermalConductivity")->SetValue(entry.thermalConductivity);
        record.FindRealVariable("SupRugosity")->SetValue(entry.roughness);
        record.FindStringVariable("MaterialName")->SetValue(entry.name);
        addOrReplace(list, record);
    }
}

void AddDefaultInsulations(CInsulationList& list) {
    for (const DefaultInsulation& entry : kDefaultInsulations) {
        CInsulation record(entry.name);
        record.FindRealVariable("ThermalConductivity")->SetValue(entry.thermalConductivity);
        record.FindStringVariable("InsulationName")->SetValue(entry.name);
        addOrReplace(list, record);
    }
}

void LoadMaterialCatalogues(const std::filesystem::path& binFolder) {
    theMaterialList = std::make_unique<CMaterialList>("Materials List");
    loadCatalogue(*theMaterialList, binFolder / kMaterialsFileName, kMaterialsFileMessage);
    AddDefaultMaterials(*theMaterialList);

    theInsulationList = std::make_unique<CInsulationList>("Insulations List");
    loadCatalogue(*theInsulationList, binFolder / kInsulationsFileName, kInsulationsFileMessage);
    AddDefaultInsulations(*theInsulationList);
}

void ReleaseCatalogues() {
    theMaterialList.reset();
    theInsulationList.reset();
}

}  // namespace components
