#pragma once

// Working-cycle documents of the oldest layout ("Version 2.15"): the whole
// study stored as copies of the cycle (copy 0 the base definition, copies 1
// to N the parametric cases), then the defined exchangers and compressors and
// one block for the expansion device and the accessories. The reader keeps
// every record as its fields by number, so that the conversion can name them
// as the layout does; nothing is converted before the whole file has been
// read. Temperatures are in degC, small lengths in mm, as the file has them.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "components/old_compressor_record.h"
#include "components/old_exchanger_record.h"

namespace platform {
class ArchiveReader;
}

namespace cycle {

// The text of every refusal of an old working-cycle file (CCalyxException,
// code 1).
inline constexpr const char* kLegacyCycleRefused = "The old versions of Working Cycle files cannot be loaded.";

// The last copy a file may hold: copies 0 to 19.
inline constexpr int kLegacyMaxLastCopy = 19;

// One record's fields by number (field n at index n - 1): int32, double,
// text, or a list of doubles (fixed loops and counted lists alike). A field
// that the file leaves out holds the zero of its kind.
class LegacyFields {
public:
    using Value = std::variant<std::int32_t, double, std::string, std::vector<double>>;

    std::int32_t Int(int field) const { return std::get<std::int32_t>(at(field)); }
    double Real(int field) const { return std::get<double>(at(field)); }
    const std::string& Text(int field) const { return std::get<std::string>(at(field)); }
    const std::vector<double>& Reals(int field) const { return std::get<std::vector<double>>(at(field)); }

    std::vector<Value> values;

private:
    const Value& at(int field) const { return values.at(static_cast<std::size_t>(field - 1)); }
};

// Exchanger records hold 152 fields, the compressor-and-inlet part of a copy
// 40, a pipe record 27, a compressor record 37 and the final block 44.
inline constexpr int kLegacyExchangerFields = 152;
inline constexpr int kLegacyCompressorPartItems = 40;
inline constexpr int kLegacyPipeFields = 27;
inline constexpr int kLegacyCompressorFields = 37;
inline constexpr int kLegacyFinalFields = 44;

struct LegacyCycleCopy {
    std::string refrigerant;  // old name
    LegacyFields condenser;
    LegacyFields evaporator;
    LegacyFields compressorPart;
    LegacyFields suctionPipe;
    LegacyFields dischargePipe;
    LegacyFields liquidPipe;
    std::int32_t valveInletOption = 0;
    double valveInletTemperatureC = 0.0;
    double valveInletSubcoolingK = 0.0;
};

struct LegacyNamedExchanger {
    std::string name;
    LegacyFields record;
};

struct LegacyCycleArchive {
    std::int32_t parametric = 0;
    std::int32_t lastCopy = 0;  // N: the number of parametric cases
    // Varied flags: c and e of the condenser and evaporator, p of the pipes,
    // q of the compressor and its inlet, r of the cycle.
    std::array<std::int32_t, 70> c{}, e{};
    std::array<std::int32_t, 30> p{};
    std::array<std::int32_t, 7> q{};
    std::array<std::int32_t, 5> r{};
    std::string evaporatorName, condenserName, compressorName;
    std::vector<LegacyCycleCopy> copies;  // 0 to lastCopy
    std::vector<LegacyNamedExchanger> exchangers;
    std::vector<LegacyFields> compressors;
    LegacyFields finalBlock;
};

// Reads what follows the "Version 2.15" marker. While reading, the two
// correlation names of an exchanger of model 2 take their newer names, a
// compressor type "Rotative" becomes "Rotary", and the compressor record's
// texts are cut to their fields (name and refrigerant 30 characters, fields
// 11 and 12 49, the type 31). A file that ends early, an N outside 0..19, or
// a count that is negative or larger than the bytes left can hold throws
// CCalyxException(kLegacyCycleRefused, 1) before anything large is allocated.
LegacyCycleArchive ReadLegacyCycleArchive(platform::ArchiveReader& ar);

// The exchanger record of the cycle files as the exchanger's old-record
// conversions take it (name set by the caller).
components::COldExchangerRecord ToOldExchangerRecord(const LegacyFields& fields);

// The compressor record of the cycle files as the compressor's old-record
// conversion takes it, its name included.
components::OldCompressorRecord ToOldCompressorRecord(const LegacyFields& fields);

}  // namespace cycle
