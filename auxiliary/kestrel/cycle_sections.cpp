#include "auxiliary/kestrel/cycle_sections.h"

#include <algorithm>
#include <array>

#include "auxiliary/kestrel/unit_kinds.h"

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

}  // namespace

void CycleSections::StoreCase([[maybe_unused]] int caseNumber, const CycleInputs& inputs,
                              const CaseResult& result) {
    if (m_results == nullptr) {
        m_results = &m_tree.AddChildNode(0, "Results", m_tree.Root());
        m_inputs = &m_tree.AddChildNode(0, "Inputs", m_tree.Root());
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
    real("Condensation Temp.", kTemperature);
    real("Evaporation Temp.", kTemperature);
    real("Condensation Press.", kPressure);
    real("Evaporation Press.", kPressure);
    real("Condenser pressure drop", kPressureDifference);
    real("Evaporator pressure drop", kPressureDifference);
    real("Condenser SubCooling", kTemperatureDifference);
    real("Total SubCooling", kTemperatureDifference);
    real("Evaporator Superheat", kTemperatureDifference);
    real("Total SuperHeat", kTemperatureDifference);
    real("COP", kCop);
    real("EER", kEer);
    real("Total carnot eff.", kRatio);
    real("COP(HPA)", kCop);
    real("EER(HPA)", kEer);
    real("TCE (HPA)", kRatio);
    real("Cooling Capacity", kCapacity);
    real("Heating Capacity", kCapacity);
    real("Condenser glide", kTemperatureDifference);
    real("Evaporator glide", kTemperatureDifference);
    real("Mass Flowrate", kMassFlow);
    real("Inlet Flowrate", kVolumeFlow);
    real("Swept Volume", kVolumeFlow);
    real("Power Input", kPower);
    real("Isentropic Eff.", kRatio);
    real("Compressor Eff.", kRatio);
    real("Volumetric Eff.", kRatio);
    real("Comp. Disch. Temp.", kTemperature);
    m_tree.AddVariable("Refrigerant", kTextResult, kNoUnit, 0, node);

    m_diagram = &m_tree.AddTable(1, "p-h diagram", node);
    for (const PointRow& row : kPointRows)
        m_tree.AddSubTable(0, row.name, *m_diagram);
}

void CycleSections::createInputs(const CycleInputs& in) {
    ResultsNode& node = *m_inputs;
    const auto real = [&](const char* name, std::int32_t kind) {
        m_tree.AddVariable(name, kRealResult, kind, 1, node);
    };
    const auto heading = [&](const char* name) { m_tree.AddVariable(name, kTextResult, kNoUnit, 0, node); };
    real("Condensation Temp.", kTemperature);
    real("Condenser pressure drop", kTemperatureDifference);
    real("Evaporation Temp.", kTemperature);
    real("Evaporator pressure drop", kTemperatureDifference);
    heading("Compressor inlet");
    if (in.compressorInletOption == 0)
        real("    Temperature", kTemperature);
    else
        real("    Additional superheat", kTemperatureDifference);
    heading("Evaporator outlet");
    if (in.evaporatorOutletOption == 0)
        real("    Temperature", kTemperature);
    else
        real("    Superheat", kTemperatureDifference);
    heading("Expansion valve inlet");
    if (in.expansionValveOption == 0)
        real("    Temperature", kTemperature);
    else
        real("    Subcooling", kTemperatureDifference);
    heading("Compressor data");
    m_inputMode = in.compressorMode;
    switch (m_inputMode) {
        case 0:
        case 1:
        case 2:
            if (m_inputMode == 0)
                real("    Cooling capacity", kCapacity);
            if (m_inputMode == 1)
                real("    Heating capacity", kCapacity);
            if (m_inputMode == 2)
                real("    Inlet Flowrate", kVolumeFlow);
            real("    Volumetric Eff.", kRatio);
            real("    Compressor Eff.", kRatio);
            break;
        case 3:
            heading("  ARI catalog data");
            heading("    Refrigerant");
            real("    Evaporation Temp.", kTemperature);
            real("    Condensation Temp.", kTemperature);
            real("    Subcooling", kTemperatureDifference);
            real("    Superheat", kTemperatureDifference);
            real("    Capacity", kCapacity);
            real("    Power Input", kPower);
            real("    Swept Volume", kVolumeFlow);
            break;
        default:
            break;
    }
    real("    Heat losses", kRatio);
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
        m_tree.AddTableCell(line, "Pressure", "Nodos", kRealResult, kPressure, 0, table);
        m_tree.AddTableCell(line, "Enthalpy", "Nodos", kRealResult, kEnthalpy, 0, table);
        m_tree.AddTableCell(line, "Density", "Nodos", kRealResult, kDensity, 0, table);
        m_tree.AddTableCell(line, "Temperature", "Nodos", kRealResult, kTemperature, 0, table);
        m_tree.AddTableCell(line, "Entropy", "Nodos", kRealResult, kEntropy, 0, table);
        m_tree.AddTableCell(line, "Quality", "Nodos", kRealResult, kEer, 0, table);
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
    ResultsNode& node = *m_inputs;
    std::int32_t position = 1;
    const auto put = [&](double value) { m_tree.AppendVariableValue(position, value, 0, "", node); };
    const auto text = [&](std::string_view value) { m_tree.AppendVariableValue(position, 0.0, 0, value, node); };
    put(in.condensingTemperature_K);
    put(in.condenserPressureDrop_K);
    put(in.evaporatingTemperature_K);
    put(in.evaporatorPressureDrop_K);
    text("");
    put(in.compressorInletValue);
    text("");
    put(in.evaporatorOutletValue);
    text("");
    put(in.expansionValveValue);
    text("");
    switch (m_inputMode) {
        case 0:
        case 1:
        case 2:
            put(m_inputMode == 2 ? in.sweptVolume_m3s : in.capacity_W);
            put(in.volumetricEfficiency[0]);
            put(in.compressorEfficiency[0]);
            break;
        case 3:
            text("");
            text(in.ratingRefrigerant);
            put(in.ratingEvaporatingTemperature_K);
            put(in.ratingCondensingTemperature_K);
            put(in.ratingSubcooling_K);
            put(in.ratingSuperheat_K);
            put(in.ratingCapacity_W);
            put(in.ratingPowerInput_W);
            put(in.catalogueSweptVolume_m3s);
            break;
        default:
            break;
    }
    put(in.heatLosses);
}

}  // namespace auxiliary
