// Numbered warnings collected during a run, for the execution log to report.
#pragma once

#include <array>
#include <cstdint>

namespace auxiliary {

class WarningList {
public:
    static constexpr std::int32_t kCapacity = 1000;
    // Up to this many entries, a code already in the list is not added again.
    static constexpr std::int32_t kDistinctEntries = 20;

    struct Entry {
        double value = 0.0;
        std::int32_t code = 0;
    };

    // The program's (or loaded library's) own list; starts empty.
    static WarningList& Global();

    // AddTo on the global list.
    static void Add(std::int32_t code, double value);
    // Adds the pair to `list`: dropped when the list is full, and, while the
    // list holds at most 20 entries, when its code is already there (the value
    // is not compared). From the 21st entry on codes may repeat.
    static void AddTo(std::int32_t code, double value, WarningList& list);
    static void Clear(WarningList& list);
    // The global list becomes a copy of `list`.
    static void CopyToGlobal(const WarningList& list);

    std::int32_t Count() const { return m_count; }
    // 1-based, as the log writer counts.
    const Entry& At(std::int32_t position) const;

private:
    std::array<Entry, kCapacity> m_entries{};
    std::int32_t m_count = 0;
};

}  // namespace auxiliary
