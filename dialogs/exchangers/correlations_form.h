#pragma once

// The form of the correlations dialog ("Correlations Definition", dialog
// 226): for each of the six quantities of an exchanger (heat transfer and
// pressure drop, on the refrigerant side in one and two phases and on the
// secondary-fluid side) a list of the correlations valid for it and the
// constants used when its first entry, "Constant", is chosen: "Constant"
// opens them (the options below). Its named controls and its table, in tab
// order.

#include <array>
#include <vector>

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace exchangers::correlations_form {

inline constexpr int kHtcOnePhaseList = 2026;
inline constexpr int kHtcTwoPhaseList = 1047;
inline constexpr int kHtcSecondaryList = 1050;
inline constexpr int kPdOnePhaseList = 1053;
inline constexpr int kPdTwoPhaseList = 2027;
inline constexpr int kPdSecondaryList = 2028;

inline constexpr int kHtcOnePhaseLiquidEdit = 2029;
inline constexpr int kHtcOnePhaseVapourEdit = 1046;
inline constexpr int kHtcTwoPhaseEdit = 1048;
inline constexpr int kHtcSecondaryFirstEdit = 1051;
inline constexpr int kHtcSecondarySecondEdit = 1052;
inline constexpr int kPdOnePhaseLiquidEdit = 1054;
inline constexpr int kPdOnePhaseVapourEdit = 1055;
inline constexpr int kPdTwoPhaseEdit = 1057;
inline constexpr int kPdSecondaryEdit = 1060;

inline constexpr int kHtcSecondaryFirstCaption = 2032;
inline constexpr int kHtcSecondarySecondCaption = 2033;
inline constexpr int kHtcSecondarySecondUnit = 2035;
inline constexpr int kPdSecondaryCaption = 2038;

inline constexpr const char* kCorrelationsCaption = "Correlations Definition";
inline constexpr const char* kCorrelationsHelpTopic = "::/5.2.6.htm";

// "Constant", the first entry of every list.
inline constexpr int kConstantEntry = 0;

// A quantity: its list, the integer variable that holds the chosen
// correlation's id, and the edits "Constant" opens, in the order they store.
struct CorrelationSelection {
    int list;
    const char* key;
    std::array<int, 2> edits;  // 0: none
};

// In the order of the catalogue's selection kinds.
inline constexpr std::array<CorrelationSelection, 6> kCorrelationSelections = {{
    {kHtcOnePhaseList, "HTCMonoCorr", {kHtcOnePhaseLiquidEdit, kHtcOnePhaseVapourEdit}},
    {kHtcTwoPhaseList, "HTCBifCorr", {kHtcTwoPhaseEdit, 0}},
    {kHtcSecondaryList, "HTCSecCorr", {kHtcSecondaryFirstEdit, kHtcSecondarySecondEdit}},
    {kPdOnePhaseList, "PDMonoCorr", {kPdOnePhaseLiquidEdit, kPdOnePhaseVapourEdit}},
    {kPdTwoPhaseList, "PDBifCorr", {kPdTwoPhaseEdit, 0}},
    {kPdSecondaryList, "PDSecCorr", {kPdSecondaryEdit, 0}},
}};

namespace detail {

// Each list's "Constant" opens its quantity's edits.
inline std::vector<forms::OptionRow> ConstantOptions() {
    std::vector<forms::OptionRow> rows;
    for (const CorrelationSelection& selection : kCorrelationSelections) {
        forms::OptionRow row{.choice = {selection.list, kConstantEntry}};
        for (const int edit : selection.edits)
            if (edit != 0)
                row.enables.push_back(edit);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace detail

// The lists show the correlations' names; the units of the heat transfer
// coefficients need the room of the longest ("Btu/(h ft² °F)").
// clang-format off
inline const forms::Form kCorrelationsForm = {.width = 526, .height = 214, .controls = {
    {.kind = forms::Kind::Frame, .caption = "Heat Transfer Coefficient (HTC)", .place = {7, 4, 512, 94}},
    {.kind = forms::Kind::Frame, .caption = "Refrigerant Side", .place = {13, 14, 500, 46}},
    {.kind = forms::Kind::Text, .caption = "One-Phase", .place = {19, 28, 44, 8}},
    {.id = kHtcOnePhaseList, .kind = forms::Kind::List, .place = {66, 26, 180, 80}},
    {.kind = forms::Kind::RightText, .caption = "Liquid:", .place = {246, 28, 32, 8}},
    {.id = kHtcOnePhaseLiquidEdit, .kind = forms::Kind::Value, .place = {280, 26, 44, 12}, .key = "HTCMonoLiquid",
     .unitLabel = 1144, .unitWidth = 54},
    {.kind = forms::Kind::RightText, .caption = "Vapour:", .place = {380, 28, 32, 8}},
    {.id = kHtcOnePhaseVapourEdit, .kind = forms::Kind::Value, .place = {414, 26, 44, 12}, .key = "HTCMonoVapor",
     .unitLabel = 2030, .unitWidth = 54},
    {.kind = forms::Kind::Text, .caption = "Two-Phase", .place = {19, 44, 44, 8}},
    {.id = kHtcTwoPhaseList, .kind = forms::Kind::List, .place = {66, 42, 180, 80}},
    {.id = kHtcTwoPhaseEdit, .kind = forms::Kind::Value, .place = {280, 42, 44, 12}, .key = "HTCBifLiquid",
     .unitLabel = 2031, .unitWidth = 54},

    {.kind = forms::Kind::Frame, .caption = "Secondary Fluid Side", .place = {13, 62, 500, 30}},
    {.id = kHtcSecondaryList, .kind = forms::Kind::List, .place = {66, 74, 180, 80}},
    {.id = kHtcSecondaryFirstCaption, .kind = forms::Kind::RightText, .caption = "Liquid:", .place = {246, 76, 32, 8}},
    {.id = kHtcSecondaryFirstEdit, .kind = forms::Kind::Value, .place = {280, 74, 44, 12}, .key = "HTCSecLiquid",
     .unitLabel = 2034, .unitWidth = 54},
    {.id = kHtcSecondarySecondCaption, .kind = forms::Kind::RightText, .caption = "Wet:",
     .place = {380, 76, 32, 8}},
    {.id = kHtcSecondarySecondEdit, .kind = forms::Kind::Value, .place = {414, 74, 44, 12}, .key = "HTCSecVapor",
     .unitLabel = kHtcSecondarySecondUnit, .unitWidth = 54},

    {.kind = forms::Kind::Frame, .caption = "Pressure Drop", .place = {7, 100, 512, 88}},
    {.kind = forms::Kind::Frame, .caption = "Refrigerant Side", .place = {13, 110, 500, 46}},
    {.kind = forms::Kind::Text, .caption = "One-Phase", .place = {19, 124, 44, 8}},
    {.id = kPdOnePhaseList, .kind = forms::Kind::List, .place = {66, 122, 180, 80}},
    {.kind = forms::Kind::RightText, .caption = "Liquid:", .place = {246, 124, 32, 8}},
    {.id = kPdOnePhaseLiquidEdit, .kind = forms::Kind::Value, .place = {280, 122, 44, 12}, .key = "PDMonoLiquid",
     .unitLabel = 2036, .unitWidth = 54},
    {.kind = forms::Kind::RightText, .caption = "Vapour:", .place = {380, 124, 32, 8}},
    {.id = kPdOnePhaseVapourEdit, .kind = forms::Kind::Value, .place = {414, 122, 44, 12}, .key = "PDMonoVapor",
     .unitLabel = 2037, .unitWidth = 54},
    {.kind = forms::Kind::Text, .caption = "Two-Phase", .place = {19, 140, 44, 8}},
    {.id = kPdTwoPhaseList, .kind = forms::Kind::List, .place = {66, 138, 180, 80}},
    {.id = kPdTwoPhaseEdit, .kind = forms::Kind::Value, .place = {280, 138, 44, 12}, .key = "PDBifLiquid",
     .unitLabel = 1166, .unitWidth = 54},

    {.kind = forms::Kind::Frame, .caption = "Secondary Fluid Side", .place = {13, 158, 500, 24}},
    {.id = kPdSecondaryList, .kind = forms::Kind::EditList, .place = {66, 166, 180, 80}},
    {.id = kPdSecondaryCaption, .kind = forms::Kind::RightText, .place = {246, 168, 32, 8}},
    {.id = kPdSecondaryEdit, .kind = forms::Kind::Value, .place = {280, 166, 44, 12}, .key = "PDSecLiquid",
     .unitLabel = 2040, .unitWidth = 54},

    {.id = forms::kIdOk, .kind = forms::Kind::Button, .caption = "Ok", .place = {414, 194, 50, 14}},
    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {469, 194, 50, 14}},
}, .options = detail::ConstantOptions()};
// clang-format on

}  // namespace exchangers::correlations_form
