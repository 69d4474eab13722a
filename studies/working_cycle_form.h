/*
 * Describes the window as one constant table. A control row gives kind, place and caption and,
 * where the control keeps a value, the key of its variable; an option row ties a choice in a list
 * to the variable that an edit shows and to the controls that appear with it. The constants are
 * the ids by which rows refer to each other and by which code can address a control, so a changed
 * number has to stay distinct from the rest. Controls that nothing refers to, such as frames and
 * fixed captions, have no id.
 */
#pragma once

// The form of a working-cycle window (form 120): its named controls and its
// table, in tab order. The window builds itself from the table; the logic
// binds, shows, stores and enables by it. The option lists 1044 and 1277
// store the key of the chosen option, not its label, so they name no
// variable here: the logic translates them (WorkingCycleLogic). Their
// options are rows of the table: each condenser outlet shows its own
// variable in the outlet's edit; the superheat shows its edit, any other
// device (or one the list does not offer) the Modify button instead.
//
// The schematic's pictures are moved onto their hidden placeholders once the
// form is built, in the order of their rows; which of them show is the
// logic's rule (WorkingCycleLogic::UpdateSchematic).
//
// The labels, values and buttons of the component panels are wider than the
// template drew them, into room it left free: at this system's font their
// texts would otherwise be cut.

#include "forms/form.h"

namespace studies::working_cycle_form {

// Bound to "RealCycleParametric" by its row, so it needs no option row.
inline constexpr int kWorkingParametricBox = 1265;
// The list's place runs from y = 12 to 91, far past its frame's lower edge at 29, so its height is
// not that of the closed field. The other lists are measured the same way.
inline constexpr int kWorkingRefrigerantList = 1174;
inline constexpr int kWorkingInfoButton = 1137;
// The row's key is "CurrentCondenser"; the evaporator and compressor lists have
// "CurrentEvaporator" and "CurrentCompressor" in the same way.
inline constexpr int kCondenserList = 1195;
inline constexpr int kModifyCondenserButton = 1862;
// The row has neither caption nor key, so the text is blank until code fills it. It ends at x = 54
// + 90 = 144, just before the outlet column at 148; a wider one would run into that column.
inline constexpr int kCondenserFluidText = 1200;
inline constexpr int kCondenserInletTemperatureText = 1205;
// The caption is written as two literals, "\xB0" and "C", because a hex escape takes every hex
// digit that follows: in one literal the C would become part of the number.
inline constexpr int kCondenserInletUnitText = 1269;
// Label, value and unit of this line are three controls with ids of their own, so the line can
// name a quantity other than the "Face Velocity:" of its row; the three then have to change
// together.
inline constexpr int kCondenserThirdLabel = 1191;
inline constexpr int kCondenserThirdText = 1208;
inline constexpr int kCondenserThirdUnitText = 1193;
// The list has no key in its row. Its option rows are matched by label, so the labels here and the
// entries put into the list must agree exactly. The row of choice -1 has no label and keeps the
// edit on "RealCycSubcooling".
inline constexpr int kCondenserOutletList = 1044;
// One edit serves three variables: "Subcooling" shows RealCycSubcooling, "Liquid Receiver"
// RealCycLiqReceiver and "Refrigerant Charge" RealCycRefCharge. A number in it therefore means
// something only together with the choice in the list above it.
inline constexpr int kCondenserOutletEdit = 1045;
// Has no control row; the edit names it as its unit label.
inline constexpr int kCondenserOutletUnit = 1742;
inline constexpr int kEvaporatorList = 1197;
inline constexpr int kModifyEvaporatorButton = 1225;
// Ends at x = 54 + 95 = 149, before the expansion device column at 153.
inline constexpr int kEvaporatorFluidText = 1201;
inline constexpr int kEvaporatorInletTemperatureText = 1207;
inline constexpr int kEvaporatorInletUnitText = 1266;
// The evaporator's counterpart of the condenser's third line, again with separate label, value and
// unit.
inline constexpr int kEvaporatorThirdLabel = 1192;
inline constexpr int kEvaporatorThirdText = 1209;
inline constexpr int kEvaporatorThirdUnitText = 1194;
// Only "Superheat" has a labelled option row. The kOtherEntries row takes the remaining entries,
// so a further device in the list gets the Modify button without a new row here.
inline constexpr int kExpansionDeviceList = 1277;
// Edit and Modify button share one spot: the edit covers x 167 to 203 and y 192 to 204, the button
// x 163 to 213 and y 191 to 205. No option row reveals both, since one would cover the other.
inline constexpr int kSuperheatEdit = 1096;
inline constexpr int kModifyExpansionDeviceButton = 1278;
// Listed beside the edit in the "Superheat" row's reveals, because the unit has to appear and
// vanish with its number.
inline constexpr int kSuperheatUnit = 1279;
// This button and the next stand between the evaporator's frame, which ends at y = 213, and the
// accessories' frame at 240, as they belong to neither exchanger panel.
inline constexpr int kViewModifyExchangerButton = 1449;
inline constexpr int kAddExchangerButton = 1333;
// The three accessory texts have ids although their captions are fixed in the table, so code can
// reach each of them separately.
inline constexpr int kPipesText = 1755;
inline constexpr int kLiquidSuctionText = 1767;
inline constexpr int kFourWayValveText = 1779;
inline constexpr int kDefineAccessoriesButton = 1043;
inline constexpr int kCompressorList = 1199;
inline constexpr int kViewModifyCompressorButton = 1213;
inline constexpr int kAddCompressorButton = 1059;
// The pieces fill this frame in three columns: 254 + 63 = 317, 317 + 83 = 400 and 400 + 76 = 476,
// the frame's right edge. Moving one placeholder opens a gap or an overlap beside its neighbours.
inline constexpr int kSchematicFrame = 1220;

// The schematic's pictures.
inline constexpr int kBackgroundPicture = 1631;
// A picture has three numbers that must not be mixed up: this control is 1555, it draws bitmap 215
// and it takes its place from the hidden text 1620. Its row, like those of the other pieces, comes
// after the background's, which spans the whole schematic and has to be placed first.
inline constexpr int kCompressorPicture = 1555;
// Lower end of the left column, which stacks as 36 + 52 = 88, 88 + 87 = 175 and 175 + 63 = 238.
inline constexpr int kExpansionPicture = 1559;
// The liquid and air drawings of the evaporator overlap: placeholder 1622 starts at y = 176 and
// 1624 at 171, in the same column. They are alternatives, not neighbours.
inline constexpr int kEvaporatorLiquidPicture = 1560;
inline constexpr int kEvaporatorAirPicture = 1960;
// The condenser's two drawings have placeholders of identical place, 1625 and 1629, so either one
// fits the same gap in the picture.
inline constexpr int kCondenserLiquidPicture = 1961;
inline constexpr int kCondenserAirPicture = 1554;
// The middle of the centre column, y 87 to 174, between the condenser's drawings and the
// evaporator's.
inline constexpr int kCircuitPicture = 1561;
inline constexpr int kLiquidPipePicture = 1553;
// Top of the right column, which goes on with the compressor at 36 + 52 = 88 and the suction pipe
// at 88 + 65 = 153.
inline constexpr int kDischargePipePicture = 1556;
inline constexpr int kLiquidLinePipePicture = 1558;
inline constexpr int kSuctionPipePicture = 1557;
// The refrigerant group's icon.
inline constexpr int kRefrigerantIcon = 136;

// clang-format off
inline const forms::Form kWorkingCycleForm = {.width = 489, .height = 318, .controls = {
    {.kind = forms::Kind::Frame, .caption = "Parametrics", .place = {7, 1, 243, 28}},
    {.id = kWorkingParametricBox, .kind = forms::Kind::Check, .caption = "Enable Parametrics",
     .place = {85, 13, 100, 10}, .key = "RealCycleParametric"},
    {.kind = forms::Kind::Frame, .caption = "Refrigerant", .place = {253, 1, 223, 28}},
    {.id = kRefrigerantIcon, .kind = forms::Kind::Drawing, .place = {272, 8, 16, 16}, .bitmap = kRefrigerantIcon},
    {.kind = forms::Kind::RightText, .caption = "Refrigerant:", .place = {292, 14, 46, 8}},
    {.id = kWorkingRefrigerantList, .kind = forms::Kind::List, .place = {341, 12, 70, 79},
     .key = "RealCycleRefrigerant"},
    {.id = kWorkingInfoButton, .kind = forms::Kind::Button, .caption = "&Info", .place = {416, 11, 50, 14}},

    {.kind = forms::Kind::Frame, .caption = "Condenser", .place = {7, 32, 244, 89}},
    {.kind = forms::Kind::Text, .caption = "Select Heat Exchanger:", .place = {12, 48, 90, 8}},
    {.id = kCondenserList, .kind = forms::Kind::List, .place = {103, 45, 87, 72}, .key = "CurrentCondenser"},
    {.id = kModifyCondenserButton, .kind = forms::Kind::Button, .caption = "Modify", .place = {194, 45, 50, 14}},
    {.kind = forms::Kind::Text, .caption = "Sec. fluid:", .place = {12, 68, 41, 8}},
    {.id = kCondenserFluidText, .kind = forms::Kind::Text, .place = {54, 68, 90, 8}},
    {.id = 1268, .kind = forms::Kind::Text, .caption = "Inlet Temperature:", .place = {12, 85, 72, 9}},
    {.id = kCondenserInletTemperatureText, .kind = forms::Kind::RightText, .place = {84, 85, 36, 9}},
    {.id = kCondenserInletUnitText, .kind = forms::Kind::Text, .caption = "\xB0" "C", .place = {123, 85, 22, 8}},
    {.id = kCondenserThirdLabel, .kind = forms::Kind::Text, .caption = "Face Velocity:", .place = {12, 102, 60, 9}},
    {.id = kCondenserThirdText, .kind = forms::Kind::RightText, .place = {70, 102, 48, 9}},
    {.id = kCondenserThirdUnitText, .kind = forms::Kind::Text, .caption = "\xB0" "C", .place = {120, 102, 27, 9}},
    {.kind = forms::Kind::Text, .caption = "Condenser Outlet:", .place = {148, 69, 94, 8}},
    {.id = kCondenserOutletList, .kind = forms::Kind::List, .place = {148, 80, 94, 58}},
    {.id = kCondenserOutletEdit, .kind = forms::Kind::Value, .place = {173, 97, 40, 14}, .key = "RealCycSubcooling",
     .unitLabel = kCondenserOutletUnit},

    {.kind = forms::Kind::Frame, .caption = "Evaporator", .place = {7, 122, 244, 91}},
    {.kind = forms::Kind::Text, .caption = "Select Heat Exchanger:", .place = {12, 140, 90, 8}},
    {.id = kEvaporatorList, .kind = forms::Kind::List, .place = {103, 137, 87, 70}, .key = "CurrentEvaporator"},
    {.id = kModifyEvaporatorButton, .kind = forms::Kind::Button, .caption = "Modify", .place = {194, 137, 50, 14}},
    {.kind = forms::Kind::Text, .caption = "Sec. fluid:", .place = {12, 167, 41, 8}},
    {.id = kEvaporatorFluidText, .kind = forms::Kind::Text, .place = {54, 167, 95, 8}},
    {.id = 1267, .kind = forms::Kind::Text, .caption = "Inlet Temperature:", .place = {12, 184, 72, 9}},
    {.id = kEvaporatorInletTemperatureText, .kind = forms::Kind::RightText, .place = {84, 184, 36, 9}},
    {.id = kEvaporatorInletUnitText, .kind = forms::Kind::Text, .caption = "\xB0" "C", .place = {123, 184, 24, 8}},
    {.id = kEvaporatorThirdLabel, .kind = forms::Kind::Text, .caption = "Face Velocity:", .place = {12, 198, 60, 9}},
    {.id = kEvaporatorThirdText, .kind = forms::Kind::RightText, .place = {72, 198, 48, 9}},
    {.id = kEvaporatorThirdUnitText, .kind = forms::Kind::Text, .caption = "\xB0" "C", .place = {123, 198, 28, 9}},
    {.kind = forms::Kind::Text, .caption = "Expansion Device:", .place = {153, 162, 80, 8}},
    {.id = kExpansionDeviceList, .kind = forms::Kind::List, .place = {153, 172, 80, 45}},
    {.id = kSuperheatEdit, .kind = forms::Kind::Value, .place = {167, 192, 36, 12}, .key = "RealCycSuperheat",
     .unitLabel = kSuperheatUnit},
    {.id = kModifyExpansionDeviceButton, .kind = forms::Kind::Button, .caption = "&Modify",
     .place = {163, 191, 50, 14}},
    {.id = kViewModifyExchangerButton, .kind = forms::Kind::Button, .caption = "View/&Modify Heat Exchanger ",
     .place = {12, 220, 115, 14}},
    {.id = kAddExchangerButton, .kind = forms::Kind::Button, .caption = "&Add Heat Exchanger ",
     .place = {134, 220, 92, 14}},

    {.kind = forms::Kind::Frame, .caption = "Accesories", .place = {7, 240, 242, 70}},
    {.id = kPipesText, .kind = forms::Kind::Text, .caption = "Pipes", .place = {21, 257, 99, 8}},
    {.id = kLiquidSuctionText, .kind = forms::Kind::Text, .caption = "Liquid to Suction HE", .place = {22, 273, 97, 8}},
    {.id = kFourWayValveText, .kind = forms::Kind::Text, .caption = "4-ways valve", .place = {22, 290, 100, 8}},
    {.id = kDefineAccessoriesButton, .kind = forms::Kind::Button, .caption = "Define Accesories",
     .place = {145, 269, 86, 14}},

    {.kind = forms::Kind::Frame, .caption = "Compressor", .place = {253, 240, 215, 71}},
    {.kind = forms::Kind::Text, .caption = "Select Compressor:", .place = {260, 256, 80, 8}},
    {.id = kCompressorList, .kind = forms::Kind::List, .place = {342, 254, 102, 57}, .key = "CurrentCompressor"},
    {.id = kViewModifyCompressorButton, .kind = forms::Kind::Button, .caption = "&View/Modify Compressor",
     .place = {260, 290, 104, 14}},
    {.id = kAddCompressorButton, .kind = forms::Kind::Button, .caption = "Add Comp&ressor",
     .place = {392, 290, 67, 14}},

    {.id = kSchematicFrame, .kind = forms::Kind::Frame, .place = {254, 36, 222, 202}},
    {.id = 1619, .kind = forms::Kind::Text, .place = {254, 36, 222, 201}, .hidden = true},
    {.id = 1620, .kind = forms::Kind::Text, .place = {400, 88, 76, 65}, .hidden = true},
    {.id = 1621, .kind = forms::Kind::Text, .place = {400, 153, 76, 84}, .hidden = true},
    {.id = 1622, .kind = forms::Kind::Text, .place = {317, 176, 83, 62}, .hidden = true},
    {.id = 1623, .kind = forms::Kind::Text, .place = {254, 175, 63, 63}, .hidden = true},
    {.id = 1624, .kind = forms::Kind::Text, .place = {317, 171, 83, 66}, .hidden = true},
    {.id = 1625, .kind = forms::Kind::Text, .place = {317, 36, 83, 52}, .hidden = true},
    {.id = 1626, .kind = forms::Kind::Text, .place = {317, 87, 83, 87}, .hidden = true},
    {.id = 1627, .kind = forms::Kind::Text, .place = {254, 88, 63, 87}, .hidden = true},
    {.id = 1628, .kind = forms::Kind::Text, .place = {254, 36, 63, 52}, .hidden = true},
    {.id = 1629, .kind = forms::Kind::Text, .place = {317, 36, 83, 52}, .hidden = true},
    {.id = 1630, .kind = forms::Kind::Text, .place = {400, 36, 76, 52}, .hidden = true},
    {.id = kBackgroundPicture, .kind = forms::Kind::Drawing, .bitmap = 181, .placeholder = 1619},
    {.id = kEvaporatorLiquidPicture, .kind = forms::Kind::Drawing, .bitmap = 207, .placeholder = 1622},
    {.id = kExpansionPicture, .kind = forms::Kind::Drawing, .bitmap = 214, .placeholder = 1623},
    {.id = kSuctionPipePicture, .kind = forms::Kind::Drawing, .bitmap = 210, .placeholder = 1621},
    {.id = kCompressorPicture, .kind = forms::Kind::Drawing, .bitmap = 215, .placeholder = 1620},
    {.id = kCircuitPicture, .kind = forms::Kind::Drawing, .bitmap = 209, .placeholder = 1626},
    {.id = kLiquidLinePipePicture, .kind = forms::Kind::Drawing, .bitmap = 211, .placeholder = 1627},
    {.id = kCondenserAirPicture, .kind = forms::Kind::Drawing, .bitmap = 208, .placeholder = 1629},
    {.id = kLiquidPipePicture, .kind = forms::Kind::Drawing, .bitmap = 212, .placeholder = 1628},
    {.id = kEvaporatorAirPicture, .kind = forms::Kind::Drawing, .bitmap = 216, .placeholder = 1624},
    {.id = kCondenserLiquidPicture, .kind = forms::Kind::Drawing, .bitmap = 217, .placeholder = 1625},
    {.id = kDischargePipePicture, .kind = forms::Kind::Drawing, .bitmap = 213, .placeholder = 1630},
}, .options = {
    {.choice = {kCondenserOutletList, -1}, .shows = {{kCondenserOutletEdit, "RealCycSubcooling"}}},
    {.choice = {kCondenserOutletList, 0, "Subcooling"}, .shows = {{kCondenserOutletEdit, "RealCycSubcooling"}}},
    {.choice = {kCondenserOutletList, 0, "Liquid Receiver"}, .shows = {{kCondenserOutletEdit, "RealCycLiqReceiver"}}},
    {.choice = {kCondenserOutletList, 0, "Refrigerant Charge"}, .shows = {{kCondenserOutletEdit, "RealCycRefCharge"}}},
    {.choice = {kExpansionDeviceList, -1}, .shows = {{kSuperheatEdit, "RealCycSuperheat"}},
     .reveals = {kModifyExpansionDeviceButton}},
    {.choice = {kExpansionDeviceList, 0, "Superheat"}, .shows = {{kSuperheatEdit, "RealCycSuperheat"}},
     .reveals = {kSuperheatEdit, kSuperheatUnit}},
    {.choice = {kExpansionDeviceList, forms::kOtherEntries}, .shows = {{kSuperheatEdit, "RealCycSuperheat"}},
     .reveals = {kModifyExpansionDeviceButton}},
}};
// clang-format on

}  // namespace studies::working_cycle_form
