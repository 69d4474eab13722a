#pragma once

// The "Inputs" section that the theoretical-cycle solver stores with the
// results of a run, and the limits of its input that decide what a run
// stores. A table and nothing else: the solver writes the section by it
// (auxiliary/kestrel/cycle_sections.cpp), and the desktop program, which
// links no solver code, reads by it what a run would store
// (studies/results_inputs.cpp).

#include <cstddef>
#include <cstdint>

#include "auxiliary/shared/unit_kinds.h"

namespace auxiliary {

// The solver refuses an input of more cases.
inline constexpr int kMostSolverCases = 100000;
// The solver keeps this many characters of a text, blank-padded.
inline constexpr std::size_t kSolverTextLength = 80;

// The sections of the results a run stores, and the column of its
// "Results" that holds each case's refrigerant.
inline constexpr const char* kResultsSectionName = "Results";
inline constexpr const char* kInputsSectionName = "Inputs";
inline constexpr const char* kRefrigerantColumn = "Refrigerant";

// The items of the solver's input that a column of the section holds or
// that decide which columns there are.
enum class CycleInput {
    kNone,
    kRefrigerant,
    kCondensingTemperature,
    kCondenserPressureDrop,
    kEvaporatingTemperature,
    kEvaporatorPressureDrop,
    // 0: the value is a temperature; any other: a difference.
    kCompressorInletOption,
    kCompressorInletValue,
    kEvaporatorOutletOption,
    kEvaporatorOutletValue,
    kExpansionValveOption,
    kExpansionValveValue,
    // 0 cooling capacity, 1 heating capacity, 2 swept volume, 3 catalogue.
    kCompressorMode,
    kCapacity,
    kSweptVolume,
    kVolumetricEfficiency,
    kCompressorEfficiency,
    kCatalogueSweptVolume,
    kRatingRefrigerant,
    kRatingEvaporatingTemperature,
    kRatingCondensingTemperature,
    kRatingSubcooling,
    kRatingSuperheat,
    kRatingCapacity,
    kRatingPowerInput,
    kHeatLosses,
};

// Which values of the item that decides a column bring it in: bit v for the
// value v from 0 to 3, kOtherValues for every other value.
inline constexpr unsigned kValueZero = 1u << 0;
inline constexpr unsigned kValueOne = 1u << 1;
inline constexpr unsigned kValueTwo = 1u << 2;
inline constexpr unsigned kValueThree = 1u << 3;
inline constexpr unsigned kOtherValues = 1u << 4;
inline constexpr unsigned kNotZero = kValueOne | kValueTwo | kValueThree | kOtherValues;

// A column of the section: its name (the solver's, typos included), the
// unit kind of its reals (none: it holds texts), the input item whose value
// it holds in each case (none: a heading, an empty text in each case), and
// the item whose value in the first case decides whether it is there, with
// the values that bring it in (none: it always is).
struct InputsColumn {
    const char* name;
    UnitKind unit;
    CycleInput value;
    CycleInput decidedBy = CycleInput::kNone;
    unsigned when = 0;
};

// The columns in the order the solver stores them.
inline constexpr InputsColumn kInputsSection[] = {
    {"Condensation Temp.", kUnitTemperature, CycleInput::kCondensingTemperature},
    {"Condenser pressure drop", kUnitSuperheat, CycleInput::kCondenserPressureDrop},
    {"Evaporation Temp.", kUnitTemperature, CycleInput::kEvaporatingTemperature},
    {"Evaporator pressure drop", kUnitSuperheat, CycleInput::kEvaporatorPressureDrop},
    {"Compressor inlet", kUnitNone, CycleInput::kNone},
    {"    Temperature", kUnitTemperature, CycleInput::kCompressorInletValue, CycleInput::kCompressorInletOption,
     kValueZero},
    {"    Additional superheat", kUnitSuperheat, CycleInput::kCompressorInletValue,
     CycleInput::kCompressorInletOption, kNotZero},
    {"Evaporator outlet", kUnitNone, CycleInput::kNone},
    {"    Temperature", kUnitTemperature, CycleInput::kEvaporatorOutletValue, CycleInput::kEvaporatorOutletOption,
     kValueZero},
    {"    Superheat", kUnitSuperheat, CycleInput::kEvaporatorOutletValue, CycleInput::kEvaporatorOutletOption,
     kNotZero},
    {"Expansion valve inlet", kUnitNone, CycleInput::kNone},
    {"    Temperature", kUnitTemperature, CycleInput::kExpansionValveValue, CycleInput::kExpansionValveOption,
     kValueZero},
    {"    Subcooling", kUnitSuperheat, CycleInput::kExpansionValveValue, CycleInput::kExpansionValveOption,
     kNotZero},
    {"Compressor data", kUnitNone, CycleInput::kNone},
    {"    Cooling capacity", kUnitHeatFlowRate, CycleInput::kCapacity, CycleInput::kCompressorMode, kValueZero},
    {"    Heating capacity", kUnitHeatFlowRate, CycleInput::kCapacity, CycleInput::kCompressorMode, kValueOne},
    {"    Inlet Flowrate", kUnitVolumeFlowRate, CycleInput::kSweptVolume, CycleInput::kCompressorMode, kValueTwo},
    {"    Volumetric Eff.", kUnitFraction, CycleInput::kVolumetricEfficiency, CycleInput::kCompressorMode,
     kValueZero | kValueOne | kValueTwo},
    {"    Compressor Eff.", kUnitFraction, CycleInput::kCompressorEfficiency, CycleInput::kCompressorMode,
     kValueZero | kValueOne | kValueTwo},
    {"  ARI catalog data", kUnitNone, CycleInput::kNone, CycleInput::kCompressorMode, kValueThree},
    {"    Refrigerant", kUnitNone, CycleInput::kRatingRefrigerant, CycleInput::kCompressorMode, kValueThree},
    {"    Evaporation Temp.", kUnitTemperature, CycleInput::kRatingEvaporatingTemperature,
     CycleInput::kCompressorMode, kValueThree},
    {"    Condensation Temp.", kUnitTemperature, CycleInput::kRatingCondensingTemperature,
     CycleInput::kCompressorMode, kValueThree},
    {"    Subcooling", kUnitSuperheat, CycleInput::kRatingSubcooling, CycleInput::kCompressorMode, kValueThree},
    {"    Superheat", kUnitSuperheat, CycleInput::kRatingSuperheat, CycleInput::kCompressorMode, kValueThree},
    {"    Capacity", kUnitHeatFlowRate, CycleInput::kRatingCapacity, CycleInput::kCompressorMode, kValueThree},
    {"    Power Input", kUnitKilowattPower, CycleInput::kRatingPowerInput, CycleInput::kCompressorMode,
     kValueThree},
    // The catalogue's swept volume comes first in the input, last here.
    {"    Swept Volume", kUnitVolumeFlowRate, CycleInput::kCatalogueSweptVolume, CycleInput::kCompressorMode,
     kValueThree},
    {"    Heat losses", kUnitFraction, CycleInput::kHeatLosses},
};

// Whether `value` of the item that decides the column brings it in.
constexpr bool InSection(const InputsColumn& column, std::int32_t value) {
    if (column.decidedBy == CycleInput::kNone)
        return true;
    const unsigned bit = value >= 0 && value <= 3 ? 1u << value : kOtherValues;
    return (column.when & bit) != 0;
}

}  // namespace auxiliary
