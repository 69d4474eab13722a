#pragma once

// The two table exports of the property library as the property studies call
// them: `saturado` (saturation properties over a temperature or pressure
// series) and `monofasicopt` (single-phase properties over a temperature
// series at one pressure). A successful call writes "ResProps.bin" in the
// current folder.

#include <array>
#include <optional>
#include <string>

namespace fluids {

// The outcome of one call: the library's error code (0 done) and the text it
// returned, up to its first zero byte.
struct TableCallResult {
    int code = 0;
    std::string text;
};

class PropertyTables {
public:
    virtual ~PropertyTables() = default;
    // kind 1: temperatures in K; any other kind: pressures in Pa. nullopt when
    // the library cannot be loaded or lacks the export.
    virtual std::optional<TableCallResult> Saturado(int kind, double from, double to, double step,
                                                    const std::string& refrigerant) = 0;
    // pressure in Pa, temperatures in K.
    virtual std::optional<TableCallResult> Monofasicopt(double pressure, double from, double to, double step,
                                                        const std::string& refrigerant) = 0;
};

// The library file "libthermolink.so" of the current folder, loaded by
// absolute path for each call and freed before the call returns. The call
// runs on the caller's thread and blocks it until the table is written.
class ThermolinkTables : public PropertyTables {
public:
    std::optional<TableCallResult> Saturado(int kind, double from, double to, double step,
                                            const std::string& refrigerant) override;
    std::optional<TableCallResult> Monofasicopt(double pressure, double from, double to, double step,
                                                const std::string& refrigerant) override;
};

// The text argument of the table exports: the name blank-padded to 80
// characters (a longer name is cut to 80), then zero bytes to 256.
using NameBuffer = std::array<char, 256>;
NameBuffer MakeNameBuffer(const std::string& name);
// The buffer's text up to its first zero byte (the whole buffer without one).
std::string ReturnedText(const NameBuffer& buffer);

}  // namespace fluids
