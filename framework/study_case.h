#pragma once

// The case object of a study (a theoretical cycle, a working cycle, a
// stand-alone exchanger): a component whose document holds its inputs and
// the results last stored with them.
//
// Document: the inputs (SaveInputsToArchive), an int32 (1 when results
// follow, else 0) and the results' record, which ends the document.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/component.h"
#include "framework/results_set.h"

namespace framework {

class CStudyCase : public CComponent {
public:
    explicit CStudyCase(const std::string& name);
    ~CStudyCase() override;

    void SaveToArchive(platform::ArchiveWriter& ar) const final;
    // What SaveToArchive writes before the results, without the variables
    // whose keys `leftOut` names: the inputs of a calculation, for a digest.
    // The base writes the study's own variables; a study made of parts
    // writes theirs after them.
    virtual void SaveInputsToArchive(platform::ArchiveWriter& ar,
                                     std::initializer_list<std::string_view> leftOut) const;

    CResultsSet* GetResults() const { return m_results.get(); }
    // Replaces the stored results (none for null).
    void SetResults(std::unique_ptr<CResultsSet> results) { m_results = std::move(results); }

protected:
    // The study holds a copy of the other's results, or none when it holds
    // none.
    void CopyResultsFrom(const CStudyCase& other);
    // Exchanges the stored results with the other study's.
    void SwapResults(CStudyCase& other) noexcept { m_results.swap(other.m_results); }

private:
    std::unique_ptr<CResultsSet> m_results;
};

}  // namespace framework
