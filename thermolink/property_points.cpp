/*
 * Computes property points by running the engine's routines in a fixed order and converting their
 * molar results to mass units. Each point first asks for the molar mass, then lets small wrappers
 * fill local states, and checks the error code after each call that can end the point. Results
 * reach the caller's array only after the calls of their stage have succeeded, which is what keeps
 * old values in place on failure. The label functions walk constant column tables whose row number
 * equals the index in the value array, so a change of value order must be made in both.
 */
#include "thermolink/property_points.h"

#include <span>
#include <string_view>

#include "auxiliary/shared/fixed_text.h"

namespace thermolink {
namespace {

// The same length as kErrorTextLength, as an int for the engine calls; the spans use the unsigned
// original.
constexpr int kTextLength = static_cast<int>(kErrorTextLength);

using Composition = std::array<double, FLUIDCORE_NC>;

// Windows-1252 units.
constexpr std::string_view kCelsius =
    "\xB0"
    "C";
constexpr std::string_view kDensityUnitText = "kg/m\xB3";
constexpr std::string_view kEnergyUnitText = "kJ/kg";
// A hex escape takes in each hex digit that follows it, so a literal such as the Celsius unit must
// be split before its C. The other units are split in the same way, although K, P and s are not
// hex digits.
constexpr std::string_view kEntropyUnitText =
    "kJ/kg\xB7"
    "K";
constexpr std::string_view kSpeedUnitText = "m/s";
constexpr std::string_view kViscosityUnitText =
    "\xB5"
    "Pa\xB7"
    "s";
constexpr std::string_view kConductivityUnitText =
    "W/m\xB7"
    "K";

// A row holds two sets of texts because values 0 to 2 change meaning with the given variable:
// value 1 is a bubble pressure in one case and a bubble temperature in the other. From value 3 on
// both sets are alike. A row left out of the table would not fail to compile but would give an
// empty label at the end.
struct SaturationColumn {
    std::string_view labelTemperatureGiven;
    std::string_view unitTemperatureGiven;
    std::string_view labelPressureGiven;
    std::string_view unitPressureGiven;
    int decimals;
};

// The unit "kPa." of the bubble pressure is the text hosts have always shown.
constexpr std::array<SaturationColumn, kSaturationValueCount> kSaturationColumns{{
    {"Temperature", kCelsius, "Pressure", "kPa", 2},
    {"Bubble Press.", "kPa.", "Bubble Temp.", kCelsius, 2},
    {"Dew Press.", "kPa", "Dew Temp.", kCelsius, 2},
    {"Density(l)", kDensityUnitText, "Density(l)", kDensityUnitText, 2},
    {"Density(v)", kDensityUnitText, "Density(v)", kDensityUnitText, 2},
    {"Enthalpy(l)", kEnergyUnitText, "Enthalpy(l)", kEnergyUnitText, 2},
    {"Enthalpy(v)", kEnergyUnitText, "Enthalpy(v)", kEnergyUnitText, 2},
    {"Latent Heat", kEnergyUnitText, "Latent Heat", kEnergyUnitText, 2},
    {"Entropy(l)", kEntropyUnitText, "Entropy(l)", kEntropyUnitText, 4},
    {"Entropy(v)", kEntropyUnitText, "Entropy(v)", kEntropyUnitText, 4},
    {"Cv(l)", kEntropyUnitText, "Cv(l)", kEntropyUnitText, 2},
    {"Cv(v)", kEntropyUnitText, "Cv(v)", kEntropyUnitText, 2},
    {"Cp(l)", kEntropyUnitText, "Cp(l)", kEntropyUnitText, 2},
    {"Cp(v)", kEntropyUnitText, "Cp(v)", kEntropyUnitText, 2},
    {"Sound Speed(l)", kSpeedUnitText, "Sound Speed(l)", kSpeedUnitText, 2},
    {"Sound Speed(v)", kSpeedUnitText, "Sound Speed(v)", kSpeedUnitText, 2},
    {"Viscosity(l)", kViscosityUnitText, "Viscosity(l)", kViscosityUnitText, 4},
    {"Viscosity(v)", kViscosityUnitText, "Viscosity(v)", kViscosityUnitText, 4},
    {"Thermal Cond.(l)", kConductivityUnitText, "Thermal Cond.(l)", kConductivityUnitText, 4},
    {"Thermal Cond.(v)", kConductivityUnitText, "Thermal Cond.(v)", kConductivityUnitText, 4},
}};

struct SinglePhaseColumn {
    std::string_view label;
    std::string_view unit;
    int decimals;
};

// Value 5 is the isobaric and value 6 the isochoric heat capacity (the flash
// gives cv before cp), so they are labelled in that order.
constexpr std::array<SinglePhaseColumn, kSinglePhaseValueCount> kSinglePhaseColumns{{
    {"Temperature", kCelsius, 2},
    {"Pressure", "kPa", 2},
    {"Density", kDensityUnitText, 2},
    {"Enthalpy", kEnergyUnitText, 2},
    {"Entropy", kEntropyUnitText, 4},
    {"Cp", kEntropyUnitText, 4},
    {"Cv", kEntropyUnitText, 4},
    {"Sound Speed", kSpeedUnitText, 2},
    {"Viscosity", kViscosityUnitText, 4},
    {"Thermal Cond.", kConductivityUnitText, 4},
}};

// Fields lie back to back without separators, so field 7 starts at character 280. The buffer must
// reach to the end of the last field written.
void writeLabel(char* fields, std::size_t index, std::string_view text) {
    auxiliary::fillField(std::span<char>(fields + index * kLabelLength, kLabelLength), text, true);
}

// Molar mass (g/mol) of the whole current fluid, blends included.
double molarMass(const FluidEngine& engine) {
    const int component = 0;
    // Only the first output is wanted; the others are there because the routine returns all of
    // them through pointers.
    double molarMass = 0, tripleT = 0, boilingT = 0, criticalT = 0, criticalP = 0, criticalD = 0, criticalZ = 0,
           acentric = 0, dipole = 0, gasConstant = 0;
    engine.info(&component, &molarMass, &tripleT, &boilingT, &criticalT, &criticalP, &criticalD, &criticalZ,
                &acentric, &dipole, &gasConstant);
    return molarMass;
}

// Both saturated states at one pressure, in the fluid library's units.
struct SaturatedStates {
    // The members start at zero, so none is indeterminate if a failing call leaves them unwritten.
    double bubbleT = 0, dewT = 0;
    double rhoL = 0, rhoV = 0, hL = 0, hV = 0, uL = 0, uV = 0, sL = 0, sV = 0;
    double cvL = 0, cvV = 0, cpL = 0, cpV = 0;
    // The transport routine returns a bubble temperature of its own. It gets a separate member so
    // that it cannot overwrite bubbleT, which the points report.
    double transportBubbleT = 0, etaL = 0, etaV = 0, lambdaL = 0, lambdaV = 0;
    double wL = 0, wV = 0;
};

// The engine writes its code straight into the caller's variable, as in the two wrappers below. A
// caller has to test it before the next call, which may replace it.
void saturationAll(const FluidEngine& engine, double p, SaturatedStates& s, int& errorCode, char* errorText) {
    engine.saturationAll(&p, &s.bubbleT, &s.dewT, &s.rhoL, &s.rhoV, &s.hL, &s.hV, &s.uL, &s.uV, &s.sL, &s.sV,
                         &s.cvL, &s.cvV, &s.cpL, &s.cpV, &errorCode, errorText, kTextLength);
}

void saturationTransport(const FluidEngine& engine, double p, SaturatedStates& s, int& errorCode, char* errorText) {
    engine.saturationTransport(&p, &s.transportBubbleT, &s.etaL, &s.etaV, &s.lambdaL, &s.lambdaV, &errorCode,
                               errorText, kTextLength);
}

void saturationSoundSpeed(const FluidEngine& engine, double p, SaturatedStates& s, int& errorCode,
                          char* errorText) {
    engine.saturationSoundSpeed(&p, &s.wL, &s.wV, &errorCode, errorText, kTextLength);
}

// Saturation pressure at temperature T on the bubble (1) or dew (2) side.
double saturationPressure(const FluidEngine& engine, double T, int side, int& errorCode, char* errorText) {
    const Composition z{};
    Composition x{}, y{};
    double p = 0, rhoL = 0, rhoV = 0;
    // Only the pressure is kept. The densities and phase compositions are outputs the call
    // requires, and saturationAll delivers the densities again at the pressure found here.
    engine.saturationAtT(&T, z.data(), &side, &p, &rhoL, &rhoV, x.data(), y.data(), &errorCode, errorText,
                         kTextLength);
    return p;
}

// Density is per volume and is multiplied by M: 10 mol/dm3 at 100 g/mol gives 1000 kg/m3. Energies
// are per mole and are divided: 10000 J/mol gives 100 J/g, the same number in kJ/kg. Sound speed,
// viscosity and conductivity hold no amount of substance and pass unchanged.
void writeLiquidSide(const SaturatedStates& s, double M, SaturationValues& v) {
    v[3] = s.rhoL * M;
    v[5] = s.hL / M;
    v[8] = s.sL / M;
    v[10] = s.cvL / M;
    v[12] = s.cpL / M;
    v[14] = s.wL;
    v[16] = s.etaL;
    v[18] = s.lambdaL;
}

void writeVaporSide(const SaturatedStates& s, double M, SaturationValues& v) {
    v[4] = s.rhoV * M;
    v[6] = s.hV / M;
    // Both enthalpies come from the same state, so the latent heat belongs to one pressure. With a
    // temperature given, that is the dew pressure, and the result can differ from v[6] - v[5],
    // whose liquid enthalpy is from the bubble pressure.
    v[7] = (s.hV - s.hL) / M;
    v[9] = s.sV / M;
    v[11] = s.cvV / M;
    v[13] = s.cpV / M;
    v[15] = s.wV;
    v[17] = s.etaV;
    v[19] = s.lambdaV;
}

}  // namespace

void saturationPoint(const FluidEngine& engine, double value, int kind, SaturationValues& v, int& errorCode,
                     char* errorText) {
    const double M = molarMass(engine);
    // At one temperature a blend has different bubble and dew pressures, so the properties are
    // computed twice: the liquid values at the first pressure and the vapour values at the second.
    if (kind == kTemperatureGiven) {
        const double T = value;
        SaturatedStates bubble;
        const double bubbleP = saturationPressure(engine, T, 1, errorCode, errorText);
        if (errorCode != 0)
            return;
        saturationAll(engine, bubbleP, bubble, errorCode, errorText);
        if (errorCode != 0)
            return;
        saturationSoundSpeed(engine, bubbleP, bubble, errorCode, errorText);
        if (errorCode != 0)
            return;
        saturationTransport(engine, bubbleP, bubble, errorCode, errorText);
        if (errorCode != 0)
            return;
        // The temperature reported is the one the engine finds back from the bubble pressure, not
        // the given value, so the two may differ slightly.
        v[0] = bubble.bubbleT - kCelsiusOffset_K;
        v[1] = bubbleP;
        // Written before the dew side is tried. If that fails, the caller holds new liquid values
        // beside its old vapour values.
        writeLiquidSide(bubble, M, v);

        SaturatedStates dew;
        const double dewP = saturationPressure(engine, T, 2, errorCode, errorText);
        if (errorCode != 0)
            return;
        saturationAll(engine, dewP, dew, errorCode, errorText);
        if (errorCode != 0)
            return;
        saturationTransport(engine, dewP, dew, errorCode, errorText);
        if (errorCode != 0)
            return;
        saturationSoundSpeed(engine, dewP, dew, errorCode, errorText);
        if (errorCode != 0)
            return;
        v[2] = dewP;
        writeVaporSide(dew, M, v);
        return;
    }

    // One given pressure yields both sides from a single state. Nothing is written until all three
    // calls have succeeded, so here a failure leaves all 20 values alone.
    const double p = value;
    SaturatedStates s;
    saturationAll(engine, p, s, errorCode, errorText);
    if (errorCode != 0)
        return;
    saturationTransport(engine, p, s, errorCode, errorText);
    if (errorCode != 0)
        return;
    saturationSoundSpeed(engine, p, s, errorCode, errorText);
    if (errorCode != 0)
        return;
    v[0] = p;
    v[1] = s.bubbleT - kCelsiusOffset_K;
    v[2] = s.dewT - kCelsiusOffset_K;
    writeLiquidSide(s, M, v);
    writeVaporSide(s, M, v);
}

void singlePhasePoint(const FluidEngine& engine, double T, double p, SinglePhaseValues& v, int& errorCode,
                      char* errorText) {
    const double M = molarMass(engine);

    // Only the bubble temperature is wanted here; a pressure without
    // saturation (above the critical point) simply gives no match below.
    SaturatedStates s;
    // Local code and text keep a failure of this side question away from the caller, whose point
    // can still succeed.
    int saturationError = 0;
    std::array<char, kErrorTextLength> saturationText{};
    saturationAll(engine, p, s, saturationError, saturationText.data());
    // The comparison is exact on purpose of the refusal rule: a temperature that differs in the
    // last bit goes on to the flash.
    if (saturationError == 0 && T == s.bubbleT) {
        errorCode = 1;
        auxiliary::fillField(std::span<char>(errorText, kErrorTextLength),
                             "The temperature is equal to the saturation temperature.", true);
        return;
    }

    const Composition z{};
    Composition x{}, y{};
    double rho = 0, rhoL = 0, rhoV = 0, quality = 0, u = 0, h = 0, entropy = 0;
    double heatCapacity13 = 0, heatCapacity14 = 0, w = 0;
    // The two heat capacities are named by their argument position, since their order, cv then cp,
    // is the reverse of the order reported.
    engine.flashTP(&T, &p, z.data(), &rho, &rhoL, &rhoV, x.data(), y.data(), &quality, &u, &h, &entropy,
                   &heatCapacity13, &heatCapacity14, &w, &errorCode, errorText, kTextLength);
    if (errorCode != 0)
        return;

    double eta = 0, lambda = 0;
    // Transport needs the density found by the flash, in molar units, so rho must not be
    // multiplied by M before this call.
    engine.transport(&T, &rho, z.data(), &eta, &lambda, &errorCode, errorText, kTextLength);
    if (errorCode != 0)
        return;

    v[0] = T - kCelsiusOffset_K;
    v[1] = p;
    v[2] = rho * M;
    v[3] = h / M;
    v[4] = entropy / M;
    // The swap happens here: argument 14 goes to value 5 and argument 13 to value 6, matching the
    // Cp and Cv labels.
    v[5] = heatCapacity14 / M;
    v[6] = heatCapacity13 / M;
    v[7] = w;
    v[8] = eta;
    v[9] = lambda;
}

void saturationLabels(int kind, char* labels, char* units, int* decimals) {
    // Same test as in saturationPoint, so the labels fit the values when both calls get the same
    // kind.
    const bool temperatureGiven = kind == kTemperatureGiven;
    for (std::size_t i = 0; i < kSaturationColumns.size(); ++i) {
        const SaturationColumn& column = kSaturationColumns[i];
        writeLabel(labels, i, temperatureGiven ? column.labelTemperatureGiven : column.labelPressureGiven);
        writeLabel(units, i, temperatureGiven ? column.unitTemperatureGiven : column.unitPressureGiven);
        decimals[i] = column.decimals;
    }
}

void singlePhaseLabels(char* labels, char* units, int* decimals) {
    for (std::size_t i = 0; i < kSinglePhaseColumns.size(); ++i) {
        writeLabel(labels, i, kSinglePhaseColumns[i].label);
        writeLabel(units, i, kSinglePhaseColumns[i].unit);
        decimals[i] = kSinglePhaseColumns[i].decimals;
    }
}

}  // namespace thermolink
