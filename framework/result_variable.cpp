/*
 * Keeps columns of calculated results as a header plus one list of SI values per case, and turns
 * them into display texts, display numbers and archive records. For display, a stored value goes
 * through ToDisplay for the unit conversion and then, where text is wanted, through FormatValue.
 * For archives it goes through ValueToText and TextToValue instead, which use no unit system, so a
 * record does not depend on the units in use. Loading reads a whole record into local variables
 * before the members change. The template bodies stand here and are instantiated at the end for
 * the three value types.
 */
#include "framework/result_variable.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "framework/result_archive_detail.h"
#include "framework/unit_systems.h"
#include "platform/archive.h"
#include "platform/c_numbers.h"

namespace framework {

namespace {

// Smallest size in an archive of one case block (its value count) and of one
// value (an empty counted text): counts beyond what the remaining bytes can
// hold are refused before anything is allocated.
constexpr std::size_t kCaseBlockMinBytes = 4;
constexpr std::size_t kValueMinBytes = 1;

}  // namespace

namespace detail {

// Reads a count and checks it against the bytes left, so that the caller can reserve memory for
// that many items. minBytesPerItem is a divisor and must not be zero.
int ReadArchiveCount(platform::ArchiveReader& ar, std::size_t minBytesPerItem, const char* item) {
    // Taken before the read, so that both errors point at the count itself and not at the bytes
    // after it.
    const std::size_t at = ar.offset();
    const std::int32_t count = ar.readInt32();
    if (count < 0) {
        throw platform::ArchiveError(item, at, "negative count " + std::to_string(count));
    }
    // The remaining bytes are divided instead of the count being multiplied, so the test cannot
    // overflow. With 10 bytes left and 4 bytes per item, 10 / 4 gives 2: a count of 2 passes and 3
    // is refused. The cast needs the negative counts to be gone already.
    if (static_cast<std::size_t>(count) > ar.remaining() / minBytesPerItem) {
        throw platform::ArchiveError(item, at, static_cast<std::size_t>(count) * minBytesPerItem, ar.remaining());
    }
    return count;
}

}  // namespace detail

// The other header fields keep their defaults: empty texts, not plottable, unit kind 0.
CResultVariable::CResultVariable(std::string name) : m_name(std::move(name)) {}

CResultVariable::CResultVariable(std::string name, std::string description, std::string label, bool plottable,
                                 int unitKind)
    : m_name(std::move(name)),
      m_description(std::move(description)),
      m_plottable(plottable),
      m_unitKind(unitKind),
      m_label(std::move(label)) {}

CResultVariable::~CResultVariable() = default;

std::string CResultVariable::GetUnitName(const CUnitSystems& units) const { return units.GetUnitName(m_unitKind); }

// Goes through the virtual GetValueTexts, so the typed class does the conversion and the dash for
// empty cases.
void CResultVariable::GetFirstValueTexts(std::vector<std::string>& out, const CUnitSystems& units) const {
    GetValueTexts(0, out, units);
}

// Takes the base class, so the header can come from a variable of another value kind. The cases
// are not touched.
void CResultVariable::CopyHeaderFrom(const CResultVariable& other) {
    m_name = other.m_name;
    m_description = other.m_description;
    m_plottable = other.m_plottable;
    m_unitKind = other.m_unitKind;
    m_label = other.m_label;
}

// Description and plottable flag have no source in v. They are reset so that nothing of an earlier
// header stays behind in a variable that is used again.
void CResultVariable::InitHeaderFromVariable(const CVariable& v) {
    m_name = v.key;
    m_description.clear();
    m_plottable = false;
    m_unitKind = v.unitKind;
    m_label = v.label;
}

// The order of these writes is the record format and must match LoadHeaderFromArchive. The label
// comes before the flag here, unlike in the order of the members.
void CResultVariable::SaveHeaderToArchive(platform::ArchiveWriter& ar) const {
    ar.writeText(m_name);
    ar.writeText(m_description);
    ar.writeText(m_label);
    ar.writeFlag(m_plottable);
    ar.writeInt32(m_unitKind);
}

// Each read moves the reader on, so the fields are read in separate statements in the order in
// which they were written. If one throws, only the local header is lost.
CResultVariable::Header CResultVariable::LoadHeaderFromArchive(platform::ArchiveReader& ar) {
    Header header;
    header.name = ar.readText();
    header.description = ar.readText();
    header.label = ar.readText();
    header.plottable = ar.readFlag();
    header.unitKind = ar.readInt32();
    return header;
}

// Last step of a load: it only moves texts and copies numbers and reads nothing more from the
// archive.
void CResultVariable::SetHeader(Header header) {
    m_name = std::move(header.name);
    m_description = std::move(header.description);
    m_label = std::move(header.label);
    m_plottable = header.plottable;
    m_unitKind = header.unitKind;
}

// ---------------------------------------------------------------------------

template <typename T>
CTypedResultVariable<T>::CTypedResultVariable(std::string name) : CResultVariable(std::move(name)) {}

template <typename T>
CTypedResultVariable<T>::CTypedResultVariable(std::string name, std::string description, std::string label,
                                              bool plottable, int unitKind)
    : CResultVariable(std::move(name), std::move(description), std::move(label), plottable, unitKind) {}

template <typename T>
CTypedResultVariable<T>::CTypedResultVariable(std::string name, std::string description, std::string label,
                                              bool plottable, const Cases& cases, int unitKind)
    : CResultVariable(std::move(name), std::move(description), std::move(label), plottable, unitKind),
      m_cases(cases) {}

// The kind follows from T at compile time, so it cannot disagree with the stored values. Whatever
// is neither double nor int counts as text.
template <typename T>
int CTypedResultVariable<T>::GetValueKind() const {
    if constexpr (std::is_same_v<T, double>) {
        return kRealResult;
    } else if constexpr (std::is_same_v<T, int>) {
        return kIntegerResult;
    } else {
        return kTextResult;
    }
}

// The unit kind of the header picks the conversion, so changing the header changes how the same
// stored values are shown.
template <typename T>
T CTypedResultVariable<T>::ToDisplay(const T& value, const CUnitSystems& units) const {
    if constexpr (std::is_same_v<T, double>) {
        return units.ToDisplay(value, GetUnitKind());
    } else if constexpr (std::is_same_v<T, int>) {
        return units.IntToDisplay(value, GetUnitKind());
    } else {
        return units.TextToDisplay(value, GetUnitKind());
    }
}

// Uses the unit kind for the number of decimals only. The value is not converted again, so it has
// to come from ToDisplay.
template <typename T>
std::string CTypedResultVariable<T>::FormatValue(const T& shown, const CUnitSystems& units) const {
    if constexpr (std::is_same_v<T, double>) {
        // Holds the number of decimals between 0 and 1100 whatever the unit system returns; -2,
        // for example, is taken as 0.
        const int decimals = std::clamp(units.GetDecimals(GetUnitKind()), 0, 1100);
        return platform::formatShownFixed(shown, decimals);
    } else if constexpr (std::is_same_v<T, int>) {
        return platform::formatInteger(shown);
    } else {
        return shown;
    }
}

// Reals get enough digits to read back as the same double: 0.1 + 0.2 becomes 0.30000000000000004
// and not 0.3.
template <typename T>
std::string CTypedResultVariable<T>::ValueToText(const T& value) {
    if constexpr (std::is_same_v<T, double>) {
        return platform::formatRoundTrip(value);
    } else if constexpr (std::is_same_v<T, int>) {
        return platform::formatInteger(value);
    } else {
        return value;
    }
}

template <typename T>
T CTypedResultVariable<T>::TextToValue(const std::string& text) {
    if constexpr (std::is_same_v<T, double>) {
        return platform::parseDouble(text);
    } else if constexpr (std::is_same_v<T, int>) {
        return platform::parseInt(text);
    } else {
        return text;
    }
}

template <typename T>
void CTypedResultVariable<T>::GetValueTexts(int valueIndex, std::vector<std::string>& out,
                                            const CUnitSystems& units) const {
    out.clear();
    out.reserve(m_cases.size());
    for (const auto& values : m_cases) {
        // The sign is tested before the cast to the unsigned type. Both branches add one text, so
        // out[i] belongs to case i. With cases of 3, 0 and 2 values, index 2 gives a text and two
        // dashes.
        if (valueIndex >= 0 && static_cast<std::size_t>(valueIndex) < values.size()) {
            out.push_back(FormatValue(ToDisplay(values[valueIndex], units), units));
        } else {
            out.emplace_back(kMissingValueText);
        }
    }
}

template <typename T>
int CTypedResultVariable<T>::GetCaseCount() const {
    return static_cast<int>(m_cases.size());
}

// An empty case and an index that is no case both give 0; compare with GetCaseCount to tell them
// apart.
template <typename T>
int CTypedResultVariable<T>::GetValueCount(int caseIndex) const {
    if (caseIndex < 0 || caseIndex >= GetCaseCount()) {
        return 0;
    }
    return static_cast<int>(m_cases[caseIndex].size());
}

template <typename T>
void CTypedResultVariable<T>::SetCaseCount(int n) {
    // Cleared first because resize alone would keep the values of the cases that remain.
    m_cases.clear();
    // A negative n has to become 0 before the cast, which would otherwise turn it into a huge
    // size.
    m_cases.resize(static_cast<std::size_t>(std::max(n, 0)));
}

// The emptied case keeps its place, so the indexes of the cases after it stay valid.
template <typename T>
void CTypedResultVariable<T>::ClearCase(int caseIndex) {
    if (caseIndex >= 0 && caseIndex < GetCaseCount()) {
        m_cases[static_cast<std::size_t>(caseIndex)].clear();
    }
}

template <typename T>
int CTypedResultVariable<T>::GetMaxValueCount() const {
    std::size_t most = 0;
    for (const auto& values : m_cases) {
        most = std::max(most, values.size());
    }
    return static_cast<int>(most);
}

// The inner lists may differ in length, since a short case is not filled up with dashes.
template <typename T>
void CTypedResultVariable<T>::GetAllValueTexts(std::vector<std::vector<std::string>>& out,
                                               const CUnitSystems& units) const {
    out.clear();
    out.reserve(m_cases.size());
    for (const auto& values : m_cases) {
        std::vector<std::string> texts;
        texts.reserve(values.size());
        for (const T& value : values) {
            texts.push_back(FormatValue(ToDisplay(value, units), units));
        }
        out.push_back(std::move(texts));
    }
}

// The count stands before the items it counts, so that the loader can check it first. A case
// without values is written as its zero count alone, the smallest block that kCaseBlockMinBytes
// allows for.
template <typename T>
void CTypedResultVariable<T>::SaveToArchive(platform::ArchiveWriter& ar) const {
    SaveHeaderToArchive(ar);
    ar.writeInt32(static_cast<std::int32_t>(m_cases.size()));
    for (const auto& values : m_cases) {
        ar.writeInt32(static_cast<std::int32_t>(values.size()));
        for (const T& value : values) {
            ar.writeText(ValueToText(value));
        }
    }
}

template <typename T>
void CTypedResultVariable<T>::LoadFromArchive(platform::ArchiveReader& ar) {
    Header header = LoadHeaderFromArchive(ar);
    const int caseCount = detail::ReadArchiveCount(ar, kCaseBlockMinBytes, "case count of a result variable");
    Cases cases;
    cases.reserve(static_cast<std::size_t>(caseCount));
    for (int i = 0; i < caseCount; ++i) {
        const int valueCount = detail::ReadArchiveCount(ar, kValueMinBytes, "value count of a result case");
        std::vector<T> values;
        values.reserve(static_cast<std::size_t>(valueCount));
        for (int j = 0; j < valueCount; ++j) {
            values.push_back(TextToValue(ar.readText()));
        }
        cases.push_back(std::move(values));
    }
    // The whole record has been read at this point. The members change only from here on, so a
    // read that throws above leaves them untouched.
    SetHeader(std::move(header));
    // Appended to the cases already there: a variable with 1 case that loads a record of 2 ends up
    // with 3.
    for (auto& values : cases) {
        m_cases.push_back(std::move(values));
    }
}

template <typename T>
int CTypedResultVariable<T>::CopyFrom(const CTypedResultVariable<T>& other) {
    if (&other == this) {
        return GetCaseCount();
    }
    CopyHeaderFrom(other);
    m_cases = other.m_cases;
    return GetCaseCount();
}

// The present cases stay in front of the new ones; only the header is replaced.
template <typename T>
void CTypedResultVariable<T>::InitFromVariable(const CScalarVariable<T>& v) {
    InitHeaderFromVariable(v);
    for (const T& value : v.caseValues) {
        m_cases.push_back({value});
    }
}

template <typename T>
void CTypedResultVariable<T>::AddCase(const T& value) {
    // The braces make a list of one element, so AddCase(3) on an integer variable adds the case
    // {3} and not three zeros.
    m_cases.push_back({value});
}

// The case must exist already, from SetCaseCount or AddCase for instance; this method does not
// create it.
template <typename T>
void CTypedResultVariable<T>::AppendValue(int caseIndex, const T& value) {
    if (caseIndex < 0 || caseIndex >= GetCaseCount()) {
        return;
    }
    m_cases[caseIndex].push_back(value);
}

namespace {

// The value at (caseIndex, valueIndex) with both indexes held in range; T{}
// when there is none. Unconstrained, so that clang, which instantiates the
// constrained members below for the texts' class too, can compile them.
template <typename T>
T HeldValue(const std::vector<std::vector<T>>& cases, int caseIndex, int valueIndex) {
    // Without a case lastCase would be -1, and std::clamp is undefined when its upper bound lies
    // below the lower one. The test for empty values below has the same reason.
    if (cases.empty())
        return T{};
    const int lastCase = static_cast<int>(cases.size()) - 1;
    const auto& values = cases[static_cast<std::size_t>(std::clamp(caseIndex, 0, lastCase))];
    if (values.empty())
        return T{};
    const int last = static_cast<int>(values.size()) - 1;
    // With cases of 3, 0 and 2 values, the indexes (9, 9) are held at case 2 and value 1.
    return values[static_cast<std::size_t>(std::clamp(valueIndex, 0, last))];
}

}  // namespace

template <typename T>
T CTypedResultVariable<T>::GetValue(int caseIndex, int valueIndex) const requires(!std::is_same_v<T, std::string>) {
    return HeldValue(m_cases, caseIndex, valueIndex);
}

// Where GetValueTexts puts a dash, this gives a number: a short case repeats its last value, and
// an empty case gives zero, which is converted to display units like any other value.
template <typename T>
void CTypedResultVariable<T>::GetValueOverCases(int valueIndex, std::vector<T>& out,
                                                const CUnitSystems& units) const
    requires(!std::is_same_v<T, std::string>) {
    out.clear();
    out.reserve(m_cases.size());
    for (int i = 0; i < GetCaseCount(); ++i)
        out.push_back(ToDisplay(HeldValue(m_cases, i, valueIndex), units));
}

template <typename T>
void CTypedResultVariable<T>::GetCaseDisplayValues(int caseIndex, std::vector<double>& out,
                                                   const CUnitSystems& units) const
    requires(!std::is_same_v<T, std::string>) {
    // Cleared before the range check, so that an index that is no case does not leave old values
    // in out. The index is not held in range here as it is in GetValue.
    out.clear();
    if (caseIndex < 0 || caseIndex >= GetCaseCount())
        return;
    const auto& values = m_cases[static_cast<std::size_t>(caseIndex)];
    out.reserve(values.size());
    // Never reached for texts (the requires clause); the check keeps compilers
    // that instantiate every member of the explicit instantiation below
    // (clang 14) from converting a text to a number.
    if constexpr (!std::is_same_v<T, std::string>)
        for (const T& value : values)
            out.push_back(static_cast<double>(ToDisplay(value, units)));
}

// The header declares these three as extern templates, so other sources link to the code made
// here. A further value type needs its line in both places and its own branch wherever T is
// tested.
template class CTypedResultVariable<double>;
template class CTypedResultVariable<int>;
template class CTypedResultVariable<std::string>;

// Writes the value with six decimals and reads that text back, so 4e-7 becomes "0.000000" and then
// 0.
double CRealResultVariable::AsOlderArchivesHold(double value) {
    return TextToValue(platform::formatFixed(value, 6));
}

// The exponent form keeps significant digits instead of decimals, so 4e-7 survives here although
// the six-decimal text loses it.
double CRealResultVariable::AsSolverInputHolds(double value) {
    return TextToValue(platform::formatScientific(value));
}

// The empty name is only a placeholder, since CopyFrom replaces the header and the cases.
std::unique_ptr<CResultVariable> CRealResultVariable::Clone() const {
    auto copy = std::make_unique<CRealResultVariable>(std::string());
    copy->CopyFrom(*this);
    return copy;
}

std::unique_ptr<CResultVariable> CIntegerResultVariable::Clone() const {
    auto copy = std::make_unique<CIntegerResultVariable>(std::string());
    copy->CopyFrom(*this);
    return copy;
}

std::unique_ptr<CResultVariable> CStringResultVariable::Clone() const {
    auto copy = std::make_unique<CStringResultVariable>(std::string());
    copy->CopyFrom(*this);
    return copy;
}

// A kind number may come from stored data, so an unknown one gives null instead of an exception,
// and the caller has to test the result.
std::unique_ptr<CResultVariable> CreateResultVariable(int valueKind, std::string name) {
    switch (valueKind) {
        case kRealResult:
            return std::make_unique<CRealResultVariable>(std::move(name));
        case kIntegerResult:
            return std::make_unique<CIntegerResultVariable>(std::move(name));
        case kTextResult:
            return std::make_unique<CStringResultVariable>(std::move(name));
        default:
            return nullptr;
    }
}

// Keep the kinds in this switch the same as in the one above.
std::unique_ptr<CResultVariable> CreateResultVariable(int valueKind, std::string name, std::string description,
                                                      std::string label, bool plottable, int unitKind) {
    switch (valueKind) {
        case kRealResult:
            return std::make_unique<CRealResultVariable>(std::move(name), std::move(description), std::move(label),
                                                         plottable, unitKind);
        case kIntegerResult:
            return std::make_unique<CIntegerResultVariable>(std::move(name), std::move(description),
                                                            std::move(label), plottable, unitKind);
        case kTextResult:
            return std::make_unique<CStringResultVariable>(std::move(name), std::move(description),
                                                           std::move(label), plottable, unitKind);
        default:
            return nullptr;
    }
}

}  // namespace framework
