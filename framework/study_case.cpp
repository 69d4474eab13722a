/*
 * Saves a study as its inputs, a flag and an optional results record, and gives one study its own
 * results object filled from another's.
 */
#include "framework/study_case.h"

#include <memory>
#include <string>

#include "platform/archive.h"

namespace framework {

CStudyCase::CStudyCase(const std::string& name) : CComponent(name) {}

CStudyCase::~CStudyCase() = default;

void CStudyCase::SaveToArchive(platform::ArchiveWriter& ar) const {
    SaveInputsToArchive(ar, {});
    ar.writeInt32(m_results != nullptr ? 1 : 0);
    if (m_results != nullptr)
        m_results->Store(ar);
}

void CStudyCase::SaveInputsToArchive(platform::ArchiveWriter& ar,
                                     std::initializer_list<std::string_view> leftOut) const {
    SaveVariablesToArchive(ar, leftOut);
}

void CStudyCase::CopyResultsFrom(const CStudyCase& other) {
    if (other.m_results == nullptr) {
        m_results.reset();
        return;
    }
    // Filling the new set first keeps the stored results intact if Assign throws, and lets a study
    // copy from itself.
    auto copy = std::make_unique<CResultsSet>();
    copy->Assign(*other.m_results);
    m_results = std::move(copy);
}

}  // namespace framework
