#pragma once

// The unsaved-changes rule of the study windows: a selection or a dialog
// marks its study changed exactly when it left what a file of the study
// would hold different, whatever the dialog's answer. A dialog cancelled
// after an inner OK that changed the study marks it; a dialog cancelled,
// closed without a change or a question answered No marks nothing.

#include <functional>
#include <string>

namespace framework {
class CComponent;
}

namespace studies {

// What a file of the study would hold: its archive's bytes.
std::string StoredBytes(const framework::CComponent& study);

class StoredChangeMark {
public:
    // Takes the bytes the study writes now; the destructor runs
    // `markChanged` when it writes other bytes then. A null study watches
    // nothing (a loaded study being shown). The study must outlive the mark.
    StoredChangeMark(const framework::CComponent* study, std::function<void()> markChanged);
    ~StoredChangeMark();
    StoredChangeMark(const StoredChangeMark&) = delete;
    StoredChangeMark& operator=(const StoredChangeMark&) = delete;

private:
    const framework::CComponent* m_study;
    std::function<void()> m_markChanged;
    std::string m_before;
};

}  // namespace studies
