#include "auxiliary/kestrel/cycle_sections.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "auxiliary/shared/cycle_inputs_section.h"
#include "auxiliary/shared/unit_kinds.h"

namespace auxiliary {

namespace {

// Btu/h per W, as the energy efficiency ratio has always been computed here.
constexpr double kEerFactor = 3.415179;

struct PointRow {
    const char* name;
    int point;
};

constexpr std::array<PointRow, 11> kPointRows{{
    {"Compressor outlet", 1},
    {"Isentropic", 11},
    {"Condenser inlet", 2},
    {"Condenser saturated vapour", 3},
    {"Condenser saturated liquid", 4},
    {"Condenser outlet", 5},
    {"Expansion valve inlet", 6},
    {"Expansion valve oulet", 7},
    {"Evaporator saturated vapour", 8},
    {"Evaporator outlet", 9},
    {"Compressor inlet", 10},
}};

// The real an input column holds in a case.
double ColumnReal(const CycleInputs& in, CycleInput value) {
    switch (value) {
        case CycleInput::kCondensingTemperature:
            return in.condensingTemperature_K;
        case CycleInput::kCondenserPressureDrop:
            return in.condenserPressureDrop_K;
        case CycleInput::kEvaporatingTemperature:
            return in.evaporatingTemperature_K;
        case CycleInput::kEvaporatorPressureDrop:
            return in.evaporatorPressureDrop_K;
        case CycleInput::kCompressorInletValue:
            return in.compressorInletValue;
        case CycleInput::kEvaporatorOutletValue:
            return in.evaporatorOutletValue;
        case CycleInput::kExpansionValveValue:
            return in.expansionValveValue;
        case CycleInput::kCapacity:
            return in.capacity_W;
        case CycleInput::kSweptVolume:
            return in.sweptVolume_m3s;
        case CycleInput::kVolumetricEfficiency:
            return in.volumetricEfficiency[0];
        case CycleInput::kCompressorEfficiency:
            return in.compressorEfficiency[0];
        case CycleInput::kCatalogueSweptVolume:
            return in.catalogueSweptVolume_m3s;
        case CycleInput::kRatingEvaporatingTemperature:
            return in.ratingEvaporatingTemperature_K;
        case CycleInput::kRatingCondensingTemperature:
            return in.ratingCondensingTemperature_K;
        case CycleInput::kRatingSubcooling:
            return in.ratingSubcooling_K;
        case CycleInput::kRatingSuperheat:
            return in.ratingSuperheat_K;
        case CycleInput::kRatingCapacity:
            return in.ratingCapacity_W;
        case CycleInput::kRatingPowerInput:
            return in.ratingPowerInput_W;
        case CycleInput::kHeatLosses:
            return in.heatLosses;
        default:
            return 0.0;
    }
}

// The text an input column holds in a case; a heading's is empty.
std::string_view ColumnText(const CycleInputs& in, CycleInput value) {
    switch (value) {
        case CycleInput::kRefrigerant:
            return in.refrigerant;
        case CycleInput::kRatingRefrigerant:
            return in.ratingRefrigerant;
        default:
            return {};
    }
}

// The value of an option or of the compressor mode; none decides nothing.
std::int32_t DecidingValue(const CycleInputs& in, CycleInput value) {
    switch (value) {
        case CycleInput::kCompressorInletOption:
            return in.compressorInletOption;
        case CycleInput::kEvaporatorOutletOption:
            return in.evaporatorOutletOption;
        case CycleInput::kExpansionValveOption:
            return in.expansionValveOption;
        case CycleInput::kCompressorMode:
            return in.compressorMode;
        default:
            return 0;
    }
}

}  // namespace

void CycleSections::StoreCase([[maybe_unused]] int caseNumber, const CycleInputs& inputs,
                              const CaseResult& result) {
    if (m_results == nullptr) {
        m_results = &m_tree.AddChildNode(0, kResultsSectionName, m_tree.Root());
        m_inputs = &m_tree.AddChildNode(0, kInputsSectionName, m_tree.Root());
        createResults();
        createInputs(inputs);
    }
    appendResults(inputs, result);
    appendInputs(inputs);
}

void CycleSections::createResults() {
    ResultsNode& node = *m_results;
    const auto real = [&](const char* name, std::int32_t kind) {
        m_tree.AddVariable(name, kRealResult, kind, 1, node);
    };
    real("Condensation Temp.", kUnitTemperature);
    real("Evaporation Temp.", kUnitTemperature);
    real("Condensation Press.", kUnitPressure);
    real("Evaporation Press.", kUnitPressure);
    real("Condenser pressure drop", kUnitPressureDifference);
    real("Evaporator pressure drop", kUnitPressureDifference);
    real("Condenser SubCooling", kUnitSuperheat);
    real("Total SubCooling", kUnitSuperheat);
    real("Evaporator Superheat", kUnitSuperheat);
    real("Total SuperHeat", kUnitSuperheat);
    real("COP", kUnitCoefficientOfPerformance);
    real("EER", kUnitDimensionlessFactor);
    real("Total carnot eff.", kUnitFraction);
    real("COP(HPA)", kUnitCoefficientOfPerformance);
    real("EER(HPA)", kUnitDimensionlessFactor);
    real("TCE (HPA)", kUnitFraction);
    real("Cooling Capacity", kUnitHeatFlowRate);
    real("Heating Capacity", kUnitHeatFlowRate);
    real("Condenser glide", kUnitSuperheat);
    real("Evaporator glide", kUnitSuperheat);
    real("Mass Flowrate", kUnitMassFlowRate);
    real("Inlet Flowrate", kUnitVolumeFlowRate);
    real("Swept Volume", kUnitVolumeFlowRate);
    real("Power Input", kUnitKilowattPower);
    real("Isentropic Eff.", kUnitFraction);
    real("Compressor Eff.", kUnitFraction);
    real("Volumetric Eff.", kUnitFraction);
    real("Comp. Disch. Temp.", kUnitTemperature);
    m_tree.AddVariable(kRefrigerantColumn, kTextResult, kUnitNone, 0, node);

    m_diagram = &m_tree.AddTable(1, "p-h diagram", node);
    for (const PointRow& row : kPointRows)
        m_tree.AddSubTable(0, row.name, *m_diagram);
}

void CycleSections::createInputs(const CycleInputs& in) {
    for (const InputsColumn& column : kInputsSection) {
        if (!InSection(column, DecidingValue(in, column.decidedBy)))
            continue;
        m_tree.AddVariable(column.name, column.unit == kUnitNone ? kTextResult : kRealResult, column.unit,
                           column.unit == kUnitNone ? 0 : 1, *m_inputs);
        m_inputColumns.push_back(&column);
    }
}

void CycleSections::appendResults(const CycleInputs& in, const CaseResult& r) {
    ResultsNode& node = *m_results;
    const auto& p = r.points;
    std::int32_t position = 1;
    const auto put = [&](double value) { m_tree.AppendVariableValue(position, value, 0, "", node); };
    put(p[4].temperature_K);
    put(p[8].temperature_K);
    put(p[4].pressure_Pa);
    put(p[8].pressure_Pa);
    put(p[3].pressure_Pa - p[4].pressure_Pa);
    put(p[7].pressure_Pa - p[8].pressure_Pa);
    put(p[3].temperature_K - p[4].temperature_K);
    put(p[4].temperature_K - p[6].temperature_K);
    put(p[9].temperature_K - p[8].temperature_K);
    put(p[10].temperature_K - p[8].temperature_K);
    put(r.cop);
    put(r.cop * kEerFactor);
    put(r.carnotEfficiency);
    put(r.copHeating);
    put(r.copHeating * kEerFactor);
    put(r.carnotEfficiencyHeating);
    put(r.coolingCapacity_W);
    put(r.heatingCapacity_W);
    put(r.condenserGlide_K);
    put(r.evaporatorGlide_K);
    put(r.massFlow_kgs);
    put(r.inletFlow_m3s);
    put(r.sweptVolume_m3s);
    put(r.powerInput_W);
    put(r.isentropicEfficiency);
    put(r.compressorEfficiency);
    put(r.volumetricEfficiency);
    put(p[1].temperature_K);
    m_tree.AppendVariableValue(position, 0.0, 0, in.refrigerant, node);

    for (std::size_t row = 0; row < kPointRows.size(); ++row) {
        ResultsTable& table = *m_diagram->subTables[row];
        const StatePoint& point = p[static_cast<std::size_t>(kPointRows[row].point)];
        const std::int32_t line = m_tree.AddTableLine(table);
        m_tree.AddTableCell(line, "Pressure", "Nodos", kRealResult, kUnitPressure, 0, table);
        m_tree.AddTableCell(line, "Enthalpy", "Nodos", kRealResult, kUnitSpecificEnthalpy, 0, table);
        m_tree.AddTableCell(line, "Density", "Nodos", kRealResult, kUnitDensity, 0, table);
        m_tree.AddTableCell(line, "Temperature", "Nodos", kRealResult, kUnitTemperature, 0, table);
        m_tree.AddTableCell(line, "Entropy", "Nodos", kRealResult, kUnitSpecificEntropy, 0, table);
        m_tree.AddTableCell(line, "Quality", "Nodos", kRealResult, kUnitDimensionlessFactor, 0, table);
        std::int32_t cell = 1;
        const auto putCell = [&](double value) { m_tree.AppendTableCellValue(line, cell, value, 0, "", table); };
        putCell(point.pressure_Pa);
        putCell(point.enthalpy_Jkg);
        putCell(point.density_kgm3);
        putCell(point.temperature_K);
        putCell(point.entropy_JkgK);
        // The engine marks single-phase states with qualities outside 0..1.
        putCell(std::clamp(point.quality, 0.0, 1.0));
    }
}

void CycleSections::appendInputs(const CycleInputs& in) {
    std::int32_t position = 1;
    for (const InputsColumn* column : m_inputColumns) {
        if (column->unit == kUnitNone)
            m_tree.AppendVariableValue(position, 0.0, 0, ColumnText(in, column->value), *m_inputs);
        else
            m_tree.AppendVariableValue(position, ColumnReal(in, column->value), 0, "", *m_inputs);
    }
}

}  // namespace auxiliary
