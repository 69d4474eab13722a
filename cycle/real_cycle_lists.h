#pragma once

// The two catalogues a working cycle owns: every heat exchanger (condensers
// and evaporators, told apart by their integer variable "Type") and every
// compressor defined for the cycle. Names are unique without regard to case.

#include <string>
#include <utility>

#include "components/component_list.h"
#include "components/compressor.h"
#include "components/heat_exchanger.h"
#include "platform/archive.h"

namespace cycle {

template <typename T>
class CCycleComponentList : public components::CComponentList<T> {
public:
    explicit CCycleComponentList(std::string listName) : components::CComponentList<T>(std::move(listName)) {}

    // A new member named and copied like the source: 0; -1 when a member of
    // that name (case ignored) exists, the list then unchanged.
    int AddCopy(const T& source) { return this->Add(source); }

    // Every member replaced by a copy of the other list's members.
    void CopyFrom(const CCycleComponentList& other) {
        if (&other == this)
            return;
        while (!this->GetElements().empty())
            this->Remove((*this->GetElements().begin())->GetName());
        for (const auto& element : other.GetElements())
            AddCopy(*element);
    }

    // A count and that many records; a later record whose name is already
    // listed is dropped.
    void Load(platform::ArchiveReader& ar) { this->LoadFromArchive(ar); }
};

class CExchangerList : public CCycleComponentList<components::CHeatExchanger> {
public:
    using CCycleComponentList::CCycleComponentList;

    // How many members have the integer variable of `key` equal to value. 0
    // for an empty list; -1 when the first member has no integer variable of
    // that key (a variable of another kind is none).
    int CountWithValue(const std::string& key, int value) const;
};

class CCompressorList : public CCycleComponentList<components::CCompressor> {
public:
    using CCycleComponentList::CCycleComponentList;
};

}  // namespace cycle
