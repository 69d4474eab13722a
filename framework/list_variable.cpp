#include "framework/list_variable.h"

#include <cmath>
#include <optional>
#include <utility>

#include "framework/list_entry_lookup.h"
#include "framework/unit_systems.h"
#include "platform/archive.h"
#include "platform/c_numbers.h"

namespace framework {
namespace {

std::string displayText(double si, const CUnitSystems& units, int kind) {
    return platform::formatShownNumber(units.ToDisplay(si, kind), units.GetDecimals(kind));
}

}  // namespace

CRealArrayVariable::CRealArrayVariable(const RealListDefinition& definition)
    : CVariable(definition.key, definition.label, definition.unit,
                VariableFlags{.decimals = definition.flags.decimals,
                              .negative = definition.flags.negative,
                              .freeText = definition.flags.freeText}),
      values(definition.init) {}

void CRealArrayVariable::WriteToInput(std::FILE* out, bool /*withCases*/) const {
    std::string record = "'" + label + "'\n0\n";
    for (std::size_t i = 0; i < values.size(); ++i) {
        record += platform::formatScientific(values[i]);
        if (i + 1 < values.size())
            record += ",";
    }
    record += "\n";
    std::fwrite(record.data(), 1, record.size(), out);
}

void CRealArrayVariable::SetCaseValuesFromText(const std::vector<std::string>& texts, const CUnitSystems& units) {
    if (texts.empty())
        return;
    std::vector<double> converted;
    converted.reserve(texts.size());
    for (const std::string& text : texts) {
        const std::optional<double> shown = platform::readTypedValue(text).value;
        if (!shown)
            return;
        converted.push_back(units.FromDisplay(*shown, unitKind));
    }
    values = std::move(converted);
}

void CRealArrayVariable::CheckCaseValues(const std::vector<std::string>& texts, const CUnitSystems& /*units*/,
                                         std::vector<int>& codes, std::vector<std::string>& messages) const {
    codes.clear();
    messages.clear();
    for (const std::string& text : texts) {
        const bool read = platform::readTypedValue(text).value.has_value();
        codes.push_back(read ? kInRange : kAboveHardMaximum);
        messages.push_back(read ? std::string() : NotANumberMessage(text));
    }
}

void CRealArrayVariable::GetCaseValuesText(std::vector<std::string>& texts, const CUnitSystems& units) const {
    texts.clear();
    for (double v : values)
        texts.push_back(displayText(v, units, unitKind));
}

void CRealArrayVariable::SetCaseCount(int /*count*/) {}

void CRealArrayVariable::Store(platform::ArchiveWriter& ar) const {
    CVariable::Store(ar);
    ar.writeInt32(static_cast<std::int32_t>(values.size()));
    for (double v : values)
        ar.writeText(platform::formatFixed(v, 20));
}

void CRealArrayVariable::Load(platform::ArchiveReader& ar) {
    std::string loadedKey;
    bool loadedVaried = false;
    LoadBase(ar, loadedKey, loadedVaried);
    std::int32_t count = ar.readInt32();
    // Each entry takes at least its length byte.
    if (count > 0 && static_cast<std::size_t>(count) > ar.remaining())
        throw platform::ArchiveError("list entries", ar.offset(), static_cast<std::size_t>(count), ar.remaining());
    std::vector<double> loaded;
    for (std::int32_t i = 0; i < count; ++i)
        loaded.push_back(platform::parseDouble(ar.readText()));
    key = std::move(loadedKey);
    varied = loadedVaried;
    values = std::move(loaded);
}

void CRealArrayVariable::CopyFrom(const CRealArrayVariable& other) {
    values = other.values;
    CopyBase(other);
}

void CRealArrayVariable::GetValues(std::vector<double>& out) const { out = values; }

int CRealArrayVariable::SetValues(const std::vector<double>& v) {
    values = v;
    return 0;
}

int CRealArrayVariable::SetValuesFromDisplay(const std::vector<double>& shown, const CUnitSystems& units) {
    values.clear();
    for (double v : shown)
        values.push_back(units.FromDisplay(v, unitKind));
    return 0;
}

std::vector<std::string> CRealArrayVariable::GetValueTexts(const CUnitSystems& units) const {
    std::vector<std::string> texts;
    GetCaseValuesText(texts, units);
    return texts;
}

int CRealArrayVariable::FindDisplayValue(double shown, const CUnitSystems& units) const {
    return FindEntryByValue(values, units.FromDisplay(shown, unitKind), ListTolerance(units, unitKind));
}

CLimitedRealArrayVariable::CLimitedRealArrayVariable(const RealListDefinition& definition)
    : CRealArrayVariable(definition),
      hardMin(definition.limits.hardMin),
      hardMax(definition.limits.hardMax),
      softMin(definition.limits.SoftMin()),
      softMax(definition.limits.SoftMax()),
      minExclusive(definition.limits.minExclusive),
      maxExclusive(definition.limits.maxExclusive) {
    hasLimits = true;
}

void CLimitedRealArrayVariable::CheckCaseValues(const std::vector<std::string>& texts, const CUnitSystems& units,
                                                std::vector<int>& codes, std::vector<std::string>& messages) const {
    codes.clear();
    messages.clear();
    for (const std::string& text : texts) {
        const std::optional<double> shown = platform::readTypedValue(text).value;
        if (!shown) {
            codes.push_back(kAboveHardMaximum);
            messages.push_back(NotANumberMessage(text));
            continue;
        }
        std::string message;
        codes.push_back(CheckValue(*shown, units, &message));
        messages.push_back(std::move(message));
    }
}

int CLimitedRealArrayVariable::CheckValue(double shown, const CUnitSystems& units, std::string* message) const {
    const int decimals = units.GetDecimals(unitKind);
    auto limitText = [&](double limit) { return FormatLimit(limit, decimals); };
    return detail::CheckRange(shown, units.ToDisplay(hardMin, unitKind), units.ToDisplay(softMin, unitKind),
                              units.ToDisplay(softMax, unitKind), units.ToDisplay(hardMax, unitKind), minExclusive,
                              maxExclusive, label, units.GetUnitName(unitKind), limitText, *message);
}

}  // namespace framework
