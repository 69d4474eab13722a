#pragma once

// The form of the single-point dialog ("Single Point Adjustment", dialog
// 152): its named controls and its table, in tab order. The dialog's
// template gives its controls no ids of their own; these are ours, and each
// control is the child "c<id>" of the dialog:
//   c1541 type caption                c1542 type list
//   c1543 "Set Efficiencies at given Pressure Ratio"
//   c1544-c1546 compressor efficiency: caption, edit, unit
//   c1547-c1549 volumetric efficiency c1550-c1552 pressure ratio
//   c1553 "Compressor Catalogue Data"
//   c1554/c1555 refrigerants: caption, list   c1556/c1557 conditions
//   c1558-c1560 evaporation temperature       c1561-c1563 condensation temperature
//   c1564-c1566 subcooling                    c1567-c1569 superheat
//   c1570-c1572 refrigeration capacity        c1573-c1575 power input
//   c2 "Cancel"   c1576 "Save Compressor"   c1 "&Ok"

#include "dialogs/compressor/catalogue_area.h"
#include "forms/dialog_results.h"
#include "forms/form.h"

namespace compressor::comp_def_sing_point_form {

inline constexpr int kSpTypeList = 1542;
inline constexpr int kPressureRatioOption = 1543;
inline constexpr int kSpCompEffEdit = 1545;
inline constexpr int kSpVolEffEdit = 1548;
inline constexpr int kSpPressureRatioEdit = 1551;
inline constexpr int kSpCatalogueOption = 1553;
inline constexpr int kSpRefrigerantList = 1555;
inline constexpr int kSpConditionList = 1557;
inline constexpr int kSpEvaporationEdit = 1559;
inline constexpr int kSpCondensationEdit = 1562;
inline constexpr int kSpSubcoolingEdit = 1565;
inline constexpr int kSpSuperheatEdit = 1568;
inline constexpr int kSpCapacityEdit = 1571;
inline constexpr int kSpPowerEdit = 1574;
inline constexpr int kSpSaveButton = 1576;

inline constexpr const char* kSingPointCaption = "Single Point Adjustment";
inline constexpr const char* kSingPointHelpTopic = "::/5.3.3.htm";

inline constexpr CatalogueArea kSpCatalogue = {
    .refrigerantList = kSpRefrigerantList,
    .conditionList = kSpConditionList,
    .evaporationEdit = kSpEvaporationEdit,
    .condensationEdit = kSpCondensationEdit,
    .subcoolingEdit = kSpSubcoolingEdit,
    .superheatEdit = kSpSuperheatEdit,
    .capacityEdit = kSpCapacityEdit,
    .powerEdit = kSpPowerEdit,
};

// Three groups: the type; the pressure-ratio form, each edit with its
// caption above it; the catalogue form. The two options lie in different
// frames but are one group (`SPEffComp`). The captions are the variables'
// ("<label>:"), set when the dialog opens. The rating edits show the
// variables while "User Defined" is chosen (entry 0, and while the list has
// no selection, disabled); a named condition shows its own values in them.
// clang-format off
inline const forms::Form kSingPointForm = {.width = 392, .height = 230, .controls = {
    {.kind = forms::Kind::Frame, .place = {6, 4, 380, 28}},
    {.id = 1541, .kind = forms::Kind::RightText, .caption = "Select Compressor's Type:", .place = {10, 15, 98, 8},
     .key = "SPType"},
    {.id = kSpTypeList, .kind = forms::Kind::List, .place = {110, 13, 110, 80}},

    {.kind = forms::Kind::Frame, .place = {6, 36, 380, 56}},
    {.id = kPressureRatioOption, .kind = forms::Kind::Option, .caption = "Set Efficiencies at given Pressure Ratio",
     .place = {12, 44, 180, 10}, .key = "SPEffComp", .value = 0},
    {.id = 1544, .kind = forms::Kind::Text, .caption = "Compressor Efficiency:", .place = {20, 58, 110, 8},
     .key = "SPPresCompEff"},
    {.id = kSpCompEffEdit, .kind = forms::Kind::Value, .place = {20, 70, 50, 12}, .key = "SPPresCompEff",
     .unitLabel = 1546},
    {.id = 1547, .kind = forms::Kind::Text, .caption = "Volumetric Efficiency:", .place = {140, 58, 110, 8},
     .key = "SPPresVolEff"},
    {.id = kSpVolEffEdit, .kind = forms::Kind::Value, .place = {140, 70, 50, 12}, .key = "SPPresVolEff",
     .unitLabel = 1549},
    {.id = 1550, .kind = forms::Kind::Text, .caption = "Pressure Ratio:", .place = {260, 58, 110, 8},
     .key = "SPPresPressRat"},
    {.id = kSpPressureRatioEdit, .kind = forms::Kind::Value, .place = {260, 70, 50, 12}, .key = "SPPresPressRat",
     .unitLabel = 1552},

    {.kind = forms::Kind::Frame, .place = {6, 96, 380, 104}},
    {.id = kSpCatalogueOption, .kind = forms::Kind::Option, .caption = "Compressor Catalogue Data",
     .place = {12, 104, 150, 10}, .key = "SPEffComp", .value = 1, .otherValues = true},
    {.id = 1554, .kind = forms::Kind::RightText, .caption = "Refrigerants:", .place = {10, 123, 98, 8},
     .key = "SPRefrigerant"},
    {.id = kSpRefrigerantList, .kind = forms::Kind::List, .place = {110, 121, 70, 80}},
    {.id = 1556, .kind = forms::Kind::RightText, .caption = "Conditions:", .place = {190, 123, 104, 8},
     .key = "SPCondition"},
    {.id = kSpConditionList, .kind = forms::Kind::List, .place = {296, 121, 80, 80}},
    {.id = 1558, .kind = forms::Kind::RightText, .caption = "Evaporation Temperature:", .place = {10, 143, 98, 8},
     .key = "SPCatEvapTemp"},
    {.id = kSpEvaporationEdit, .kind = forms::Kind::Value, .place = {110, 141, 44, 12}, .key = "SPCatEvapTemp",
     .unitLabel = 1560},
    {.id = 1561, .kind = forms::Kind::RightText, .caption = "Condensation Temperature:", .place = {190, 143, 104, 8},
     .key = "SPCatCondTemp"},
    {.id = kSpCondensationEdit, .kind = forms::Kind::Value, .place = {296, 141, 44, 12}, .key = "SPCatCondTemp",
     .unitLabel = 1563},
    {.id = 1564, .kind = forms::Kind::RightText, .caption = "Subcooling:", .place = {10, 161, 98, 8},
     .key = "SPCatSubCooling"},
    {.id = kSpSubcoolingEdit, .kind = forms::Kind::Value, .place = {110, 159, 44, 12}, .key = "SPCatSubCooling",
     .unitLabel = 1566},
    {.id = 1567, .kind = forms::Kind::RightText, .caption = "Superheat:", .place = {190, 161, 104, 8},
     .key = "SPCatDataSuperHeat"},
    {.id = kSpSuperheatEdit, .kind = forms::Kind::Value, .place = {296, 159, 44, 12}, .key = "SPCatDataSuperHeat",
     .unitLabel = 1569},
    {.id = 1570, .kind = forms::Kind::RightText, .caption = "Refrigeration Capacity:", .place = {10, 179, 98, 8},
     .key = "SPCatRefCapacity"},
    {.id = kSpCapacityEdit, .kind = forms::Kind::Value, .place = {110, 177, 44, 12}, .key = "SPCatRefCapacity",
     .unitLabel = 1572},
    {.id = 1573, .kind = forms::Kind::RightText, .caption = "Power Input:", .place = {190, 179, 104, 8},
     .key = "SPCatPowerInput"},
    {.id = kSpPowerEdit, .kind = forms::Kind::Value, .place = {296, 177, 44, 12}, .key = "SPCatPowerInput",
     .unitLabel = 1575},

    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {186, 208, 60, 14}},
    {.id = kSpSaveButton, .kind = forms::Kind::Button, .caption = "Save Compressor", .place = {252, 208, 70, 14}},
    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "&Ok", .place = {326, 208, 60, 14}},
}, .options = {
    {.choice = {kPressureRatioOption}, .enables = {kSpCompEffEdit, kSpVolEffEdit, kSpPressureRatioEdit}},
    {.choice = {kSpCatalogueOption}, .enables = {kSpRefrigerantList, kSpConditionList, kSpEvaporationEdit, kSpCondensationEdit, kSpSubcoolingEdit, kSpSuperheatEdit, kSpCapacityEdit, kSpPowerEdit}},
    {.choice = {kSpConditionList, 0}, .shows = {{kSpEvaporationEdit, "SPCatEvapTemp"}, {kSpCondensationEdit, "SPCatCondTemp"}, {kSpSubcoolingEdit, "SPCatSubCooling"}, {kSpSuperheatEdit, "SPCatDataSuperHeat"}}, .enables = {kSpEvaporationEdit, kSpCondensationEdit, kSpSubcoolingEdit, kSpSuperheatEdit}},
    {.choice = {kSpConditionList, -1}, .shows = {{kSpEvaporationEdit, "SPCatEvapTemp"}, {kSpCondensationEdit, "SPCatCondTemp"}, {kSpSubcoolingEdit, "SPCatSubCooling"}, {kSpSuperheatEdit, "SPCatDataSuperHeat"}}},
    {.choice = {kSpConditionList, forms::kOtherEntries}, .shows = {{kSpEvaporationEdit}, {kSpCondensationEdit}, {kSpSubcoolingEdit}, {kSpSuperheatEdit}}, .derives = {kSpEvaporationEdit, kSpCondensationEdit, kSpSubcoolingEdit, kSpSuperheatEdit}},
}};
// clang-format on

}  // namespace compressor::comp_def_sing_point_form
