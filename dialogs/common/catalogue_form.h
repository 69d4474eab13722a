#pragma once

// The forms of the two catalogue dialogs, "Materials" (dialog 160) and
// "Insulations" (dialog 161): a name typed when adding, or an entry chosen
// when modifying, on the same place, and the entry's values below. Their
// named controls, their tables in tab order, and what tells the two apart
// (CatalogueRules).

#include <string>
#include <vector>

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace dialogs::catalogue_form {

inline constexpr int kMaterialNameEdit = 1433;
inline constexpr int kMaterialList = 1434;
inline constexpr int kMaterialConductivityEdit = 1435;
inline constexpr int kMaterialRoughnessEdit = 1436;
inline constexpr int kAddMaterialButton = 1437;
inline constexpr int kMaterialDeleteButton = 1915;

inline constexpr int kInsulationNameEdit = 1438;
inline constexpr int kInsulationList = 1439;
inline constexpr int kInsulationConductivityEdit = 1435;
inline constexpr int kNewInsulationButton = 1440;
inline constexpr int kInsulationDeleteButton = 1914;

// Mode of a catalogue dialog.
inline constexpr int kAddEntry = 1;
inline constexpr int kModifyEntry = 2;

// The name edits name no variable: the logic binds them as texts. The texts
// with a key show their variable's caption.
// clang-format off
inline const forms::Form kMaterialForm = {.width = 222, .height = 145, .controls = {
    {.id = 1394, .kind = forms::Kind::RightText, .caption = "Select Material:", .place = {7, 18, 90, 8},
     .key = "MaterialName"},
    {.id = kMaterialNameEdit, .kind = forms::Kind::Value, .place = {100, 16, 114, 12},
     .key = "MaterialName", .binding = forms::Binding::Text},
    {.id = kMaterialList, .kind = forms::Kind::List, .place = {100, 16, 114, 120}},
    {.id = 1486, .kind = forms::Kind::RightText, .caption = "Thermal Conductivity:", .place = {7, 54, 90, 8},
     .key = "ThermalConductivity"},
    {.id = kMaterialConductivityEdit, .kind = forms::Kind::Value, .place = {100, 52, 56, 12},
     .key = "ThermalConductivity", .unitLabel = 1488, .unitWidth = 50},
    {.id = 1489, .kind = forms::Kind::RightText, .caption = "Absolute Roughness:", .place = {7, 78, 90, 8},
     .key = "SupRugosity"},
    {.id = kMaterialRoughnessEdit, .kind = forms::Kind::Value, .place = {100, 76, 56, 12}, .key = "SupRugosity",
     .unitLabel = 1487, .unitWidth = 50},
    {.id = kAddMaterialButton, .kind = forms::Kind::Button, .caption = "Add Material", .place = {7, 96, 60, 14}},
    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "Ok", .place = {7, 124, 60, 14}},
    {.id = kMaterialDeleteButton, .kind = forms::Kind::Button, .caption = "Delete", .place = {81, 124, 60, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Close", .place = {155, 124, 60, 14}},
}};

inline const forms::Form kInsulationForm = {.width = 235, .height = 119, .controls = {
    {.id = 1491, .kind = forms::Kind::RightText, .caption = "Select Insulation:", .place = {7, 18, 90, 8}},
    {.id = kInsulationList, .kind = forms::Kind::List, .place = {100, 16, 128, 120}},
    {.id = kInsulationNameEdit, .kind = forms::Kind::Value, .place = {100, 16, 128, 12},
     .key = "InsulationName", .binding = forms::Binding::Text},
    {.id = 1490, .kind = forms::Kind::RightText, .caption = "Thermal Conductivity:", .place = {7, 54, 90, 8}},
    {.id = kInsulationConductivityEdit, .kind = forms::Kind::Value, .place = {100, 52, 56, 12},
     .key = "ThermalConductivity", .unitLabel = 1488, .unitWidth = 50},
    {.id = kNewInsulationButton, .kind = forms::Kind::Button, .caption = "New Insulation", .place = {7, 72, 64, 14}},
    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "Ok", .place = {7, 98, 60, 14}},
    {.id = kInsulationDeleteButton, .kind = forms::Kind::Button, .caption = "Delete", .place = {88, 98, 60, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Close", .place = {168, 98, 60, 14}},
}};
// clang-format on

// What the materials and the insulations dialogs do differently.
struct CatalogueRules {
    const forms::Form& form;
    const char* caption;
    const char* helpTopic;
    int nameEdit;
    int list;
    int deleteButton;
    // The button of the template that is never shown.
    int hiddenButton;
    // The edits of the entry's values, in the order they are checked.
    std::vector<int> valueEdits;
    // The text variable that holds the entry's name.
    const char* nameKey;
    // The entries whose values cannot be edited and that cannot be deleted,
    // compared case included: with the entry's name variable once it is
    // chosen, or (`protectedByItemText`) with the chosen item's text.
    std::vector<std::string> protectedNames;
    bool protectedByItemText;
    // Whether modifying opens with the value edits disabled.
    bool valuesDisabledWhenModifying;
    // Whether the dialog may open with an entry chosen.
    bool initialChoice;
    // Adding: the message for a name already there, and for an empty name
    // (0: none, the name refused without a message).
    int duplicateMessage;
    int emptyNameMessage;
    // Deleting: the question before, and the message for a name in use.
    int deleteQuestion;
    int inUseMessage;
};

inline const CatalogueRules kMaterialRules = {
    .form = kMaterialForm,
    .caption = "Materials",
    .helpTopic = "::/5.4.1.4.htm",
    .nameEdit = kMaterialNameEdit,
    .list = kMaterialList,
    .deleteButton = kMaterialDeleteButton,
    .hiddenButton = kAddMaterialButton,
    .valueEdits = {kMaterialConductivityEdit, kMaterialRoughnessEdit},
    .nameKey = "MaterialName",
    .protectedNames = {"Copper", "Steel", "Aluminium", "Stainless Steel"},
    .protectedByItemText = false,
    .valuesDisabledWhenModifying = true,
    .initialChoice = true,
    .duplicateMessage = 5400,
    .emptyNameMessage = 0,
    .deleteQuestion = 5400,
    .inUseMessage = 5404,
};

inline const CatalogueRules kInsulationRules = {
    .form = kInsulationForm,
    .caption = "Insulations",
    .helpTopic = "::/5.4.1.5.htm",
    .nameEdit = kInsulationNameEdit,
    .list = kInsulationList,
    .deleteButton = kInsulationDeleteButton,
    .hiddenButton = kNewInsulationButton,
    .valueEdits = {kInsulationConductivityEdit},
    .nameKey = "InsulationName",
    .protectedNames = {"none", "Armaflex", "Default"},
    .protectedByItemText = true,
    .valuesDisabledWhenModifying = false,
    .initialChoice = false,
    .duplicateMessage = 5401,
    .emptyNameMessage = 5403,
    .deleteQuestion = 5401,
    .inUseMessage = 5405,
};

}  // namespace dialogs::catalogue_form
