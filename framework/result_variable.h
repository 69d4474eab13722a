#pragma once

// Result variables: one column of calculated results. A variable holds, per
// calculated case, a list of values (one for most quantities, several along
// an exchanger or per state point). Values are SI; the unit systems convert
// them only when texts are made for display.
//
// The kind of a variable is a number wherever one is stored (table columns,
// document archives, binary results files): 0 real, 1 integer, 2 text.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/named_variable.h"

namespace platform {
class ArchiveReader;
class ArchiveWriter;
}  // namespace platform

namespace framework {

class CUnitSystems;

inline constexpr int kRealResult = 0;
inline constexpr int kIntegerResult = 1;
inline constexpr int kTextResult = 2;

// Display text of a value that a case does not have.
inline constexpr const char* kMissingValueText = "-";

class CResultVariable {
public:
    virtual ~CResultVariable();

    CResultVariable(const CResultVariable&) = delete;
    CResultVariable& operator=(const CResultVariable&) = delete;

    std::string GetName() const { return m_name; }
    std::string GetDescription() const { return m_description; }
    std::string GetLabel() const { return m_label; }
    bool IsPlottable() const { return m_plottable; }
    int GetUnitKind() const { return m_unitKind; }
    // The unit label of the unit kind in the current system; empty for "none".
    std::string GetUnitName(const CUnitSystems& units) const;

    // 0 real, 1 integer, 2 text.
    virtual int GetValueKind() const = 0;

    // out = one display text per case: the value at valueIndex of that case,
    // or "-" when the case has fewer values (or valueIndex is negative).
    virtual void GetValueTexts(int valueIndex, std::vector<std::string>& out, const CUnitSystems& units) const = 0;
    void GetFirstValueTexts(std::vector<std::string>& out, const CUnitSystems& units) const;
    virtual int GetCaseCount() const = 0;
    // 0 when caseIndex is not a case.
    virtual int GetValueCount(int caseIndex) const = 0;
    // Discards all cases and creates n empty ones (none for n <= 0).
    virtual void SetCaseCount(int n) = 0;
    // The largest number of values of any case; 0 without cases.
    virtual int GetMaxValueCount() const = 0;
    // Drops every value of case caseIndex; the case stays, without values.
    // Nothing happens when caseIndex is not a case.
    virtual void ClearCase(int caseIndex) = 0;
    // out = per case the display texts of all its values (no "-").
    virtual void GetAllValueTexts(std::vector<std::vector<std::string>>& out, const CUnitSystems& units) const = 0;
    // Name, description, plottable flag, unit kind and label.
    virtual void CopyHeaderFrom(const CResultVariable& other);
    // name = key, empty description, not plottable, unit kind and label of v.
    virtual void InitHeaderFromVariable(const CVariable& v);

    // The archive record: name, description, label (counted texts), plottable
    // (one byte), unit kind (int32), case count, then per case the value count
    // and the values as counted texts. Reals are written with round-trip
    // precision; "%f" texts of older archives read back as well.
    virtual void SaveToArchive(platform::ArchiveWriter& ar) const = 0;
    // Appends the cases of the record. Archive failures (platform::ArchiveError)
    // propagate; a negative count or one beyond what the data can hold is one
    // too. A failed load leaves the variable as it was.
    virtual void LoadFromArchive(platform::ArchiveReader& ar) = 0;
    // A deep copy of the same kind.
    virtual std::unique_ptr<CResultVariable> Clone() const = 0;

protected:
    explicit CResultVariable(std::string name);
    CResultVariable(std::string name, std::string description, std::string label, bool plottable, int unitKind);

    void SaveHeaderToArchive(platform::ArchiveWriter& ar) const;
    // Reads the header into a detached variable of the same fields, so that a
    // failed load changes nothing.
    struct Header {
        std::string name;
        std::string description;
        std::string label;
        bool plottable = false;
        int unitKind = 0;
    };
    static Header LoadHeaderFromArchive(platform::ArchiveReader& ar);
    void SetHeader(Header header);

private:
    std::string m_name;
    std::string m_description;
    bool m_plottable = false;
    int m_unitKind = 0;
    std::string m_label;
};

// Shared body of the three kinds; T is double, int or std::string.
template <typename T>
class CTypedResultVariable : public CResultVariable {
public:
    using Cases = std::vector<std::vector<T>>;

    // Only the name; the header follows from CopyFrom, LoadFromArchive or
    // InitFromVariable.
    explicit CTypedResultVariable(std::string name);
    // All header fields, no cases.
    CTypedResultVariable(std::string name, std::string description, std::string label, bool plottable,
                         int unitKind);
    // All header fields and a copy of the cases.
    CTypedResultVariable(std::string name, std::string description, std::string label, bool plottable,
                         const Cases& cases, int unitKind);

    int GetValueKind() const override;
    void GetValueTexts(int valueIndex, std::vector<std::string>& out, const CUnitSystems& units) const override;
    int GetCaseCount() const override;
    int GetValueCount(int caseIndex) const override;
    void SetCaseCount(int n) override;
    int GetMaxValueCount() const override;
    void ClearCase(int caseIndex) override;
    void GetAllValueTexts(std::vector<std::vector<std::string>>& out, const CUnitSystems& units) const override;
    void SaveToArchive(platform::ArchiveWriter& ar) const override;
    void LoadFromArchive(platform::ArchiveReader& ar) override;

    // Header and deep copy of the cases (replacing the own); returns the case count.
    virtual int CopyFrom(const CTypedResultVariable<T>& other);
    // Header from v, then one new case per case value of v, holding that value.
    virtual void InitFromVariable(const CScalarVariable<T>& v);

    // Appends a new case holding exactly that value.
    void AddCase(const T& value);
    // Appends the value to case caseIndex; nothing happens when it is not a case.
    void AppendValue(int caseIndex, const T& value);
    const Cases& GetCases() const { return m_cases; }

    // The SI value at (caseIndex, valueIndex), both indexes held within the
    // cases and the values of the case (a negative index is the first); 0
    // when the variable has no case or the case no value.
    T GetValue(int caseIndex, int valueIndex) const requires(!std::is_same_v<T, std::string>);
    // out = per case, in order, GetValue(case, valueIndex) in display units.
    void GetValueOverCases(int valueIndex, std::vector<T>& out, const CUnitSystems& units) const
        requires(!std::is_same_v<T, std::string>);
    // out = every value of case caseIndex in order, in display units (the
    // profile of a quantity along an exchanger); empty when caseIndex is not
    // a case. Integers are converted as integers, then taken as reals.
    void GetCaseDisplayValues(int caseIndex, std::vector<double>& out, const CUnitSystems& units) const
        requires(!std::is_same_v<T, std::string>);

    // The display text of a value already converted to display units: reals
    // in fixed point with the unit kind's decimals, integers "%d", texts
    // unchanged.
    std::string FormatValue(const T& shown, const CUnitSystems& units) const;
    // SI value to display units (integers truncated toward zero).
    T ToDisplay(const T& value, const CUnitSystems& units) const;
    // The archive text of a value, and back (longest numeric prefix, else 0).
    static std::string ValueToText(const T& value);
    static T TextToValue(const std::string& text);

private:
    Cases m_cases;
};

extern template class CTypedResultVariable<double>;
extern template class CTypedResultVariable<int>;
extern template class CTypedResultVariable<std::string>;

class CRealResultVariable final : public CTypedResultVariable<double> {
public:
    using CTypedResultVariable<double>::CTypedResultVariable;
    using CTypedResultVariable<double>::TextToValue;
    std::unique_ptr<CResultVariable> Clone() const override;
    // out = the text read as a decimal number, as atof in the C locale.
    void TextToValue(const std::string& text, double& out) const { out = TextToValue(text); }
    // The value that an older archive holds for `value`: those wrote reals
    // as "%f" texts (six decimals), which read back as they stand
    // (0.5555556 is held as 0.555556, 303.15 as itself).
    static double AsOlderArchivesHold(double value);
    // The value the solver reads for `value` from its input file, which
    // holds reals as "%E" texts (seven significant digits: 323.1500004 is
    // read as 323.15), and stores with its results.
    static double AsSolverInputHolds(double value);
};

class CIntegerResultVariable final : public CTypedResultVariable<int> {
public:
    using CTypedResultVariable<int>::CTypedResultVariable;
    std::unique_ptr<CResultVariable> Clone() const override;
};

class CStringResultVariable final : public CTypedResultVariable<std::string> {
public:
    using CTypedResultVariable<std::string>::CTypedResultVariable;
    std::unique_ptr<CResultVariable> Clone() const override;
};

// A new empty variable of the kind (name only); null for a kind other than 0, 1, 2.
std::unique_ptr<CResultVariable> CreateResultVariable(int valueKind, std::string name);
// A new variable of the kind with all header fields and no cases; null for
// another kind.
std::unique_ptr<CResultVariable> CreateResultVariable(int valueKind, std::string name, std::string description,
                                                      std::string label, bool plottable, int unitKind);

}  // namespace framework
