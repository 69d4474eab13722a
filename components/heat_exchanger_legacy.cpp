// Heat exchangers of files of version 2.15: the old record converted into the
// current variables.

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "components/correlations_database.h"
#include "components/heat_exchanger.h"
#include "components/old_exchanger_record.h"
#include "framework/calyx_exception.h"
#include "framework/component_name.h"
#include "platform/archive.h"

namespace components {
namespace {

// The one message for a failed load: LoadLegacyArchive replaces the text of whatever standard
// exception it catches with this.
constexpr const char* kLegacyRefusal = "The old versions of Heat Exchangers files cannot be loaded.";

// The sizes are compared first because std::equal takes its length from a alone and would read
// past a shorter b. The lambda takes unsigned char since std::tolower is undefined for negative
// values other than EOF, which a plain char may hold.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The correlation identifiers of the old files' correlation names, by model
// (2 plate exchanger, 3 coil), selection kind and working mode.
enum class Mode { any, condenser, evaporator };
// One row of the table. The kind is the index used for ids and kSelectionKeys below: 0 to 2 are
// the heat transfer names for single phase, two-phase and secondary side, 3 to 5 the pressure drop
// names in the same order.
struct OldCorrelationName {
    int model;
    int kind;
    Mode mode;
    const char* name;
    std::int32_t id;
};
// A name alone does not identify a row. "Standard single phase" is 23004 as plate kind 0 but 13003
// as kind 3, and "Default 1" is 23306 for kind 1 but 13103 for kind 4, so the lookup has to
// compare model, kind and mode as well.
constexpr OldCorrelationName kOldCorrelationNames[] = {
    {2, 0, Mode::any, "Standard single phase", 23004},
    {3, 0, Mode::any, "Gnielinski correlation", 21000},
    {2, 1, Mode::condenser, "Default", 23400},
    {2, 1, Mode::condenser, "Yan-Lio-Lin correlation", 23401},
    {3, 1, Mode::condenser, "Shah correlation", 21402},
    {3, 1, Mode::condenser, "Cavallini correlation", 21400},
    {3, 1, Mode::condenser, "Dobson-Chato correlation", 21401},
    {2, 1, Mode::evaporator, "Adapted Chen correlation", 23302},
    {2, 1, Mode::evaporator, "Default 1", 23306},
    {2, 1, Mode::evaporator, "Adapted Thonon correlation", 23303},
    {2, 1, Mode::evaporator, "Cooper correlation", 21300},
    {2, 1, Mode::evaporator, "Hsieh-Lin correlation", 23301},
    {2, 1, Mode::evaporator, "Yan-Lin correlation", 23304},
    {3, 1, Mode::evaporator, "Cooper correlation", 21300},
    {3, 1, Mode::evaporator, "VDI correlation", 21301},
    {3, 1, Mode::evaporator, "VDI forced convective", 21307},
    {3, 1, Mode::evaporator, "VDI nucleate boiling", 21302},
    {3, 1, Mode::evaporator, "Gorenflo correlation", 21305},
    {3, 1, Mode::evaporator, "Steiner-Taborek correlation", 21304},
    {2, 2, Mode::any, "Standard Single Phase", 23004},
    {3, 2, Mode::any, "Chi Chuan Wang Correlation", 24000},
    {2, 3, Mode::any, "Standard single phase", 13003},
    {3, 3, Mode::any, "Standard Single Phase", 11000},
    {2, 4, Mode::any, "Default 1", 13103},
    {2, 4, Mode::any, "Default 2", 13104},
    {3, 4, Mode::any, "Chisholm correlation", 11102},
    {3, 4, Mode::any, "Friedel correlation", 11101},
    {2, 5, Mode::any, "Standard Single Phase", 13003},
    {3, 5, Mode::any, "Chi Chuan Wang Correlation", 14000},
};

// -1 when the name matches no row; "Constant" is 0 in every row.
std::int32_t OldCorrelationId(int model, int kind, int type, const std::string& name) {
    // Tested ahead of the table, which has no row for it, so the name holds for whatever model,
    // kind and mode is asked for.
    if (EqualIgnoringCase(name, kConstantCorrelationName))
        return kConstantCorrelationId;
    // Type 0 is the condenser and any other number counts as an evaporator. A condenser that names
    // "Adapted Chen correlation" therefore finds no row and gets -1.
    const Mode mode = type == 0 ? Mode::condenser : Mode::evaporator;
    for (const OldCorrelationName& row : kOldCorrelationNames)
        if (row.model == model && row.kind == kind && (row.mode == Mode::any || row.mode == mode) &&
            EqualIgnoringCase(name, row.name))
            return row.id;
    return -1;
}

// Exact replacements, each applied to what the ones before it left.
void Rename(std::string& name, std::initializer_list<std::pair<const char*, const char*>> renames) {
    // The comparison is exact, including case, unlike the lookup in OldCorrelationId. The loop
    // goes on after a match, so a replacement equal to a later "from" would be replaced again;
    // order the pairs with that in mind.
    for (const auto& [from, to] : renames)
        if (name == from)
            name = to;
}

// Just 1 counts as set; 2 or -1 gives 0.
int Flag(std::int32_t value) { return value == 1 ? 1 : 0; }

}  // namespace

// The type of the argument picks the overload and with it the kind of variable searched. An
// integer variable's key passed with a double is not found here and throws, so the casts at the
// call sites matter.
void CHeatExchanger::SetOld(const char* key, double value) {
    framework::CRealVariable* v = FindRealVariable(key);
    if (v == nullptr)
        throw std::logic_error(std::string("no real variable ") + key);
    v->SetValue(value);
}

void CHeatExchanger::SetOld(const char* key, int value) {
    framework::CIntegerVariable* v = FindIntegerVariable(key);
    // A wrong key is a mistake in the conversion, not in the file. Throwing avoids a null
    // dereference, and during a load LoadLegacyArchive turns it into the usual refusal.
    if (v == nullptr)
        throw std::logic_error(std::string("no integer variable ") + key);
    v->SetValue(value);
}

void CHeatExchanger::SetOld(const char* key, const std::string& value) {
    framework::CStringVariable* v = FindStringVariable(key);
    if (v == nullptr)
        throw std::logic_error(std::string("no text variable ") + key);
    v->SetValue(value);
}

// Takes the inlet and outlet conditions out of an old record. ConvertOldRecord does not call it,
// so converting an exchanger alone leaves pressure, inlet temperature and flow as they were. It
// writes straight into this object.
void CHeatExchanger::ConvertOldSecondaryFluid(const COldExchangerRecord& r) {
    SetOld("SecondaryFluid", r.secondaryFluid);
    // Mode 1 means the freezing temperature is given and becomes 0; any other number becomes 1.
    SetOld("SFTempConc", r.freezingMode == 1 ? 0 : 1);
    // Celsius to kelvin: -10 becomes 263.15.
    SetOld("SFFreezingTemperature", r.freezingTemperatureC + 273.15);
    SetOld("SFConcentration", r.concentrationPercent * 0.01);
    SetOld("SecFluidInletTemperature", r.inletTemperatureC + 273.15);
    // Kilopascal to pascal: 101.325 becomes 101325.
    SetOld("SecFluidPressure", r.pressureKPa * 1000.0);
    SetOld("OutletFlow", r.outletFlowMode == 1 ? 0 : 1);
    SetOld("SecFluidOutletTemperature", r.outletTemperatureC + 273.15);
    // The record's inletFlow has two meanings. For a coil with input mode 0 it is a velocity and
    // is stored unchanged; otherwise it is a flow per hour.
    if (r.model == 3 && r.flowInputMode == 0) {
        SetOld("SecFluidFlowInlet", std::string("InletVeloc"));
        SetOld("SecFluidInletVelocity", r.inletFlow);
    } else if (r.model == 3) {
        SetOld("SecFluidFlowInlet", std::string("FlowRate"));
        // Per hour to per second: 3600 becomes 1.
        SetOld("SecFluidInletFlow", r.inletFlow / 3600.0);
    } else {
        // Without a coil there is no velocity to choose, so SecFluidFlowInlet keeps the value it
        // had.
        SetOld("SecFluidInletFlow", r.inletFlow / 3600.0);
    }
    SetOld("InletAir", 0);
    SetOld("SecFluidHumidity", r.humidityPercent * 0.01);
}

// Writes into this object step by step and may throw halfway, so a caller that needs all or
// nothing must run it on a copy, as LoadLegacyArchive does. The steps before 14 must stay before
// it, because the catalogue check is handed this exchanger. OutletFlow is left to the caller.
void CHeatExchanger::ConvertOldRecord(const COldExchangerRecord& r) {
    // 1. Secondary fluid.
    SetOld("SFTempConc", r.freezingMode == 1 ? 0 : 1);
    SetOld("SFFreezingTemperature", r.freezingTemperatureC + 273.15);
    SetOld("SFConcentration", r.concentrationPercent * 0.01);
    // 2. Type.
    if (r.model == 1) {
        // Model 1 is a total area, 2 a plate exchanger, and any other number, 0 included, ends up
        // as a coil.
        SetOld("ExchangerType", std::string("TotArea"));
    } else if (r.model == 2) {
        SetOld("ExchangerType", std::string("Plates"));
        // This looks at the fluid the exchanger already has, not at the record's secondaryFluid,
        // which this method does not read.
        if (FindStringVariable("SecondaryFluid")->value == "Air")
            SetOld("SecondaryFluid", std::string("Water"));
    } else {
        SetOld("ExchangerType", std::string("Coil"));
    }
    SetOld("Type", static_cast<int>(r.type));
    // 3-6. Plate exchanger.
    SetOld("CoilDravelFlow", r.flowArrangement == 1 ? 0 : 1);
    // 2n + 2 plates; a channel count whose plate count no int holds is no
    // exchanger.
    const std::int64_t plates = 2 * std::int64_t{r.plateChannelCount} + 2;
    // The sum is made in 64 bits so that it can be compared before narrowing. 22 channels give 46
    // plates, while 2147483647 channels give 4294967296, which is refused here.
    if (plates > std::numeric_limits<int>::max() || plates < std::numeric_limits<int>::min())
        throw std::out_of_range("too many plate channels");
    SetOld("PlateNumberPlates", static_cast<int>(plates));
    SetOld("PlateHPCD", r.plateHPCD);
    SetOld("PlateVPCD", r.plateVPCD);
    SetOld("PlatePD", r.platePortDiameterMm * 0.001);
    SetOld("PlatePP", r.platePitchMm * 0.001);
    // The numbers 0 and 2 trade places between old and current files; 1 and any other number stay.
    SetOld("PlateChannelTypeID", r.plateChannelType == 0 ? 2 : r.plateChannelType == 2 ? 0 : r.plateChannelType);
    SetOld("PlatePressureLoss", r.ioPressureLossFactor);
    SetOld("PlateRefInPort", Flag(r.refInletPort));
    SetOld("PlateRefInPortDiameter", r.refInletPortDiameterMm * 0.001);
    SetOld("PlateRefInPortEnh", r.refInletPortFactor);
    // The working mode decides which of the record's two sets is read, for the distributor here
    // and for the capillary tubes in step 8. Any type other than 0 reads set A.
    const bool condenser = r.type == 0;
    SetOld("PlateRefDist", Flag(condenser ? r.distributorB : r.distributorA));
    SetOld("PlateRefDistDiameter", (condenser ? r.distributorDiameterMmB : r.distributorDiameterMmA) * 0.001);
    SetOld("PlateRefDistEnh", condenser ? r.distributorFactorB : r.distributorFactorA);
    SetOld("PlateRefOutPort", Flag(r.refOutletPort));
    SetOld("PlateRefOutPortDiameter", r.refOutletPortDiameterMm * 0.001);
    SetOld("PlateRefOutPortEnh", r.refOutletPortFactor);
    SetOld("PlateSecInPort", Flag(r.secInletPort));
    SetOld("PlateSecInDiameter", r.secInletPortDiameterMm * 0.001);
    SetOld("PlateSecInEnhFac", r.secInletPortFactor);
    SetOld("PlateSecOutPort", Flag(r.secOutletPort));
    SetOld("PlateSecOutDiameter", r.secOutletPortDiameterMm * 0.001);
    SetOld("PlateSecOutEnh", r.secOutletPortFactor);
    // The record has one set of enhancement factors. They are written to the plate variables here
    // and to the coil variables in step 9, whatever the model, and refHtcFactor also goes to
    // TAEnhancementFactor.
    SetOld("PlateHeatTransfRef", r.refHtcFactor);
    SetOld("PlateHeatTransfSecFluid", r.secHtcFactor);
    SetOld("PlatePressDropRef", r.refPdFactor);
    SetOld("PlatePressDropSec", r.secPdFactor);
    // 7. Coil.
    SetOld("CoilNumberRows", static_cast<int>(r.rowCount));
    SetOld("CoilNumberTubes", static_cast<int>(r.tubesPerRow));
    SetOld("CoilExchangerWidth", r.exchangerWidth);
    SetOld("CoilLongitSpacing", r.longitSpacingMm * 0.001);
    SetOld("CoilTransSpacing", r.transSpacingMm * 0.001);
    SetOld("CoilNumberCirc", static_cast<int>(r.circuitCount));
    SetOld("CoilTubeMaterial", r.tubeMaterial);
    SetOld("CoilTubeMatThermCond", r.tubeConductivity);
    SetOld("CoilTubeMatSupRugosity", r.tubeRugosityMm * 0.001);
    // The function already returns metres, hence no factor here. Index -1 selects the record's own
    // diameter, so 12.5 mm gives 0.0125.
    SetOld("CoilOuterDiameter", OldStandardTubeDiameter(r.tubeDiameterIndex, r.tubeDiameterMm));
    SetOld("CoilThickness", r.tubeThicknessMm * 0.001);
    SetOld("CoilInnerSurface", static_cast<int>(r.innerSurface));
    SetOld("CoilFinThickness", r.finThicknessMm * 0.001);
    SetOld("CoilFinP/D", static_cast<int>(r.finSpacingMode));
    SetOld("CoilFinPitch", r.finPitchMm * 0.001);
    SetOld("CoilFinDensity", static_cast<int>(r.finDensity));
    // Compared exactly, so "wavy" or an empty name gives 0.
    SetOld("CoilFinType", r.finTypeName == "Plain" ? 1 : r.finTypeName == "Wavy" ? 2 : 0);
    SetOld("CoilFinMaterial", r.finMaterial);
    SetOld("CoilFinMatThermCond", r.finConductivity);
    // 8. Capillary tubes: set B serves condensers, set A evaporators.
    SetOld("CoilCapTubeCheck", Flag(condenser ? r.capillaryB : r.capillaryA));
    SetOld("CoilCapTubeLength", condenser ? r.capillaryLengthB : r.capillaryLengthA);
    SetOld("CoilCapTubeDiameter", (condenser ? r.capillaryDiameterMmB : r.capillaryDiameterMmA) * 0.001);
    SetOld("CoilCapTubeEnhFactor", condenser ? r.capillaryFactorB : r.capillaryFactorA);
    // 9. Enhancement factors.
    SetOld("CoilIOPressLosses", r.ioPressureLossFactor);
    SetOld("CoilHeatTransfRef", r.refHtcFactor);
    SetOld("CoilHeatTransfSec", r.secHtcFactor);
    SetOld("CoilPressDropRef", r.refPdFactor);
    SetOld("CoilPressDropSec", r.secPdFactor);
    // 10-13. Total area and its U curve.
    SetOld("TAHeatTransferArea", r.heatTransferArea);
    SetOld("TAPressureDrop", r.areaPressureDrop);
    // Whatever is neither of the two known texts, an empty one included, is taken as mass flow.
    const std::string option = r.uOption == "Constant"         ? "Constant"
                               : r.uOption == "U.vs.Heat Flux" ? "UHeatFlux"
                                                               : "UMassFlow";
    SetOld("TAOptionCorrelation", option);
    SetOld("TAEnhancementFactor", r.refHtcFactor);
    // 0 stands for a curve by points and 1 for a polynomial. Constant is a polynomial even when
    // the record's kind is 1.
    const int byPolynomial = option == "Constant" ? 1 : (r.uKind == 1 ? 0 : 1);
    SetOld("TACorrelation", byPolynomial);
    if (byPolynomial == 0) {
        // The old record holds at most 20 points.
        if (r.uPointCount > kOldCurveSize)
            throw std::out_of_range("too many points");
        SetOld("TANPoints", static_cast<int>(r.uPointCount));
        // A negative count is taken as 0, which gives empty lists instead of a reversed iterator
        // range.
        const int n = std::max(0, static_cast<int>(r.uPointCount));
        const std::vector<double> x(r.uPointX.begin(), r.uPointX.begin() + n);
        const std::vector<double> y(r.uPointY.begin(), r.uPointY.begin() + n);
        // Only the lists of the chosen option are written; those of the other options keep what
        // they held.
        if (option == "UHeatFlux") {
            TAHeatFluxPoints->SetValues(x);
            TUAHeatFluxPoints->SetValues(y);
        } else {
            TAMassFlowPoints->SetValues(x);
            TUAMassFlowPoints->SetValues(y);
        }
    } else {
        // At most 20 coefficients: a degree up to 19.
        if (r.uDegree > kOldCurveSize - 1)
            throw std::out_of_range("degree too high");
        SetOld("TANDegree", static_cast<int>(r.uDegree));
        // A polynomial has one coefficient more than its degree: degree 2 copies three, degree -1
        // none. The check above also keeps the + 1 from overflowing.
        const int n = std::max(0, static_cast<int>(r.uDegree) + 1);
        const std::vector<double> coefficients(r.uCoefficients.begin(), r.uCoefficients.begin() + n);
        (option == "Constant"    ? TAConstantDegree
         : option == "UHeatFlux" ? TAHeatFluxDegree
                                 : TAMassFlowDegree)
            ->SetValues(coefficients);
    }
    // Constant has no range, so with that option both pairs of limits stay untouched.
    if (option == "UHeatFlux") {
        SetOld("TAHeatFluxXmin", r.uRangeMin);
        SetOld("TAHeatFluxXmax", r.uRangeMax);
    } else if (option == "UMassFlow") {
        SetOld("TAMassFlowXmin", r.uRangeMin);
        SetOld("TAMassFlowXmax", r.uRangeMax);
    }
    // 14. Correlations by name, then checked against the catalogue.
    std::array<std::int32_t, kSelectionKindCount> ids{-1, -1, -1, -1, -1, -1};
    // Total area and unknown models skip the lookup, and all six entries reach the catalogue check
    // as -1.
    if (r.model == 2 || r.model == 3) {
        // The order must be that of the kinds in kOldCorrelationNames and kSelectionKeys, since
        // the index links the three.
        const std::string* names[kSelectionKindCount] = {&r.htcSinglePhaseName, &r.htcTwoPhaseName,
                                                         &r.htcSecondaryName,   &r.pdSinglePhaseName,
                                                         &r.pdTwoPhaseName,     &r.pdSecondaryName};
        for (int kind = 0; kind < kSelectionKindCount; ++kind)
            ids[kind] = OldCorrelationId(r.model, kind, r.type, *names[kind]);
    }
    // With no catalogue loaded, the identifiers are stored as found, -1 included.
    if (theCorrelationsDatabase)
        theCorrelationsDatabase->ValidateSelectionArray(*this, ids);
    for (int kind = 0; kind < kSelectionKindCount; ++kind)
        SetOld(kSelectionKeys[kind], static_cast<int>(ids[kind]));
    // 15. Constant coefficients.
    SetOld("HTCMonoLiquid", r.htcLiquidConstant);
    SetOld("HTCMonoVapor", r.htcVapourConstant);
    SetOld("HTCBifLiquid", r.htcTwoPhaseConstant);
    SetOld("HTCSecLiquid", r.htcSecondaryConstant);
    SetOld("HTCSecVapor", r.htcSecondaryWetConstant);
    SetOld("PDMonoLiquid", r.pdLiquidConstant);
    SetOld("PDMonoVapor", r.pdVapourConstant);
    SetOld("PDBifLiquid", r.pdTwoPhaseConstant);
    SetOld("PDSecLiquid", r.pdSecondaryConstant);
}

// Reads the record, adapts its names, converts it on a copy and takes the copy over. Every step
// before the last works on local objects, while the archive itself may have been read partway when
// a load is refused.
void CHeatExchanger::LoadLegacyArchive(platform::ArchiveReader& ar) {
    try {
        COldExchangerRecord record;
        ReadOldExchangerFile(ar, record);
        // Nothing follows an old exchanger's record in its file.
        if (LoadingFile() && !ar.atEnd())
            throw std::length_error("bytes after the record");
        if (record.model == 2) {
            // Done before the lookup, which knows the new names: "Chen Correlation" becomes
            // "Adapted Chen Correlation" and so finds 23302 in an evaporator. In a coil record the
            // name stays and matches no row.
            Rename(record.htcTwoPhaseName, {{"Thonon Correlation", "Default Correlation"},
                                            {"Shah Correlation", "Adapted Shah Correlation"},
                                            {"Chen Correlation", "Adapted Chen Correlation"}});
            // Limited to plates because the plain Chisholm and Friedel names are rows of the coil.
            Rename(record.pdTwoPhaseName, {{"Chisholm Correlation", "Adapted Chisholm Correlation"},
                                           {"Friedel Correlation", "Adapted Friedel Correlation"}});
        }
        // Converted on a copy, taken over only when the whole conversion
        // succeeded: a failure leaves this exchanger as it was.
        CHeatExchanger converted(GetName());
        // Variables the conversion does not set keep this exchanger's values, such as the
        // secondary fluid of a coil.
        converted.CopyFrom(*this);
        // Set after CopyFrom, so that the file's name is the one that remains. An archive without
        // a path keeps the present name.
        if (!ar.sourcePath().empty())
            converted.SetName(framework::ComponentNameFromPath(ar.sourcePath()));
        // ConvertOldRecord has no value for this variable, so it is fixed to 1 here.
        converted.SetOld("OutletFlow", 1);
        converted.ConvertOldRecord(record);
        CopyFrom(converted);
    } catch (const std::exception&) {
        // The cause is dropped: a cut file, a curve that is too long and an unknown key all look
        // the same to the caller.
        throw framework::CCalyxException(kLegacyRefusal, framework::kCodeLoadFailed);
    }
}

}  // namespace components
