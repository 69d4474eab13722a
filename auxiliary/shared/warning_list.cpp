#include "auxiliary/shared/warning_list.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace auxiliary {

WarningList& WarningList::Global() {
    static WarningList list;
    return list;
}

void WarningList::Add(std::int32_t code, double value) { AddTo(code, value, Global()); }

void WarningList::AddTo(std::int32_t code, double value, WarningList& list) {
    if (list.m_count >= kCapacity) {
        return;
    }
    if (list.m_count <= kDistinctEntries) {
        const auto begin = list.m_entries.begin();
        if (std::any_of(begin, begin + list.m_count, [code](const Entry& e) { return e.code == code; })) {
            return;
        }
    }
    list.m_entries[static_cast<std::size_t>(list.m_count)] = Entry{value, code};
    ++list.m_count;
}

void WarningList::Clear(WarningList& list) { list.m_count = 0; }

void WarningList::CopyToGlobal(const WarningList& list) {
    WarningList& global = Global();
    if (&global != &list) {
        std::copy_n(list.m_entries.begin(), list.m_count, global.m_entries.begin());
        global.m_count = list.m_count;
    }
}

const WarningList::Entry& WarningList::At(std::int32_t position) const {
    if (position < 1 || position > m_count) {
        throw std::out_of_range("warning position " + std::to_string(position) + " is outside 1.." +
                                std::to_string(m_count));
    }
    return m_entries[static_cast<std::size_t>(position) - 1];
}

}  // namespace auxiliary
