/*
 * Describes the dialog as constant data that the window and CorvexLogic share. The ids tie three
 * things together: the place and variable key of a control in kCorvexForm, the choices in its
 * options part that enable or reveal other controls, and the handlers CorvexLogic installs. On
 * opening, CorvexLogic fills the lists and sets the radios, then binds the table's values to the
 * exchanger. On Ok it reads the controls back by id, checks them and stores them. The stored
 * numbers follow the order of options and list entries, so reordering those changes what is saved.
 */
#pragma once

// The form of the micro-channel exchanger dialog ("MX² Micro-channel HE",
// dialog 186): its named controls and its table, in tab order. The "tubes"
// texts after the pass edits 4 and 5 are 2045 and 2044; the other texts have
// no id.

#include "forms/dialog_results.h"
#include "forms/form.h"

namespace exchangers::corvex_form {

// Stands for Type 0. StoreValues reads only this radio and writes 1 whenever it is not checked, so
// the evaporator option is never asked on its own. Choosing it also sets the rows list to its
// first entry. Both role options are disabled when OutletFlow is 0, when the exchanger bears the
// name of the current evaporator or condenser, or when the entry's hint is 4 or 5.
inline constexpr int kCorvexCondenserOption = 1465;
// Stands for Type 1. In the options part this is the choice that enables kRowsDeepList; the
// condenser's entry leaves it out.
inline constexpr int kCorvexEvaporatorOption = 1472;
// ShowRole takes the two options first and then the two pictures, condenser before evaporator in
// each pair. All four are plain ints, so a swapped pair would still compile.
inline constexpr int kCorvexCondenserPicture = 1966;
inline constexpr int kCorvexEvaporatorPicture = 1967;
// Stored as CorvexCoreDepth 0, with anything else stored as 1. It is the one choice that reveals
// kRectangularOption.
inline constexpr int kCore22Option = 1820;
// Choosing this while rectangular ports are checked asks a question first: Yes switches to
// triangular, any other answer goes back to 22 mm. Core30Chosen then returns without calling
// UpdateGeometry, because the option it chose has its own handler that does so.
inline constexpr int kCore30Option = 1826;
inline constexpr int kCoreDiagramButton = 1523;
inline constexpr int kCoreDepthDiagramButton = 1852;
// Stored as CorvexTubePortDesign 0. Its handler recalculates the geometry, as do those of the
// rectangular and 22 mm options.
inline constexpr int kTriangularOption = 1521;
inline constexpr int kRectangularOption = 1522;
inline constexpr int kView19mmTubesButton = 1528;
inline constexpr int kView27mmTubesButton = 1795;
// Drives both the geometry and the pass split. When a new count is committed and the passes no
// longer add up to it, ShowPassProposal writes a new split; if the commit came by a command, the
// next Ok or first-row button stops once with the focus on the first pass so the split can be
// seen. The range in the caption is fixed text: the checks use the limits of the bound variable,
// so the two must be changed together.
inline constexpr int kTubesEdit = 1524;
// Read in SI units for the geometry, whatever unit is shown. Its limits are checked only after the
// tube count and the passes have been accepted.
inline constexpr int kCorvexFinnedLengthEdit = 1525;
// Tied to its edit through unitLabel in the table; ShowUnitLabels does not write it.
inline constexpr int kCorvexFinnedLengthUnit = 1527;
// The entries are "1" and "2", so the index is one less than the rows: index 1 stores 2. Index -1
// means nothing is chosen; the table then reveals the same button as for two rows, while
// StoreValues keeps the stored count. Any index but 0 with more than three passes selects the 3
// pass option.
inline constexpr int kRowsDeepList = 1045;
// Its text is data as well as display: StoreValues copies it into the label of
// CorvexInletConnDiamID, so a change of wording also changes the stored label.
inline constexpr int kConnectionLabel = 1636;
// Filled with the labels of the exchanger's inletConnections, but what is stored is the key of the
// entry whose label equals the chosen text. With no equal label the old value stays.
inline constexpr int kConnectionList = 1526;
inline constexpr int kConnectionUnit = 1531;
// Copied on Ok into the label of CorvexInOutConnections, as the diameter's label is into its own
// variable.
inline constexpr int kConnectionsCountLabel = 1637;
// Lists each count from the variable's hardMin to its hardMax, and the store adds the index to
// hardMin. With a lowest count of 1, index 2 stores 3. A different first entry would shift every
// stored count.
inline constexpr int kConnectionsCountList = 1044;
// The three orientations are stored as 0, 1 and 2, by their position in an array written out in
// both ShowChoices and StoreValues. Those two arrays and the values in the table must keep the
// same order. A stored number outside that range makes ShowChoices check none of them.
inline constexpr int kHeaderTopInletOption = 1462;
inline constexpr int kHeaderBottomInletOption = 1463;
inline constexpr int kHeaderVerticalOption = 1464;
// Entry k stands for k + 1 passes and pairs with entry k of kPassEdits. The ids are not evenly
// spaced, so they have to be reached through the array. ShowPasses clamps the stored count to the
// five options: 0 shows as 1 pass and 7 as 5.
inline constexpr int kPassOptions[] = {1937, 1943, 1948, 1951, 1956};
// CheckTubesPerPass adds up all five edits, hidden ones included, so passes beyond the chosen
// count must hold 0 or nothing; ShowPassProposal writes 0 there. With 40 tubes, 20, 12, 8, 0 and 0
// are accepted, while 20, 12, 7, 0 and 0 make 39 and bring the mismatch message with the focus on
// the first edit. The length five is also written into loops and the keeps ranges.
inline constexpr int kPassEdits[] = {1751, 1760, 1772, 1781, 1789};
// Needs an id because it appears and disappears with the fourth pass, which only one row deep
// reveals. The "tubes" texts of the first three passes are in no reveals list.
inline constexpr int kPass4TubesText = 2045;
inline constexpr int kPass5TubesText = 2044;
// Before its dialog opens, the tube count and passes are checked, and the role, tube count and
// first three passes are stored in the exchanger. Three are enough because the choices that reveal
// this button allow no more. It also takes the focus when Ok finds that a two-row exchanger's
// first-row split does not fit the tube count.
inline constexpr int kFirstRowButton = 1132;
// Stored as CorvexFinSurface 0; when it is not checked, 1 is stored for the flat surface.
inline constexpr int kLouveredOption = 1461;
inline constexpr int kFlatOption = 1473;
// OnStep casts the bound variable to a limited integer by reference, so a key bound to another
// kind of variable would throw. Text that is not a count is left as typed when an arrow is
// pressed.
inline constexpr int kCorvexFinSpacingEdit = 1529;
// DisableParametricEdits gives the arrows the enabled state of their edit, after the edit itself
// has been judged; in the other order they could still step a locked value.
inline constexpr int kFinSpacingArrows = 1356;
// Has no unitLabel link in the table, so ShowUnitLabels sets its text directly, the same in every
// unit system.
inline constexpr int kCorvexFinSpacingUnit = 1530;
// First of the four factors. kFactors lists refrigerant heat, air heat, refrigerant drop and air
// drop, and the limit checks run in that order, so the first one out of range is the one reported.
inline constexpr int kRefrigerantHeatEdit = 1638;
// OnStep receives only the arrows' id and finds the edit by looking it up in kFactors; arrows
// without an entry there do nothing.
inline constexpr int kRefrigerantHeatArrows = 1641;
inline constexpr int kAirHeatEdit = 1639;
inline constexpr int kAirHeatArrows = 1642;
inline constexpr int kRefrigerantDropEdit = 1640;
// The arrows cannot be worked out from the edit's id: 1638 and 1639 have theirs 3 higher, but 1640
// goes with 1900 and 1800 with 1643. The pairs in kFactors are what joins them.
inline constexpr int kRefrigerantDropArrows = 1900;
inline constexpr int kAirDropEdit = 1800;
inline constexpr int kAirDropArrows = 1643;
// The unit kind of CorvexCoreWidth decides the unit text of all seven core lengths, since
// ShowUnitLabels writes that one name to labels 1538 to 1544. This edit and the other
// core-information ones are disabled on opening but still stored on Ok.
inline constexpr int kCoreWidthEdit = 1298;
inline constexpr int kCoreLengthEdit = 1887;
// Bound to CorvexCoreDepthValue, the depth as a measure. CorvexCoreDepth is a different variable,
// holding the 0 or 1 of the 22 mm and 30 mm options.
inline constexpr int kCorvexCoreDepthEdit = 1885;
inline constexpr int kFinDepthEdit = 1889;
inline constexpr int kHeaderODEdit = 1891;
inline constexpr int kHeaderIDEdit = 1303;
// Carries the last of the seven consecutive unit labels, 1544. Another length with a label outside
// that run would get no text from the loop in ShowUnitLabels.
inline constexpr int kTubeMajorEdit = 1301;
// Bound as text and without a unit label, which is why there are eight core-information edits but
// seven labels.
inline constexpr int kTubePartEdit = 1893;
inline constexpr int kDesignRecommendationsButton = 1532;
inline constexpr int kCorvexLogoPicture = 1549;
inline constexpr int kMx2LogoPicture = 1552;
// Saving goes through the same path as Ok: OnSaveHeatExchanger hands SaveHeatExchanger a callback
// to OnOk, which returns false when a check refuses the input and otherwise stores the values.
inline constexpr int kCorvexSaveButton = 1546;

// The escape is a single byte, the superscript two in Latin-1 and Windows-1252, and is not valid
// UTF-8 by itself. The space after it matters: a hex escape takes in every hex digit that follows.
inline constexpr const char* kCorvexCaption = "MX\xB2 Micro-channel HE";
// Serves as the table's first caption and as the condenser's text; ShowConnectionLabels puts the
// right one in place on opening and after each change of role.
inline constexpr const char* kInletConnectionLabel = "Inlet Connection Diameter:";
// Shown for an evaporator. Ok stores whichever of the two texts is showing, so the label has to be
// switched before the values are stored.
inline constexpr const char* kOutletConnectionLabel = "Outlet Connection Diameter:";
inline constexpr const char* kInletConnectionsLabel = "# of Inlet Connections:";
inline constexpr const char* kOutletConnectionsLabel = "# of Outlet Connections:";

// clang-format off
inline const forms::Form kCorvexForm = {.width = 506, .height = 334, .controls = {
    {.kind = forms::Kind::Frame, .caption = "Working Mode", .place = {7, 4, 250, 38}},
    {.id = kCorvexCondenserPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\condensador.gif",
     .place = {14, 14, 32, 24}},
    {.id = kCorvexCondenserOption, .kind = forms::Kind::Option, .caption = "Condenser", .place = {50, 22, 60, 10},
     .key = "Type"},
    {.id = kCorvexEvaporatorPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\evaporador.gif",
     .place = {134, 14, 32, 24}},
    {.id = kCorvexEvaporatorOption, .kind = forms::Kind::Option, .caption = "Evaporator",
     .place = {170, 22, 60, 10}, .key = "Type", .value = 1},

    {.kind = forms::Kind::Frame, .caption = "Core Depth", .place = {7, 46, 122, 64}},
    {.id = kCore22Option, .kind = forms::Kind::Option, .caption = "22 mm", .place = {16, 58, 44, 10},
     .key = "CorvexCoreDepth"},
    {.id = kCore30Option, .kind = forms::Kind::Option, .caption = "30 mm", .place = {68, 58, 44, 10},
     .key = "CorvexCoreDepth", .value = 1},
    {.id = kCoreDiagramButton, .kind = forms::Kind::Button, .caption = "Show Core Diagram",
     .place = {14, 72, 108, 14}},
    {.id = kCoreDepthDiagramButton, .kind = forms::Kind::Button, .caption = "Show Core Depth Diagram",
     .place = {14, 90, 108, 14}},

    {.kind = forms::Kind::Frame, .caption = "Tube Port Design", .place = {135, 46, 122, 64}},
    {.id = kTriangularOption, .kind = forms::Kind::Option, .caption = "Triangular", .place = {142, 58, 52, 10},
     .key = "CorvexTubePortDesign"},
    {.id = kRectangularOption, .kind = forms::Kind::Option, .caption = "Rectangular", .place = {196, 58, 56, 10},
     .key = "CorvexTubePortDesign", .value = 1},
    {.id = kView19mmTubesButton, .kind = forms::Kind::Button, .caption = "View 19mm Tubes",
     .place = {142, 72, 108, 14}},
    {.id = kView27mmTubesButton, .kind = forms::Kind::Button, .caption = "View 27mm Tubes",
     .place = {142, 90, 108, 14}},

    {.kind = forms::Kind::RightText, .caption = "Number of Tubes (between 19 and 86):", .place = {7, 120, 150, 8}},
    {.id = kTubesEdit, .kind = forms::Kind::Value, .place = {160, 118, 40, 12},
     .key = "CorvexNumberTubes", .binding = forms::Binding::Integer, .laysOut = true},
    {.kind = forms::Kind::RightText, .caption = "Finned Length (header-to-header):", .place = {7, 136, 150, 8}},
    {.id = kCorvexFinnedLengthEdit, .kind = forms::Kind::Value, .place = {160, 134, 40, 12}, .key = "CorvexFinnedLength",
     .unitLabel = kCorvexFinnedLengthUnit},
    {.kind = forms::Kind::RightText, .caption = "# of Rows Deep:", .place = {7, 152, 150, 8}},
    {.id = kRowsDeepList, .kind = forms::Kind::List, .place = {160, 150, 40, 40}},
    {.id = kConnectionLabel, .kind = forms::Kind::RightText, .caption = kInletConnectionLabel,
     .place = {7, 168, 120, 8}},
    {.id = kConnectionList, .kind = forms::Kind::List, .place = {130, 166, 90, 120}},
    {.id = kConnectionUnit, .kind = forms::Kind::Text, .place = {224, 168, 30, 8}},
    {.id = kConnectionsCountLabel, .kind = forms::Kind::RightText, .caption = kInletConnectionsLabel,
     .place = {7, 184, 150, 8}},
    {.id = kConnectionsCountList, .kind = forms::Kind::List, .place = {160, 182, 40, 80}},

    {.kind = forms::Kind::Frame, .caption = "Header Orientation", .place = {7, 200, 250, 30}},
    {.id = kHeaderTopInletOption, .kind = forms::Kind::Option, .caption = "Horiz - Top inlet",
     .place = {14, 213, 76, 10}, .key = "CorvexHeaderOrientation"},
    {.id = kHeaderBottomInletOption, .kind = forms::Kind::Option, .caption = "Horiz - Bottom Inlet",
     .place = {94, 213, 90, 10}, .key = "CorvexHeaderOrientation", .value = 1},
    {.id = kHeaderVerticalOption, .kind = forms::Kind::Option, .caption = "Vertical", .place = {192, 213, 56, 10},
     .key = "CorvexHeaderOrientation", .value = 2},

    {.kind = forms::Kind::Frame, .caption = "Fin Surface Type", .place = {7, 234, 136, 30}},
    {.id = kLouveredOption, .kind = forms::Kind::Option, .caption = "MX\xB2 Louvered", .place = {14, 247, 62, 10},
     .key = "CorvexFinSurface"},
    {.id = kFlatOption, .kind = forms::Kind::Option, .caption = "MX\xB2 Flat", .place = {82, 247, 52, 10},
     .key = "CorvexFinSurface", .value = 1},
    {.kind = forms::Kind::Frame, .caption = "Fin Spacing", .place = {149, 234, 108, 30}},
    {.id = kCorvexFinSpacingEdit, .kind = forms::Kind::Value, .place = {158, 245, 30, 12},
     .key = "CorvexFinSpacing", .binding = forms::Binding::Integer},
    {.id = kFinSpacingArrows, .kind = forms::Kind::UpDown, .place = {188, 245, 10, 12}},
    // The unit after the arrows.
    {.id = kCorvexFinSpacingUnit, .kind = forms::Kind::Text, .place = {202, 247, 40, 8}},

    {.id = kCorvexLogoPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\MicroChannel.gif",
     .place = {7, 268, 133, 44}},
    {.id = kMx2LogoPicture, .kind = forms::Kind::Picture, .caption = ".\\res\\MX2logo.gif",
     .place = {146, 270, 100, 37}},

    {.kind = forms::Kind::Frame, .caption = "Circuiting", .place = {263, 4, 236, 112}},
    {.kind = forms::Kind::Text, .caption = "Enter # of tubes per pass", .place = {270, 15, 120, 8}},
    {.id = kPassOptions[0], .kind = forms::Kind::Option, .caption = "1 pass:", .place = {272, 28, 40, 10},
     .key = "CorvexNumberofPasses", .value = 1},
    {.id = kPassEdits[0], .kind = forms::Kind::Value, .place = {314, 27, 30, 12},
     .key = "CorvexCircuitPass1", .binding = forms::Binding::Integer},
    {.kind = forms::Kind::Text, .caption = "tubes", .place = {348, 29, 24, 8}},
    {.id = kPassOptions[1], .kind = forms::Kind::Option, .caption = "2 pass:", .place = {272, 45, 40, 10},
     .key = "CorvexNumberofPasses", .value = 2},
    {.id = kPassEdits[1], .kind = forms::Kind::Value, .place = {314, 44, 30, 12},
     .key = "CorvexCircuitPass2", .binding = forms::Binding::Integer},
    {.kind = forms::Kind::Text, .caption = "tubes", .place = {348, 46, 24, 8}},
    {.id = kPassOptions[2], .kind = forms::Kind::Option, .caption = "3 pass:", .place = {272, 62, 40, 10},
     .key = "CorvexNumberofPasses", .value = 3},
    {.id = kPassEdits[2], .kind = forms::Kind::Value, .place = {314, 61, 30, 12},
     .key = "CorvexCircuitPass3", .binding = forms::Binding::Integer},
    {.kind = forms::Kind::Text, .caption = "tubes", .place = {348, 63, 24, 8}},
    {.id = kPassOptions[3], .kind = forms::Kind::Option, .caption = "4 pass:", .place = {272, 79, 40, 10},
     .key = "CorvexNumberofPasses", .value = 4},
    {.id = kPassEdits[3], .kind = forms::Kind::Value, .place = {314, 78, 30, 12},
     .key = "CorvexCircuitPass4", .binding = forms::Binding::Integer},
    {.id = kPass4TubesText, .kind = forms::Kind::Text, .caption = "tubes", .place = {348, 80, 24, 8}},
    {.id = kPassOptions[4], .kind = forms::Kind::Option, .caption = "5 pass:", .place = {272, 96, 40, 10},
     .key = "CorvexNumberofPasses", .value = 5},
    {.id = kPassEdits[4], .kind = forms::Kind::Value, .place = {314, 95, 30, 12},
     .key = "CorvexCircuitPass5", .binding = forms::Binding::Integer},
    {.id = kPass5TubesText, .kind = forms::Kind::Text, .caption = "tubes", .place = {348, 97, 24, 8}},
    {.id = kFirstRowButton, .kind = forms::Kind::Button, .caption = "1st Row Circuiting Design",
     .place = {384, 44, 108, 14}},

    {.kind = forms::Kind::Frame, .caption = "Enhancement Factors", .place = {263, 120, 236, 62}},
    {.kind = forms::Kind::Text, .caption = "Refrigerant", .place = {346, 131, 50, 8}},
    {.kind = forms::Kind::Text, .caption = "Air", .place = {420, 131, 40, 8}},
    {.kind = forms::Kind::RightText, .caption = "Heat Transfer :", .place = {268, 146, 72, 8}},
    {.id = kRefrigerantHeatEdit, .kind = forms::Kind::Value, .place = {346, 144, 34, 12}, .key = "CorvexHeatTransferRef"},
    {.id = kRefrigerantHeatArrows, .kind = forms::Kind::UpDown, .place = {380, 144, 10, 12}},
    {.id = kAirHeatEdit, .kind = forms::Kind::Value, .place = {420, 144, 34, 12}, .key = "CorvexHeatTransferAir"},
    {.id = kAirHeatArrows, .kind = forms::Kind::UpDown, .place = {454, 144, 10, 12}},
    {.kind = forms::Kind::RightText, .caption = "Pressure Drop :", .place = {268, 164, 72, 8}},
    {.id = kRefrigerantDropEdit, .kind = forms::Kind::Value, .place = {346, 162, 34, 12}, .key = "CorvexPressureDropRef"},
    {.id = kRefrigerantDropArrows, .kind = forms::Kind::UpDown, .place = {380, 162, 10, 12}},
    {.id = kAirDropEdit, .kind = forms::Kind::Value, .place = {420, 162, 34, 12}, .key = "CorvexPressureDropAir"},
    {.id = kAirDropArrows, .kind = forms::Kind::UpDown, .place = {454, 162, 10, 12}},

    {.kind = forms::Kind::Frame, .caption = "Core Information", .place = {263, 186, 236, 84}},
    {.kind = forms::Kind::RightText, .caption = "Core Width:", .place = {268, 200, 50, 8}},
    {.id = kCoreWidthEdit, .kind = forms::Kind::Value, .place = {320, 198, 40, 12},
     .key = "CorvexCoreWidth", .unitLabel = 1538},
    {.kind = forms::Kind::RightText, .caption = "Core Length:", .place = {268, 216, 50, 8}},
    {.id = kCoreLengthEdit, .kind = forms::Kind::Value, .place = {320, 214, 40, 12},
     .key = "CorvexCoreLength", .unitLabel = 1539},
    {.kind = forms::Kind::RightText, .caption = "Core Depth:", .place = {268, 232, 50, 8}},
    {.id = kCorvexCoreDepthEdit, .kind = forms::Kind::Value, .place = {320, 230, 40, 12},
     .key = "CorvexCoreDepthValue", .unitLabel = 1540},
    {.kind = forms::Kind::RightText, .caption = "Fin Depth:", .place = {268, 248, 50, 8}},
    {.id = kFinDepthEdit, .kind = forms::Kind::Value, .place = {320, 246, 40, 12},
     .key = "CorvexFinDepth", .unitLabel = 1541},
    {.kind = forms::Kind::RightText, .caption = "Header OD:", .place = {384, 200, 50, 8}},
    {.id = kHeaderODEdit, .kind = forms::Kind::Value, .place = {436, 198, 40, 12},
     .key = "CorvexHeaderOD", .unitLabel = 1542},
    {.kind = forms::Kind::RightText, .caption = "Header ID:", .place = {384, 216, 50, 8}},
    {.id = kHeaderIDEdit, .kind = forms::Kind::Value, .place = {436, 214, 40, 12},
     .key = "CorvexHeaderID", .unitLabel = 1543},
    {.kind = forms::Kind::RightText, .caption = "Tube Major:", .place = {384, 232, 50, 8}},
    {.id = kTubeMajorEdit, .kind = forms::Kind::Value, .place = {436, 230, 40, 12},
     .key = "CorvexTubeMajor", .unitLabel = 1544},
    {.kind = forms::Kind::RightText, .caption = "Tube Part #:", .place = {384, 248, 50, 8}},
    {.id = kTubePartEdit, .kind = forms::Kind::Value, .place = {436, 246, 40, 12},
     .key = "CorvexTubePart", .binding = forms::Binding::Text},

    {.id = kDesignRecommendationsButton, .kind = forms::Kind::Button, .caption = "Design Recommendations",
     .place = {263, 278, 108, 14}},

    {.id = forms::kIdCancel, .kind = forms::Kind::Button, .caption = "Cancel", .place = {7, 314, 50, 14}},
    {.id = kCorvexSaveButton, .kind = forms::Kind::Button, .caption = "Save Heat Exchanger",
     .place = {206, 314, 94, 14}},
    {.id = forms::kIdOk, .kind = forms::Kind::DefaultButton, .caption = "Ok", .place = {449, 314, 50, 14}},
}, .options = {
    // An evaporator may be two rows deep; a condenser is one.
    {.choice = {kCorvexCondenserOption}},
    {.choice = {kCorvexEvaporatorOption}, .enables = {kRowsDeepList}},
    // The 30 mm core has only the triangular ports.
    {.choice = {kCore22Option}, .reveals = {kRectangularOption}},
    {.choice = {kCore30Option}},
    {.choice = {kTriangularOption}},
    {.choice = {kRectangularOption}},
    {.choice = {kHeaderTopInletOption}},
    {.choice = {kHeaderBottomInletOption}},
    {.choice = {kHeaderVerticalOption}},
    {.choice = {kLouveredOption}},
    {.choice = {kFlatOption}},
    // One row deep: up to five passes; two (or none chosen): up to three,
    // and the first row's own circuiting.
    {.choice = {kRowsDeepList, 0},
     .reveals = {kPassOptions[3], kPassEdits[3], kPass4TubesText, kPassOptions[4], kPassEdits[4], kPass5TubesText}},
    {.choice = {kRowsDeepList, 1}, .reveals = {kFirstRowButton}},
    {.choice = {kRowsDeepList, -1}, .reveals = {kFirstRowButton}},
    // Each pass count shows the edits of its passes, each with the split
    // typed under it: the counts share the pass edits and their variables
    // (the passes beyond the count hold no tubes).
    {.choice = {kPassOptions[0]}, .reveals = {kPassEdits[0]}, .keeps = {kPassEdits, kPassEdits + 5}},
    {.choice = {kPassOptions[1]}, .reveals = {kPassEdits[0], kPassEdits[1]}, .keeps = {kPassEdits, kPassEdits + 5}},
    {.choice = {kPassOptions[2]}, .reveals = {kPassEdits[0], kPassEdits[1], kPassEdits[2]},
     .keeps = {kPassEdits, kPassEdits + 5}},
    {.choice = {kPassOptions[3]}, .reveals = {kPassEdits[0], kPassEdits[1], kPassEdits[2], kPassEdits[3]},
     .keeps = {kPassEdits, kPassEdits + 5}},
    {.choice = {kPassOptions[4]}, .reveals = {kPassEdits[0], kPassEdits[1], kPassEdits[2], kPassEdits[3], kPassEdits[4]},
     .keeps = {kPassEdits, kPassEdits + 5}},
}};
// clang-format on

// The core-information edits, in the order OK stores them; they only show
// values.
inline constexpr int kCoreInformationEdits[] = {kCoreWidthEdit, kCoreLengthEdit, kCorvexCoreDepthEdit, kFinDepthEdit,
                                                kHeaderODEdit,  kHeaderIDEdit,   kTubeMajorEdit, kTubePartEdit};

}  // namespace exchangers::corvex_form
