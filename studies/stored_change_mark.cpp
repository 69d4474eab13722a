/*
 * Serialises the study to an in-memory archive when the mark is built and again when it is
 * destroyed; a value changed and then put back gives equal bytes and counts as no change.
 */
#include "studies/stored_change_mark.h"

#include <utility>

#include "framework/component.h"
#include "platform/archive.h"

namespace studies {

std::string StoredBytes(const framework::CComponent& study) {
    platform::ArchiveWriter writer;
    study.SaveToArchive(writer);
    return writer.take();
}

StoredChangeMark::StoredChangeMark(const framework::CComponent* study, std::function<void()> markChanged)
    : m_study(study),
      m_markChanged(std::move(markChanged)),
      m_before(study == nullptr ? std::string() : StoredBytes(*study)) {}

StoredChangeMark::~StoredChangeMark() {
    // The null test comes first because StoredBytes needs a study to dereference.
    if (m_study != nullptr && StoredBytes(*m_study) != m_before)
        m_markChanged();
}

}  // namespace studies
