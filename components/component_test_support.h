#pragma once

// Shared checks of the component tests: a component's variables against a
// table transcribed from its definition, its record against bytes built
// independently, its archive behaviour on good, old and cut records, and its
// section of the engine's input text.

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/calyx_exception.h"
#include "framework/component.h"
#include "framework/record_bytes.h"
#include "framework/unit_systems.h"
#include "platform/archive.h"
#include "platform/c_numbers.h"

namespace components::testing {

inline constexpr double kLowest = std::numeric_limits<double>::lowest();
inline constexpr double kLargest = std::numeric_limits<double>::max();
inline constexpr double kSmallestPositive = std::numeric_limits<double>::min();

enum class Kind { Real, LimitedReal, Integer, LimitedInteger, Text };

struct Limits {
    double hardMin = kLowest;
    double softMin = kLowest;
    double softMax = kLargest;
    double hardMax = kLargest;
    bool minExclusive = false;
    bool maxExclusive = false;
};

// Hard range equal to soft range; "(" and ")" mark exclusive bounds.
inline Limits Closed(double min, double max) { return {min, min, max, max, false, false}; }
inline Limits Exclusive(double min, double max, bool minExclusive, bool maxExclusive) {
    return {min, min, max, max, minExclusive, maxExclusive};
}

// One variable as its definition gives it. flags: P parametric, H hidden from
// studies, D decimals, N negative, F free text.
struct VariableRow {
    Kind kind;
    std::string key;
    std::string label;
    int unit;
    double init;       // reals and integers
    std::string text;  // text variables
    Limits limits;     // limited kinds
    std::string flags;
};

inline bool HasFlag(const VariableRow& row, char flag) { return row.flags.find(flag) != std::string::npos; }

inline bool IsReal(Kind k) { return k == Kind::Real || k == Kind::LimitedReal; }
inline bool IsInteger(Kind k) { return k == Kind::Integer || k == Kind::LimitedInteger; }

template <typename Limited, typename T>
void ExpectLimits(const framework::CVariable* variable, const VariableRow& row) {
    const auto* limited = dynamic_cast<const Limited*>(variable);
    const bool wantLimited = row.kind == Kind::LimitedReal || row.kind == Kind::LimitedInteger;
    ASSERT_EQ(limited != nullptr, wantLimited) << "class (plain or limited)";
    EXPECT_EQ(variable->hasLimits, wantLimited);
    if (limited == nullptr)
        return;
    EXPECT_EQ(limited->hardMin, static_cast<T>(row.limits.hardMin)) << "hard minimum";
    EXPECT_EQ(limited->softMin, static_cast<T>(row.limits.softMin)) << "soft minimum";
    EXPECT_EQ(limited->softMax, static_cast<T>(row.limits.softMax)) << "soft maximum";
    EXPECT_EQ(limited->hardMax, static_cast<T>(row.limits.hardMax)) << "hard maximum";
    EXPECT_EQ(limited->minExclusive, row.limits.minExclusive);
    EXPECT_EQ(limited->maxExclusive, row.limits.maxExclusive);
}

// Every variable of the three sets is one row of the table, and the other
// way round; each has the row's class, label, unit kind, default, limits and
// flags, and no case values.
inline void ExpectDefinitions(const framework::CComponent& c, const std::vector<VariableRow>& rows) {
    std::size_t reals = 0, integers = 0, texts = 0;
    for (const VariableRow& row : rows) {
        SCOPED_TRACE(row.key);
        const framework::CVariable* variable = nullptr;
        if (IsReal(row.kind)) {
            ++reals;
            const auto* v = c.FindRealVariable(row.key);
            ASSERT_NE(v, nullptr) << "real variable";
            EXPECT_EQ(v->value, row.init);
            EXPECT_EQ(v->defaultValue, row.init);
            EXPECT_TRUE(v->caseValues.empty());
            ExpectLimits<framework::CLimitedRealVariable, double>(v, row);
            variable = v;
        } else if (IsInteger(row.kind)) {
            ++integers;
            const auto* v = c.FindIntegerVariable(row.key);
            ASSERT_NE(v, nullptr) << "integer variable";
            EXPECT_EQ(v->value, static_cast<int>(row.init));
            EXPECT_EQ(v->defaultValue, static_cast<int>(row.init));
            EXPECT_TRUE(v->caseValues.empty());
            ExpectLimits<framework::CLimitedIntegerVariable, int>(v, row);
            variable = v;
        } else {
            ++texts;
            const auto* v = c.FindStringVariable(row.key);
            ASSERT_NE(v, nullptr) << "text variable";
            EXPECT_EQ(v->value, row.text);
            EXPECT_EQ(v->defaultValue, row.text);
            EXPECT_TRUE(v->caseValues.empty());
            EXPECT_EQ(dynamic_cast<const framework::CLimitedStringVariable*>(v), nullptr);
            EXPECT_FALSE(v->hasLimits);
            variable = v;
        }
        EXPECT_EQ(variable->label, row.label);
        EXPECT_EQ(variable->unitKind, row.unit);
        EXPECT_EQ(variable->parametric, HasFlag(row, 'P'));
        EXPECT_FALSE(variable->varied);
        EXPECT_EQ(variable->hiddenFromStudies, HasFlag(row, 'H'));
        EXPECT_EQ(variable->allowDecimals, HasFlag(row, 'D'));
        EXPECT_EQ(variable->allowNegative, HasFlag(row, 'N'));
        EXPECT_EQ(variable->freeText, HasFlag(row, 'F'));
    }
    EXPECT_EQ(c.realVariables.size(), reals);
    EXPECT_EQ(c.integerVariables.size(), integers);
    EXPECT_EQ(c.stringVariables.size(), texts);
}

inline std::string Saved(const framework::CComponent& c) {
    platform::ArchiveWriter writer;
    c.SaveToArchive(writer);
    return writer.take();
}

// Loads into `target` the record `source` saves, as opening a file that
// holds it does.
inline void LoadSaved(framework::CComponent& target, const framework::CComponent& source) {
    const std::string record = Saved(source);
    platform::ArchiveReader reader(record);
    target.LoadFromArchive(reader);
}

// The record of a new component with these variables, built byte by byte:
// name, version, then per kind the count and the records in key order (key,
// varied byte, unit kind, value text, no case values).
inline std::string ExpectedRecord(const std::string& name, const std::vector<VariableRow>& rows) {
    framework::testing::RecordBytes bytes;
    bytes.text(name).text("3.03");
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<VariableRow> group;
        for (const VariableRow& row : rows) {
            const int kind = IsReal(row.kind) ? 0 : IsInteger(row.kind) ? 1 : 2;
            if (kind == pass)
                group.push_back(row);
        }
        std::sort(group.begin(), group.end(), [](const VariableRow& a, const VariableRow& b) {
            return a.key < b.key;  // std::string compares bytes as unsigned
        });
        bytes.int32(static_cast<std::int32_t>(group.size()));
        for (const VariableRow& row : group) {
            std::string value = IsReal(row.kind)      ? platform::formatFixed(row.init, 20)
                                : IsInteger(row.kind) ? platform::formatInteger(static_cast<long long>(row.init))
                                                      : row.text;
            bytes.text(row.key).byte(0).int32(row.unit).text(value).int32(0);
        }
    }
    return bytes.str();
}

// Gives every variable a value other than its default and varies the first
// parametric real with two case values.
inline void ChangeEveryValue(framework::CComponent& c) {
    bool variedOne = false;
    for (auto* v : c.realVariables) {
        v->value = v->value * 2.0 + 1.25;
        if (v->parametric && !variedOne) {
            v->varied = true;
            v->caseValues = {1.5, 2.5};
            variedOne = true;
        }
    }
    for (auto* v : c.integerVariables)
        v->value += 3;
    for (auto* v : c.stringVariables)
        v->value += " changed";
}

// The record of a new component is the expected byte sequence; a changed
// component survives a save and load into a new one; an old record gives the
// base's exception and a cut record an archive error, and neither changes the
// component that was loading.
template <typename Component>
void ExpectArchiveBehaviour(const std::string& name, const std::vector<VariableRow>& rows) {
    Component fresh(name);
    EXPECT_EQ(Saved(fresh), ExpectedRecord(name, rows)) << "record of a new component";

    Component source(name);
    source.SetName(name + " copy");
    ChangeEveryValue(source);
    const std::string record = Saved(source);
    Component loaded(name);
    platform::ArchiveReader reader(record);
    loaded.LoadFromArchive(reader);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(loaded.GetName(), name + " copy");
    EXPECT_EQ(Saved(loaded), record) << "round trip";

    Component target(name);
    const std::string before = Saved(target);
    {
        const std::string old = framework::testing::RecordBytes().text("Version 2.15").int32(0).str();
        platform::ArchiveReader oldReader(old);
        try {
            target.LoadFromArchive(oldReader);
            ADD_FAILURE() << "an old record was accepted";
        } catch (const framework::CCalyxException& e) {
            EXPECT_EQ(e.GetMessage(), "The old version of this component cannot be loaded.");
            EXPECT_EQ(e.GetCode(), 1);
        }
        EXPECT_EQ(Saved(target), before) << "after an old record";
        EXPECT_EQ(target.GetVersion(), "3.03");
    }
    for (std::size_t length = 0; length < record.size(); ++length) {
        const std::string cut = record.substr(0, length);
        platform::ArchiveReader cutReader(cut);
        EXPECT_THROW(target.LoadFromArchive(cutReader), platform::ArchiveError) << "cut at " << length;
        if (Saved(target) != before) {
            ADD_FAILURE() << "a record cut at " << length << " changed the component";
            break;
        }
    }
}

// A value offered to a variable's range check and the code it must give.
struct RangeCase {
    std::string key;
    bool integer;
    double value;  // SI
    int code;
};

inline void ExpectRangeChecks(const framework::CComponent& c, const std::vector<RangeCase>& cases) {
    framework::CUnitSystems units;  // SI shown as SI
    for (const RangeCase& rc : cases) {
        SCOPED_TRACE(rc.key + " = " + platform::formatRoundTrip(rc.value));
        std::string message;
        if (rc.integer) {
            const auto* v = c.FindIntegerVariable(rc.key);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->CheckValue(static_cast<int>(rc.value), units, message), rc.code);
        } else {
            const auto* v = c.FindRealVariable(rc.key);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->CheckValue(rc.value, units, message), rc.code);
        }
    }
}

// The component's section of the engine's input text.
inline std::string ModelInput(const framework::CComponent& c, bool withCases) {
    std::FILE* file = std::tmpfile();
    if (file == nullptr)
        return "<no temporary file>";
    c.WriteModelInput(file, withCases);
    std::string text;
    std::rewind(file);
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    std::fclose(file);
    return text;
}

// A variable's record in the input text with its value ("0" and the value).
inline std::string Record(const std::string& label, const std::string& value) {
    return "'" + label + "'\n0\n" + value + "\n";
}
// A varied variable's record with its case values.
inline std::string CaseRecord(const std::string& label, const std::string& values) {
    return "'" + label + "'\n1\n" + values + "\n";
}

}  // namespace components::testing
