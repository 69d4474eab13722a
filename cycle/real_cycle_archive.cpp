// The working-cycle document: the cycle's component record, the three
// pipes, the compressor and exchanger lists, the tubes (since "3.01"), the
// accessories (since "3.03") and an int32 flag with the stored results.

#include <cstdint>
#include <memory>

#include "cycle/real_cycle.h"
#include "framework/calyx_exception.h"
#include "framework/results_set.h"
#include "platform/archive.h"

namespace cycle {
namespace {

constexpr const char* kCycleResultsDiscarded =
    "An error has occurred while loading the results saved with the file. The program will discard those results.";
constexpr const char* kCycleFileCorrupted = "This Cycle file is corrupted. The data shown may be incorrect.";

// Versions are compared as texts, as the files always did: "3.1" is not
// below "3.03".
bool notBelow(const std::string& version, const char* other) { return version >= std::string(other); }

}  // namespace

void CRealCycle::SaveInputsToArchive(platform::ArchiveWriter& ar,
                                     std::initializer_list<std::string_view> leftOut) const {
    SaveVariablesToArchive(ar, leftOut);
    m_dischargePipe->SaveToArchive(ar);
    m_liquidPipe->SaveToArchive(ar);
    m_suctionPipe->SaveToArchive(ar);
    m_compressors->Serialize(ar);
    m_exchangers->Serialize(ar);
    m_capillaryTube->SaveToArchive(ar);
    m_shortTube->SaveToArchive(ar);
    m_liquidSuction->SaveToArchive(ar);
    m_fourWayValve->SaveToArchive(ar);
}

void CRealCycle::LoadFromArchive(platform::ArchiveReader& ar) {
    ArchiveRecord record;
    if (!ReadArchiveRecord(ar, record)) {
        LoadLegacyRecord(ar);
        return;
    }
    // Only the oldest layout's route gives the version "2.15": a current
    // record that says so would skip everything after it. A record of which
    // no key is a cycle's is another kind's file.
    if (record.version == "2.15" || !HoldsOwnKey(record))
        throw framework::CCalyxException(kCycleFileCorrupted, framework::kCodeLoadFailed);

    // The members are read into a scratch cycle, taken over only once the
    // whole document has been read.
    CRealCycle loaded(record.name);
    loaded.m_dischargePipe->LoadFromArchive(ar);
    loaded.m_liquidPipe->LoadFromArchive(ar);
    loaded.m_suctionPipe->LoadFromArchive(ar);
    loaded.m_compressors->Load(ar);
    loaded.m_exchangers->Load(ar);
    bool resultsDiscarded = false;
    if (notBelow(record.version, "3.01")) {
        loaded.m_capillaryTube->LoadFromArchive(ar);
        loaded.m_shortTube->LoadFromArchive(ar);
        if (notBelow(record.version, "3.03")) {
            loaded.m_liquidSuction->LoadFromArchive(ar);
            loaded.m_fourWayValve->LoadFromArchive(ar);
        }
        if (ar.readInt32() == 1) {
            auto results = std::make_unique<framework::CResultsSet>();
            results->SetName("RealCycle");
            try {
                results->Load(ar);
                loaded.SetResults(std::move(results));
            } catch (const platform::ArchiveError&) {
                resultsDiscarded = true;
            }
        }
    }
    // Older documents end after their lists, newer ones after the flag
    // without results; the results set checks its own end.
    if (!resultsDiscarded && !ar.atEnd())
        throw framework::CCalyxException(kCycleFileCorrupted, framework::kCodeLoadFailed);

    TakeOverMembers(loaded);
    ApplyArchiveRecord(record);
    if (resultsDiscarded)
        throw framework::CCalyxException(kCycleResultsDiscarded, framework::kCodeWarning);
}

}  // namespace cycle
