#include "thermolink/property_tables.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "auxiliary/shared/unit_kinds.h"
#include "platform/atomic_file.h"
#include "platform/cp1252.h"
#include "platform/path_case.h"
#include "platform/working_file.h"

namespace thermolink {
namespace {

using auxiliary::kRealResult;
using auxiliary::kTextResult;
using auxiliary::kUnitDensity;
using auxiliary::kUnitDynamicViscosity;
using auxiliary::kUnitNone;
using auxiliary::kUnitPressure;
using auxiliary::kUnitSpecificEnthalpy;
using auxiliary::kUnitSpecificEntropy;
using auxiliary::kUnitTemperature;
using auxiliary::kUnitThermalConductivity;
using auxiliary::kUnitVelocity;

struct Column {
    std::string_view name;
    auxiliary::UnitKind unitKind;
};

constexpr std::string_view kRefrigerantColumn = "Refrigerant";

// Saturation columns after "Refrigerant"; the first three depend on the kind.
constexpr std::array<Column, 3> kSaturationTemperatureGiven{{
    {"Temperature", kUnitTemperature},
    {"Bubble Pressure", kUnitPressure},
    {"Dew Pressure", kUnitPressure},
}};
constexpr std::array<Column, 3> kSaturationPressureGiven{{
    {"Pressure", kUnitPressure},
    {"Bubble Temp.", kUnitTemperature},
    {"Dew Temp.", kUnitTemperature},
}};
constexpr std::array<Column, 17> kSaturationCommon{{
    {"Liquid density", kUnitDensity},
    {"Vapor density", kUnitDensity},
    {"Liquid enthalpy", kUnitSpecificEnthalpy},
    {"Vapor enthalpy", kUnitSpecificEnthalpy},
    {"Latent Heat", kUnitSpecificEnthalpy},
    {"Liquid entropy", kUnitSpecificEntropy},
    {"Vapor entropy", kUnitSpecificEntropy},
    {"Liquid Cv", kUnitSpecificEntropy},
    {"Vapor Cv", kUnitSpecificEntropy},
    {"Liquid Cp", kUnitSpecificEntropy},
    {"Vapor Cp", kUnitSpecificEntropy},
    {"Liquid sound speed", kUnitVelocity},
    {"Vapor sound speed", kUnitVelocity},
    {"Liquid viscosity", kUnitDynamicViscosity},
    {"Vapor viscosity", kUnitDynamicViscosity},
    {"Liquid thermal cond.", kUnitThermalConductivity},
    {"Vapor thermal cond.", kUnitThermalConductivity},
}};

constexpr std::array<Column, 10> kSinglePhaseTableColumns{{
    {"Temperature", kUnitTemperature},
    {"Pressure", kUnitPressure},
    {"Density", kUnitDensity},
    {"Enthalpy", kUnitSpecificEnthalpy},
    {"Entropy", kUnitSpecificEntropy},
    {"Cp", kUnitSpecificEntropy},
    {"Cv", kUnitSpecificEntropy},
    {"Sound speed", kUnitVelocity},
    {"Viscosity", kUnitDynamicViscosity},
    {"Thermal cond.", kUnitThermalConductivity},
}};

constexpr double kPaPerKPa = 1000.0;
constexpr double kJPerKJ = 1000.0;
constexpr double kMicro = 1000000.0;

void setText(char* text, std::string_view message) {
    auxiliary::fillField(std::span<char>(text, kErrorTextLength), message, true);
}

void fail(int& errorCode, char* text, int code, std::string_view message) {
    errorCode = code;
    setText(text, message);
}

// The name in the first 80 characters of `text`, up to a zero byte if one
// comes first (a zero byte would end the name early in the results file),
// without trailing blanks, blank-padded to 80.
auxiliary::Name80 fluidNameFrom(const char* text) {
    std::string_view name(text, 80);
    name = name.substr(0, name.find('\0'));
    return auxiliary::fixedText<80>(auxiliary::trimRight(name));
}

struct FluidLimits {
    double pmin_Pa = 0, pmax_Pa = 0, tmax_K = 0, tmin_K = 0;
};

FluidLimits fluidLimits(const FluidEngine& engine) {
    double pmin = 0, pmax = 0, tmax = 0, tmin = 0;
    engine.limits(&pmin, &pmax, &tmax, &tmin);
    return {pmin * kPaPerKPa, pmax * kPaPerKPa, tmax, tmin};
}

auxiliary::ResultsNode& addResultsNode(auxiliary::ResultsTree& tree) {
    return tree.AddChildNode(0, "Results", tree.Root());
}

template <std::size_t N>
void addColumns(auxiliary::ResultsTree& tree, auxiliary::ResultsNode& node, const std::array<Column, N>& columns) {
    for (const Column& column : columns) {
        tree.AddVariable(column.name, kRealResult, column.unitKind, 1, node);
    }
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Removes the files beside `kept` whose names differ from its name only in
// ASCII letter case; folders are left alone. False when one could not be
// removed (`staying`, with the system's reason in `ec`) or the folder could
// not be listed (`staying` the folder).
bool removeOtherSpellings(const std::filesystem::path& kept, std::filesystem::path& staying, std::error_code& ec) {
    const std::filesystem::path folder = kept.parent_path().empty() ? "." : kept.parent_path();
    const std::string keptName = kept.filename().string();
    std::vector<std::filesystem::path> others;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;  // a dangling link counts as a file
        if (name != keptName && equalIgnoringAsciiCase(name, keptName) && !it->is_directory(typeError)) {
            others.push_back(it->path());
        }
    }
    if (ec) {
        staying = folder;
        return false;
    }
    for (const std::filesystem::path& other : others) {
        if (!std::filesystem::remove(other, ec) && ec) {
            staying = other;
            return false;
        }
    }
    return true;
}

// "Error opening temporary file.", then the file and the system's reason:
// the file by its whole path when the text field holds it all, else by the
// path the failure gave (relative to the current folder). The text is of the
// code page, as every text the library returns: a character of the path
// that the code page lacks shows as "?".
std::string resultsFileFailure(const std::filesystem::path& file, int errorNumber) {
    const std::string head = "Error opening temporary file.\n";
    const std::string reason = ": " + std::generic_category().message(errorNumber);
    std::error_code error;
    const std::string whole =
        platform::utf8ToCp1252(std::filesystem::absolute(file, error).lexically_normal().string());
    if (!error && head.size() + whole.size() + reason.size() <= kErrorTextLength)
        return head + whole + reason;
    return head + platform::utf8ToCp1252(file.string()) + reason;
}

}  // namespace

std::int32_t seriesPointCount(double from, double to, double step) {
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step) || step <= 0.0 || to < from) {
        return 0;
    }
    const double steps = std::trunc((to - from) / step + 1e-9);
    if (!(steps + 1.0 <= static_cast<double>(kMaxSeriesPoints))) {
        return 0;
    }
    return static_cast<std::int32_t>(steps) + 1;
}

bool PropertyTables::Begin(int& errorCode, char* text) {
    errorCode = 0;
    m_tree = auxiliary::ResultsTree();
    m_tree.SetBaseName("ResProps");
    m_saturationPoint.fill(0.0);
    m_singlePhasePoint.fill(0.0);

    m_fluidName = fluidNameFrom(text);
    const auxiliary::FluidSetup::Result setup = m_fluidSetup.SetupRefrigerant(auxiliary::view(m_fluidName));
    if (!setup.ok()) {
        fail(errorCode, text, setup.errorNumber, auxiliary::trimRight(auxiliary::view(setup.errorText)));
        return false;
    }
    return true;
}

bool PropertyTables::WriteResults(int& errorCode, char* text) {
    // The host opens the file under another case ("RESPROPS.BIN"): replace a
    // file of that name in any case rather than leave a stale one beside the
    // new one.
    const std::string fileName = m_tree.FileName();
    const std::filesystem::path target = platform::resolvePathIgnoringCase(".", fileName).value_or(fileName);
    // A working file of the data folder: made anew, whoever made the last.
    try {
        platform::writeWorkingFile(target, m_tree.Encode());
    } catch (const platform::FileError& failure) {
        fail(errorCode, text, kResultsFileNotWritten, resultsFileFailure(failure.file(), failure.errorNumber()));
        return false;
    }
    // A host that spells the name differently takes the entry of exactly its
    // spelling when there is one, so other spellings must not survive with an
    // older table.
    std::filesystem::path staying;
    std::error_code error;
    if (!removeOtherSpellings(target, staying, error)) {
        fail(errorCode, text, kResultsFileNotWritten, resultsFileFailure(staying, error.value()));
        return false;
    }
    return true;
}

void PropertyTables::SaturationTable(int kind, double from, double to, double step, int& errorCode, char* text) {
    if (!Begin(errorCode, text))
        return;
    std::fill_n(text, kErrorTextLength, ' ');
    if (from > to)
        std::swap(from, to);

    const FluidLimits limits = fluidLimits(m_engine);
    const bool temperatureSeries = kind == kTemperatureGiven;
    if (temperatureSeries) {
        if (from < limits.tmin_K) {
            return fail(errorCode, text, kBelowMinimumTemperature,
                        "The saturation temperature is lower than of the minimum temperature "
                        "allowed.");
        }
        if (to > limits.tmax_K) {
            return fail(errorCode, text, kAboveMaximumTemperature,
                        "The saturation temperature is higher than of the maximum temperature "
                        "allowed.");
        }
    } else {
        if (from < limits.pmin_Pa) {
            return fail(errorCode, text, kBelowMinimumPressure,
                        "The saturation pressure is lower than of the minimum pressure allowed.");
        }
        if (to > limits.pmax_Pa) {
            return fail(errorCode, text, kAboveMaximumPressure,
                        "The saturation pressure is higher than of the maximum pressure allowed.");
        }
    }
    const std::int32_t points = seriesPointCount(from, to, step);
    if (points == 0) {
        return fail(errorCode, text, kSeriesNotValid, "The range or the step of the series is not valid.");
    }

    auxiliary::ResultsNode* node = nullptr;
    for (std::int32_t i = 1; i <= points; ++i) {
        double value = (i - 1) * step + from;
        if (!temperatureSeries)
            value /= kPaPerKPa;
        saturationPoint(m_engine, value, kind, m_saturationPoint, errorCode, text);
        // A negative code is a fluid-library warning: the point is kept.
        if (errorCode > 0)
            return;

        SaturationValues v = m_saturationPoint;
        for (std::size_t k = 5; k <= 13; ++k)
            v[k] *= kJPerKJ;
        v[16] /= kMicro;
        v[17] /= kMicro;

        if (node == nullptr) {
            node = &addResultsNode(m_tree);
            m_tree.AddVariable(kRefrigerantColumn, kTextResult, kUnitNone, 0, *node);
            addColumns(m_tree, *node, temperatureSeries ? kSaturationTemperatureGiven : kSaturationPressureGiven);
            addColumns(m_tree, *node, kSaturationCommon);
        }

        std::int32_t position = 1;
        m_tree.AppendVariableValue(position, 0.0, 0, auxiliary::view(m_fluidName), *node);
        if (temperatureSeries) {
            m_tree.AppendVariableValue(position, v[0] + kCelsiusOffset_K, 0, {}, *node);
            m_tree.AppendVariableValue(position, v[1] * kPaPerKPa, 0, {}, *node);
            m_tree.AppendVariableValue(position, v[2] * kPaPerKPa, 0, {}, *node);
        } else {
            m_tree.AppendVariableValue(position, v[0] * kPaPerKPa, 0, {}, *node);
            m_tree.AppendVariableValue(position, v[1] + kCelsiusOffset_K, 0, {}, *node);
            m_tree.AppendVariableValue(position, v[2] + kCelsiusOffset_K, 0, {}, *node);
        }
        for (std::size_t k = 3; k < kSaturationValueCount; ++k) {
            m_tree.AppendVariableValue(position, v[k], 0, {}, *node);
        }
    }
    WriteResults(errorCode, text);
}

void PropertyTables::SinglePhaseTable(double pressure_Pa, double from, double to, double step, int& errorCode,
                                      char* text) {
    if (!Begin(errorCode, text))
        return;
    if (from > to)
        std::swap(from, to);
    std::fill_n(text, kErrorTextLength, ' ');

    const FluidLimits limits = fluidLimits(m_engine);
    if (pressure_Pa < limits.pmin_Pa) {
        return fail(errorCode, text, kBelowMinimumPressure,
                    "The pressure is lower than of the minimum pressure allowed.");
    }
    if (pressure_Pa > limits.pmax_Pa) {
        return fail(errorCode, text, kAboveMaximumPressure,
                    "The pressure is higher than of the maximum pressure allowed.");
    }
    if (from < limits.tmin_K) {
        return fail(errorCode, text, kBelowMinimumTemperature,
                    "The temperature is lower than of the minimum temperature allowed.");
    }
    if (to > limits.tmax_K) {
        return fail(errorCode, text, kAboveMaximumTemperature,
                    "The temperature is higher than of the maximum temperature allowed.");
    }
    const std::int32_t points = seriesPointCount(from, to, step);
    if (points == 0 || !std::isfinite(pressure_Pa)) {
        return fail(errorCode, text, kSeriesNotValid, "The range or the step of the series is not valid.");
    }

    const double pressure_kPa = pressure_Pa / kPaPerKPa;
    auxiliary::ResultsNode* node = nullptr;
    for (std::int32_t i = 1; i <= points; ++i) {
        const double temperature = (i - 1) * step + from;
        singlePhasePoint(m_engine, temperature, pressure_kPa, m_singlePhasePoint, errorCode, text);
        if (errorCode != 0)
            return;

        SinglePhaseValues v = m_singlePhasePoint;
        for (std::size_t k = 3; k <= 6; ++k)
            v[k] *= kJPerKJ;
        v[8] /= kMicro;

        if (node == nullptr) {
            node = &addResultsNode(m_tree);
            m_tree.AddVariable(kRefrigerantColumn, kTextResult, kUnitNone, 0, *node);
            addColumns(m_tree, *node, kSinglePhaseTableColumns);
        }

        std::int32_t position = 1;
        m_tree.AppendVariableValue(position, 0.0, 0, auxiliary::view(m_fluidName), *node);
        m_tree.AppendVariableValue(position, v[0] + kCelsiusOffset_K, 0, {}, *node);
        m_tree.AppendVariableValue(position, v[1] * kPaPerKPa, 0, {}, *node);
        for (std::size_t k = 2; k < kSinglePhaseValueCount; ++k) {
            m_tree.AppendVariableValue(position, v[k], 0, {}, *node);
        }
    }
    WriteResults(errorCode, text);
}

}  // namespace thermolink
