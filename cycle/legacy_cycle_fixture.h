#pragma once

// Builds working-cycle files of the oldest layout for the tests from a short
// description: header, flags, names, copies, the exchanger and compressor
// lists and the final block. Each record is written field by field from its
// own transcription of the layout (which fields are int32, text or lists),
// independently of the reader; a field the description leaves out is written
// as the zero of its kind (a counted list with count 0).

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "framework/record_bytes.h"

namespace cycle::testing {

// A counted list's count without its values (for damaged files).
struct CountOnly {
    std::int32_t count;
};

using FieldValue = std::variant<std::int32_t, double, std::string, std::vector<double>, CountOnly>;
using FieldValues = std::map<int, FieldValue>;

struct LegacyCopyOutline {
    std::string refrigerant = "R22";
    FieldValues condenser, evaporator, compressorPart, suctionPipe, dischargePipe, liquidPipe;
    std::int32_t valveInletOption = 0;
    double valveInletTemperatureC = 0.0;
    double valveInletSubcoolingK = 0.0;
};

struct LegacyFileOutline {
    std::int32_t parametric = 0;
    // N as written; without it, the number of copies less one.
    std::optional<std::int32_t> lastCopy;
    // Flags set to 1, by name: "c0".."c69", "e0".."e69", "p0".."p29",
    // "q0".."q6", "r0".."r4".
    std::set<std::string> flags;
    std::string evaporatorName, condenserName, compressorName;
    std::vector<LegacyCopyOutline> copies = std::vector<LegacyCopyOutline>(1);
    std::vector<std::pair<std::string, FieldValues>> exchangers;
    std::vector<FieldValues> compressors;
    // Counts as written, whatever the lists hold.
    std::optional<std::int32_t> exchangerCount, compressorCount;
    FieldValues finalBlock;
};

// A compressor record that the compressor's conversion accepts: constant
// efficiencies of 75 % and 90 % (fields 16 and 15).
inline FieldValues CompressorFields(const std::string& name) {
    return {{2, name}, {15, std::vector<double>{90.0}}, {16, std::vector<double>{75.0}}};
}

namespace detail {

// Kinds of fields, by number, as the file's tables give them; a field in
// none of the sets is a double.
struct Kinds {
    std::set<int> ints, texts, counted;
    std::map<int, int> lists;  // field -> number of doubles
    int count;
};

inline std::set<int> Range(std::initializer_list<std::pair<int, int>> spans) {
    std::set<int> out;
    for (const auto& [from, to] : spans)
        for (int f = from; f <= to; ++f)
            out.insert(f);
    return out;
}

inline const Kinds& ExchangerKinds() {
    static const Kinds k{Range({{1, 1},
                                {4, 4},
                                {7, 7},
                                {10, 11},
                                {18, 19},
                                {31, 43},
                                {45, 45},
                                {50, 50},
                                {55, 56},
                                {68, 68},
                                {72, 72},
                                {76, 77},
                                {90, 90},
                                {93, 94},
                                {101, 105},
                                {107, 108},
                                {110, 110},
                                {116, 126},
                                {149, 152}}),
                         Range({{3, 3}, {5, 5}, {22, 30}, {100, 100}, {111, 112}}),
                         {},
                         {{95, 60}},
                         152};
    return k;
}

inline const Kinds& CompressorPartKinds() {
    static const Kinds k{
        Range({{1, 2}, {5, 5}, {10, 10}, {13, 13}, {15, 15}, {17, 17}, {21, 22}, {28, 29}, {38, 38}}),
        Range({{14, 14}, {20, 20}, {37, 37}, {39, 39}}),
        {},
        {{16, 40}, {18, 20}, {19, 10}, {23, 4}, {24, 20}, {25, 10}},
        40};
    return k;
}

inline const Kinds& PipeKinds() {
    static const Kinds k{Range({{1, 1}, {12, 12}, {18, 23}}), Range({{2, 3}, {8, 9}}), {}, {}, 27};
    return k;
}

inline const Kinds& CompressorKinds() {
    static const Kinds k{Range({{1, 1}, {7, 7}, {17, 17}, {20, 20}, {22, 22}, {25, 28}, {30, 30}, {35, 35}}),
                         Range({{2, 2}, {11, 12}, {21, 21}, {36, 36}}),
                         Range({{13, 16}}),
                         {{29, 40}},
                         37};
    return k;
}

inline const Kinds& FinalKinds() {
    static const Kinds k{Range({{1, 2}, {4, 4}, {9, 10}, {14, 17}, {27, 29}, {32, 32}, {37, 37}, {43, 44}}),
                         Range({{21, 21}, {39, 39}}),
                         {},
                         {},
                         44};
    return k;
}

inline void Real(framework::testing::RecordBytes& b, double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    b.int32(static_cast<std::int32_t>(bits & 0xffffffffu)).int32(static_cast<std::int32_t>(bits >> 32));
}

inline void Field(framework::testing::RecordBytes& b, const Kinds& kinds, int field, const FieldValue* given) {
    if (kinds.ints.count(field) != 0) {
        b.int32(given ? std::get<std::int32_t>(*given) : 0);
    } else if (kinds.texts.count(field) != 0) {
        b.text(given ? std::get<std::string>(*given) : std::string());
    } else if (kinds.counted.count(field) != 0) {
        if (given != nullptr && std::holds_alternative<CountOnly>(*given)) {
            b.int32(std::get<CountOnly>(*given).count);
            return;
        }
        const std::vector<double> values = given ? std::get<std::vector<double>>(*given) : std::vector<double>();
        b.int32(static_cast<std::int32_t>(values.size()));
        for (double v : values)
            Real(b, v);
    } else if (auto list = kinds.lists.find(field); list != kinds.lists.end()) {
        std::vector<double> values = given ? std::get<std::vector<double>>(*given) : std::vector<double>();
        values.resize(static_cast<std::size_t>(list->second));
        for (double v : values)
            Real(b, v);
    } else {
        Real(b, given ? std::get<double>(*given) : 0.0);
    }
}

// Fields 1..count, or only those `present` admits.
template <typename Present>
void Record(framework::testing::RecordBytes& b, const Kinds& kinds, const FieldValues& values, Present present) {
    for (int field = 1; field <= kinds.count; ++field) {
        if (!present(field))
            continue;
        const auto it = values.find(field);
        Field(b, kinds, field, it == values.end() ? nullptr : &it->second);
    }
}

inline void Record(framework::testing::RecordBytes& b, const Kinds& kinds, const FieldValues& values) {
    Record(b, kinds, values, [](int) { return true; });
}

inline std::int32_t Flag(const LegacyFileOutline& outline, char group, int index) {
    return outline.flags.count(group + std::to_string(index)) != 0 ? 1 : 0;
}

}  // namespace detail

// The bytes that follow the "Version 2.15" marker.
inline std::string LegacyCycleBody(const LegacyFileOutline& outline) {
    using detail::Flag;
    framework::testing::RecordBytes b;
    b.int32(outline.parametric);
    b.int32(outline.lastCopy.value_or(static_cast<std::int32_t>(outline.copies.size()) - 1));
    for (int i = 0; i < 160; ++i)
        b.int32(0);
    for (int i = 0; i < 70; ++i)
        b.int32(Flag(outline, 'c', i)).int32(Flag(outline, 'e', i));
    for (int i = 0; i < 30; ++i)
        b.int32(Flag(outline, 'p', i));
    for (int i = 0; i < 7; ++i)
        b.int32(Flag(outline, 'q', i));
    for (int i = 0; i < 5; ++i)
        b.int32(Flag(outline, 'r', i));
    for (int i = 0; i < 12 + 19; ++i)
        b.int32(0);
    b.text(outline.evaporatorName).text(outline.condenserName).text(outline.compressorName);
    for (const LegacyCopyOutline& copy : outline.copies) {
        b.text(copy.refrigerant);
        detail::Record(b, detail::ExchangerKinds(), copy.condenser);
        detail::Record(b, detail::ExchangerKinds(), copy.evaporator);
        detail::Record(b, detail::CompressorPartKinds(), copy.compressorPart);
        detail::Record(b, detail::PipeKinds(), copy.suctionPipe);
        detail::Record(b, detail::PipeKinds(), copy.dischargePipe);
        detail::Record(b, detail::PipeKinds(), copy.liquidPipe);
        b.int32(copy.valveInletOption);
        detail::Real(b, copy.valveInletTemperatureC);
        detail::Real(b, copy.valveInletSubcoolingK);
    }
    b.int32(outline.exchangerCount.value_or(static_cast<std::int32_t>(outline.exchangers.size())));
    for (const auto& [name, fields] : outline.exchangers) {
        b.text(name);
        detail::Record(b, detail::ExchangerKinds(), fields);
    }
    b.int32(outline.compressorCount.value_or(static_cast<std::int32_t>(outline.compressors.size())));
    for (const FieldValues& fields : outline.compressors)
        detail::Record(b, detail::CompressorKinds(), fields);
    const auto device = outline.finalBlock.find(1);
    const std::int32_t expansion = device == outline.finalBlock.end() ? 0 : std::get<std::int32_t>(device->second);
    detail::Record(b, detail::FinalKinds(), outline.finalBlock, [expansion](int field) {
        if (field == 3)
            return expansion == 0;
        if (field >= 4 && field <= 11)
            return expansion == 1;
        if (field >= 12 && field <= 14)
            return expansion == 2;
        return true;
    });
    return b.str();
}

// A whole file: the marker, then the body.
inline std::string LegacyCycleFile(const LegacyFileOutline& outline) {
    return framework::testing::RecordBytes().text("Version 2.15").str() + LegacyCycleBody(outline);
}

}  // namespace cycle::testing
