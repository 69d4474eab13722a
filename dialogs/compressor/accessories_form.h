#pragma once

// The form of the accessories dialog ("Accesories", CAccesoriesDefDlg,
// dialog 183): the "Pipes" section across the top (simplified or detailed
// pipes, the expansion-valve inlet and the compressor inlet), and below it,
// side by side, the liquid-to-suction exchanger and the four-way valve, each
// with the check box that puts it in the cycle on its frame. The template
// gives its controls no ids of their own; these are ours, each control the
// child "c<id>" of the dialog: c25xx the pipes section, c26xx the exchanger,
// c27xx the valve, c1 "Ok", c2 "Cancel". Every edit's unit label follows it.

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace compressor::accessories_form {

inline constexpr int kPipesFrame = 2500;
inline constexpr int kPipesSimplifiedOption = 2501;
inline constexpr int kPipesDetailedOption = 2502;
inline constexpr int kDefinePipesButton = 2503;
inline constexpr int kFixedTemperatureOption = 2504;
inline constexpr int kFixedTemperatureEdit = 2505;
inline constexpr int kAdditionalSubcoolingOption = 2507;
inline constexpr int kAdditionalSubcoolingEdit = 2508;
inline constexpr int kFromCondenserText = 2510;
inline constexpr int kSuctionTemperatureOption = 2511;
inline constexpr int kSuctionTemperatureEdit = 2512;
inline constexpr int kAdditionalSuperheatOption = 2514;
inline constexpr int kAdditionalSuperheatEdit = 2515;
inline constexpr int kFromEvaporatorText = 2517;

inline constexpr int kLiquidSuctionCheck = 2601;
inline constexpr int kLsSimplifiedOption = 2602;
inline constexpr int kConstantExtraScEdit = 2603;
inline constexpr int kGivenUaOption = 2605;
inline constexpr int kUaEdit = 2606;
inline constexpr int kLsDetailedOption = 2608;
inline constexpr int kLsRefrigerantList = 2609;
inline constexpr int kLsConditionsList = 2610;
inline constexpr int kLsEvaporationEdit = 2611;
inline constexpr int kLsSubcoolingEdit = 2613;
inline constexpr int kLsSuperheatEdit = 2615;
inline constexpr int kLsCondensationEdit = 2617;
inline constexpr int kLsCapacityEdit = 2619;
inline constexpr int kLiquidVolumeCheck = 2621;
inline constexpr int kLiquidVolumeEdit = 2622;

inline constexpr int kValveCheck = 2701;
inline constexpr int kValveSimplifiedOption = 2702;
inline constexpr int kConstantShEdit = 2703;
inline constexpr int kValveDetailedOption = 2705;
inline constexpr int kApNominalEdit = 2706;
inline constexpr int kLeakageCheck = 2708;
inline constexpr int kLeakageEdit = 2709;
inline constexpr int kNominalShCheck = 2711;
inline constexpr int kNominalShEdit = 2712;
inline constexpr int kValveCapacityEdit = 2714;
inline constexpr int kSuctionInletDiameterList = 2716;
inline constexpr int kSuctionInletDiameterUnit = 2717;
inline constexpr int kValveConditionsList = 2718;
inline constexpr int kValveRefrigerantList = 2719;
inline constexpr int kValveEvaporationEdit = 2720;
inline constexpr int kValveSubcoolingEdit = 2722;
inline constexpr int kValveSuperheatEdit = 2724;
inline constexpr int kValveCondensationEdit = 2726;

inline constexpr const char* kAccessoriesCaption = "Accesories";
inline constexpr const char* kAccessoriesHelpTopic = "::/5.4.htm";

// Where the controls of the exchanger and valve sections begin: every one
// lies at or below it, every control of the pipes section above it.
inline constexpr int kLowerSectionsTop = 118;

// clang-format off
inline const forms::Form kAccessoriesForm = {.width = 424, .height = 372, .controls = {
    {.id = kPipesFrame, .kind = forms::Kind::Frame, .caption = "Pipes", .place = {7, 5, 410, 106}},
    {.id = kPipesSimplifiedOption, .kind = forms::Kind::Option, .caption = "Simplified Calculation", .place = {16, 18, 100, 10}, .key = "AccUsePipes"},
    {.id = kPipesDetailedOption, .kind = forms::Kind::Option, .caption = "Detailed Calculation", .place = {130, 18, 100, 10}, .key = "AccUsePipes", .value = 1},
    {.id = kDefinePipesButton, .kind = forms::Kind::Button, .caption = "Define", .place = {240, 16, 50, 14}},
    {.kind = forms::Kind::Frame, .caption = "Exp. Valv. Inlet", .place = {14, 36, 198, 70}},
    {.id = kFixedTemperatureOption, .kind = forms::Kind::Option, .caption = "Fixed Temperature:", .place = {20, 50, 92, 10}, .key = "AccExpValv"},
    {.id = kFixedTemperatureEdit, .kind = forms::Kind::Value, .place = {116, 49, 50, 12}, .key = "AccExpValvInletFixedTemp", .unitLabel = 2506},
    {.id = kAdditionalSubcoolingOption, .kind = forms::Kind::Option, .caption = "Additional Subcooling:", .place = {20, 72, 92, 10}, .key = "AccExpValv", .value = 1},
    {.id = kAdditionalSubcoolingEdit, .kind = forms::Kind::Value, .place = {116, 71, 50, 12}, .key = "AccExpValvInletAddSc", .unitLabel = 2509},
    {.id = kFromCondenserText, .kind = forms::Kind::Text, .caption = "(from cond. outlet)", .place = {32, 86, 80, 8}},
    {.kind = forms::Kind::Frame, .caption = "Compressor Inlet", .place = {218, 36, 192, 70}},
    {.id = kSuctionTemperatureOption, .kind = forms::Kind::Option, .caption = "Suction Temperature:", .place = {224, 50, 92, 10}, .key = "AccCompInlet"},
    {.id = kSuctionTemperatureEdit, .kind = forms::Kind::Value, .place = {320, 49, 50, 12}, .key = "AccCompressorInletSuctionTemperature", .unitLabel = 2513},
    {.id = kAdditionalSuperheatOption, .kind = forms::Kind::Option, .caption = "Additional Superheat:", .place = {224, 72, 92, 10}, .key = "AccCompInlet", .value = 1},
    {.id = kAdditionalSuperheatEdit, .kind = forms::Kind::Value, .place = {320, 71, 50, 12}, .key = "AccCompressorInletAdditionalSuperheat", .unitLabel = 2516},
    {.id = kFromEvaporatorText, .kind = forms::Kind::Text, .caption = "(from evap. outlet)", .place = {236, 86, 80, 8}},

    // The liquid-to-suction exchanger.
    {.kind = forms::Kind::Frame, .place = {7, 122, 204, 222}},
    {.id = kLiquidSuctionCheck, .kind = forms::Kind::Check, .caption = "Liquid to Suction HE", .place = {13, 118, 86, 10}, .key = "AccUseLiquidSuct"},
    {.id = kLsSimplifiedOption, .kind = forms::Kind::Option, .caption = "Simplified Calculation", .place = {14, 134, 100, 10}, .key = "SelectedOption"},
    {.kind = forms::Kind::RightText, .caption = "Constant Extrasubcooling:", .place = {14, 149, 96, 8}},
    {.id = kConstantExtraScEdit, .kind = forms::Kind::Value, .place = {114, 147, 50, 12}, .key = "ConstantExtraSC", .unitLabel = 2604},
    {.id = kGivenUaOption, .kind = forms::Kind::Option, .caption = "Given UA", .place = {14, 163, 100, 10}, .key = "SelectedOption", .value = 1},
    {.kind = forms::Kind::RightText, .caption = "UA:", .place = {14, 178, 96, 8}},
    {.id = kUaEdit, .kind = forms::Kind::Value, .place = {114, 176, 50, 12}, .key = "UA", .unitLabel = 2607},
    {.kind = forms::Kind::Frame, .place = {12, 196, 194, 142}},
    {.id = kLsDetailedOption, .kind = forms::Kind::Option, .caption = "Detailed Calculation", .place = {18, 192, 84, 10}, .key = "SelectedOption", .value = 2},
    {.kind = forms::Kind::RightText, .caption = "Refrigerant:", .place = {16, 209, 94, 8}},
    {.id = kLsRefrigerantList, .kind = forms::Kind::List, .place = {114, 207, 86, 100}, .key = "Refrigerant"},
    {.kind = forms::Kind::RightText, .caption = "Conditions:", .place = {16, 225, 94, 8}},
    {.id = kLsConditionsList, .kind = forms::Kind::List, .place = {114, 223, 86, 100}, .key = "Condition"},
    {.kind = forms::Kind::RightText, .caption = "Evaporation Temp:", .place = {16, 241, 94, 8}},
    {.id = kLsEvaporationEdit, .kind = forms::Kind::Value, .place = {114, 239, 50, 12}, .key = "EvapTemp", .unitLabel = 2612},
    {.kind = forms::Kind::RightText, .caption = "Subcooling:", .place = {16, 255, 94, 8}},
    {.id = kLsSubcoolingEdit, .kind = forms::Kind::Value, .place = {114, 253, 50, 12}, .key = "Subcooling", .unitLabel = 2614},
    {.kind = forms::Kind::RightText, .caption = "Superheat:", .place = {16, 269, 94, 8}},
    {.id = kLsSuperheatEdit, .kind = forms::Kind::Value, .place = {114, 267, 50, 12}, .key = "Superheat", .unitLabel = 2616},
    {.kind = forms::Kind::RightText, .caption = "Condensation Temp:", .place = {16, 283, 94, 8}},
    {.id = kLsCondensationEdit, .kind = forms::Kind::Value, .place = {114, 281, 50, 12}, .key = "CondTemp", .unitLabel = 2618},
    {.kind = forms::Kind::RightText, .caption = "Refrigeration Capacity:", .place = {16, 297, 94, 8}},
    {.id = kLsCapacityEdit, .kind = forms::Kind::Value, .place = {114, 295, 50, 12}, .key = "RefCapacity", .unitLabel = 2620},
    {.id = kLiquidVolumeCheck, .kind = forms::Kind::Check, .caption = "Liquid Volume:", .place = {40, 311, 70, 10}, .key = "LiquidVolume"},
    {.id = kLiquidVolumeEdit, .kind = forms::Kind::Value, .place = {114, 310, 50, 12}, .key = "LiquidVolume", .unitLabel = 2623},

    // The four-way valve.
    {.kind = forms::Kind::Frame, .place = {217, 122, 200, 222}},
    {.id = kValveCheck, .kind = forms::Kind::Check, .caption = "4-Ways Valve", .place = {223, 118, 60, 10}, .key = "AccUse4waysvale"},
    {.id = kValveSimplifiedOption, .kind = forms::Kind::Option, .caption = "Simplified Calculation", .place = {224, 134, 100, 10}, .key = "SelectedOption", .group = 1},
    {.kind = forms::Kind::RightText, .caption = "Constant SH:", .place = {224, 149, 86, 8}},
    {.id = kConstantShEdit, .kind = forms::Kind::Value, .place = {314, 147, 50, 12}, .key = "ConstantSH", .unitLabel = 2704},
    {.kind = forms::Kind::Frame, .place = {222, 167, 190, 172}},
    {.id = kValveDetailedOption, .kind = forms::Kind::Option, .caption = "Detailed Calculation", .place = {228, 163, 84, 10}, .key = "SelectedOption", .value = 1, .group = 1},
    {.kind = forms::Kind::RightText, .caption = "Ap nominal:", .place = {226, 179, 84, 8}},
    {.id = kApNominalEdit, .kind = forms::Kind::Value, .place = {314, 177, 50, 12}, .key = "APNominal", .unitLabel = 2707},
    {.id = kLeakageCheck, .kind = forms::Kind::Check, .caption = "Internal leakage:", .place = {236, 192, 74, 10}, .key = "OptionLeakage"},
    {.id = kLeakageEdit, .kind = forms::Kind::Value, .place = {314, 191, 50, 12}, .key = "IntLeakage", .unitLabel = 2710, .unitWidth = 30},
    {.id = kNominalShCheck, .kind = forms::Kind::Check, .caption = "Nominal SH:", .place = {236, 206, 74, 10}, .key = "NominalSH"},
    {.id = kNominalShEdit, .kind = forms::Kind::Value, .place = {314, 205, 50, 12}, .key = "NominalSH", .unitLabel = 2713},
    {.kind = forms::Kind::RightText, .caption = "Refrigeration Capacity:", .place = {226, 221, 84, 8}},
    {.id = kValveCapacityEdit, .kind = forms::Kind::Value, .place = {314, 219, 50, 12}, .key = "RefCapacity", .unitLabel = 2715},
    {.kind = forms::Kind::RightText, .caption = "Suction Inlet Diameter:", .place = {226, 235, 84, 8}},
    {.id = kSuctionInletDiameterList, .kind = forms::Kind::EditList, .place = {314, 233, 68, 140}, .key = "SucInDiameter", .unitLabel = kSuctionInletDiameterUnit, .unitWidth = 20, .numberField = true},
    {.kind = forms::Kind::RightText, .caption = "Conditions:", .place = {226, 251, 84, 8}},
    {.id = kValveConditionsList, .kind = forms::Kind::List, .place = {314, 249, 86, 100}, .key = "Condition"},
    {.kind = forms::Kind::RightText, .caption = "Refrigerant:", .place = {226, 267, 84, 8}},
    {.id = kValveRefrigerantList, .kind = forms::Kind::List, .place = {314, 265, 86, 100}, .key = "Refrigerant"},
    {.kind = forms::Kind::RightText, .caption = "Evaporation Temp.:", .place = {226, 283, 84, 8}},
    {.id = kValveEvaporationEdit, .kind = forms::Kind::Value, .place = {314, 281, 50, 12}, .key = "EvapTemp", .unitLabel = 2721},
    {.kind = forms::Kind::RightText, .caption = "Subcooling:", .place = {226, 297, 84, 8}},
    {.id = kValveSubcoolingEdit, .kind = forms::Kind::Value, .place = {314, 295, 50, 12}, .key = "SubCooling", .unitLabel = 2723},
    {.kind = forms::Kind::RightText, .caption = "Superheat:", .place = {226, 311, 84, 8}},
    {.id = kValveSuperheatEdit, .kind = forms::Kind::Value, .place = {314, 309, 50, 12}, .key = "Superheat", .unitLabel = 2725},
    {.kind = forms::Kind::RightText, .caption = "Condensation Temp.:", .place = {226, 325, 84, 8}},
    {.id = kValveCondensationEdit, .kind = forms::Kind::Value, .place = {314, 323, 50, 12}, .key = "CondTemp", .unitLabel = 2727},

    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "Ok", .place = {120, 352, 50, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {254, 352, 50, 14}},
}, .options = {
    // The pipes simplified: the states at the valve's and the compressor's
    // inlets; in detail: the pipes dialog.
    {.choice = {kPipesSimplifiedOption}, .enables = {kFixedTemperatureOption, kFixedTemperatureEdit, kAdditionalSubcoolingOption, kAdditionalSubcoolingEdit, kFromCondenserText, kSuctionTemperatureOption, kSuctionTemperatureEdit, kAdditionalSuperheatOption, kAdditionalSuperheatEdit, kFromEvaporatorText}},
    {.choice = {kPipesDetailedOption}, .enables = {kDefinePipesButton}},
    {.choice = {kFixedTemperatureOption}, .enables = {kFixedTemperatureEdit}},
    {.choice = {kAdditionalSubcoolingOption}, .enables = {kAdditionalSubcoolingEdit}},
    {.choice = {kSuctionTemperatureOption}, .enables = {kSuctionTemperatureEdit}},
    {.choice = {kAdditionalSuperheatOption}, .enables = {kAdditionalSuperheatEdit}},

    // The liquid-to-suction exchanger in the cycle, its calculation, and its
    // rating conditions: the ones typed for "User Defined" (whatever the
    // calculation), or a named condition's own.
    {.choice = {kLiquidSuctionCheck, 1}, .enables = {kLsSimplifiedOption, kConstantExtraScEdit, kGivenUaOption, kUaEdit, kLsDetailedOption, kLsRefrigerantList, kLsConditionsList, kLsEvaporationEdit, kLsSubcoolingEdit, kLsSuperheatEdit, kLsCondensationEdit, kLsCapacityEdit, kLiquidVolumeCheck, kLiquidVolumeEdit}},
    {.choice = {kLsSimplifiedOption}, .enables = {kConstantExtraScEdit}},
    {.choice = {kGivenUaOption}, .enables = {kUaEdit}},
    {.choice = {kLsDetailedOption}, .enables = {kLsRefrigerantList, kLsConditionsList, kLsCapacityEdit, kLiquidVolumeCheck, kLiquidVolumeEdit}},
    {.choice = {kLiquidVolumeCheck, 1}, .enables = {kLiquidVolumeEdit}},
    {.choice = {kLsConditionsList, 0}, .shows = {{kLsEvaporationEdit, "EvapTemp"}, {kLsSubcoolingEdit, "Subcooling"}, {kLsSuperheatEdit, "Superheat"}, {kLsCondensationEdit, "CondTemp"}}, .enables = {kLsEvaporationEdit, kLsSubcoolingEdit, kLsSuperheatEdit, kLsCondensationEdit}},
    {.choice = {kLsConditionsList, -1}, .shows = {{kLsEvaporationEdit, "EvapTemp"}, {kLsSubcoolingEdit, "Subcooling"}, {kLsSuperheatEdit, "Superheat"}, {kLsCondensationEdit, "CondTemp"}}},
    {.choice = {kLsConditionsList, forms::kOtherEntries}, .shows = {{kLsEvaporationEdit}, {kLsSubcoolingEdit}, {kLsSuperheatEdit}, {kLsCondensationEdit}}, .derives = {kLsEvaporationEdit, kLsSubcoolingEdit, kLsSuperheatEdit, kLsCondensationEdit}},

    // The four-way valve likewise.
    {.choice = {kValveCheck, 1}, .enables = {kValveSimplifiedOption, kConstantShEdit, kValveDetailedOption, kApNominalEdit, kLeakageCheck, kLeakageEdit, kNominalShCheck, kNominalShEdit, kValveCapacityEdit, kSuctionInletDiameterList, kValveConditionsList, kValveRefrigerantList, kValveEvaporationEdit, kValveSubcoolingEdit, kValveSuperheatEdit, kValveCondensationEdit}},
    {.choice = {kValveSimplifiedOption}, .enables = {kConstantShEdit}},
    {.choice = {kValveDetailedOption}, .enables = {kApNominalEdit, kLeakageCheck, kLeakageEdit, kNominalShCheck, kNominalShEdit, kValveCapacityEdit, kSuctionInletDiameterList, kValveConditionsList, kValveRefrigerantList}},
    {.choice = {kLeakageCheck, 1}, .enables = {kLeakageEdit}},
    {.choice = {kNominalShCheck, 1}, .enables = {kNominalShEdit}},
    {.choice = {kValveConditionsList, 0}, .shows = {{kValveEvaporationEdit, "EvapTemp"}, {kValveSubcoolingEdit, "SubCooling"}, {kValveSuperheatEdit, "Superheat"}, {kValveCondensationEdit, "CondTemp"}}, .enables = {kValveEvaporationEdit, kValveSubcoolingEdit, kValveSuperheatEdit, kValveCondensationEdit}},
    {.choice = {kValveConditionsList, -1}, .shows = {{kValveEvaporationEdit, "EvapTemp"}, {kValveSubcoolingEdit, "SubCooling"}, {kValveSuperheatEdit, "Superheat"}, {kValveCondensationEdit, "CondTemp"}}},
    {.choice = {kValveConditionsList, forms::kOtherEntries}, .shows = {{kValveEvaporationEdit}, {kValveSubcoolingEdit}, {kValveSuperheatEdit}, {kValveCondensationEdit}}, .derives = {kValveEvaporationEdit, kValveSubcoolingEdit, kValveSuperheatEdit, kValveCondensationEdit}},
}};
// clang-format on

}  // namespace compressor::accessories_form
