#pragma once

// The base of every object that holds named variables: the components of a
// cycle, the catalogue records, the study objects. It keeps three sets of
// variables ordered by key (real, integer, text), a name and a version, and
// gives every subclass lookup, a label-sorted index, the parametric lists,
// case counts, copying, the component record and its files.

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/named_variable.h"

namespace platform {
class ArchiveReader;
class ArchiveWriter;
}  // namespace platform

namespace framework {

// Kinds of a variable entry.
inline constexpr int kRealKind = 0;
inline constexpr int kIntegerKind = 1;
inline constexpr int kStringKind = 2;

// A variable and its kind; lists of entries never own the variables.
struct VariableEntry {
    CVariable* variable = nullptr;
    int kind = kRealKind;

    bool operator==(const VariableEntry&) const = default;
};

// The order of a component's index: labels compared byte by byte, bytes as
// unsigned (case counts). Sorts that keep equal labels in place (the index
// lists reals, then integers, then texts) use it with std::stable_sort.
inline bool EntryLabelLess(const VariableEntry& a, const VariableEntry& b) {
    return a.variable->label < b.variable->label;
}

// One group of a parametric-study or plot dialog's list: its entries, its
// caption and one label per entry.
struct ParameterGroup {
    std::vector<VariableEntry> variables;
    std::string caption;
    std::vector<std::string> labels;
};

// Orders variables by key, bytes compared as unsigned (exact, case included).
// Also compares a variable with a key text, so sets can be searched by key.
struct CVariableKeyLess {
    using is_transparent = void;
    bool operator()(const CVariable* a, const CVariable* b) const { return a->key < b->key; }
    bool operator()(const CVariable* a, std::string_view b) const { return std::string_view(a->key) < b; }
    bool operator()(std::string_view a, const CVariable* b) const { return a < std::string_view(b->key); }
};

class CComponent {
public:
    using RealSet = std::set<CRealVariable*, CVariableKeyLess>;
    using IntegerSet = std::set<CIntegerVariable*, CVariableKeyLess>;
    using StringSet = std::set<CStringVariable*, CVariableKeyLess>;

    // The version text that this program writes.
    static constexpr const char* kCurrentVersion = "3.03";
    // The first text of a record in the old format.
    static constexpr const char* kLegacyMarker = "Version 2.15";
    // A component file that is damaged or holds another kind's record.
    static constexpr const char* kDamagedFileText = "This file is corrupted. The data shown may be incorrect.";

    explicit CComponent(const std::string& name);
    virtual ~CComponent();

    CComponent(const CComponent&) = delete;
    CComponent& operator=(const CComponent&) = delete;

    // Copies name, version and every variable by key (limits too when the
    // source variable has them); keys this component lacks are skipped.
    virtual void CopyFrom(const CComponent& other);
    // out = the variables that apply now, sorted by label (the base: index).
    virtual void GetActiveVariables(std::vector<VariableEntry>& out) const;
    // Appends the active variables that are varied.
    virtual void GetParametricVariables(std::vector<VariableEntry>& out) const;
    // Reads the component record into this fully built component: unknown
    // keys are dropped, absent keys keep their values. A record that starts
    // with "Version 2.15" sets the version "2.15" and goes to
    // LoadLegacyArchive; when that throws, the version is put back. Archive
    // failures (platform::ArchiveError) propagate; the base record is applied
    // only once it has been read whole (and, from a file, checked as
    // LoadFromFileBytes says).
    virtual void LoadFromArchive(platform::ArchiveReader& ar);
    // The base refuses old records: CCalyxException "The old version of this
    // component cannot be loaded." with code 1.
    virtual void LoadLegacyArchive(platform::ArchiveReader& ar);
    // Name, "3.03", then the real, integer and text records in key order.
    virtual void SaveToArchive(platform::ArchiveWriter& ar) const;
    // The same record without the variables whose keys `leftOut` names, for
    // a digest of what the component holds but them (no file holds it).
    void SaveVariablesToArchive(platform::ArchiveWriter& ar, std::initializer_list<std::string_view> leftOut) const;
    // The component's section of the engine's input text; the base writes nothing.
    virtual void WriteModelInput(std::FILE* out, bool withCases) const;
    // SetCaseCount of every variable of the index.
    virtual void SetCaseCount(int count);
    // Appends the active variables and their labels to the last group.
    virtual void AppendVariablesToGroup(std::vector<ParameterGroup>& groups) const;
    // Each empties (and deletes) one variable set; subclasses call the base
    // first and then add their variables.
    virtual void DefineRealVariables();
    virtual void DefineIntegerVariables();
    virtual void DefineStringVariables();
    virtual void DefineTables();

    std::string GetName() const { return m_nameVariable->value; }
    void SetName(const std::string& name) { m_nameVariable->SetValue(name); }
    CStringVariable* GetNameVariable() const { return m_nameVariable.get(); }
    std::string GetVersion() const { return m_versionVariable->value; }

    // Rebuilds the parametric set and the label-sorted index.
    void RebuildIndex();
    // Case values of the first active variable; 1 when there is none.
    int GetCaseCount() const;
    int GetParametricVariableCount() const;
    // Appends the varied variables of the index that are not active.
    void GetInactiveParametricVariables(std::vector<VariableEntry>& out) const;
    // Carries the parametric settings of the component this one replaces.
    void TransferParametricValues(const CComponent& previous);
    // Carries `series`, varied variables of another component, onto this
    // component's variables of the same key and kind, as
    // TransferParametricValues carries a varied variable: varied where it
    // may be, with the other's case values where it has any.
    void TransferSeries(const std::vector<VariableEntry>& series);
    void DeleteRealVariables();
    void DeleteIntegerVariables();
    void DeleteStringVariables();

    // The bytes of the component's file: its record (SaveToArchive). The
    // program saves them through framework::SaveProgramFile, which asks
    // before it replaces another's work.
    std::string FileBytes() const;
    // 0 loaded; -1 when the file cannot be read (nothing changes): absent,
    // unreadable, or larger than platform::kLargestUserDataFile
    // (platform::readUserFile tells which, and why). Otherwise as
    // LoadFromFileBytes.
    int LoadFromFile(const std::string& path);
    // Loads the bytes of the file at `path`, which the caller read
    // (platform::readUserFile), so that the stamp it remembers is that of
    // the bytes loaded; `path` names the file in what a failure tells. A
    // file loads only as the kind that wrote it: its record, with whatever
    // the kind stores after it, must end the file, and at least one
    // variable record must have a key of this kind (in the set of its
    // type); otherwise CCalyxException code 1 (kDamagedFileText, or the
    // kind's own text) and nothing changes. A file that ends inside a
    // record throws platform::ArchiveError; other CCalyxException of the
    // kind's loader reach the caller too. Windows load into a scratch object
    // and take it only when this succeeded.
    void LoadFromFileBytes(std::string_view bytes, const std::string& path);

    // Lookup by key in the set of the kind; null when absent.
    CRealVariable* FindRealVariable(std::string_view key) const;
    CIntegerVariable* FindIntegerVariable(std::string_view key) const;
    CStringVariable* FindStringVariable(std::string_view key) const;

    // Inserts a new variable into the set of its kind and returns it. Keys
    // are unique within a set: a second variable with a key already present
    // is a programming error.
    CRealVariable* AddVariable(std::unique_ptr<CRealVariable> variable);
    CIntegerVariable* AddVariable(std::unique_ptr<CIntegerVariable> variable);
    CStringVariable* AddVariable(std::unique_ptr<CStringVariable> variable);

    // Builds a variable from its definition, inserts it into the set of its
    // kind and returns it (AddVariable's rules).
    CRealVariable* DefineReal(const RealDefinition& definition);
    CLimitedRealVariable* DefineLimitedReal(const RealDefinition& definition);
    CIntegerVariable* DefineInteger(const IntegerDefinition& definition);
    CLimitedIntegerVariable* DefineLimitedInteger(const IntegerDefinition& definition);
    CStringVariable* DefineText(const TextDefinition& definition);

    const std::vector<VariableEntry>& GetIndex() const { return index; }

    RealSet realVariables;
    IntegerSet integerVariables;
    StringSet stringVariables;

protected:
    // A component record read whole and not yet applied, so that a subclass
    // can read what follows it and change nothing when any part fails.
    struct ArchiveRecord {
        std::string name;
        std::string version;
        std::vector<std::unique_ptr<CRealVariable>> reals;
        std::vector<std::unique_ptr<CIntegerVariable>> integers;
        std::vector<std::unique_ptr<CStringVariable>> texts;
    };
    // Reads a record of the current format into out without changing this
    // component. Returns false, with the reader just past the marker, when the
    // record begins with "Version 2.15".
    static bool ReadArchiveRecord(platform::ArchiveReader& ar, ArchiveRecord& out);
    // Name, version, then each record into the variable of its key (see
    // LoadFromArchive).
    void ApplyArchiveRecord(const ArchiveRecord& record);
    // The old format's route, after its marker: version "2.15", then
    // LoadLegacyArchive; when that throws, the version is put back.
    void LoadLegacyRecord(platform::ArchiveReader& ar);

    // True while LoadFromFileBytes reads this component: its loader must then
    // call CheckFileRecord (or check the end itself) before it changes
    // anything.
    bool LoadingFile() const { return m_loadingFile; }
    // True when a record of one of the three sets has the key of a variable
    // of that set here.
    bool HoldsOwnKey(const ArchiveRecord& record) const;
    // While LoadingFile(): the reader must be at the end of the file and the
    // record must hold an own key; otherwise CCalyxException
    // (kDamagedFileText, code 1).
    void CheckFileRecord(const platform::ArchiveReader& ar, const ArchiveRecord& record) const;
    // A record that cannot be this kind's (a list of another key): at file
    // level CCalyxException (kDamagedFileText, code 1), inside a document
    // platform::ArchiveError, so that it fails as any damaged record.
    [[noreturn]] void RefuseRecord(const platform::ArchiveReader& ar, std::string_view item) const;

    // One entry per parametric variable not hidden from studies, by key.
    std::vector<VariableEntry> parametricVariables;
    std::vector<VariableEntry> index;

private:
    std::unique_ptr<CStringVariable> m_nameVariable;
    std::unique_ptr<CStringVariable> m_versionVariable;
    bool m_loadingFile = false;
};

// Case values of an entry's variable, by kind.
int CaseValueCount(const VariableEntry& entry);

}  // namespace framework
