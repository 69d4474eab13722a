/*
 * Turns one refrigerant's variables into plain row records that a dialog can copy into its labels
 * by id. The name comes first, the composition follows only if the refrigerant has one, and a
 * fixed table drives the numeric rows.
 */
#include "fluids/refrigerant_info.h"

#include "fluids/refrigerant.h"
#include "framework/unit_systems.h"

namespace fluids {

std::vector<RefrigerantInfoRow> BuildRefrigerantInfoRows(const CRefrigerant& refrigerant,
                                                         const framework::CUnitSystems& units) {
    std::vector<RefrigerantInfoRow> rows;
    const framework::CStringVariable* name = refrigerant.GetNameVariable();
    rows.push_back({1836, 1838, 0, name->GetCaption(), name->value, "", false});
    if (const framework::CStringVariable* composition = refrigerant.FindStringVariable("Composition"))
        rows.push_back({1112, 1114, 0, composition->GetCaption(), composition->value, "", false});

    struct Number {
        int captionId, valueId, unitId;
        const char* key;
        bool hidden;
    };
    // Table order is row order, and each id must match a label the dialog creates, because texts
    // are placed by id alone.
    const Number numbers[] = {
        {1094, 1095, 1097, "PesoMolecular", false},     {1108, 1109, 1111, "FactorAcentrico", true},
        {1067, 1071, 1073, "TempSubEnfriado", false},   {1075, 1078, 1079, "TempSobreCalentado", false},
        {1080, 1081, 1082, "TempMinSaturacion", false}, {1083, 1084, 1085, "TempMaxSaturacion", false},
        {1086, 1088, 1089, "PressureMin", false},       {1090, 1091, 1092, "PressureMax", false},
        {1098, 1099, 1100, "TempCritica", false},       {1101, 1102, 1104, "PresionCritica", false},
        {1105, 1106, 1107, "DensidadCritica", false},
    };
    for (const Number& n : numbers) {
        const framework::CRealVariable* v = refrigerant.FindRealVariable(n.key);
        // A missing variable gives no row rather than a blank one, so a row's index is not fixed.
        if (v == nullptr)
            continue;
        // Conversion, formatting and unit name all take the same units, so the number and its unit
        // agree.
        rows.push_back({n.captionId, n.valueId, n.unitId, v->GetCaption(),
                        v->FormatValue(v->GetDisplayValue(units), units), v->GetUnitName(units), n.hidden});
    }
    return rows;
}

}  // namespace fluids
