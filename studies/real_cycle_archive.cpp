// The working-cycle document: the cycle's component record, the three
// pipes, the compressor and exchanger lists, the tubes (since "3.01"), the
// accessories (since "3.03") and an int32 flag with the stored results.

#include <cstdint>

#include "framework/calyx_exception.h"
#include "platform/archive.h"
#include "studies/real_cycle.h"

namespace studies {
namespace {

constexpr const char* kResultsDiscarded =
    "An error has occurred while loading the results saved with the file. The program will discard those results.";
constexpr const char* kFileCorrupted = "This Cycle file is corrupted. The data shown may be incorrect.";

// Versions are compared as texts, as the files always did: "3.1" is not
// below "3.03".
bool notBelow(const std::string& version, const char* other) { return version >= std::string(other); }

}  // namespace

void CRealCycle::SaveToArchive(platform::ArchiveWriter& ar) const {
    CComponent::SaveToArchive(ar);
    m_dischargePipe->SaveToArchive(ar);
    m_liquidPipe->SaveToArchive(ar);
    m_suctionPipe->SaveToArchive(ar);
    m_compressors->Serialize(ar);
    m_exchangers->Serialize(ar);
    m_capillaryTube->SaveToArchive(ar);
    m_shortTube->SaveToArchive(ar);
    m_liquidSuction->SaveToArchive(ar);
    m_fourWayValve->SaveToArchive(ar);
    ar.writeInt32(m_results != nullptr ? 1 : 0);
    if (m_results != nullptr)
        m_results->Store(ar);
}

void CRealCycle::LoadFromArchive(platform::ArchiveReader& ar) {
    CComponent::LoadFromArchive(ar);
    const std::string version = GetVersion();
    if (version == "2.15")
        return;
    m_dischargePipe->LoadFromArchive(ar);
    m_liquidPipe->LoadFromArchive(ar);
    m_suctionPipe->LoadFromArchive(ar);
    m_compressors->Load(ar);
    m_exchangers->Load(ar);
    if (!notBelow(version, "3.01"))
        return;
    m_capillaryTube->LoadFromArchive(ar);
    m_shortTube->LoadFromArchive(ar);
    if (notBelow(version, "3.03")) {
        m_liquidSuction->LoadFromArchive(ar);
        m_fourWayValve->LoadFromArchive(ar);
    }

    const std::int32_t flag = ar.readInt32();
    m_results.reset();
    if (flag == 1) {
        auto results = std::make_unique<framework::CResultsSet>();
        results->SetName("RealCycle");
        try {
            results->Load(ar);
        } catch (const platform::ArchiveError&) {
            throw framework::CCalyxException(kResultsDiscarded, framework::kCodeWarning);
        }
        m_results = std::move(results);
    } else if (ar.remaining() > 0) {
        throw framework::CCalyxException(kFileCorrupted, framework::kCodeLoadFailed);
    }
}

}  // namespace studies
