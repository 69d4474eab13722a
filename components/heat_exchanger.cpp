#include "components/heat_exchanger.h"

#include <cstddef>
#include <string_view>

#include "components/coil_pattern.h"
#include "components/secondary_fluid.h"
#include "platform/archive.h"

namespace components {
namespace {

// Records of version "3.02" and later carry the seven lists of reals. The
// version texts compare byte by byte, a shorter text first on a common
// beginning, so "3.1" carries them and "10.0" does not; "2.15", the version
// an old-format record is given, never does.
bool CarriesLists(std::string_view version) { return version.compare(CHeatExchanger::kFirstVersionWithLists) >= 0; }

void CopyListLimits(const framework::CLimitedRealArrayVariable& from, framework::CLimitedRealArrayVariable& to) {
    to.hardMin = from.hardMin;
    to.hardMax = from.hardMax;
    to.softMin = from.softMin;
    to.softMax = from.softMax;
    to.minExclusive = from.minExclusive;
    to.maxExclusive = from.maxExclusive;
}

}  // namespace

CHeatExchanger::CHeatExchanger(const std::string& name) : CComponent(name) {
    DefineTables();
    DefineRealVariables();
    DefineIntegerVariables();
    DefineStringVariables();
    RebuildIndex();
}

CHeatExchanger::~CHeatExchanger() = default;

std::vector<framework::CRealArrayVariable*> CHeatExchanger::ListsInArchiveOrder() const {
    return {TAHeatFluxPoints.get(), TUAHeatFluxPoints.get(), TAMassFlowPoints.get(), TUAMassFlowPoints.get(),
            TAHeatFluxDegree.get(), TAMassFlowDegree.get(),  TAConstantDegree.get()};
}

void CHeatExchanger::CopyFrom(const CHeatExchanger& other) {
    if (&other == this)
        return;
    CComponent::CopyFrom(other);
    const std::pair<framework::CLimitedRealArrayVariable*, const framework::CLimitedRealArrayVariable*> points[] = {
        {TAHeatFluxPoints.get(), other.TAHeatFluxPoints.get()},
        {TUAHeatFluxPoints.get(), other.TUAHeatFluxPoints.get()},
        {TAMassFlowPoints.get(), other.TAMassFlowPoints.get()},
        {TUAMassFlowPoints.get(), other.TUAMassFlowPoints.get()}};
    for (const auto& [to, from] : points) {
        CopyListLimits(*from, *to);
        to->CopyFrom(*from);
    }
    TAHeatFluxDegree->CopyFrom(*other.TAHeatFluxDegree);
    TAMassFlowDegree->CopyFrom(*other.TAMassFlowDegree);
    TAConstantDegree->CopyFrom(*other.TAConstantDegree);
}

void CHeatExchanger::SaveToArchive(platform::ArchiveWriter& ar) const {
    CComponent::SaveToArchive(ar);
    for (const framework::CRealArrayVariable* list : ListsInArchiveOrder())
        list->Store(ar);
}

void CHeatExchanger::LoadFromArchive(platform::ArchiveReader& ar) {
    ArchiveRecord record;
    if (!ReadArchiveRecord(ar, record)) {
        LoadLegacyRecord(ar);
        return;
    }
    const std::vector<framework::CRealArrayVariable*> lists = ListsInArchiveOrder();
    std::vector<std::unique_ptr<framework::CRealArrayVariable>> loaded;
    if (CarriesLists(record.version)) {
        for (std::size_t i = 0; i < lists.size(); ++i) {
            auto list = std::make_unique<framework::CRealArrayVariable>(framework::RealListDefinition{});
            list->Load(ar);
            // Matched by position, so a list of another key there is another
            // kind's (a compressor's first seven lists) or out of order.
            if (list->key != lists[i]->key)
                RefuseRecord(ar, "exchanger list record");
            loaded.push_back(std::move(list));
        }
    }
    CheckFileRecord(ar, record);

    ApplyArchiveRecord(record);
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        lists[i]->varied = loaded[i]->varied;
        lists[i]->values = std::move(loaded[i]->values);
    }
}

}  // namespace components
