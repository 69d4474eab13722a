#pragma once

// A named catalogue of components kept in name order without regard to case
// (materials, insulations, rating conditions, compressors, exchangers). The
// list owns its elements; callers hand in records that they keep, and the
// list stores its own copies.
//
// Catalogue file: a 32-bit count, then that many component records as
// CComponent::SaveToArchive writes them, in list order.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/comparison_predicates.h"
#include "framework/component.h"
#include "framework/result_grid.h"
#include "platform/archive.h"
#include "platform/user_file.h"

namespace components {

namespace detail {

// The smallest component record: a name and a version of one length byte
// each and three empty variable sets.
inline constexpr std::size_t kMinComponentRecordSize = 1 + 1 + 3 * 4;

// CComponentNameLess on owned elements, also comparing an element with a
// name, so that the set is searched without building a key element.
template <typename T>
struct OwnedNameLess : framework::CComponentNameLess {
    using is_transparent = void;
    bool operator()(const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) const {
        return framework::CComponentNameLess::operator()(a.get(), b.get());
    }
    bool operator()(const std::unique_ptr<T>& a, std::string_view b) const {
        return framework::CompareNoCase(a->GetName(), b) < 0;
    }
    bool operator()(std::string_view a, const std::unique_ptr<T>& b) const {
        return framework::CompareNoCase(a, b->GetName()) < 0;
    }
};

}  // namespace detail

// T is a CComponent subclass constructible from a name.
template <typename T>
class CComponentList {
public:
    using ElementSet = std::set<std::unique_ptr<T>, detail::OwnedNameLess<T>>;

    explicit CComponentList(std::string listName) : m_listName(std::move(listName)) {}
    virtual ~CComponentList() = default;

    CComponentList(const CComponentList&) = delete;
    CComponentList& operator=(const CComponentList&) = delete;

    const std::string& GetListName() const { return m_listName; }
    std::size_t GetCount() const { return m_elements.size(); }
    // The elements in list order.
    const ElementSet& GetElements() const { return m_elements; }

    // True and *out = the element of that name (case ignored); false and
    // *out = null otherwise.
    bool Find(std::string_view name, T** out) const {
        auto it = m_elements.find(name);
        *out = it == m_elements.end() ? nullptr : it->get();
        return *out != nullptr;
    }
    T* Find(std::string_view name) const {
        T* found = nullptr;
        Find(name, &found);
        return found;
    }
    bool Contains(std::string_view name) const { return m_elements.find(name) != m_elements.end(); }

    // A new element named like the record and copied from it. 0; -1 when an
    // element of that name (case ignored) exists, the list then unchanged.
    int Add(const T& record) {
        if (Contains(record.GetName()))
            return -1;
        auto element = std::make_unique<T>(record.GetName());
        element->CopyFrom(record);
        m_elements.insert(std::move(element));
        return 0;
    }

    // Deletes the element of that name; false when there is none.
    bool Remove(std::string_view name) {
        auto it = m_elements.find(name);
        if (it == m_elements.end())
            return false;
        m_elements.erase(it);
        return true;
    }

    // Puts the record in place of the element oldName. False, and nothing
    // changes, when there is no element oldName or when another element
    // already has the record's name (case ignored).
    bool Replace(std::string_view oldName, const T& record) {
        const std::string newName = record.GetName();
        if (Contains(newName) && framework::CompareNoCase(newName, oldName) != 0)
            return false;
        if (!Remove(oldName))
            return false;
        Add(record);
        return true;
    }

    // Empties the combo box and adds every name in list order.
    void FillComboBox(framework::ResultComboBox& combo) const {
        combo.ResetContent();
        for (const auto& element : m_elements)
            combo.AddString(element->GetName());
    }

    // The count, then every element's component record in list order.
    void Serialize(platform::ArchiveWriter& ar) const {
        ar.writeInt32(static_cast<std::int32_t>(m_elements.size()));
        for (const auto& element : m_elements)
            element->SaveToArchive(ar);
    }

    // Replaces the list by the archive's records; of records with the same
    // name (case ignored) the first wins. The archive is read whole before
    // the list changes: platform::ArchiveError for a short or malformed
    // archive, CCalyxException for a record the component refuses (an old
    // "Version 2.15" record), and the list then stays as it was.
    void LoadFromArchive(platform::ArchiveReader& ar) {
        const std::int32_t count = ar.readInt32();
        if (count < 0)
            throw platform::ArchiveError("catalogue record count", ar.offset() - 4, "negative count");
        if (static_cast<std::size_t>(count) > ar.remaining() / detail::kMinComponentRecordSize)
            throw platform::ArchiveError("catalogue records", ar.offset(),
                                         static_cast<std::size_t>(count) * detail::kMinComponentRecordSize,
                                         ar.remaining());
        ElementSet loaded;
        for (std::int32_t i = 0; i < count; ++i) {
            auto record = std::make_unique<T>("aux1");
            record->LoadFromArchive(ar);
            const std::string name = record->GetName();
            if (loaded.find(std::string_view(name)) == loaded.end())
                loaded.insert(std::move(record));
        }
        m_elements.swap(loaded);
    }

    // 0 loaded; -1 when the file cannot be read (the list unchanged):
    // absent, unreadable, or larger than platform::kLargestUserDataFile
    // (platform::readUserFile tells which, and why). Otherwise as
    // LoadFromBytes.
    int LoadFromFile(const std::string& path) {
        const platform::UserFile file = platform::readUserFile(path, platform::kLargestUserDataFile);
        if (!file.wasRead())
            return -1;
        LoadFromBytes(file.bytes);
        return 0;
    }

    // The catalogue file's bytes, as read by the caller: LoadFromArchive
    // over them, whose failures pass to the caller.
    void LoadFromBytes(std::string_view bytes) {
        platform::ArchiveReader reader(bytes);
        LoadFromArchive(reader);
    }

    // The bytes of the catalogue's file. The program saves them through
    // SaveCatalogue (catalogue_save.h), which asks before it replaces
    // another's work.
    std::string FileBytes() const {
        platform::ArchiveWriter writer;
        Serialize(writer);
        return writer.take();
    }

private:
    ElementSet m_elements;
    std::string m_listName;
};

}  // namespace components
