#pragma once

// The form of the pipes dialog ("Pipes", CPipesDlg, dialog 1911): the three
// refrigerant lines side by side, one framed column each ("Suction Line",
// "Discharge Line", "Liquid Line"), fifteen rows of controls per line with
// one caption per row at the left (the Extra row has one caption per line),
// and the buttons below. The template gives its controls no ids of their
// own; these are ours, each control the child "c<id>" of the dialog:
//   c<2000 + 100 × line + row> the control of a line's row (PipeControl),
//   c<2050 + 100 × line + row> its unit label (PipeUnit),
//   c<2300 + row> the row's caption (PipeRowCaption),
//   c2401..c2404 the catalogue buttons, c1 "Ok", c2 "Cancel".
// Each line's insulation and heat-transfer mode lists are option rows: the
// thickness counts with an insulation, the air velocity with forced
// convection.

#include <array>

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace compressor::pipes_form {

// The lines, in the order of the columns.
inline constexpr int kSuctionLine = 0;
inline constexpr int kDischargeLine = 1;
inline constexpr int kLiquidLine = 2;
inline constexpr int kPipeLines = 3;

// The rows of a line, top to bottom, and the controls beside them.
enum PipeRow : int {
    kMaterialRow = 1,         // material list
    kDiameterRow,             // outer diameter: standard sizes, or typed
    kThicknessRow,            // wall thickness edit
    kLengthRow,               // length edit
    kFittingsRow,             // "Accessories PD" button
    kFrictionRow,             // friction-loss factor edit
    kInletHeightRow,          // inlet height edit
    kOutletHeightRow,         // outlet height edit
    kInsulationRow,           // insulation list
    kInsulationThicknessRow,  // insulation thickness edit
    kHeatTransferModeRow,     // external heat-transfer mode list
    kHeatFactorRow,           // heat-transfer factor edit
    kExternalTemperatureRow,  // external temperature edit
    kAirVelocityRow,          // air velocity edit
    kExtraRow,                // extra edit
    kFrictionArrows,          // the arrows beside the friction-loss factor
    kHeatFactorArrows,        // the arrows beside the heat-transfer factor
    kExtraCaption,            // the line's own caption of the extra edit
};

constexpr int PipeControl(int line, PipeRow row) { return 2000 + 100 * line + row; }
constexpr int PipeUnit(int line, PipeRow row) { return 2050 + 100 * line + row; }
constexpr int PipeRowCaption(PipeRow row) { return 2300 + row; }

inline constexpr int kAddMaterialButton = 2401;
inline constexpr int kModifyMaterialButton = 2402;
inline constexpr int kAddInsulationButton = 2403;
inline constexpr int kModifyInsulationButton = 2404;

inline constexpr const char* kPipesCaption = "Pipes";
inline constexpr const char* kPipesHelpTopic = "::/5.4.1.2.htm";

// The heat-transfer modes in the order of their list; the first is the one
// in which the air velocity counts.
inline const std::array<const char*, 3> kHeatTransferModes = {"Forced convection", "Natural convection (horiz)",
                                                              "Natural convection (vert)"};
// The insulation that leaves the thickness out of the calculation.
inline constexpr const char* kNoInsulation = "none";
// The Extra variable's label on each line.
inline const std::array<const char*, 3> kExtraLabels = {"ExtraSH", "Desuperheat", "ExtraSC"};

// The variable of each edit row (null: the row is no edit).
constexpr const char* PipeRowKey(PipeRow row) {
    switch (row) {
        case kDiameterRow:
            return "ExtDiameter";
        case kThicknessRow:
            return "PipeThick";
        case kLengthRow:
            return "Length";
        case kFrictionRow:
            return "FricPressLoss";
        case kInletHeightRow:
            return "InletHeight";
        case kOutletHeightRow:
            return "OutletHeight";
        case kInsulationThicknessRow:
            return "InsulationThickness";
        case kHeatFactorRow:
            return "HeatTransfer";
        case kExternalTemperatureRow:
            return "ExtTemperature";
        case kAirVelocityRow:
            return "AirVelocity";
        case kExtraRow:
            return "Extra";
        case kMaterialRow:
            return "Material";
        case kInsulationRow:
            return "Insulation";
        case kHeatTransferModeRow:
            return "ExtHeatTransf";
        default:
            return nullptr;
    }
}

namespace detail {

inline forms::Form PipesForm() {
    constexpr int kRowStep = 15;
    constexpr int kTop = 18;
    constexpr int kColumnStep = 130;
    constexpr int kFirstColumn = 112;
    const char* const headings[] = {"Suction Line", "Discharge Line", "Liquid Line"};
    // The captions until the variables' own are shown.
    const char* const captions[] = {"",
                                    "Material:",
                                    "External Diameter:",
                                    "Pipe Thickness:",
                                    "Length:",
                                    "",
                                    "Friction Press. Loss. EnhF:",
                                    "Inlet Height:",
                                    "Outlet Height:",
                                    "Insulation:",
                                    "Insulation Thickness:",
                                    "External Heat Transfer:",
                                    "Heat Transfer EnhF:",
                                    "External Temperature:",
                                    "Air Velocity:",
                                    ""};
    const char* const extraCaptions[] = {"ExtraSH:", "Desuperheat:", "ExtraSC:"};

    forms::Form form{.width = 504, .height = 280};
    std::vector<forms::FormControl>& rows = form.controls;
    for (int line = 0; line < kPipeLines; ++line)
        rows.push_back({.kind = forms::Kind::Frame,
                        .caption = headings[line],
                        .place = {kFirstColumn - 5 + kColumnStep * line, 3, 126, kTop + 15 * kRowStep - 2}});
    for (int row = kMaterialRow; row <= kAirVelocityRow; ++row)
        if (*captions[row] != '\0')
            rows.push_back({.id = PipeRowCaption(PipeRow(row)),
                            .kind = forms::Kind::RightText,
                            .caption = captions[row],
                            .place = {4, kTop + kRowStep * (row - 1), 100, 8}});
    // Line by line, so that Tab runs down a column.
    for (int line = 0; line < kPipeLines; ++line) {
        const int x = kFirstColumn + kColumnStep * line;
        const auto y = [&](PipeRow row) { return kTop - 2 + kRowStep * (row - 1); };
        const auto id = [&](PipeRow row) { return PipeControl(line, row); };
        const auto unit = [&](PipeRow row) { return PipeUnit(line, row); };
        const auto edit = [&](PipeRow row, int width) {
            rows.push_back({.id = id(row),
                            .kind = forms::Kind::Value,
                            .place = {x, y(row), width, 12},
                            .key = PipeRowKey(row),
                            .unitLabel = unit(row),
                            .unitWidth = 30});
        };
        const auto factor = [&](PipeRow row, PipeRow arrows) {
            rows.push_back(
                {.id = id(row), .kind = forms::Kind::Value, .place = {x, y(row), 44, 12}, .key = PipeRowKey(row)});
            rows.push_back({.id = id(arrows), .kind = forms::Kind::UpDown, .place = {x + 44, y(row), 9, 12}});
        };
        rows.push_back({.id = id(kMaterialRow), .kind = forms::Kind::List, .place = {x, y(kMaterialRow), 120, 90}});
        rows.push_back({.id = id(kDiameterRow),
                        .kind = forms::Kind::EditList,
                        .place = {x, y(kDiameterRow), 68, 140},
                        .unitLabel = unit(kDiameterRow),
                        .unitWidth = 26,
                        .numberField = true});
        edit(kThicknessRow, 52);
        edit(kLengthRow, 52);
        rows.push_back({.id = id(kFittingsRow),
                        .kind = forms::Kind::Button,
                        .caption = "Accessories PD",
                        .place = {x, y(kFittingsRow) - 1, 68, 14}});
        factor(kFrictionRow, kFrictionArrows);
        edit(kInletHeightRow, 52);
        edit(kOutletHeightRow, 52);
        rows.push_back(
            {.id = id(kInsulationRow), .kind = forms::Kind::List, .place = {x, y(kInsulationRow), 120, 90}});
        edit(kInsulationThicknessRow, 52);
        rows.push_back({.id = id(kHeatTransferModeRow),
                        .kind = forms::Kind::List,
                        .place = {x, y(kHeatTransferModeRow), 120, 60}});
        factor(kHeatFactorRow, kHeatFactorArrows);
        edit(kExternalTemperatureRow, 52);
        edit(kAirVelocityRow, 52);
        rows.push_back({.id = id(kExtraCaption),
                        .kind = forms::Kind::Text,
                        .caption = extraCaptions[line],
                        .place = {x, y(kExtraRow) + 2, 50, 8}});
        rows.push_back({.id = id(kExtraRow),
                        .kind = forms::Kind::Value,
                        .place = {x + 51, y(kExtraRow), 30, 12},
                        .key = PipeRowKey(kExtraRow),
                        .unitLabel = unit(kExtraRow),
                        .unitWidth = 20});
        // The insulation thickness counts unless the insulation is "none"
        // (that text exactly); the air velocity with forced convection.
        form.options.push_back({.choice = {id(kInsulationRow), 0, kNoInsulation}});
        form.options.push_back(
            {.choice = {id(kInsulationRow), forms::kOtherEntries}, .enables = {id(kInsulationThicknessRow)}});
        form.options.push_back({.choice = {id(kHeatTransferModeRow), 0}, .enables = {id(kAirVelocityRow)}});
    }
    const int buttons = kTop + 15 * kRowStep + 6;
    rows.push_back(
        {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "Ok", .place = {7, buttons, 50, 14}});
    rows.push_back(
        {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {62, buttons, 50, 14}});
    rows.push_back({.id = kAddMaterialButton,
                    .kind = forms::Kind::Button,
                    .caption = "Add Material",
                    .place = {216, buttons, 68, 14}});
    rows.push_back({.id = kModifyMaterialButton,
                    .kind = forms::Kind::Button,
                    .caption = "Modify Material",
                    .place = {287, buttons, 68, 14}});
    rows.push_back({.id = kAddInsulationButton,
                    .kind = forms::Kind::Button,
                    .caption = "Add Insulation",
                    .place = {358, buttons, 68, 14}});
    rows.push_back({.id = kModifyInsulationButton,
                    .kind = forms::Kind::Button,
                    .caption = "Modify Insulation",
                    .place = {429, buttons, 68, 14}});
    form.height = buttons + 22;
    return form;
}

}  // namespace detail

inline const forms::Form kPipesForm = detail::PipesForm();

}  // namespace compressor::pipes_form
