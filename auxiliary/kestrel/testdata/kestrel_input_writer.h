// Writes solver input files the way the main program does: a six-line head,
// then three lines per item (quoted label, flag, value or per-case values),
// CR LF line ends, reals in "%E" form with a three-digit exponent.
#pragma once

#include <charconv>
#include <map>
#include <string>
#include <vector>

namespace auxiliary::testing {

// 323.15 -> "3.231500E+002", whatever the process locale.
inline std::string formatE(double value) {
    char buffer[64];
    // Six decimals and at least two exponent digits: 323.15 becomes "3.231500e+02". No terminating
    // zero is written, so the end comes from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
    std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const char sign = text[e + 1];
    std::string exponent = text.substr(e + 2);
    // Brings "02" to "002"; an exponent that already has three digits stays as it is.
    while (exponent.size() < 3)
        exponent.insert(exponent.begin(), '0');
    return mantissa + "E" + sign + exponent;
}

inline std::string quote(const std::string& text) { return "'" + text + "'"; }

// The defaults describe a complete mode 0 cycle with one case, so a test sets only the fields it
// is about. Fields that belong to another mode are ignored when writing.
struct TestCycle {
    std::string refrigerant = "R134a";
    double condensingTemperature = 313.15;
    double condenserDrop = 0.0;
    double evaporatingTemperature = 263.15;
    double evaporatorDrop = 0.0;
    // In each option and value pair, option 0 makes the value a fixed temperature; otherwise it is
    // a superheat, or a subcooling for the valve. The writer changes only the label, not the
    // number.
    int inletOption = 1;
    double inletValue = 0.0;
    int outletOption = 1;
    double outletValue = 5.0;
    int valveOption = 1;
    double valveValue = 3.0;
    int mode = 0;
    double capacity = 10000.0;   // modes 0 and 1
    double sweptVolume = 0.004;  // mode 2
    double volumetricEfficiency = 0.9;
    double compressorEfficiency = 0.7;
    double catalogueSweptVolume = 0.002;  // mode 3
    std::string ratingRefrigerant = "R134a";
    double ratingEvaporating = 263.15;
    double ratingCondensing = 313.15;
    double ratingSubcooling = 3.0;
    double ratingSuperheat = 5.0;
    double ratingCapacity = 3000.0;
    double ratingPower = 1000.0;
    double heatLosses = 0.0;

    // Goes into the file head only; the number of values written for a varied item comes from its
    // perCase list, so the two can be made to disagree.
    int cases = 1;
    // Item number in file order (1 = refrigerant) -> the per-case value texts.
    std::map<int, std::vector<std::string>> perCase;
    // Stops writing after this many items (0: all).
    int truncateAfterItems = 0;
};

// First collects all items as label and value text in file order, then writes the head and the
// items. Collecting first gives each item the position that perCase and truncateAfterItems refer
// to.
inline std::string writeKestrelInput(const TestCycle& c) {
    std::vector<std::pair<std::string, std::string>> items;  // label, value text
    const auto real = [&](const char* label, double v) { items.emplace_back(label, formatE(v)); };
    const auto integer = [&](const char* label, int v) { items.emplace_back(label, std::to_string(v)); };
    const auto text = [&](const char* label, const std::string& v) { items.emplace_back(label, quote(v)); };
    text("Refrigerant", c.refrigerant);
    real("Condensation Temperature", c.condensingTemperature);
    real("Condensation Pressure Drop", c.condenserDrop);
    real("Evaporation Temperature", c.evaporatingTemperature);
    real("Evaporation Pressure Drop", c.evaporatorDrop);
    integer("Compressor Inlet Radio", c.inletOption);
    real(c.inletOption == 0 ? "Compressor Inlet Fixed Temperature" : "Compressor Inlet Additional Superheat",
         c.inletValue);
    integer("evaporator Outlet Radio", c.outletOption);
    real(c.outletOption == 0 ? "Evaporator Outlet Fixed Temperature" : "Evaporator Outlet Fixed Superheat",
         c.outletValue);
    integer("Expansion Valve Radio", c.valveOption);
    real(c.valveOption == 0 ? "Expansion Valve Fixed Temperature" : "Expansion Valve SubCooling", c.valveValue);
    // Always item 12. What follows depends on the mode, so the same item number means different
    // inputs in different modes.
    integer("Compressor Deffinition", c.mode);
    switch (c.mode) {
        case 0:
        case 1:
        case 2:
            if (c.mode == 2)
                real("Swept Volume", c.sweptVolume);
            else
                real(c.mode == 0 ? "Cooling Capacity" : "Heating Capacity", c.capacity);
            real("Volumetric Efficiency", c.volumetricEfficiency);
            real("Compressor Efficiency", c.compressorEfficiency);
            break;
        case 3:
            real("Swept Volume", c.catalogueSweptVolume);
            text("Refrigerant", c.ratingRefrigerant);
            real("Evaporation Temperature", c.ratingEvaporating);
            real("Condensation Temperature", c.ratingCondensing);
            real("Subcooling", c.ratingSubcooling);
            real("Superheat", c.ratingSuperheat);
            real("Refrigeration Capacity", c.ratingCapacity);
            real("Power Input", c.ratingPower);
            break;
        default:
            break;
    }
    // Item 16 in modes 0 to 2 and item 21 in mode 3; any other mode writes no compressor items,
    // which makes it item 13.
    real("Heat losses", c.heatLosses);

    // The parameter count is the size of perCase, whether or not each key matches an item that
    // gets written. The escape \xFA is a single byte and ends there because "m" is not a
    // hexadecimal digit.
    std::string out = "'Version parte grafica'\r\n'3.03'\r\n'N\xFAmero de estudios'\r\n" + std::to_string(c.cases) +
                      "\r\n'Numero de parametros'\r\n" + std::to_string(c.perCase.size()) + "\r\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Cuts between whole items: with 2, the file ends after the condensation temperature,
        // while the head still states the full counts.
        if (c.truncateAfterItems > 0 && static_cast<int>(i) >= c.truncateAfterItems)
            break;
        // The index starts at 0, the keys of perCase at 1.
        const auto varied = c.perCase.find(static_cast<int>(i) + 1);
        out += quote(items[i].first) + "\r\n";
        if (varied == c.perCase.end()) {
            out += "0\r\n" + items[i].second + "\r\n";
        } else {
            out += "1\r\n";
            // Joins the texts as given, for example "1,2,3". Nothing is quoted here, so values for
            // a text item must bring their own quotes.
            for (std::size_t k = 0; k < varied->second.size(); ++k)
                out += (k ? "," : "") + varied->second[k];
            out += "\r\n";
        }
    }
    return out;
}

}  // namespace auxiliary::testing
