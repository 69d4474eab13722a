#pragma once

// The form of the constant-efficiencies dialog ("Constant Efficiencies",
// dialog 150): its named controls and its table, in tab order. The dialog's
// template gives its controls no ids of their own; these are ours, and each
// control is the child "c<id>" of the dialog:
//   c1501 "Constant Efficiencies"
//   c1502/c1503/c1504 compressor efficiency: caption, edit, unit
//   c1505/c1506/c1507 volumetric efficiency
//   c1508 "Compressor Catalogue Data"
//   c1509/c1510 refrigerant: caption, list    c1511/c1512 conditions
//   c1513-c1515 evaporation temperature       c1516-c1518 condensation temperature
//   c1519-c1521 subcooling                    c1522-c1524 superheat
//   c1525-c1527 refrigeration capacity        c1528-c1530 power input
//   c1531 "Save Compressor"   c1 "&Ok"   c2 "Cancel"

#include "dialogs/compressor/catalogue_area.h"
#include "forms/dialog_results.h"
#include "forms/form.h"

namespace compressor::comp_def_cons_eff_form {

inline constexpr int kConstantOption = 1501;
inline constexpr int kConsCompEffEdit = 1503;
inline constexpr int kConsVolEffEdit = 1506;
inline constexpr int kConsCatalogueOption = 1508;
inline constexpr int kConsRefrigerantList = 1510;
inline constexpr int kConsConditionList = 1512;
inline constexpr int kConsEvaporationEdit = 1514;
inline constexpr int kConsCondensationEdit = 1517;
inline constexpr int kConsSubcoolingEdit = 1520;
inline constexpr int kConsSuperheatEdit = 1523;
inline constexpr int kConsCapacityEdit = 1526;
inline constexpr int kConsPowerEdit = 1529;
inline constexpr int kConsSaveButton = 1531;

inline constexpr const char* kConsEffCaption = "Constant Efficiencies";
inline constexpr const char* kConsEffHelpTopic = "::/5.3.1.htm";

inline constexpr CatalogueArea kConsCatalogue = {
    .refrigerantList = kConsRefrigerantList,
    .conditionList = kConsConditionList,
    .evaporationEdit = kConsEvaporationEdit,
    .condensationEdit = kConsCondensationEdit,
    .subcoolingEdit = kConsSubcoolingEdit,
    .superheatEdit = kConsSuperheatEdit,
    .capacityEdit = kConsCapacityEdit,
    .powerEdit = kConsPowerEdit,
};

// The captions are the variables' ("<label>:"), set when the dialog opens;
// the table's are the same texts. The two options are one group
// (`CEConstantCompressor`). The rating edits show the variables while
// "User Defined" is chosen (entry 0, and while the list has no selection,
// disabled); a named condition shows its own values in them.
// clang-format off
inline const forms::Form kConsEffForm = {.width = 392, .height = 186, .controls = {
    {.kind = forms::Kind::Frame, .place = {6, 4, 380, 46}},
    {.id = kConstantOption, .kind = forms::Kind::Option, .caption = "Constant Efficiencies", .place = {12, 12, 150, 10},
     .key = "CEConstantCompressor", .value = 0},
    {.id = 1502, .kind = forms::Kind::RightText, .caption = "Compressor Efficiency:", .place = {10, 31, 98, 8},
     .key = "CECompEff"},
    {.id = kConsCompEffEdit, .kind = forms::Kind::Value, .place = {110, 29, 44, 12}, .key = "CECompEff",
     .unitLabel = 1504},
    {.id = 1505, .kind = forms::Kind::RightText, .caption = "Volumetric Efficiency:", .place = {190, 31, 104, 8},
     .key = "CEVolumetEff"},
    {.id = kConsVolEffEdit, .kind = forms::Kind::Value, .place = {296, 29, 44, 12}, .key = "CEVolumetEff",
     .unitLabel = 1507},

    {.kind = forms::Kind::Frame, .place = {6, 54, 380, 102}},
    {.id = kConsCatalogueOption, .kind = forms::Kind::Option, .caption = "Compressor Catalogue Data",
     .place = {12, 62, 150, 10}, .key = "CEConstantCompressor", .value = 1, .otherValues = true},
    {.id = 1509, .kind = forms::Kind::RightText, .caption = "Refrigerant:", .place = {10, 81, 98, 8},
     .key = "CERefrigerant"},
    {.id = kConsRefrigerantList, .kind = forms::Kind::List, .place = {110, 79, 70, 80}},
    {.id = 1511, .kind = forms::Kind::RightText, .caption = "Conditions:", .place = {190, 81, 104, 8},
     .key = "CECondition"},
    {.id = kConsConditionList, .kind = forms::Kind::List, .place = {296, 79, 80, 80}},
    {.id = 1513, .kind = forms::Kind::RightText, .caption = "Evaporation Temprature:", .place = {10, 101, 98, 8},
     .key = "CECatEvapTemp"},
    {.id = kConsEvaporationEdit, .kind = forms::Kind::Value, .place = {110, 99, 44, 12}, .key = "CECatEvapTemp",
     .unitLabel = 1515},
    {.id = 1516, .kind = forms::Kind::RightText, .caption = "Condensation Temperature:", .place = {190, 101, 104, 8},
     .key = "CECatCondenTemp"},
    {.id = kConsCondensationEdit, .kind = forms::Kind::Value, .place = {296, 99, 44, 12}, .key = "CECatCondenTemp",
     .unitLabel = 1518},
    {.id = 1519, .kind = forms::Kind::RightText, .caption = "Subcooling:", .place = {10, 119, 98, 8},
     .key = "CECatSubcooling"},
    {.id = kConsSubcoolingEdit, .kind = forms::Kind::Value, .place = {110, 117, 44, 12}, .key = "CECatSubcooling",
     .unitLabel = 1521},
    {.id = 1522, .kind = forms::Kind::RightText, .caption = "Superheat:", .place = {190, 119, 104, 8},
     .key = "CECatCompSuperheat"},
    {.id = kConsSuperheatEdit, .kind = forms::Kind::Value, .place = {296, 117, 44, 12}, .key = "CECatCompSuperheat",
     .unitLabel = 1524},
    {.id = 1525, .kind = forms::Kind::RightText, .caption = "Refrigeration Capacity:", .place = {10, 137, 98, 8},
     .key = "CECatCompRefCapacity"},
    {.id = kConsCapacityEdit, .kind = forms::Kind::Value, .place = {110, 135, 44, 12}, .key = "CECatCompRefCapacity",
     .unitLabel = 1527},
    {.id = 1528, .kind = forms::Kind::RightText, .caption = "Power Input:", .place = {190, 137, 104, 8},
     .key = "CECatPowerInput"},
    {.id = kConsPowerEdit, .kind = forms::Kind::Value, .place = {296, 135, 44, 12}, .key = "CECatPowerInput",
     .unitLabel = 1530},

    {.id = kConsSaveButton, .kind = forms::Kind::Button, .caption = "Save Compressor", .place = {6, 164, 70, 14}},
    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "&Ok", .place = {260, 164, 60, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {326, 164, 60, 14}},
}, .options = {
    {.choice = {kConstantOption}, .enables = {kConsCompEffEdit, kConsVolEffEdit}},
    {.choice = {kConsCatalogueOption}, .enables = {kConsRefrigerantList, kConsConditionList, kConsEvaporationEdit, kConsCondensationEdit, kConsSubcoolingEdit, kConsSuperheatEdit, kConsCapacityEdit, kConsPowerEdit}},
    {.choice = {kConsConditionList, 0}, .shows = {{kConsEvaporationEdit, "CECatEvapTemp"}, {kConsCondensationEdit, "CECatCondenTemp"}, {kConsSubcoolingEdit, "CECatSubcooling"}, {kConsSuperheatEdit, "CECatCompSuperheat"}}, .enables = {kConsEvaporationEdit, kConsCondensationEdit, kConsSubcoolingEdit, kConsSuperheatEdit}},
    {.choice = {kConsConditionList, -1}, .shows = {{kConsEvaporationEdit, "CECatEvapTemp"}, {kConsCondensationEdit, "CECatCondenTemp"}, {kConsSubcoolingEdit, "CECatSubcooling"}, {kConsSuperheatEdit, "CECatCompSuperheat"}}},
    {.choice = {kConsConditionList, forms::kOtherEntries}, .shows = {{kConsEvaporationEdit}, {kConsCondensationEdit}, {kConsSubcoolingEdit}, {kConsSuperheatEdit}}, .derives = {kConsEvaporationEdit, kConsCondensationEdit, kConsSubcoolingEdit, kConsSuperheatEdit}},
}};
// clang-format on

}  // namespace compressor::comp_def_cons_eff_form
