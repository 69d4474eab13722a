// Working-cycle documents of the oldest layout: the records read whole, then
// turned into a freshly built cycle (copy 0 for the base values, copies 1 to
// N for the cases of every varied variable), which this cycle takes over.

#include <array>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "cycle/legacy_cycle_archive.h"
#include "cycle/real_cycle.h"
#include "framework/calyx_exception.h"
#include "framework/refrigerant_names.h"
#include "platform/archive.h"

namespace cycle {
namespace {

// Added to the temperatures the old files hold in °C, so 10 becomes 283.15 K. Superheats and
// subcoolings are temperature differences and must be passed on without it.
constexpr double kZeroCelsius = 273.15;

// Rating conditions by the index the old files store.
constexpr std::array<const char*, 7> kRatingConditions = {"User Defined", "ARI HT",     "ARI MT",    "ARI LT",
                                                          "ASERCOM HT",   "ASERCOM MT", "ASERCOM LT"};

// Suction-inlet diameters of the four-way valve by index, m; any index above
// the table gives 0.105 m.
constexpr std::array<double, 16> kSuctionInletDiameters = {0.00318, 0.00475, 0.00635, 0.00792, 0.00952, 0.0127,
                                                           0.0159,  0.0191,  0.0222,  0.0286,  0.0349,  0.0413,
                                                           0.054,   0.0667,  0.0794,  0.0921};
constexpr double kLargestSuctionInlet = 0.105;

// Looks the key up and turns a missing one into an exception, so a misspelt key stops the
// conversion instead of being skipped. LoadLegacyArchive catches it and refuses the document. The
// component may be const, yet the variable returned can be changed; the setters below depend on
// that.
framework::CRealVariable& realOf(const framework::CComponent& c, const char* key) {
    framework::CRealVariable* v = c.FindRealVariable(key);
    if (v == nullptr)
        throw std::logic_error(std::string("no real variable ") + key);
    return *v;
}
framework::CIntegerVariable& integerOf(const framework::CComponent& c, const char* key) {
    framework::CIntegerVariable* v = c.FindIntegerVariable(key);
    if (v == nullptr)
        throw std::logic_error(std::string("no integer variable ") + key);
    return *v;
}
framework::CStringVariable& textOf(const framework::CComponent& c, const char* key) {
    framework::CStringVariable* v = c.FindStringVariable(key);
    if (v == nullptr)
        throw std::logic_error(std::string("no text variable ") + key);
    return *v;
}

// The setter chosen decides which variable a key reaches, because reals, integers and texts are
// looked up separately. LiquidVolume and NominalSH each name both a real and an integer, so
// swapping the setter would write to a different variable without any error.
void setReal(const framework::CComponent& c, const char* key, double value) { realOf(c, key).SetValue(value); }
void setInteger(const framework::CComponent& c, const char* key, int value) { integerOf(c, key).SetValue(value); }
void setText(const framework::CComponent& c, const char* key, const std::string& value) {
    textOf(c, key).SetValue(value);
}

// A numeric field of either kind as a double.
double number(const LegacyFields& fields, int field) {
    // Field numbers count from 1 while the values count from 0, so field 16 is values[15]. The
    // checked access throws for a number past the end, and also for field 0, whose index wraps to
    // a huge unsigned value.
    const LegacyFields::Value& v = fields.values.at(static_cast<std::size_t>(field - 1));
    if (const auto* i = std::get_if<std::int32_t>(&v))
        return *i;
    // A text field holds neither number type, so std::get throws here and the document is refused.
    return std::get<double>(v);
}

// The varied flag and the case values of a parametric variable; a variable
// that cannot be varied keeps what it has.
template <typename T>
void setCases(framework::CScalarVariable<T>& variable, std::vector<T> values) {
    // Returning early also leaves the varied flag untouched, so a variable is not marked as varied
    // here without case values to go with it.
    if (!variable.parametric || values.empty())
        return;
    variable.varied = true;
    variable.caseValues = std::move(values);
}

// Case values from copies 1 to N: field value × scale + offset. Integer
// targets take int32 fields, so the value is whole; one that no int holds
// refuses the file.
template <typename Source>
void setNumericCases(const framework::CComponent& c, const char* key, bool integer, const LegacyCycleArchive& file,
                     Source source, double scale, double offset) {
    // The loops below index copies 1 to n without a bounds check, so the reader must have
    // delivered lastCopy + 1 copies. Copy 0 is left out because it supplies the base value.
    const std::size_t n = static_cast<std::size_t>(file.lastCopy);
    if (integer) {
        std::vector<int> values;
        for (std::size_t k = 1; k <= n; ++k) {
            const double value = source(file.copies[k]) * scale + offset;
            // The range is tested before the cast, since casting a double that int cannot hold is
            // undefined. Writing the test as a negated "inside" also refuses NaN, for which both
            // comparisons are false.
            if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
                throw std::out_of_range(std::string("case value of ") + key);
            values.push_back(static_cast<int>(value));
        }
        setCases(integerOf(c, key), std::move(values));
    } else {
        std::vector<double> values;
        for (std::size_t k = 1; k <= n; ++k)
            values.push_back(source(file.copies[k]) * scale + offset);
        setCases(realOf(c, key), std::move(values));
    }
}

// Field 18 tells which quantity field 16 holds, and any code other than 1 or 2 is read as a
// subcooling. The outlet set here must be in place before convertCycleCases, which reads it back
// and uses the same text as the key of the varied variable.
void convertCondenserOutlet(const LegacyCycleArchive& file, CRealCycle& cycle) {
    const LegacyFields& condenser = file.copies[0].condenser;
    const double value = condenser.Real(16);
    switch (condenser.Int(18)) {
        case 1:
            cycle.SetCondenserOutlet("RealCycLiqReceiver");
            // A stored 1500 becomes 1.5. The case values of this outlet are scaled by the same
            // 0.001 in convertCycleCases, and the two factors have to stay equal for base and
            // cases to share a unit.
            setReal(cycle, "RealCycLiqReceiver", value * 0.001);
            break;
        case 2:
            cycle.SetCondenserOutlet("RealCycRefCharge");
            setReal(cycle, "RealCycRefCharge", value);
            break;
        default:
            cycle.SetCondenserOutlet("RealCycSubcooling");
            setReal(cycle, "RealCycSubcooling", value);
    }
}

// Field 1 of the final block selects the device, and just the fields of that device are converted;
// the variables of the others keep their defaults. convertCycleCases later reads the chosen device
// back to decide which variable its cases belong to.
void convertExpansionDevice(const LegacyCycleArchive& file, CRealCycle& cycle) {
    const LegacyFields& f = file.finalBlock;
    switch (f.Int(1)) {
        case 1: {
            cycle.SetExpansionDevice("RealCycCapTube");
            const components::CCapillaryTube& tube = *cycle.GetCapillaryTube();
            setInteger(tube, "Type", f.Int(4));
            setReal(tube, "CapTubeInitialLength", f.Real(5));
            setReal(tube, "CapTubeDiameter", f.Real(6) * 0.001);
            setReal(tube, "CapTubeHeatExLength", f.Real(7));
            setReal(tube, "CapTubeLength", f.Real(8));
            // Zero selects ASHRAE and any other number TwoPhase, so an unknown method code is
            // accepted rather than refused.
            setText(tube, "CapTubeCalcMethodID", f.Int(9) == 0 ? "ASHRAE" : "TwoPhase");
            setReal(tube, "CapTubeRugosity", f.Real(11) * 1e-6);
            setInteger(tube, "CapTubeRugosityDef", 0);
            break;
        }
        case 2:
            cycle.SetExpansionDevice("RealCycShortTube");
            setReal(*cycle.GetShortTube(), "ShortTubeDiameter", f.Real(12) * 0.001);
            // The length is scaled by 0.01 but the diameter above by 0.001: a stored length of 2
            // becomes 0.02, a stored diameter of 2 becomes 0.002.
            setReal(*cycle.GetShortTube(), "ShortTubeLength", f.Real(13) * 0.01);
            break;
        default:
            cycle.SetExpansionDevice("RealCycSuperheat");
            // Any other device value than 0 stores no superheat: the default stays.
            if (f.Int(1) == 0)
                setReal(cycle, "RealCycSuperheat", f.Real(3));
    }
}

// Each old record is converted in a local object and a copy of it is added to the cycle's list.
// The current members are then picked by name; when no name matches, no selection is made here,
// and the case conversions check for a null current member.
void convertMembers(const LegacyCycleArchive& file, CRealCycle& cycle) {
    for (const LegacyNamedExchanger& named : file.exchangers) {
        // The list entry's name replaces the one inside the record, so the member carries the same
        // name that is compared with the condenser and evaporator names below.
        components::COldExchangerRecord record = ToOldExchangerRecord(named.record);
        record.name = named.name;
        components::CHeatExchanger exchanger(named.name);
        exchanger.ConvertOldSecondaryFluid(record);
        exchanger.ConvertOldRecord(record);
        cycle.GetExchangers()->AddCopy(exchanger);
        if (named.name == file.condenserName)
            cycle.SetCurrentCondenser(named.name);
        // This is a second test and not an else, because one exchanger can be named as both
        // condenser and evaporator.
        if (named.name == file.evaporatorName)
            cycle.SetCurrentEvaporator(named.name);
    }
    for (const LegacyFields& fields : file.compressors) {
        // Compressors have no separate list name as the exchangers do; the name comes out of the
        // record itself and serves for both the member and the selection.
        const components::OldCompressorRecord record = ToOldCompressorRecord(fields);
        components::CCompressor compressor(record.compressorName);
        compressor.ConvertOldRecord(record);
        cycle.GetCompressors()->AddCopy(compressor);
        if (record.compressorName == file.compressorName)
            cycle.SetCurrentCompressor(record.compressorName);
    }
}

// Spreads two old option codes over three separate settings. With valve option 3 and compressor
// option 2, AccUsePipes is 1 and both AccExpValv and AccCompInlet are 0; with valve option 2 and
// compressor option 2 they are 0, 1 and 1. The temperatures and differences are stored whichever
// option is selected.
void convertInlets(const LegacyCycleArchive& file, CRealCycle& cycle) {
    const LegacyCycleCopy& base = file.copies[0];
    const std::int32_t valve = base.valveInletOption;
    const std::int32_t compressor = base.compressorPart.Int(2);
    setInteger(cycle, "AccUsePipes", valve >= 3 ? 1 : 0);
    setInteger(cycle, "AccExpValv", valve == 1 || valve == 3 ? 0 : 1);
    setReal(cycle, "AccExpValvInletFixedTemp", base.valveInletTemperatureC + kZeroCelsius);
    setReal(cycle, "AccExpValvInletAddSc", base.valveInletSubcoolingK);
    // Valve option 3 forces 0 here whatever the compressor's own option says.
    setInteger(cycle, "AccCompInlet", compressor == 1 || valve == 3 ? 0 : 1);
    setReal(cycle, "AccCompressorInletSuctionTemperature", base.compressorPart.Real(3) + kZeroCelsius);
    setReal(cycle, "AccCompressorInletAdditionalSuperheat", base.compressorPart.Real(4));
}

// Index 2 sets "ARI MT". The test for a negative index has to come before the cast to an unsigned
// type, which would turn it into a huge one.
void setCondition(const framework::CComponent& c, std::int32_t index) {
    // An index outside the list leaves the default condition.
    if (index >= 0 && index < static_cast<std::int32_t>(kRatingConditions.size()))
        setText(c, "Condition", kRatingConditions[static_cast<std::size_t>(index)]);
}

// Fields 15 to 27 of the final block describe the liquid-suction exchanger and fields 28 to 44 the
// four-way valve. Both parts are converted even when their use flag is 0, so the stored data is
// kept for an accessory that is switched off.
void convertAccessories(const LegacyCycleArchive& file, CRealCycle& cycle) {
    const LegacyFields& f = file.finalBlock;
    setInteger(cycle, "AccUseLiquidSuct", f.Int(15));
    const components::CLiquidSuctionExchanger& suction = *cycle.GetLiquidSuction();
    // The old codes 1 and 2 change places: 1 becomes 2, 2 becomes 1, and anything else becomes 0.
    // The valve's SelectedOption further down is taken over unchanged.
    setInteger(suction, "SelectedOption", f.Int(16) == 1 ? 2 : f.Int(16) == 2 ? 1 : 0);
    setCondition(suction, f.Int(17));
    setReal(suction, "CondTemp", f.Real(18) + kZeroCelsius);
    setReal(suction, "ConstantExtraSC", f.Real(19));
    setReal(suction, "EvapTemp", f.Real(20) + kZeroCelsius);
    setText(suction, "Refrigerant", framework::ConvertOldRefrigerantName(f.Text(21)));
    // A stored 3.5 becomes 3500; the valve's RefCapacity is scaled in the same way.
    setReal(suction, "RefCapacity", f.Real(22) * 1000.0);
    setReal(suction, "Subcooling", f.Real(23));
    setReal(suction, "Superheat", f.Real(24));
    setReal(suction, "UA", f.Real(25));
    setReal(suction, "LiquidVolume", f.Real(26) * 1e-6);
    // This sets the integer variable that shares its key with the real one above. It does not
    // overwrite the volume just stored.
    setInteger(suction, "LiquidVolume", f.Int(27));

    setInteger(cycle, "AccUse4waysvale", f.Int(28));
    const components::CFourWayValve& valve = *cycle.GetFourWayValve();
    setInteger(valve, "SelectedOption", f.Int(29));
    setReal(valve, "APNominal", f.Real(30) * 1000.0);
    setReal(valve, "IntLeakage", f.Real(31) * 1.666667e-08);
    setCondition(valve, f.Int(32));
    setReal(valve, "CondTemp", f.Real(33) + kZeroCelsius);
    setReal(valve, "ConstantSH", f.Real(34));
    setReal(valve, "EvapTemp", f.Real(35) + kZeroCelsius);
    // A negative index means the diameter was stored directly, in millimetres: -1 with 22.2 in
    // field 36 gives 0.0222 m. Index 5 gives 0.0127 m from the table and index 16 the largest
    // size, 0.105 m. Testing for the negative case first keeps it from being used as a table
    // index.
    const std::int32_t inlet = f.Int(37);
    setReal(valve, "SucInDiameter",
            inlet < 0                                                          ? f.Real(36) * 0.001
            : inlet < static_cast<std::int32_t>(kSuctionInletDiameters.size()) ? kSuctionInletDiameters[inlet]
                                                                               : kLargestSuctionInlet);
    setReal(valve, "RefCapacity", f.Real(38) * 1000.0);
    setText(valve, "Refrigerant", framework::ConvertOldRefrigerantName(f.Text(39)));
    setReal(valve, "NominalSH", f.Real(40));
    setReal(valve, "SubCooling", f.Real(41));
    setReal(valve, "Superheat", f.Real(42));
    setInteger(valve, "OptionLeakage", f.Int(43));
    // The integer of this name comes from field 44, while the real NominalSH set above came from
    // field 40.
    setInteger(valve, "NominalSH", f.Int(44));
}

// Serves all three pipes, which share one field numbering. The scales used here are repeated in
// the table of convertPipeCases and must be changed in both places, or a pipe's cases would differ
// in unit from its base value.
void convertPipe(const LegacyFields& f, components::CPipe& pipe) {
    setText(pipe, "Material", f.Text(2));
    setReal(pipe, "ThermalConductivity", f.Real(4));
    setReal(pipe, "SupRugosity", f.Real(13) * 0.001);
    setReal(pipe, "ExtDiameter", f.Real(5) * 0.001);
    setReal(pipe, "PipeThick", f.Real(6) * 0.001);
    setReal(pipe, "Length", f.Real(7));
    struct Fitting {
        const char* use;
        const char* count;
        int field;
    };
    // The field numbers do not follow the order of the rows: Glove is field 19 and Angle field 18,
    // and the other two pairs are crossed in the same way.
    static constexpr Fitting kFittings[] = {
        {"UseGlove", "Glove", 19}, {"UseAngle", "Angle", 18},     {"UseShort", "Short", 21},
        {"UseLong", "Long", 20},   {"UseTeeLine", "TeeLine", 23}, {"UseTeeBranch", "TeeBranch", 22},
    };
    for (const Fitting& fitting : kFittings) {
        // The old record has just a count, so the use flag is derived from it: a count of 3 gives
        // flag 1 and count 3, a count of 0 gives 0 and 0.
        setInteger(pipe, fitting.use, f.Int(fitting.field) > 0 ? 1 : 0);
        setInteger(pipe, fitting.count, f.Int(fitting.field));
    }
    // The call needs the fitting counts set above. It also has to come before FricPressLoss is
    // set, so that the loss stored in the file is the value that remains.
    pipe.ComputeFittingsLoss();
    setReal(pipe, "FricPressLoss", f.Real(24));
    setReal(pipe, "InletHeight", f.Real(16));
    setReal(pipe, "OutletHeight", f.Real(17));
    setText(pipe, "Insulation", f.Text(8));
    setReal(pipe, "InsThermalConductivity", f.Real(15));
    setReal(pipe, "InsulationThickness", f.Real(14) * 0.001);
    setText(pipe, "ExtHeatTransf", f.Text(9));
    setReal(pipe, "HeatTransfer", f.Real(26));
    setReal(pipe, "ExtTemperature", f.Real(10) + kZeroCelsius);
    setReal(pipe, "AirVelocity", f.Real(11));
    setReal(pipe, "Extra", f.Real(27));
}

// Per-case values of the cycle, its tubes and the current compressor.
void convertCycleCases(const LegacyCycleArchive& file, CRealCycle& cycle) {
    // Each entry of r and q is a switch for one variable, and 1 means the variable was varied. The
    // indexes are fixed by the file layout, so a switch must not be moved to another variable.
    const auto& r = file.r;
    const auto& q = file.q;
    if (r[0] == 1) {
        std::vector<std::string> values;
        for (std::size_t k = 1; k < file.copies.size(); ++k)
            values.push_back(framework::ConvertOldRefrigerantName(file.copies[k].refrigerant));
        setCases(textOf(cycle, "RealCycleRefrigerant"), std::move(values));
    }
    // In copies 1 to N the evaporator's field 16 carries the varied quantity of the expansion
    // device, although its base value came from the final block. The condenser's field 16 carries
    // the outlet quantity in copy 0 and in the cases alike.
    const auto evaporator16 = [](const LegacyCycleCopy& c) { return c.evaporator.Real(16); };
    const auto condenser16 = [](const LegacyCycleCopy& c) { return c.condenser.Real(16); };
    if (r[1] == 1) {
        // Read back from the converted cycle and not from the file, so convertExpansionDevice must
        // have run first. The branches below then apply the scale of the base value: a short-tube
        // diameter of 1.5 becomes 0.0015, while superheat and capillary length are unscaled.
        const std::string device = textOf(cycle, "RealCycleExpansionDevice").value;
        if (device == "RealCycSuperheat")
            setNumericCases(cycle, "RealCycSuperheat", false, file, evaporator16, 1.0, 0.0);
        else if (device == "RealCycShortTube")
            setNumericCases(*cycle.GetShortTube(), "ShortTubeDiameter", false, file, evaporator16, 0.001, 0.0);
        else
            setNumericCases(*cycle.GetCapillaryTube(), "CapTubeLength", false, file, evaporator16, 1.0, 0.0);
    }
    if (r[2] == 1) {
        const std::string outlet = textOf(cycle, "RealCycleCondenserOutlet").value;
        // The outlet's text doubles as the key of the variable to vary. The receiver's values are
        // scaled by 0.001 as in convertCondenserOutlet; the other two outlets are taken as stored.
        setNumericCases(cycle, outlet.c_str(), false, file, condenser16,
                        outlet == "RealCycLiqReceiver" ? 0.001 : 1.0, 0.0);
    }
    if (r[3] == 1)
        setNumericCases(
            cycle, "AccExpValvInletFixedTemp", false, file,
            [](const LegacyCycleCopy& c) { return c.valveInletTemperatureC; }, 1.0, kZeroCelsius);
    if (r[4] == 1)
        setNumericCases(
            cycle, "AccExpValvInletAddSc", false, file,
            [](const LegacyCycleCopy& c) { return c.valveInletSubcoolingK; }, 1.0, 0.0);
    // The item is captured by value because the returned lambda is used after this call has ended.
    const auto partItem = [](int item) {
        return [item](const LegacyCycleCopy& c) { return c.compressorPart.Real(item); };
    };
    // For items stored as lists of reals, where the first entry is the case value. The checked
    // access throws on an empty list, which refuses the document.
    const auto firstOf = [](int item) {
        return [item](const LegacyCycleCopy& c) { return c.compressorPart.Reals(item).at(0); };
    };
    if (q[0] == 1)
        setNumericCases(cycle, "AccCompressorInletSuctionTemperature", false, file, partItem(3), 1.0, kZeroCelsius);
    if (q[1] == 1)
        setNumericCases(cycle, "AccCompressorInletAdditionalSuperheat", false, file, partItem(4), 1.0, 0.0);
    // A current compressor that names no member has no cases to take.
    const components::CCompressor* compressor = cycle.GetCurrentCompressor();
    // The two inlet variables above belong to the cycle itself and are converted before this
    // return; the variables from here on belong to the compressor.
    if (compressor == nullptr)
        return;
    if (q[2] == 1)
        setNumericCases(*compressor, "CompDataDisp", false, file, partItem(6), 1e-6, 0.0);
    // The factor is 1/60, so 3000 becomes 50.
    if (q[3] == 1)
        setNumericCases(*compressor, "CompDataNomSp", false, file, partItem(7), 0.016666666666666666, 0.0);
    // Percentages become fractions: 85 is stored as 0.85. The two rows below use the same factor.
    if (q[4] == 1)
        setNumericCases(*compressor, "CEVolumetEff", false, file, firstOf(24), 0.01, 0.0);
    if (q[5] == 1)
        setNumericCases(*compressor, "CECompEff", false, file, firstOf(18), 0.01, 0.0);
    if (q[6] == 1)
        setNumericCases(*compressor, "CompDataHeatLos", false, file, partItem(8), 0.01, 0.0);
}

// Walks one table for all three pipes. A row gives the record field, the scale and, for each pipe,
// the position of its switch in p; one row can therefore set cases on none, some or all of the
// pipes.
void convertPipeCases(const LegacyCycleArchive& file, CRealCycle& cycle) {
    struct Row {
        const char* key;
        int field;
        double scale;
        // The switches lie in three blocks starting at 0 for suction, 11 for discharge and 21 for
        // liquid, so Length, the third row, has 2, 13 and 23.
        int suctionFlag, dischargeFlag, liquidFlag;
    };
    static constexpr Row kRows[] = {
        {"ExtDiameter", 5, 0.001, 0, 11, 21},  {"PipeThick", 6, 0.001, 1, 12, 22},
        {"Length", 7, 1.0, 2, 13, 23},         {"InsulationThickness", 14, 0.001, 3, 14, 24},
        {"InletHeight", 16, 1.0, 4, 15, 25},   {"OutletHeight", 17, 1.0, 5, 16, 26},
        {"FricPressLoss", 24, 1.0, 6, 17, 27}, {"HeatTransfer", 26, 1.0, 7, 18, 28},
        {"Extra", 27, 1.0, 8, 19, 29},
    };
    for (const Row& row : kRows) {
        const int field = row.field;
        if (file.p[row.suctionFlag] == 1)
            setNumericCases(
                *cycle.GetSuctionPipe(), row.key, false, file,
                [field](const LegacyCycleCopy& c) { return c.suctionPipe.Real(field); }, row.scale, 0.0);
        if (file.p[row.dischargeFlag] == 1)
            setNumericCases(
                *cycle.GetDischargePipe(), row.key, false, file,
                [field](const LegacyCycleCopy& c) { return c.dischargePipe.Real(field); }, row.scale, 0.0);
        if (file.p[row.liquidFlag] == 1)
            setNumericCases(
                *cycle.GetLiquidPipe(), row.key, false, file,
                [field](const LegacyCycleCopy& c) { return c.liquidPipe.Real(field); }, row.scale, 0.0);
    }
}

// Rows of the exchangers' per-case table that depend on copy 0's record.
enum class Rule { always, inletQuantity, finPitch, finDensity };

// Shared by condenser and evaporator; the last argument chooses both the set of switches and the
// record read from each copy. A row is converted when its switch is 1 and its rule fits the base
// record.
void convertExchangerCases(const LegacyCycleArchive& file, const components::CHeatExchanger* exchanger,
                           bool condenser) {
    // A current exchanger that names no member has no cases to take.
    if (exchanger == nullptr)
        return;
    struct Row {
        const char* key;
        // The two numbers agree in most rows, but PlateRefDistDiameter, CoilCapTubeDiameter and
        // CoilCapTubeLength sit at different places in the two records.
        int condenserField, evaporatorField;
        double scale, offset;
        // Position in the condenser's or evaporator's switches. CoilFinPitch and CoilFinDensity
        // share switch 62, and their rules make sure that one of them, not both, takes the cases.
        int flag;
        bool integer;
        Rule rule;
    };
    // Most rows are plain scalings. PlateNumberPlates also has an offset: a stored 10 becomes 10 ×
    // 2 + 2 = 22. Rows marked as integer must name an integer variable, since the flag decides
    // which kind is looked up.
    static constexpr Row kRows[] = {
        {"SecFluidInletTemperature", 9, 9, 1.0, kZeroCelsius, 0, false, Rule::always},
        {"SecFluidInletFlow", 12, 12, 0.0002777777777777778, 0.0, 1, false, Rule::inletQuantity},
        {"SecFluidOutletTemperature", 13, 13, 1.0, kZeroCelsius, 2, false, Rule::always},
        {"TAPressureDrop", 15, 15, 1.0, 0.0, 11, false, Rule::always},
        {"TAHeatTransferArea", 17, 17, 1.0, 0.0, 12, false, Rule::always},
        {"TAEnhancementFactor", 96, 96, 1.0, 0.0, 13, false, Rule::always},
        {"PlateNumberPlates", 42, 42, 2.0, 2.0, 21, true, Rule::always},
        {"PlateHPCD", 46, 46, 1.0, 0.0, 22, false, Rule::always},
        {"PlateVPCD", 47, 47, 1.0, 0.0, 23, false, Rule::always},
        {"PlatePP", 48, 48, 0.001, 0.0, 24, false, Rule::always},
        {"PlateRefDistDiameter", 135, 130, 0.001, 0.0, 27, false, Rule::always},
        {"PlateHeatTransfRef", 96, 96, 1.0, 0.0, 28, false, Rule::always},
        {"PlatePressDropRef", 98, 98, 1.0, 0.0, 29, false, Rule::always},
        {"PlateHeatTransfSecFluid", 97, 97, 1.0, 0.0, 30, false, Rule::always},
        {"PlatePressDropSec", 99, 99, 1.0, 0.0, 31, false, Rule::always},
        {"PlatePressureLoss", 44, 44, 1.0, 0.0, 32, false, Rule::always},
        {"CoilExchangerWidth", 74, 74, 1.0, 0.0, 51, false, Rule::always},
        {"CoilTransSpacing", 73, 73, 0.001, 0.0, 52, false, Rule::always},
        {"CoilLongitSpacing", 75, 75, 0.001, 0.0, 53, false, Rule::always},
        {"CoilNumberCirc", 72, 72, 1.0, 0.0, 54, true, Rule::always},
        {"CoilNumberRows", 76, 76, 1.0, 0.0, 55, true, Rule::always},
        {"CoilNumberTubes", 77, 77, 1.0, 0.0, 56, true, Rule::always},
        {"CoilThickness", 106, 106, 0.001, 0.0, 57, false, Rule::always},
        {"CoilOuterDiameter", 71, 71, 0.001, 0.0, 58, false, Rule::always},
        {"CoilFinThickness", 80, 80, 0.001, 0.0, 61, false, Rule::always},
        {"CoilFinPitch", 81, 81, 0.001, 0.0, 62, false, Rule::finPitch},
        {"CoilFinDensity", 104, 104, 1.0, 0.0, 62, true, Rule::finDensity},
        {"CoilCapTubeDiameter", 147, 144, 0.001, 0.0, 63, false, Rule::always},
        {"CoilCapTubeLength", 146, 143, 1.0, 0.0, 64, false, Rule::always},
        {"CoilHeatTransfRef", 96, 96, 1.0, 0.0, 65, false, Rule::always},
        {"CoilPressDropRef", 98, 98, 1.0, 0.0, 66, false, Rule::always},
        {"CoilHeatTransfSec", 97, 97, 1.0, 0.0, 67, false, Rule::always},
        {"CoilPressDropSec", 99, 99, 1.0, 0.0, 68, false, Rule::always},
        {"CoilIOPressLosses", 44, 44, 1.0, 0.0, 69, false, Rule::always},
    };
    const auto& flags = condenser ? file.c : file.e;
    const auto record = [condenser](const LegacyCycleCopy& c) -> const LegacyFields& {
        return condenser ? c.condenser : c.evaporator;
    };
    // The rules are judged once, on copy 0, because all the cases of a row go into a single
    // variable and cannot change their meaning from one case to the next.
    const LegacyFields& base = record(file.copies[0]);
    const std::int32_t model = base.Int(4);
    // Models 1 and 2 have their inlet quantity read as a flow; for model 3 field 11 decides, and
    // any other model gives a velocity.
    const bool byFlow = model == 1 || model == 2 || (model == 3 && base.Int(11) == 1);
    const bool byPitch = base.Int(102) == 0;
    for (const Row& row : kRows) {
        if (flags[static_cast<std::size_t>(row.flag)] != 1)
            continue;
        if ((row.rule == Rule::finPitch && !byPitch) || (row.rule == Rule::finDensity && byPitch))
            continue;
        const char* key = row.key;
        double scale = row.scale;
        // For a velocity both the key and the scale have to change: the row's factor is 1/3600,
        // which turns a flow of 7200 into 2, whereas a velocity is taken as stored.
        if (row.rule == Rule::inletQuantity && !byFlow) {
            key = "SecFluidInletVelocity";
            scale = 1.0;
        }
        const int field = condenser ? row.condenserField : row.evaporatorField;
        // Fields are read through number() because the rows mix int32 and real fields. The lambda
        // captures by reference, which holds as long as it is used within this call.
        setNumericCases(
            *exchanger, key, row.integer, file, [&](const LegacyCycleCopy& c) { return number(record(c), field); },
            scale, row.offset);
    }
}

// Base values come first, then the cases. The order matters: the case conversions read back the
// condenser outlet, the expansion device and the current members that the earlier steps have set.
void convertLegacyCycle(const LegacyCycleArchive& file, CRealCycle& cycle) {
    // The checked access refuses a document without copies here, before the helpers index copy 0
    // unchecked.
    const LegacyCycleCopy& base = file.copies.at(0);
    setInteger(cycle, "RealCycleParametric", file.parametric);
    setText(cycle, "RealCycleRefrigerant", framework::ConvertOldRefrigerantName(base.refrigerant));
    convertCondenserOutlet(file, cycle);
    convertExpansionDevice(file, cycle);
    convertMembers(file, cycle);
    convertInlets(file, cycle);
    convertAccessories(file, cycle);
    convertPipe(base.suctionPipe, *cycle.GetSuctionPipe());
    convertPipe(base.dischargePipe, *cycle.GetDischargePipe());
    convertPipe(base.liquidPipe, *cycle.GetLiquidPipe());
    // Without cases nothing is varied.
    if (file.lastCopy > 0) {
        convertCycleCases(file, cycle);
        convertPipeCases(file, cycle);
        convertExchangerCases(file, cycle.GetCurrentCondenser(), true);
        convertExchangerCases(file, cycle.GetCurrentEvaporator(), false);
    }
    // Equals the number of case values that setNumericCases collects for each varied variable, and
    // is 0 for a document without cases.
    cycle.SetCaseCount(file.lastCopy);
}

}  // namespace

// Reads and converts into a separate cycle, so failures up to that point cannot leave this one
// half changed. Lookup errors, wrong field types and case values out of range all derive from
// std::exception and end in the same refusal.
void CRealCycle::LoadLegacyArchive(platform::ArchiveReader& ar) {
    try {
        const LegacyCycleArchive file = ReadLegacyCycleArchive(ar);
        // The conversion sets no name, so the new cycle is built with the present one.
        CRealCycle converted(GetName());
        convertLegacyCycle(file, converted);
        // Must stay the last step: it is the point where this cycle starts to change.
        TakeOver(converted);
    } catch (const std::exception&) {
        // Out of storage, a record the conversions refuse or a file cut
        // short: the cycle stays as it was.
        throw framework::CCalyxException(kLegacyCycleRefused, framework::kCodeLoadFailed);
    }
}

}  // namespace cycle
