/*
 * Keeps a component's variables in three key-ordered sets, which own them through raw pointers,
 * and derives from them a label-sorted index and a list for studies. Both lists hold plain
 * pointers into the sets, so RebuildIndex must follow whatever adds or deletes variables. The
 * parametric lists and the case count go through the virtual GetActiveVariables, so a subclass
 * that narrows it narrows them too. Loading runs in stages: a whole record is read into
 * temporaries, checked when it comes from a file, then applied by key, so a failure in the first
 * two stages changes nothing.
 */
#include "framework/component.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/calyx_exception.h"
#include "platform/archive.h"
#include "platform/user_file.h"

namespace framework {
namespace {

template <typename Set>
typename Set::value_type find(const Set& set, std::string_view key) {
    auto it = set.find(key);
    return it == set.end() ? nullptr : *it;
}

template <typename Set>
void deleteAll(Set& set) {
    // The set holds dangling pointers between this loop and clear(). Neither stepping through a
    // std::set nor clearing it calls the comparator, which would read the keys of deleted
    // variables.
    for (auto* variable : set)
        delete variable;
    set.clear();
}

// The unique_ptr keeps the variable until the insertion has succeeded, so it is freed when insert
// throws or when the key is already there; after that the set owns it.
template <typename Set, typename Variable>
Variable* add(Set& set, std::unique_ptr<Variable> variable) {
    auto [it, inserted] = set.insert(variable.get());
    assert(inserted && "a component's variable keys are unique within a set");
    if (!inserted)
        return *it;
    return variable.release();
}

// The count of the variables whose keys `leftOut` does not name, then
// their records.
template <typename Set>
void saveSet(const Set& set, platform::ArchiveWriter& ar, std::initializer_list<std::string_view> leftOut = {}) {
    // One predicate serves both the count and the loop below, since the reader takes as many
    // records as the count says.
    const auto kept = [&](const auto* variable) {
        return std::find(leftOut.begin(), leftOut.end(), variable->key) == leftOut.end();
    };
    ar.writeInt32(static_cast<std::int32_t>(std::count_if(set.begin(), set.end(), kept)));
    for (const auto* variable : set)
        if (kept(variable))
            variable->Store(ar);
}

// Reads a count and that many records into temporaries keyed "varaux".
template <typename Variable>
std::vector<std::unique_ptr<Variable>> loadRecords(platform::ArchiveReader& ar) {
    std::vector<std::unique_ptr<Variable>> records;
    // Zero or less gives an empty list; a negative count must not reach the cast, where it would
    // become enormous. The 11 is an empty key (1), the flag (1), the unit kind (4), an empty value
    // (1) and the case count (4). Dividing the remaining bytes cannot overflow: with 64 left, 64 /
    // 11 = 5, so a count of 6 is refused before a record is built.
    const std::int32_t count = ar.readInt32();
    // A variable record takes at least 11 bytes (a key, the flag, the unit
    // kind, a value and the case count).
    if (count > 0 && static_cast<std::size_t>(count) > ar.remaining() / 11)
        throw platform::ArchiveError("variable records", ar.offset(), static_cast<std::size_t>(count) * 11,
                                     ar.remaining());
    for (std::int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<Variable>("varaux");
        record->Load(ar);
        records.push_back(std::move(record));
    }
    return records;
}

// A loaded record updates the variable of the same key: varied only where
// the variable may be varied, the value and the case values.
template <typename Set, typename Variable>
void applyRecords(const Set& set, const std::vector<std::unique_ptr<Variable>>& records) {
    for (const auto& record : records) {
        auto* target = find(set, record->key);
        if (target == nullptr)
            continue;
        // The unit kind read with the record is not taken: a record with unit 99 leaves a variable
        // of unit 1 as it was defined.
        target->varied = target->parametric ? record->varied : false;
        target->value = record->value;
        target->caseValues = record->caseValues;
    }
}

// Both casts are needed, as the source may have limits while the variable of the same key on the
// other side is a plain one. The target then keeps what it has.
template <typename Limited>
void copyLimits(const CVariable* source, CVariable* target) {
    const auto* from = dynamic_cast<const Limited*>(source);
    auto* to = dynamic_cast<Limited*>(target);
    if (from == nullptr || to == nullptr)
        return;
    to->hardMin = from->hardMin;
    to->hardMax = from->hardMax;
    to->softMin = from->softMin;
    to->softMax = from->softMax;
    to->minExclusive = from->minExclusive;
    to->maxExclusive = from->maxExclusive;
}

// Updates in place and neither inserts nor removes, so index entries that point at the target's
// variables stay valid after a copy.
template <typename Limited, typename Set>
void copySet(const Set& source, const Set& target) {
    for (const auto* from : source) {
        auto* to = find(target, from->key);
        if (to == nullptr)
            continue;
        if (from->hasLimits)
            copyLimits<Limited>(from, to);
        to->CopyFrom(*from);
    }
}

// The cast is unchecked. It relies on RebuildIndex storing a variable with the kind of the set it
// came from, so T must be chosen by the entry's kind.
template <typename T>
const CScalarVariable<T>* asScalar(const VariableEntry& entry) {
    return static_cast<const CScalarVariable<T>*>(entry.variable);
}

template <typename T>
CScalarVariable<T>* asScalar(VariableEntry& entry) {
    return static_cast<CScalarVariable<T>*>(entry.variable);
}

// The series of a varied variable onto the same variable of another
// component: varied where it may be, with the other's case values where it
// has any.
template <typename T>
void carrySeries(const VariableEntry& previousEntry, VariableEntry& entry) {
    const CScalarVariable<T>* previous = asScalar<T>(previousEntry);
    CScalarVariable<T>* variable = asScalar<T>(entry);
    if (variable->parametric)
        variable->varied = true;
    // With an empty series the variable keeps its own case values, even if it has just become
    // varied.
    if (!previous->caseValues.empty())
        variable->caseValues = previous->caseValues;
}

// Expects two entries of the same kind. A varied predecessor passes its series on; otherwise a
// parametric variable stops being varied and its case values are brought to the component's case
// count.
template <typename T>
void transferEntry(const VariableEntry& previousEntry, VariableEntry& entry, const CComponent& component) {
    if (asScalar<T>(previousEntry)->varied) {
        carrySeries<T>(previousEntry, entry);
        return;
    }
    CScalarVariable<T>* variable = asScalar<T>(entry);
    if (variable->parametric)
        variable->varied = false;
    // GetCaseCount reads the first active variable, in the base index[0], which
    // TransferParametricValues handles before the others. If that one just received {260, 270}, a
    // later parametric variable with value 2 and cases {9, 9, 9} ends as {2, 2}.
    variable->SetCaseCount(component.GetCaseCount());
}

// Calls `apply` with the std::type_identity of the value type of an entry
// of `kind`.
template <typename Apply>
void withValueType(int kind, Apply&& apply) {
    switch (kind) {
        case kRealKind:
            apply(std::type_identity<double>{});
            break;
        case kIntegerKind:
            apply(std::type_identity<int>{});
            break;
        // Other kinds fall to the text branch, so a new kind constant needs its own case here and
        // in CaseValueCount.
        default:
            apply(std::type_identity<std::string>{});
            break;
    }
}

}  // namespace

int CaseValueCount(const VariableEntry& entry) {
    switch (entry.kind) {
        case kRealKind:
            return static_cast<int>(asScalar<double>(entry)->caseValues.size());
        case kIntegerKind:
            return static_cast<int>(asScalar<int>(entry)->caseValues.size());
        default:
            return static_cast<int>(asScalar<std::string>(entry)->caseValues.size());
    }
}

// The name and version live outside the three sets, so the index and the record's variable counts
// leave them out. A subclass's overrides cannot run from here: its own constructor must define the
// variables and then call RebuildIndex again.
CComponent::CComponent(const std::string& name)
    : m_nameVariable(std::make_unique<CStringVariable>(
          TextDefinition{.key = "name", .label = "Name", .init = name, .flags = {.freeText = true}})),
      m_versionVariable(std::make_unique<CStringVariable>(TextDefinition{
          .key = "version", .label = "Version", .init = kCurrentVersion, .flags = {.freeText = true}})) {
    RebuildIndex();
}

CComponent::~CComponent() {
    DeleteRealVariables();
    DeleteIntegerVariables();
    DeleteStringVariables();
}

// After one of these, index and parametricVariables still point at the deleted variables until
// RebuildIndex runs, so nothing may follow those pointers in between.
void CComponent::DeleteRealVariables() { deleteAll(realVariables); }
void CComponent::DeleteIntegerVariables() { deleteAll(integerVariables); }
void CComponent::DeleteStringVariables() { deleteAll(stringVariables); }

// Emptying first lets a subclass define its variables again without meeting its own earlier keys
// as duplicates.
void CComponent::DefineRealVariables() { DeleteRealVariables(); }
void CComponent::DefineIntegerVariables() { DeleteIntegerVariables(); }
void CComponent::DefineStringVariables() { DeleteStringVariables(); }
void CComponent::DefineTables() {}

CRealVariable* CComponent::FindRealVariable(std::string_view key) const { return find(realVariables, key); }
CIntegerVariable* CComponent::FindIntegerVariable(std::string_view key) const {
    return find(integerVariables, key);
}
CStringVariable* CComponent::FindStringVariable(std::string_view key) const { return find(stringVariables, key); }

CRealVariable* CComponent::DefineReal(const RealDefinition& definition) {
    return AddVariable(std::make_unique<CRealVariable>(definition));
}

CLimitedRealVariable* CComponent::DefineLimitedReal(const RealDefinition& definition) {
    return static_cast<CLimitedRealVariable*>(AddVariable(std::make_unique<CLimitedRealVariable>(definition)));
}

CIntegerVariable* CComponent::DefineInteger(const IntegerDefinition& definition) {
    return AddVariable(std::make_unique<CIntegerVariable>(definition));
}

CLimitedIntegerVariable* CComponent::DefineLimitedInteger(const IntegerDefinition& definition) {
    return static_cast<CLimitedIntegerVariable*>(
        AddVariable(std::make_unique<CLimitedIntegerVariable>(definition)));
}

CStringVariable* CComponent::DefineText(const TextDefinition& definition) {
    return AddVariable(std::make_unique<CStringVariable>(definition));
}

CRealVariable* CComponent::AddVariable(std::unique_ptr<CRealVariable> variable) {
    return add(realVariables, std::move(variable));
}
CIntegerVariable* CComponent::AddVariable(std::unique_ptr<CIntegerVariable> variable) {
    return add(integerVariables, std::move(variable));
}
CStringVariable* CComponent::AddVariable(std::unique_ptr<CStringVariable> variable) {
    return add(stringVariables, std::move(variable));
}

void CComponent::RebuildIndex() {
    parametricVariables.clear();
    index.clear();
    auto collect = [this](auto& set, int kind) {
        for (auto* variable : set) {
            index.push_back({variable, kind});
            if (!variable->parametric || variable->hiddenFromStudies)
                continue;
            auto at = std::lower_bound(
                parametricVariables.begin(), parametricVariables.end(), variable->key,
                [](const VariableEntry& e, const std::string& key) { return e.variable->key < key; });
            // Keys are unique within a set but may recur in another. The set collected first wins:
            // a key that is parametric as both a real and an integer is listed once, as the real.
            if (at != parametricVariables.end() && at->variable->key == variable->key)
                continue;
            parametricVariables.insert(at, {variable, kind});
        }
    };
    // The order of these calls settles ties, because the stable sort leaves equal labels as
    // collected. TransferParametricValues pairs entries by position and so depends on this order.
    collect(realVariables, kRealKind);
    collect(integerVariables, kIntegerKind);
    collect(stringVariables, kStringKind);
    std::stable_sort(index.begin(), index.end(), EntryLabelLess);
}

void CComponent::CopyFrom(const CComponent& other) {
    m_nameVariable->CopyFrom(*other.m_nameVariable);
    m_versionVariable->CopyFrom(*other.m_versionVariable);
    copySet<CLimitedRealVariable>(other.realVariables, realVariables);
    copySet<CLimitedIntegerVariable>(other.integerVariables, integerVariables);
    copySet<CLimitedStringVariable>(other.stringVariables, stringVariables);
}

// Replaces the contents of `out`, whereas GetParametricVariables and
// GetInactiveParametricVariables append to it.
void CComponent::GetActiveVariables(std::vector<VariableEntry>& out) const { out = index; }

void CComponent::GetParametricVariables(std::vector<VariableEntry>& out) const {
    std::vector<VariableEntry> active;
    GetActiveVariables(active);
    for (const VariableEntry& entry : active) {
        if (entry.variable->varied)
            out.push_back(entry);
    }
}

int CComponent::GetParametricVariableCount() const {
    std::vector<VariableEntry> varied;
    GetParametricVariables(varied);
    return static_cast<int>(varied.size());
}

int CComponent::GetCaseCount() const {
    std::vector<VariableEntry> active;
    GetActiveVariables(active);
    // The first active variable stands for the whole component, so the answer is 0, not 1, when it
    // has no case values.
    return active.empty() ? 1 : CaseValueCount(active.front());
}

void CComponent::SetCaseCount(int count) {
    for (VariableEntry& entry : index)
        entry.variable->SetCaseCount(count);
}

void CComponent::GetInactiveParametricVariables(std::vector<VariableEntry>& out) const {
    std::vector<VariableEntry> active;
    GetActiveVariables(active);
    for (const VariableEntry& entry : index) {
        if (!entry.variable->varied)
            continue;
        bool isActive = std::any_of(active.begin(), active.end(),
                                    [&](const VariableEntry& a) { return a.variable->key == entry.variable->key; });
        if (!isActive)
            out.push_back(entry);
    }
}

void CComponent::TransferParametricValues(const CComponent& previous) {
    if (GetName() == previous.GetName())
        return;
    // Pairs entries by their place in the index, not by key, which suits two components of one
    // class whose labels sort alike. The shorter index bounds the loop. A pair of differing kinds
    // is skipped, because asScalar would cast one side to the wrong type.
    for (std::size_t i = 0; i < previous.index.size() && i < index.size(); ++i) {
        const VariableEntry& previousEntry = previous.index[i];
        VariableEntry& entry = index[i];
        if (previousEntry.kind != entry.kind)
            continue;  // not the same class after all
        withValueType(entry.kind,
                      [&]<typename T>(std::type_identity<T>) { transferEntry<T>(previousEntry, entry, *this); });
    }
}

// Names and index positions play no part here. If `series` holds a variable twice, the later entry
// that has case values decides them.
void CComponent::TransferSeries(const std::vector<VariableEntry>& series) {
    for (VariableEntry& entry : index)
        for (const VariableEntry& from : series)
            if (from.kind == entry.kind && from.variable->key == entry.variable->key)
                withValueType(entry.kind, [&]<typename T>(std::type_identity<T>) { carrySeries<T>(from, entry); });
}

void CComponent::AppendVariablesToGroup(std::vector<ParameterGroup>& groups) const {
    if (groups.empty())
        return;
    ParameterGroup& group = groups.back();
    std::vector<VariableEntry> active;
    GetActiveVariables(active);
    for (const VariableEntry& entry : active) {
        group.variables.push_back(entry);
        group.labels.push_back(entry.variable->label);
    }
}

void CComponent::WriteModelInput(std::FILE* /*out*/, bool /*withCases*/) const {}

void CComponent::SaveToArchive(platform::ArchiveWriter& ar) const { SaveVariablesToArchive(ar, {}); }

void CComponent::SaveVariablesToArchive(platform::ArchiveWriter& ar,
                                        std::initializer_list<std::string_view> leftOut) const {
    ar.writeText(m_nameVariable->value);
    // The program's own version is written, not the one in m_versionVariable: a component loaded
    // from a "3.02" record saves as "3.03", although GetVersion still says "3.02".
    ar.writeText(kCurrentVersion);
    saveSet(realVariables, ar, leftOut);
    saveSet(integerVariables, ar, leftOut);
    saveSet(stringVariables, ar, leftOut);
}

bool CComponent::ReadArchiveRecord(platform::ArchiveReader& ar, ArchiveRecord& out) {
    // This text is the name in the current format and the marker in the old one, so it has to be
    // read before the format is known.
    std::string first = ar.readText();
    if (first == kLegacyMarker)
        return false;
    ArchiveRecord record;
    record.name = std::move(first);
    record.version = ar.readText();
    record.reals = loadRecords<CRealVariable>(ar);
    record.integers = loadRecords<CIntegerVariable>(ar);
    record.texts = loadRecords<CStringVariable>(ar);
    // Moved out after the last read, so that an ArchiveError midway leaves `out` untouched.
    out = std::move(record);
    return true;
}

void CComponent::ApplyArchiveRecord(const ArchiveRecord& record) {
    m_nameVariable->SetValue(record.name);
    m_versionVariable->SetValue(record.version);
    applyRecords(realVariables, record.reals);
    applyRecords(integerVariables, record.integers);
    applyRecords(stringVariables, record.texts);
}

void CComponent::LoadLegacyRecord(platform::ArchiveReader& ar) {
    // The old-format readers see the old version while they read; a record
    // they refuse leaves the component as it was.
    const std::string previousVersion = m_versionVariable->value;
    m_versionVariable->SetValue("2.15");
    try {
        LoadLegacyArchive(ar);
    } catch (...) {
        // Restores the version alone, so an override of LoadLegacyArchive must itself leave the
        // rest unchanged when it throws. After a successful load the version stays "2.15".
        m_versionVariable->SetValue(previousVersion);
        throw;
    }
}

void CComponent::LoadFromArchive(platform::ArchiveReader& ar) {
    ArchiveRecord record;
    if (!ReadArchiveRecord(ar, record)) {
        LoadLegacyRecord(ar);
        return;
    }
    // Must come before the apply step, which cannot be undone. The old-format branch has returned
    // by now, so its loader has to make its own check of the file's end.
    CheckFileRecord(ar, record);
    ApplyArchiveRecord(record);
}

// A list is compared with the set of its own kind: a real record keyed "Ref" does not count when
// "Ref" is a text variable here. Empty lists give false.
bool CComponent::HoldsOwnKey(const ArchiveRecord& record) const {
    auto anyOwn = [](const auto& records, const auto& set) {
        return std::any_of(records.begin(), records.end(),
                           [&set](const auto& r) { return set.find(std::string_view(r->key)) != set.end(); });
    };
    return anyOwn(record.reals, realVariables) || anyOwn(record.integers, integerVariables) ||
           anyOwn(record.texts, stringVariables);
}

// Outside a file load this does nothing, as a record within a larger archive may be followed by
// other data.
void CComponent::CheckFileRecord(const platform::ArchiveReader& ar, const ArchiveRecord& record) const {
    // Bytes after the record are another kind's members or damage; a record
    // of which this kind knows no key is another kind's, whose variables
    // would all be dropped while its name was taken.
    if (m_loadingFile && (!ar.atEnd() || !HoldsOwnKey(record)))
        throw CCalyxException(kDamagedFileText, kCodeLoadFailed);
}

void CComponent::RefuseRecord(const platform::ArchiveReader& ar, std::string_view item) const {
    if (m_loadingFile)
        throw CCalyxException(kDamagedFileText, kCodeLoadFailed);
    throw platform::ArchiveError(item, ar.offset(), "not a record of this kind");
}

void CComponent::LoadLegacyArchive(platform::ArchiveReader& /*ar*/) {
    throw CCalyxException("The old version of this component cannot be loaded.", kCodeLoadFailed);
}

std::string CComponent::FileBytes() const {
    platform::ArchiveWriter writer;
    SaveToArchive(writer);
    return writer.take();
}

int CComponent::LoadFromFile(const std::string& path) {
    const platform::UserFile file = platform::readUserFile(path, platform::kLargestUserDataFile);
    if (!file.wasRead())
        return -1;
    LoadFromFileBytes(file.bytes, path);
    return 0;
}

void CComponent::LoadFromFileBytes(std::string_view bytes, const std::string& path) {
    platform::ArchiveReader reader(bytes);
    reader.setSourcePath(path);
    m_loadingFile = true;
    // The flag must fall even when the loader throws; otherwise a later LoadFromArchive within a
    // larger archive would be held to the file rules.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_loadingFile};
    LoadFromArchive(reader);
}

}  // namespace framework
